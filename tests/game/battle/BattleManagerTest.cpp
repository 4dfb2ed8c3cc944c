/*
 * Checks the rules of the stage battle: who is attacked, how a blow is rolled, who is revived
 * first, when a battle ends and which fighters are placed. Tests write small tables, set ownership
 * and deck, and only then call Place, which builds both sides from them. Some run a whole battle,
 * others call one rule on fighters made by hand. Chance is controlled by pushing draws in the
 * order they are used, or by a seed, and the blows are read back from `steps`.
 */
#include "game/battle/BattleTestSupport.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleFixture;
using battletest::Foe;
using Buff = ConfigEnums::E_BATTLE_BUFF_STATE;
using eng::BigInteger;

class BattleManagerTest : public BattleFixture {
public:
    // Stage 1 with the foes and a deck of managers (all owned at level 1, grade 1: atk 20, hp 120).
    void Line(const std::vector<Foe>& foes, const std::vector<int>& deck) {
        std::vector<std::string> rows;
        for (int m : deck) {
            if (m > 0) {
                rows.push_back(ManagerRow(m));
                Own(m, 1);
            }
        }
        UseManagers(rows);
        UseStages({foes});
        Deck(deck);
        Place();
    }
    // Makes a fighter that belongs to neither side's list, with attack 10 and index slot + 1, for
    // tests that need an exact slot or hit points without tables or a deck.
    InGameBattleChar* Loose(int slot, bool isEnemy, int hp = 100) {
        auto* f = eng::GameObject::Create("Fighter")->AddComponent<InGameBattleChar>();
        f->InitBattleCharacter(slot + 1, isEnemy, slot, BigInteger(10), BigInteger(hp));
        return f;
    }
};

TEST_F(BattleManagerTest, AnAttackerTakesItsOwnSlotElseTheNearestThenTheLowerSlot) {
    struct Case {
        const char* name;
        int attackerSlot;
        std::vector<int> aliveSlots;
        int expected;
    };
    // The order inside aliveSlots has no effect, since the opponents are built from slot 0 to 4.
    // In the tie the attacker at 2 is two away from both 0 and 4 and takes 0.
    const Case cases[] = {
        {"facing", 2, {0, 2, 4}, 2},
        {"nearest", 0, {3, 1}, 1},
        {"equal distance: the lower slot", 2, {4, 0}, 0},
        {"nobody left", 1, {}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InGameBattleChar* attacker = Loose(c.attackerSlot, false);
        BattleManager::Fighters opponents;
        for (int slot = 0; slot < 5; ++slot) {
            InGameBattleChar* f = Loose(slot, true);
            if (std::find(c.aliveSlots.begin(), c.aliveSlots.end(), slot) == c.aliveSlots.end()) {
                // The fallen stay in the list, so the search has to pass over them and can't just
                // take what stands at its slot.
                f->Damage(BigInteger(1000));
            }
            opponents.emplace_back(f);
        }
        InGameBattleChar* target = battle->FindBattleTarget(attacker, opponents);
        EXPECT_EQ(target != nullptr ? target->PosOrder : -1, c.expected);
    }
}

TEST_F(BattleManagerTest, ABlowRollsCriticalThenEvasionThenTheReductionAndIsRecordedOnce) {
    UseTable("Manager_Ability", "_type,_critical_chance,_evasion_chance\n1,50,50\n");
    InGameBattleChar* attacker = Loose(0, false);
    InGameBattleChar* target = Loose(0, true, 1000);
    target->AddBuff(Buff::DAMAGE_REDUCE, 2, 50.f);
    // Critical (draw 0 < 50) for 20, not evaded (draw 99): half goes through.
    ASSERT_TRUE(random.PushFloat(0.f, 100.f, 0.f));
    ASSERT_TRUE(random.PushFloat(0.f, 100.f, 99.f));
    battle->ExecuteNormalAttack(attacker, target);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_TRUE(steps[0].isCritical);
    // Attack 10 is doubled to 20 by the critical and halved to 10 by the reduction, which takes
    // the target from 1000 to 990.
    EXPECT_EQ(steps[0].damage, BigInteger(10));
    EXPECT_EQ(target->Hp, BigInteger(990));

    // A full reduction counts as evaded.
    target->AddBuff(Buff::DAMAGE_REDUCE, 2, 100.f);
    // Both draws miss their chance of 50, so the evasion reported below can come only from the
    // full reduction.
    ASSERT_TRUE(random.PushFloat(0.f, 100.f, 99.f));
    ASSERT_TRUE(random.PushFloat(0.f, 100.f, 99.f));
    battle->ExecuteNormalAttack(attacker, target);
    EXPECT_TRUE(steps.back().isEvasion);
    EXPECT_EQ(target->Hp, BigInteger(990));

    // Two blows on one target make one hit with the summed damage; an evaded one adds nothing.
    std::vector<BattleManager::DamageHitResult> hits;
    // The landed blows 7 and 3 add up to 10, while the evaded 5 and 9 are left out. One landed
    // blow is enough to clear the evasion mark, whether an evaded one came before or after it.
    BattleManager::AddHitResult(hits, target, BigInteger(5), true);
    BattleManager::AddHitResult(hits, target, BigInteger(7), false);
    BattleManager::AddHitResult(hits, target, BigInteger(3), false);
    BattleManager::AddHitResult(hits, target, BigInteger(9), true);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Damage, BigInteger(10));
    EXPECT_FALSE(hits[0].IsEvasion);
}

