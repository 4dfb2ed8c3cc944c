#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/tween/SequenceHandle.h"
#include "game/battle/stage/InGameBattleChar.h"
#include "game/framework/ConfigEnums.h"

#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

class BattleTile;
class SignatureSkillFx;
struct Manager_Skill_InfoData;

namespace eng {
class Camera;
class GameObject;
} // namespace eng

// One resolved step of a battle as the engine decided it, for an optional recorder (replays, balance runs).
struct BattleStepRecord {
    enum class Kind : int { Attack = 0, Skill = 1, Execute = 2, Heal = 3, Revive = 4 };
    Kind kind = Kind::Attack;
    int turn = 0;
    bool actorIsEnemy = false;
    int actorIdx = 0;
    bool targetIsEnemy = false;
    int targetIdx = 0;
    int skillIdx = 0;
    eng::BigInteger damage;
    bool isEvasion = false;
    bool isCritical = false;
    bool targetDied = false;
    bool operator==(const BattleStepRecord&) const = default;
};

// The battle engine on the Dungeon: places both line-ups on their tiles, runs the automatic turn-based battle
// as one routine (skill waves and the signature step nested in it), resolves every blow at once and lets the
// fighters show it afterwards, and hands the outcome to the battle service. Every visual step tests the skip
// flag, so one set of rules resolves an animated battle and a skipped one.
class BattleManager : public eng::Behaviour {
public:
    using DamageHitResult = InGameBattleChar::DamageHitResult;
    using SkillType = ConfigEnums::E_SKILL_TYPE;
    using CastType = ConfigEnums::E_SKILL_CAST_TYPE;
    using TargetType = ConfigEnums::E_SKILL_TARGET_TYPE;
    using Fighters = std::vector<eng::Ref<InGameBattleChar>>;

    enum class E_BATTLE_TURN_PHASE : int {
        Intro = 0,
        TurnBegin = 1,
        TurnSignatureSkill = 2,
        TurnOnAttackSkill = 3,
        TurnManagerAttack = 4,
        TurnEnemyAttack = 5,
        TurnEndWait = 6,
    };

    struct BattleSkillCast {
        eng::Ref<InGameBattleChar> Caster;
        int SkillIdx = 0;
        int Level = 0;
    };
    struct SignaturePendingDamage {
        DamageHitResult Result;
        eng::BigInteger Remaining;
        int HitsLeft = 0;
    };

    static constexpr int BattleTurnMax = 50;
    // The longest any wait on attack animations lasts, so a fighter that never reports its end cannot hang
    // the battle.
    static constexpr float kAttackWaitLimit = 5.f;

    BattleManager() = default;
    BattleManager(const BattleManager& other);

    // ---- template fields
    eng::Ref<eng::GameObject> pf_BattleChar;
    std::vector<eng::Ref<BattleTile>> list_Manager_Tiles;
    std::vector<eng::Ref<BattleTile>> list_Enemy_Tiles;
    float turnResolveDelay = 0.f;

    // ---- state read by the screens and tests
    Fighters list_ManagerChar;
    Fighters list_EnemyChar;
    bool isBattleStart = false;
    bool isBattleSkipMode = false;
    bool isBattleStartSkillApplied = false;
    E_BATTLE_TURN_PHASE battleTurnPhase = E_BATTLE_TURN_PHASE::Intro;
    int battleManagerAttackIndex = 0;
    int battleEnemyAttackIndex = 0;
    int battleTurn = 0;
    std::function<void(bool)> CB_BattleRedrawInfo;
    std::function<void()> CB_BattleTurnChanged;
    // Hears every resolved step when set.
    std::function<void(const BattleStepRecord&)> cb_StepResolved;

    // ---- set-up
    void Init();
    void SetStageEnemy();
    void SyncBattleChar();
    void AddSelectCharacter(int managerIdx, int posOrder);
    void RemoveSelectCharacter(int managerIdx);
    void RemoveCharacters();

    // ---- running
    void StartBattle();
    void RequestBattleSkip();
    void StopBattle();
    void BattleOut();
    void ResetBattleTurn() { battleTurn = 1; }
    int GetBattleTurn() const { return battleTurn; }
    bool IsRunning() const { return static_cast<bool>(battleRoutine); }

