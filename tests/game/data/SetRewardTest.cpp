/*
 * Sends rewards through the player data's SetReward and checks what changed and which calls went
 * out to the other systems. The HUD counters and the recording systems append to one shared list,
 * so a test can compare the order of calls across systems. What PrepareRoot sets up belongs to one
 * root: whoever replaces the root must call it again before granting anything. Most reward types
 * go through a table with a new root per row, while the later tests look at real badges, at the
 * moment of the HUD calls and at data that was never loaded.
 */
#include "DataTestSupport.h"
#include "engine/base/Log.h"
#include "game/framework/Tables.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/HudSystem.h"
#include "game/root/IHud.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/rules/OfflineSystem.h"
#include "support/game/RecordingSystems.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <limits>

namespace {

using RT = ConfigEnums::RewardType;
using CID = ConfigEnums::CurrencyID;

// A goods counter on the common HUD that writes down what the registry asks of it.
class RecordingHud : public eng::Component, public IHud {
public:
    RecordingHud(CID currency, gametest::CallLog* log) : currency_(currency), log_(log) {}
    CID GetCurrencyID() const override { return currency_; }
    eng::Vector3 GetIconPos() const override { return {}; }
    void Refresh() override { Note("Refresh"); }
    // The two forms are written differently, so a test can tell whether the latest value was
    // skipped.
    void Subscribe(bool isSkipLatestValue) override { Note(isSkipLatestValue ? "Subscribe(skip)" : "Subscribe"); }
    void Unsubscribe() override { Note("Unsubscribe"); }
    std::optional<E_HudGoodsScope> GetGoodsScope() const override { return E_HudGoodsScope::Common; }

private:
    // An entry is the call followed by the currency's number: Refresh on currency 1 becomes
    // "Hud.Refresh(1)". HudCalls filters on the "Hud." prefix, so the two must change together.
    void Note(const std::string& what) {
        log_->push_back("Hud." + what + "(" + std::to_string(static_cast<int>(currency_)) + ")");
    }
    CID currency_;
    // Borrowed from the fixture, not owned. It is the same list the recording systems write to.
    gametest::CallLog* log_;
};

// The real reward entry of the player data, with recording stand-ins for the systems it hands rewards to
// that are not built yet, a counter for every currency on the HUD and a loaded seasonal stage.
class SetRewardTest : public datatest::RootFixture {
public:
    void SetUp() override {
        RootFixture::SetUp();
        // The mode, the stage and the counters sit on objects of their own, not under the root, so
        // they outlive a test that destroys the root and can be registered on the next one.
        seasonalMode = eng::GameObject::Create("SeasonalScene")->AddComponent<InGameSeasonal>();
        auto* stage = eng::GameObject::Create("Stage")->AddComponent<InGameSeasonalStage>();
        seasonalMode->stage = stage;
        // Both ends are included, and every number between them is cast back to a currency, so a
        // gap in the enum would get a counter too.
        for (int id = static_cast<int>(CID::Cash); id <= static_cast<int>(CID::Legend_Manager_Piece); ++id) {
            huds.push_back(eng::GameObject::Create("Hud")->AddComponent<RecordingHud>(static_cast<CID>(id), &calls));
        }
        PrepareRoot();
    }

    // Loaded player data, the recording systems and the HUD counters on the current root.
    void PrepareRoot() {
        ASSERT_TRUE(Data().Load());
        // Taken anew for each root, so a case that sets a flag through sinks reaches the recorder
        // now in use.
        sinks = gametest::InstallRecordingRewardSinks(*root, calls);
        for (RecordingHud* hud : huds) {
            root->HudSystem().AddHud(hud);
        }
        root->InGameSystem().RegisteInGame(seasonalMode);
    }
    std::vector<std::string> HudCalls() const {
        std::vector<std::string> out;
        // rfind with position 0 can only match at the very start, which makes it a prefix test.
        // The calls keep their order.
        std::copy_if(calls.begin(), calls.end(), std::back_inserter(out),
                     [](const std::string& call) { return call.rfind("Hud.", 0) == 0; });
        return out;
    }
    // Goes through Data() on each call instead of keeping a pointer, since the stage data is
    // replaced along with the root.
    eng::BigInteger Stage(CID id) { return Data().CurMode->StageData.GetCurrency(id); }

