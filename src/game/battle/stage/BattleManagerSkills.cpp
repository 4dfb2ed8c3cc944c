/*
 * Carries battle skills from a fighter's slots to changes on their targets, by two similar routes:
 * ordinary skill waves and signature skills. CacheBattleSkills has to fill the fighters' slot
 * lists first, because the collecting methods read only those. Each route walks three priorities,
 * collects the casts due in one, then checks each cast again before applying it; the routine
 * versions wait for animations in between, the sync versions do not. castCaster and castSkill name
 * the cast in progress. A played signature effect can hold damage back in two pending lists, which
 * its impacts use up and a final flush empties.
 */
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/rules/BattleRandom.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/stage/BattleManager.h"
#include "game/battle/stage/SignatureSkillFx.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"

#include <algorithm>

namespace {

using Buff = ConfigEnums::E_BATTLE_BUFF_STATE;
using Skill = ConfigEnums::E_SKILL_TYPE;
using Target = ConfigEnums::E_SKILL_TARGET_TYPE;
using Cast = ConfigEnums::E_SKILL_CAST_TYPE;

// The skill waves ask these after their waits, which may resume once the root is gone at shutdown: no root
// reads as no managers.
ManagerSystem* Managers() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? &root->ManagerSystem() : nullptr;
}

bool IsTrial() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr && root->BattleSystem().IsTrialBattle();
}

// A closed popup is reported as null, so callers need just one test before drawing on it.
PopupBattle* OpenPopup() {
    GameRoot* root = GameRoot::Instance();
    PopupBattle* popup = root != nullptr ? root->UISystem().GetUI<PopupBattle>() : nullptr;
    return popup != nullptr && popup->IsOpen() ? popup : nullptr;
}

void PlaySound(const std::string& key) {
    SoundPlayer* sound = SoundPlayer::Instance();
    if (sound != nullptr && !key.empty()) {
        sound->PlaySound(key);
    }
}

// Enemies and managers have separate skill lists, chosen by the caster's side. A missing list
// counts as no slots.
int SkillSlots(const InGameBattleChar* caster) {
    ManagerSystem* managers = Managers();
    if (managers == nullptr || caster == nullptr) {
        return 0;
    }
    const std::vector<int>* list = caster->IsEnemy ? managers->GetEnemySkillIdxList(caster->CharIdx)
                                                   : managers->GetManagerSkillIdxList(caster->CharIdx);
    return list != nullptr ? static_cast<int>(list->size()) : 0;
}

} // namespace

// Lower values act first: help for the own side, then stuns and debuffs, then the rest, so a
// strike already benefits from the buffs and debuffs of the same wave. The wave loops run from 0
// to 2, so a new value above 2 would never be cast unless they are extended too.
int BattleManager::GetSkillFirePriority(int skillType) {
    switch (static_cast<Skill>(skillType)) {
    case Skill::DAMAGE_REDUCE:
    case Skill::HEAL_HP:
    case Skill::BUFF_CRIT_RATE:
    case Skill::BUFF_CRIT_DAMAGE:
    case Skill::BUFF_ATK:
    case Skill::BUFF_EVASION:
    case Skill::REVIVE:
        return 0;
    case Skill::STUN:
    case Skill::DEBUFF_HP:
    case Skill::DEBUFF_ATK:
        return 1;
    default:
        return 2;
    }
}

// Both outputs are zeroed first, so an early false leaves no stale values. A false at the end may
// still leave one of them set, so callers must go by the result.
bool BattleManager::TryGetBattleSkillAtSlot(const InGameBattleChar* caster, int slot, int& skillIdx, int& level) const {
    skillIdx = 0;
    level = 0;
    ManagerSystem* managers = Managers();
    if (managers == nullptr || !IsPresent(caster)) {
        return false;
    }
    const std::vector<int>* list = caster->IsEnemy ? managers->GetEnemySkillIdxList(caster->CharIdx)
                                                   : managers->GetManagerSkillIdxList(caster->CharIdx);
    if (list == nullptr || slot < 0 || static_cast<size_t>(slot) >= list->size()) {
        return false;
    }
    skillIdx = (*list)[static_cast<size_t>(slot)];
    // Enemies and all fighters in a trial battle use level 1; only managers in other battles use
    // their own skill level.
    level = caster->IsEnemy || IsTrial() ? 1 : managers->GetManagerSkillLevel(caster->CharIdx, slot);
    return skillIdx > 0 && level > 0;
}

