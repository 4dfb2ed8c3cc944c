#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/IEventSystemHandler.h"

// Shrinks a button while it is pressed (and the pointer is on it), on unscaled time.
class ButtonScale : public eng::Behaviour,
                    public eng::IPointerDownHandler,
                    public eng::IPointerUpHandler,
                    public eng::IPointerEnterHandler,
                    public eng::IPointerExitHandler {
public:
    ButtonScale() = default;
    ButtonScale(const ButtonScale& other)
        : eng::Behaviour(other), tweenTarget(other.tweenTarget), pressed(other.pressed), duration(other.duration) {}
    ~ButtonScale() override;

    // The own transform when the template names none.
    eng::Ref<eng::Transform> tweenTarget;
    eng::Vector3 pressed{0.9f, 0.9f, 1.f};
    float duration = 0.1f;

    // Back to the rest scale at once.
    void InitScale();
    void StartAni(bool down);
    eng::Vector3 RestScale() const { return mScale; }

    void OnPointerDown(eng::PointerEventData& eventData) override;
    void OnPointerUp(eng::PointerEventData& eventData) override;
    void OnPointerEnter(eng::PointerEventData& eventData) override;
    void OnPointerExit(eng::PointerEventData& eventData) override;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    eng::Vector3 mScale{1.f, 1.f, 1.f};
    bool isInit = false;
    bool isPress = false;
    eng::Ref<eng::Button> button;
    eng::TweenHandle tweenerCore;
};
