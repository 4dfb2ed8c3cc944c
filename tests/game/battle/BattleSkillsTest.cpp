/*
 * Checks how skills act in a battle: the order in a wave, which types act at the start, the proc
 * roll, signatures, and damage dealt in parts. Skill rows are written as table text and given to
 * manager 1, then Line places it against the foes. Most tests run a single wave or signature phase
 * synchronously and read hit points, buffs and `steps`; the last one plays whole battles and skips
 * them at different moments.
 */
#include "game/battle/BattleTestSupport.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleFixture;
using battletest::Foe;
using Buff = ConfigEnums::E_BATTLE_BUFF_STATE;
using eng::BigInteger;

// A skill row: idx, signature, type, type2, cast, target, target2, apply, apply2, percent, value, value2.
std::string Skill(int idx, int sig, int type, int type2, int cast, int target, int target2, const char* apply,
                  const char* apply2, const char* percent, const char* value, const char* value2) {
    return std::to_string(idx) + "," + std::to_string(sig) + "," + std::to_string(type) + "," + std::to_string(type2) +
           "," + std::to_string(cast) + "," + std::to_string(target) + "," + std::to_string(target2) + ",1," + apply +
           "," + apply2 + "," + percent + "," + value + "," + value2 + ",n,d,s,Dynamic_Icon_Skill_01,,";
}

class BattleSkillsTest : public BattleFixture {
public:
    // Manager 1 (atk 20, hp 120) carries the skills; stage 1 has the foes.
    void Line(const std::string& skills, const std::vector<Foe>& foes, std::vector<int> deck = {1}) {
        std::vector<std::string> rows{ManagerRow(1, skills)};
        for (int m : deck) {
            if (m != 1 && m > 0) {
                rows.push_back(ManagerRow(m));
            }
            if (m > 0) {
                Own(m, 1);
            }
        }
        UseManagers(rows);
        UseStages({foes});
        Deck(std::move(deck));
        Place();
    }
    // These two run one wave by itself, outside the turn loop, so a test can count exactly what
    // that wave did.
    void BattleStartWave() { battle->RunSkillWaveSync(BattleManager::CastType::BATTLE_START, false); }
    void AttackWave() { battle->RunSkillWaveSync(BattleManager::CastType::ON_ATTACK, true); }
};

TEST_F(BattleSkillsTest, WavesFireProtectionThenControlThenDamage) {
    // Pairs of skill type and priority, where the lower number fires first: 0 protects, 1
    // controls, 2 deals damage. Type 0 lands in the last group.
    const std::pair<int, int> cases[] = {{1, 0}, {6, 0}, {11, 0}, {2, 1}, {4, 1}, {5, 1}, {3, 2}, {12, 2}, {0, 2}};
    for (const auto& [type, priority] : cases) {
        EXPECT_EQ(BattleManager::GetSkillFirePriority(type), priority) << type;
    }
    // A damage skill listed first still fires after the shield listed second.
    UseSkills(
        {Skill(1, 0, 3, 0, 2, 1, 0, "-1", "", "0", "100", ""), Skill(2, 0, 1, 0, 2, 3, 0, "1", "", "0", "50", "")});
    Line("1|2", {{1, 1000, 1}});
    AttackWave();
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(Manager(0)->IsBuff(Buff::DAMAGE_REDUCE));
    EXPECT_EQ(steps[0].skillIdx, 1);
    // A value of 100 means 100 % of the attack of 20, so 1000 becomes 980. The shield leaves a
    // buff but no step, which is why only one step is expected.
    EXPECT_EQ(Enemy(0)->Hp, BigInteger(980));
}

