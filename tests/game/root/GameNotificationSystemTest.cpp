/*
 * Checks when each notification badge switches on or off, using real owner systems on a GameRoot
 * rather than mocks. A test loads small tables, puts player data in some state, calls Create to
 * build the entries, then reads an entry's on value or listens to it. After Create, currency
 * changes drive the recalculation by themselves, while UpdateNotification asks for it by hand. The
 * root, the loaded tables and the static clock are shared state, so the big table test rebuilds
 * the root for each row and resets the clock when it ends.
 */
#include "game/root/GameNotificationSystem.h"

#include "game/battle/rules/BattleSystem.h"
#include "game/data/ManagerData.h"
#include "game/data/ShopData.h"
#include "game/data/SniperData.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/sniper/rules/SniperSystem.h"

#include "game/root/UtilityTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Category = GameNotificationSystem::NotificationCategory;
using CID = ConfigEnums::CurrencyID;

// An owned manager record at a level.
ManagerData& OwnManager(GameRoot& root, int idx, int level) {
    // GetOrAdd makes a second call for the same idx reuse the record. The reference goes back to
    // the caller so that a case can set more on it, as the "new manager" row does with Isnew.
    ManagerData& record = root.UserData().Managerdata.GetOrAdd(idx);
    record.Idx = idx;
    record.Level = level;
    return record;
}

// Enters the first shipped season (clock inside it, rules read, season entered).
SeasonalSystem& EnterFirstSeason(GameRoot& r) {
    // The clock is static and outlives the root, so whoever calls this must make sure that
    // ResetClock runs later. It is set before Init and StartNewSeason so that both see a date
    // inside the season.
    TimeSystem::SetClock(eng::DateTime(2026, 6, 5, 12, 0, 0));
    r.SeasonalSystem().Init();
    r.SeasonalSystem().StartNewSeason();
    return r.SeasonalSystem();
}

// Fixture with the table rows behind the expected values below. The costs are small round numbers,
// so a case can sit exactly on a price or one unit under it. Tests that need manager, shop or
// merge quest rows load those themselves.
class GameNotificationSystemTest : public utiltest::UtilityFixture {
protected:
    void SetUp() override {
        UtilityFixture::SetUp();
        // Spawners unlock after merge quests 2, 4 and 6, for Emerald, Ruby and Emerald.
        UseTable("Spawner_Shop", "_idx,_spawner_name,_spawner_level,_need_merge_quest,_need_currency_type,"
                                 "_need_currency_idx,_need_currency_value\n"
                                 "1,a,1,2,1,7,100\n"
                                 "2,b,1,4,1,8,50\n"
                                 "3,c,1,6,1,7,1000\n");
        // Three pass steps at stages 1 to 3; the first node costs 10 sniper points; weapon 1 levels for 10
        // upgrade stones.
        UseTable("Sniper_Pass", "_idx,_stage,_free_reward_type,_free_reward_index,_free_reward_value\n"
                                "1,1,1,1,10\n2,2,1,1,10\n3,3,1,1,10\n");
        UseTable("Sniper_Node_Upgrade", "_idx,_stat_type,_stat_value,_cost_value,_unlock_stage_idx\n1,1,1,10,0\n");
        UseTable("Sniper_Info", "_idx,_grade\n1,1\n");
        // Level 1 has a zero _level_reward and empty reward columns, while levels 2 to 4 carry a
        // reward. A bank at Idx 3 therefore counts two rewards, those of levels 2 and 3.
        UseTable("Piggy_Bank", "_level,_min_gem,_max_gem,_level_reward,_reward_type,_reward_index,_reward_count\n"
                               "1,10,100,0,,,\n2,10,100,1,1,1,5\n3,10,100,1,1,1,5\n4,10,100,1,1,1,5\n");
        // Base 10 with a factor of 1 gives the price of 10 used by the weapon cases, and the
        // maximum of 5 leaves a level 1 weapon room to grow.
        UseTable("Sniper_Upgrade", "_idx,_max_level,_cost_base,_cost_multiply_factor\n1,5,10,1\n");
    }
    // Weapon 1 open at level 1, as the sniper mode's start leaves it.
    static void OpenFirstWeapon(GameRoot& r) {
        SniperWeaponData weapon;
        weapon.Idx = 1;
        weapon.Level = 1;
        weapon.Isopen = true;
        r.UserData().Sniperdata.Weapondata[1] = weapon;
    }
    // Goes through root on each call instead of keeping a reference, so it still works after a
    // test has replaced the root.
    GameNotificationSystem& Badges() { return root->GameNotification(); }
    StageData& Stage() { return Data().CurMode->StageData; }
    // Reads the whole-category entry, which has -1 for both indexes. A missing entry records a
    // failure before false is returned, so a row that expects "off" cannot pass just because the
    // entry does not exist.
    bool On(Category c) {
        auto entry = Badges().GetData(c, -1, -1);
        EXPECT_NE(entry, nullptr);
        return entry != nullptr && entry->on.Value();
    }
};

