/*
 * Runs one fighter in a battle: its hit points, buffs, attack animation, damage texts and effects.
 * InitBattleCharacter sets the numbers and starts loading the model and the bars, which arrive
 * later through callbacks, so the code keeps testing those references for null. Damage changes Hp,
 * while the attack methods only show results worked out beforehand. An attack goes from a Start
 * method through animator events, which call ShowShots, to ClearAttackAnimState, which Update
 * calls when the clip ends or takes too long.
 */
#include "game/battle/stage/InGameBattleChar.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetService.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "game/battle/rules/BattleRandom.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/stage/BattleCharacterUI.h"
#include "game/battle/stage/BattleManager.h"
#include "game/battle/stage/CharacterParts.h"
#include "game/framework/Config.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/ui_common/AnimatorListener.h"
#include "game/ui_common/EffectSystem.h"

#include <algorithm>
#include <cmath>

namespace {

// The fighters' shared death counter lives with the engine, so every engine (a test, a reload) starts at 0.
struct BattleDeathCounter : eng::EngineService {
    // The last number handed out. SetDie raises it before storing it, so the first death of an
    // engine gets 1.
    int seq = 0;
};

// Turns a missing Tables instance into a null table, so callers need just one null test before
// GetData.
template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

// Without a Config the text is drawn in opaque white.
eng::Color TextColor(std::string_view key) {
    Config* config = Config::Instance();
    return config != nullptr ? config->GetTextColor(key) : eng::Color(1.f, 1.f, 1.f, 1.f);
}

// Leaves an object alone when its own flag already has the wanted value, so the repeated refreshes
// below do not switch effects again.
void SetActive(const eng::Ref<eng::GameObject>& object, bool value) {
    if (object.Get() != nullptr && object->activeSelf() != value) {
        object->SetActive(value);
    }
}

// Offers the object to the asset service first and destroys it directly when there is no service
// or the service does not accept it.
void Release(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::Object::Destroy(object);
    }
}

} // namespace

// Beside the base class part, only the serialized effect references are copied. A copied fighter
// has to go through InitBattleCharacter before it can fight.
InGameBattleChar::InGameBattleChar(const InGameBattleChar& other)
    : InGameCharacter(other), obj_DeathEffect(other.obj_DeathEffect), obj_Eff_Heal(other.obj_Eff_Heal),
      obj_Eff_Stun(other.obj_Eff_Stun), obj_Eff_Buff(other.obj_Eff_Buff), obj_Eff_DeBuff(other.obj_Eff_DeBuff),
      obj_Eff_Shield(other.obj_Eff_Shield) {}

void InGameBattleChar::Serialize(eng::Fields& f) {
    InGameCharacter::Serialize(f);
    f.Field("obj_DeathEffect", obj_DeathEffect);
    f.Field("obj_Eff_Heal", obj_Eff_Heal);
    f.Field("obj_Eff_Stun", obj_Eff_Stun);
    f.Field("obj_Eff_Buff", obj_Eff_Buff);
    f.Field("obj_Eff_DeBuff", obj_Eff_DeBuff);
    f.Field("obj_Eff_Shield", obj_Eff_Shield);
}

// Returns a reference so that the caller can raise the number in place. An engine must be current
// when this is called.
int& InGameBattleChar::DeathOrderSeq() {
    return eng::Engine::Current()->Service<BattleDeathCounter>().seq;
}

bool InGameBattleChar::Skipping() const {
    const BattleManager* engine = battleManager.Get();
    return engine != nullptr && engine->isBattleSkipMode;
}

// The negated comparison also turns away NaN, which a plain test for zero or less would let
// through. The result is cut toward zero: 15 percent of 250 is 37.5 and gives 37. The way through
// double keeps about 15 significant digits, so larger numbers lose their low ones.
eng::BigInteger InGameBattleChar::CalcPercent(const eng::BigInteger& value, float percent) {
    if (!(percent > 0.f)) {
        return eng::BigInteger(0);
    }
    const double result = value.ToDouble() * static_cast<double>(percent) / 100.0;
    return eng::BigInteger::FromDouble(std::trunc(result));
}

// The ATK_UP share is worked out on each call and not stored, so the power falls back by itself
// when the buff ends. A baseAtk of 200 with a 25 percent buff gives 250.
eng::BigInteger InGameBattleChar::Atk() const {
    return baseAtk + CalcPercent(baseAtk, GetBuffValue(BuffState::ATK_UP));
}

eng::Transform* InGameBattleChar::GetCharacterModel() const {
    return obj_Character.Get() != nullptr ? obj_Character->transform() : nullptr;
}

// Null until the model with its parts has loaded; ShowShots then lets the shots start at the UI
// root.
eng::Transform* InGameBattleChar::GetMuzzle() const {
    return characterParts.Get() != nullptr ? characterParts->tr_GunFx_L.Get() : nullptr;
}

// ---- life cycle