// Takes a snapshot of skills and levels, so a level that changes later has no effect until this
// runs again. Empty or invalid slots are dropped, which means that an index into battleSkills is
// not a slot number.
void BattleManager::CacheBattleSkills(InGameBattleChar* fighter) const {
    if (fighter == nullptr) {
        return;
    }
    fighter->battleSkills.clear();
    ManagerSystem* managers = Managers();
    for (int slot = 0; managers != nullptr && slot < SkillSlots(fighter); ++slot) {
        int skillIdx = 0;
        int level = 0;
        if (TryGetBattleSkillAtSlot(fighter, slot, skillIdx, level)) {
            fighter->battleSkills.push_back({skillIdx, level});
        }
    }
}

// Sides are relative to the caster: for an enemy, the managers are the enemies. The result may be
// empty, for an unknown target type as well, and it may hold a fighter who is not alive, so the
// code that applies an effect tests each target again.
std::vector<InGameBattleChar*> BattleManager::ResolveSkillTargets(InGameBattleChar* caster, int targetType) {
    std::vector<InGameBattleChar*> targets;
    if (caster == nullptr) {
        return targets;
    }
    const Fighters& enemies = caster->IsEnemy ? list_ManagerChar : list_EnemyChar;
    const Fighters& allies = caster->IsEnemy ? list_EnemyChar : list_ManagerChar;
    // Keeps a fighter listed twice on a side from receiving the same effect twice.
    auto addOnce = [&targets](InGameBattleChar* f) {
        if (std::find(targets.begin(), targets.end(), f) == targets.end()) {
            targets.push_back(f);
        }
    };
    switch (static_cast<Target>(targetType)) {
    case Target::NEAREST_ENEMY:
        if (InGameBattleChar* t = FindBattleTarget(caster, enemies)) {
            targets.push_back(t);
        }
        break;
    case Target::ALL_ENEMY:
        for (const auto& f : enemies) {
            if (IsPresentAlive(f.Get())) {
                addOnce(f.Get());
            }
        }
        break;
    case Target::SELF:
        // Added without a test for being alive, unlike the group targets below.
        targets.push_back(caster);
        break;
    case Target::SIDE_ALLY:
        for (const auto& f : allies) {
            // Only direct neighbours match: a caster at position 2 reaches 1 and 3, but neither
            // itself nor 4.
            if (IsPresentAlive(f.Get()) && std::abs(f->PosOrder - caster->PosOrder) == 1) {
                addOnce(f.Get());
            }
        }
        break;
    case Target::ALL_ALLY:
        for (const auto& f : allies) {
            if (IsPresentAlive(f.Get())) {
                addOnce(f.Get());
            }
        }
        break;
    case Target::DEAD_ALLY:
        // At most one fighter is returned, however many have fallen.
        if (InGameBattleChar* t = FindReviveTarget(allies)) {
            targets.push_back(t);
        }
        break;
    default:
        break;
    }
    return targets;
}

// ---- skill waves

std::vector<BattleManager::BattleSkillCast> BattleManager::CollectWaveCasts(CastType castType, bool requireCanAct,
                                                                            int priority) {
    // Only gathers the casts due in this wave and changes no fighter. Managers come before
    // enemies, and each fighter's skills follow in slot order, which is also the order in which
    // they are applied.
    std::vector<BattleSkillCast> casts;
    // Looked up once per wave: the waves walk every slot of every fighter each turn.
    const Tables* tables = Tables::Instance();
    const Table<Manager_Skill_InfoData>* skillTable =
        tables != nullptr ? tables->GetTable<Manager_Skill_InfoData>() : nullptr;
    if (skillTable == nullptr) {
        return casts;
    }
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        const Fighters order = *side;
        for (const auto& fighter : order) {
            InGameBattleChar* f = fighter.Get();
            if (!IsPresentAlive(f) || (requireCanAct && !f->CanBattleAct())) {
                continue;
            }
            for (const InGameBattleChar::BattleSkillSlot& skill : f->battleSkills) {
                const int skillIdx = skill.skillIdx;
                const int level = skill.level;
                const Manager_Skill_InfoData* row = skillTable != nullptr ? skillTable->GetData(skillIdx) : nullptr;
                // Signature rows are left to CollectSignatureCasts; taking them here too would
                // cast them a second time, without their conditions.
                if (row == nullptr || row->_signature_bool == 1 || row->_atk_type != static_cast<int>(castType) ||
                    GetSkillFirePriority(row->_skill_type) != priority) {
                    continue;
                }
                // A battle start skill that was applied once is not collected again.
                // HandleWaveCast writes the key, made of side, character and skill.
                if (castType == CastType::BATTLE_START &&
                    appliedStartCasts.count({f->IsEnemy, f->CharIdx, skillIdx}) != 0) {
                    continue;
                }
                if (castType == CastType::ON_ATTACK) {
                    const float chance = ManagerSystem::GetSkillProcChance(row, level);
                    // A chance of 0 or less means that the skill always fires, and no random
                    // number is drawn for it. With a chance of 30, a roll of 29.9 fires and a roll
                    // of 30 does not. The roll belongs here, once per cast, and must not be
                    // repeated when the cast is handled.
                    if (chance > 0.f && !(BattleRandom::Range(0.f, 100.f) < chance)) {
                        continue;
                    }
                }
                casts.push_back(BattleSkillCast{fighter, skillIdx, level});
            }
        }
    }
    return casts;
}

