#pragma once

#include "engine/anim/IAnimatorStateListener.h"
#include "engine/core/Component.h"

// On a floating panel's animator: leaving the "Hide" state switches the panel's object off.
class FloatingUIStateMachine : public eng::Component, public eng::IAnimatorStateListener {
public:
    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
};