TEST_F(BattleManagerTest, AnExecuteTakesTargetsAtItsShareAndSparesThoseAbove) {
    InGameBattleChar* at = Loose(0, true, 100);
    InGameBattleChar* above = Loose(1, true, 100);
    // 70 off 100 leaves exactly 30 %, which still falls to the execute; 69 off leaves 31 % and
    // survives. The recorded damage is the 30 hit points that were left.
    at->Damage(BigInteger(70));
    above->Damage(BigInteger(69));
    std::vector<BattleManager::DamageHitResult> hits;
    battle->ExecuteLowHpTargets({at, above}, 30.f, hits);
    EXPECT_TRUE(at->IsDie());
    EXPECT_TRUE(above->IsAlive());
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].Damage, BigInteger(30));
}

TEST_F(BattleManagerTest, ARevivePicksTheHighestGradeThenLevelThenTheFirstToFall) {
    // Manager 1 has the lowest grade but the highest level, so it shows that grade is compared
    // first. Managers 3 and 4 tie on both and are separated by who fell first.
    UseManagers({ManagerRow(1, "", 1), ManagerRow(2, "", 2), ManagerRow(3, "", 2), ManagerRow(4, "", 2)});
    Own(1, 9);
    Own(2, 3);
    Own(3, 5);
    Own(4, 5);
    BattleManager::Fighters side;
    // Manager 4 stands before 3 in the list but falls after it below, so the expected 3, 4 can't
    // come from the list order.
    for (int idx : {1, 2, 4, 3}) {
        auto* f = eng::GameObject::Create("Fighter")->AddComponent<InGameBattleChar>();
        f->InitBattleCharacter(idx, false, idx - 1, BigInteger(10), BigInteger(10));
        side.emplace_back(f);
    }
    for (int idx : {1, 2, 3, 4}) {
        for (const auto& f : side) {
            if (f->CharIdx == idx) {
                f->Damage(BigInteger(10));
            }
        }
    }
    std::vector<int> order;
    while (InGameBattleChar* next = battle->FindReviveTarget(side)) {
        order.push_back(next->CharIdx);
        // A revived fighter is no longer a candidate; that is what lets the loop run out and end
        // with null.
        next->Revive(10.f);
    }
    EXPECT_EQ(order, (std::vector<int>{3, 4, 2, 1}));
}

TEST_F(BattleManagerTest, AStandoffIsLostAfterTurn49) {
    // Nobody can fall in time: 49 turns at attack 1 leave the manager 71 of its 120 hit points,
    // and the foe's million is far out of reach for attack 20.
    Line({{1, 1000000, 1}}, {1});
    RunSkipped();
    EXPECT_FALSE(battle->isBattleStart);
    EXPECT_EQ(LastTurn(), 49);
    EXPECT_EQ(Record().Stage, 1);
    EXPECT_EQ(EventCount("m_manager_stage_fail"), 1);
    EXPECT_EQ(EventCount("m_manager_stage_clear"), 0);
}

TEST_F(BattleManagerTest, BothSidesDownAtOnceIsADefeatAndManagersAttackFirst) {
    Line({{1, 20, 1000}}, {1});
    bool victory = false;
    Enemy(0)->Damage(BigInteger(20));
    Manager(0)->Damage(BigInteger(1000));
    // False means the battle is over. With both sides down, the managers' own defeat decides and
    // victory stays false.
    EXPECT_FALSE(battle->CheckBattleContinue(victory));
    EXPECT_FALSE(victory);

    // Each side kills the other in one blow: the managers strike first and win.
    Line({{1, 20, 1000}}, {1});
    RunSkipped();
    EXPECT_EQ(Record().Stage, 1) << "a one-stage table keeps the stage";
    EXPECT_EQ(EventCount("m_manager_stage_clear"), 1);
    EXPECT_TRUE(Manager(0)->IsAlive());
}

