/*
 * Runs the timed supply offer on the HUD: an offer slides in, counts down, and slides out when it
 * runs out or is used up, which also starts the cooldown in AdsSystem. SetAdsInfo makes an offer
 * only when none is up and no cooldown runs, while ReshowAdsInfo skips both conditions to follow
 * one offer with another. The offer's state is limitTime and currencyId, cleared together, while
 * the number of offers made is kept in AdsSystem. A click hands the offer to the popup, and a
 * taken reward comes back through OnSupplyTaken.
 */
#include "game/ads/screens/HUD_Btn_AdSupply.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/screens/PopupAdSupply.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/PanelHelpers.h"
#include "game/world/stage/UpgradeUI.h"

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN;

// Gives null for a missing object or a transform that is not a RectTransform; callers then skip
// the slide.
eng::RectTransform* RectOf(eng::GameObject* object) {
    return object != nullptr ? dynamic_cast<eng::RectTransform*>(object->transform()) : nullptr;
}

} // namespace

void HUD_Btn_AdSupply::Awake() {
    eng::Button* button = btn.Get() != nullptr ? btn.Get() : gameObject()->GetComponent<eng::Button>();
    if (button != nullptr) {
        button->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick(); }));
    }
}

void HUD_Btn_AdSupply::SetAdsInfo(int facilityIdx, CurrencyID currency, const eng::BigInteger& amount) {
    GameRoot& root = Root();
    if (IsShowAdsupply() || root.AdsSystem().IsShowAdsupplyCoolTime()) {
        return;
    }
    ShowAdsInfo(facilityIdx, currency, amount);
}

// The old offer and any cooldown are cleared before the new one is tried, so neither can hold it
// back.
void HUD_Btn_AdSupply::ReshowAdsInfo(int facilityIdx, CurrencyID currency, const eng::BigInteger& amount) {
    GameRoot& root = Root();
    InitAdsupply();
    root.AdsSystem().AdsupplyCoolTime = 0;
    if (!ShowAdsInfo(facilityIdx, currency, amount)) {
        // The old offer is gone and no new one came: the button must not stay up empty.
        HideAds();
    }
}

// Update stops at a limitTime of 0 and OnClick at currency None, so these two fields are enough to
// end an offer. The amount, the target facility and the offer count stay.
void HUD_Btn_AdSupply::InitAdsupply() {
    limitTime = 0.f;
    currencyId = CurrencyID::None;
}

void HUD_Btn_AdSupply::ResetAdsupply() {
    InitAdsupply();
    watchedAdThisExposure = false;
    GameRoot& root = Root();
    root.AdsSystem().AdsupplyCount = 0;
}

// Every refusal comes before the first write, so false means the offer state is untouched. True
// means the offer was made, even if it ended at once.
bool HUD_Btn_AdSupply::ShowAdsInfo(int facilityIdx, CurrencyID currency, const eng::BigInteger& amount) {
    GameRoot& root = Root();
    if (currency == CurrencyID::None) {
        return false;
    }
    int facility = kContractFacility;
    if (currency == CurrencyID::Contract) {
        if (!root.ContentsOpenSystem().IsContentsOpen(Content::ADSSUPPLY_CONTRACT)) {
            return false;
        }
    } else {
        if (!root.ContentsOpenSystem().IsContentsOpen(Content::ADSSUPPLY_CURRENCY)) {
            return false;
        }
        // An ordinary currency is gated by the facility that maps to it, and a negative index
        // means there is none. Contracts keep the fixed facility set above.
        facility = ProjectUtility::GetCurrencyIdxByFacilityIdx(static_cast<int>(currency));
        if (facility < 0) {
            return false;
        }
    }
    if (!root.FacilitySystem().IsOpenFacility(facility)) {
        return false;
    }
    // The caller's facility is the one whose screen re-offers; the producing facility only gates the offer.
    targetFacilityIdx = facilityIdx;
    currencyId = currency;
    value = amount;
    watchedAdThisExposure = false;
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(ProjectUtility::GetCurrencyIcon(currency));
    }
    if (eng::Text* text = text_Value.Get()) {
        text->SetText(VsUtility::CalculateMoneyToStringKMBT(amount, true));
    }
    AdsSystem& ads = root.AdsSystem();
    limitTime = static_cast<float>(ads.currency_ad_apply_appearance_time);

    eng::GameObject* object = gameObject();
    eng::RectTransform* rect = RectOf(object);
    if (rect != nullptr) {
        // A slide-out from the last offer may still be running; left alive, it would pull against
        // the new slide-in.
        eng::DOKill(rect);
        eng::Vector2 at = rect->anchoredPosition();
        at.x = kHiddenX;
        rect->SetAnchoredPosition(at);
        eng::DOAnchorPosX(rect, kShownX, kSlideSeconds).SetEase(eng::Ease::OutQuad);
    }
    panel::SetActive(object, true);
    // Counts every offer made, including follow-ups through ReshowAdsInfo. OnSupplyTaken compares
    // this with the limit.
    ++ads.AdsupplyCount;
    if (limitTime <= 0.f) {
        // An offer with no time on screen would never run out: it ends at once.
        eng::Log::Warning("[AdSupply] currency_ad_apply_appearance_time is not above 0; the offer ends at once");
        HideAds();
        // HideAds has already run, so true keeps ReshowAdsInfo from calling it a second time.
        return true;
    }
    RedrawTime();
    return true;
}