TEST_F(GameNotificationSystemTest, CreateBuildsOneWholeCategoryEntryPerCategoryInOrder) {
    EXPECT_EQ(Badges().GetData(Category::ManagerKey, -1, -1), nullptr);
    std::vector<int> added;
    // Subscribed before Create so that the additions themselves are seen, in the order in which
    // they happen. The disposable has to stay in scope, or the subscription would end early.
    eng::Disposable sub = Badges().GetNotifications().ObserveAdd().Subscribe(
        [&](const auto& e) { added.push_back(static_cast<int>(e.key)); });
    Badges().Create();
    // An assert rather than an expect, because the loop below indexes added up to 18.
    ASSERT_EQ(added.size(), 19u);
    for (int i = 0; i < 19; ++i) {
        // The keys arrive as 0, 1, 2 and so on up to 18, so the order of creation is the order of
        // the enum values.
        EXPECT_EQ(added[i], i);
        const auto c = static_cast<Category>(i);
        const auto entry = Badges().GetData(c, -1, -1);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->category, c);
        EXPECT_EQ(entry->type, GameNotificationSystem::NotificationType::Once);
        // Lookups with a real index find nothing: Create makes no entry per target, which the size
        // of 1 below confirms.
        EXPECT_EQ(Badges().GetData(c, 0, -1), nullptr);
        EXPECT_EQ(Badges().GetData(c, -1, 3), nullptr);
        EXPECT_EQ(Badges().GetNotifications().Find(c)->size(), 1u);
    }
}

// One row of the badge table: arrange prepares a fresh root before Create runs, and on is the
// badge value expected afterwards.
struct RuleCase {
    const char* label;
    Category category;
    std::function<void(GameRoot&, StageData&)> arrange;
    bool on;
    // A negative value skips the onCount check. Zero is a real expectation, used by the row where
    // no pass step is cleared.
    int count = -1; // the expected onCount, when the category counts
};

