/*
 * Runs one enemy of a sniper battle as a timed state machine that takes cover, steps out, shoots
 * and reloads, with a separate cycle for bosses. Awake wires up the animator events, hit boxes and
 * positions; InitSniperEnemy then sets IsInit, without which the machine stands idle. Both cycles
 * share attackState and the clock attackTime. Shots leave through an animation event, which goes
 * from OnAnimatorEvent to Fire and on to the mode's SetPlayerDamage. Hits arrive from a hit box
 * through OnHitPart and SetDamage, and can break off an attack and send the enemy running.
 */
#include "game/sniper/stage/InGameSniperEnemy.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetService.h"
#include "engine/base/Random.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/stage/BattleCharacterUI.h"
#include "game/battle/stage/CharacterParts.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "game/ui_common/AnimatorListener.h"
#include "game/ui_common/EffectSystem.h"
#include "game/world/rules/InGameSystem.h"

#include <algorithm>
#include <cmath>

namespace {

// A squared distance, to match SqrXY: 0.0001 stands for 0.01 units.
constexpr float kArrived = 0.0001f;
constexpr float kBossChainCap = 0.6f;

eng::Vector3 Flat(eng::Vector3 v) {
    return {v.x, v.y, 0.f};
}

float SqrXY(eng::Vector3 a, eng::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

void PlaySound(const char* key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

SniperSystem* Sniper() {
    GameRoot& root = Root();
    return &root.SniperSystem();
}

} // namespace

// Copies the base and the fields that Serialize handles; positions, health and the state machine
// are left to Awake and InitSniperEnemy. A new serialized field has to be added here as well as in
// Serialize, or copies lose it.
InGameSniperEnemy::InGameSniperEnemy(const InGameSniperEnemy& other)
    : InGameCharacter(other), obj_DeathEffect(other.obj_DeathEffect), obj_TargetArrow(other.obj_TargetArrow),
      isBoss(other.isBoss), pos_Bullet(other.pos_Bullet), pos_Hide(other.pos_Hide), pos_Attack(other.pos_Attack),
      list_BossAttackPos(other.list_BossAttackPos), moveSpeed(other.moveSpeed) {}

void InGameSniperEnemy::Serialize(eng::Fields& f) {
    InGameCharacter::Serialize(f);
    f.Field("obj_DeathEffect", obj_DeathEffect);
    f.Field("obj_TargetArrow", obj_TargetArrow);
    f.Field("isBoss", isBoss);
    f.Field("pos_Bullet", pos_Bullet);
    f.Field("pos_Hide", pos_Hide);
    f.Field("pos_Attack", pos_Attack);
    f.Field("list_BossAttackPos", list_BossAttackPos);
    f.Field("moveSpeed", moveSpeed);
}

InGameSniper* InGameSniperEnemy::Mode() {
    GameRoot& root = Root();
    return root.InGameSystem().GetInGame<InGameSniper>();
}

// Measures from the nearest point of the body collider, so a wide enemy counts as close when its
// edge is. Without a collider the enemy's own position is used: from (0, 0) to (3, 4) gives 5.
float InGameSniperEnemy::BodyDistance(const eng::Collider2D* body, eng::Vector3 self, eng::Vector3 point) {
    eng::Vector2 from{self.x, self.y};
    const eng::Vector2 p{point.x, point.y};
    if (body != nullptr) {
        from = body->ClosestPoint(p);
    }
    return (from - p).Magnitude();
}

void InGameSniperEnemy::Awake() {
    InGameCharacter::Awake();
    if (charAnim.Get() == nullptr) {
        charAnim = GetComponentInChildren<eng::Animator>(true);
    }
    if (eng::Animator* animator = charAnim.Get()) {
        characterParts = animator->GetComponent<CharacterParts>();
        animatorListener = animator->GetComponent<AnimatorListener>();
        if (animatorListener.Get() == nullptr) {
            animatorListener = animator->gameObject()->AddComponent<AnimatorListener>();
        }
        // Shots depend on this hook: the attack states only play the animation, and its event is
        // what leads to Fire.
        animatorListener->aniEvent = eng::BindToLife(*this, [this](const std::string& key) { OnAnimatorEvent(key); });
    }
    for (InGameSniperEnemyHitBox* box : GetComponentsInChildren<InGameSniperEnemyHitBox>(true)) {
        box->OnHit = eng::BindToLife(*this, [this](E_HIT_PART part) { OnHitPart(part); });
        if (coll_Body.Get() == nullptr && box->Part() == E_HIT_PART::Body) {
            coll_Body = box->GetComponent<eng::Collider2D>();
        }
    }
    if (!isBoss && pos_Hide.Get() != nullptr && pos_Attack.Get() != nullptr) {
        useHideMove = true;
        // The enemy's place at Awake is its hiding place, and the two markers give only the offset
        // to the firing place. With markers at (1, 0) and (3, 1) and the enemy at (10, 5),
        // attackPos is (12, 6). If the markers coincide the hide cycle still runs, but a hit
        // causes no flight.
        hidePos = Flat(transform()->Position());
        attackPos = Flat(hidePos + (pos_Attack->Position() - pos_Hide->Position()));
        useHideEscape = SqrXY(hidePos, attackPos) > kArrived;
    }
    list_BossPos.clear();
    for (const auto& point : list_BossAttackPos) {
        if (eng::Transform* t = point.Get(); t != nullptr && t->gameObject()->activeSelf()) {
            list_BossPos.push_back(Flat(t->Position()));
        }
    }
    // Keeps the list from being empty, so a boss without active points fights from where it
    // stands.
    if (list_BossPos.empty()) {
        list_BossPos.push_back(Flat(transform()->Position()));
    }
}

void InGameSniperEnemy::InitSniperEnemy(int hp) {
    enemyHP = enemyMaxHP = std::max(hp, 0);
    battleState = E_BATTLE_STATE::ALIVE;
    IsInit = true;
    // Standing again after an earlier fall.
    if (eng::Transform* body = Body()) {
        body->SetLocalEulerAngles({0.f, 0.f, 0.f});
    }
    // Rolls attackMaxBullet for ordinary enemies, so it has to run before attackBullet is filled
    // from it.
    SetUpType();
    burstLeft = 0;
    bossPosIdx = 0;
    attackBullet = attackMaxBullet;
    moveBoostRate = 1.f;
    SetAnimatorSpeed(1.f);
    if (useHideMove) {
        transform()->SetPosition(hidePos);
    } else if (isBoss && !list_BossPos.empty()) {
        transform()->SetPosition(list_BossPos[0]);
    }
    if (eng::GameObject* arrow = obj_TargetArrow.Get()) {
        arrow->SetActive(true);
    }
    if (ui_HP.Get() != nullptr) {
        RedrawHP();
    } else {
        LoadHPBar();
    }
    isFindAniPlayed = false;
    attackState = E_ATTACK_STATE::FIND;
    attackTime = 0.f;
}

// The bar arrives through a callback, perhaps after damage has been dealt, so RedrawHP runs on
// arrival to show the current state. The second callback takes over when the enemy is gone by
// then: it releases the bar, or destroys it if the asset service does not.
void InGameSniperEnemy::LoadHPBar() {
    GameRoot& root = Root();
    root.UISystem().LoadFloatingUI<BattleCharacterUI>(eng::BindToLife(
        *this,
        [this](BattleCharacterUI* ui) {
            if (ui == nullptr) {
                return;
            }
            ui_HP = ui;
            ui->Init(GetUIRoot() != nullptr ? GetUIRoot() : transform(), false, false);
            ui->TrackingPos = true;
            ui->SetAcitveHP(true);
            ui->SetAcitvePower(false);
            RedrawHP();
        },
        [](BattleCharacterUI* ui) {
            // The enemy went while its bar was on the way.
            if (ui == nullptr) {
                return;
            }
            eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
            if (assets == nullptr || !assets->ReleaseInstance(ui->gameObject())) {
                eng::Object::Destroy(ui->gameObject());
            }
        }));
}

void InGameSniperEnemy::SetUpType() {
    if (isBoss) {
        moveRate = 1.f;
        return;
    }
    // The upper limit of the integer range is exclusive, so t is 0, 1 or 2 and serves as the index
    // into the type tables below.
    const int t = eng::Random::Range(0, 3);
    enemyType = static_cast<E_ENEMY_TYPE>(t);
    // The spread goes both ways, hence the + 1 on its upper limit, and max keeps at least one
    // round in the magazine: a base of 2 with a spread of 2 could give 0 to 4, and 0 becomes 1.
    attackMaxBullet =
        std::max(1, SniperSystem::EnemyTypeBullet[t] +
                        eng::Random::Range(-SniperSystem::EnemyBulletRandom, SniperSystem::EnemyBulletRandom + 1));
    burstMin = SniperSystem::EnemyTypeBurstMin[t];
    burstMax = SniperSystem::EnemyTypeBurstMax[t];
    attackDelayRate = SniperSystem::EnemyTypeAttackDelayRate[t] *
                      eng::Random::Range(SniperSystem::EnemyRateMin, SniperSystem::EnemyRateMax);
    hideWaitRate = SniperSystem::EnemyTypeHideWaitRate[t] *
                   eng::Random::Range(SniperSystem::EnemyRateMin, SniperSystem::EnemyRateMax);
    reloadRate = SniperSystem::EnemyTypeReloadRate[t] *
                 eng::Random::Range(SniperSystem::EnemyRateMin, SniperSystem::EnemyRateMax);
    moveRate = eng::Random::Range(SniperSystem::EnemyMoveRateMin, SniperSystem::EnemyMoveRateMax);
}

// ---- the machine ----

void InGameSniperEnemy::Update() {
    InGameCharacter::Update();
    if (!IsInit || !IsAlive()) {
        return;
    }
    InGameSniper* mode = Mode();
    if (mode == nullptr || !mode->IsEnemyAttackActive()) {
        return; // frozen before the first shot and after the end
    }
    // The clock advances only past the checks above, so delays and reloads stand still as well
    // while the mode keeps the enemies inactive.
    attackTime += eng::Time::DeltaTime();
    if (isBoss) {
        UpdateBoss();
    } else {
        UpdateEnemy();
    }
}

bool InGameSniperEnemy::IsAniEnded(const char* state) const {
    const eng::Animator* animator = charAnim.Get();
    // With nothing to play, the animation counts as ended; otherwise FIND and ATTACK would never
    // be left.
    if (animator == nullptr || animator->controller() == nullptr) {
        return true;
    }
    const eng::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    return info.IsName(state) && info.normalizedTime >= 1.f;
}

// An enemy with a hiding place goes out, fires a burst, returns and reloads there if the magazine
// is empty. One without stays put, fires single shots with a delay between them and reloads when
// it runs out.
void InGameSniperEnemy::UpdateEnemy() {
    switch (attackState) {
    case E_ATTACK_STATE::FIND:
        if (!isFindAniPlayed) {
            isFindAniPlayed = true;
            SetAni("Judgement_Scared", true);
        } else if (IsAniEnded("Judgement_Scared")) {
            if (useHideMove) {
                GoOut();
            } else {
                Attack();
            }
        }
        break;
    case E_ATTACK_STATE::WAIT:
        if (attackTime >= attackDelay) {
            if (useHideMove && burstLeft <= 0) {
                GoOut();
            } else {
                Attack();
            }
        }
        break;
    case E_ATTACK_STATE::ATTACK:
        if (IsAniEnded("Attack_Pistol")) {
            EndAttack();
        }
        break;
    case E_ATTACK_STATE::MOVE_TO_HIDE:
        if (MoveTo(hidePos)) {
            if (attackBullet <= 0) {
                StartReload();
            } else {
                PlayWaitAni();
                StartHideWait();
            }
        }
        break;
    case E_ATTACK_STATE::RELOAD:
        if (attackTime >= SniperSystem::EnemyReloadTime * reloadRate) {
            attackBullet = attackMaxBullet;
            PlayWaitAni();
            if (useHideMove) {
                StartHideWait();
            } else {
                attackState = E_ATTACK_STATE::WAIT;
                attackTime = 0.f;
                NewDelay();
            }
        }
        break;
    case E_ATTACK_STATE::HIDE_WAIT:
        if (attackTime >= hideWaitTime) {
            GoOut();
        }
        break;
    case E_ATTACK_STATE::MOVE_TO_ATTACK:
        if (MoveTo(attackPos)) {
            Attack();
        }
        break;
    case E_ATTACK_STATE::BURST_WAIT:
        break;
    }
}

void InGameSniperEnemy::GoOut() {
    // A burst is never longer than the magazine: with 2 rounds left and a roll of 3, burstLeft is
    // 2, so both run out together.
    burstLeft = std::min(attackBullet, eng::Random::Range(burstMin, burstMax + 1));
    if (SqrXY(transform()->Position(), attackPos) < kArrived) {
        Attack();
        return;
    }
    moveBoostRate = 1.f;
    attackState = E_ATTACK_STATE::MOVE_TO_ATTACK;
    attackTime = 0.f;
    PlayMoveAni(attackPos);
}

void InGameSniperEnemy::Attack() {
    isAttackFired = false;
    attackState = E_ATTACK_STATE::ATTACK;
    attackTime = 0.f;
    SetAni("Attack_Pistol", true);
}

void InGameSniperEnemy::EndAttack() {
    PlayWaitAni();
    // burstLeft is lowered in Fire, not here, so an attack whose animation gave no shot event does
    // not use up the burst.
    if (burstLeft <= 0 && useHideMove) {
        attackState = E_ATTACK_STATE::MOVE_TO_HIDE;
        attackTime = 0.f;
        moveBoostRate = 1.f;
        PlayMoveAni(hidePos);
    } else if (burstLeft <= 0 && attackBullet <= 0) {
        StartReload();
    } else {
        attackState = E_ATTACK_STATE::WAIT;
        attackTime = 0.f;
        isAttackFired = false;
        NewDelay();
    }
}

void InGameSniperEnemy::StartReload() {
    attackState = E_ATTACK_STATE::RELOAD;
    attackTime = 0.f;
    PlaySound("sniper_enemy_gun_reload");
    SetAnimatorSpeed(isBoss ? SniperSystem::BossReloadAniSpeed : 1.f);
    SetAni("Revolver_Reload", true);
}

void InGameSniperEnemy::StartHideWait() {
    attackState = E_ATTACK_STATE::HIDE_WAIT;
    attackTime = 0.f;
    hideWaitTime = eng::Random::Range(SniperSystem::EnemyHideWaitMin, SniperSystem::EnemyHideWaitMax) * hideWaitRate;
}

// The delay is rolled once on entering the wait, from a separate range when the player is
// vulnerable. A change in that during the wait has no effect until the next roll.
void InGameSniperEnemy::NewDelay() {
    InGameSniper* mode = Mode();
    const bool aimed = mode != nullptr && mode->IsPlayerVulnerable();
    const float delay =
        aimed ? eng::Random::Range(SniperSystem::EnemyAttackDelayAimMin, SniperSystem::EnemyAttackDelayAimMax)
              : eng::Random::Range(SniperSystem::EnemyAttackDelayMin, SniperSystem::EnemyAttackDelayMax);
    attackDelay = delay * attackDelayRate;
}

void InGameSniperEnemy::PlayWaitAni() {
    SetAnimatorSpeed(1.f);
    SetAni("Init", true);
}

// The boss works by timers: shots follow at BossShotInterval, bursts are parted by BossBurstDelay,
// and the last burst leads to a reload, a move to the next point and a new cycle. Unlike ordinary
// enemies it does not wait for the attack animation to end.
void InGameSniperEnemy::UpdateBoss() {
    switch (attackState) {
    case E_ATTACK_STATE::FIND:
        if (!isFindAniPlayed) {
            isFindAniPlayed = true;
            SetAni("Judgement_Scared", true);
        } else if (IsAniEnded("Judgement_Scared")) {
            BossBurstCycle();
        }
        break;
    case E_ATTACK_STATE::ATTACK:
        if (attackTime >= SniperSystem::BossShotInterval) {
            if (bossShotLeft <= 0) {
                BossEndBurst();
            } else {
                BossShot();
            }
        }
        break;
    case E_ATTACK_STATE::BURST_WAIT:
        if (attackTime >= SniperSystem::BossBurstDelay) {
            BossBurst();
        }
        break;
    case E_ATTACK_STATE::RELOAD:
        if (attackTime >= SniperSystem::BossReloadTime) {
            PlayWaitAni();
            BossMove();
        }
        break;
    case E_ATTACK_STATE::MOVE_TO_ATTACK:
        if (list_BossPos.empty() || MoveTo(list_BossPos[static_cast<size_t>(bossPosIdx) % list_BossPos.size()])) {
            BossBurstCycle();
        }
        break;
    default:
        break;
    }
}

void InGameSniperEnemy::BossBurstCycle() {
    bossBurstLeft = eng::Random::Range(SniperSystem::BossBurstMin, SniperSystem::BossBurstMax + 1);
    BossBurst();
}

void InGameSniperEnemy::BossBurst() {
    // Counts down before firing, so bossBurstLeft holds the bursts still to come after this one. A
    // roll of 2 leaves 1 after the first burst, which leads to BURST_WAIT, and 0 after the second,
    // which leads to the reload.
    bossBurstLeft = std::max(0, bossBurstLeft - 1);
    attackState = E_ATTACK_STATE::ATTACK;
    bossShotLeft = SniperSystem::BossBurstShot;
    BossShot();
}

void InGameSniperEnemy::BossShot() {
    // Restarting the clock with each shot is what spaces them. If BossBurstShot were 3, the count
    // would go 2, 1, 0 and the burst would end one interval after the third shot.
    attackTime = 0.f;
    isAttackFired = false;
    bossShotLeft = std::max(0, bossShotLeft - 1);
    SetAnimatorSpeed(SniperSystem::BossAttackAniSpeed);
    SetAni("Attack_Pistol", true);
}

void InGameSniperEnemy::BossEndBurst() {
    PlayWaitAni();
    if (bossBurstLeft <= 0) {
        StartReload();
    } else {
        attackState = E_ATTACK_STATE::BURST_WAIT;
        attackTime = 0.f;
    }
}

void InGameSniperEnemy::BossMove() {
    // With a single point there is nowhere to go, so the next cycle starts on the spot.
    if (list_BossPos.size() < 2) {
        BossBurstCycle();
        return;
    }
    attackState = E_ATTACK_STATE::MOVE_TO_ATTACK;
    attackTime = 0.f;
    moveBoostRate = 1.f;
    bossPosIdx = (bossPosIdx + 1) % static_cast<int>(list_BossPos.size());
    PlayMoveAni(list_BossPos[static_cast<size_t>(bossPosIdx)]);
}

// Moves by at most one frame's step and tells whether the target is reached. A gap no longer than
// the step is closed exactly, which prevents swinging around the target. With a step of 0.3 and a
// distance of 1.2 the enemy covers a quarter of the gap.
bool InGameSniperEnemy::MoveTo(eng::Vector3 target) {
    eng::Vector3 pos = Flat(transform()->Position());
    target = Flat(target);
    const float step = eng::Time::DeltaTime() * moveSpeed * moveRate * moveBoostRate;
    const float distance = std::sqrt(SqrXY(pos, target));
    if (distance <= step) {
        pos = target;
    } else if (distance > 0.f) {
        pos = pos + (target - pos) * (step / distance);
    }
    transform()->SetPosition(pos);
    return SqrXY(pos, target) < kArrived;
}

void InGameSniperEnemy::PlayMoveAni(eng::Vector3 target) {
    const E_CHARACTER_DIR dir = target.x >= transform()->Position().x ? E_CHARACTER_DIR::Right : E_CHARACTER_DIR::Left;
    SetDir(dir);
    InGameCharacter::SetAni(E_CHARACTER_STATE::Move, dir);
}

// ---- firing ----

void InGameSniperEnemy::OnAnimatorEvent(const std::string& key) {
    if (key == "death" || key == "CHARACTER_DEATH") {
        eng::GameObject* effect = obj_DeathEffect.Get();
        CharacterParts* parts = characterParts.Get();
        if (effect != nullptr && parts != nullptr && parts->tr_Body_Front.Get() != nullptr) {
            // Switching the object off and on again lets the effect start over at the new
            // position.
            effect->SetActive(false);
            effect->transform()->SetPosition(parts->tr_Body_Front->Position());
            effect->SetActive(true);
        }
        return;
    }
    // An event that arrives after a hit has sent the enemy running is dropped by the state check,
    // and a repeated event within one attack is dropped by isAttackFired.
    if (key == "Sniper_Enemy_Bullet" && attackState == E_ATTACK_STATE::ATTACK && !isAttackFired && IsAlive() &&
        Mode() != nullptr) {
        isAttackFired = true;
        Fire();
    }
}

void InGameSniperEnemy::Fire() {
    PlaySound("sniper_enemy_gun_shoot");
    attackBullet = std::max(0, attackBullet - 1);
    burstLeft = std::max(0, burstLeft - 1);
    InGameSniper* mode = Mode();
    SniperSystem* sniper = Sniper();
    bool isHit = false;
    if (mode != nullptr && sniper != nullptr && mode->IsPlayerVulnerable()) {
        // Two independent rolls: a hit rate of 0.4 and an avoid rate of 0.25 give a chance of 0.4
        // * 0.75 = 0.3. While the player is not vulnerable the shot is a miss, but it still spends
        // a round and goes on to ShowBullet.
        isHit = eng::Random::Value() < sniper->GetEnemyAttackHitRate(isBoss) &&
                eng::Random::Value() >= sniper->GetPlayerAvoidRate();
    }
    ShowBullet(isHit);
    // The damage is dealt at once and does not wait for the bullet's flight.
    if (isHit && mode != nullptr && sniper != nullptr) {
        const eng::Vector3 from = GetUIRoot() != nullptr ? GetUIRoot()->Position() : transform()->Position();
        mode->SetPlayerDamage(sniper->GetEnemyAttackDamage(isBoss), from);
    }
}

void InGameSniperEnemy::ShowBullet(bool isHit) {
    InGameSniper* mode = Mode();
    InGameSniperStage* stage = mode != nullptr ? mode->Stage() : nullptr;
    GameRoot& root = Root();
    if (pos_Bullet.Get() == nullptr || stage == nullptr) {
        return;
    }
    // A hit ends at the player's head. A miss either goes to a spark point of the stage, when
    // there is one and the roll favours it, or lands away from the head by an amount scaled with
    // PlayerHitSize.
    eng::Vector3 end = stage->PlayerHeadPos();
    bool spark = false;
    if (!isHit) {
        if (stage->HasSparkPos() && eng::Random::Value() < SniperSystem::EnemyBulletSparkRate) {
            end = stage->GetSparkPos();
            spark = true;
        } else {
            const float size = stage->PlayerHitSize();
            end.x += eng::Random::Range(-SniperSystem::EnemyBulletMissRateX, SniperSystem::EnemyBulletMissRateX) * size;
            end.y -=
                eng::Random::Range(SniperSystem::EnemyBulletMissRateMin, SniperSystem::EnemyBulletMissRateMax) * size;
        }
    }
    end.z = 0.f;
    std::function<void()> onArrive;
    if (spark) {
        onArrive = [end] {
            // The bullet's flight belongs to no enemy: it may land after the root is gone at shutdown.
            if (GameRoot* r = GameRoot::Instance()) {
                r->EffectSystem().ShowSniperSparkEffect(end, SniperSystem::EnemyBulletSparkScale);
            }
        };
    }
    root.EffectSystem().ShowSniperEnemyBulletEffect(Flat(pos_Bullet->Position()), end,
                                                    SniperSystem::EnemyBulletMoveTime, SniperSystem::EnemyBulletScale,
                                                    SniperSystem::EnemyBulletEndScale, 1.f, std::move(onArrive));
}

// ---- taking hits ----

void InGameSniperEnemy::OnHitPart(E_HIT_PART part) {
    if (!IsInit || !IsAlive()) {
        return;
    }
    SniperSystem* sniper = Sniper();
    SetDamage(sniper != nullptr ? sniper->GetPlayerDamage(part) : 0);
    // A killing hit stops here, so that the flight below does not replace the death animation.
    if (!IsAlive()) {
        return;
    }
    if (isBoss) {
        if ((attackState == E_ATTACK_STATE::BURST_WAIT || attackState == E_ATTACK_STATE::ATTACK) &&
            list_BossPos.size() > 1) {
            // The move comes first and the boost after it, because BossMove sets moveBoostRate
            // back to 1. The size check above ensures that BossMove really moves instead of
            // starting a new burst on the spot.
            BossMove();
            moveBoostRate = SniperSystem::BossHitMoveRate;
            SetAnimatorSpeed(SniperSystem::BossHitAniRate);
        }
    } else if ((attackState == E_ATTACK_STATE::WAIT || attackState == E_ATTACK_STATE::ATTACK) && useHideEscape) {
        attackState = E_ATTACK_STATE::MOVE_TO_HIDE;
        attackTime = 0.f;
        PlayMoveAni(hidePos);
        moveBoostRate = SniperSystem::EnemyHitMoveRate;
        SetAnimatorSpeed(SniperSystem::EnemyHitAniRate);
    }
}

eng::Vector3 InGameSniperEnemy::UIPos() const {
    const eng::Vector3 world = GetUIRoot() != nullptr ? GetUIRoot()->Position() : transform()->Position();
    return ProjectUtility::worldToUISpace(world);
}

void InGameSniperEnemy::SetDamage(int damage) {
    if (!IsAlive()) {
        return;
    }
    enemyHP = std::max(0, enemyHP - std::max(damage, 0));
    // Death is settled before the redraw, so RedrawHP leaves the bar of a fallen enemy hidden. The
    // number is shown even for zero damage.
    if (enemyHP <= 0) {
        SetDie();
    }
    RedrawHP();
    ProjectUtility::ShowBattleDamageText(std::to_string(std::max(damage, 0)), eng::Color(1.f, 0.f, 0.f, 1.f), UIPos(),
                                         0.5f, 0.f, true);
}

int InGameSniperEnemy::SetBombDamage(float damageRate, int chainId) {
    if (!IsAlive()) {
        return 0;
    }
    if (chainId != bombChainId) {
        bombChainId = chainId;
        bombChainRate = 0.f;
    }
    float rate = damageRate;
    if (isBoss) {
        // A boss loses at most a share of 0.6 of its maximum health to one chain, apart from
        // rounding. Two blasts of 0.5 count as 0.5 and 0.1, and a third does nothing.
        rate = std::min(rate, kBossChainCap - bombChainRate);
        if (rate <= 0.f) {
            return 0;
        }
    }
    bombChainRate += rate;
    // Fractions are rounded up: a rate of 0.25 on 50 points is 12.5 and becomes 13. The caller
    // gets this amount back even if the enemy had fewer points left.
    const int damage = static_cast<int>(std::ceil(rate * static_cast<float>(enemyMaxHP)));
    SetDamage(damage);
    return damage;
}

float InGameSniperEnemy::GetBodyDistance(eng::Vector3 point) const {
    return BodyDistance(coll_Body.Get(), transform()->Position(), point);
}

void InGameSniperEnemy::RedrawHP() {
    BattleCharacterUI* ui = ui_HP.Get();
    if (ui == nullptr) {
        return;
    }
    // The bar appears only between the first wound and death, so an unhurt enemy shows none.
    const bool show = IsAlive() && enemyHP < enemyMaxHP;
    ui->gameObject()->SetActive(show);
    if (show) {
        ui->SetValueHP(eng::BigInteger(enemyHP), eng::BigInteger(enemyMaxHP));
    }
}

eng::Transform* InGameSniperEnemy::Body() const {
    if (eng::Transform* root = charRoot.Get()) {
        return root;
    }
    eng::Animator* model = charAnim.Get();
    return model != nullptr ? model->transform() : nullptr;
}

void InGameSniperEnemy::SetDie() {
    battleState = E_BATTLE_STATE::DIE;
    if (BattleCharacterUI* ui = ui_HP.Get()) {
        ui->gameObject()->SetActive(false);
    }
    if (eng::GameObject* arrow = obj_TargetArrow.Get()) {
        arrow->SetActive(false);
    }
    const E_CHARACTER_DIR side = eng::Random::Value() < 0.5f ? E_CHARACTER_DIR::Right : E_CHARACTER_DIR::Left;
    // Undoes the playback speed that a boss attack or a flight may have left, which would
    // otherwise carry over into the death animation.
    SetAnimatorSpeed(1.f);
    InGameCharacter::SetAni(E_CHARACTER_STATE::Death, side);
    if (eng::Transform* body = Body()) {
        const float lean = side == E_CHARACTER_DIR::Right ? -kDeathFallDegrees : kDeathFallDegrees;
        eng::DOLocalRotate(body, {0.f, 0.f, lean}, kDeathFallSeconds).SetEase(eng::Ease::InQuad).SetLink(gameObject());
    }
}

void InGameSniperEnemy::OnDestroy() {
    if (BattleCharacterUI* ui = ui_HP.Get()) {
        // Gives the bar back to the asset service, or destroys it when there is no service or the
        // release is refused.
        eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
        if (assets == nullptr || !assets->ReleaseInstance(ui->gameObject())) {
            eng::Object::Destroy(ui->gameObject());
        }
    }
    ui_HP = nullptr;
}