// Returns true when the cast was carried out, even if it found no target; ExecuteSkillWave uses
// this to decide whether there is anything to wait for.
bool BattleManager::HandleWaveCast(const BattleSkillCast& cast, CastType castType, bool requireCanAct) {
    InGameBattleChar* caster = cast.Caster.Get();
    ManagerSystem* managers = Managers();
    const Manager_Skill_InfoData* row = managers != nullptr ? managers->GetSkillInfo(cast.SkillIdx) : nullptr;
    // The casts were collected together, so an earlier one may have killed this caster or left it
    // unable to act.
    if (!IsPresentAlive(caster) || (requireCanAct && !caster->CanBattleAct()) || row == nullptr) {
        return false;
    }
    // Set for the length of this cast so that the methods called below can tell whose skill is
    // running. There must be no return between here and the reset at the end, or later damage
    // would be credited to this cast.
    castCaster = cast.Caster;
    castSkill = cast.SkillIdx;
    // Waves use only the first effect and the first target type of a row; the second pair is read
    // for signature skills alone.
    const std::vector<InGameBattleChar*> targets = ResolveSkillTargets(caster, row->_target_type);
    const float value = ManagerSystem::GetSkillValue(row, cast.Level);
    const int applyTurn = ManagerSystem::GetSkillApplyTurn(row, cast.Level);
    if (!isBattleSkipMode) {
        ShowSkillActivateText(caster, cast.SkillIdx, row, true);
    }
    const auto type = static_cast<Skill>(row->_skill_type);
    if (castType == CastType::BATTLE_START) {
        // Recorded before the targets are looked at, so a start skill that reached nobody is spent
        // as well.
        appliedStartCasts.insert({caster->IsEnemy, caster->CharIdx, cast.SkillIdx});
        for (InGameBattleChar* t : targets) {
            if (!IsPresentAlive(t)) {
                continue;
            }
            switch (type) {
            case Skill::DEBUFF_HP:
                t->ReduceMaxHpPercent(value);
                break;
            case Skill::DEBUFF_ATK:
                t->ReduceAtkPercent(value);
                break;
            case Skill::HEAL_HP:
                // A heal in this wave is always spread over turns, for at least one turn. A
                // signature heal without a turn count restores HP at once instead.
                t->AddBuff(Buff::DOT_HEAL, std::max(1, applyTurn), value);
                break;
            case Skill::BUFF_CRIT_RATE:
                // The row's turn count is not used for critical buffs here; they get the long
                // duration.
                t->AddBuff(Buff::CRIT_RATE, InGameBattleChar::BattleLongBuffTurn, value);
                break;
            case Skill::BUFF_CRIT_DAMAGE:
                t->AddBuff(Buff::CRIT_DAMAGE, InGameBattleChar::BattleLongBuffTurn, value);
                break;
            default:
                break;
            }
        }
        // Of the start skills, this is the one that changes max HP, so one redraw after the whole
        // group is enough.
        if (type == Skill::DEBUFF_HP) {
            RedrawInfo(false);
        }
        NotifyPersistentBattleStartSkillUI(caster, row, cast.Level, targets);
    } else if (castType == CastType::ON_ATTACK) {
        switch (type) {
        case Skill::DAMAGE_REDUCE:
            for (InGameBattleChar* t : targets) {
                if (IsPresentAlive(t)) {
                    t->AddBuff(Buff::DAMAGE_REDUCE, std::max(1, applyTurn), value);
                }
            }
            break;
        case Skill::STUN:
            for (InGameBattleChar* t : targets) {
                if (IsPresentAlive(t)) {
                    t->AddBuff(Buff::STUN, std::max(1, applyTurn), 0.f);
                }
            }
            if (!isBattleSkipMode && !targets.empty()) {
                caster->SetTargetAttackRot(targets.front());
            }
            break;
        case Skill::DAMAGE: {
            const eng::BigInteger damage = InGameBattleChar::CalcPercent(caster->Atk(), value);
            if (damage > 0) {
                std::vector<DamageHitResult> hits;
                // The final true makes the HP loss happen now; the animation below is only given
                // the finished hits to show. That is why skip mode can leave it out without
                // changing the result.
                ApplySkillDamageToResolvedTargets(targets, damage, hits, true);
                if (!hits.empty()) {
                    RedrawInfo(false);
                    if (!isBattleSkipMode) {
                        caster->StartSkillAttackAni(hits, row->_idx);
                    }
                }
            }
            break;
        }
        default:
            break;
        }
    }
    // Cleared on the one path out, so that nothing that happens between casts is linked to this
    // skill.
    castCaster = nullptr;
    castSkill = 0;
    return true;
}

