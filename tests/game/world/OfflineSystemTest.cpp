/*
 * Checks how time away from the game turns into a reward: when one is due, how long an absence can
 * count, and what skipping time pays. The fixture opens an earning facility and puts the game in
 * its main mode, so that a test only has to move the last login back from kNow and ask
 * CheckOfflinePopup. The limits are read from the Define table by Init, so a test that swaps the
 * table has to run Init again before it asks. In a battle scene the absence is stored in
 * battle_keep_offline_time instead of being offered.
 */
#include "WorldUiTestSupport.h"
#include "engine/base/Log.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/framework/TableRowsShop.h"

#include <limits>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;

constexpr int kChapel = 2;
constexpr int kSawmill = 3;

// Income only depends on the rules the world's systems own; these tests take the amounts from them.
class OfflineSystemTest : public worlduitest::WorldUiFixture {
public:
    // The base fixture has to be set up first, since Open and root work on the world it builds.
    void SetUp() override {
        WorldUiFixture::SetUp();
        // The shipped unlock row of offline income is the Sawmill built; with two believers it earns.
        Open(kSawmill, 1, 3, 2);
        root->CurGameType = GameType::Main;
    }
    // A larger number means an earlier login: AwayFor(3600) puts it one hour before kNow.
    void AwayFor(int64_t seconds) { LoggedInAt(kNow.AddSeconds(-static_cast<double>(seconds))); }
    void LoggedInAt(eng::DateTime when) { Data().CurMode->LastLoginTime = when; }
    // The pointer leads to the live record, so a value set through it is what the rules read next.
    FacilityData* Record(int idx) { return Facilities().GetFacilityData(idx); }
};

TEST_F(OfflineSystemTest, TheSettingsComeFromDefine) {
    EXPECT_EQ(Offline().offline_reward_min_time, 300);
    EXPECT_EQ(Offline().offline_reward_max_time, 14400);
    EXPECT_EQ(Offline().offline_reward_multiple_1_value, 2);
    EXPECT_EQ(Offline().offline_reward_multiple_2_value, 3);
    EXPECT_EQ(Offline().offline_reward_multiple_1_gem_value, 30);
    EXPECT_EQ(Offline().offline_reward_multiple_2_gem_value, 60);
    EXPECT_FLOAT_EQ(Offline().offline_reward_correction_value, 2.f);
}

TEST_F(OfflineSystemTest, BrokenSettingsGetTheirDefaultsWithOneLineEach) {
    UseTable("Define", "_index,_value,_ratio\noffline_reward_min_time,-5,1\noffline_reward_multiple_1_value,0,1\n"
                       "offline_reward_correction_value,3,0\n");
    // The capture starts after the table is swapped and before Init, so it counts the lines of
    // this one reading.
    eng::ScopedLogCapture log;
    Offline().Init();
    EXPECT_EQ(Offline().offline_reward_min_time, 300);
    EXPECT_EQ(Offline().offline_reward_multiple_1_value, 2) << "a multiplier of 0 would pay nothing";
    EXPECT_EQ(Offline().offline_reward_max_time, 14400) << "missing";
    EXPECT_FLOAT_EQ(Offline().offline_reward_correction_value, 1.f) << "a ratio of 0 counts as a correction of 1";
    // Two of these rows hold a value out of range and two are missing from the table; both kinds
    // fall back and are reported exactly once.
    for (const char* key : {"offline_reward_min_time", "offline_reward_multiple_1_value", "offline_reward_max_time",
                            "offline_reward_multiple_2_gem_value"}) {
        EXPECT_EQ(log.Count(key), 1) << key;
    }
    EXPECT_GE(log.Count("offline_reward_correction_value"), 1);
}

TEST_F(OfflineSystemTest, AnAbsenceIsPaidFromTheMinimumOn) {
    struct Case {
        const char* name;
        eng::DateTime login;
        bool due;
    };
    // The minimum is inclusive: 299 s is refused and 300 s is paid. Passing the maximum does not
    // cancel the reward. The last row lies just after the calendar's first moment, so an extremely
    // old login still counts as one.
    const Case cases[] = {
        {"one second short", kNow.AddSeconds(-299), false},
        {"exactly the minimum", kNow.AddSeconds(-300), true},
        {"longer than the maximum", kNow.AddSeconds(-100000), true},
        {"a login in the future", kNow.AddSeconds(3600), false},
        {"a login at the start of the calendar", eng::DateTime(1, 1, 1, 0, 0, 1), true},
    };
    eng::ScopedLogCapture quiet; // the popup has no screen root here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoggedInAt(c.login);
        EXPECT_EQ(Offline().CheckOfflinePopup(), c.due);
    }
}

