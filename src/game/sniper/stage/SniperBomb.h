#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/sniper/stage/InGameSniperEnemyHitBox.h"

class InGameSniperStage;

namespace eng {
class SpriteRenderer;
}

// An explosive barrel: a shot sets it off, the blast hurts enemies, kills hostages and sets off the barrels
// in its range 0.1 s later, all as one chain.
class SniperBomb : public eng::Behaviour {
public:
    using E_HIT_PART = InGameSniperEnemyHitBox::E_HIT_PART;
    static constexpr float ChainDelay = 0.1f;

    SniperBomb() = default;
    SniperBomb(const SniperBomb& other)
        : eng::Behaviour(other), sp_Bomb(other.sp_Bomb), explodeRange(other.explodeRange) {}

    // ---- template fields
    eng::Ref<eng::SpriteRenderer> sp_Bomb;
    float explodeRange = 2.f;

    // ---- state
    bool isExplode = false;
    eng::Ref<InGameSniperStage> stage;

    float ExplodeRange() const { return explodeRange; }
    bool IsExplode() const { return isExplode; }

    void InitBomb(InGameSniperStage* owner) { stage = owner; }
    void OnHitPart(E_HIT_PART part);
    // A new chain.
    void Explode();
    void Explode(int chainId);
    // The share of an enemy's maximum hit points a blast takes at that distance.
    float GetDamageRate(float distance, bool isBoss) const;
    bool IsInRange(eng::Vector3 point) const;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
