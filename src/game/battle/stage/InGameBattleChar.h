#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "game/battle/rules/BattleBuffState.h"
#include "game/world/stage/InGameCharacter.h"

#include <string>
#include <vector>

class AnimatorListener;
class BattleManager;
class BattleCharacterUI;
class CharacterParts;

namespace eng {
class GameObject;
}

// One fighter of a battle: a manager of the deck or an enemy of the stage. It holds the numbers (hit points,
// attack, buffs, death order), rolls its own criticals and evasions, and shows what the engine decided: its
// model, bars, attack animations, shots and texts. Hit points change when the engine resolves a blow; the
// animation shows the hit afterwards.
class InGameBattleChar : public InGameCharacter {
public:
    enum class E_BATTLE_STATE : int { ALIVE = 0, DIE = 1 };
    using BuffState = ConfigEnums::E_BATTLE_BUFF_STATE;

    // One blow as the animations show it.
    struct DamageHitResult {
        eng::Ref<InGameBattleChar> Target;
        eng::BigInteger Damage;
        bool IsEvasion = false;
        bool IsCritical = false;
    };

    static constexpr int BattleLongBuffTurn = 999;
    static constexpr float BattleNudgeUnit = 0.5f;
    static constexpr int BattleNudgeStepMax = 2;
    // An attack animation that never reports its end is cleared after this long, so no wait hangs.
    static constexpr float kAttackAnimTimeout = 5.f;

    InGameBattleChar() = default;
    InGameBattleChar(const InGameBattleChar& other);

    // ---- template fields
    eng::Ref<eng::GameObject> obj_DeathEffect;
    eng::Ref<eng::GameObject> obj_Eff_Heal;
    eng::Ref<eng::GameObject> obj_Eff_Stun;
    eng::Ref<eng::GameObject> obj_Eff_Buff;
    eng::Ref<eng::GameObject> obj_Eff_DeBuff;
    eng::Ref<eng::GameObject> obj_Eff_Shield;

    // ---- state
    bool IsInit = false;
    int CharIdx = 0;
    bool IsEnemy = false;
    eng::BigInteger Hp;
    eng::BigInteger MaxHp;
    int PosOrder = 0;
    int DeathOrder = 0;
    eng::BigInteger TurnStartHp;
    bool IsAttackAnimPlaying = false;
    bool IsSkillAnimPlaying = false;
    int weaponType = 1;
    // The usable skill slots in slot order, read by the engine when it places the fighter and when a battle
    // starts (levels do not change during a battle, and the waves ask for them every turn).
    struct BattleSkillSlot {
        int skillIdx = 0;
        int level = 0;
    };
    std::vector<BattleSkillSlot> battleSkills;
    // The engine that placed this fighter; its skip flag silences every visual.
    eng::Ref<BattleManager> battleManager;

    bool IsAlive() const { return curBattleState == E_BATTLE_STATE::ALIVE; }
    bool IsDie() const { return curBattleState == E_BATTLE_STATE::DIE; }
    bool CanBattleAct() const { return IsAlive() && GetBuffTurn(BuffState::STUN) <= 0; }
    eng::BigInteger Atk() const;
    int BattleNudgeStep() const { return battleNudgeStep; }
    BattleCharacterUI* GetBattleCharacterUI() const { return ui_BattleCharacter.Get(); }
    const std::vector<BattleBuffState>& BuffStates() const { return list_BuffStates; }
    eng::Transform* GetCharacterModel() const;
    eng::Transform* GetMuzzle() const;
    const std::string& CurAttackAniName() const { return curAttackAniName; }

    // The engine's stand-in for the fighters' shared death counter, so a second engine starts clean.
    static int& DeathOrderSeq();

    void InitBattleCharacter(int idx, bool isEnemy, int posOrder, const eng::BigInteger& atk,
                             const eng::BigInteger& hp);
    void HideBattleCharacter();
    void ReadyBattleCharacter();
    void Destroy() override;

