/*
 * Exercises the weapon rules of SniperSystem: opening by level, gems, parts or reward, upgrade
 * prices, stats, equipping and picture loading. A test first sets up state, either by writing the
 * player's record directly or by giving currency, then calls the system and reads back the record,
 * the money left and the analytics events. The expected numbers depend on the fixture's table
 * rows, in which weapons 1 to 5 are RARE and 101, 102 and 107 are EPIC.
 */
#include "SniperTestSupport.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/framework/TableRowsSniper.h"
#include "game/sniper/rules/SniperSystem.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

using snipertest::CID;
using Grade = SniperSystem::E_SNIPER_GRADE;

class SniperSystemWeaponsTest : public snipertest::SniperFixture {
public:
    // Hands out a reference into the player's record, so a write through it is what the system
    // sees on its next call.
    SniperWeaponData& Weapon(int idx) { return Record().Weapondata[idx]; }
    // Writes the record without going through the system: nothing is paid, no unlock event is sent
    // and the level isn't checked against a maximum. It also opens the weapon, so a test that
    // needs a closed one must clear Isopen afterwards.
    void SetLevel(int idx, int level) {
        SniperWeaponData& weapon = Weapon(idx);
        weapon.Idx = idx;
        weapon.Isopen = true;
        weapon.Level = level;
    }
    // Keeps the order of the list, so comparing the result checks the sorting as well as the
    // contents.
    std::vector<int> Indexes(const std::vector<const Sniper_InfoData*>& list) {
        std::vector<int> out;
        for (const Sniper_InfoData* info : list) {
            out.push_back(info->_idx);
        }
        return out;
    }
    // The "type" of every weapon-unlock event so far, with its weapon.
    std::vector<std::string> Unlocks() {
        std::vector<std::string> out;
        for (const auto& e : analytics.EventsNamed("m_sniper_gun_unlock")) {
            std::string gun;
            std::string type;
            // Parameters are matched by key, so their order in the event doesn't matter. std::get
            // throws if gun_idx stops being an int64_t or type a string, which fails the test. An
            // opened weapon 2 reads as "2:level_max".
            for (const VsParameter& p : e.parameters) {
                if (p.key == "gun_idx") {
                    gun = std::to_string(std::get<int64_t>(p.value));
                } else if (p.key == "type") {
                    type = std::get<std::string>(p.value);
                }
            }
            out.push_back(gun + ":" + type);
        }
        return out;
    }
};

TEST_F(SniperSystemWeaponsTest, ANewPlayerHoldsTheFirstRareWeaponEquipped) {
    EXPECT_TRUE(Sniper().IsWeaponOpen(1));
    EXPECT_EQ(Sniper().GetWeaponLevel(1), 1);
    EXPECT_EQ(Sniper().GetEquipWeaponIdx(), 1);
    EXPECT_FALSE(Sniper().IsWeaponOpen(2));
    // A save whose equipped weapon is closed gets the first one back.
    Record().Equipweaponidx = 2;
    // Weapon 2 has a row but is closed, so running Init again on this record must fall back to
    // weapon 1. Neither the starting weapon nor this repair counts as an unlock event.
    Sniper().Init();
    EXPECT_EQ(Sniper().GetEquipWeaponIdx(), 1);
    EXPECT_TRUE(Unlocks().empty());
}

TEST_F(SniperSystemWeaponsTest, ListsPutTheShopWeaponFirstAndStatRangesGoByIndex) {
    EXPECT_EQ(Indexes(Sniper().GetWeaponList(Grade::RARE)), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(Indexes(Sniper().GetWeaponList(Grade::EPIC)), (std::vector<int>{107, 101, 102}));
    struct Case {
        Grade grade;
        int stat;
        int row; // 0: none
    };
    // Rows run on from one grade to the next, four stats each: RARE 4 is row 4 and EPIC 1 is row
    // 5. Stats 0 and 5 lie just outside 1 to 4 and must give null, not a neighbouring row.
    for (const Case c : {Case{Grade::RARE, 1, 1}, Case{Grade::RARE, 2, 2}, Case{Grade::RARE, 4, 4},
                         Case{Grade::EPIC, 1, 5}, Case{Grade::RARE, 0, 0}, Case{Grade::EPIC, 5, 0}}) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.grade)) + "/" + std::to_string(c.stat));
        const Sniper_Ability_MaxData* range = Sniper().GetAbilityRange(c.grade, c.stat);
        EXPECT_EQ(range != nullptr ? range->_idx : 0, c.row);
    }
}

