/*
 * Turns the end of an animator state into the end of a screen's show or hide. Completing and
 * leaving a state both lead to StateEnded, so one end can arrive twice; the waiting flags in
 * UIBase let the first through.
 */
#include "game/framework/UIBaseStateMachine.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "game/framework/IFloatingUI.h"
#include "game/framework/UIBase.h"

void UIBaseStateMachine::OnStateExit(eng::Animator& /*animator*/, const eng::AnimatorStateInfo& state, int /*layer*/) {
    StateEnded(state);
    if (state.IsName("Hide")) {
        // Widgets are told here because StateEnded returns early on an object without a UIBase.
        for (IFloatingUI* widget : gameObject()->GetComponents<IFloatingUI>()) {
            widget->CB_HideAni();
        }
    }
}

void UIBaseStateMachine::OnStateComplete(eng::Animator& /*animator*/, const eng::AnimatorStateInfo& state,
                                         int /*layer*/) {
    // A "Show" or "Hide" without a way out never exits; its end is when it completes.
    StateEnded(state);
}

void UIBaseStateMachine::StateEnded(const eng::AnimatorStateInfo& state) {
    // A world widget's object may carry no screen, and then there is no show or hide to finish.
    UIBase* screen = GetComponent<UIBase>();
    if (screen == nullptr) {
        return;
    }
    if (state.IsName("Show")) {
        screen->ShowAnimationEnded();
    } else if (state.IsName("Hide")) {
        screen->HideAnimationEnded();
    }
}

bool UIBaseStateMachine::OnAnimationEvent(const eng::AnimationEvent& event) {
    return event.functionName == "OnHideEnd";
}