TEST_F(BattleManagerTest, ADeckWithHolesAndARepeatedIndexPlacesEachManagerOnceAtItsSlot) {
    Line({{1, 10, 1}, {2, 10, 1}, {1, 10, 1}}, {0, 3, 0, 3, 5});
    ASSERT_EQ(battle->list_ManagerChar.size(), 2u);
    // Manager(i) counts the placed managers, not the slots: the first stands at slot 1 because
    // slot 0 is a hole, the second at slot 4.
    EXPECT_EQ(Manager(0)->PosOrder, 1);
    EXPECT_EQ(Manager(1)->PosOrder, 4);
    ASSERT_EQ(battle->list_EnemyChar.size(), 2u) << "a stage listing an enemy twice places it once";
    EXPECT_EQ(battle->GetPlayerTotalHP(true), BigInteger(240));
    EXPECT_EQ(battle->GetEnemyTotalPower(), BigInteger(2));

    // The trial keeps the guests: trying manager 7 gives [1, 2, 7, 7, 3] and manager 7 stands once.
    Battles().trialManagerIdx = 7;
    EXPECT_EQ(Battles().GetTrialManagerDeck(), (std::vector<int>{1, 2, 7, 7, 3}));
    UseEnemies({"1,1,1,,Enemy_1", "2,1,1,,Enemy_2", "3,1,1,,Enemy_3", "4,1,1,,Enemy_4", "5,1,1,,Enemy_5"});
    Place();
    ASSERT_EQ(battle->list_ManagerChar.size(), 4u);
    EXPECT_EQ(Manager(2)->CharIdx, 7);
    EXPECT_EQ(Manager(2)->MaxHp, BigInteger(3000));
    EXPECT_EQ(battle->GetEnemyTotalHP(true), BigInteger(2500 + 2500 + 7000 + 2000 + 1000));
    Battles().trialManagerIdx = 0;
}

TEST_F(BattleManagerTest, ShortOrMissingRowsPlaceWhatTheyCanAndStopCleanly) {
    // Three enemies but two hit-point entries: the shortest list decides.
    UseManagers({ManagerRow(1)});
    Own(1, 1);
    UseTable("Stage_Info", "_idx,_enemy_idx,_enemy_hp,_enemy_atk,_stage_reward_type,_stage_reward_idx,"
                           "_stage_reward_value\n1,1|2|3,10|10,1|1|1,1|1,15,5\n");
    Deck({1});
    Place();
    EXPECT_EQ(battle->list_EnemyChar.size(), 2u);
    // The row names two reward types but one index and one value, so only the first reward is
    // complete and pays 5. The balance is read first because just the gain is checked.
    const eng::BigInteger before = Held(ConfigEnums::CurrencyID::LuckyCoin);
    RunSkipped();
    EXPECT_EQ(Held(ConfigEnums::CurrencyID::LuckyCoin) - before, eng::BigInteger(5)) << "one whole reward of two";

    // A stage without a row: no enemies, and a start is won at once rather than dereferencing nothing.
    Record().Stage = 9;
    Place();
    EXPECT_TRUE(battle->list_EnemyChar.empty());
    RunSkipped();
    EXPECT_FALSE(battle->isBattleStart);
}

TEST_F(BattleManagerTest, LeavingMidBattleStopsItWithoutAnOutcome) {
    Line({{1, 1000000, 1}}, {1});
    // The pause at turn ends, with a foe that can't be beaten, makes sure that two seconds in the
    // battle is still running.
    battle->turnResolveDelay = 0.5f;
    battle->StartBattle();
    Seconds(2.0);
    ASSERT_TRUE(battle->isBattleStart);
    battle->BattleOut();
    // Time goes on after leaving, so a turn or result still scheduled would have its chance to
    // appear in the counts below.
    Seconds(5.0);
    EXPECT_FALSE(battle->isBattleStart);
    EXPECT_TRUE(battle->list_ManagerChar.empty());
    EXPECT_EQ(EventCount("m_manager_stage_fail") + EventCount("m_manager_stage_clear"), 0);
}

TEST_F(BattleManagerTest, AStunnedManagerIsPassedOverButItsIndexAdvances) {
    Line({{1, 1000, 1}}, {1, 2});
    Manager(0)->AddBuff(Buff::STUN, 1, 0.f);
    battle->RunNormalAttackPhase(battle->list_ManagerChar, battle->list_EnemyChar, 0, true);
    // The index ends at 2 because the stunned manager's turn is used up, though it leaves no step.
    EXPECT_EQ(battle->battleManagerAttackIndex, 2);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].actorIdx, 2);
}

TEST_F(BattleManagerTest, ASeededBattleReplaysIdenticallyAnimatedOrSkippedAndAModellessOneFinishes) {
    UseTable("Manager_Ability", "_type,_critical_chance,_evasion_chance\n1,20,15\n");
    auto play = [this](bool animated) {
        steps.clear();
        // Seeded before the battle is set up, so each run begins from the same random state and
        // the step lists can be compared.
        random.Seed(4242);
        Line({{1, 200, 12}, {2, 150, 9}, {3, 120, 15}}, {1, 2, 3});
        // A pause at each turn end, so the skip lands in the first turn.
        battle->turnResolveDelay = 0.5f;
        if (animated) {
            EXPECT_TRUE(RunAnimated());
        } else {
            RunSkipped();
        }
        return steps;
    };
    const std::vector<BattleStepRecord> skipped = play(false);
    // Two empty lists would compare equal, so this check makes sure that a battle was really
    // recorded.
    EXPECT_FALSE(skipped.empty());
    EXPECT_EQ(play(false), skipped);
    const std::vector<BattleStepRecord> animated = play(true);
    EXPECT_FALSE(animated.empty());
    EXPECT_EQ(play(true), animated);
    EXPECT_EQ(animated, skipped) << "the animations' own draws never change the outcome";
}

} // namespace
