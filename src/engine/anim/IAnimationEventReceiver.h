#pragma once

#include "engine/anim/AnimationEvent.h"

namespace eng {

// A component that takes animation events from the Animator or Animation on its own object, whatever the
// function name (a listener that forwards every key to game code). Return false for names it does not
// handle, so an event nobody takes is still reported.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual bool OnAnimationEvent(const AnimationEvent& event) = 0;
};

} // namespace eng
