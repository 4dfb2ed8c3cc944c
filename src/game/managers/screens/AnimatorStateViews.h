#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Animator;
class GameObject;
} // namespace eng

// Shows the parts of a presentation that belong to the animator's current state: our animators keep time
// and raise events but pose nothing, so each state's look is a group of objects switched on while it plays.
class AnimatorStateViews : public eng::Behaviour {
public:
    // A group of objects and the states it is shown in.
    struct View {
        std::vector<std::string> states;
        eng::Ref<eng::GameObject> target;
        void Serialize(eng::Fields& f);
    };

    AnimatorStateViews() = default;
    // A clone listens to its own animator from its own Awake.
    AnimatorStateViews(const AnimatorStateViews& other)
        : eng::Behaviour(other), anim(other.anim), list_Views(other.list_Views) {}

    eng::Ref<eng::Animator> anim;
    std::vector<View> list_Views;

    // Shows the groups of the state and hides the others.
    void Show(std::string_view state);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
