/*
 * Tweens the target between its rest scale, captured once at Awake, and that scale multiplied by
 * pressed. isPress outlasts the pointer leaving the button, so enter and exit animate only during
 * a press. StartAni and InitScale kill the running tween before they touch the scale.
 */
#include "game/ui_common/ButtonScale.h"

#include "engine/tween/TransformTweens.h"

ButtonScale::~ButtonScale() {
    tweenerCore.Kill();
}

void ButtonScale::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("tweenTarget", tweenTarget);
    f.Field("pressed", pressed);
    f.Field("duration", duration);
}

void ButtonScale::Awake() {
    button = GetComponent<eng::Button>();
    // Leaving before isInit is set keeps OnDisable from writing a rest scale that was never
    // captured.
    if (button == nullptr) {
        eng::Object::Destroy(this);
        return;
    }
    if (!isInit) {
        isInit = true;
        if (tweenTarget == nullptr) {
            tweenTarget = transform();
        }
        mScale = tweenTarget->LocalScale();
    }
}

void ButtonScale::InitScale() {
    tweenerCore.Kill();
    if (eng::Transform* target = tweenTarget.Get()) {
        target->SetLocalScale(mScale);
    }
}

void ButtonScale::StartAni(bool down) {
    tweenerCore.Kill();
    eng::Transform* target = tweenTarget.Get();
    if (target == nullptr) {
        return;
    }
    // A rest scale of (2, 2, 1) with the default pressed of (0.9, 0.9, 1) gives (1.8, 1.8, 1).
    const eng::Vector3 to =
        down ? eng::Vector3{mScale.x * pressed.x, mScale.y * pressed.y, mScale.z * pressed.z} : mScale;
    tweenerCore = eng::DOScale(target, to, duration).SetEase(eng::Ease::Linear).SetUpdate(true);
}

void ButtonScale::OnPointerDown(eng::PointerEventData& /*eventData*/) {
    isPress = true;
    StartAni(true);
}

void ButtonScale::OnPointerUp(eng::PointerEventData& /*eventData*/) {
    isPress = false;
    StartAni(false);
}

void ButtonScale::OnPointerEnter(eng::PointerEventData& /*eventData*/) {
    if (isPress) {
        StartAni(true);
    }
}

void ButtonScale::OnPointerExit(eng::PointerEventData& /*eventData*/) {
    if (isPress) {
        StartAni(false);
    }
}

void ButtonScale::OnDisable() {
    if (isInit) {
        InitScale();
    }
}