void BattleManager::NotifyPersistentBattleStartSkillUI(const InGameBattleChar* /*caster*/,
                                                       const Manager_Skill_InfoData* row, int level,
                                                       const std::vector<InGameBattleChar*>& targets) {
    // The test for an empty list also protects the index below, where size() - 1 on an empty list
    // would wrap to a huge number.
    if (level <= 0 || targets.empty() || row == nullptr || row->_atk_type != static_cast<int>(Cast::BATTLE_START) ||
        row->_apply_time.empty()) {
        return;
    }
    // Levels start at 1, and those past the end of the list use its last entry: with 3 entries,
    // level 1 reads index 0 and level 5 reads index 2.
    const size_t at = std::min(static_cast<size_t>(level - 1), row->_apply_time.size() - 1);
    const auto type = static_cast<Skill>(row->_skill_type);
    // Only the four lasting types with an apply time of -1 get a permanent icon; a skill with a
    // turn count does not.
    if (row->_apply_time[at] != -1 || (type != Skill::DEBUFF_HP && type != Skill::DEBUFF_ATK &&
                                       type != Skill::BUFF_CRIT_RATE && type != Skill::BUFF_CRIT_DAMAGE)) {
        return;
    }
    const auto first = std::find_if(targets.begin(), targets.end(), [](const auto* t) { return IsPresentAlive(t); });
    if (first == targets.end()) {
        return;
    }
    if (PopupBattle* popup = OpenPopup()) {
        // The icon goes to the side of the first living target, not of the caster, so a debuff
        // appears with those who suffer it. One call stands for the whole group.
        popup->SetActiveSkills(!(*first)->IsEnemy, row->_idx, level, true);
    }
}

void BattleManager::ShowSkillActivateText(const InGameBattleChar* caster, int skillIdx,
                                          const Manager_Skill_InfoData* row, bool withSound) const {
    // Skip mode shows neither icon nor sound, so callers need not test for it themselves.
    if (skillIdx <= 0 || caster == nullptr || isBattleSkipMode) {
        return;
    }
    eng::Vector3 at = caster->transform()->Position();
    at.y += 0.5f;
    if (eng::Sprite* icon = ProjectUtility::GetSkillIcon(skillIdx)) {
        ProjectUtility::ShowBattleSkillIcon(icon, ProjectUtility::worldToUISpace(at), 0.7f, 0.f, false);
    }
    if (withSound && row != nullptr) {
        PlaySound(row->_sound);
    }
}

// Each priority is collected only after the one before has been applied and waited for, so
// fighters who died or can no longer act by then contribute no casts.
eng::Routine BattleManager::ExecuteSkillWave(CastType castType, bool requireCanAct) {
    for (int priority = 0; priority <= 2; ++priority) {
        const std::vector<BattleSkillCast> casts = CollectWaveCasts(castType, requireCanAct, priority);
        int handled = 0;
        for (const BattleSkillCast& cast : casts) {
            handled += HandleWaveCast(cast, castType, requireCanAct) ? 1 : 0;
        }
        // A step in which nothing was cast takes no time. Skip mode is read afresh for each step,
        // so switching it on during a wave removes the waits that remain.
        if (handled > 0 && !isBattleSkipMode) {
            co_await eng::WaitForSeconds(1.0);
            eng::Routine anims = WaitAttackAnims();
            co_await anims;
        }
    }
}

// Applies the same steps in the same order as ExecuteSkillWave, but without waiting. The two loops
// must stay alike, or a skipped battle would follow other rules than a watched one.
void BattleManager::RunSkillWaveSync(CastType castType, bool requireCanAct) {
    for (int priority = 0; priority <= 2; ++priority) {
        for (const BattleSkillCast& cast : CollectWaveCasts(castType, requireCanAct, priority)) {
            HandleWaveCast(cast, castType, requireCanAct);
        }
    }
}

