#include "WorldTestSupport.h"
#include "engine/base/Log.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/world/rules/OfflineSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;
using Type = FacilitySystem::FacilityType;

constexpr int kGate = 1;
constexpr int kChapel = 2;
constexpr int kSawmill = 3;
constexpr int kAltar = 5;
constexpr int kQuarry = 6;
constexpr int kLaboratory = 7;
constexpr int kLuckySlot = 10;

// Small ranks with round numbers: the Quarry has three levels a rank and a second rank; the Chapel and the
// LuckySlot one rank each.
constexpr const char* kUpgrades =
    "_idx,_rank,_level_count,_rankup_need_time,_upgrade_need_currency_1_idx,_upgrade_need_currency_1_value,"
    "_upgrade_need_currency_2_idx,_upgrade_need_currency_2_value,_gain_currency_value\n"
    "1,1,4,0,4|4|4|4,10|10|10|10,-1|-1|-1|-1,0|0|0|0,5|8|12|99999999999\n"
    "2,1,3,0,4|4|4,10|20|30,-1|-1|-1,0|0|0,1000|2|7\n"
    "6,1,3,600,4|4|4,100|200|300,-1|5|5,0|50|60,1000|2000|3000\n"
    "6,2,3,0,4|4|4,400|500|999,5|5|5,70|80|90,4000|5000|99999999999999999999\n"
    "7,1,3,0,5|5|5,1|1|1,-1|-1|-1,0|0|0,50|60|70\n"
    "10,1,2,0,9|9,1|1,-1|-1,0|0,30|0\n";

class FacilitySystemTest : public worldtest::WorldFixture {
public:
    void SetUp() override {
        WorldFixture::SetUp();
        UseTable("Facility_Upgrade", kUpgrades);
    }
    SniperSystem& Sniper() { return root->SniperSystem(); }
    ManagerSystem& Managers() { return root->ManagerSystem(); }
    FacilityData* Record(int idx) { return Facilities().GetFacilityData(idx); }
    // One bought sniper node of the stat with that value: the whole sniper bonus of its kind.
    void SniperBonus(SniperSystem::E_NODE_STAT stat, float value) {
        UseTable("Sniper_Node_Upgrade", "_idx,_stat_type,_stat_value,_cost_value,_unlock_stage_idx\n1," +
                                            std::to_string(static_cast<int>(stat)) + "," + std::to_string(value) +
                                            ",0,0\n");
        Data().Sniperdata.Nodeupgradeidx.SetValue(1);
        Sniper().RefreshNodeStat();
    }
    // A build that ends seconds from now.
    void BuildEndsIn(int idx, double seconds) { Record(idx)->Buildendtime = kNow.AddSeconds(seconds); }
};

