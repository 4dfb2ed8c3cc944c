/*
 * Runs one facility's production cycle inside its panel. Update adds frame time to chargeTime
 * until the facility's base time is reached, then either claims at once or sets isFull and waits
 * for the button. Claim is where every payout happens: it credits the income, plays the effects
 * and starts the next cycle. SetInfo has to bind a facility first, because redraws, updates and
 * claims return early while facilityIdx is still -1.
 */
#include "game/seasonal/stage/SeasonalFacilityUI.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/MoneyDirectionalEffect.h"
#include "game/world/rules/InGameSystem.h"

#include <algorithm>

namespace {

constexpr float kMoneyTextScale = 0.7f;
constexpr float kMoneyBurstScale = 3.f;

SeasonalSystem* Seasons() {
    return &Root().SeasonalSystem();
}

} // namespace

void SeasonalFacilityUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("obj_Progress", obj_Progress);
    f.Field("img_Gauge", img_Gauge);
    f.Field("img_FacilityIcon", img_FacilityIcon);
    f.Field("obj_Reddot", obj_Reddot);
    f.Field("obj_Claim", obj_Claim);
    f.Field("btn_Claim", btn_Claim);
    f.Field("img_ClaimIcon", img_ClaimIcon);
    f.Field("text_Claim", text_Claim);
}

void SeasonalFacilityUI::Awake() {
    InGameFloatingUI::Awake();
    if (eng::Button* claim = btn_Claim.Get()) {
        // The listener captures this, so it is bound to the panel's life and does not outlast it.
        claim->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Claim(); }));
    }
}

void SeasonalFacilityUI::SetInfo(int idx) {
    SeasonalSystem* seasons = Seasons();
    // The facility calls this on each redraw while working, so an unchanged index must not reset
    // the cycle: a panel 3 seconds into a 5 second cycle stays at 3. Only a different index starts
    // from zero.
    if (idx == facilityIdx) {
        // A full panel of a facility that has since been automated pays at its next redraw.
        if (isFull && seasons != nullptr && seasons->IsAutoFacility(idx)) {
            Claim();
        } else {
            Redraw();
        }
        return;
    }
    isFull = false;
    chargeTime = 0.f;
    facilityIdx = idx;
    Redraw();
}

void SeasonalFacilityUI::Redraw() {
    SeasonalSystem* seasons = Seasons();
    if (facilityIdx < 0 || seasons == nullptr) {
        return;
    }
    const bool open = seasons->IsOpenFacility(facilityIdx);
    if (eng::GameObject* progress = obj_Progress.Get()) {
        progress->SetActive(open);
    }
    if (eng::GameObject* claim = obj_Claim.Get()) {
        claim->SetActive(open && isFull);
    }
    // A facility that is not open ends here with gauge, claim button and badge hidden; the icon
    // and income are left as they were.
    if (!open) {
        if (eng::GameObject* reddot = obj_Reddot.Get()) {
            reddot->SetActive(false);
        }
        return;
    }
    if (eng::Image* icon = img_FacilityIcon.Get()) {
        if (eng::Sprite* sprite = seasons->GetFacilityIcon(facilityIdx)) {
            icon->SetSprite(sprite);
        }
    }
    if (isFull) {
        if (eng::Image* gauge = img_Gauge.Get()) {
            gauge->SetFillAmount(1.f);
        }
        if (eng::Image* icon = img_ClaimIcon.Get()) {
            if (eng::Sprite* sprite = ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Seasonal_Money)) {
                icon->SetSprite(sprite);
            }
        }
        if (eng::Text* text = text_Claim.Get()) {
            // This is the income at the time of the redraw. Claim reads it again, so the payout
            // follows the value at the moment of claiming.
            text->SetText(VsUtility::CalculateMoneyToStringKMBT(seasons->GetFacilityIncome(facilityIdx), true));
        }
    }
    RedrawReddot();
}

void SeasonalFacilityUI::RedrawReddot() {
    SeasonalSystem* seasons = Seasons();
    eng::GameObject* reddot = obj_Reddot.Get();
    if (facilityIdx < 0 || seasons == nullptr || reddot == nullptr) {
        return;
    }
    // The level test keeps the badge off at maximum level, whatever the money. Below that, money
    // equal to the upgrade price already lights it.
    reddot->SetActive(seasons->IsOpenFacility(facilityIdx) && !seasons->IsFacilityMaxLevel(facilityIdx) &&
                      seasons->GetCurrency(ConfigEnums::CurrencyID::Seasonal_Money) >=
                          seasons->GetFacilityUpgradeGold(facilityIdx));
}