// ---- signature skills

bool BattleManager::IsSignatureCastReady(const InGameBattleChar* caster, const Manager_Skill_InfoData* row,
                                         int level) const {
    // Asked when a cast is collected, before its cut-in and again just before it is applied. A
    // skill already used is refused here, which is what limits it to one use.
    if (!IsPresent(caster) || row == nullptr || !caster->CanBattleAct() || caster->IsUsedSignatureSkill(row->_idx)) {
        return false;
    }
    switch (static_cast<Cast>(row->_atk_type)) {
    // What counts is a fallen ally who can be revived, not the death of the caster, who must
    // itself be able to act.
    case Cast::ON_SELF_DEATH:
        return FindReviveTarget(caster->IsEnemy ? list_EnemyChar : list_ManagerChar) != nullptr;
    case Cast::ON_HP_BELOW: {
        // Trials ignore HP altogether and release the skill from a fixed turn on.
        if (IsTrial()) {
            return battleTurn >= BattleSystem::TrialForceSignatureTurn;
        }
        const eng::BigInteger threshold =
            InGameBattleChar::CalcPercent(caster->MaxHp, ManagerSystem::GetSkillPercent(row, level));
        // Either value is enough, so a heal during the turn does not take the skill away. With a
        // threshold of 300, a fighter who began the turn at 280 and was healed to 400 is ready,
        // and so is one who began at 500 and has now dropped to exactly 300.
        return caster->TurnStartHp <= threshold || caster->Hp <= threshold;
    }
    default:
        return false;
    }
}

// The signature counterpart of CollectWaveCasts: no random roll, just the readiness conditions.
// The priority comes from the first effect alone, so a heal followed by damage goes with the
// heals.
std::vector<BattleManager::BattleSkillCast> BattleManager::CollectSignatureCasts(int priority) {
    std::vector<BattleSkillCast> casts;
    // Looked up once per wave: the waves walk every slot of every fighter each turn.
    const Tables* tables = Tables::Instance();
    const Table<Manager_Skill_InfoData>* skillTable =
        tables != nullptr ? tables->GetTable<Manager_Skill_InfoData>() : nullptr;
    if (skillTable == nullptr) {
        return casts;
    }
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        const Fighters order = *side;
        for (const auto& fighter : order) {
            InGameBattleChar* f = fighter.Get();
            if (!IsPresentAlive(f)) {
                continue;
            }
            for (const InGameBattleChar::BattleSkillSlot& skill : f->battleSkills) {
                const int skillIdx = skill.skillIdx;
                const int level = skill.level;
                const Manager_Skill_InfoData* row = skillTable != nullptr ? skillTable->GetData(skillIdx) : nullptr;
                if (row != nullptr && row->_signature_bool == 1 && GetSkillFirePriority(row->_skill_type) == priority &&
                    IsSignatureCastReady(f, row, level)) {
                    casts.push_back(BattleSkillCast{fighter, skillIdx, level});
                }
            }
        }
    }
    return casts;
}

// Applies a signature skill in one go, for skip mode and for skills without an effect. Nothing is
// deferred on this path, so the hits cost HP at once.
bool BattleManager::HandleSignatureCast(const BattleSkillCast& cast) {
    ManagerSystem* managers = Managers();
    InGameBattleChar* caster = cast.Caster.Get();
    const Manager_Skill_InfoData* row = managers != nullptr ? managers->GetSkillInfo(cast.SkillIdx) : nullptr;
    // Read again: an earlier cast of the step may have taken the condition away (the only dead ally revived).
    if (!IsSignatureCastReady(caster, row, cast.Level)) {
        return false;
    }
    castCaster = cast.Caster;
    castSkill = cast.SkillIdx;
    if (!isBattleSkipMode) {
        // Without an effect the skill applies at once, with its sound.
        PlaySound(row->_sound);
    }
    // Marked before the effects run, so the skill is spent even if they find no target.
    caster->SetUsedSignatureSkill(cast.SkillIdx);
    std::vector<DamageHitResult> hits;
    ApplySignatureSkillEffects(caster, row, cast.Level, hits, true);
    castCaster = nullptr;
    castSkill = 0;
    return true;
}

