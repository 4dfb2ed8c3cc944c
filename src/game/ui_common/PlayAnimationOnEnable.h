#pragma once

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

// Plays one clip on its object for as long as it is enabled.
class PlayAnimationOnEnable : public eng::Behaviour {
public:
    PlayAnimationOnEnable() = default;
    PlayAnimationOnEnable(const PlayAnimationOnEnable& other)
        : eng::Behaviour(other), animationClip(other.animationClip) {}

    eng::AnimationClip animationClip;

    // The player of the current enabled period, or none.
    eng::Animation* Player() const { return playableGraph.Get(); }

    void Serialize(eng::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    eng::Ref<eng::Animation> playableGraph;
};