    // ---- totals (dead fighters included)
    eng::BigInteger GetPlayerTotalPower() const;
    eng::BigInteger GetEnemyTotalPower() const;
    eng::BigInteger GetPlayerTotalHP(bool isMax) const;
    eng::BigInteger GetEnemyTotalHP(bool isMax) const;

    // ---- tiles and camera
    eng::Vector3 GetPos_Manager(int posOrder) const;
    eng::Vector3 GetPos_Enemy(int posOrder) const;
    eng::Camera* GetBattleCam();

    // ---- rearranging the deck by drag (before a battle)
    eng::Ref<InGameBattleChar> dragManagerChar;
    int dragFromSlot = -1;
    eng::Vector2 dragStartScreenPos{};
    bool isDrag = false;
    bool isPointerConsumedByUI = false;
    float dragStartSlopPixels = 10.f;
    float managerMoveTweenSpeed = 0.15f;
    bool CanHandleManagerDrag() const;
    void ResetManagerDragState();
    // The manager slot whose tile lies under a screen point; -1 for none (or without a camera).
    int FindManagerTileAt(eng::Vector2 screenPos);

    // ---- rules (public so the rules can be driven directly)
    static bool IsPresent(const InGameBattleChar* fighter) { return fighter != nullptr && fighter->IsInit; }
    static bool IsPresentAlive(const InGameBattleChar* fighter) { return IsPresent(fighter) && fighter->IsAlive(); }
    static bool AnyAlive(const Fighters& side);
    InGameBattleChar* FindBattleTarget(const InGameBattleChar* attacker, const Fighters& opponents) const;
    void ExecuteNormalAttack(InGameBattleChar* attacker, InGameBattleChar* target);
    eng::BigInteger ApplyIncomingDamage(const InGameBattleChar* target, const eng::BigInteger& damage) const;
    int ApplySkillDamageToResolvedTargets(const std::vector<InGameBattleChar*>& targets,
                                          const eng::BigInteger& skillDmg, std::vector<DamageHitResult>& hitResults,
                                          bool isApplyHp);
    void ExecuteLowHpTargets(const std::vector<InGameBattleChar*>& targets, float percent,
                             std::vector<DamageHitResult>& hitResults);
    static void AddHitResult(std::vector<DamageHitResult>& hitResults, InGameBattleChar* target,
                             const eng::BigInteger& damage, bool isEvasion);
    InGameBattleChar* FindReviveTarget(const Fighters& allies) const;
    void SetBuffMinTurn();
    bool BeginTurnCombat(bool& playerVictory);
    bool CheckBattleContinue(bool& playerVictory) const;
    bool ContinueTurnCombatAfterSkill(int managerStartIndex, int enemyStartIndex, bool& playerVictory);
    void RunNormalAttackPhase(const Fighters& attackers, const Fighters& opponents, int startIndex, bool isManager);
    void ApplyBattleHpNudgeAfterTurn();