// Shows only the announcement and leaves the skill unused; applying it is a separate step for the
// caller. An empty handle comes back when the cast is no longer ready or no popup is open.
eng::SequenceHandle BattleManager::PlaySignatureSkillAnim(const BattleSkillCast& cast) {
    ManagerSystem* managers = Managers();
    InGameBattleChar* caster = cast.Caster.Get();
    const Manager_Skill_InfoData* row = managers != nullptr ? managers->GetSkillInfo(cast.SkillIdx) : nullptr;
    if (!IsSignatureCastReady(caster, row, cast.Level)) {
        return {};
    }
    // Only the icon, without the row's sound, because that sound belongs to the moment when the
    // skill is applied or its effect plays.
    ShowSkillActivateText(caster, cast.SkillIdx, row, false);
    PopupBattle* popup = OpenPopup();
    if (popup == nullptr) {
        return {};
    }
    PlaySound(row->_sound_signiture);
    return popup->ShowSignatureCutIn(caster->CharIdx, cast.SkillIdx, caster->IsEnemy);
}

// Takes the casts strictly one after another: cut-in, then effect or direct application, then the
// attack animations. The next cast therefore meets the HP and deaths left by this one.
eng::Routine BattleManager::ExecuteSignatureSkills() {
    for (int priority = 0; priority <= 2; ++priority) {
        for (const BattleSkillCast& cast : CollectSignatureCasts(priority)) {
            if (!isBattleSkipMode) {
                const eng::SequenceHandle cutIn = PlaySignatureSkillAnim(cast);
                // Ends when the banner's sequence completes or is killed with its banner: a banner gone
                // mid-play must not hold the battle for ever.
                auto shown = eng::WaitUntil([cutIn] { return !cutIn.IsActive(); });
                co_await shown;
            }
            // Skip mode is read again after the cut-in, so a player who switches it on during the
            // banner gets the direct application instead of the effect.
            SignatureSkillFx* fx = isBattleSkipMode ? nullptr : LoadSignatureFx(cast.SkillIdx);
            if (fx != nullptr) {
                eng::Routine effect = PlaySignatureFx(fx, cast);
                co_await effect;
            } else {
                HandleSignatureCast(cast);
            }
            if (!isBattleSkipMode) {
                eng::Routine anims = WaitAttackAnims();
                co_await anims;
            }
            // Once a side has nobody alive, the remaining casts are dropped, including a revive
            // that might still be waiting among them.
            if (!AnyAlive(list_ManagerChar) || !AnyAlive(list_EnemyChar)) {
                co_return;
            }
        }
    }
}

// Follows the order and the early stop of ExecuteSignatureSkills without cut-ins, effects or
// waits, so a change to one loop belongs in the other as well.
void BattleManager::RunSignatureSkillSync() {
    for (int priority = 0; priority <= 2; ++priority) {
        for (const BattleSkillCast& cast : CollectSignatureCasts(priority)) {
            HandleSignatureCast(cast);
            if (!AnyAlive(list_ManagerChar) || !AnyAlive(list_EnemyChar)) {
                return;
            }
        }
    }
}

// Runs both effects of a row and gathers their hits in one list. Deferred casts pass playAttackAni
// as false, because there the impacts of the effect present the damage.
void BattleManager::ApplySignatureSkillEffects(InGameBattleChar* caster, const Manager_Skill_InfoData* row, int level,
                                               std::vector<DamageHitResult>& hitResults, bool playAttackAni) {
    hitResults.clear();
    if (caster == nullptr || row == nullptr) {
        return;
    }
    const float value1 = ManagerSystem::GetSkillValue(row, level);
    const float value2 = ManagerSystem::GetSkillValue2(row, level);
    const int turn1 = ManagerSystem::GetSkillApplyTurn(row, level);
    const int turn2 = ManagerSystem::GetSkillApplyTurn2(row, level);
    // A revive second comes first, so the first effect (a heal of all allies) reaches the revived one too.
    if (row->_skill_type_2 == static_cast<int>(Skill::REVIVE)) {
        // The order matters because each call looks up its own targets: an ALL_ALLY lookup made
        // before the revive would leave out the fighter who is still down.
        ApplySkillEffect(caster, row->_skill_type_2, row->_target_type_2, value2, turn2, hitResults);
        ApplySkillEffect(caster, row->_skill_type, row->_target_type, value1, turn1, hitResults);
    } else {
        ApplySkillEffect(caster, row->_skill_type, row->_target_type, value1, turn1, hitResults);
        ApplySkillEffect(caster, row->_skill_type_2, row->_target_type_2, value2, turn2, hitResults);
    }
    RedrawInfo(false);
    if (!isBattleSkipMode && playAttackAni && !hitResults.empty()) {
        caster->StartSkillAttackAni(hitResults, row->_idx);
    }
}

