#pragma once

#include "engine/core/Behaviour.h"
#include "game/sniper/rules/SniperHitPart.h"

#include <functional>

// A shootable collider of an enemy, a hostage or a barrel: the battle's shot finds the first one on the
// collider's object or above it and hands its part to the owner through OnHit.
class InGameSniperEnemyHitBox : public eng::Behaviour {
public:
    enum class E_HIT_TYPE : int { ENEMY = 0, HOSTAGE = 1, BOMB = 2 };
    using E_HIT_PART = SniperHitPart;

    InGameSniperEnemyHitBox() = default;
    // The callback belongs to the owner of the original.
    InGameSniperEnemyHitBox(const InGameSniperEnemyHitBox& other)
        : eng::Behaviour(other), hitType(other.hitType), part(other.part) {}

    // ---- template fields
    E_HIT_TYPE hitType = E_HIT_TYPE::ENEMY;
    E_HIT_PART part = E_HIT_PART::Body;

    // Set by the owner when it is created.
    std::function<void(E_HIT_PART)> OnHit;

    E_HIT_TYPE HitType() const { return hitType; }
    E_HIT_PART Part() const { return part; }
    int Priority() const { return static_cast<int>(part); }
    void InvokeHit() {
        if (OnHit) {
            OnHit(part);
        }
    }
    static const char* TagOf(E_HIT_TYPE type);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