void InGameBattleChar::InitBattleCharacter(int idx, bool isEnemy, int posOrder, const eng::BigInteger& atk,
                                           const eng::BigInteger& hp) {
    CharIdx = idx;
    IsEnemy = isEnemy;
    PosOrder = posOrder;
    baseAtk = atk;
    Hp = hp;
    MaxHp = hp;
    TurnStartHp = hp;
    // Has to be set before ClearAttackAnimState runs below, because that method plays the death
    // pose again for a fighter still marked as dead.
    curBattleState = E_BATTLE_STATE::ALIVE;
    IsInit = true;
    list_BuffStates.clear();
    list_UsedSignatureSkill.clear();
    battleNudgeTween.Kill();
    battleNudgeStep = 0;
    list_DamageResults.clear();
    ClearAttackAnimState();
    if (isEnemy) {
        const Table<Enemy_InfoData>* enemies = TableOf<Enemy_InfoData>();
        if (const Enemy_InfoData* row = enemies != nullptr ? enemies->GetData(idx) : nullptr) {
            weaponType = row->_type;
            if (eng::Transform* ui = GetUIRoot()) {
                ui->SetLocalPosition({0.f, row->_idx > 200 ? 1.2f : 1.f, 0.f});
            }
        }
    } else {
        const Table<Manager_InfoData>* managers = TableOf<Manager_InfoData>();
        if (const Manager_InfoData* row = managers != nullptr ? managers->GetData(idx) : nullptr) {
            weaponType = row->_type;
        }
    }
    // Reset first, so a fighter used again does not keep the chances of its former weapon type
    // when the table has no row for the new one.
    abilityCritical = 0;
    abilityEvasion = 0;
    const Table<Manager_AbilityData>* abilities = TableOf<Manager_AbilityData>();
    if (const Manager_AbilityData* row = abilities != nullptr ? abilities->GetData(weaponType) : nullptr) {
        abilityCritical = row->_critical_chance;
        abilityEvasion = row->_evasion_chance;
    }
    LoadCharacter();
    RefreshBuffVisual();
    // Updates bars that are already there. Bars still loading read the same values in
    // OnBarsLoaded.
    if (BattleCharacterUI* ui = ui_BattleCharacter.Get()) {
        ui->SetValueHP(Hp, MaxHp);
        ui->SetValuePower(Atk());
        ui->gameObject()->SetActive(true);
    }
    SetActive(obj_DeathEffect, false);
    InitBattleEffect();
}

// Puts the visuals back to a plain, visible fighter. The character root is switched on because
// SetSignatureHidden may have left it off. The buff list stays untouched, so effects of running
// buffs return with the next RefreshBuffVisual.
void InGameBattleChar::InitBattleEffect() {
    HideSignatureAura();
    if (eng::Transform* root = GetCharRoot()) {
        root->gameObject()->SetActive(true);
    }
    SetActive(obj_Eff_Buff, false);
    SetActive(obj_Eff_DeBuff, false);
    SetActive(obj_Eff_Shield, false);
    SetActive(obj_Eff_Heal, false);
    SetActive(obj_Eff_Stun, false);
}

// Requests the model and the bars once. The flag is set before the request because the model
// arrives later, and a second call in between would load it twice. OnModelLoaded leaves the flag
// set when the model is null, so a failed load is not tried again by calling this.
void InGameBattleChar::LoadCharacter() {
    if (obj_Character.Get() != nullptr || isCharacterLoaded) {
        return;
    }
    isCharacterLoaded = true;
    // Manager 12 asks for Manager_12. Enemy 12 asks for the _prefab of its table row and falls
    // back to Enemy_12 when the row is missing or names none.
    std::string address = IsEnemy ? eng::Format("Enemy_{0}", CharIdx) : eng::Format("Manager_{0}", CharIdx);
    if (IsEnemy) {
        const Table<Enemy_InfoData>* enemies = TableOf<Enemy_InfoData>();
        const Enemy_InfoData* row = enemies != nullptr ? enemies->GetData(CharIdx) : nullptr;
        if (row != nullptr && !row->_prefab.empty()) {
            address = row->_prefab;
        }
    }
    // The address goes to the asset catalogue, which answers only what it lists.
    if (eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>()) {
        // The second callback releases a model that arrives after the fighter is gone, since
        // nobody would own it then.
        assets->InstantiateAsync(address, GetCharRoot(), false,
                                 eng::BindToLife(
                                     *this, [this](eng::GameObject* model) { OnModelLoaded(model); },
                                     [](eng::GameObject* model) { Release(model); }));
    }
    Root().UISystem().LoadFloatingUI<BattleCharacterUI>(
        eng::BindToLife(*this, [this](BattleCharacterUI* ui) { OnBarsLoaded(ui); }), false, 1.f);
}

void InGameBattleChar::OnModelLoaded(eng::GameObject* model) {
    if (model == nullptr) {
        return;
    }
    obj_Character = model;
    if (auto* animator = model->GetComponentInChildren<eng::Animator>(true)) {
        charAnim = animator;
    }
    characterParts = model->GetComponentInChildren<CharacterParts>(true);
    animatorListener = model->GetComponentInChildren<AnimatorListener>(true);
    if (AnimatorListener* listener = animatorListener.Get()) {
        listener->aniEvent = eng::BindToLife(*this, [this](const std::string& key) { OnAnimatorEvent(key); });
    }
    // The fighter may have died while the model was loading, so the pose follows its present state
    // and not the state at the time of the request.
    PlayPose(IsAlive() ? E_CHARACTER_STATE::Idle : E_CHARACTER_STATE::Death);
}

void InGameBattleChar::OnBarsLoaded(BattleCharacterUI* ui) {
    if (ui == nullptr) {
        return;
    }
    ui_BattleCharacter = ui;
    // Without a UI root the bars follow the fighter's own transform.
    ui->Init(GetUIRoot() != nullptr ? GetUIRoot() : transform(), false, false);
    ui->TrackingPos = true;
    ui->SetValueHP(Hp, MaxHp);
    ui->SetValuePower(Atk());
    // The bars start with the power shown and the hit points hidden. Revive and
    // ApplySkipBattleVisual switch them the other way round.
    ui->SetAcitveHP(false);
    ui->SetAcitvePower(true);
    ui->gameObject()->SetActive(IsAlive());
}

