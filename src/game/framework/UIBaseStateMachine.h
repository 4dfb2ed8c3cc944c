#pragma once

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/anim/IAnimatorStateListener.h"
#include "engine/core/Component.h"

// The animator state hook of screens and world widgets: when the "Show" state of a screen ends it
// finishes the show; when the "Hide" state ends (completes or is left) it finishes the screen's hide
// and calls CB_HideAni of a world widget on the same object.
class UIBaseStateMachine : public eng::Component,
                           public eng::IAnimatorStateListener,
                           public eng::IAnimationEventReceiver {
public:
    // The popup clip marks the last frame of "Hide" with "OnHideEnd"; the state hooks already end the hide
    // on that frame, so the marker is taken here and needs nothing more.
    bool OnAnimationEvent(const eng::AnimationEvent& event) override;

    void OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;
    void OnStateComplete(eng::Animator& animator, const eng::AnimatorStateInfo& state, int layer) override;

private:
    void StateEnded(const eng::AnimatorStateInfo& state);
};
