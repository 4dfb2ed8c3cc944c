/*
 * Resolves the rules of a battle turn: who is struck, how much HP goes, who can be revived and
 * whether the fight continues. BeginTurnCombat opens a turn, and ContinueTurnCombatAfterSkill runs
 * the two normal attack phases with a check for a wiped-out side around each. Skill damage and
 * executes gather in a hit list supplied by the caller. Their step records read castCaster and
 * castSkill, so both must already hold the cast being applied.
 */
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/stage/BattleManager.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/GameRoot.h"

#include <algorithm>
#include <cstdlib>

namespace {
using Buff = ConfigEnums::E_BATTLE_BUFF_STATE;
} // namespace

// A living opponent with the attacker's own PosOrder wins outright; otherwise the nearest by
// PosOrder is taken, and on a tie the lower one. An attacker at 2 facing living opponents at 1 and
// 3 finds both at distance 1 and gets the one at 1. Null when no opponent is alive.
InGameBattleChar* BattleManager::FindBattleTarget(const InGameBattleChar* attacker, const Fighters& opponents) const {
    if (attacker == nullptr) {
        return nullptr;
    }
    for (const auto& opponent : opponents) {
        if (IsPresentAlive(opponent.Get()) && opponent->PosOrder == attacker->PosOrder) {
            return opponent.Get();
        }
    }
    InGameBattleChar* best = nullptr;
    int bestDistance = 0;
    for (const auto& opponent : opponents) {
        InGameBattleChar* o = opponent.Get();
        if (!IsPresentAlive(o)) {
            continue;
        }
        const int distance = std::abs(o->PosOrder - attacker->PosOrder);
        if (best == nullptr || distance < bestDistance || (distance == bestDistance && o->PosOrder < best->PosOrder)) {
            best = o;
            bestDistance = distance;
        }
    }
    return best;
}

// Takes the target's DAMAGE_REDUCE share off the damage, never going below zero: if that share of
// 200 comes to 50, 150 is returned. A null target, or damage of zero or less, gives the input back
// unchanged. HP is not touched here.
eng::BigInteger BattleManager::ApplyIncomingDamage(const InGameBattleChar* target,
                                                   const eng::BigInteger& damage) const {
    if (target == nullptr || damage <= 0) {
        return damage;
    }
    const float reduce = target->GetBuffValue(Buff::DAMAGE_REDUCE);
    if (!(reduce > 0.f)) {
        return damage;
    }
    eng::BigInteger result = damage - InGameBattleChar::CalcPercent(damage, reduce);
    return result <= 0 ? eng::BigInteger(0) : result;
}

// Critical is settled before evasion, so a step record can be both critical and evaded. HP falls
// here, before the animation starts.
void BattleManager::ExecuteNormalAttack(InGameBattleChar* attacker, InGameBattleChar* target) {
    if (attacker == nullptr || target == nullptr) {
        return;
    }
    const bool critical = attacker->IsCriticalDmg();
    const eng::BigInteger damage = critical ? attacker->GetCritDamage() : attacker->Atk();
    const bool evaded = target->IsEvasion();
    eng::BigInteger dealt(0);
    if (!evaded) {
        dealt = ApplyIncomingDamage(target, damage);
        if (dealt > 0) {
            target->Damage(dealt);
        }
    }
    // A blow reduced to nothing is passed on as evaded. On a real evasion the animation still
    // receives the full damage figure, while the record gets 0.
    const bool shownEvaded = evaded || dealt <= 0;
    const eng::BigInteger shown = evaded ? damage : dealt;
    Record(BattleStepRecord::Kind::Attack, attacker, target, 0, shownEvaded ? eng::BigInteger(0) : dealt, shownEvaded,
           critical);
    if (!isBattleSkipMode) {
        attacker->StartAttackAni(DamageHitResult{eng::Ref<InGameBattleChar>(target), shown, shownEvaded, critical});
    }
}

// One side strikes in line-up order from startIndex, a negative start counting as 0. The phase
// ends as soon as no opponent is alive, so attackers further down the order do not act.
void BattleManager::RunNormalAttackPhase(const Fighters& attackers, const Fighters& opponents, int startIndex,
                                         bool isManager) {
    // A copy: a revive or a line-up change never reorders the phase under way.
    const Fighters order = attackers;
    battleTurnPhase = isManager ? E_BATTLE_TURN_PHASE::TurnManagerAttack : E_BATTLE_TURN_PHASE::TurnEnemyAttack;
    // A reference to the member, so progress can be read outside the phase: the index is i while
    // fighter i acts and i + 1 once it is done or passed over. Starting at 2 in a line-up of 5
    // leaves it at 5 if an opponent survives.
    int& index = isManager ? battleManagerAttackIndex : battleEnemyAttackIndex;
    for (int i = std::max(startIndex, 0); i < static_cast<int>(order.size()); ++i) {
        index = i;
        InGameBattleChar* attacker = order[static_cast<size_t>(i)].Get();
        if (!IsPresent(attacker) || !attacker->CanBattleAct()) {
            index = i + 1;
            continue;
        }
        // Looked up afresh for each attacker, so a target felled earlier in the phase is not
        // chosen again.
        if (InGameBattleChar* target = FindBattleTarget(attacker, opponents)) {
            ExecuteNormalAttack(attacker, target);
        }
        index = i + 1;
        if (!AnyAlive(opponents)) {
            return;
        }
    }
}

