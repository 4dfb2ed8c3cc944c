/*
 * Acts only on objects that carry an IFloatingUI, and only once "Hide" is left, so the object
 * stays active while that state plays.
 */
#include "game/ui_common/FloatingUIStateMachine.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "game/framework/IFloatingUI.h"

void FloatingUIStateMachine::OnStateExit(eng::Animator& animator, const eng::AnimatorStateInfo& state, int /*layer*/) {
    if (!state.IsName("Hide")) {
        return;
    }
    eng::GameObject* go = animator.gameObject();
    if (go != nullptr && go->GetComponent<IFloatingUI>() != nullptr) {
        go->SetActive(false);
    }
}
