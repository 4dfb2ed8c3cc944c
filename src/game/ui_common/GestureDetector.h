#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"

// Opens the developer panel after a drag to the right across half the screen, then a drag down across
// half of it. The pointer feed exists in developer builds only: in a release build the detector never
// sees a stroke, so nothing opens the panel.
class GestureDetector : public eng::Behaviour {
public:
    enum class State : int { None = 0, First = 1, Second = 2 };

#ifndef PELLORIN_DEV_TOOLS
    static constexpr bool kHasPointerFeed = false;
#else
    static constexpr bool kHasPointerFeed = true;
#endif

    eng::Vector2 fingerDownPosition;
    float firstX = 400.f;
    float secondY = 400.f;
    float offsetX = 300.f;
    float offsetY = 100.f;
    State state = State::None;

    void CheckFirstMove(eng::Vector2 position);
    void CheckSecondMove(eng::Vector2 position);
    void Complete();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    // A stroke starts on a press, is checked on every move and is abandoned on release.
    void Feed();

    eng::Vector2 lastPosition_;
};