// Applies one of a row's two effects. An applyTurn of 0 or less means something different by type:
// the long duration for attack, evasion and critical buffs, one turn for a stun or damage
// reduction, and an immediate heal for HEAL_HP.
void BattleManager::ApplySkillEffect(InGameBattleChar* caster, int skillType, int targetType, float value,
                                     int applyTurn, std::vector<DamageHitResult>& hitResults) {
    if (skillType == static_cast<int>(Skill::NONE) || caster == nullptr) {
        return;
    }
    const std::vector<InGameBattleChar*> targets = ResolveSkillTargets(caster, targetType);
    const int buffTurn = applyTurn <= 0 ? InGameBattleChar::BattleLongBuffTurn : applyTurn;
    // Tests each target just before acting on it, since damage dealt earlier in the same cast may
    // have killed it.
    auto eachAlive = [&targets](const auto& action) {
        for (InGameBattleChar* t : targets) {
            if (IsPresentAlive(t)) {
                action(*t);
            }
        }
    };
    // When damage is deferred, the hits are still worked out and returned, but their HP cost is
    // left to the impacts.
    const bool applyHp = !isDeferSkillDamage;
    switch (static_cast<Skill>(skillType)) {
    case Skill::DAMAGE_REDUCE:
        eachAlive([&](InGameBattleChar& t) { t.AddBuff(Buff::DAMAGE_REDUCE, std::max(1, applyTurn), value); });
        break;
    case Skill::STUN:
        // A stun may carry damage as well. The damage goes first, so a target it kills is not
        // stunned; when damage is deferred, the target is still alive here and receives the stun.
        if (value > 0.f) {
            ApplySkillDamageToResolvedTargets(targets, InGameBattleChar::CalcPercent(caster->Atk(), value), hitResults,
                                              applyHp);
        }
        eachAlive([&](InGameBattleChar& t) { t.AddBuff(Buff::STUN, std::max(1, applyTurn), 0.f); });
        break;
    case Skill::DAMAGE:
        ApplySkillDamageToResolvedTargets(targets, InGameBattleChar::CalcPercent(caster->Atk(), value), hitResults,
                                          applyHp);
        break;
    case Skill::DEBUFF_HP:
        eachAlive([&](InGameBattleChar& t) { t.ReduceMaxHpPercent(value); });
        break;
    case Skill::DEBUFF_ATK:
        eachAlive([&](InGameBattleChar& t) { t.ReduceAtkPercent(value); });
        break;
    case Skill::HEAL_HP:
        if (applyTurn <= 0) {
            eachAlive([&](InGameBattleChar& t) { t.HealMaxHpPercent(value); });
        } else {
            eachAlive([&](InGameBattleChar& t) { t.AddBuff(Buff::DOT_HEAL, applyTurn, value); });
        }
        break;
    case Skill::BUFF_CRIT_RATE:
        eachAlive([&](InGameBattleChar& t) { t.AddBuff(Buff::CRIT_RATE, buffTurn, value); });
        break;
    case Skill::BUFF_CRIT_DAMAGE:
        eachAlive([&](InGameBattleChar& t) { t.AddBuff(Buff::CRIT_DAMAGE, buffTurn, value); });
        break;
    case Skill::BUFF_ATK:
        eachAlive([&](InGameBattleChar& t) { t.AddBuff(Buff::ATK_UP, buffTurn, value); });
        break;
    case Skill::BUFF_EVASION:
        eachAlive([&](InGameBattleChar& t) { t.AddBuff(Buff::EVASION_UP, buffTurn, value); });
        break;
    case Skill::REVIVE:
        // Needs its own loop because eachAlive would pass over exactly those who are to be
        // revived. Targets still standing are left alone.
        for (InGameBattleChar* t : targets) {
            if (t != nullptr && t->IsDie()) {
                t->Revive(value);
                // Recorded after the revive, so the HP noted is what the fighter came back with.
                // castSkill is whatever the caller set before this cast.
                Record(BattleStepRecord::Kind::Revive, caster, t, castSkill, t->Hp, false, false);
            }
        }
        break;
    case Skill::EXECUTE:
        // Whether a target is low enough can be judged only after the impacts have taken their HP,
        // so it is just noted here. The percentage is shared by the whole list, so a second
        // execute in the same cast would replace the first one's value.
        if (isDeferSkillDamage) {
            for (InGameBattleChar* t : targets) {
                list_SignatureExecuteTarget.emplace_back(t);
            }
            signatureExecutePercent = value;
        } else {
            ExecuteLowHpTargets(targets, value, hitResults);
        }
        break;
    default:
        break;
    }
}

