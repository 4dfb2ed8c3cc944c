/*
 * Runs the offline rewards popup in a booted game, from the moment the player returns to the
 * claim. A return is staged by moving the last login back and asking the offline system to check,
 * which opens the popup or redraws one that is open. The tests then tap the real buttons by path
 * and read the effects from the texts, the balances and the logged claim events. Paid time adds up
 * over returns that were not claimed and is capped at a maximum, which a package raises. Ads
 * answer from a script, so a test decides whether and when a boost succeeds.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/OfflineSystem.h"
#include "game/world/screens/Item_OfflineCurrency.h"
#include "game/world/screens/PopupOfflineNotice.h"
#include "game/world/screens/PopupOfflineRewards.h"
#include "sdk/PlatformServices.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldUiFakes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;

// Full path of the panel in the scene, ending in a slash so that a button's name can be appended
// for Tap.
const std::string kRewards = "GameRoot/MainCanvas/MainUI/PopupOfflineRewards/Panel/";
const std::string kNotice = "GameRoot/MainCanvas/MainUI/PopupOfflineNotice/Panel/";
constexpr int kChapel = 2;
constexpr int kSawmill = 3;
constexpr int kQuarry = 6;

// A booted idle world whose Sawmill and Quarry earn while the game is away, with a scripted ad network and
// a store that sells. Absences are made by moving the mode's last login back.
class OfflinePopupTest : public ::testing::Test {
protected:
    // Waits until the stage exists and the loading screen is hidden before touching the
    // facilities, because their data is reached through the running game.
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([this] {
            const ::Loading* loading = game.Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        auto store = std::make_unique<gametest::SellingShopSystem>();
        // Kept before the move, since the root owns the store from the next line on. The pointer
        // is for reading purchases only.
        shop = store.get();
        game.Root().ReplaceSystem<ShopSystem>(std::move(store));
        Earner(kSawmill, 1);
        Earner(kQuarry, 2);
    }

    // Makes a facility count as earning: open, ranked, levelled and staffed. A failed ASSERT here
    // leaves only this helper, not the calling test.
    void Earner(int idx, int believers) {
        FacilityData* data = game.Root().FacilitySystem().GetFacilityData(idx);
        ASSERT_NE(data, nullptr);
        data->Isopen.SetValue(true);
        data->Rank = 1;
        // Lifts a level of 0 to 1 but keeps a higher one from the save.
        data->Level = std::max(data->Level, 1);
        data->Believercount.SetValue(believers);
    }
    eng::BigInteger Held(CID id) { return game.Data().CurMode->StageData.GetCurrency(id); }
    // Asks the game's own facility system for the expected amount. The tests therefore check how
    // the popup uses an income, not the rate itself.
    eng::BigInteger Income(int idx, int seconds) {
        return game.Root().FacilitySystem().GetValuePerSec(idx, seconds, true);
    }
    // The player was away for seconds; true when the popup came up and finished showing.
    bool ReturnAfter(int seconds) {
        // Measured from the game's clock, not the machine's, so the absence is exact to the
        // second.
        game.Data().CurMode->LastLoginTime = TimeSystem::GetCurTime().AddSeconds(-seconds);
        if (!game.Root().OfflineSystem().CheckOfflinePopup()) {
            return false;
        }
        // If the popup is still open from an earlier return, this holds at once and the call
        // amounts to a redraw.
        const bool shown = game.StepUntil([this] { return Rewards() != nullptr && Rewards()->IsOpen(); });
        // Gives the opening animation time to end, so that taps following right after reach the
        // buttons.
        game.StepSeconds(0.6);
        return shown;
    }
    // Null until the popup has been created, so a test may dereference it only after a successful
    // return.
    PopupOfflineRewards* Rewards() { return game.Root().UISystem().GetUI<PopupOfflineRewards>(); }
    PopupOfflineNotice* Notice() { return game.Root().UISystem().GetUI<PopupOfflineNotice>(); }
    bool RewardsOpen() { return Rewards() != nullptr && Rewards()->IsOpen(); }
    std::vector<gametest::SentEvent> Claims() { return game.Analytics().EventsNamed("m_offline_reward"); }
    // Turns a string or integer parameter into text. A missing key gives a question mark, which
    // keeps it apart from a parameter that is present but empty, as chain_type is for a plain
    // claim.
    static std::string Param(const gametest::SentEvent& e, const std::string& key) {
        for (const VsParameter& p : e.parameters) {
            if (p.key == key) {
                return std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value)
                                                                    : std::to_string(std::get<int64_t>(p.value));
            }
        }
        return "?";
    }

    gametest::ScriptedAdNetwork ads; // outlives the engine that calls it
    gametest::GameHarness game{gametest::HarnessOptions::WithAds(&ads)};
    gametest::SellingShopSystem* shop = nullptr;
};

TEST_F(OfflinePopupTest, TheRowsShowEachEarnersIncomeNowAndAfterTheNextBoost) {
    ASSERT_TRUE(ReturnAfter(3000));
    PopupOfflineRewards* popup = Rewards();
    EXPECT_EQ(popup->DiffTime(), 3000);
    EXPECT_EQ(popup->text_Time->text(), ProjectUtility::GetTimeStringFormattingShort(3000));
    EXPECT_EQ(popup->text_TimeMax->text(), ProjectUtility::GetTimeStringFormattingShort(14400));
    // 3000 of 14400 seconds fills about a fifth of the slider.
    EXPECT_FLOAT_EQ(popup->slider_Time->value(), 3000.f / 14400.f);
    const std::vector<Item_OfflineCurrency*> rows = popup->ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->FacilityIdx(), kSawmill);
    EXPECT_EQ(rows[1]->FacilityIdx(), kQuarry);
    for (Item_OfflineCurrency* row : rows) {
        // The boost starts at x1, so the current column is the plain income of 3000 seconds and
        // the next column is twice that.
        const eng::BigInteger income = Income(row->FacilityIdx(), 3000);
        EXPECT_EQ(row->text_Value->text(), Item_OfflineCurrency::AmountText(row->FacilityIdx(), income));
        EXPECT_EQ(row->text_ValueNext->text(),
                  Item_OfflineCurrency::AmountText(row->FacilityIdx(), income * eng::BigInteger(2)));
    }
    EXPECT_EQ(popup->text_GemBtnPrice->text(), "30");
    EXPECT_EQ(popup->text_Info_Multiple_Current->text(), "x1");
    EXPECT_EQ(popup->text_Ads_Multiple->text(), "Reward x2");
}

TEST_F(OfflinePopupTest, TheChapelLeavesTheListOnceCohesionIsFullAndShowsAtMostAHundred) {
    Earner(kChapel, 3);
    game.Data().CurMode->StageData.CurrencySlot(CID::Cohesion).SetValue(eng::BigInteger(10));
    ASSERT_TRUE(ReturnAfter(14000));
    // A guard for the check on the cap: with an income of 100 or less, the 100% below would say
    // nothing about a limit.
    ASSERT_GT(Income(kChapel, 14000), 100) << "the fixture wants a Chapel income above the cap";
    std::vector<Item_OfflineCurrency*> rows = Rewards()->ShownRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->FacilityIdx(), kChapel) << "Cohesion is listed first";
    EXPECT_EQ(rows[0]->text_Value->text(), "100%");
    // Closes the first popup, so the second return opens it afresh. Redrawing while it stays open
    // has a test of its own.
    Rewards()->Hide();
    game.StepSeconds(1);

    game.Data().CurMode->StageData.CurrencySlot(CID::Cohesion).SetValue(eng::BigInteger(100));
    ASSERT_TRUE(ReturnAfter(600));
    rows = Rewards()->ShownRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->FacilityIdx(), kSawmill);
}

// Each watched ad adds one to the multiple: 1, then 2 with the popup still open and nothing
// claimed, then 3, which is the top and claims by itself.
TEST_F(OfflinePopupTest, TwoAdBoostsClaimTheTripleIncomeAndClose) {
    ads.answers = {true, true};
    ASSERT_TRUE(ReturnAfter(1200));
    // Balance and income are noted before the first tap, because the second one already pays out.
    const eng::BigInteger gun = Held(CID::Gun);
    const eng::BigInteger income = Income(kSawmill, 1200);
    ASSERT_TRUE(game.Tap(kRewards + "btn_Ads"));
    EXPECT_EQ(Rewards()->Multiple(), 2);
    EXPECT_TRUE(Rewards()->IsOpen());
    EXPECT_EQ(Rewards()->text_Info_Multiple_Current->text(), "x2");
    EXPECT_TRUE(Claims().empty());
    ASSERT_TRUE(game.Tap(kRewards + "btn_Ads"));
    EXPECT_EQ(ads.rewardedAsked, (std::vector<int>{4, 5})) << "Offline_2x, then Offline_3x";
    ASSERT_EQ(Claims().size(), 1u);
    EXPECT_EQ(Param(Claims()[0], "type"), "ads");
    EXPECT_EQ(Param(Claims()[0], "chain_type"), "ads");
    EXPECT_EQ(Param(Claims()[0], "multiply"), "3");
    EXPECT_EQ(Param(Claims()[0], "is_forced"), "0");
    EXPECT_EQ(Param(Claims()[0], "time"), "1200");
    // A lower bound, which leaves room for Gun the running game may add while frames are stepped.
    EXPECT_GE(Held(CID::Gun), gun + income * eng::BigInteger(3));
    EXPECT_TRUE(game.StepUntil([this] { return !RewardsOpen(); }, 120));
}

// No answers are scripted, so the ad fails and neither the multiple nor the ad count may move. The
// gem part then goes from one gem short of the price to both boosts: 100 - 30 = 70, then 70 - 60 =
// 10, and the second boost claims.
TEST_F(OfflinePopupTest, AFailedAdChangesNothingAndTheGemBoostPaysItsPrice) {
    ASSERT_TRUE(ReturnAfter(1200));
    ASSERT_TRUE(game.Tap(kRewards + "btn_Ads"));
    EXPECT_EQ(Rewards()->Multiple(), 1);
    EXPECT_EQ(Rewards()->AdsCount(), 0);

    game.Data().Cash.SetValue(29);
    eng::ScopedLogCapture quiet;
    ASSERT_TRUE(game.Tap(kRewards + "btn_Gem"));
    EXPECT_EQ(game.Data().Cash.Value(), 29) << "too few gems: the shop is offered instead";
    EXPECT_EQ(Rewards()->Multiple(), 1);

    game.Data().Cash.SetValue(100);
    ASSERT_TRUE(game.Tap(kRewards + "btn_Gem"));
    EXPECT_EQ(game.Data().Cash.Value(), 70);
    EXPECT_EQ(Rewards()->text_GemBtnPrice->text(), "60");
    ASSERT_TRUE(game.Tap(kRewards + "btn_Gem"));
    EXPECT_EQ(game.Data().Cash.Value(), 10);
    ASSERT_EQ(Claims().size(), 1u);
    EXPECT_EQ(Param(Claims()[0], "type"), "gem");
    EXPECT_EQ(Param(Claims()[0], "chain_type"), "gem");
    // One event per boost bought and none for the attempt with 29 gems. The two boosts report
    // different places, in the order they were bought.
    const auto used = game.Analytics().EventsNamed("m_use_gem");
    ASSERT_EQ(used.size(), 2u);
    EXPECT_EQ(Param(used[0], "gem_place"), "1011");
    EXPECT_EQ(Param(used[1], "gem_place"), "1012");
}

// Takes both sides of the limit: 3599 seconds are claimed straight from the close button, 3600
// lead to the notice first.
TEST_F(OfflinePopupTest, ClosingUnderAnHourClaimsAtOnceAndFromAnHourAsksAgain) {
    ASSERT_TRUE(ReturnAfter(3599));
    ASSERT_TRUE(game.Tap(kRewards + "btn_Close"));
    ASSERT_EQ(Claims().size(), 1u);
    EXPECT_EQ(Param(Claims()[0], "multiply"), "1");
    EXPECT_EQ(Param(Claims()[0], "type"), "basic");
    EXPECT_TRUE(game.StepUntil([this] { return !RewardsOpen(); }, 120));

    ASSERT_TRUE(ReturnAfter(3600));
    // Noted after the first claim and before the second, so the comparison at the end covers the
    // second alone.
    const eng::BigInteger gun = Held(CID::Gun);
    ASSERT_TRUE(game.Tap(kRewards + "btn_Close"));
    EXPECT_EQ(Claims().size(), 1u) << "the free claim of an hour passes through the notice";
    ASSERT_TRUE(game.StepUntil([this] { return Notice() != nullptr && Notice()->IsOpen(); }));
    game.StepSeconds(0.6);
    EXPECT_EQ(Notice()->DiffTime(), 3600);
    // Declining the notice's ad still pays the plain income. The event marks it as forced, with an
    // empty chain because no boost was used.
    ASSERT_TRUE(game.Tap(kNotice + "btn_Close"));
    ASSERT_EQ(Claims().size(), 2u);
    EXPECT_EQ(Param(Claims()[1], "multiply"), "1");
    EXPECT_EQ(Param(Claims()[1], "is_forced"), "1");
    EXPECT_EQ(Param(Claims()[1], "chain_type"), "");
    EXPECT_GE(Held(CID::Gun), gun + Income(kSawmill, 3600));
}

TEST_F(OfflinePopupTest, TheNoticeClaimsOnceWhenClosedDuringItsAd) {
    ASSERT_TRUE(ReturnAfter(5000));
    ASSERT_TRUE(game.Tap(kRewards + "btn_Close"));
    ASSERT_TRUE(game.StepUntil([this] { return Notice() != nullptr && Notice()->IsOpen(); }));
    game.StepSeconds(0.6);
    // Set before the tap, so the network keeps its answer back and the game stays in the middle of
    // the ad until Deliver is called.
    ads.hold = true;
    ads.answers = {true};
    ASSERT_TRUE(game.Tap(kNotice + "btn_Ads"));
    EXPECT_TRUE(Notice()->IsAds());
    // The result of this tap is not checked. What counts is that the notice stays open and claims
    // nothing while the ad is unanswered.
    game.Tap(kNotice + "btn_Close"); // while the ad plays
    EXPECT_TRUE(Claims().empty());
    EXPECT_TRUE(Notice()->IsOpen());
    ads.Deliver();
    // The answer reaches the game a frame after the network's event.
    game.Step(2);
    ASSERT_EQ(Claims().size(), 1u);
    EXPECT_EQ(Param(Claims()[0], "multiply"), "2");
    EXPECT_EQ(Param(Claims()[0], "chain_type"), "ads");
    // A further second in which a second claim, left over from the early close, would show up.
    game.StepSeconds(1);
    EXPECT_EQ(Claims().size(), 1u);
}

// Redrawn while open, the popup reuses its rows: the ones left over hide, and the rows shown are the earners in
// display order with this redraw's amounts.
TEST_F(OfflinePopupTest, ARedrawWhileOpenShowsExactlyTheEarnersOfTheMoment) {
    // With the Chapel earning as well, cohesion alone decides between two and three rows in the
    // steps below.
    Earner(kChapel, 3);
    struct Step {
        const char* label;
        int cohesion;
        int away;
        std::vector<int> rows;
    };
    const Step steps[] = {
        {"all three earn", 10, 3000, {kChapel, kSawmill, kQuarry}},
        {"cohesion full: the Chapel's row goes", 100, 600, {kSawmill, kQuarry}},
        {"cohesion spent: it comes back first", 50, 600, {kChapel, kSawmill, kQuarry}},
    };
    // The popup is not closed between steps, so the time adds up: 3000, then 3600, then 4200
    // seconds. That is why the amounts are compared against DiffTime and not against the step's
    // own absence.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.label);
        // Set before the return, because the redraw picks its rows by the cohesion held at that
        // moment.
        game.Data().CurMode->StageData.CurrencySlot(CID::Cohesion).SetValue(eng::BigInteger(step.cohesion));
        ASSERT_TRUE(ReturnAfter(step.away));
        PopupOfflineRewards* popup = Rewards();
        std::vector<int> shown;
        for (Item_OfflineCurrency* row : popup->ShownRows()) {
            shown.push_back(row->FacilityIdx());
            EXPECT_EQ(row->text_Value->text(), Item_OfflineCurrency::AmountText(
                                                   row->FacilityIdx(), Income(row->FacilityIdx(), popup->DiffTime())))
                << row->FacilityIdx();
        }
        EXPECT_EQ(shown, step.rows);
    }
}

// Cohesion first, then LuckyCoin, then the rest, each by index.
TEST_F(OfflinePopupTest, TheRowsAreOrderedByCurrencyThenByFacility) {
    struct Case {
        std::vector<int> in, out;
    };
    // In the first case 2 leads as the Cohesion facility and 10 follows for LuckyCoin, ahead of
    // the lower indexes 3, 5 and 6. An empty list stays empty.
    const Case cases[] = {
        {{6, 10, 3, 2, 5}, {2, 10, 3, 5, 6}},
        {{12, 11, 10}, {10, 11, 12}},
        {{3, 2}, {2, 3}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopupOfflineRewards::SortedFacilities(c.in), c.out);
    }
}

// 10000 + 3000 = 13000 is still below the limit. Another 3000 would make 16000 and is cut to
// 14400.
TEST_F(OfflinePopupTest, ASecondReturnAddsUpToTheMaximum) {
    ASSERT_TRUE(ReturnAfter(10000));
    ASSERT_TRUE(ReturnAfter(3000));
    EXPECT_EQ(Rewards()->DiffTime(), 13000);
    ASSERT_TRUE(ReturnAfter(3000));
    EXPECT_EQ(Rewards()->DiffTime(), 14400);
}

TEST_F(OfflinePopupTest, AFarPastLoginPaysTheMaximumAndThePackageRaisesIt) {
    // A login in year 1 gives tens of billions of seconds, more than a 32-bit integer holds. The
    // checks on OriginTime would catch a count that had wrapped to a negative number.
    game.Data().CurMode->LastLoginTime = eng::DateTime(1, 1, 1, 0, 0, 1);
    // Calls the check directly, as the ReturnAfter helper would overwrite the login time set
    // above.
    ASSERT_TRUE(game.Root().OfflineSystem().CheckOfflinePopup());
    ASSERT_TRUE(game.StepUntil([this] { return RewardsOpen(); }));
    game.StepSeconds(0.6);
    EXPECT_EQ(Rewards()->DiffTime(), 14400);
    EXPECT_GT(Rewards()->OriginTime(), 14400);
    EXPECT_GE(Rewards()->OriginTime(), 0);

    // The package button shows once its content is open; the one here is unlocked in chapter 2.
    Rewards()->OnClick_Package();
    // The purchase goes through the selling store, which records it. The popup takes the new
    // maximum while it is open, without another return.
    EXPECT_EQ(shop->bought, (std::vector<int>{100}));
    EXPECT_EQ(Rewards()->DiffTime(), 14400 + 14400) << "min(measured, the new maximum)";
    EXPECT_FALSE(Rewards()->obj_Package->activeSelf());
}

// Measured time is kept apart from paid time: 20000 seconds away pay 14400 at first, and once the
// maximum is 28800 the smaller value, 20000, is paid.
TEST_F(OfflinePopupTest, ThePackageRaisesThePaidTimeOnlyToTheMeasuredTime) {
    ASSERT_TRUE(ReturnAfter(20000));
    EXPECT_EQ(Rewards()->DiffTime(), 14400);
    Rewards()->OnClick_Package();
    EXPECT_EQ(Rewards()->DiffTime(), 20000);
    // The label shows the new maximum in full, even though the paid time stays below it.
    EXPECT_EQ(Rewards()->text_TimeMax->text(), ProjectUtility::GetTimeStringFormattingShort(28800));
}

} // namespace