void HUD_Btn_AdSupply::Update() {
    // Zero means no offer is running. Without this return, HideAds would run on every frame and
    // keep restarting the cooldown.
    if (limitTime <= 0.f) {
        return;
    }
    limitTime -= eng::Time::DeltaTime();
    if (limitTime <= 0.f) {
        limitTime = 0.f;
        HideAds();
        return;
    }
    RedrawTime();
}

void HUD_Btn_AdSupply::RedrawTime() {
    GameRoot& root = Root();
    const int seconds = static_cast<int>(limitTime);
    // The text is rebuilt only when the whole second changes: 12.9 and 12.1 both show 12. The fill
    // below moves on every call.
    if (eng::Text* text = text_Time.Get(); text != nullptr && seconds != shownSeconds_) {
        text->SetText(ProjectUtility::GetTimeStringFormattingShort(seconds));
        shownSeconds_ = seconds;
    }
    const int total = root.AdsSystem().currency_ad_apply_appearance_time;
    if (eng::Image* fill = img_TimeFilled.Get(); fill != nullptr && total > 0) {
        // The fill is the share of time left: 15 of 60 seconds gives 0.25.
        fill->SetFillAmount(limitTime / static_cast<float>(total));
    }
}

void HUD_Btn_AdSupply::HideAds() {
    // Cleared before the slide starts, so Update stops counting and a click during the slide-out
    // does nothing.
    InitAdsupply();
    GameRoot& root = Root();
    root.AdsSystem().StartAdsupplyCoolTime();
    eng::GameObject* object = gameObject();
    eng::RectTransform* rect = RectOf(object);
    // Without a rect to move, or when the object is not active in the hierarchy, the button is
    // switched off at once instead of sliding.
    if (rect == nullptr || !object->activeInHierarchy()) {
        panel::SetActive(object, false);
        return;
    }
    eng::DOKill(rect);
    eng::Ref<HUD_Btn_AdSupply> self(this);
    eng::DOAnchorPosX(rect, kHiddenX, kSlideSeconds).SetEase(eng::Ease::InQuad).OnComplete([self] {
        // A new offer may have come in while the button slid out.
        if (HUD_Btn_AdSupply* button = self.Get(); button != nullptr && !button->IsShowAdsupply()) {
            panel::SetActive(button->gameObject(), false);
        }
    });
}

void HUD_Btn_AdSupply::OnClick() {
    GameRoot& root = Root();
    if (currencyId == CurrencyID::None) {
        return;
    }
    // The popup gets copies because the offer can run out or be replaced while it is open; what
    // the player saw on clicking is what the popup receives.
    const CurrencyID currency = currencyId;
    const eng::BigInteger amount = value;
    eng::Ref<HUD_Btn_AdSupply> self(this);
    root.UISystem().OpenUI<PopupAdSupply>([self, currency, amount](PopupAdSupply* popup) {
        popup->SetInfo(currency, amount, [self](bool taken) {
            if (HUD_Btn_AdSupply* button = self.Get(); button != nullptr && taken) {
                button->OnSupplyTaken();
            }
        });
    });
}

void HUD_Btn_AdSupply::OnSupplyTaken() {
    GameRoot& root = Root();
    const AdsSystem& ads = root.AdsSystem();
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    UpgradeUI* upgrade = stage != nullptr && stage->IsActiveFacilityUpgradeUI() ? stage->FacilityUpgradeUI() : nullptr;
    // A follow-up offer needs the upgrade screen to be open on the very facility that made this
    // one.
    const bool sameFacility =
        upgrade != nullptr && upgrade->Facility() != nullptr && upgrade->Facility()->idx == targetFacilityIdx;
    // The order matters: the refresh is asked for only when the count and facility allow it. With
    // a limit of 3, a reward taken on the second offer may bring another, while on the third it
    // goes straight to HideAds. A refresh that answers false ends the offer too.
    if (ads.AdsupplyCount < ads.currency_ad_apply_count && sameFacility && upgrade->RefreshAdSupplyAfterReward()) {
        return;
    }
    HideAds();
}

// Only the widget references are stored; the running offer is not.
void HUD_Btn_AdSupply::Serialize(eng::Fields& f) {
    f.Field("btn", btn);
    f.Field("img_Icon", img_Icon);
    f.Field("img_TimeFilled", img_TimeFilled);
    f.Field("text_Time", text_Time);
    f.Field("text_Value", text_Value);
}