TEST_F(GameNotificationSystemTest, EachCategoryAsksItsOwnerAtTheEdges) {
    auto none = [](GameRoot&, StageData&) {};
    // Returns an arrange step for the spawner rows. It captures by value because the returned
    // lambda outlives this call. With quest(3, 100, 0) the index is past 2, so spawner 1 is open
    // and its price of 100 emeralds is met. With quest(2, 100, 0) the same money does nothing,
    // since the index must be above the needed quest. With quest(5, 0, 50) spawner 2 is open and
    // paid in rubies.
    auto quest = [](int idx, int emerald, int ruby) {
        return [=](GameRoot&, StageData& s) {
            s.Mergedata.Mergequestidx = idx;
            s.CurrencySlot(CID::Emerald).SetValue(emerald);
            s.CurrencySlot(CID::Ruby).SetValue(ruby);
        };
    };
    // The active flag and the saved record are set separately, so the rows can show that the badge
    // needs both: an active subscription and a record whose reward is not yet taken.
    auto package = [](int idx, bool active, int recordState) { // recordState: 0 none, 1 not taken, 2 taken
        return [=](GameRoot& r, StageData&) {
            if (active) {
                r.ShopSystem().IsSubscribePackageActive.Set(idx, true);
            }
            // State 0 adds no record at all, which is a different case from a record with Isreward
            // false: an active package without a record keeps its badge off.
            if (recordState > 0) {
                SubscribePackageData record;
                record.Idx = idx;
                record.Isreward = recordState == 2;
                r.UserData().Shopdata.Subscribepackage[idx] = record;
            }
        };
    };
    // Most limits are tested from both sides, such as 100 and 99 emeralds or 20 and 19 LuckyCoin.
    // The arrange steps run in the loop further down, so the tables loaded after this array are in
    // place by then.
    const RuleCase cases[] = {
        {"spawner at its own quest stays locked", Category::SpawnerShop, quest(2, 100, 0), false},
        {"spawner unlocked and affordable", Category::SpawnerShop, quest(3, 100, 0), true},
        {"spawner unlocked but short of emeralds", Category::SpawnerShop, quest(3, 99, 0), false},
        {"a later spawner affordable in rubies", Category::SpawnerShop, quest(5, 0, 50), true},
        {"no key", Category::ManagerKey, none, false},
        {"one key", Category::ManagerKey, [](GameRoot&, StageData& s) { s.CurrencySlot(CID::Key).SetValue(1); }, true},
        {"new manager", Category::ManagerNew, [](GameRoot& r, StageData&) { OwnManager(r, 1, 1).Isnew = true; }, true},
        {"owned, not new", Category::ManagerNew, [](GameRoot& r, StageData&) { OwnManager(r, 1, 1); }, false},
        {"two ad gems taken", Category::Shop_FreeGem,
         [](GameRoot& r, StageData&) { r.UserData().Shopdata.Adsgemcount.SetValue(2); }, true},
        {"three ad gems taken", Category::Shop_FreeGem,
         [](GameRoot& r, StageData&) { r.UserData().Shopdata.Adsgemcount.SetValue(3); }, false},
        {"free reward due", Category::Shop_FreeTime,
         [](GameRoot& r, StageData&) { r.UserData().Shopdata.Free1mrewardrecycletime = eng::DateTime::MinValue(); },
         true},
        {"ad rewards below the daily limit", Category::Shop_AdsTime,
         [](GameRoot& r, StageData&) { r.UserData().Shopdata.Ads2mrewardcount.SetValue(4); }, true},
        {"ad rewards at the daily limit", Category::Shop_AdsTime,
         [](GameRoot& r, StageData&) { r.UserData().Shopdata.Ads2mrewardcount.SetValue(5); }, false},
        {"manager level-up affordable", Category::ManagerUpgrade,
         [](GameRoot& r, StageData& s) {
             // Manager 1 has grade 1, and the upgrade row for grade 1 at level 1 asks for 20, so
             // 20 LuckyCoin is exactly enough.
             OwnManager(r, 1, 1);
             s.CurrencySlot(CID::LuckyCoin).SetValue(20);
         },
         true},
        {"manager level-up short of LuckyCoin", Category::ManagerUpgrade,
         [](GameRoot& r, StageData& s) {
             OwnManager(r, 1, 1);
             s.CurrencySlot(CID::LuckyCoin).SetValue(19);
         },
         false},
        {"merge quest done", Category::Merge_Quest,
         [](GameRoot&, StageData& s) {
             // Stage 1 asks for merge level 3; the board is at 4.
             Tables::Instance()->LoadTableText("Merge_Quest", "_idx,_quest_slot,_quest_type,_quest_value\n1,1,4,3\n",
                                               "test");
             // Quest index 1 picks the row loaded just above, whose value is 3. The board level of
             // 4 is past it, so the quest counts as done.
             s.Mergedata.Mergequestidx = 1;
             s.Mergedata.Level.SetValue(4);
         },
         true},
        {"sweep ad in stage 1", Category::Battle_Sweep, [](GameRoot&, StageData& s) { s.Battledata.Stage = 1; }, false},
        {"sweep ad in stage 2", Category::Battle_Sweep, [](GameRoot&, StageData& s) { s.Battledata.Stage = 2; }, true},
        {"stage 2 without the sweep ad", Category::Battle_Sweep,
         [](GameRoot&, StageData& s) {
             // Stage 2 alone would light the badge, as the row before shows. Only the cooldown,
             // which ends 60 seconds from now, keeps it off here.
             s.Battledata.Stage = 2;
             s.Battledata.Sweepadscooltime = TimeSystem::GetCurTime().AddSeconds(60);
         },
         false},
        {"inactive subscription, reward untaken", Category::Package_AdsTicket_DailyReward, package(110, false, 1),
         false},
        {"active subscription, reward untaken", Category::Package_AdsTicket_DailyReward, package(110, true, 1), true},
        {"active subscription, reward taken", Category::Package_AdsTicket_DailyReward, package(110, true, 2), false},
        {"active subscription without a record", Category::Package_Battle_DailyReward, package(111, true, 0), false},
        {"battle package due", Category::Package_Battle_DailyReward, package(111, true, 1), true},
        {"the other package does not count", Category::Package_Battle_DailyReward, package(110, true, 1), false},
        {"three pass steps cleared", Category::Sniper_Pass,
         [](GameRoot& r, StageData&) { r.UserData().Sniperdata.Maxstage = 3; }, true, 3},
        {"no pass step cleared", Category::Sniper_Pass, none, false, 0},
        {"next node affordable", Category::Sniper_NodeUpgrade,
         [](GameRoot&, StageData& s) { s.CurrencySlot(CID::Sniper_Point).SetValue(10); }, true},
        {"next node lacking", Category::Sniper_NodeUpgrade,
         [](GameRoot&, StageData& s) { s.CurrencySlot(CID::Sniper_Point).SetValue(9); }, false},
        {"weapon upgrade affordable", Category::Sniper_Weapon_Upgrade,
         [](GameRoot& r, StageData& s) {
             // The weapon has to be open as well as affordable: the next row has the same 10
             // stones but no open weapon, and stays off.
             OpenFirstWeapon(r);
             s.CurrencySlot(CID::Sniper_Upgrade).SetValue(10);
         },
         true},
        {"a closed weapon is not upgraded", Category::Sniper_Weapon_Upgrade,
         [](GameRoot&, StageData& s) { s.CurrencySlot(CID::Sniper_Upgrade).SetValue(10); }, false},
        {"two piggy-bank rewards", Category::PiggyBank_LevelReward,
         [](GameRoot& r, StageData&) { r.UserData().Piggybankdata.Idx = 3; }, true, 2},
        {"legend craft", Category::ManagerLegendExchange,
         [](GameRoot&, StageData& s) { s.CurrencySlot(CID::Legend_Manager_Piece).SetValue(60); }, true},
        {"legend craft short of pieces", Category::ManagerLegendExchange,
         [](GameRoot&, StageData& s) { s.CurrencySlot(CID::Legend_Manager_Piece).SetValue(59); }, false},
        // The seasonal ones last: they move the clock into the first shipped season.
        {"seasonal manager", Category::Seasonal_ManagerUpgrade,
         [](GameRoot& r, StageData&) {
             // Two cards of manager 1001 and 10 of currency 30 are just enough. The next row keeps
             // the cards and gives 9, so the missing coin is the one difference between them.
             SeasonalSystem& seasons = EnterFirstSeason(r);
             seasons.AddManagerCard(1001, 2);
             seasons.AddCurrency(30, 10);
         },
         true},
        {"seasonal manager short of coin", Category::Seasonal_ManagerUpgrade,
         [](GameRoot& r, StageData&) {
             SeasonalSystem& seasons = EnterFirstSeason(r);
             seasons.AddManagerCard(1001, 2);
             seasons.AddCurrency(30, 9);
         },
         false},
        {"seasonal facility", Category::Seasonal_FacilityEnforce,
         [](GameRoot& r, StageData&) {
             // Opening the facility, one card for it and 15 of currency 30 together light this
             // badge.
             SeasonalSystem& seasons = EnterFirstSeason(r);
             seasons.OpenFacility(1);
             seasons.AddFacilityCard(1, 1);
             seasons.AddCurrency(30, 15);
         },
         true},
    };
    // A RARE manager whose level 1 costs 20 LuckyCoin, and a LEGEND to craft.
    UseTable("Manager_Info", "_idx,_grade,_facility_matching,_promote_hurdle_level\n1,1,3,5\n2,3,3,5\n");
    UseTable("Manager_Upgrade", "_grade,_level,_levelup_need_cigarette_value\n1,1,20\n1,5,0\n");
    // Shop row 11 caps the two-minute ad reward at 5 a day.
    UseTable("Shop_Info", "_index,_product_id,_daily_limit\n11,pellorin.ads2m,5\n");
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.label);
        // A clean root per case: fresh owners and fresh player data.
        eng::Object::DestroyImmediate(root->gameObject());
        // The old root was destroyed immediately, not at the end of a frame, so it is gone before
        // its replacement is created.
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        // Player data is loaded before arrange, which writes into it; Stage also needs the current
        // mode that belongs to this data.
        ASSERT_TRUE(Data().Load());
        c.arrange(*root, Stage());
        // Create comes after arrange, so the badge has to be right from its first calculation,
        // without any change event to trigger it.
        Badges().Create();
        EXPECT_EQ(On(c.category), c.on);
        if (c.count >= 0) {
            EXPECT_EQ(Badges().GetData(c.category)->onCount.Value(), c.count);
        }
        // Asked again, the same answer.
        Badges().UpdateNotification(c.category, -1);
        EXPECT_EQ(On(c.category), c.on);
    }
    // The seasonal rows leave the clock set to a fixed date. It is static, so without this reset
    // later tests would run on that date too.
    TimeSystem::ResetClock();
}