TEST_F(OfflineSystemTest, NothingIsDueWithoutTheContentALoginOrAnEarner) {
    AwayFor(3600);
    // A default DateTime stands for no login at all, not for a very long absence.
    Data().CurMode->LastLoginTime = eng::DateTime();
    EXPECT_FALSE(Offline().CheckOfflinePopup()) << "never logged in";
    // The login is put back so that the missing believers are the only reason left to refuse.
    AwayFor(3600);
    Record(kSawmill)->Believercount.SetValue(0);
    EXPECT_FALSE(Offline().CheckOfflinePopup()) << "nobody works";
    // Closing the Sawmill breaks the unlock condition met in SetUp; the remaining time then reads
    // 0 instead of the full 14400.
    Record(kSawmill)->Isopen.SetValue(false);
    EXPECT_FALSE(root->ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::OFFLINE));
    EXPECT_FALSE(Offline().CheckOfflinePopup());
    EXPECT_EQ(Offline().GetOfflineMaxRemainTime(), 0);
}

TEST_F(OfflineSystemTest, TheSeasonalAndSniperModesKeepNothing) {
    AwayFor(3600);
    // An hour away would be due in the main mode, so the game type alone decides here.
    root->CurGameType = GameType::Seasonal;
    EXPECT_FALSE(Offline().CheckOfflinePopup());
    EXPECT_EQ(Offline().battle_keep_offline_time, 0.0);
}

TEST_F(OfflineSystemTest, ABattleKeepsTheTimeUntilItsAreaIsLeft) {
    root->BattleSystem().IsBattleScene = true;
    AwayFor(200);
    EXPECT_FALSE(Offline().CheckOfflinePopup()) << "below the minimum: not even kept";
    EXPECT_EQ(Offline().battle_keep_offline_time, 0.0);
    AwayFor(20000);
    EXPECT_FALSE(Offline().CheckOfflinePopup());
    EXPECT_EQ(Offline().battle_keep_offline_time, 14400.0) << "kept as paid: capped";
    // Written by hand, because CheckOfflinePopup would not keep a time this short.
    Offline().battle_keep_offline_time = 30;
    Offline().ShowBattleKeepOfflineTime();
    EXPECT_EQ(Offline().battle_keep_offline_time, 0.0) << "30 s kept, 300 s the minimum: nothing opens, the time goes";
}

TEST_F(OfflineSystemTest, TheOfflinePackageAddsFourHours) {
    EXPECT_EQ(Offline().GetOfflineMaxTime(), 14400);
    EXPECT_EQ(Offline().GetOfflineMaxRemainTime(), 14400);
    const Shop_InfoData* row = Tables::Instance()->GetTable<Shop_InfoData>()->GetData(100);
    ASSERT_NE(row, nullptr);
    // Recording one purchase of the row's product is enough: the limit is worked out from the
    // purchases, 14400 + 14400 = 28800 s.
    Data().AddInappBuy(row->_product_id, 1);
    EXPECT_EQ(Offline().GetOfflineMaxTime(), 14400 + 14400);
}

TEST_F(OfflineSystemTest, AZeroMaximumOpensNothing) {
    // The zero is taken as it stands. Were it replaced by 14400, the hour away below would be due.
    UseTable("Define", "_index,_value,_ratio\noffline_reward_max_time,0,1\n");
    eng::ScopedLogCapture quiet;
    Offline().Init();
    AwayFor(3600);
    EXPECT_FALSE(Offline().CheckOfflinePopup());
}

TEST_F(OfflineSystemTest, SkipTimePaysEachEarnersIncomeAtOnce) {
    Open(kChapel, 1, 1, 1);
    // Both currencies start from nothing, so what is held afterwards is exactly what was paid.
    Give(CID::Cohesion, 0);
    Give(CID::Gun, 0);
    const eng::BigInteger gun = Facilities().GetValuePerSec(kSawmill, 600, true);
    // Without this a payout of nothing would also pass the comparison below.
    ASSERT_GT(gun, 0);
    Offline().SetSkipTimeReward(600, nullptr);
    EXPECT_EQ(Held(CID::Gun), gun);
    EXPECT_LE(Held(CID::Cohesion), 100);
    // Cohesion stops at 100: an income of 40 would be paid whole, one of 250 would leave 100.
    EXPECT_EQ(Held(CID::Cohesion), std::min(Facilities().GetValuePerSec(kChapel, 600, true), eng::BigInteger(100)));
}

TEST_F(OfflineSystemTest, MeasuringNeverOverflowsOrGoesBelowZero) {
    const eng::DateTime first = eng::DateTime();
    EXPECT_EQ(OfflineSystem::MeasureSeconds(kNow, first), 0);
    // An int holds about 68 years of seconds, so a span counted from the default date needs 64
    // bits; the clamp brings it back into range.
    EXPECT_GT(OfflineSystem::MeasureSeconds(first, kNow), int64_t{std::numeric_limits<int>::max()});
    EXPECT_EQ(OfflineSystem::ClampSeconds(OfflineSystem::MeasureSeconds(first, kNow), 14400), 14400);
    EXPECT_EQ(OfflineSystem::ClampSeconds(-5, 14400), 0);
    // A negative limit counts as 0 and does not come back as a negative time.
    EXPECT_EQ(OfflineSystem::ClampSeconds(50, -1), 0);
}

} // namespace
