/*
 * Tests single fighters without running a battle: percent arithmetic, buffs, damage and revives,
 * chance rolls and attack animations. Fighter() puts the component on a bare object and hands it
 * its attack and hit points directly, so expected values follow from the numbers in the test.
 * Rolls take their draws from the fixture's scripted random source, which a test fills just before
 * the roll.
 */
#include "game/battle/BattleTestSupport.h"
#include "game/battle/stage/BattleCharacterUI.h"

#include <gtest/gtest.h>

namespace {

using battletest::BattleFixture;
using Buff = ConfigEnums::E_BATTLE_BUFF_STATE;
using eng::BigInteger;

class InGameBattleCharTest : public BattleFixture {
public:
    // An enemy by default; the trial manager rule needs isEnemy false and a matching idx. The
    // object has no model, which the attack animation test relies on.
    InGameBattleChar* Fighter(int hp = 100, int atk = 10, bool isEnemy = true, int idx = 1) {
        auto* f = eng::GameObject::Create("Fighter")->AddComponent<InGameBattleChar>();
        f->InitBattleCharacter(idx, isEnemy, 0, BigInteger(atk), BigInteger(hp));
        return f;
    }
};

TEST_F(InGameBattleCharTest, CalcPercentTruncatesTowardZeroThroughDoubles) {
    struct Case {
        const char* value;
        float percent;
        const char* expected;
    };
    // 50 % of 7 is 3.5 and gives 3, and -3.5 gives -3 and not -4. Near 1.2e20 neighbouring doubles
    // lie 16384 apart, so even 100 % does not return the large value unchanged.
    const Case cases[] = {
        {"7", 50.f, "3"},
        {"-7", 50.f, "-3"},
        {"7", 0.f, "0"},
        {"7", -10.f, "0"},
        {"200", 12.5f, "25"},
        // Past double precision the low digits go: the rule, not an accident.
        {"123456789012345678901", 100.f, "123456789012345683968"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(InGameBattleChar::CalcPercent(BigInteger::Parse(c.value), c.percent).ToString(), c.expected);
    }
}

TEST_F(InGameBattleCharTest, BuffsStackByMaximumHealsBySumAndLongBuffsOutliveTicksAndRevives) {
    InGameBattleChar* f = Fighter(100, 100);
    f->AddBuff(Buff::ATK_UP, 3, 20.f);
    f->AddBuff(Buff::ATK_UP, 3, 50.f);
    // The larger of 20 % and 50 % counts, not their sum: 100 becomes 150, not 170.
    EXPECT_EQ(f->Atk(), BigInteger(150));
    f->AddBuff(Buff::DOT_HEAL, 2, 5.f);
    f->AddBuff(Buff::DOT_HEAL, 2, 7.f);
    f->Damage(BigInteger(50));
    f->StartDotHeal();
    // The heals do add up: 5 % and 7 % of 100 hit points make 12, on top of the 50 left after the
    // damage.
    EXPECT_EQ(f->Hp, BigInteger(62));

    f->AddBuff(Buff::CRIT_RATE, InGameBattleChar::BattleLongBuffTurn, 10.f);
    f->AddBuff(Buff::STUN, 1, 0.f);
    EXPECT_FALSE(f->CanBattleAct());
    f->MinBuffTurn();
    EXPECT_TRUE(f->CanBattleAct()) << "a one-turn stun ends at the first turn end";
    // Far more turn ends than the three turns of ATK_UP. A buff given BattleLongBuffTurn is not
    // counted down, so its turn value is still the constant at the end.
    for (int i = 0; i < 60; ++i) {
        f->MinBuffTurn();
    }
    EXPECT_FALSE(f->IsBuff(Buff::ATK_UP));
    EXPECT_TRUE(f->IsBuff(Buff::CRIT_RATE));
    f->Damage(BigInteger(1000));
    f->Revive(50.f);
    EXPECT_TRUE(f->IsAlive());
    EXPECT_EQ(f->Hp, BigInteger(50));
    EXPECT_TRUE(f->IsBuff(Buff::CRIT_RATE)) << "a whole-battle buff survives the revive";
    EXPECT_EQ(f->GetBuffTurn(Buff::CRIT_RATE), InGameBattleChar::BattleLongBuffTurn);
}

TEST_F(InGameBattleCharTest, DeathsAreNumberedOnceAndTheTrialManagerKeepsOneHitPoint) {
    InGameBattleChar* a = Fighter();
    InGameBattleChar* b = Fighter();
    a->Damage(BigInteger(100));
    b->Damage(BigInteger(150));
    EXPECT_TRUE(a->IsDie());
    EXPECT_EQ(a->Hp, BigInteger(0));
    // The order grows with each death, so the fighter that fell first has the smaller number.
    EXPECT_LT(a->DeathOrder, b->DeathOrder);
    const int order = a->DeathOrder;
    a->Damage(BigInteger(5));
    EXPECT_EQ(a->DeathOrder, order) << "a fighter already down is not renumbered";
    a->Revive(0.f);
    EXPECT_EQ(a->Hp, BigInteger(1)) << "a revive brings back at least 1";

    // Both fighters have 1 hit point and take the same hit; the one whose idx equals
    // trialManagerIdx is held at 1 and the other dies.
    Battles().trialManagerIdx = 7;
    InGameBattleChar* trial = Fighter(1, 10, false, 7);
    InGameBattleChar* guest = Fighter(1, 10, false, 1);
    trial->Damage(BigInteger(1000));
    guest->Damage(BigInteger(1000));
    EXPECT_TRUE(trial->IsAlive());
    EXPECT_EQ(trial->Hp, BigInteger(1));
    EXPECT_TRUE(guest->IsDie());
    Battles().trialManagerIdx = 0;
}

TEST_F(InGameBattleCharTest, RollsAddTheWeaponChanceToTheBuffAndSucceedOnlyBelowIt) {
    UseTable("Manager_Ability", "_type,_critical_chance,_evasion_chance\n1,10,5\n");
    InGameBattleChar* f = Fighter(100, 100);
    // One scripted draw between 0 and 100 for the next roll. With a chance of 10 a draw of 0
    // succeeds and 99 fails.
    ASSERT_TRUE(random.PushFloat(0.f, 100.f, 0.f));
    EXPECT_TRUE(f->IsCriticalDmg());
    ASSERT_TRUE(random.PushFloat(0.f, 100.f, 99.f));
    EXPECT_FALSE(f->IsCriticalDmg());
    // 90 from the buff and 10 from the rifle make 100: only a draw of exactly 100 fails.
    f->AddBuff(Buff::CRIT_RATE, 2, 90.f);
    ASSERT_TRUE(random.PushFloat(0.f, 100.f, 99.f));
    EXPECT_TRUE(f->IsCriticalDmg());
    ASSERT_TRUE(random.PushFloat(0.f, 100.f, 100.f));
    EXPECT_FALSE(f->IsCriticalDmg());
    f->AddBuff(Buff::CRIT_DAMAGE, 2, 50.f);
    EXPECT_EQ(f->GetCritDamage(), BigInteger(250));

    // No chance at all draws nothing.
    UseTable("Manager_Ability", "_type,_critical_chance,_evasion_chance\n");
    InGameBattleChar* plain = Fighter();
    // A fighter without any chance must leave the queue alone, or scripted draws would shift to
    // the wrong roll.
    const size_t pending = random.Pending();
    EXPECT_FALSE(plain->IsEvasion());
    EXPECT_EQ(random.Pending(), pending);
}

TEST_F(InGameBattleCharTest, WeaponsNameTheirAttackAndSplitTheShownDamageOverTheirShots) {
    struct Case {
        int weapon;
        bool isEnemy;
        const char* name;
        int shots;
    };
    // Managers attack to the right and enemies to the left. An unknown weapon such as 9 borrows
    // the rifle's animation name but fires a single shot, not the rifle's three.
    const Case cases[] = {
        {1, false, "Attack_Rifle_Right", 3},
        {2, true, "Attack_MachineGun_Left", 5},
        {3, false, "Attack_Bazooka_Right", 1},
        {9, true, "Attack_Rifle_Left", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(InGameBattleChar::AttackAniName(c.weapon, c.isEnemy), c.name);
        EXPECT_EQ(InGameBattleChar::ShotCount(c.weapon), c.shots);
    }
    // Integer division: 10 damage over three shots shows 3 per shot.
    EXPECT_EQ((BigInteger(10) / BigInteger(InGameBattleChar::ShotCount(1))), BigInteger(3));
}

TEST_F(InGameBattleCharTest, AnAttackThatCannotPlayEndsAtOnce) {
    InGameBattleChar* f = Fighter();
    InGameBattleChar* target = Fighter();
    f->StartAttackAni({eng::Ref<InGameBattleChar>(target), BigInteger(10), false, false});
    EXPECT_FALSE(f->IsAttackAnimPlaying) << "no model: nothing would ever end it";
    // A maximum of 0 gives an empty bar instead of a division by zero; below, 1 of 3 comes out at
    // two decimals.
    EXPECT_EQ(BattleCharacterUI::HpRatio(BigInteger(5), BigInteger(0)), 0.f);
    EXPECT_FLOAT_EQ(BattleCharacterUI::HpRatio(BigInteger(1), BigInteger(3)), 0.33f);
}

} // namespace
