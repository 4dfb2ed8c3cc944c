#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/AtlasManager.h"

#include <cstddef>
#include <string>
#include <vector>

namespace eng {
class Animator;
class SpriteRenderer;
} // namespace eng

// The frames one animator state draws: sprite names of an atlas, spread over the state's cycle. No frames:
// the renderer is hidden while the state plays.
struct StateFrames {
    std::string state;
    std::vector<std::string> frames;

    void Serialize(eng::Fields& f) {
        f.Field("state", state);
        f.Field("frames", frames);
    }
};

// Draws a world prop's animator state (a slot machine's reels, the drum's beat, the shark's bite, a flag in the
// wind) with sprites of an atlas: the frame follows the state's normalised time, so the animator's speed paces
// it and speed 0 holds the frame it stopped on. A state not listed keeps the last picture.
class StateSpriteFrames : public eng::Behaviour {
public:
    StateSpriteFrames() = default;
    StateSpriteFrames(const StateSpriteFrames& other)
        : eng::Behaviour(other), animator(other.animator), spriteRenderer(other.spriteRenderer), atlas(other.atlas),
          states(other.states) {}

    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    Atlas atlas = Atlas::Atlas_InGame;
    std::vector<StateFrames> states;

    // The sprite name of a state at a point of its cycle; empty when the state draws nothing or is not listed.
    std::string FrameName(const std::string& state, float normalizedTime) const;

    void Serialize(eng::Fields& f) override;

protected:
    void LateUpdate() override;

private:
    const StateFrames* Find(const std::string& state) const;
    // The frame of an entry at a point of its cycle (the entry has frames).
    static size_t FrameIndex(const StateFrames& entry, float normalizedTime);

    std::string shown_;
};