TEST_F(FacilitySystemTest, PerCycleValueCarriesTheManagerAndTheSniperBonus) {
    // Manager 1 owned at level 1, which is worth 25 % more.
    UseTable("Manager_Info", "_idx,_grade,_facility_matching\n1,1,6\n");
    UseTable("Manager_Upgrade", "_grade,_level,_currency_mutiple_value\n1,1,25\n");
    Managers().AddExp(1, 1);
    struct Case {
        const char* label;
        int idx;
        int manager;
        float stat;
        int expected;
    };
    const Case cases[] = {
        {"table value", kQuarry, 0, 0.f, 1000},
        {"manager 25 %", kQuarry, 1, 0.f, 1250},
        {"sniper 12.5 %", kQuarry, 0, 12.5f, 1125},
        {"both", kQuarry, 1, 12.5f, 1375},
        {"a manager without a roster row counts for nothing", kQuarry, 999, 12.5f, 1125},
        // The Chapel takes its manager but never the sniper bonus.
        {"special facility", kChapel, 1, 12.5f, 1250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        FacilityData& data = Open(c.idx, 1, 1);
        data.Manageridx.SetValue(c.manager);
        SniperBonus(SniperSystem::E_NODE_STAT::FACILITY, c.stat);
        EXPECT_EQ(Facilities().GetFacilityCurrencyValue(c.idx), c.expected);
    }
}

TEST_F(FacilitySystemTest, BasisPointsRoundHalfToEvenAndSaturate) {
    struct Case {
        float stat;
        int32_t points;
    };
    const Case cases[] = {
        {0.125f, 12}, // 12.5 goes to the even neighbour
        {0.375f, 38}, // 37.5 likewise
        {0.135f, 14}, // its single-precision product lies just above 13.5
        {12.5f, 1250},
        {0.f, 0},
        {-0.125f, -12},
        {1e30f, std::numeric_limits<int32_t>::max()},
        {-1e30f, std::numeric_limits<int32_t>::min()},
        {std::nanf(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stat);
        EXPECT_EQ(FacilitySystem::StatBasisPoints(c.stat), c.points);
    }
}

TEST_F(FacilitySystemTest, LevelUpCostDiscountsOrdinaryFacilitiesOnly) {
    struct Case {
        int idx;
        float stat;
        int cost;
        int expected;
    };
    const Case cases[] = {
        {kQuarry, 7.5f, 999, 924}, {kQuarry, 0.f, 999, 999},  {kQuarry, -5.f, 999, 999},    {kQuarry, 100.f, 999, 0},
        {kQuarry, 150.f, 999, 0},  {kChapel, 7.5f, 999, 999}, {kLuckySlot, 7.5f, 999, 999}, {kGate, 50.f, 999, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.idx) + " at " + std::to_string(c.stat));
        SniperBonus(SniperSystem::E_NODE_STAT::FACILITY_COST, c.stat);
        EXPECT_EQ(Facilities().GetFacilityLevelUpCost(c.idx, c.cost), c.expected);
    }
}

TEST_F(FacilitySystemTest, FacilityGroups) {
    struct Case {
        int idx;
        bool plain, withChapel, withCoin;
    };
    const Case cases[] = {
        {1, false, false, false}, {2, false, true, false},  {4, false, false, false}, {5, false, false, false},
        {9, false, false, false}, {10, false, false, true}, {3, true, true, true},    {20, true, true, true},
        {-5, true, true, true},   {42, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.idx);
        EXPECT_EQ(FacilitySystem::IsCurrencyFacility(c.idx, false, false), c.plain);
        EXPECT_EQ(FacilitySystem::IsCurrencyFacility(c.idx, true, false), c.withChapel);
        EXPECT_EQ(FacilitySystem::IsCurrencyFacility(c.idx, false, true), c.withCoin);
    }
    // Production facilities take three workers whatever their table; the others their table value.
    Open(kQuarry, 2, 3);
    Open(kChapel, 1, 3);
    EXPECT_EQ(Facilities().GetFacilityGainValue(kQuarry), 3);
    EXPECT_EQ(Facilities().GetFacilityGainValue(kLuckySlot), 3);
    EXPECT_EQ(Facilities().GetFacilityGainValue(kChapel), 7);
    // No row for the Altar's rank: one.
    EXPECT_EQ(Facilities().GetFacilityGainValue(kAltar), 1);

    // Offline income: open facilities with believers, but never Gate, Creatures, Altar or Dungeon.
    for (int idx : {1, 2, 4, 5, 9, 10, 6}) {
        Open(idx, 1, 1, 1);
    }
    Open(kLaboratory, 1, 1, 0);
    // In record order: the Quarry's record was made first, above.
    EXPECT_EQ(Facilities().GetOfflineFacilityList(), (std::vector<int>{6, 2, 10}));
}

TEST_F(FacilitySystemTest, GainValueStopsAtThe32BitLimit) {
    // The Gate's fourth entry is beyond 32 bits: the cap saturates, it never wraps into a negative.
    Open(kGate, 1, 4);
    EXPECT_EQ(Facilities().GetFacilityGainValue(kGate), std::numeric_limits<int32_t>::max());
    // A level past the last entry takes the last one.
    Open(kGate, 1, 9);
    EXPECT_EQ(Facilities().GetFacilityGainValue(kGate), std::numeric_limits<int32_t>::max());
    Open(kGate, 1, 0);
    EXPECT_EQ(Facilities().GetFacilityGainValue(kGate), 5);
}

TEST_F(FacilitySystemTest, ValuePerSecond) {
    Characters().vesk_facility_delivery_time = 1.5f;
    Characters().vesk_facility_work_time = 3;
    Open(kLaboratory, 1, 1, 3);
    // 50 a cycle, 3 believers, a 4.5 s cycle, 60 s: 50 x 3 x 6,000 / 450.
    EXPECT_EQ(Facilities().GetValuePerSec(kLaboratory, 60, false), 2000);
    root->OfflineSystem().offline_reward_correction_value = 2.f;
    EXPECT_EQ(Facilities().GetValuePerSec(kLaboratory, 60, true), 1000);
    // A correction under a hundredth would divide by zero: none is applied.
    root->OfflineSystem().offline_reward_correction_value = 0.005f;
    EXPECT_EQ(Facilities().GetValuePerSec(kLaboratory, 60, true), 2000);
    // A cycle under a hundredth of a second can't be timed: nothing is earned.
    Characters().vesk_facility_delivery_time = 0.005f;
    Characters().vesk_facility_work_time = 0;
    EXPECT_EQ(Facilities().GetValuePerSec(kLaboratory, 60, false), 0);

    // The LuckySlot: one coin per spin of 30 s and believer.
    Open(kLuckySlot, 1, 1, 3);
    EXPECT_EQ(Facilities().GetValuePerSec(kLuckySlot, 60, true), 6);
    // A hundred days offline does not wrap.
    EXPECT_EQ(Facilities().GetValuePerSec(kLuckySlot, 100LL * 86400, false), 864000);
    // A spin time of 0 gives nothing.
    Open(kLuckySlot, 1, 2, 3);
    EXPECT_EQ(Facilities().GetValuePerSec(kLuckySlot, 60, false), 0);

    // Closed, or without believers: 0.
    Open(kQuarry, 1, 1, 0);
    EXPECT_EQ(Facilities().GetValuePerSec(kQuarry, 60, false), 0);
    Record(kLaboratory)->Isopen.SetValue(false);
    Characters().vesk_facility_work_time = 3;
    EXPECT_EQ(Facilities().GetValuePerSec(kLaboratory, 60, false), 0);
}

TEST_F(FacilitySystemTest, UnlockRule) {
    // The shipped chain: Gate (chapter 1, none first), Chapel after the Gate, Sawmill after the Chapel,
    // Quarry in chapter 2 after the Sawmill.
    EXPECT_TRUE(Facilities().IsUnlockFacility(kGate));
    Open(kGate, 1, 1);
    EXPECT_FALSE(Facilities().IsUnlockFacility(kChapel)); // no believer yet
    Characters().SetBelieverCount(1);
    EXPECT_TRUE(Facilities().IsUnlockFacility(kChapel));
    Record(kGate)->Isopen.SetValue(false);
    EXPECT_FALSE(Facilities().IsUnlockFacility(kChapel)); // the Gate comes first
    Record(kGate)->Isopen.SetValue(true);
    Open(kChapel, 1, 1);
    EXPECT_FALSE(Facilities().IsUnlockFacility(kSawmill)); // two believers needed
    Characters().SetBelieverCount(2);
    EXPECT_TRUE(Facilities().IsUnlockFacility(kSawmill));
    Open(kSawmill, 1, 1);
    EXPECT_FALSE(Facilities().IsUnlockFacility(kQuarry)); // chapter 2
    Stage().Missiondata.Chapter.SetValue(2);
    EXPECT_TRUE(Facilities().IsUnlockFacility(kQuarry));

    // The Altar waits for the merge spawner to have sold out once, whatever the chapter.
    Stage().Missiondata.Chapter.SetValue(8);
    Open(4, 1, 1);
    EXPECT_FALSE(Facilities().IsUnlockFacility(kAltar));
    Data().SetRecordValue(ConfigEnums::RecordKeys::Tutorial_MergeSpawner_SoldOut, 1);
    EXPECT_TRUE(Facilities().IsUnlockFacility(kAltar));

    EXPECT_FALSE(Facilities().IsUnlockFacility(77)); // no row
    // An open facility counts as unlocked even when its conditions fail.
    Characters().SetBelieverCount(0);
    EXPECT_TRUE(Facilities().IsUnlockFacility(kChapel));
}

TEST_F(FacilitySystemTest, GemSkipPricesByStartedMinute) {
    struct Case {
        double remain;
        int price;
        bool skipped;
    };
    const Case cases[] = {{60.0, 1, true},  {60.1, 2, true}, {0.2, 1, true},
                          {120.0, 2, true}, {0.0, 0, false}, {-5.0, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remain);
        Data().Cash.SetValue(10);
        FacilityData* data = Record(kQuarry);
        data->Isopen.SetValue(false);
        BuildEndsIn(kQuarry, c.remain);
        EXPECT_EQ(FacilitySystem::GetBuildSkipGemPrice(Record(kQuarry)), c.price);
        EXPECT_EQ(Facilities().ApplyGemBuildSkip(kQuarry), c.skipped);
        EXPECT_EQ(Data().Cash.Value(), 10 - (c.skipped ? c.price : 0));
        if (c.skipped) {
            EXPECT_TRUE(Facilities().IsBuildComplete(kQuarry));
            EXPECT_EQ(Record(kQuarry)->Buildskipcount, 1);
            Record(kQuarry)->Buildskipcount = 0;
        }
    }
    // Not enough gems: refused, nothing changes.
    Data().Cash.SetValue(1);
    BuildEndsIn(kQuarry, 600);
    EXPECT_FALSE(Facilities().ApplyGemBuildSkip(kQuarry));
    EXPECT_EQ(Data().Cash.Value(), 1);
    EXPECT_FALSE(Facilities().IsBuildComplete(kQuarry));
}

TEST_F(FacilitySystemTest, AnAdSkipMayPassNowAndIsCounted) {
    ASSERT_EQ(root->AdsSystem().rankup_ad_skip_value, 1800);
    ASSERT_EQ(root->AdsSystem().rankup_ad_skip_count, 3);
    BuildEndsIn(kQuarry, 600);
    EXPECT_TRUE(Facilities().CanAdSkipBuild(Record(kQuarry)));
    Facilities().ApplyAdBuildSkip(kQuarry);
    EXPECT_TRUE(Facilities().IsBuildComplete(kQuarry));
    EXPECT_EQ(FacilitySystem::GetAdSkipCount(Record(kQuarry)), 1);
    EXPECT_EQ(FacilitySystem::GetBuildRemainSeconds(Record(kQuarry)), 0);
    // Nothing left: a further skip does nothing.
    Facilities().ApplyAdBuildSkip(kQuarry);
    EXPECT_EQ(FacilitySystem::GetAdSkipCount(Record(kQuarry)), 1);

    // At the allowed count: refused.
    BuildEndsIn(kQuarry, 20000);
    Record(kQuarry)->Buildskipadscount = 3;
    EXPECT_FALSE(Facilities().CanAdSkipBuild(Record(kQuarry)));
    Facilities().ApplyAdBuildSkip(kQuarry);
    EXPECT_EQ(FacilitySystem::GetBuildRemainSeconds(Record(kQuarry)), 20000);

    const auto skips = analytics.EventsNamed("m_facility_time_skip");
    ASSERT_EQ(skips.size(), 1u);
}

TEST_F(FacilitySystemTest, TheLastLevelOfARankStartsTheRankUp) {
    Open(kQuarry, 1, 3);
    Give(CID::Gun, 1000);
    Give(CID::Catnip, 100);
    ASSERT_TRUE(Facilities().FacilityLevelUP(kQuarry));
    // Entry 3's costs are paid; the level stays and the rank-up timer runs.
    EXPECT_EQ(Held(CID::Gun), 700);
    EXPECT_EQ(Held(CID::Catnip), 40);
    EXPECT_EQ(Record(kQuarry)->Level, 3);
    EXPECT_EQ(Record(kQuarry)->Rank, 1);
    EXPECT_EQ(FacilitySystem::GetBuildRemainSeconds(Record(kQuarry)), 600);

    // While the rank-up runs a second tap is refused and pays nothing.
    EXPECT_FALSE(Facilities().FacilityLevelUP(kQuarry));
    EXPECT_EQ(Held(CID::Gun), 700);

    Facilities().SetRankUpFacility(kQuarry);
    EXPECT_EQ(Record(kQuarry)->Rank, 2);
    EXPECT_EQ(Record(kQuarry)->Level, 1);
    EXPECT_EQ(FacilitySystem::GetBuildRemainSeconds(Record(kQuarry)), 0);

    // Level 1 to 2 of rank 2: both costs of its first entry.
    Give(CID::Catnip, 100);
    ASSERT_TRUE(Facilities().FacilityLevelUP(kQuarry));
    EXPECT_EQ(Held(CID::Gun), 300);
    EXPECT_EQ(Held(CID::Catnip), 30);
    EXPECT_EQ(Record(kQuarry)->Level, 2);

    const auto levels = analytics.EventsNamed("m_building_lv");
    ASSERT_EQ(levels.size(), 3u);
    auto param = [](const gametest::SentEvent& e, const std::string& key) {
        for (const VsParameter& p : e.parameters) {
            if (p.key == key) {
                return p.value;
            }
        }
        return VsParameter::Value{};
    };
    EXPECT_EQ(param(levels[0], "idx"), VsParameter::Value(std::string("6,1,3")));
    EXPECT_EQ(param(levels[1], "idx"), VsParameter::Value(std::string("6,2,1")));
    EXPECT_EQ(param(levels[2], "idx"), VsParameter::Value(std::string("6,2,2")));
}

TEST_F(FacilitySystemTest, LevelUpRefusals) {
    Give(CID::Gun, 1'000'000);
    Give(CID::Catnip, 1'000'000);
    struct Case {
        const char* label;
        std::function<void(FacilitySystemTest&)> setUp;
    };
    const Case cases[] = {
        {"top rank and level", [](FacilitySystemTest& t) { t.Open(kQuarry, 2, 3); }},
        {"no row for the rank", [](FacilitySystemTest& t) { t.Open(kQuarry, 7, 1); }},
        {"closed", [](FacilitySystemTest& t) { t.Open(kQuarry, 1, 1).Isopen.SetValue(false); }},
        {"a build under way",
         [](FacilitySystemTest& t) {
             t.Open(kQuarry, 1, 1);
             t.BuildEndsIn(kQuarry, 30);
         }},
        {"not enough for the second cost",
         [](FacilitySystemTest& t) {
             t.Open(kQuarry, 1, 2);
             t.Give(CID::Catnip, 49);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.setUp(*this);
        const eng::BigInteger gun = Held(CID::Gun);
        const eng::BigInteger catnip = Held(CID::Catnip);
        const int level = Record(kQuarry)->Level;
        EXPECT_FALSE(Facilities().FacilityLevelUP(kQuarry));
        EXPECT_EQ(Held(CID::Gun), gun);
        EXPECT_EQ(Held(CID::Catnip), catnip);
        EXPECT_EQ(Record(kQuarry)->Level, level);
        Record(kQuarry)->Buildendtime = eng::DateTime();
    }
}

TEST_F(FacilitySystemTest, OpeningCompletesTheFirstBuildAndRunsItsCallbacksOnce) {
    std::vector<std::string> ran;
    Facilities().SubscribeFacilityOpen(kGate, "a", [&ran] { ran.push_back("a1"); });
    Facilities().SubscribeFacilityOpen(kGate, "b", [&ran] { ran.push_back("b"); });
    // The same key replaces the first registration in its place.
    Facilities().SubscribeFacilityOpen(kGate, "a", [&ran] { ran.push_back("a2"); });
    Facilities().SubscribeFacilityOpen(kChapel, "a", [&ran] { ran.push_back("chapel"); });
    Facilities().SetBuildStart(kGate);
    EXPECT_EQ(FacilitySystem::GetBuildRemainSeconds(Record(kGate)), 10);
    EXPECT_FALSE(Facilities().IsLockFacility(kGate));
    Facilities().SetOpenFacility(kGate);
    EXPECT_EQ(ran, (std::vector<std::string>{"a2", "b"}));
    EXPECT_TRUE(Facilities().IsOpenFacility(kGate));
    EXPECT_EQ(Record(kGate)->Level, 1);
    EXPECT_EQ(Record(kGate)->Rank, 1);
    EXPECT_EQ(FacilitySystem::GetBuildRemainSeconds(Record(kGate)), 0);
    // Cohesion starts full and the cap follows the Gate's rank 1.
    EXPECT_EQ(Held(CID::Cohesion), 100);
    EXPECT_EQ(Characters().BelieverMaxCount.Value(), 5);
    Facilities().InvokeFacilityOpen(kGate);
    EXPECT_EQ(ran.size(), 2u);
    Facilities().ClearFacilityOpenSubscribe();
    Facilities().InvokeFacilityOpen(kChapel);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(FacilitySystemTest, RecordsAndQueries) {
    EXPECT_EQ(Record(-1), nullptr);
    EXPECT_EQ(Record(77), nullptr);
    EXPECT_FALSE(Stage().Facilitydata.Contains(77));
    EXPECT_FALSE(Stage().Facilitydata.Contains(kQuarry));
    ASSERT_NE(Record(kQuarry), nullptr);
    EXPECT_EQ(Record(kQuarry)->Idx, kQuarry);
    EXPECT_TRUE(Facilities().IsLockFacility(kQuarry));
    EXPECT_EQ(Facilities().FindFacility_ManagerHire(), -1);
    Open(kLaboratory, 1, 2).Manageridx.SetValue(4);
    EXPECT_EQ(Facilities().FindFacility_ManagerHire(), kLaboratory);
    EXPECT_EQ(Facilities().GetLog_HighOpenFacilityIdx(), kLaboratory);
    // One "rank,level" pair per designed facility, in table order; the Creature Den's level is the merge board's
    // (1 in a new save).
    const std::string log = Facilities().GetLog_FacilitysRankLevel();
    EXPECT_EQ(log.substr(0, 24), "0,0,0,0,0,0,0,1,0,0,0,0,");
    EXPECT_EQ(std::count(log.begin(), log.end(), ','), 39);
    EXPECT_NE(log.find(",1,2,"), std::string::npos);
}

// Records made in any order still read in table order, and a changed record changes the text.
TEST_F(FacilitySystemTest, RankLevelTextFollowsTheTableWhateverTheRecordOrder) {
    const int creatures = static_cast<int>(Type::Creatures);
    const auto expected = [&] {
        std::string text;
        for (int idx = 1; idx <= 20; ++idx) {
            const FacilityData* data = Record(idx);
            const int level = idx == creatures ? root->MergeSystem().GetMergeLevel() : data->Level;
            text += (idx > 1 ? "," : "") + std::to_string(data->Rank) + "," + std::to_string(level);
        }
        return text;
    };
    for (int idx : {20, 3, 19, 1, 11, 2}) {
        Open(idx, idx % 3 + 1, idx + 10);
    }
    EXPECT_EQ(Facilities().GetLog_FacilitysRankLevel(), expected());
    Record(19)->Level = 123;
    Record(1)->Rank = 7;
    const std::string changed = Facilities().GetLog_FacilitysRankLevel();
    EXPECT_EQ(changed, expected());
    EXPECT_NE(changed.find("7,11,"), std::string::npos);
    EXPECT_EQ(Facilities().GetLog_FacilitysRankLevel(), changed);
}

TEST_F(FacilitySystemTest, LocalPushTakesTheSoonestBuildAtLeastTenSecondsAway) {
    EXPECT_EQ(Facilities().GetLocalPushRemainTime(), 0);
    BuildEndsIn(kQuarry, 5);
    EXPECT_EQ(Facilities().GetLocalPushRemainTime(), 0);
    BuildEndsIn(kLaboratory, 300.7);
    BuildEndsIn(kSawmill, -50);
    EXPECT_EQ(Facilities().GetLocalPushRemainTime(), 300);
}

TEST_F(FacilitySystemTest, ACheckedDeliveryMultiplier) {
    EXPECT_EQ(Facilities().vesk_facility_to_facility_delivery_value, 3);
    UseTable("Define", "_index,_value,_ratio\nvesk_facility_to_facility_delivery_value,-2,1\n");
    eng::ScopedLogCapture log;
    Facilities().Init();
    EXPECT_EQ(Facilities().vesk_facility_to_facility_delivery_value, 0);
    EXPECT_TRUE(log.Contains("vesk_facility_to_facility_delivery_value"));
}

} // namespace
