/*
 * Shows a currency or multiplier value changing from an old amount to a new one. Show writes the
 * old value, picks the arrow and colour by direction, and starts a tween that counts the second
 * text up or down through LerpBigInteger. When the count ends, the text settles with a short scale
 * tween. The animator's "Hide" event closes the toast, and OnHideAfter raises OnUIHide.
 */
#include "game/ui_common/PopupToastmessageCapo.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/framework/Config.h"
#include "game/framework/VsUtility.h"
#include "game/root/ProjectUtility.h"

#include <cmath>

void PopupToastmessageCapo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Icon1", img_Icon1);
    f.Field("img_Icon2", img_Icon2);
    f.Field("img_Arrow_Up", img_Arrow_Up);
    f.Field("img_Arrow_Down", img_Arrow_Down);
    f.Field("text_Value1", text_Value1);
    f.Field("text_Value2", text_Value2);
}

std::string PopupToastmessageCapo::GetValueText(const eng::BigInteger& value) const {
    return _prefix + VsUtility::CalculateMoneyToStringKMBT(value, true);
}

eng::BigInteger PopupToastmessageCapo::LerpBigInteger(const eng::BigInteger& from, const eng::BigInteger& to, float t) {
    // Written as a negation so that a NaN t also returns from.
    if (!(t > 0.f)) {
        return from;
    }
    if (t >= 1.f) {
        return to;
    }
    // Big integers cannot be multiplied by a float, so t becomes whole ten-thousandths. From 1000
    // to 2000 at t 0.25, k is 2500 and the result is 1000 + 1000 * 2500 / 10000 = 1250.
    // Multiplying before dividing matters: a difference below 10000 divided first would give 0.
    const auto k = static_cast<int64_t>(std::trunc(static_cast<double>(t) * 10000.0));
    return from + ((to - from) * eng::BigInteger(k)) / eng::BigInteger(10000);
}

void PopupToastmessageCapo::Show(ConfigEnums::CurrencyID currencyID, const eng::BigInteger& beValue,
                                 const eng::BigInteger& afValue, bool isMultiple) {
    // Must be set before the first GetValueText call, which puts it in front of each amount.
    _prefix = isMultiple ? "x" : "";
    eng::Sprite* icon = ProjectUtility::GetCurrencyIcon(currencyID);
    for (eng::Image* image : {img_Icon1.Get(), img_Icon2.Get()}) {
        if (image != nullptr) {
            image->SetSprite(icon);
        }
    }
    if (eng::Text* before = text_Value1.Get()) {
        before->SetText(GetValueText(beValue));
    }
    // Equal values count as up, so exactly one arrow shows.
    const bool up = afValue >= beValue;
    VsUtility::SetActiveCheck(img_Arrow_Up.Get(), up);
    VsUtility::SetActiveCheck(img_Arrow_Down.Get(), !up);

    eng::Text* counting = text_Value2.Get();
    if (counting == nullptr) {
        return;
    }
    if (const Config* config = Config::Instance()) {
        counting->color = config->GetTextColor(up ? "TextColor_Capo_Up" : "TextColor_Capo_Down");
    }
    counting->SetText(GetValueText(beValue));
    // Stops a count still running from an earlier Show, which would otherwise keep writing its own
    // values into this text. The tween below is found here through its SetTarget.
    eng::DOKill(counting);
    if (beValue == afValue) {
        counting->SetText(GetValueText(afValue));
        return;
    }
    eng::Ref<PopupToastmessageCapo> self(this);
    // The tween runs over progress from 0 to 1 rather than over the amounts, which may be too
    // large for a float. The Ref is checked at each step because the toast may go before the count
    // ends.
    eng::DOTween::To(
        [self, beValue, afValue](float progress) {
            PopupToastmessageCapo* toast = self.Get();
            if (toast != nullptr && toast->text_Value2 != nullptr) {
                toast->text_Value2->SetText(toast->GetValueText(LerpBigInteger(beValue, afValue, progress)));
            }
        },
        0.f, 1.f, kCountSeconds)
        .SetTarget(counting)
        .OnComplete([self, afValue] {
            PopupToastmessageCapo* toast = self.Get();
            eng::Text* text = toast != nullptr ? toast->text_Value2.Get() : nullptr;
            if (text == nullptr) {
                return;
            }
            // Writes the exact final amount before the settle, whatever the last step showed.
            text->SetText(toast->GetValueText(afValue));
            text->transform()->SetLocalScale({kSettleFromScale, kSettleFromScale, kSettleFromScale});
            eng::DOScale(text->transform(), 1.f, kSettleSeconds);
        });
}

void PopupToastmessageCapo::OnHideAfter() {
    // The base class finishes its own hide work before listeners hear of it.
    UIBase::OnHideAfter();
    OnUIHide.Invoke();
}

bool PopupToastmessageCapo::OnAnimationEvent(const eng::AnimationEvent& event) {
    if (event.functionName != "Hide") {
        return false;
    }
    Hide();
    return true;
}
