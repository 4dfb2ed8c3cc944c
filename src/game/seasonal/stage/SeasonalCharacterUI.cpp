/*
 * Shows one of two bubbles over a character, the automation offer or the coins, and passes taps on
 * to whoever filled it in. SetAutoInfo and SetCurrencyInfo each show their own bubble, hide the
 * other and replace the one stored callback that both buttons share. The turning arrow is an
 * endless tween held by a handle, so redraws can leave it running and teardown can stop it.
 */
#include "game/seasonal/stage/SeasonalCharacterUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Config.h"
#include "game/framework/VsUtility.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/ShopViews.h"

namespace {

constexpr float kArrowTurnSeconds = 2.f;

void SetGrey(eng::Image* image, bool grey) {
    if (image == nullptr) {
        return;
    }
    Config* config = Config::Instance();
    // An empty material reference takes the grey off again. Without a Config the image simply
    // stays ungreyed.
    image->material.asset = grey && config != nullptr ? config->ImgGrayMat : eng::Ref<eng::Material>();
}

} // namespace

void SeasonalCharacterUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("obj_AutoBubble", obj_AutoBubble);
    f.Field("btn_Auto", btn_Auto);
    f.Field("obj_AutoGlow", obj_AutoGlow);
    f.Field("img_AutoArrow", img_AutoArrow);
    f.Field("obj_Currency", obj_Currency);
    f.Field("btn_Currency", btn_Currency);
    f.Field("obj_CurrencyGlow", obj_CurrencyGlow);
    f.Field("text_Currency", text_Currency);
}

void SeasonalCharacterUI::Awake() {
    InGameFloatingUI::Awake();
    ShopViews::Bind(btn_Auto, *this, [this] { OnClick(); });
    ShopViews::Bind(btn_Currency, *this, [this] { OnClick(); });
}

void SeasonalCharacterUI::OnDestroy() {
    KillAutoArrow();
}

void SeasonalCharacterUI::OnClick() {
    // Calls a copy, because the action may redraw this bubble and so replace cb_Click while the
    // function is still running.
    if (std::function<void()> click = cb_Click) {
        click();
    }
}

void SeasonalCharacterUI::SetAutoInfo(bool isAuto, bool isCanAuto, std::function<void()> cbClick) {
    cb_Click = std::move(cbClick);
    ShopViews::SetActive(obj_AutoBubble, true);
    ShopViews::SetActive(obj_Currency, false);
    // Glows both when automation is on and when it can be bought; the arrow below turns, and loses
    // its grey, only when it is on.
    ShopViews::SetActive(obj_AutoGlow, isAuto || isCanAuto);
    RedrawAutoArrow(isAuto);
}

void SeasonalCharacterUI::RedrawAutoArrow(bool isAuto) {
    eng::Image* arrow = img_AutoArrow.Get();
    if (arrow == nullptr) {
        return;
    }
    SetGrey(arrow, !isAuto);
    if (isAuto) {
        // A redraw while the arrow turns keeps the running tween, so the arrow does not jump back
        // to its start angle.
        if (!tween_AutoArrow.IsActive()) {
            // A full turn of -360 degrees ends at the angle it began with, so FastBeyond360 is
            // needed for it to turn at all. Linear easing and Restart join the 2 second turns
            // without a visible seam, at 180 degrees a second.
            tween_AutoArrow = eng::DOLocalRotate(arrow->transform(), {0.f, 0.f, -360.f}, kArrowTurnSeconds,
                                                 eng::RotateMode::FastBeyond360)
                                  .SetEase(eng::Ease::Linear)
                                  .SetLoops(-1, eng::LoopType::Restart)
                                  .SetLink(arrow->gameObject());
        }
        return;
    }
    // The tween has to stop before the angle is reset, or its next step would overwrite the
    // upright position.
    KillAutoArrow();
    arrow->transform()->SetLocalEulerAngles({0.f, 0.f, 0.f});
}

void SeasonalCharacterUI::KillAutoArrow() {
    if (tween_AutoArrow.IsActive()) {
        tween_AutoArrow.Kill();
    }
    tween_AutoArrow = {};
}

void SeasonalCharacterUI::SetCurrencyInfo(bool isCanTake, const eng::BigInteger& value, int remainTime,
                                          std::function<void()> cbClick) {
    // Read before the move below, which leaves cbClick in an unspecified state. The button can be
    // pressed only if there is a callback, whatever isCanTake says.
    const bool clickable = static_cast<bool>(cbClick);
    cb_Click = std::move(cbClick);
    ShopViews::SetActive(obj_AutoBubble, false);
    ShopViews::SetActive(obj_Currency, true);
    ShopViews::SetActive(obj_CurrencyGlow, isCanTake);
    if (eng::Button* button = btn_Currency.Get()) {
        SetGrey(button->GetComponent<eng::Image>(), !isCanTake);
        button->SetInteractable(clickable);
    }
    // value counts only when the coins can be taken, remainTime only when they cannot; the other
    // one is ignored.
    ShopViews::SetText(text_Currency, isCanTake ? VsUtility::CalculateMoneyToStringKMBT(value, true)
                                                : ProjectUtility::GetTimeStringFormattingShort(remainTime));
}
