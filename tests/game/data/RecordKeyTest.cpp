/*
 * Checks how record keys turn into the text they are saved under, and how UserDataSystem keeps
 * values, counts and purchases under such texts. The first two tests call RecordKey and the
 * ConfigEnums lookups directly and need no game object. The RecordStoreTest cases run on the root
 * fixture with a fresh game loaded, write through one method and read back through another. Where
 * the spelling of a key matters, they also look straight into the public map, so a key that is
 * wrong in the same way for writing and reading still fails.
 */
#include "game/data/RecordKey.h"

#include "DataTestSupport.h"
#include "engine/base/Log.h"

#include <set>

namespace {

using RK = ConfigEnums::RecordKeys;
using RC = ConfigEnums::RecordCountKeys;

// An argument adds an underscore and its own text, in the order given: {2, "x"} after
// FirstDayLogTime gives FirstDayLogTime_2_x, and an empty list leaves the bare name.
TEST(RecordKeyTest, KeyTextsAreNameThenInvariantArguments) {
    struct Case {
        std::string expected;
        std::string actual;
    };
    // A number must print in its shortest form, whatever its type: 1.0 gives 1, and 0.1f gives
    // 0.1. Widening the float to double before printing could give 0.10000000149011612, and a
    // record written with a float argument would then be lost to a reader that passes a double. A
    // number without an enum member, 999 here, gives an empty text instead of a made-up key.
    const Case cases[] = {
        {"REV_1.5", RecordKey::ValueText(RK::REV, std::vector<eng::FormatArg>{1.5})},
        {"REV_1", RecordKey::ValueText(RK::REV, std::vector<eng::FormatArg>{1.0})},
        {"REV_1.5", RecordKey::ValueText(RK::REV, std::vector<eng::FormatArg>{1.5f})},
        {"REV_0.1", RecordKey::ValueText(RK::REV, std::vector<eng::FormatArg>{0.1f})},
        {"ABTest_8", RecordKey::ValueText(RK::ABTest, std::vector<eng::FormatArg>{8})},
        {"ShopPackage_Exposed_118", RecordKey::ValueText(RK::ShopPackage_Exposed, std::vector<eng::FormatArg>{118})},
        {"LTV_-10", RecordKey::ValueText(RK::LTV, std::vector<eng::FormatArg>{-10})},
        {"AccrueRev", RecordKey::ValueText(RK::AccrueRev, {})},
        {"FirstDayLogTime_2_x", RecordKey::ValueText(RK::FirstDayLogTime, std::vector<eng::FormatArg>{2, "x"})},
        {"AdWatchCount", RecordKey::CountText(RC::AdWatchCount, {})},
        {"", RecordKey::ValueText(static_cast<RK>(999), {})},
    };
    // The whole table is built before the first comparison, so a wrong text in one row doesn't
    // hide the rows after it.
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected);
    }
}

