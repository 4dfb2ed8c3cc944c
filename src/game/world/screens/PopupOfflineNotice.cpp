/*
 * Pays the income earned while away, once, either plain on close or multiplied after a rewarded
 * ad. SetInfo must come first, as it stores the time that Claim pays for and clears the flags of
 * the previous showing. isAds blocks both buttons while an ad runs, and claimed_ makes Claim pay a
 * single time.
 */
#include "game/world/screens/PopupOfflineNotice.h"

#include "engine/core/BindToLife.h"
#include "engine/ui/Button.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/data/UserDataSystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/OfflineSystem.h"

void PopupOfflineNotice::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Ads", btn_Ads);
    f.Field("buttonAdsTicket", buttonAdsTicket);
}

void PopupOfflineNotice::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* ads = btn_Ads.Get()) {
        ads->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Ads(); }));
        // A ticket face bound in the template is kept; the component on the ad button is only the
        // fallback.
        if (!buttonAdsTicket) {
            buttonAdsTicket = ads->GetComponent<ButtonAdsTicket>();
        }
    }
    if (eng::Button* close = btn_Close.Get()) {
        // The close button pays the unboosted income; the base would only hide.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Close(); }));
    }
    DontCloseInteraction = true;
}

void PopupOfflineNotice::SetInfo(int diffTime) {
    _diffTime = diffTime;
    isAds = false;
    claimed_ = false;
    GameRoot& root = Root();
    if (ButtonAdsTicket* face = buttonAdsTicket.Get(); face != nullptr) {
        // The label reads the same multiple that the ad callback later passes to Claim, so the
        // promise and the payout match.
        face->SetAdsText(ProjectUtility::GetLocalFormat("str_ad_multiply_reward",
                                                        root.OfflineSystem().offline_reward_multiple_1_value),
                         true);
    }
}

void PopupOfflineNotice::OnClick_Ads() {
    GameRoot& root = Root();
    if (isAds || claimed_) {
        return;
    }
    // Raised before the request, so a second tap cannot start another ad. The callback lowers it
    // whatever the result, so after a failed ad the player can try again or close for the plain
    // income.
    isAds = true;
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Offline_2x,
                                            eng::BindToLife(*this, [this](bool success) {
                                                isAds = false;
                                                GameRoot& r = Root();
                                                if (!success) {
                                                    return;
                                                }
                                                Claim(r.OfflineSystem().offline_reward_multiple_1_value);
                                                Hide();
                                            }));
}

void PopupOfflineNotice::OnClick_Close() {
    // While the ad runs its answer decides; a close now would pay twice once the ad pays too.
    if (isAds || !IsOpen() || IsHiding()) {
        return;
    }
    // A multiple of 1 pays the income unboosted.
    Claim(1);
    Hide();
}

void PopupOfflineNotice::Claim(int multiple) {
    GameRoot& root = Root();
    if (claimed_) {
        return;
    }
    // Set before the payout, so a call that comes back in during it finds the claim already taken.
    claimed_ = true;
    // The multiple also picks the source label: 1 sends an empty one, anything else sends "ads".
    root.OfflineSystem().ClaimOfflineIncome(_diffTime, multiple, transform()->Position(), "basic",
                                            multiple == 1 ? "" : "ads", true);
}
