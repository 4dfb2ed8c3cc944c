/*
 * Drives the look of one free-gem ladder step: SetStep switches exactly one of three backgrounds
 * on, dims the icon for a taken step and mirrors the box. StartTween plays the claim animation
 * without changing step_.
 */
#include "game/shop/screens/Shop_GemStep.h"

#include "engine//core/GameObject.h"
#include "engine//ui/Button.h"
#include "engine//ui/Image.h"
#include "engine//ui/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "game/shop/screens/ShopViews.h"
#include "game/ui_common/TweenScriptComponent.h"

#include <string>

void Shop_GemStep::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_BGStep1", obj_BGStep1);
    f.Field("obj_BGStep2", obj_BGStep2);
    f.Field("obj_BGStep3", obj_BGStep3);
    f.Field("obj_IconDim", obj_IconDim);
    f.Field("tween", tween);
    f.Field("text_Value", text_Value);
}

void Shop_GemStep::SetValue(int value) {
    // SetText accepts a step whose template has no text.
    ShopViews::SetText(text_Value, std::to_string(value));
}

void Shop_GemStep::SetStep(int step) {
    step_ = step;
    ShopViews::SetActive(obj_BGStep1.Get(), step == kLater);
    ShopViews::SetActive(obj_BGStep2.Get(), step == kCurrent);
    ShopViews::SetActive(obj_BGStep3.Get(), step == kTaken);
    ShopViews::SetActive(obj_IconDim.Get(), step == kTaken);
    // The unmirrored scale is written too, so a box reused after kTaken turns back.
    if (TweenScriptComponent* t = tween.Get()) {
        // A taken step shows its box mirrored, as left after the claim animation.
        t->transform()->SetLocalScale(step == kTaken ? eng::Vector3(-1.f, 1.f, 1.f) : eng::Vector3(1.f, 1.f, 1.f));
    }
}

void Shop_GemStep::StartTween() {
    TweenScriptComponent* t = tween.Get();
    if (t == nullptr) {
        return;
    }
    // A tween still running on this transform would compete with the new one for it.
    eng::DOKill(t->transform());
    ShopViews::SetActive(obj_BGStep3.Get(), false);
    t->Play();
}