// The daily limit of the ad reward comes from shop row 11. The table here has just row 1, and the
// missing limit must mean "no badge" rather than an unlimited reward.
TEST_F(GameNotificationSystemTest, WithoutShopRowElevenTheAdRewardBadgeStaysOff) {
    UseTable("Shop_Info", "_index,_product_id,_daily_limit\n1,pellorin.gem.pack1,-1\n");
    Badges().Create();
    EXPECT_FALSE(On(Category::Shop_AdsTime));
}

// An entry tells its observers about a change of value, not about each recalculation. Keys go 0,
// 2, 5, 0 with one manual update in between, and the observer hears true once and false once.
TEST_F(GameNotificationSystemTest, ObserversHearOnlyChanges) {
    Badges().Create();
    const auto key = Badges().GetData(Category::ManagerKey);
    std::vector<bool> heard;
    // The last argument skips the current value. Without it the list would start with the false
    // that Create calculated.
    eng::Disposable sub = key->on.Subscribe([&](const bool& v) { heard.push_back(v); }, true);
    Stage().CurrencySlot(CID::Key).SetValue(2); // off -> on
    Stage().CurrencySlot(CID::Key).SetValue(5); // still on
    Badges().UpdateNotification(Category::ManagerKey, -1);
    Stage().CurrencySlot(CID::Key).SetValue(0); // on -> off
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));

    // Spawners follow emerald and ruby changes.
    Stage().Mergedata.Mergequestidx = 5;
    // Quest 5 opens spawners 1 and 2 but not 3, which needs an index above 6. The 50 rubies pay
    // for spawner 2.
    Stage().CurrencySlot(CID::Ruby).SetValue(50);
    EXPECT_TRUE(On(Category::SpawnerShop));
    // With 10 rubies spawner 2 is too dear, and there are no emeralds for spawner 1.
    Stage().CurrencySlot(CID::Ruby).SetValue(10);
    EXPECT_FALSE(On(Category::SpawnerShop));
    // Spawner 1 now lights the badge for 100 emeralds while the rubies stay at 10, so one
    // affordable spawner is enough.
    Stage().CurrencySlot(CID::Emerald).SetValue(100);
    EXPECT_TRUE(On(Category::SpawnerShop));
}