TEST_F(SniperSystemWeaponsTest, PricesGrowByLevelUpToTheMaximum) {
    struct Case {
        int weapon;
        int level;
        int price;
        bool max;
    };
    // The price is the base times the factor to the power of level - 1: weapon 1 costs 100, then
    // 100 × 1.5 = 150, then 225. The price doesn't look at the maximum, so level 3 still shows 225
    // although no upgrade is left.
    const Case cases[] = {
        {1, 1, 100, false}, {1, 2, 150, false}, {1, 3, 225, true},
        {3, 1, 200, false}, {3, 4, 345, false}, // 200 × 1.2³ = 345.6, floored
        {4, 1, 0, false},                       // no upgrade row: no price, and never at a maximum
        {5, 1, 0, false},                       // a negative base reads as no price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.weapon) + " at " + std::to_string(c.level));
        SetLevel(c.weapon, c.level);
        EXPECT_EQ(Sniper().GetWeaponUpgradePrice(c.weapon), c.price);
        EXPECT_EQ(Sniper().IsWeaponMaxLevel(c.weapon), c.max);
    }
    EXPECT_EQ(Sniper().GetWeaponMaxLevel(1), 3);
    EXPECT_EQ(Sniper().GetWeaponMaxLevel(4), 0);
}

TEST_F(SniperSystemWeaponsTest, UpgradesPayARealPriceAndStopAtTheMaximum) {
    struct Case {
        const char* label;
        int weapon;
        int level;
        bool open;
        int stones;
        bool upgraded;
        int stonesAfter;
    };
    const Case cases[] = {
        {"level 1 for 100", 1, 1, true, 250, true, 150},
        {"level 2 for 150", 1, 2, true, 150, true, 0},
        {"one stone short", 1, 2, true, 149, false, 149},
        {"at the maximum", 1, 3, true, 10000, false, 10000},
        {"closed", 2, 0, false, 10000, false, 10000},
        {"no upgrade row: not free", 4, 1, true, 10000, false, 10000},
        {"a negative price: never paid to the player", 5, 1, true, 10000, false, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // SetLevel must come first, because it opens the weapon and would undo the closed case.
        SetLevel(c.weapon, c.level);
        Weapon(c.weapon).Isopen = c.open;
        // Give sets the amount held instead of adding to it: the first case leaves 150, yet the
        // second must end at 0 after paying 150.
        Give(CID::Sniper_Upgrade, c.stones);
        // Asked before the upgrade, because paying can leave too few stones for the next level and
        // change the answer.
        EXPECT_EQ(Sniper().IsWeaponUpgradable(c.weapon), c.upgraded);
        EXPECT_EQ(Sniper().UpgradeWeapon(c.weapon), c.upgraded);
        EXPECT_EQ(Held(CID::Sniper_Upgrade), c.stonesAfter);
        EXPECT_EQ(Sniper().GetWeaponLevel(c.weapon), c.level + (c.upgraded ? 1 : 0));
    }
}

TEST_F(SniperSystemWeaponsTest, APriceBeyondTheIntRangeSaturates) {
    // At level 3 the price would be 2000000000 × 10² = 200000000000, far above what an int holds.
    // A _max_level of 0 sets no limit here, since the upgrade from level 3 goes through.
    UseTable("Sniper_Upgrade", "_idx,_max_level,_cost_base,_cost_multiply_factor\n1,0,2000000000,10\n");
    SetLevel(1, 3);
    EXPECT_EQ(Sniper().GetWeaponUpgradePrice(1), std::numeric_limits<int>::max());
    // More than an int can hold, so the amount has to be a BigInteger. Paying the saturated price
    // of 2147483647 leaves 852516353.
    Give(CID::Sniper_Upgrade, eng::BigInteger::Parse("3000000000"));
    ASSERT_TRUE(Sniper().UpgradeWeapon(1));
    EXPECT_EQ(Held(CID::Sniper_Upgrade), eng::BigInteger::Parse("3000000000") - std::numeric_limits<int>::max());
}

TEST_F(SniperSystemWeaponsTest, StatsGrowWithLevels) {
    SetLevel(1, 3);
    EXPECT_FLOAT_EQ(Sniper().GetWeaponPower(1), 30.f);
    EXPECT_FLOAT_EQ(Sniper().GetWeaponZoomSpeed(1), 1.2f);
    EXPECT_FLOAT_EQ(Sniper().GetWeaponHP(1), 4.f);
    EXPECT_FLOAT_EQ(Sniper().GetWeaponBulletCount(1), 3.f);
    // No upgrade row, no record or level 0: the base.
    SetLevel(4, 5);
    EXPECT_FLOAT_EQ(Sniper().GetWeaponPower(4), 50.f);
    // Weapon 2 was never opened here, so 30 is its base power. Index 999 has no weapon row at all
    // and reads as 0.
    EXPECT_FLOAT_EQ(Sniper().GetWeaponPower(2), 30.f);
    EXPECT_FLOAT_EQ(Sniper().GetWeaponPower(999), 0.f);
}

TEST_F(SniperSystemWeaponsTest, AMaxedPrerequisiteOpensTheNextRareWeapon) {
    // Exactly the two prices to the maximum, 100 + 150. Reaching it doesn't open weapon 2 by
    // itself: CheckWeaponLevelOpen does, and returns the opened index, or 0 when nothing opened,
    // as at level 2 of 3.
    Give(CID::Sniper_Upgrade, 250);
    ASSERT_TRUE(Sniper().UpgradeWeapon(1));
    EXPECT_EQ(Sniper().CheckWeaponLevelOpen(), 0);
    ASSERT_TRUE(Sniper().UpgradeWeapon(1));
    ASSERT_TRUE(Sniper().IsWeaponMaxLevel(1));
    EXPECT_EQ(Sniper().CheckWeaponLevelOpen(), 2);
    EXPECT_TRUE(Sniper().IsWeaponOpen(2));
    EXPECT_EQ(Sniper().GetWeaponLevel(2), 1);
    EXPECT_EQ(Unlocks(), (std::vector<std::string>{"2:level_max"}));
}

TEST_F(SniperSystemWeaponsTest, ARareWeaponForGemsNeedsItsPrerequisiteAndThePrice) {
    // Five times the price, so the refusals below can only come from the prerequisite, weapon 2,
    // being closed.
    Data().Cash.SetValue(500);
    EXPECT_FALSE(Sniper().IsWeaponOpenable(3));
    EXPECT_FALSE(Sniper().IsWeaponSelectable(3));
    EXPECT_FALSE(Sniper().OpenWeaponByGem(3));
    // Opening directly like this sends no unlock event, which is why only "3:gem" is expected
    // further down.
    Sniper().OpenWeapon(2);
    EXPECT_TRUE(Sniper().IsWeaponSelectable(3));
    // One gem short of the price of 100, the edge between refusal and purchase.
    Data().Cash.SetValue(99);
    EXPECT_FALSE(Sniper().OpenWeaponByGem(3));
    EXPECT_FALSE(Sniper().IsWeaponOpen(3));
    Data().Cash.SetValue(100);
    ASSERT_TRUE(Sniper().OpenWeaponByGem(3));
    EXPECT_EQ(Data().Cash.Value(), 0);
    EXPECT_TRUE(Sniper().IsWeaponOpen(3));
    EXPECT_EQ(Unlocks(), (std::vector<std::string>{"3:gem"}));
    ASSERT_EQ(analytics.EventsNamed("m_use_gem").size(), 1u);
    // A weapon not sold for gems, and one open already.
    Data().Cash.SetValue(500);
    EXPECT_FALSE(Sniper().OpenWeaponByGem(4));
    EXPECT_FALSE(Sniper().OpenWeaponByGem(3));
    EXPECT_EQ(Data().Cash.Value(), 500);
}

TEST_F(SniperSystemWeaponsTest, TheSixthPartOpensTheEpicWeaponAndMovesTheTarget) {
    EXPECT_EQ(Sniper().GetPartTargetWeaponIdx(), 101);
    // The result says whether the weapon opened, not whether the parts were kept: these 5 count,
    // and one more makes the 6 needed.
    EXPECT_FALSE(Sniper().AddWeaponPart(101, 5));
    EXPECT_FALSE(Sniper().IsWeaponOpen(101));
    EXPECT_TRUE(Sniper().AddWeaponPart(101, 1));
    EXPECT_TRUE(Sniper().IsWeaponOpen(101));
    EXPECT_EQ(Sniper().GetPartTargetWeaponIdx(), 102);
    EXPECT_EQ(Unlocks(), (std::vector<std::string>{"101:parts"}));

    // Parts for an open weapon are refused and kept nowhere.
    EXPECT_FALSE(Sniper().AddWeaponPart(101, 1));
    EXPECT_EQ(Sniper().GetWeaponPartCount(101), 6);
    // The shop weapon never opens by parts; it is never the target.
    EXPECT_FALSE(Sniper().AddWeaponPart(107, 6));
    EXPECT_FALSE(Sniper().IsWeaponOpen(107));
    // EPIC weapons open one after another: 102 next, and then none is left.
    EXPECT_TRUE(Sniper().AddWeaponPart(102, 6));
    EXPECT_EQ(Sniper().GetPartTargetWeaponIdx(), 0);
    EXPECT_EQ(Sniper().CheckWeaponPartOpen(), 0);
}

TEST_F(SniperSystemWeaponsTest, PartsForNoWeaponMakeNoRecord) {
    eng::ScopedLogCapture log;
    for (const int idx : {0, 999, -1}) {
        SCOPED_TRACE(idx);
        EXPECT_FALSE(Sniper().AddWeaponPart(idx, 3));
        // Find gives null for a missing record, which shows that the refused call left nothing
        // behind in the save.
        EXPECT_EQ(Record().Weapondata.Find(idx), nullptr);
    }
    EXPECT_FALSE(Sniper().AddWeaponPart(101, 0));
    // A negative amount must be refused as well, or it would push the count below 0.
    EXPECT_FALSE(Sniper().AddWeaponPart(101, -4));
    EXPECT_EQ(Sniper().GetWeaponPartCount(101), 0);
    EXPECT_EQ(Sniper().GetWeaponData(999, true), nullptr);
}

TEST_F(SniperSystemWeaponsTest, AWeaponRewardOpensTheWeaponThroughTheRewardEntry) {
    Data().SetReward(ConfigEnums::RewardType::SniperWeapon, 107, 1, true);
    EXPECT_TRUE(Sniper().IsWeaponOpen(107));
    EXPECT_EQ(Sniper().GetWeaponLevel(107), 1);
    // Once more: nothing changes, its level stays.
    Weapon(107).Level = 4;
    Data().SetReward(ConfigEnums::RewardType::SniperWeapon, 107, 1, true);
    EXPECT_EQ(Sniper().GetWeaponLevel(107), 4);
    eng::ScopedLogCapture log;
    Data().SetReward(ConfigEnums::RewardType::SniperWeapon, 999, 1, true);
    EXPECT_EQ(Record().Weapondata.Find(999), nullptr);
}

TEST_F(SniperSystemWeaponsTest, EquippingNeedsAWeaponRow) {
    Sniper().SetEquipWeaponIdx(999);
    EXPECT_EQ(Sniper().GetEquipWeaponIdx(), 1);
    // Weapon 2 is still closed, yet it is accepted: equipping checks for a table row, not for an
    // open weapon. Init is what replaces a closed one.
    Sniper().SetEquipWeaponIdx(2);
    EXPECT_EQ(Sniper().GetEquipWeaponIdx(), 2);
    EXPECT_TRUE(Sniper().IsWeaponEquip(2));
}

TEST_F(SniperSystemWeaponsTest, AWeaponsPictureLoadsOnceAndReachesOnlyLivingCallers) {
    // A folder with the picture of weapon 101 only; the tables are loaded already.
    eng::TempDir assetsDir;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // first load. Its name must match the address the callbacks receive, spelling included.
    std::ofstream(assetsDir.Path() / "Image_WaeponReward101.json") << R"({"name": "Image_WaeponReward101"})";
    engine.Service<eng::AssetService>().SetRoot(assetsDir.Path().string());

    eng::GameObject* page = eng::GameObject::Create("Page");
    eng::GameObject* closed = eng::GameObject::Create("ClosedPage");
    std::vector<std::string> heard;
    // Each callback copies its label but refers to heard, so heard must outlive every pending
    // load.
    auto note = [&heard](const std::string& who) {
        return [&heard, who](const std::string& address) { heard.push_back(who + " " + address); };
    };
    Sniper().LoadWeaponImage(101, *page, note("page"));
    Sniper().LoadWeaponImage(101, *closed, note("closed"));
    // An empty callback is a valid request and must not be called when the load completes.
    Sniper().LoadWeaponImage(101, *page, {});
    // Destroyed while its request is still pending, so the callback for "closed" must be dropped
    // when the frame runs.
    eng::Object::DestroyImmediate(closed);
    eng::ScopedLogCapture missing;
    // Weapon 102 has no picture in the folder, so this callback must stay silent too.
    Sniper().LoadWeaponImage(102, *page, note("page"));
    EXPECT_TRUE(heard.empty()) << "the load completes on a later frame";
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(heard, (std::vector<std::string>{"page Image_WaeponReward101"}));
    // Once loaded, a request is answered at once, from the same load.
    Sniper().LoadWeaponImage(101, *page, note("again"));
    EXPECT_EQ(heard.back(), "again Image_WaeponReward101");
    EXPECT_EQ(heard.size(), 2u);
}

} // namespace
