/*
 * Runs a timed money offer from its slide-in to its end. Two clocks hold the state: limitTime
 * above 0 means counting down, pausedTime above 0 means waiting for the popup's answer, and both
 * at 0 means no offer. Show fills limitTime, Update drains it, OnClick moves the rest into
 * pausedTime, and OnSupplyAnswer moves it back or ends the offer. Running out starts the cool-down
 * directly, while a taken supply is reported through AddMoneySupplyCount.
 */
#include "game/seasonal/screens/HUD_Btn_SeasonalSupply.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalAdSupply.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;

namespace {

// Null when there is no object or its transform is not a RectTransform, so callers can skip the
// slide.
eng::RectTransform* RectOf(eng::GameObject* object) {
    return object != nullptr ? dynamic_cast<eng::RectTransform*>(object->transform()) : nullptr;
}

} // namespace

void HUD_Btn_SeasonalSupply::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn", btn);
    f.Field("img_Icon", img_Icon);
    f.Field("img_TimeFilled", img_TimeFilled);
    f.Field("text_Time", text_Time);
    f.Field("text_Value", text_Value);
}

void HUD_Btn_SeasonalSupply::Awake() {
    ShopViews::Bind(btn, *this, [this] { OnClick(); });
}

// Drops the offer without a slide or a cool-down; switching the object off is left to the caller.
void HUD_Btn_SeasonalSupply::ResetSupply() {
    limitTime = 0.f;
    pausedTime = 0.f;
    value = 0;
}

void HUD_Btn_SeasonalSupply::Show() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    value = seasons->GetMoneySupplyValue();
    if (value <= 0) {
        return;
    }
    const int total = seasons->seasonal_money_supply_time;
    if (total <= 0) {
        // An offer without time on screen would never end.
        eng::Log::Warning("[HUD_Btn_SeasonalSupply] seasonal_money_supply_time is not above 0; no offer");
        return;
    }
    // This is what makes IsShow true. It has to be set before RedrawTime below, which draws the
    // label and the ring from it.
    limitTime = static_cast<float>(total);
    pausedTime = 0.f;
    ShopViews::SetSprite(img_Icon, ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Seasonal_Money));
    ShopViews::SetText(text_Value, VsUtility::CalculateMoneyToStringKMBT(value, true));
    eng::GameObject* object = gameObject();
    object->SetActive(true);
    if (eng::RectTransform* rect = RectOf(object)) {
        eng::DOKill(rect);
        eng::Vector2 at = rect->anchoredPosition();
        at.x = kHiddenX;
        rect->SetAnchoredPosition(at);
        eng::DOAnchorPosX(rect, kShownX, kSlideSeconds).SetEase(eng::Ease::OutQuad);
    }
    RedrawTime();
}

void HUD_Btn_SeasonalSupply::Update() {
    // Also true while the popup is open, since OnClick empties limitTime: that alone stops the
    // countdown.
    if (limitTime <= 0.f) {
        return;
    }
    limitTime -= eng::Time::DeltaTime();
    if (limitTime > 0.f) {
        RedrawTime();
        return;
    }
    // The last frame mostly overshoots: 0.01 s left less a 0.016 s frame gives -0.006, which is
    // brought back to 0.
    limitTime = 0.f;
    if (SeasonalSystem* seasons = views::Seasons()) {
        seasons->StartMoneySupplyCoolTime();
    }
    Hide();
}

void HUD_Btn_SeasonalSupply::RedrawTime() {
    SeasonalSystem* seasons = views::Seasons();
    const int total = seasons != nullptr ? seasons->seasonal_money_supply_time : 0;
    // The cast drops the fraction, so 7.9 s left is written as 7.
    ShopViews::SetText(text_Time, ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(limitTime)));
    if (eng::Image* fill = img_TimeFilled.Get()) {
        // Share of the full time still left: 15 s of 60 fills 0.25. Without a season or a total
        // the ring is empty, which also avoids a division by 0.
        fill->SetFillAmount(total > 0 ? limitTime / static_cast<float>(total) : 0.f);
    }
}

void HUD_Btn_SeasonalSupply::RefreshValue() {
    SeasonalSystem* seasons = views::Seasons();
    // A paused offer has limitTime 0 as well, so its amount stays as it was while the popup is
    // open.
    if (seasons == nullptr || limitTime <= 0.f) {
        return;
    }
    value = seasons->GetMoneySupplyValue();
    ShopViews::SetText(text_Value, VsUtility::CalculateMoneyToStringKMBT(value, true));
}

void HUD_Btn_SeasonalSupply::Hide() {
    // Both clocks go to 0 before the slide, so the callback below finds IsShow false unless a new
    // Show has run since.
    limitTime = 0.f;
    pausedTime = 0.f;
    eng::GameObject* object = gameObject();
    eng::RectTransform* rect = RectOf(object);
    if (rect == nullptr || !object->activeInHierarchy()) {
        object->SetActive(false);
        return;
    }
    eng::DOKill(rect);
    eng::Ref<HUD_Btn_SeasonalSupply> self(this);
    eng::DOAnchorPosX(rect, kHiddenX, kSlideSeconds).SetEase(eng::Ease::InQuad).OnComplete([self] {
        // A new offer may have come in while the button slid out.
        if (HUD_Btn_SeasonalSupply* button = self.Get(); button != nullptr && !button->IsShow()) {
            button->gameObject()->SetActive(false);
        }
    });
}

void HUD_Btn_SeasonalSupply::OnClick() {
    GameRoot& root = Root();
    // Drops a second tap while the popup is open and taps on a button that is already sliding out.
    if (limitTime <= 0.f) {
        return;
    }
    // The rest has to be saved before limitTime is cleared. From here IsPaused keeps
    // HudSeasonal::TryShowMoneySupply from starting another offer.
    pausedTime = limitTime;
    limitTime = 0.f;
    // A copy, so the popup gets the amount that stood at the tap, whatever happens to value later.
    const eng::BigInteger amount = value;
    eng::Ref<HUD_Btn_SeasonalSupply> self(this);
    root.UISystem().OpenUI<PopupSeasonalAdSupply>([self, amount](PopupSeasonalAdSupply* popup) {
        popup->SetInfo(amount, [self](bool isReward) {
            if (HUD_Btn_SeasonalSupply* button = self.Get()) {
                button->OnSupplyAnswer(isReward);
            }
        });
    });
}

// Ends the pause begun in OnClick. A taken supply is counted and the button leaves; Hide clears
// pausedTime too. After a refusal with 12.4 s saved, the countdown goes on from 12.4. If Hide or
// ResetSupply ran in the meantime, the saved time is 0 and a refusal brings no offer back.
void HUD_Btn_SeasonalSupply::OnSupplyAnswer(bool isReward) {
    if (isReward) {
        if (SeasonalSystem* seasons = views::Seasons()) {
            seasons->AddMoneySupplyCount();
        }
        Hide();
        return;
    }
    // Refused: the countdown goes on from where the tap stopped it.
    limitTime = pausedTime;
    pausedTime = 0.f;
    RedrawTime();
}