// This category has no rule of its own to calculate. Its value is written from outside, and a
// recalculation must leave it as it was.
TEST_F(GameNotificationSystemTest, HavePostIsTheMailboxsAlone) {
    Badges().Create();
    const auto post = Badges().GetData(Category::HavePost);
    EXPECT_FALSE(post->on.Value());
    post->on.SetValue(true);
    Badges().UpdateNotification(Category::HavePost, -1);
    // The categories run from 0 to 18, so 42 is unknown. The call must be ignored without touching
    // other entries.
    Badges().UpdateNotification(static_cast<Category>(42), -1);
    EXPECT_TRUE(post->on.Value());
    // With target -1 this writes to the whole-category entry, the same one that post holds.
    Badges().ChangeOnceNotification(Category::HavePost, false, -1);
    EXPECT_FALSE(post->on.Value());
    Badges().ChangeOnceNotification(Category::HavePost, true, 7); // no such target
    EXPECT_FALSE(post->on.Value());
}

TEST_F(GameNotificationSystemTest, ACurrencyChangeRecomputesItsCategoriesInOrder) {
    // A legend at its cap whose next promotion is paid with 3 pieces, and another legend to craft for 3.
    UseTable("Manager_Info", "_idx,_grade,_facility_matching,_promote_hurdle_level,_promote_need_card_type,"
                             "_promote_need_card_value\n1,3,3,1|5,2|2,3|3\n2,3,3,5,1,1\n");
    // Level 1 equals the first step of the hurdle list 1|5, so this manager is waiting for a
    // promotion, not a level-up. The first cost in 3|3 is the 3 pieces paid below.
    OwnManager(*root, 1, 1);
    // Lowers the craft price from the 60 used in the badge table to 3, so that a single change to
    // 3 pieces makes both badges true at once.
    root->ManagerSystem().legend_manager_craft_shard = 3;
    Badges().Create();
    std::vector<std::string> order;
    // Both observers write to the same list, which makes the order of recalculation within one
    // SetValue visible.
    eng::Disposable a = Badges()
                            .GetData(Category::ManagerUpgrade)
                            ->on.Subscribe([&](const bool&) { order.push_back("ManagerUpgrade"); }, true);
    eng::Disposable b = Badges()
                            .GetData(Category::ManagerLegendExchange)
                            ->on.Subscribe([&](const bool&) { order.push_back("ManagerLegendExchange"); }, true);
    Stage().CurrencySlot(CID::Legend_Manager_Piece).SetValue(3);
    EXPECT_EQ(order, (std::vector<std::string>{"ManagerUpgrade", "ManagerLegendExchange"}));

    // Sniper points and upgrade stones each ask their own badge.
    OpenFirstWeapon(*root);
    // The weapon is open but there are no upgrade stones yet, so the points must light the node
    // badge and leave the weapon badge off.
    Stage().CurrencySlot(CID::Sniper_Point).SetValue(10);
    EXPECT_TRUE(On(Category::Sniper_NodeUpgrade));
    EXPECT_FALSE(On(Category::Sniper_Weapon_Upgrade));
    Stage().CurrencySlot(CID::Sniper_Upgrade).SetValue(10);
    EXPECT_TRUE(On(Category::Sniper_Weapon_Upgrade));
}

