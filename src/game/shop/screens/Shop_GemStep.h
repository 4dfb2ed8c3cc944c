/*
 * Holds the widgets and the state of one free-gem ladder step; the state is set through SetStep
 * and read back through Step.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

class TweenScriptComponent;

namespace eng {
class GameObject;
class Text;
} // namespace eng

// One step of the free-gem ladder: later (1), current (2) or taken (3), with its gems.
class Shop_GemStep : public eng::Behaviour {
public:
    static constexpr int kLater = 1;
    static constexpr int kCurrent = 2;
    static constexpr int kTaken = 3;

    Shop_GemStep() = default;
    // Copies the widget references but not step_, so a copy reports 0 until its own SetStep call.
    Shop_GemStep(const Shop_GemStep& other)
        : eng::Behaviour(other), obj_BGStep1(other.obj_BGStep1), obj_BGStep2(other.obj_BGStep2),
          obj_BGStep3(other.obj_BGStep3), obj_IconDim(other.obj_IconDim), tween(other.tween),
          text_Value(other.text_Value) {}

    eng::Ref<eng::GameObject> obj_BGStep1;
    eng::Ref<eng::GameObject> obj_BGStep2;
    eng::Ref<eng::GameObject> obj_BGStep3;
    eng::Ref<eng::GameObject> obj_IconDim;
    eng::Ref<TweenScriptComponent> tween;
    eng::Ref<eng::Text> text_Value;

    void SetValue(int value);
    void SetStep(int step);
    void StartTween();
    int Step() const { return step_; }

    void Serialize(eng::Fields& f) override;

private:
    // 0 is none of the three states; it means SetStep has not run yet.
    int step_ = 0;
};
