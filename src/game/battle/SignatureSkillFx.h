#pragma once

#include "engine/core/Behaviour.h"

// A signature skill's effect player. Its projectiles, strikes and hits come with the battle screens; until
// then no effect template exists, so every signature skill applies its effects at once.
class SignatureSkillFx : public eng::Behaviour {
public:
    // The effect reports one hit per target and shot.
    bool HasTargetHit() const { return false; }
    int HitCountPerTarget() const { return 1; }
    void Stop() {}
};