// The member names are the keys inside every player's save: each one the game uses must exist, spelled so.
TEST(RecordKeyTest, EveryNameUsedByTheGameExistsAndRoundTrips) {
    const char* valueNames[] = {"StagePlayTime",
                                "FirstDayPlayTime",
                                "FirstDayLogTime",
                                "Daily_Package_ChapelSpeed",
                                "Tutorial_MergeSpawner_SoldOut",
                                "Daily_FollowerRechargePopup",
                                "Tutorial_Altar_6_2_Done",
                                "Tutorial_ChapterMission_Guide",
                                "FollowerCamp_RechargeMigrated",
                                "FollowerCamp_RechargeUsed",
                                "AccrueRev",
                                "REV",
                                "LTV",
                                "ShopPackage_Exposed",
                                "Tutorial_Contract_Guide",
                                "Manager_CardRefundMigrated",
                                "ContentsUnlock_Notified",
                                "Merge_TileIdxMigrated",
                                "Tutorial_MergeMission_Guide",
                                "Tutorial_MergeLv3_BundleRewardClaimed",
                                "Tutorial_MergeLv3_EmeraldMergedToHud",
                                "Tutorial_MergeLv3_SpawnerShopIdx1Bought",
                                "Tutorial_MergeLv3_Speech5_3_Done",
                                "Tutorial_Merge_RubyMergedToHud",
                                "Tutorial_Merge_SpawnerShopIdx10Bought",
                                "Tutorial_MergeItem_knife",
                                "Sniper_TicketInit",
                                "ABSystemInit",
                                "ABTest"};
    // The parse is asserted because key starts at zero: after a failed parse, comparing the name
    // would only tell something about whatever member holds that number.
    for (const char* name : valueNames) {
        RK key{};
        ASSERT_TRUE(ConfigEnums::TryParseRecordKey(name, key)) << name;
        EXPECT_EQ(ConfigEnums::RecordKeyName(key), name);
    }
    const char* countNames[] = {"Init",
                                "BuyInAppCountTotal",
                                "AdWatchCount",
                                "GameSessionCount",
                                "NoAdsRewardCount",
                                "MergeSpawnerChargeCount",
                                "MergeSpawnerChargeAdsCount",
                                "SendFirstECPM"};
    // Count keys are an enum of their own with their own two lookups, so the round trip is
    // repeated for them.
    for (const char* name : countNames) {
        RC key{};
        ASSERT_TRUE(ConfigEnums::TryParseRecordCountKey(name, key)) << name;
        EXPECT_EQ(ConfigEnums::RecordCountKeyName(key), name);
    }
    // Values other code pins.
    const std::pair<RK, int> pinned[] = {{RK::AccrueRev, 2},
                                         {RK::Daily_Package_ChapelSpeed, 7},
                                         {RK::ShopPackage_Exposed, 10},
                                         {RK::Tutorial_Altar_6_2_Done, 19},
                                         {RK::Tutorial_ChapterMission_Guide, 22},
                                         {RK::Tutorial_Contract_Guide, 24},
                                         {RK::Sniper_TicketInit, 28},
                                         {RK::Manager_CardRefundMigrated, 29},
                                         {RK::ContentsUnlock_Notified, 30},
                                         {RK::REV, 31},
                                         {RK::LTV, 32}};
    // A member added in the middle of the enum without a number of its own would shift the ones
    // after it. The message names the key whose number moved.
    for (const auto& [key, value] : pinned) {
        EXPECT_EQ(static_cast<int>(key), value) << ConfigEnums::RecordKeyName(key);
    }
    EXPECT_EQ(static_cast<int>(RC::AdWatchCount), 2);
    EXPECT_EQ(static_cast<int>(RC::NoAdsRewardCount), 7);
    EXPECT_EQ(static_cast<int>(RC::SendFirstECPM), 8);
    // Two members sharing a name or a value would merge two records in the file.
    std::set<std::string_view> names;
    std::set<int> values;
    // C++ lets two enum members share a number, so the compiler wouldn't object. insert gives
    // second == false for something already in the set, which makes the later holder of a name or
    // number the one reported.
    for (const auto& [key, name] : ConfigEnums::AllRecordKeys()) {
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_TRUE(values.insert(static_cast<int>(key)).second) << name;
    }
    // Parsing is case-sensitive: REV is a key, rev is not.
    RK unused{};
    EXPECT_FALSE(ConfigEnums::TryParseRecordKey("rev", unused));
}

// Starts each test from a loaded fresh game, so no record, count or purchase exists until the test
// adds one.
class RecordStoreTest : public datatest::RootFixture {
protected:
    // The base SetUp comes first because Data() goes through the root it creates. The load is
    // needed as well: a save requested before it is refused with a warning, and writing a record
    // value requests one.
    void SetUp() override {
        RootFixture::SetUp();
        ASSERT_TRUE(Data().Load());
    }
};