    // ---- skills
    static int GetSkillFirePriority(int skillType);
    bool TryGetBattleSkillAtSlot(const InGameBattleChar* caster, int slot, int& skillIdx, int& level) const;
    // Reads a fighter's usable skill slots into its cache.
    void CacheBattleSkills(InGameBattleChar* fighter) const;
    std::vector<InGameBattleChar*> ResolveSkillTargets(InGameBattleChar* caster, int targetType);
    bool IsSignatureCastReady(const InGameBattleChar* caster, const Manager_Skill_InfoData* row, int level) const;
    void RunSkillWaveSync(CastType castType, bool requireCanAct);
    void RunSignatureSkillSync();
    void ApplySignatureSkillEffects(InGameBattleChar* caster, const Manager_Skill_InfoData* row, int level,
                                    std::vector<DamageHitResult>& hitResults, bool playAttackAni);
    void ApplySkillEffect(InGameBattleChar* caster, int skillType, int targetType, float value, int applyTurn,
                          std::vector<DamageHitResult>& hitResults);
    void SetSignaturePendingDamage(const std::vector<DamageHitResult>& hitResults, int hitCount);
    void ApplySignaturePendingHit(InGameBattleChar* target);
    void ApplySignatureExecute(InGameBattleChar* target);
    void FlushSignaturePendingDamage();
    const std::vector<SignaturePendingDamage>& PendingSignatureDamage() const { return list_SignaturePendingDamage; }
    bool isDeferSkillDamage = false;
    // The target type the effect is drawn at: a skill that helps its own side first and strikes second
    // shows where it strikes.
    static int GetSignatureFxTargetType(const Manager_Skill_InfoData* row);
    // The skill's effect, loaded once under the engine and kept (null, also kept, when the skill has none).
    SignatureSkillFx* LoadSignatureFx(int skillIdx);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleManagerDragInput();
    void OnDragPress(eng::Vector2 screenPos);
    void OnDragMove(eng::Vector2 screenPos);
    void OnDragRelease(eng::Vector2 screenPos);
    void ReturnDragCharToTile();
    InGameBattleChar* TakeFighter(std::map<int, eng::Ref<InGameBattleChar>>& cache, int idx);
    void PlaceManager(int managerIdx, int slot, const eng::BigInteger& atk, const eng::BigInteger& hp);
    void SetTile(const std::vector<eng::Ref<BattleTile>>& tiles, int slot, int type, bool show) const;
    bool AnyAttackAnimPlaying() const;
    eng::Routine WaitAttackAnims();
    eng::Routine BattleRoutine();
    eng::Routine SkipRoutine();
    eng::Routine FinishBattleSequence(bool playerVictory);
    eng::Routine ExecuteSkillWave(CastType castType, bool requireCanAct);
    eng::Routine ExecuteSignatureSkills();
    // The casts of one wave priority, in the order they fire (the attack wave's proc rolls included).
    std::vector<BattleSkillCast> CollectWaveCasts(CastType castType, bool requireCanAct, int priority);
    // Applies one wave cast; false when it was dropped.
    bool HandleWaveCast(const BattleSkillCast& cast, CastType castType, bool requireCanAct);
    std::vector<BattleSkillCast> CollectSignatureCasts(int priority);
    // Fires one signature cast at once; false when it was no longer ready.
    bool HandleSignatureCast(const BattleSkillCast& cast);
    // The activation icon, the signature sound and the popup's banner; empty when nothing plays.
    eng::SequenceHandle PlaySignatureSkillAnim(const BattleSkillCast& cast);
    void NotifyPersistentBattleStartSkillUI(const InGameBattleChar* caster, const Manager_Skill_InfoData* row,
                                            int level, const std::vector<InGameBattleChar*>& targets);
    void ShowSkillActivateText(const InGameBattleChar* caster, int skillIdx, const Manager_Skill_InfoData* row,
                               bool withSound) const;
    void StopSignatureFx();
    // Plays a cast's effect on its caster and lets the effect's impacts deal the damage.
    eng::Routine PlaySignatureFx(SignatureSkillFx* effect, BattleSkillCast cast);
    void StopSignatureEffects();
    void Record(BattleStepRecord::Kind kind, const InGameBattleChar* actor, const InGameBattleChar* target,
                int skillIdx, const eng::BigInteger& damage, bool isEvasion, bool isCritical) const;
    void RedrawInfo(bool isInit) const;
    void TurnChanged() const;

    std::map<int, eng::Ref<InGameBattleChar>> dict_ManagerChar;
    std::map<int, eng::Ref<InGameBattleChar>> dict_EnemyChar;
    std::vector<SignaturePendingDamage> list_SignaturePendingDamage;
    std::vector<eng::Ref<InGameBattleChar>> list_SignatureExecuteTarget;
    float signatureExecutePercent = 0.f;
    eng::RoutineHandle battleRoutine;
    // The battle-start casts already applied in this battle (side, fighter, skill), so a skip that lands
    // inside the wave does not apply them again.
    std::set<std::tuple<bool, int, int>> appliedStartCasts;
    eng::Ref<eng::Camera> battleCam;
    // The cast being applied, for the step records.
    eng::Ref<InGameBattleChar> castCaster;
    int castSkill = 0;
    std::map<int, eng::Ref<SignatureSkillFx>> dict_SignatureFx;
};