    // Public, so the cases of a table can reach the fixture through a reference.
    InGameSeasonal* seasonalMode = nullptr;
    // Kept so that PrepareRoot can add the same counters to each new root.
    std::vector<RecordingHud*> huds;
    // Every call the rewards reached, in call order.
    gametest::CallLog calls;
    gametest::RecordingRewardSinks sinks;
};

// Each row makes a single SetReward call and compares the complete list of calls, so a row with an
// empty list also proves that no recorder was reached.
TEST_F(SetRewardTest, DispatchTable) {
    // Twenty digits, more than a 64-bit integer holds, hence parsed from text. Added to the 100
    // gems held, it must end at 2147483647 and not wrap round.
    const eng::BigInteger kHuge = eng::BigInteger::Parse("99999999999999999999");
    struct Case {
        const char* label;
        RT type;
        int idx;
        eng::BigInteger amount;
        // For a currency that is granted, true shows as Hud.Refresh at the end of the list and
        // false as Hud.Unsubscribe at its start.
        bool hudRefresh;
        // Runs after the list is cleared, so a call caused by the setup would count as part of the
        // row's result.
        std::function<void(SetRewardTest&)> before;
        std::vector<std::string> calls;
        int32_t cash;
        // Rows that should leave the stage alone name Meat with 0, which shows that nothing leaked
        // into it.
        std::pair<CID, int> stage; // a stage currency and its amount afterwards
        // False doesn't mean that nothing was granted: merge items, manager cards and skip time
        // are handed to other systems and leave no save pending here either.
        bool savePending;
    };
    const auto noSetup = [](SetRewardTest&) {};
    // Sets the amount directly, not through SetReward, so the expected calls are those of the
    // reward under test.
    const auto hold100Gems = [](SetRewardTest& t) { t.Data().Cash.SetValue(100); };
    // In currency rows idx is the currency's number: 1 is the Cash value the labels call gems, 2
    // is Cohesion, 6 is Meat. A payment is a negative amount, and the piggy bank hears what was
    // really paid: -30 from 100 leaves 70 and reports 30, while -500 from 100 leaves 0 and reports
    // 100, not 500.
    const Case cases[] = {
        {"gems in, HUD refreshed after",
         RT::Currency,
         1,
         100,
         true,
         noSetup,
         {"Hud.Refresh(1)"},
         100,
         {CID::Meat, 0},
         true},
        {"gems paid, HUD left alone, piggy bank fed",
         RT::Currency,
         1,
         -30,
         false,
         hold100Gems,
         {"Hud.Unsubscribe(1)", "Piggy.AddPiggyBankGemUsed(30)"},
         70,
         {CID::Meat, 0},
         true},
        {"paying more gems than held stops at 0",
         RT::Currency,
         1,
         -500,
         true,
         hold100Gems,
         {"Piggy.AddPiggyBankGemUsed(100)", "Hud.Refresh(1)"},
         0,
         {CID::Meat, 0},
         true},
        {"gems saturate at the int limit",
         RT::Currency,
         1,
         kHuge,
         true,
         hold100Gems,
         {"Hud.Refresh(1)"},
         std::numeric_limits<int32_t>::max(),
         {CID::Meat, 0},
         true},
        {"stage currency, arrows redrawn",
         RT::Currency,
         6,
         50,
         true,
         noSetup,
         {"Facility.RedrawAllFacilityUIArrow()", "Hud.Refresh(6)"},
         0,
         {CID::Meat, 50},
         true},
        {"cohesion is capped at 100",
         RT::Currency,
         2,
         150,
         true,
         noSetup,
         {"Facility.RedrawAllFacilityUIArrow()", "Hud.Refresh(2)"},
         0,
         {CID::Cohesion, 100},
         true},
        {"a stage payment never goes below 0",
         RT::Currency,
         6,
         -5,
         true,
         noSetup,
         {"Facility.RedrawAllFacilityUIArrow()", "Hud.Refresh(6)"},
         0,
         {CID::Meat, 0},
         true},
        {"seasonal money goes to the season",
         RT::Currency,
         29,
         10,
         true,
         noSetup,
         {"Hud.Refresh(29)"},
         0,
         {CID::Meat, 0},
         true},
        {"seasonal coin goes to the season",
         RT::Currency,
         30,
         3,
         false,
         noSetup,
         {"Hud.Unsubscribe(30)"},
         0,
         {CID::Meat, 0},
         true},
        {"index -1 grants nothing", RT::Currency, -1, 100, true, noSetup, {}, 0, {CID::Meat, 0}, false},
        {"merge item to the reward box",
         RT::MergeItem,
         7,
         1,
         true,
         noSetup,
         {"Merge.IsRewardMergeItem(7)", "Merge.AddRewardIdx(7)", "Merge.RedrawRewardUI()"},
         0,
         {CID::Meat, 0},
         false},
        {"action item to the item reward box",
         RT::MergeItem,
         501,
         1,
         true,
         [](SetRewardTest& t) { t.sinks.merge->rewardMergeItem = true; },
         {"Merge.IsRewardMergeItem(501)", "Merge.AddRewardItemIdx(501)", "Merge.RedrawRewardUI()"},
         0,
         {CID::Meat, 0},
         false},
        {"manager cards and badge recount, no save",
         RT::Manager,
         3,
         5,
         true,
         noSetup,
         {"Manager.AddExp(3,5)", "Badge.UpdateNotification(3,-1)", "Badge.UpdateNotification(7,-1)",
          "Badge.UpdateNotification(18,-1)"},
         0,
         {CID::Meat, 0},
         false},
        {"skip time",
         RT::SkipTime,
         0,
         600,
         true,
         noSetup,
         {"Offline.SetSkipTimeReward(600,none)"},
         0,
         {CID::Meat, 0},
         false},
        {"seasonal skip time becomes seasonal money",
         RT::SeasonalSkipTime,
         0,
         600,
         true,
         noSetup,
         {"Hud.Refresh(29)"},
         0,
         {CID::Meat, 0},
         true},
        {"seasonal manager card outside any season: dropped, saved",
         RT::SeasonalManager,
         4,
         2,
         true,
         noSetup,
         {},
         0,
         {CID::Meat, 0},
         true},
        {"seasonal facility card, enforcement badge asked",
         RT::SeasonalFacility,
         3,
         1,
         true,
         noSetup,
         {"Badge.UpdateNotification(17,-1)"},
         0,
         {CID::Meat, 0},
         true},
        {"seasonal box without a row", RT::SeasonalBox, 2, 1, true, noSetup, {}, 0, {CID::Meat, 0}, false},
        {"a random pick with nothing to give grants nothing",
         RT::SeasonalManagerRandom,
         1,
         1,
         true,
         noSetup,
         {},
         0,
         {CID::Meat, 0},
         false},
        {"a random facility card with no open facility grants nothing",
         RT::SeasonalFacilityRandom,
         0,
         1,
         true,
         noSetup,
         {},
         0,
         {CID::Meat, 0},
         false},
        {"merge unlock has no grant", RT::MergeUnlock, 1, 1, true, noSetup, {}, 0, {CID::Meat, 0}, false},
        {"merge trade has no grant", RT::MergeTrade, 1, 1, true, noSetup, {}, 0, {CID::Meat, 0}, false},
        {"a currency that doesn't exist", RT::Currency, 28, 1, true, noSetup, {}, 0, {CID::Meat, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A clean root per case: fresh skeletons and fresh player data.
        eng::Object::DestroyImmediate(root->gameObject());
        // The old root is already gone here, as DestroyImmediate doesn't wait for the end of a
        // frame, so the two never exist side by side.
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        PrepareRoot();
        // Drops whatever loading and registering recorded, so that the row starts from an empty
        // list.
        calls.clear();
        c.before(*this);

        eng::ScopedLogCapture log;
        Data().SetReward(c.type, c.idx, c.amount, c.hudRefresh);
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Data().Cash.Value(), c.cash);
        EXPECT_EQ(Stage(c.stage.first), c.stage.second);
        // The data was loaded afresh for this row, so a pending save can't be left over from the
        // row before.
        EXPECT_EQ(Data().IsSavePending(), c.savePending);
    }
}

// Manager cards may make a manager new, upgradable or craftable: those badges are asked again.
TEST_F(SetRewardTest, AManagerRewardRecountsTheManagerBadges) {
    using Category = GameNotificationSystem::NotificationCategory;
    // The real badge model and manager rules this time, not the recording ones, on the shipped tables.
    Tables::Release();
    Tables::CreateNow();
    root->ReplaceSystem(std::make_unique<GameNotificationSystem>());
    root->ReplaceSystem(std::make_unique<ManagerSystem>());
    root->ManagerSystem().Init();
    // Fetched after the replacement; a reference taken earlier would name the recording system
    // instead.
    GameNotificationSystem& badges = root->GameNotification();
    badges.Create();
    const Category recounted[] = {Category::ManagerNew, Category::ManagerUpgrade, Category::ManagerLegendExchange};
    for (Category c : recounted) {
        ASSERT_NE(badges.GetData(c), nullptr);
        // Without this check a badge that was on from the start would pass the last loop without
        // any recount.
        EXPECT_FALSE(badges.GetData(c)->on.Value());
    }
    // Enough LuckyCoin for the new manager's first level-up, and the pieces of a legend craft: the badges
    // only learn of it when they are asked again.
    Data().CurMode->StageData.CurrencySlot(CID::LuckyCoin).SetValue(1000);
    Data().CurMode->StageData.CurrencySlot(CID::Legend_Manager_Piece).SetValue(60);
    Data().SetReward(RT::Manager, 3, 5, true);
    for (Category c : recounted) {
        EXPECT_TRUE(badges.GetData(c)->on.Value()) << static_cast<int>(c);
    }
    // The tables are shared, not part of the root, so they are released here and not left for the
    // next test.
    Tables::Release();
}

// The overload that takes a currency must act like RT::Currency with that currency's number. Key
// is 16 and a stage currency, so with no refresh the label is unsubscribed first and the arrows
// are redrawn after.
TEST_F(SetRewardTest, TheCurrencyFormIsTheCurrencyReward) {
    Data().SetReward(CID::Key, 4, false);
    EXPECT_EQ(Stage(CID::Key), 4);
    EXPECT_EQ(calls, (std::vector<std::string>{"Hud.Unsubscribe(16)", "Facility.RedrawAllFacilityUIArrow()"}));
}

// Unsubscribe before the amount changes (the label keeps the old number); refresh after it.
TEST_F(SetRewardTest, HudCallsBracketTheChange) {
    // Both passes add 5 Meat. With false the list already holds Hud.Unsubscribe(6) when the amount
    // changes; with true it is still empty then, and the refresh follows.
    for (bool hudRefresh : {false, true}) {
        SCOPED_TRACE(hudRefresh);
        calls.clear();
        std::vector<std::string> hudAtChange;
        // Declared after hudAtChange and so destroyed before it, while the list the callback
        // writes to still exists.
        eng::CompositeDisposable group;
        // The callback runs inside the change itself, so its copy of the HUD calls shows what had
        // been called by that moment.
        Data().CurMode->StageData.SubscribeCurrency(
            CID::Meat, [&](const eng::BigInteger&) { hudAtChange = HudCalls(); }, group, true);
        Data().SetReward(CID::Meat, 5, hudRefresh);
        const std::vector<std::string> expectedAtChange =
            hudRefresh ? std::vector<std::string>{} : std::vector<std::string>{"Hud.Unsubscribe(6)"};
        EXPECT_EQ(hudAtChange, expectedAtChange);
        // Exactly one HUD call per grant: a refresh or an unsubscribe, not both.
        EXPECT_EQ(HudCalls().size(), 1u);
    }
}

// Uses a second player data object that never had Load called. Both forms of SetReward must
// refuse, each with one warning, and the manager reward must not reach the recording systems.
TEST_F(SetRewardTest, NothingIsGrantedBeforeTheDataIsLoaded) {
    UserDataSystem unloaded;
    eng::ScopedLogCapture log;
    unloaded.SetReward(CID::Cash, 100, true);
    unloaded.SetReward(RT::Manager, 1, 1, true);
    EXPECT_EQ(unloaded.Cash.Value(), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
}

} // namespace