// Strikes each distinct living target with the same base damage, then applies evasion and
// reduction per target. With isApplyHp false no HP is taken and no step is recorded; only the hit
// list is filled, so the loss can follow later. The return value is the size of the whole list,
// entries from earlier calls included.
int BattleManager::ApplySkillDamageToResolvedTargets(const std::vector<InGameBattleChar*>& targets,
                                                     const eng::BigInteger& skillDmg,
                                                     std::vector<DamageHitResult>& hitResults, bool isApplyHp) {
    if (targets.empty() || skillDmg <= 0) {
        return static_cast<int>(hitResults.size());
    }
    std::vector<const InGameBattleChar*> seen;
    for (InGameBattleChar* target : targets) {
        // A target listed twice is struck once; without this it would lose HP twice and its entry
        // would add both blows.
        if (std::find(seen.begin(), seen.end(), target) != seen.end()) {
            continue;
        }
        seen.push_back(target);
        if (!IsPresentAlive(target)) {
            continue;
        }
        const bool evaded = target->IsEvasion();
        eng::BigInteger dealt(0);
        if (!evaded) {
            dealt = ApplyIncomingDamage(target, skillDmg);
            if (dealt > 0 && isApplyHp) {
                target->Damage(dealt);
            }
        }
        const bool shownEvaded = evaded || dealt <= 0;
        AddHitResult(hitResults, target, evaded ? skillDmg : dealt, shownEvaded);
        if (isApplyHp) {
            Record(BattleStepRecord::Kind::Skill, castCaster.Get(), target, castSkill,
                   shownEvaded ? eng::BigInteger(0) : dealt, shownEvaded, false);
        }
    }
    return static_cast<int>(hitResults.size());
}

// The threshold is inclusive: if the percent of MaxHp comes to 150, a target at 150 is executed
// and one at 151 is spared. Neither evasion nor damage reduction is consulted.
void BattleManager::ExecuteLowHpTargets(const std::vector<InGameBattleChar*>& targets, float percent,
                                        std::vector<DamageHitResult>& hitResults) {
    for (InGameBattleChar* target : targets) {
        if (!IsPresentAlive(target)) {
            continue;
        }
        if (target->Hp <= InGameBattleChar::CalcPercent(target->MaxHp, percent)) {
            // Copied before the blow, because the hit list and the record still need the amount
            // after Damage has run.
            const eng::BigInteger damage = target->Hp;
            target->Damage(damage);
            AddHitResult(hitResults, target, damage, false);
            Record(BattleStepRecord::Kind::Execute, castCaster.Get(), target, castSkill, damage, false, false);
        }
    }
}

// Keeps one entry per target. Hits add up, so 100 then 50 gives 150; an evasion after a hit
// changes nothing; a hit after an evasion replaces the figure, so an evaded 80 followed by 50
// leaves 50.
void BattleManager::AddHitResult(std::vector<DamageHitResult>& hitResults, InGameBattleChar* target,
                                 const eng::BigInteger& damage, bool isEvasion) {
    for (DamageHitResult& entry : hitResults) {
        if (entry.Target.Get() != target) {
            continue;
        }
        if (isEvasion) {
            return;
        }
        entry.Damage = entry.IsEvasion ? damage : entry.Damage + damage;
        entry.IsEvasion = false;
        return;
    }
    hitResults.push_back(DamageHitResult{eng::Ref<InGameBattleChar>(target), damage, isEvasion, false});
}