void SeasonalFacilityUI::Update() {
    InGameFloatingUI::Update();
    SeasonalSystem* seasons = Seasons();
    // A full panel stops counting, so time spent waiting for the player earns nothing towards the
    // next cycle.
    if (facilityIdx < 0 || isFull || seasons == nullptr || !seasons->IsOpenFacility(facilityIdx)) {
        return;
    }
    const float base = seasons->GetFacilityBaseTime(facilityIdx);
    // Written as a negation so that a NaN is caught along with zero and negative values; the
    // division below needs a positive base.
    if (!(base > 0.f)) {
        return; // a facility without a cycle time produces nothing
    }
    chargeTime += eng::Time::DeltaTime();
    // With a base of 4 seconds and 3 seconds charged, the gauge is filled to 0.75.
    if (chargeTime < base) {
        if (eng::Image* gauge = img_Gauge.Get()) {
            gauge->SetFillAmount(chargeTime / base);
        }
        return;
    }
    if (eng::Image* gauge = img_Gauge.Get()) {
        gauge->SetFillAmount(1.f);
    }
    // Claim sets the charge back to zero, so overshoot is dropped: at 2.03 of 2 seconds the next
    // cycle starts at 0, not 0.03. One update therefore pays at most once, however long the frame
    // was.
    if (seasons->IsAutoFacility(facilityIdx)) {
        Claim();
        return;
    }
    isFull = true;
    Redraw();
}

void SeasonalFacilityUI::OnClick_Claim() {
    // The full test sits here and not in Claim, because the automated path in Update calls Claim
    // without ever setting isFull.
    if (!isFull) {
        return;
    }
    Claim();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("btn");
    }
}

void SeasonalFacilityUI::Claim() {
    SeasonalSystem* seasons = Seasons();
    GameRoot& root = Root();
    if (seasons == nullptr || facilityIdx < 0) {
        return;
    }
    // Read once into a local copy, so the money, the stock and the amount shown by the effect are
    // the same.
    const eng::BigInteger income = seasons->GetFacilityIncome(facilityIdx);
    seasons->AddCurrency(ConfigEnums::CurrencyID::Seasonal_Money, income);
    seasons->AddFacilityStock(facilityIdx, income);
    seasons->OnClaimFacility(facilityIdx);
    if (InGameSeasonal* mode = root.InGameSystem().GetInGame<InGameSeasonal>(); mode != nullptr && mode->Stage()) {
        mode->Stage()->PlayManagerJump(facilityIdx);
    }
    // Only the effects depend on the anchor being on screen. The payout above is already made, so
    // a facility out of view earns just the same.
    if (eng::Transform* anchor = FollowTrans.Get();
        anchor != nullptr && ProjectUtility::IsInMainCameraScreen(anchor->Position())) {
        root.EffectSystem().MultiPlay<MoneyDirectionalEffect>(anchor->Position(), kMoneyBurstScale);
        ProjectUtility::ShowMoneyEffectUI(ConfigEnums::CurrencyID::Seasonal_Money, income, anchor->Position(), nullptr,
                                          false, kMoneyTextScale);
        // Quiet while a tab page covers the stage.
        HudSeasonal* hud = root.UISystem().GetUI<HudSeasonal>();
        HudSeasonalBottom* bottom = hud != nullptr ? hud->GetHudSeasonalBottom() : nullptr;
        // With no HUD or bottom bar to ask, the stage counts as uncovered and the sound plays.
        if (SoundPlayer* sound = SoundPlayer::Instance();
            sound != nullptr && (bottom == nullptr || !bottom->IsOpenPage())) {
            sound->PlaySound("currency_get");
        }
    }
    // Both fields are reset before Redraw, which hides the claim button by reading isFull. The
    // gauge is emptied by hand because Redraw sets its fill only for a full panel.
    chargeTime = 0.f;
    isFull = false;
    if (eng::Image* gauge = img_Gauge.Get()) {
        gauge->SetFillAmount(0.f);
    }
    Redraw();
}