void InGameBattleChar::HideBattleCharacter() {
    if (gameObject() == nullptr) {
        return;
    }
    // The bars are a floating UI object of their own, so they are hidden here separately from the
    // fighter's object.
    if (BattleCharacterUI* ui = ui_BattleCharacter.Get()) {
        ui->gameObject()->SetActive(false);
    }
    SetActive(obj_DeathEffect, false);
    InitBattleEffect();
    gameObject()->SetActive(false);
}

// Brings back a fighter put away by HideBattleCharacter. Only the visuals change: Hp, the buffs
// and curBattleState stay as they are.
void InGameBattleChar::ReadyBattleCharacter() {
    gameObject()->SetActive(true);
    SetActive(obj_DeathEffect, false);
    InitBattleEffect();
    if (BattleCharacterUI* ui = ui_BattleCharacter.Get()) {
        ui->gameObject()->SetActive(true);
        ui->SetAcitveHP(false);
        ui->SetAcitvePower(true);
    }
    PlayPose(E_CHARACTER_STATE::Idle);
}

// The tweens are killed first, so that none goes on moving a transform that is being released. The
// references are cleared before the base class runs, so code called from there finds null and not
// a released object.
void InGameBattleChar::Destroy() {
    battleNudgeTween.Kill();
    poseTween.Kill();
    lungeTween.Kill();
    if (eng::GameObject* model = obj_Character.Get()) {
        Release(model);
    }
    if (BattleCharacterUI* ui = ui_BattleCharacter.Get()) {
        Release(ui->gameObject());
    }
    obj_Character = nullptr;
    ui_BattleCharacter = nullptr;
    InGameCharacter::Destroy();
}

// Enemies face left and managers right. Without an animator nothing is applied, and OnModelLoaded
// calls this again once the model is there.
void InGameBattleChar::PlayPose(E_CHARACTER_STATE state) {
    if (charAnim.Get() == nullptr) {
        return;
    }
    SetAni(state, IsEnemy ? E_CHARACTER_DIR::Left : E_CHARACTER_DIR::Right);
    PoseModel(state == E_CHARACTER_STATE::Death);
}

// ---- buffs

void InGameBattleChar::ResetBattleSkillState() {
    // The list of used signature skills is kept; InitBattleCharacter is where it is emptied.
    list_BuffStates.clear();
    RefreshBuffVisual();
}

// Buffs of one state do not add up: the strongest counts. DOT_HEAL is the exception and is summed.
// Values of 10 and 30 give 30 for ATK_UP but 40 for DOT_HEAL. With no such buff, or only negative
// values, the result is 0.
float InGameBattleChar::GetBuffValue(BuffState state) const {
    float value = 0.f;
    for (const BattleBuffState& buff : list_BuffStates) {
        if (buff.buffState != state) {
            continue;
        }
        value = state == BuffState::DOT_HEAL ? value + buff.value : std::max(value, buff.value);
    }
    return std::max(value, 0.f);
}

// The longest time left among the buffs of this state, or 0 without one. IsBuff ignores the turns,
// so the two can differ for an entry added with no turns.
int InGameBattleChar::GetBuffTurn(BuffState state) const {
    int turn = 0;
    for (const BattleBuffState& buff : list_BuffStates) {
        if (buff.buffState == state) {
            turn = std::max(turn, buff.skillTurn);
        }
    }
    return turn;
}

bool InGameBattleChar::IsBuff(BuffState state) const {
    return std::any_of(list_BuffStates.begin(), list_BuffStates.end(),
                       [state](const BattleBuffState& b) { return b.buffState == state; });
}

// Entries of the same state are not merged. Each runs down on its own in MinBuffTurn, and
// GetBuffValue decides how they count together.
void InGameBattleChar::AddBuff(BuffState state, int skillTurn, float value) {
    list_BuffStates.push_back(BattleBuffState{state, skillTurn, value});
    RefreshBuffVisual();
}

void InGameBattleChar::RemoveBuff(BuffState state) {
    std::erase_if(list_BuffStates, [state](const BattleBuffState& b) { return b.buffState == state; });
    RefreshBuffVisual();
}

bool InGameBattleChar::IsUsedSignatureSkill(int skillIdx) const {
    return std::find(list_UsedSignatureSkill.begin(), list_UsedSignatureSkill.end(), skillIdx) !=
           list_UsedSignatureSkill.end();
}

// Keeps the list free of duplicates, so a skill used twice is still one entry.
void InGameBattleChar::SetUsedSignatureSkill(int skillIdx) {
    if (!IsUsedSignatureSkill(skillIdx)) {
        list_UsedSignatureSkill.push_back(skillIdx);
    }
}