TEST_F(GameNotificationSystemTest, AfterAModeChangeTheOldEntryFreezesAndTheNewOneIsComputedAtOnce) {
    Badges().Create();
    // Holding the entry keeps it readable after Create has put another one in its place.
    const auto oldKey = Badges().GetData(Category::ManagerKey);
    Stage().CurrencySlot(CID::Key).SetValue(1);
    ASSERT_TRUE(oldKey->on.Value());
    // Shows that Create really subscribed to the key slot; the last check of this test relies on
    // the same question giving false.
    EXPECT_TRUE(Stage().CurrencySlot(CID::Key).HasObservers());

    // What the mode switch does: the scene's subscriptions go, then the model is rebuilt.
    Stage().ClearSceneSubscribe();
    // No subscription is left at this point, so the drop to 0 does not reach the old entry, which
    // stays true.
    Stage().CurrencySlot(CID::Key).SetValue(0);
    Badges().Create();
    const auto newKey = Badges().GetData(Category::ManagerKey);
    ASSERT_NE(newKey, oldKey);
    // The keys were already 0 when Create ran, so this false was calculated on creation and not by
    // a later change.
    EXPECT_FALSE(newKey->on.Value());
    Stage().CurrencySlot(CID::Key).SetValue(4);
    EXPECT_TRUE(newKey->on.Value());
    Stage().CurrencySlot(CID::Key).SetValue(0);
    EXPECT_FALSE(newKey->on.Value());
    EXPECT_TRUE(oldKey->on.Value()) << "an entry replaced by Create keeps its last value";

    // Create ends the subscriptions of the one before; Clear ends the rest.
    Badges().Create();
    // Create has now run three times. If one of those runs had left its predecessor's subscription
    // behind, the key slot would still have an observer after this single Clear.
    Badges().Clear();
    EXPECT_FALSE(Stage().CurrencySlot(CID::Key).HasObservers());
    EXPECT_EQ(Badges().GetData(Category::ManagerKey), nullptr);
}

} // namespace
