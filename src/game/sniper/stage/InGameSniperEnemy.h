#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/stage/InGameSniperEnemyHitBox.h"
#include "game/world/stage/InGameCharacter.h"

#include <functional>
#include <string>
#include <vector>

class AnimatorListener;
class BattleCharacterUI;
class CharacterParts;
class InGameSniper;

namespace eng {
class Collider2D;
class GameObject;
class Transform;
} // namespace eng

// A gunman (or a boss) of a sniper stage. Once the player has fired the battle's first shot it spots the
// player, steps out of cover, fires bursts, goes back, reloads and comes out again; a boss cycles between
// its firing points instead. Shots reach it through its hit boxes, blasts through SetBombDamage.
class InGameSniperEnemy : public InGameCharacter {
public:
    enum class E_BATTLE_STATE : int { ALIVE = 0, DIE = 1 };
    enum class E_ATTACK_STATE : int {
        FIND = 0,
        WAIT = 1,
        ATTACK = 2,
        MOVE_TO_HIDE = 3,
        RELOAD = 4,
        HIDE_WAIT = 5,
        MOVE_TO_ATTACK = 6,
        BURST_WAIT = 7,
    };
    using E_HIT_PART = InGameSniperEnemyHitBox::E_HIT_PART;
    using E_ENEMY_TYPE = SniperSystem::E_ENEMY_TYPE;

    InGameSniperEnemy() = default;
    InGameSniperEnemy(const InGameSniperEnemy& other);

    // ---- template fields
    eng::Ref<eng::GameObject> obj_DeathEffect;
    eng::Ref<eng::GameObject> obj_TargetArrow;
    bool isBoss = false;
    eng::Ref<eng::Transform> pos_Bullet;
    eng::Ref<eng::Transform> pos_Hide;
    eng::Ref<eng::Transform> pos_Attack;
    std::vector<eng::Ref<eng::Transform>> list_BossAttackPos;
    float moveSpeed = 2.f;

    // ---- state
    bool IsInit = false;
    eng::Ref<CharacterParts> characterParts;
    eng::Ref<AnimatorListener> animatorListener;
    eng::Ref<eng::Collider2D> coll_Body;
    int bombChainId = -1;
    float bombChainRate = 0.f;
    eng::Ref<BattleCharacterUI> ui_HP;
    int enemyHP = 0;
    int enemyMaxHP = 0;
    E_BATTLE_STATE battleState = E_BATTLE_STATE::ALIVE;
    E_ATTACK_STATE attackState = E_ATTACK_STATE::FIND;
    float attackTime = 0.f;
    float attackDelay = 0.f;
    int attackBullet = 0;
    bool isAttackFired = false;
    bool isFindAniPlayed = false;
    E_ENEMY_TYPE enemyType = E_ENEMY_TYPE::NORMAL;
    int attackMaxBullet = 1;
    int burstMin = 1;
    int burstMax = 1;
    int burstLeft = 0;
    float attackDelayRate = 1.f;
    float hideWaitRate = 1.f;
    float reloadRate = 1.f;
    float moveRate = 1.f;
    float moveBoostRate = 1.f;
    bool useHideMove = false;
    bool useHideEscape = false;
    eng::Vector3 attackPos;
    eng::Vector3 hidePos;
    float hideWaitTime = 0.f;
    std::vector<eng::Vector3> list_BossPos;
    int bossPosIdx = 0;
    int bossShotLeft = 0;
    int bossBurstLeft = 0;

    bool IsBoss() const { return isBoss; }
    bool IsAlive() const { return battleState == E_BATTLE_STATE::ALIVE; }

    void InitSniperEnemy(int hp);
    void OnHitPart(E_HIT_PART part);
    void SetDamage(int damage);
    // A blast's share of the maximum hit points; a boss takes at most 0.6 of them per chain. The damage dealt.
    int SetBombDamage(float damageRate, int chainId);
    float GetBodyDistance(eng::Vector3 point) const;
    // Dies: the body falls to the side of the death motion (our animators pose nothing, so the fall is a tween).
    void SetDie();
    static constexpr float kDeathFallSeconds = 0.35f;
    static constexpr float kDeathFallDegrees = 90.f;
    void OnAnimatorEvent(const std::string& key);

    // The plane distance from point to the closest point of body (to self without a body).
    static float BodyDistance(const eng::Collider2D* body, eng::Vector3 self, eng::Vector3 point);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static InGameSniper* Mode();
    void SetUpType();
    void UpdateEnemy();
    void UpdateBoss();
    // One frame's walk towards target; true on arrival.
    bool MoveTo(eng::Vector3 target);
    void PlayMoveAni(eng::Vector3 target);
    bool IsAniEnded(const char* state) const;
    void GoOut();
    void Attack();
    void EndAttack();
    void StartReload();
    void StartHideWait();
    void NewDelay();
    void PlayWaitAni();
    void BossBurstCycle();
    void BossBurst();
    void BossShot();
    void BossEndBurst();
    void BossMove();
    void Fire();
    void ShowBullet(bool isHit);
    void RedrawHP();
    void LoadHPBar();
    eng::Vector3 UIPos() const;
    // What falls at death: the character's root, else its animated model.
    eng::Transform* Body() const;
};