// Takes one turn off the aura and off each buff. An entry with 1 turn left goes now and one with 3
// drops to 2, while entries of BattleLongBuffTurn or more do not run down.
void InGameBattleChar::MinBuffTurn() {
    if (signatureAuraTurn > 0) {
        --signatureAuraTurn;
        if (signatureAuraTurn == 0) {
            HideSignatureAura();
        }
    }
    // The index moves on only when nothing was erased, because erase shifts the next buff into the
    // same place. Stepping on regardless would skip that buff for this turn.
    for (size_t i = 0; i < list_BuffStates.size();) {
        BattleBuffState& buff = list_BuffStates[i];
        if (buff.skillTurn < BattleLongBuffTurn) {
            --buff.skillTurn;
            if (buff.skillTurn <= 0) {
                list_BuffStates.erase(list_BuffStates.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
        }
        ++i;
    }
    RefreshBuffVisual();
}

// Derives the effects from the buff list, so it has to run after each change to the list or to the
// life state. A dead fighter shows none of them, even with buffs left in the list.
void InGameBattleChar::RefreshBuffVisual() {
    if (IsDie()) {
        HideSignatureAura();
    }
    const bool alive = IsAlive();
    SetActive(obj_Eff_Heal, alive && IsBuff(BuffState::DOT_HEAL));
    const bool stunned = alive && GetBuffTurn(BuffState::STUN) > 0;
    SetActive(obj_Eff_Stun, stunned);
    // The stunned clip is started only when it is not already the current state; otherwise each
    // refresh would throw it back to its first frame.
    if (stunned && charAnim.Get() != nullptr && charAnim->HasState(0, "Character_Attack_Stunned") &&
        !charAnim->GetCurrentAnimatorStateInfo(0).IsName("Character_Attack_Stunned")) {
        charAnim->Play("Character_Attack_Stunned", 0, 0.f);
    }
    SetActive(obj_Eff_Shield, alive && IsBuff(BuffState::DAMAGE_REDUCE));
    SetActive(obj_Eff_Buff, alive && (IsBuff(BuffState::CRIT_RATE) || IsBuff(BuffState::CRIT_DAMAGE) ||
                                      IsBuff(BuffState::ATK_UP) || IsBuff(BuffState::EVASION_UP)));
    // The shown power includes ATK_UP, which may just have come or gone.
    if (BattleCharacterUI* ui = ui_BattleCharacter.Get()) {
        ui->SetValuePower(Atk());
    }
}

// ---- hit points

void InGameBattleChar::RedrawBars() {
    if (BattleCharacterUI* ui = ui_BattleCharacter.Get()) {
        ui->SetValueHP(Hp, MaxHp);
        ui->SetValuePower(Atk());
    }
}

eng::Vector3 InGameBattleChar::UIRootPos() const {
    const eng::Transform* root = tr_UIRoot.Get() != nullptr ? tr_UIRoot.Get() : transform();
    return root->Position();
}

// Skip mode is tested here, so callers can ask for a text without testing it themselves.
void InGameBattleChar::ShowText(const std::string& text, eng::Color color, float scale, float delay) const {
    if (Skipping()) {
        return;
    }
    ProjectUtility::ShowBattleDamageText(text, color, ProjectUtility::worldToUISpace(UIRootPos()), scale, delay, true);
}

void InGameBattleChar::Damage(const eng::BigInteger& damage) {
    // A fighter already down stays down: running the death again would renumber the order revives read.
    if (IsDie()) {
        return;
    }
    Hp -= damage;
    // Dealt from the battle routines after their waits, which may resume once the root is gone at shutdown.
    GameRoot* root = GameRoot::Instance();
    // A trial manager cannot fall below 1. With 30 hit points and 50 damage Hp becomes -20 and is
    // lifted to 1. This has to come before the test below, which would otherwise count the fighter
    // as dead.
    if (Hp < 1 && !IsEnemy && root != nullptr && root->BattleSystem().IsTrialManager(CharIdx)) {
        Hp = eng::BigInteger(1);
    }
    if (Hp <= 0) {
        Hp = eng::BigInteger(0);
        SetDie();
    }
    RedrawBars();
}

// An amount that is cut to 0 ends the call without a text: 0.5 percent of 100 heals nothing. The
// sum is capped, so 10 percent at 95 of 100 ends at 100.
void InGameBattleChar::HealMaxHpPercent(float percent) {
    if (IsDie()) {
        return;
    }
    const eng::BigInteger amount = CalcPercent(MaxHp, percent);
    if (amount <= 0) {
        return;
    }
    Hp = eng::BigInteger::Min(Hp + amount, MaxHp);
    RedrawBars();
    ShowText("+" + VsUtility::CalculateMoneyToStringKMBT(amount, true), TextColor("TextColor_Capo_Up"), 0.5f, 0.f);
}

// MaxHp itself stays the same; a share of it is taken off Hp. With MaxHp 400 and Hp 150, 25
// percent takes 100 and leaves 50. Going through Damage keeps the death handling and the floor for
// trial managers in force.
void InGameBattleChar::ReduceMaxHpPercent(float percent) {
    if (!(percent > 0.f) || IsDie()) {
        return;
    }
    const eng::BigInteger amount = CalcPercent(MaxHp, percent);
    Damage(amount);
    ShowText("-" + VsUtility::CalculateMoneyToStringKMBT(amount, true), TextColor("TextColor_Red"), 0.5f, 0.f);
    FlashDebuff();
}

// Changes baseAtk itself, so the loss does not run out with the turns as a buff does, and ATK_UP
// works on the smaller number. Repeated cuts build on each other: 200 cut twice by 10 percent goes
// to 180 and then to 162.
void InGameBattleChar::ReduceAtkPercent(float percent) {
    if (!(percent > 0.f)) {
        return;
    }
    baseAtk = eng::BigInteger::Max(baseAtk - CalcPercent(baseAtk, percent), eng::BigInteger(0));
    RedrawBars();
    FlashDebuff();
}

void InGameBattleChar::FlashDebuff() {
    if (obj_Eff_DeBuff.Get() == nullptr || Skipping()) {
        return;
    }
    SetActive(obj_Eff_DeBuff, true);
    // The callback uses this fighter's members, so it is bound to the fighter's life in case the
    // fighter is destroyed within the 1.1 seconds.
    eng::DOTween::DelayedCall(1.1f, eng::BindToLife(*this, [this] { SetActive(obj_Eff_DeBuff, false); }), true);
}

void InGameBattleChar::StartDotHeal() {
    auto it = std::find_if(list_BuffStates.begin(), list_BuffStates.end(),
                           [](const BattleBuffState& b) { return b.buffState == BuffState::DOT_HEAL; });
    if (it == list_BuffStates.end()) {
        return;
    }
    if (it->skillTurn <= 0) {
        RemoveBuff(BuffState::DOT_HEAL);
        return;
    }
    // Heals once by the summed percentage: entries of 5 and 10 with MaxHp 200 give 30. No turn is
    // used up here; MinBuffTurn does that.
    HealMaxHpPercent(GetBuffValue(BuffState::DOT_HEAL));
}

// Buff and table chance add up in percent: 20 and 10 succeed when the draw is below 30. At 0 the
// method answers before it draws, so no random number is used.
bool InGameBattleChar::IsCriticalDmg() const {
    const float chance = GetBuffValue(BuffState::CRIT_RATE) + static_cast<float>(abilityCritical);
    return chance > 0.f && BattleRandom::Range(0.f, 100.f) < chance;
}

bool InGameBattleChar::IsEvasion() const {
    const float chance = GetBuffValue(BuffState::EVASION_UP) + static_cast<float>(abilityEvasion);
    return chance > 0.f && BattleRandom::Range(0.f, 100.f) < chance;
}

// A critical hit starts at twice the power, and CRIT_DAMAGE adds to that factor. A buff of 50
// makes it 2.5, so a power of 101 gives 252.5, cut to 252. Atk already contains ATK_UP.
eng::BigInteger InGameBattleChar::GetCritDamage() const {
    const double factor = static_cast<double>(GetBuffValue(BuffState::CRIT_DAMAGE)) / 100.0 + 2.0;
    return eng::BigInteger::FromDouble(std::trunc(factor * Atk().ToDouble()));
}

void InGameBattleChar::SetDie() {
    if (BattleCharacterUI* ui = ui_BattleCharacter.Get()) {
        ui->gameObject()->SetActive(false);
    }
    // Set before the calls below, because RefreshBuffVisual and ClearAttackAnimState act on the
    // life state.
    curBattleState = E_BATTLE_STATE::DIE;
    int& seq = DeathOrderSeq();
    ++seq;
    DeathOrder = seq;
    // A fighter that falls during its own attack finishes the clip first. ClearAttackAnimState
    // then finds it dead and plays the death pose, so nothing more is done here.
    if (!IsAttackAnimPlaying) {
        RefreshBuffVisual();
        PlayPose(E_CHARACTER_STATE::Death);
        ClearAttackAnimState();
    }
}

void InGameBattleChar::Revive(float hpPercent) {
    if (!IsDie()) {
        return;
    }
    // Comes before the cleanup, which would put a fighter still marked as dead back into the death
    // pose.
    curBattleState = E_BATTLE_STATE::ALIVE;
    ClearAttackAnimState();
    // Buffs that run down are lost with the death; the long ones, which MinBuffTurn does not
    // count, survive it.
    std::erase_if(list_BuffStates, [](const BattleBuffState& b) { return b.skillTurn < BattleLongBuffTurn; });
    HideSignatureAura();
    // At least 1, so no fighter comes back without hit points: 30 percent of 3 is cut to 0 and
    // raised to 1.
    Hp = eng::BigInteger::Max(CalcPercent(MaxHp, hpPercent), eng::BigInteger(1));
    TurnStartHp = MaxHp;
    SetActive(obj_DeathEffect, false);
    if (BattleCharacterUI* ui = ui_BattleCharacter.Get()) {
        ui->gameObject()->SetActive(true);
        ui->SetAcitveHP(true);
        ui->SetAcitvePower(false);
    }
    RedrawBars();
    RefreshBuffVisual();
    PlayPose(E_CHARACTER_STATE::Idle);
    ShowText("+" + VsUtility::CalculateMoneyToStringKMBT(Hp, true), TextColor("TextColor_Capo_Up"), 0.5f, 0.f);
}

// ---- attacks

std::string InGameBattleChar::AttackAniName(int type, bool isEnemy) {
    // A type other than 2 or 3 uses the rifle clip. An enemy of type 2 gets
    // Attack_MachineGun_Left, with the side matching the way PlayPose turns it.
    const char* weapon = type == 3 ? "Attack_Bazooka" : type == 2 ? "Attack_MachineGun" : "Attack_Rifle";
    return std::string(weapon) + (isEnemy ? "_Left" : "_Right");
}

// Also the divisor for the damage shown per shot in ShowShots, so it must not be 0; unknown types
// give 1.
int InGameBattleChar::ShotCount(int type) {
    return type == 1 ? 3 : type == 2 ? 5 : 1;
}

void InGameBattleChar::ClearAttackAnimState() {
    // The common end of an attack, whether its clip ended, took too long or could not start. It
    // may also be called when no attack runs.
    curAttackAniName.clear();
    IsAttackAnimPlaying = false;
    IsSkillAnimPlaying = false;
    attackAnimElapsed = 0.f;
    if (charAnim.Get() != nullptr) {
        charAnim->speed = 1.f;
    }
    if (CharacterParts* parts = characterParts.Get()) {
        // Undoes the tilt that SetTargetAttackRot gave the hand, which would otherwise stay into
        // the next pose.
        for (eng::Transform* hand : {parts->tr_Hand_R_Item.Get(), parts->tr_Hand_L_Item.Get()}) {
            if (hand != nullptr) {
                hand->SetLocalEulerAngles({0.f, 0.f, 0.f});
            }
        }
    }
    // Makes up for the death pose that SetDie holds back while an attack is playing.
    if (IsDie()) {
        RefreshBuffVisual();
        PlayPose(E_CHARACTER_STATE::Death);
    }
}

// False means that no clip runs and so no animator event will come; the caller then has to end the
// attack itself.
bool InGameBattleChar::PlayAttackState() {
    eng::Animator* animator = charAnim.Get();
    if (animator == nullptr || curAttackAniName.empty() || !animator->HasState(0, curAttackAniName)) {
        return false;
    }
    animator->speed = 1.f;
    return animator->Play(curAttackAniName, 0, 0.f);
}

void InGameBattleChar::StartAttackAni(const DamageHitResult& result) {
    // No skill: ShowShots then chooses the effect by weapon type alone.
    _skillIdx = -1;
    // Stored before the clip starts, because the animator events read the results from this list.
    list_DamageResults = {result};
    curAttackAniName = AttackAniName(weaponType, IsEnemy);
    SetTargetAttackRot(result.Target.Get());
    LungeToward(result.Target.Get());
    IsAttackAnimPlaying = true;
    attackAnimElapsed = 0.f;
    if (!PlayAttackState()) {
        // Nothing can show the attack (no model yet, no animator, no such state): the shots appear at once
        // and the attack ends, so no wait on it hangs.
        ShowShots(false);
        ClearAttackAnimState();
    }
}

void InGameBattleChar::StartSkillAttackAni(const std::vector<DamageHitResult>& results, int skillIdx) {
    _skillIdx = skillIdx;
    list_DamageResults = results;
    IsAttackAnimPlaying = true;
    IsSkillAnimPlaying = true;
    attackAnimElapsed = 0.f;
    curAttackAniName = AttackAniName(weaponType, IsEnemy);
    // With several targets the fighter aims and lunges at the first one; the shots still go to
    // each target in the list.
    if (!results.empty()) {
        SetTargetAttackRot(results.front().Target.Get());
        LungeToward(results.front().Target.Get());
    }
    if (skillIdx == 5) {
        // Skill 5 plays no weapon clip. The empty name keeps Update from looking for one, while
        // IsAttackAnimPlaying stays set until the timer in StartSkillEffect ends the attack.
        curAttackAniName.clear();
        StartSkillEffect();
        return;
    }
    if (!PlayAttackState()) {
        // As no event will come, the shots are shown right away, before the attack is closed.
        ShowShots(true);
        ClearAttackAnimState();
    }
}

void InGameBattleChar::StartSkillEffect() {
    if (_skillIdx <= 0 || list_DamageResults.empty()) {
        ClearAttackAnimState();
        return;
    }
    GameRoot& root = Root();
    for (const DamageHitResult& result : list_DamageResults) {
        InGameBattleChar* target = result.Target.Get();
        if (_skillIdx != 5 || target == nullptr) {
            continue;
        }
        eng::Vector3 at = target->UIRootPos();
        at.y -= 0.5f;
        root.EffectSystem().ShowBattleBombEffect(at, 1.f);
        if (result.IsEvasion) {
            target->ShowText("MISS", TextColor("TextColor_Yellow"), 0.6f, 0.f);
            continue;
        }
        if (result.IsCritical) {
            ProjectUtility::CameraShake(0.1f, 0.1f);
        }
        // The damage text waits 0.6 seconds after the bomb effect is started, while MISS appears
        // without delay. The full damage is shown, as there are no separate shots to divide it
        // among.
        target->ShowText(VsUtility::CalculateMoneyToStringKMBT(result.Damage, true), GetBattleDamageTextColor(result),
                         result.IsCritical ? 0.7f : 0.5f, 0.6f);
    }
    // No clip marks the end here, so a timer does. Update keeps counting as well, so the attack
    // ends after 1.5 seconds or at kAttackAnimTimeout, whichever comes first.
    Invoke(eng::BindToLife(*this, [this] { ClearAttackAnimState(); }), 1.5f);
}

void InGameBattleChar::StartSignatureFireAni(InGameBattleChar* target) {
    _skillIdx = -1;
    // With an empty list ShowShots returns at once, so the events of this clip show no shots or
    // texts. The numbers appear separately through ShowSignatureHitDamage.
    list_DamageResults.clear();
    IsAttackAnimPlaying = true;
    IsSkillAnimPlaying = true;
    attackAnimElapsed = 0.f;
    curAttackAniName = AttackAniName(weaponType, IsEnemy);
    SetTargetAttackRot(target);
    if (!PlayAttackState()) {
        ClearAttackAnimState();
    }
}

// The text appears above this fighter. The number shown is the damage argument and not
// result.Damage, so a caller can pass a different amount; result only decides on the miss, the
// colour and the size.
void InGameBattleChar::ShowSignatureHitDamage(const DamageHitResult& result, const eng::BigInteger& damage) {
    if (result.IsEvasion) {
        ShowText("MISS", TextColor("TextColor_Yellow"), 0.6f, 0.f);
        return;
    }
    ShowText(VsUtility::CalculateMoneyToStringKMBT(damage, true), GetBattleDamageTextColor(result),
             result.IsCritical ? 0.7f : 0.5f, 0.f);
}

void InGameBattleChar::SetTargetAttackRot(InGameBattleChar* target) {
    CharacterParts* parts = characterParts.Get();
    if (target == nullptr || parts == nullptr || parts->tr_Hand_L_Item.Get() == nullptr) {
        return;
    }
    const eng::Vector3 from = transform()->Position();
    const eng::Vector3 to = target->transform()->Position();
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // Mirroring dx for enemies makes 0 degrees mean straight ahead on both sides, and a target
    // higher up gives a negative angle. For a manager at (0, 0) and a target at (4, 3) the result
    // is about -36.9, which the clamp below limits to -35.
    float angle = std::atan2(-dy, IsEnemy ? -dx : dx) * 180.f / 3.14159265f;
    angle = std::clamp(angle, -35.f, 35.f);
    parts->tr_Hand_L_Item->SetLocalEulerAngles({0.f, 0.f, angle});
}

eng::Color InGameBattleChar::GetBattleDamageTextColor(const DamageHitResult& result) const {
    // Tested first, so a critical hit is red even on a target with DAMAGE_REDUCE.
    if (result.IsCritical) {
        return TextColor("TextColor_Red");
    }
    const InGameBattleChar* target = result.Target.Get();
    if (target != nullptr && target->IsBuff(BuffState::DAMAGE_REDUCE)) {
        return TextColor("TextColor_Battle_Shield");
    }
    return TextColor("TextColor_White");
}

void InGameBattleChar::OnAnimatorEvent(const std::string& key) {
    if (IsSkillAnimPlaying && key != "death") {
        ShowShots(true);
        return;
    }
    if (key == "hit" || key == "CHARACTER_HIT" || key == "bazooka" || key == "CHARACTER_BAZOOKA") {
        ShowShots(false);
        return;
    }
    if (key == "death" || key == "CHARACTER_DEATH") {
        if (obj_DeathEffect.Get() != nullptr) {
            // The effect is moved before it is switched on. Without the body point it stays where
            // it is.
            if (characterParts.Get() != nullptr && characterParts->tr_Body_Front.Get() != nullptr) {
                obj_DeathEffect->transform()->SetPosition(characterParts->tr_Body_Front->Position());
            }
            // Switched off first, so that it is activated anew even when it is still on from an
            // earlier death.
            obj_DeathEffect->SetActive(false);
            obj_DeathEffect->SetActive(true);
        }
    }
}

void InGameBattleChar::ShowShots(bool isSkill) {
    GameRoot& root = Root();
    // The list is read but not emptied, because a clip can send several shot events and each of
    // them shows the same results again. No hit points change here.
    if (list_DamageResults.empty() || Skipping()) {
        return;
    }
    EffectSystem& effects = root.EffectSystem();
    const int shots = ShotCount(weaponType);
    for (const DamageHitResult& result : list_DamageResults) {
        InGameBattleChar* target = result.Target.Get();
        if (target == nullptr) {
            continue;
        }
        // One call shows the share of one shot: 100 damage gives 20 for a machine gun and 33 for a
        // rifle, as the division drops the rest. A bazooka shows all of it.
        const eng::BigInteger shown = result.Damage / eng::BigInteger(shots);
        const eng::Transform* muzzle = GetMuzzle();
        const eng::Vector3 start =
            weaponType >= 1 && weaponType <= 3 && muzzle != nullptr ? muzzle->Position() : UIRootPos();
        eng::Vector3 end = target->UIRootPos();
        // This scatter is for display only and draws from eng::Random, while the critical and
        // evasion rolls go through BattleRandom. Keep them apart: skip mode returns above and
        // makes none of these draws.
        end.x += eng::Random::Range(-0.3f, 0.3f);
        end.y += eng::Random::Range(-0.3f, 0.3f) - 0.5f;
        // Skill 2 has its own bullet and hit effects, whatever the weapon type.
        if (isSkill && _skillIdx == 2) {
            effects.ShowBattleSnipeBulletEffect(start, end, 0.17f, 1.3f, 1.f);
        } else if (weaponType == 3) {
            effects.ShowBattleBazookaEffect(start, end, 0.25f, 1.5f, 1.f);
        } else if (weaponType == 2) {
            effects.ShowBattleMachineGunEffect(start, end, 0.15f, isSkill ? 1.2f : 0.7f, 1.f);
        } else if (weaponType == 1) {
            effects.ShowBattleRifleEffect(start, end, 0.17f, isSkill ? 1.3f : 0.8f, 1.f);
        }
        // A miss still shows the shot flying, but the camera shake, the number and the hit effect
        // below are left out.
        if (result.IsEvasion) {
            target->ShowText("MISS", TextColor("TextColor_Yellow"), 0.6f, 0.f);
            continue;
        }
        if (result.IsCritical) {
            ProjectUtility::CameraShake(0.1f, 0.1f);
        }
        target->ShowText(VsUtility::CalculateMoneyToStringKMBT(shown, true), GetBattleDamageTextColor(result),
                         result.IsCritical ? 0.7f : 0.5f, 0.f);
        eng::Vector3 hit = target->UIRootPos();
        hit.x += eng::Random::Range(-0.15f, 0.15f);
        hit.y += eng::Random::Range(-0.15f, 0.15f) - 0.5f;
        // A bazooka adds no hit effect of its own here, except when skill 2 replaces the weapon's
        // effects.
        if (isSkill && _skillIdx == 2) {
            effects.ShowBattleSnipeHitEffect(hit, result.IsCritical ? 0.5f : 0.4f);
        } else if (weaponType != 3) {
            if (result.IsCritical) {
                effects.ShowBattleCriticalHitEffect(hit, 0.4f);
            } else {
                effects.ShowBattleHitEffect(hit, 1.f);
            }
        }
    }
}

void InGameBattleChar::Update() {
    InGameCharacter::Update();
    // Both are tested because skill 5 runs with an empty clip name and still needs its time
    // counted.
    if (curAttackAniName.empty() && !IsAttackAnimPlaying) {
        return;
    }
    attackAnimElapsed += eng::Time::DeltaTime();
    eng::Animator* animator = charAnim.Get();
    if (animator != nullptr && !curAttackAniName.empty() && !animator->IsInTransition(0)) {
        const eng::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // A normalized time of 1 means the clip has run through once. The name is compared as
        // well, since another state may have passed 1 long ago.
        if (info.IsName(curAttackAniName) && info.normalizedTime >= 1.f) {
            ClearAttackAnimState();
            return;
        }
    }
    // Ends attacks whose clip never reports its end, for example when RefreshBuffVisual starts the
    // stunned state over it. Without this IsAttackAnimPlaying would stay set.
    if (attackAnimElapsed >= kAttackAnimTimeout) {
        ClearAttackAnimState();
    }
}

// ---- aura, visibility, nudge

void InGameBattleChar::ShowSignatureAura(eng::GameObject* aura, eng::Vector3 offset, int turn) {
    if (aura == nullptr) {
        return;
    }
    // The instance is kept and used again as long as the same source object is passed; a different
    // one replaces it.
    if (obj_SignatureAura.Get() != nullptr && pf_SignatureAuraSrc.Get() != aura) {
        eng::Object::Destroy(obj_SignatureAura.Get());
        obj_SignatureAura = nullptr;
    }
    if (obj_SignatureAura.Get() == nullptr) {
        obj_SignatureAura = eng::GameObject::Instantiate(aura, transform());
        pf_SignatureAuraSrc = aura;
    }
    // The offset counts for x and y only; z stays that of the source object.
    const float z = aura->transform()->LocalPosition().z;
    obj_SignatureAura->transform()->SetLocalPosition({offset.x, offset.y, z});
    signatureAuraTurn = turn;
    // Off and on again, so an aura that is already showing is activated anew.
    obj_SignatureAura->SetActive(false);
    obj_SignatureAura->SetActive(true);
}

// The instance is only hidden, so the next ShowSignatureAura can use it again.
void InGameBattleChar::HideSignatureAura() {
    signatureAuraTurn = 0;
    SetActive(obj_SignatureAura, false);
}

// Hides an aura that has no turns left. One that still has turns stays until MinBuffTurn counts it
// down to 0.
void InGameBattleChar::HideSignatureAuraOnlyFx() {
    if (signatureAuraTurn <= 0) {
        SetActive(obj_SignatureAura, false);
    }
}

void InGameBattleChar::SetSignatureHidden(bool hidden) {
    if (eng::Transform* root = GetCharRoot()) {
        root->gameObject()->SetActive(!hidden);
    }
}

void InGameBattleChar::ApplySkipBattleVisual() {
    // Comes before the test for life, because for a dead fighter this call also applies the death
    // pose that an interrupted attack held back.
    ClearAttackAnimState();
    if (!IsInit || !IsAlive()) {
        return;
    }
    if (BattleCharacterUI* ui = ui_BattleCharacter.Get()) {
        ui->gameObject()->SetActive(true);
        ui->SetAcitveHP(true);
        ui->SetAcitvePower(false);
        ui->SetValueHP(Hp, MaxHp);
    }
    PlayPose(E_CHARACTER_STATE::Idle);
}

// Makes the present position the new zero point, so it should be called while the fighter stands
// in its place. The tween is killed before the position is read; otherwise the fighter would move
// on from the anchor just taken.
void InGameBattleChar::ResetBattleNudgeAnchor() {
    battleNudgeTween.Kill();
    battleNudgeBaseLocal = transform()->LocalPosition();
    battleNudgeStep = 0;
}

void InGameBattleChar::SetBattleNudgeStep(int step, float duration) {
    step = std::clamp(step, -BattleNudgeStepMax, BattleNudgeStepMax);
    // A repeated step is ignored once the fighter has arrived. While the tween still runs, the
    // same step starts it again with the new duration.
    if (step == battleNudgeStep && !battleNudgeTween.IsActive()) {
        return;
    }
    battleNudgeStep = step;
    battleNudgeTween.Kill();
    const float direction = IsEnemy ? -1.f : 1.f;
    // Counted from the anchor and not from the present position, so repeated nudges do not pile
    // up. A step is half a BattleNudgeUnit, and positive steps move managers toward +x and enemies
    // toward -x.
    const eng::Vector3 to{battleNudgeBaseLocal.x + direction * BattleNudgeUnit * static_cast<float>(step) * 0.5f,
                          battleNudgeBaseLocal.y, battleNudgeBaseLocal.z};
    battleNudgeTween = eng::DOLocalMove(transform(), to, duration);
}