TEST_F(RecordStoreTest, RecordsReadTheirAbsentDefaultsAndStoreUnderTheKeyText) {
    UserDataSystem& data = Data();
    // An absent value reads as -1 but an absent count as 0, so a stored -1 can't be told from no
    // record through this getter.
    EXPECT_EQ(data.GetRecordValue(RK::REV, 1.5), -1);
    EXPECT_EQ(data.GetRecordCount(RC::AdWatchCount), 0);

    // The value comes before the key arguments: this stores 1 under REV_1.5. REV_1 is a different
    // record and still reads as absent below.
    data.SetRecordValue(RK::REV, 1, 1.5);
    data.SetRecordValue(RK::ShopPackage_Exposed, 7, 118);
    // Counts add to what is there, 2 + 3 = 5, whereas SetRecordValue puts a value in place.
    data.AddRecordCount(RC::AdWatchCount, 2);
    data.AddRecordCount(RC::AdWatchCount, 3);
    EXPECT_EQ(data.GetRecordValue(RK::REV, 1.5), 1);
    EXPECT_EQ(data.GetRecordValue(RK::REV, 1.0), -1);
    ASSERT_NE(data.RecordValue.Find("ShopPackage_Exposed_118"), nullptr);
    EXPECT_EQ(*data.RecordValue.Find("ShopPackage_Exposed_118"), 7);
    EXPECT_EQ(data.GetRecordCount(RC::AdWatchCount), 5);
    // A value write asks for a deferred save; a count leaves saving to its caller.
    EXPECT_TRUE(data.IsSavePending());
}

// Names that come from outside share one map with the game's own counters. A name is refused if it
// equals a count key or continues one after an underscore, because a key with arguments would have
// just that text. AdWatchCountry shares only the first letters and is accepted.
TEST_F(RecordStoreTest, CampaignNamesMayNotTakeOverGameCounters) {
    UserDataSystem& data = Data();
    data.AddRecordCount(RC::AdWatchCount, 4);
    struct Case {
        const char* name;
        bool accepted;
    };
    const Case cases[] = {{"AdWatchCount", false},  {"AdWatchCount_3", false}, {"Init", false}, {"", false},
                          {"AdWatchCountry", true}, {"pellorin_idle_2", true}};
    for (const Case& c : cases) {
        // The capture is made anew for each row so its count starts at zero: a refused name logs
        // one error, an accepted one none.
        eng::ScopedLogCapture log;
        EXPECT_EQ(data.SetRecordCountByName(c.name, 1), c.accepted) << c.name;
        EXPECT_EQ(log.Count(eng::LogLevel::Error), c.accepted ? 0 : 1) << c.name;
    }
    // The refused rows tried to store 1; the counter must still hold its 4.
    EXPECT_EQ(data.GetRecordCount(RC::AdWatchCount), 4);
    EXPECT_EQ(data.GetRecordCountByName("pellorin_idle_2"), 1);
}

// Buying a product again raises its entry, 1 + 2 = 3, instead of adding a second one, so three
// calls leave two entries.
TEST_F(RecordStoreTest, PurchasesCountPerProduct) {
    UserDataSystem& data = Data();
    data.AddInappBuy("gem_pack_1", 1);
    data.AddInappBuy("gem_pack_1", 2);
    data.AddInappBuy("vip_pass", 1);
    EXPECT_EQ(data.GetInappBuy("gem_pack_1"), 3);
    EXPECT_TRUE(data.IsInappBuy("vip_pass"));
    EXPECT_FALSE(data.IsInappBuy("never"));
    ASSERT_EQ(data.Inappbuydata.size(), 2u);
    // By shop row, once the shop tells which product a row sells.
    EXPECT_EQ(data.GetInappBuy(12), 0);
    // Purchases are stored by product id, so a shop row can be answered only through this source.
    // Row 12 counted 0 before it was set although vip_pass had been bought, and counts as bought
    // afterwards without a new purchase.
    data.SetShopProductIdSource([](int idx) { return idx == 12 ? std::string("vip_pass") : std::string(); });
    EXPECT_TRUE(data.IsInappBuy(12));
    EXPECT_FALSE(data.IsInappBuy(13));
}

} // namespace