// ---- deferred signature damage

void BattleManager::SetSignaturePendingDamage(const std::vector<DamageHitResult>& hitResults, int hitCount) {
    // Replaces any earlier entries. An evaded hit is kept with no damage, so that its impacts can
    // still be shown, and the hit count is at least 1 so that the first impact can finish the
    // entry.
    list_SignaturePendingDamage.clear();
    for (const DamageHitResult& result : hitResults) {
        list_SignaturePendingDamage.push_back(SignaturePendingDamage{
            result, result.IsEvasion ? eng::BigInteger(0) : result.Damage, std::max(hitCount, 1)});
    }
}

// Takes one impact's share of the stored damage. A target without an entry is ignored here, so one
// listed only for execution is dealt with in FlushSignaturePendingDamage.
void BattleManager::ApplySignaturePendingHit(InGameBattleChar* target) {
    auto it = std::find_if(list_SignaturePendingDamage.begin(), list_SignaturePendingDamage.end(),
                           [target](const SignaturePendingDamage& p) { return p.Result.Target.Get() == target; });
    // The null test is needed even after a match, because an entry whose fighter is gone would
    // compare equal to a null target.
    if (it == list_SignaturePendingDamage.end() || target == nullptr) {
        return;
    }
    // Dividing what is left by the hits left lets the last impact absorb the rounding. 100 over 3
    // hits gives 33, then 67 / 2 = 33, then the remaining 34, which adds up to exactly 100.
    const eng::BigInteger part = it->HitsLeft > 1 ? it->Remaining / eng::BigInteger(it->HitsLeft) : it->Remaining;
    it->Remaining -= part;
    --it->HitsLeft;
    const bool last = it->HitsLeft <= 0;
    // Copied because erasing the entry below would leave the iterator unusable, while the result
    // is still needed for display.
    const DamageHitResult result = it->Result;
    if (last) {
        list_SignaturePendingDamage.erase(it);
    }
    // Tested after the bookkeeping, so impacts on a fallen target still use up its entry and leave
    // nothing for the flush.
    if (!target->IsAlive()) {
        return;
    }
    if (part > 0) {
        target->Damage(part);
    }
    target->ShowSignatureHitDamage(result, part);
    // The execution waits for the final share; judged earlier, it would see HP that is about to
    // drop further.
    if (last) {
        ApplySignatureExecute(target);
    }
    RedrawInfo(false);
}

void BattleManager::ApplySignatureExecute(InGameBattleChar* target) {
    auto it = std::find_if(list_SignatureExecuteTarget.begin(), list_SignatureExecuteTarget.end(),
                           [target](const auto& t) { return t.Get() == target; });
    if (it == list_SignatureExecuteTarget.end()) {
        return;
    }
    // Removed before the tests, so the target is judged once per listing and a failed check is not
    // repeated by the flush.
    list_SignatureExecuteTarget.erase(it);
    if (!IsPresentAlive(target)) {
        return;
    }
    // Reaching the threshold exactly is enough: at a threshold of 300, a target with 300 HP falls
    // and one with 301 survives.
    if (target->Hp <= InGameBattleChar::CalcPercent(target->MaxHp, signatureExecutePercent)) {
        // Copied first because the call below lowers Hp, and the same amount is needed afterwards
        // for the number shown.
        const eng::BigInteger damage = target->Hp;
        target->Damage(damage);
        target->ShowSignatureHitDamage(DamageHitResult{eng::Ref<InGameBattleChar>(target), damage, false, false},
                                       damage);
    }
}

// Settles what the impacts left over, in a single step per entry and without hit numbers. If one
// of three hits on 100 damage landed, the remaining 67 is dealt here. Executions come last so that
// they are judged on the final HP.
void BattleManager::FlushSignaturePendingDamage() {
    if (list_SignaturePendingDamage.empty() && list_SignatureExecuteTarget.empty()) {
        return;
    }
    for (SignaturePendingDamage& pending : list_SignaturePendingDamage) {
        InGameBattleChar* target = pending.Result.Target.Get();
        if (IsPresentAlive(target) && pending.Remaining > 0) {
            target->Damage(pending.Remaining);
        }
    }
    list_SignaturePendingDamage.clear();
    // The loop needs a copy because ApplySignatureExecute erases from the list itself.
    const auto targets = list_SignatureExecuteTarget;
    for (const auto& target : targets) {
        ApplySignatureExecute(target.Get());
    }
    list_SignatureExecuteTarget.clear();
    RedrawInfo(false);
}
