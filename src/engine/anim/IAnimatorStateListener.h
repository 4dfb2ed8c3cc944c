#pragma once

#include "engine/anim/AnimatorStateInfo.h"

namespace eng {

class Animator;

// A component on an animator's object that hears its state changes, like a state machine behaviour
// attached to every state. Enter comes when a state starts (at the start of a cross-fade), Exit when it
// is left (at the end of a cross-fade), Complete when a non-looping state first reaches its end.
class IAnimatorStateListener {
public:
    virtual ~IAnimatorStateListener() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateComplete(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

} // namespace eng
