#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class Animator;
}

// Starts a decoration's animator state a frame after the decoration is enabled (at a random point of its
// cycle when asked, so a row of flags does not wave in step), at its own speed. Re-enabling restarts it.
class DecoAnimation : public eng::Behaviour {
public:
    DecoAnimation() = default;
    DecoAnimation(const DecoAnimation& other)
        : eng::Behaviour(other), anim_Target(other.anim_Target), aniName(other.aniName),
          isRandomStart(other.isRandomStart), aniSpeed(other.aniSpeed) {}

    // The animator to drive: the object's own when the template names none.
    eng::Ref<eng::Animator> anim_Target;
    std::string aniName = "Wait";
    bool isRandomStart = false;
    float aniSpeed = 1.f;
    bool isPlayReserved = false;

    void Play();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};
