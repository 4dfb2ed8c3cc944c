/*
 * Runs the plain data records without an engine or a game root: currency and count subscriptions,
 * copying and resetting a merge tile, and chapter missions. The subscription test is one long
 * sequence on a single stage, so an expectation depends on the values and subscriptions left by
 * the steps before it.
 */
#include "game/data/MergeData.h"
#include "game/data/MissionData.h"
#include "game/data/StageData.h"

#include <gtest/gtest.h>

namespace {

using CID = ConfigEnums::CurrencyID;

TEST(StageDataTest, CurrencySubscriptionsFollowTheirGroupAndEndWithTheScene) {
    StageData stage;
    eng::CompositeDisposable group;
    std::vector<std::string> seen;
    // The last argument skips the current value: Meat passes false and hears 0 at once, Key passes
    // true and hears only later changes. The id -1 gets neither a call nor a slot, although it
    // passes false.
    stage.SubscribeCurrency(
        CID::Meat, [&](const eng::BigInteger& v) { seen.push_back("meat " + v.ToString()); }, group, false);
    stage.SubscribeCurrency(
        CID::Key, [&](const eng::BigInteger& v) { seen.push_back("key " + v.ToString()); }, group, true);
    stage.SubscribeCurrency(
        static_cast<CID>(-1), [&](const eng::BigInteger&) { seen.push_back("none"); }, group, false);
    // Subscribing creates the slots at 0; the skipped one says nothing yet.
    EXPECT_EQ(seen, (std::vector<std::string>{"meat 0"}));
    EXPECT_EQ(stage.Currencydata.size(), 2u);

    stage.CurrencySlot(CID::Key).SetValue(3);
    // Meat is already 0 here, so removing it changes nothing and the subscriber stays silent.
    stage.RemoveCurrency(CID::Meat);
    stage.RemoveCurrency(CID::Gun); // never held: nothing, and no slot appears
    EXPECT_EQ(seen, (std::vector<std::string>{"meat 0", "key 3"}));
    EXPECT_FALSE(stage.Currencydata.Contains(static_cast<int>(CID::Gun)));

    stage.CurrencySlot(CID::Meat).SetValue(5);
    group.Clear();
    stage.CurrencySlot(CID::Meat).SetValue(6);
    EXPECT_EQ(seen.back(), "meat 5");

    // A scene change: old subscribers stop hearing, values stay.
    eng::CompositeDisposable sceneGroup;
    int heard = 0;
    stage.SubscribeCurrency(
        CID::Meat, [&](const eng::BigInteger&) { ++heard; }, sceneGroup, true);
    auto believers = stage.Believercount.Subscribe([&](int) { ++heard; }, true);
    auto followers = stage.Followercampdata.Followercount.Subscribe([&](int) { ++heard; }, true);
    // The one change that is heard. The three subscriptions skipped their current value, and the
    // three changes after ClearSceneSubscribe reach nobody, so heard stays at 1.
    stage.Believercount.SetValue(2);
    stage.ClearSceneSubscribe();
    stage.CurrencySlot(CID::Meat).SetValue(7);
    stage.Believercount.SetValue(9);
    stage.Followercampdata.Followercount.SetValue(1);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(stage.GetCurrency(CID::Meat), 7);
    EXPECT_EQ(stage.GetCurrency(CID::Key), 3);
    EXPECT_EQ(stage.GetCurrency(CID::Ruby), 0);
}

TEST(RecordsTest, MergeTileAndMissionOperations) {
    MergeTileData tile;
    EXPECT_EQ(tile.Idx, -1);
    EXPECT_EQ(tile.Itemidx, -1);
    EXPECT_EQ(tile.Itemuseidx, -1);
    const eng::DateTime when(2026, 1, 2);
    tile.SetData(4, 101, 3, when, 2, true, when, 5, 7, when, when);
    MergeTileData other;
    other.Idx = 9;
    // Idx belongs to the tile and the other fields to the item on it: a copy leaves the target's 9
    // alone, and the reset below keeps 4.
    other.CopyItemDataFrom(tile);
    EXPECT_EQ(other.Idx, 9);
    EXPECT_EQ(other.Itemidx, 101);
    EXPECT_EQ(other.Itemusestarttime, when);
    tile.InitData();
    EXPECT_EQ(tile.Idx, 4);
    EXPECT_EQ(tile.Itemidx, -1);
    EXPECT_EQ(tile.Itemuseidx, -1);
    EXPECT_EQ(tile.Createcount + tile.Gemchargecount + tile.Itemcount, 0);
    EXPECT_FALSE(tile.Fixitem);
    EXPECT_EQ(tile.Bubbletime, eng::DateTime());

    MissionData missions;
    missions.Chaptermissions[3].Isclear = true;
    // Indexing creates the record, uncleared. Mission 4 therefore exists and 99 doesn't, yet both
    // read as not clear.
    missions.Chaptermissions[4];
    EXPECT_EQ(missions.GetClearCount(), 1);
    EXPECT_TRUE(missions.IsClearMission(3));
    EXPECT_FALSE(missions.IsClearMission(4));
    EXPECT_FALSE(missions.IsClearMission(99));
    // Cleared or not, the old chapter's missions are dropped.
    missions.CompleteChapter();
    EXPECT_EQ(missions.Chapter.Value(), 2);
    EXPECT_TRUE(missions.Chaptermissions.empty());
}

} // namespace
