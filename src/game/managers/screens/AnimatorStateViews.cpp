/*
 * Switches groups of objects on and off to match the state an animator has just entered. Awake
 * subscribes to the state-enter event, and the handler passes the state's name to Show.
 */
#include "game/managers/screens/AnimatorStateViews.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/framework/VsUtility.h"

#include <algorithm>

void AnimatorStateViews::View::Serialize(eng::Fields& f) {
    f.Field("states", states);
    f.Field("target", target);
}

void AnimatorStateViews::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("anim", anim);
    f.Field("list_Views", list_Views);
}

void AnimatorStateViews::Awake() {
    eng::Behaviour::Awake();
    if (eng::Animator* animator = anim.Get()) {
        animator->OnStateEnter(
            "",
            [this](const eng::AnimatorStateInfo& state, int layer) {
                // States entered on other layers leave the views as they are.
                if (layer == 0) {
                    Show(state.name);
                }
            },
            this);
    }
}

void AnimatorStateViews::Show(std::string_view state) {
    for (const View& view : list_Views) {
        // A view with no states is hidden each time. If two views share a target, the later one in
        // the list decides.
        const bool shown = std::find(view.states.begin(), view.states.end(), state) != view.states.end();
        VsUtility::SetActiveCheck(view.target.Get(), shown);
    }
}