TEST_F(BattleSkillsTest, OnlyFiveTypesActAtBattleStart) {
    struct Case {
        int type;
        int target;
        bool acts;
    };
    // 4 DEBUFF_HP, 5 DEBUFF_ATK at all enemies; 6 HEAL_HP, 7 CRIT_RATE, 8 CRIT_DAMAGE, 9 BUFF_ATK, 11 REVIVE,
    // 1 DAMAGE_REDUCE at self.
    const Case cases[] = {{4, 2, true}, {5, 2, true},  {6, 3, true},   {7, 3, true},
                          {8, 3, true}, {9, 3, false}, {11, 3, false}, {1, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        UseSkills({Skill(1, 0, c.type, 0, 1, c.target, 0, "-1", "", "100", "50", "")});
        Line("1", {{1, 1000, 100}});
        BattleStartWave();
        // One check serves all types: an enemy lost hit points or attack, or the manager gained a
        // buff. The heal lands on a manager at full hit points, so it can show only as a buff.
        const bool changed =
            Enemy(0)->Hp < BigInteger(1000) || Enemy(0)->Atk() < BigInteger(100) || !Manager(0)->BuffStates().empty();
        EXPECT_EQ(changed, c.acts);
    }
}

TEST_F(BattleSkillsTest, AProcChanceOfZeroAlwaysFiresAndOneOfHundredFailsOnlyOnADrawOfHundred) {
    UseSkills({Skill(1, 0, 3, 0, 2, 1, 0, "-1", "", "100", "100", "")});
    Line("1", {{1, 100000, 1}});
    // The skill fires when the draw is below its chance, so with a chance of 100 the top draw of
    // exactly 100 still fails and 99.9 passes.
    ASSERT_TRUE(random.PushFloat(0.f, 100.f, 100.f));
    AttackWave();
    EXPECT_TRUE(steps.empty());
    ASSERT_TRUE(random.PushFloat(0.f, 100.f, 99.9f));
    AttackWave();
    EXPECT_EQ(steps.size(), 1u);

    UseSkills({Skill(1, 0, 3, 0, 2, 1, 0, "-1", "", "0", "100", "")});
    // Placing again builds new fighters, so the manager carries the rewritten skill row.
    Place();
    const size_t pending = random.Pending();
    AttackWave();
    // The list wasn't cleared, so two means the one from before and this one.
    EXPECT_EQ(steps.size(), 2u);
    EXPECT_EQ(random.Pending(), pending) << "no roll for a chance of 0";
}

TEST_F(BattleSkillsTest, ASignatureFiresOnceWhenReadyAndInATrialFromTurnFour) {
    // HP-below 50 %: a big hit on all enemies.
    UseSkills({Skill(101, 1, 3, 0, 5, 2, 0, "-1", "", "50", "100", "")});
    Line("101", {{1, 10000, 1}});
    // Set by hand because the turn loop doesn't run here.
    battle->battleTurn = 1;
    battle->RunSignatureSkillSync();
    EXPECT_TRUE(steps.empty()) << "full hit points";
    // 60 of 120 leaves exactly 50 %, which already counts as low enough.
    Manager(0)->Damage(BigInteger(60));
    battle->RunSignatureSkillSync();
    battle->RunSignatureSkillSync();
    EXPECT_EQ(steps.size(), 1u) << "once per battle";

    Battles().trialManagerIdx = 1;
    UseEnemies({"1,1,1,,Enemy_1", "2,1,1,,Enemy_2", "3,1,1,,Enemy_3", "4,1,1,,Enemy_4", "5,1,1,,Enemy_5"});
    // The trial also fields its guests, so they need rows besides the manager being tried.
    UseManagers({ManagerRow(1, "101"), ManagerRow(2), ManagerRow(3), ManagerRow(7)});
    Place();
    steps.clear();
    for (int turn = 1; turn <= 3; ++turn) {
        battle->battleTurn = turn;
        battle->RunSignatureSkillSync();
    }
    EXPECT_TRUE(steps.empty());
    battle->battleTurn = 4;
    battle->RunSignatureSkillSync();
    EXPECT_FALSE(steps.empty()) << "turn 4 of a trial, at full hit points";
    Battles().trialManagerIdx = 0;
}

TEST_F(BattleSkillsTest, ASecondReviveIsDroppedOnceTheFirstBroughtBackTheOnlyDeadAlly) {
    // Both managers carry a revive of the dead ally (on own side's death), second effect a heal of all.
    UseSkills({Skill(101, 1, 6, 11, 4, 5, 6, "-1", "-1", "100", "10", "50")});
    UseManagers({ManagerRow(1, "101"), ManagerRow(2, "101"), ManagerRow(3)});
    for (int m : {1, 2, 3}) {
        Own(m, 1);
    }
    UseStages({{{1, 10000, 1}}});
    Deck({1, 2, 3});
    Place();
    Manager(2)->Damage(BigInteger(1000));
    battle->RunSignatureSkillSync();
    EXPECT_TRUE(Manager(2)->IsAlive());
    // Revived at 50 % (60), then healed by 10 % of the maximum (12) as the revive came first.
    EXPECT_EQ(Manager(2)->Hp, BigInteger(72));
    EXPECT_TRUE(Manager(0)->IsUsedSignatureSkill(101));
    // A dropped cast isn't marked as used, so manager 2 keeps its signature for a later death.
    EXPECT_FALSE(Manager(1)->IsUsedSignatureSkill(101)) << "nobody left to revive: the cast is dropped";
}

TEST_F(BattleSkillsTest, DeferredSignatureDamageIsSplitOverHitsAndFlushedForTargetsNeverHit) {
    Line("", {{1, 1000, 1}, {2, 1000, 1}, {3, 1000, 1}});
    std::vector<BattleManager::DamageHitResult> hits{
        {eng::Ref<InGameBattleChar>(Enemy(0)), BigInteger(10), false, false},
        {eng::Ref<InGameBattleChar>(Enemy(1)), BigInteger(10), false, false},
        {eng::Ref<InGameBattleChar>(Enemy(2)), BigInteger(10), false, false}};
    battle->SetSignaturePendingDamage(hits, 3);
    std::vector<BigInteger> taken;
    for (int i = 0; i < 3; ++i) {
        const BigInteger before = Enemy(0)->Hp;
        battle->ApplySignaturePendingHit(Enemy(0));
        taken.push_back(before - Enemy(0)->Hp);
    }
    // 10 over three hits is 3 each, and the last takes what remains, 4, so rounding loses nothing
    // and the parts add up to 10.
    EXPECT_EQ(taken, (std::vector<BigInteger>{BigInteger(3), BigInteger(3), BigInteger(4)}));

    battle->ApplySignaturePendingHit(Enemy(1));
    Enemy(1)->Damage(BigInteger(2000));
    // Enemy 1 has taken one part and then fallen from other damage; its remaining parts must not
    // take it below 0.
    battle->ApplySignaturePendingHit(Enemy(1));
    EXPECT_EQ(Enemy(1)->Hp, BigInteger(0)) << "a fallen target takes no further part";

    battle->FlushSignaturePendingDamage();
    EXPECT_EQ(Enemy(2)->Hp, BigInteger(990)) << "never hit: dealt in one piece at the end";
    // Nothing may stay pending, or it would be dealt again with the next signature.
    EXPECT_TRUE(battle->PendingSignatureDamage().empty());
}

// A skip asked at any point reaches one outcome, clears once and applies the battle-start casts once.
TEST_F(BattleSkillsTest, ASkipAnywhereReachesTheSameOutcomeOnce) {
    // Battle start: a 10 % HP debuff on all enemies; attack wave: a damage skill every turn.
    UseSkills(
        {Skill(1, 0, 4, 0, 1, 2, 0, "-1", "", "100", "10", ""), Skill(2, 0, 3, 0, 2, 1, 0, "-1", "", "0", "50", "")});
    struct Case {
        const char* name;
        double afterSeconds;
    };
    const Case cases[] = {
        {"intro", 0.0}, {"battle-start wave", 0.5}, {"attack wave", 1.5}, {"turn end", 2.3}, {"finishing", 60.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Events, steps and stage carry over between cases, so they are reset; otherwise the
        // single clear expected below would be counted on top of earlier ones.
        analytics.events.clear();
        steps.clear();
        Record().Stage = 1;
        Line("1|2", {{1, 400, 5}});
        battle->turnResolveDelay = 0.5f;
        battle->StartBattle();
        Seconds(c.afterSeconds);
        battle->RequestBattleSkip();
        Seconds(3.0);
        EXPECT_FALSE(battle->isBattleStart);
        EXPECT_EQ(EventCount("m_manager_stage_clear"), 1);
        // 400 less the one 10 % debuff (40) leaves 360: the attack (20) and the skill (10) need 12 turns.
        EXPECT_TRUE(Enemy(0)->IsDie());
        // The turn count also shows that the debuff was applied once: twice would leave about 320,
        // and at 30 a turn the battle would end on turn 11.
        EXPECT_EQ(LastTurn(), 12);
    }
}

} // namespace