    // ---- numbers
    static eng::BigInteger CalcPercent(const eng::BigInteger& value, float percent);
    void ResetBattleSkillState();
    float GetBuffValue(BuffState state) const;
    int GetBuffTurn(BuffState state) const;
    bool IsBuff(BuffState state) const;
    void AddBuff(BuffState state, int skillTurn, float value);
    void RemoveBuff(BuffState state);
    bool IsUsedSignatureSkill(int skillIdx) const;
    void SetUsedSignatureSkill(int skillIdx);
    void SaveTurnStartHp() { TurnStartHp = Hp; }
    void MinBuffTurn();
    void StartDotHeal();
    void HealMaxHpPercent(float percent);
    void ReduceMaxHpPercent(float percent);
    void Damage(const eng::BigInteger& damage);
    void ReduceAtkPercent(float percent);
    bool IsCriticalDmg() const;
    bool IsEvasion() const;
    eng::BigInteger GetCritDamage() const;
    void SetDie();
    void Revive(float hpPercent);

    // ---- showing
    void StartAttackAni(const DamageHitResult& result);
    void StartSkillAttackAni(const std::vector<DamageHitResult>& results, int skillIdx);
    void StartSignatureFireAni(InGameBattleChar* target);
    void ShowSignatureHitDamage(const DamageHitResult& result, const eng::BigInteger& damage);
    void SetTargetAttackRot(InGameBattleChar* target);
    void ShowSignatureAura(eng::GameObject* aura, eng::Vector3 offset, int turn);
    void HideSignatureAura();
    void HideSignatureAuraOnlyFx();
    void SetSignatureHidden(bool hidden);
    void ForceStopBattleAnim() { ClearAttackAnimState(); }
    void ApplySkipBattleVisual();
    void ResetBattleNudgeAnchor();
    void SetBattleNudgeStep(int step, float duration);
    eng::Color GetBattleDamageTextColor(const DamageHitResult& result) const;
    void OnAnimatorEvent(const std::string& key);
    static std::string AttackAniName(int weaponType, bool isEnemy);
    // Shots one attack of a weapon shows.
    static int ShotCount(int weaponType);

    void Serialize(eng::Fields& f) override;

    // A fallen fighter lies this far over, backwards from its side; an attack leans this far toward the target.
    static constexpr float kFallDegrees = 90.f;
    static constexpr float kFallSeconds = 0.35f;
    static constexpr float kLungeDistance = 0.35f;
    static constexpr float kLungeSeconds = 0.3f;

protected:
    void Update() override;

private:
    void LoadCharacter();
    void OnModelLoaded(eng::GameObject* model);
    void OnBarsLoaded(BattleCharacterUI* ui);
    void InitBattleEffect();
    void RefreshBuffVisual();
    void RedrawBars();
    void PlayPose(E_CHARACTER_STATE state);
    void ClearAttackAnimState();
    // Plays the attack state from its start; false when it cannot play (no model, animator or state).
    bool PlayAttackState();
    void StartSkillEffect();
    void ShowShots(bool isSkill);
    void FlashDebuff();
    void ShowText(const std::string& text, eng::Color color, float scale, float delay) const;
    bool Skipping() const;
    eng::Vector3 UIRootPos() const;

    E_BATTLE_STATE curBattleState = E_BATTLE_STATE::ALIVE;
    eng::Ref<BattleCharacterUI> ui_BattleCharacter;
    eng::Ref<AnimatorListener> animatorListener;
    eng::Ref<CharacterParts> characterParts;
    eng::Ref<eng::GameObject> obj_Character;
    bool isCharacterLoaded = false;
    std::string curAttackAniName;
    float attackAnimElapsed = 0.f;
    std::vector<DamageHitResult> list_DamageResults;
    eng::Vector3 battleNudgeBaseLocal{};
    int battleNudgeStep = 0;
    eng::TweenHandle battleNudgeTween;
    // Our animators pose nothing: the fall at death and the lunge of an attack are tweens of the model.
    eng::TweenHandle poseTween;
    eng::TweenHandle lungeTween;
    void PoseModel(bool fallen);
    void LungeToward(const InGameBattleChar* target);
    int _skillIdx = -1;
    eng::Ref<eng::GameObject> obj_SignatureAura;
    eng::Ref<eng::GameObject> pf_SignatureAuraSrc;
    int signatureAuraTurn = 0;
    // The weapon's chances from Manager_Ability, read at initialisation.
    int abilityCritical = 0;
    int abilityEvasion = 0;
    eng::BigInteger baseAtk;
    std::vector<BattleBuffState> list_BuffStates;
    std::vector<int> list_UsedSignatureSkill;
};
