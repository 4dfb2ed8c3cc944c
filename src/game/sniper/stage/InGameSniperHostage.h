#pragma once

#include "engine/core/Ref.h"
#include "game/sniper/stage/InGameSniperEnemyHitBox.h"
#include "game/world/stage/InGameCharacter.h"

#include <string>

class AnimatorListener;
class CharacterParts;

namespace eng {
class Collider2D;
class GameObject;
} // namespace eng

// Someone the player must not shoot: every dead hostage lowers the stage's point reward, but hostages never
// end a battle.
class InGameSniperHostage : public InGameCharacter {
public:
    enum class E_BATTLE_STATE : int { ALIVE = 0, DIE = 1 };
    using E_HIT_PART = InGameSniperEnemyHitBox::E_HIT_PART;

    InGameSniperHostage() = default;
    InGameSniperHostage(const InGameSniperHostage& other)
        : InGameCharacter(other), obj_DeathEffect(other.obj_DeathEffect), aniName_Scared(other.aniName_Scared) {}

    // ---- template fields
    eng::Ref<eng::GameObject> obj_DeathEffect;
    std::string aniName_Scared = "Judgement_Scared";

    // ---- state
    bool IsInit = false;
    eng::Ref<CharacterParts> characterParts;
    eng::Ref<AnimatorListener> animatorListener;
    eng::Ref<eng::Collider2D> coll_Body;
    int enemyHP = 0;
    int enemyMaxHP = 0;
    E_BATTLE_STATE battleState = E_BATTLE_STATE::ALIVE;

    bool IsAlive() const { return battleState == E_BATTLE_STATE::ALIVE; }

    void InitSniperEnemy(int hp);
    void OnHitPart(E_HIT_PART part);
    void SetDamage(int damage);
    // A blast kills at once, without a number.
    void SetDie();
    float GetBodyDistance(eng::Vector3 point) const;
    void OnAnimatorEvent(const std::string& key);
    // Head 100, Body 100, Tail 80; anything else 0.
    static int DamageOf(E_HIT_PART part);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
