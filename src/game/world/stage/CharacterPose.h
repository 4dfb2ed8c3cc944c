#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

class InGameCharacter;

namespace eng {
class Animator;
class Sprite;
class SpriteRenderer;
} // namespace eng

// Draws a world character's animator state with the character set's sprites from Atlas_Character:
// "<prefix>_Move_Left_0".."_3" for "Move_Left", "<prefix>_Idle_Front" for "Idle_Front", the two work frames of
// the facing for the work, clap and judgement states, the front idle for "Wait". Frames follow the state's
// normalised time, so the animator's speed paces them.
class CharacterPose : public eng::Behaviour {
public:
    eng::Ref<eng::Animator> animator;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    // The set: "Believer", "Lord", "Follower", "ManagerFigure".
    std::string prefix = "Believer";
    // Frames of one walk and one work cycle.
    int moveFrames = 4;
    int workFrames = 2;

    // The sprite name of a state at a point of its cycle (empty for no state).
    std::string SpriteName(const std::string& state, float normalizedTime) const;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    eng::Ref<InGameCharacter> character_;
    std::string shown_;
    std::string lastState_;
    int lastDir_ = -1;
    int lastFrame_ = -1;
};