// Ranks the fallen allies by highest grade, then highest level, then lowest DeathOrder. Null when
// nobody is down.
InGameBattleChar* BattleManager::FindReviveTarget(const Fighters& allies) const {
    // Asked from a skill wave after its waits, which may resume once the root is gone at shutdown.
    GameRoot* root = GameRoot::Instance();
    const Tables* tables = Tables::Instance();
    const Table<Manager_InfoData>* infos = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
    InGameBattleChar* best = nullptr;
    int bestGrade = 0;
    int bestLevel = 0;
    for (const auto& ally : allies) {
        InGameBattleChar* f = ally.Get();
        if (!IsPresent(f) || !f->IsDie()) {
            continue;
        }
        int grade = 0;
        int level = 0;
        // Enemies keep grade and level 0, so among them DeathOrder alone decides. A manager's
        // grade also counts as 0 without its table row, and its level without the root.
        if (!f->IsEnemy) {
            const Manager_InfoData* info = infos != nullptr ? infos->GetData(f->CharIdx) : nullptr;
            grade = info != nullptr ? info->_grade : 0;
            level = root != nullptr ? root->ManagerSystem().GetLevel(f->CharIdx) : 0;
        }
        const bool better = best == nullptr || grade > bestGrade || (grade == bestGrade && level > bestLevel) ||
                            (grade == bestGrade && level == bestLevel && f->DeathOrder < best->DeathOrder);
        if (better) {
            best = f;
            bestGrade = grade;
            bestLevel = level;
        }
    }
    return best;
}

void BattleManager::SetBuffMinTurn() {
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            if (IsPresentAlive(fighter.Get())) {
                fighter->MinBuffTurn();
            }
        }
    }
}

// False means the battle is already decided. playerVictory is only ever set to true, so the caller
// has to pass it in as false for a defeat to read as one. The managers are tested first, which
// makes a double wipe-out a defeat.
bool BattleManager::BeginTurnCombat(bool& playerVictory) {
    TurnChanged();
    if (!AnyAlive(list_ManagerChar)) {
        return false;
    }
    if (!AnyAlive(list_EnemyChar)) {
        playerVictory = true;
        return false;
    }
    // Two separate passes: turn-start HP is saved for the living of both sides before the first
    // StartDotHeal, so no saved value is taken after a heal of the same turn.
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            if (IsPresentAlive(fighter.Get())) {
                fighter->SaveTurnStartHp();
            }
        }
    }
    for (const Fighters* side : {&list_ManagerChar, &list_EnemyChar}) {
        for (const auto& fighter : *side) {
            if (IsPresentAlive(fighter.Get())) {
                fighter->StartDotHeal();
            }
        }
    }
    return true;
}

// Makes the same test as BeginTurnCombat without announcing a turn or touching a fighter, so it
// can be repeated between phases.
bool BattleManager::CheckBattleContinue(bool& playerVictory) const {
    if (!AnyAlive(list_ManagerChar)) {
        return false;
    }
    if (!AnyAlive(list_EnemyChar)) {
        playerVictory = true;
        return false;
    }
    return true;
}

// The managers' phase finishes before any enemy strikes, and enemies wiped out in it never answer.
// The start indices let either phase begin partway through its line-up.
bool BattleManager::ContinueTurnCombatAfterSkill(int managerStartIndex, int enemyStartIndex, bool& playerVictory) {
    if (!CheckBattleContinue(playerVictory)) {
        return false;
    }
    RunNormalAttackPhase(list_ManagerChar, list_EnemyChar, managerStartIndex, true);
    if (!CheckBattleContinue(playerVictory)) {
        return false;
    }
    RunNormalAttackPhase(list_EnemyChar, list_ManagerChar, enemyStartIndex, false);
    return CheckBattleContinue(playerVictory);
}

// Shifts nudge steps by comparing HP with the target's: 300 facing 200 gives +1, and -1 for the
// weaker one if the two target each other. Equal HP changes nothing.
void BattleManager::ApplyBattleHpNudgeAfterTurn() {
    if (isBattleSkipMode) {
        return;
    }
    auto nudgeSide = [this](const Fighters& side, const Fighters& opponents) {
        for (const auto& fighter : side) {
            InGameBattleChar* f = fighter.Get();
            if (!IsPresentAlive(f)) {
                continue;
            }
            InGameBattleChar* target = FindBattleTarget(f, opponents);
            if (!IsPresentAlive(target)) {
                continue;
            }
            // Set when a living opponent other than f's own target aims at f, and f then keeps its
            // step. A lone manager facing two enemies is aimed at by both, so it stays put.
            bool foreign = false;
            for (const auto& other : opponents) {
                if (other.Get() != target && IsPresentAlive(other.Get()) && FindBattleTarget(other.Get(), side) == f) {
                    foreign = true;
                }
            }
            if (foreign) {
                continue;
            }
            // Only a mutual pair can push f back. A fighter whose target is aiming at someone else
            // can gain a step but not lose one.
            const bool mutual = FindBattleTarget(target, side) == f;
            int change = 0;
            if (f->Hp > target->Hp) {
                change = 1;
            } else if (mutual && f->Hp < target->Hp) {
                change = -1;
            }
            if (change != 0) {
                f->SetBattleNudgeStep(f->BattleNudgeStep() + change, 0.8f);
            }
        }
    };
    nudgeSide(list_ManagerChar, list_EnemyChar);
    nudgeSide(list_EnemyChar, list_ManagerChar);
}
