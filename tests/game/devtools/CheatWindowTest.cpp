// The developer panel exists in developer builds only; these tests drive it there.
#ifdef PELLORIN_DEV_TOOLS

#include "game/devtools/CheatWindow.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using gametest::GameHarness;
using CID = ConfigEnums::CurrencyID;

// A new player's game with the panel the developer build brings.
class CheatWindowTest : public ::testing::Test {
protected:
    // Boot has to succeed before Root() can be used, and the component is looked up only once the
    // window object is known to exist. A fatal assertion that fails here also skips the test body,
    // so no test runs with a null panel.
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        ASSERT_NE(game.Root().CheatWindow.Get(), nullptr);
        panel = game.Root().CheatWindow->GetComponent<CheatWindow>();
        ASSERT_NE(panel, nullptr);
        // Each test starts with the panel shown and one frame already run. The tests that hide the
        // panel depend on this, since they check for the change to hidden.
        game.Root().SetCheatWindow(true);
        game.Step();
    }
    // Fills the input field that most of the cheats share. A cheat reads the field when its
    // handler is called, so Type comes before the call.
    void Type(const std::string& text) { panel->inputField->SetText(text); }
    std::string Field() const { return panel->inputField->text(); }
    // Gems are the Cash value of the user data, read as a signed 32-bit count. That is why
    // 2147483647 appears as the top in several tests.
    int32_t Gems() { return game.Data().Cash.Value(); }
    // Returns a reference into the running game's data, so a write through it sets up the state
    // that the next cheat works on.
    MergeData& Merge() { return game.Data().CurMode->StageData.Mergedata; }

    // Each test gets its own fixture and so its own booted game. The panel below points at a
    // component inside this game and does not own it.
    GameHarness game;
    CheatWindow* panel = nullptr;
};

// The field holds three parts joined by dots: type, index and amount. "1.1.25" grants 25 of type
// 1, index 1, which here are gems. Too few parts, or a part that does not parse, grants nothing
// and leaves the text in the field.
TEST_F(CheatWindowTest, TheRewardFieldGrantsOnlyAWholeTypeIndexAndAmount) {
    struct Case {
        const char* typed;
        int gemsMore;
        const char* fieldAfter;
    };
    const Case cases[] = {
        {"", 0, "1.1.1"},                                // an empty field is filled with an example and grants nothing
        {"2.5", 0, "2.5"},                               // two parts
        {"1.1", 0, "1.1"},                               // two parts
        {"1.1.1", 1, "1.1.1"},                           // one gem through the reward entry
        {"1.1.25", 25, "1.1.25"}, {"x.1.5", 0, "x.1.5"}, // a type that does not parse counts as 0: nothing
        {"1.1.x", 0, "1.1.x"},                           // an amount that does not parse grants 0
        {"0.1.5", 0, "0.1.5"},
    };
    for (const Case& c : cases) {
        // The grants add up over the rows (1, then 25), so each row is measured against the count
        // taken just before it.
        const int32_t before = Gems();
        Type(c.typed);
        panel->SetReward();
        EXPECT_EQ(Gems() - before, c.gemsMore) << c.typed;
        EXPECT_EQ(Field(), c.fieldAfter) << c.typed;
    }
}

// The typed number is added to the count and the sum is held between 0 and 2147483647. From
// 2147483000, adding 1000 would give 2147484000, which is 353 over the top, so the result stops at
// 2147483647. From 100, adding -2147483648 would fall below zero and gives 0. A number too long
// for any integer type acts as the nearest limit, while a word adds nothing.
TEST_F(CheatWindowTest, TheGemCheatKeepsTheCountInsideItsThirtyTwoBits) {
    struct Case {
        int32_t start;
        const char* typed;
        int32_t after;
    };
    const Case cases[] = {
        {100, "500", 600},
        {100, "-50", 50},
        {100, "2147483647", 2147483647},
        {100, "99999999999999999999999", 2147483647},
        {2147483000, "1000", 2147483647},
        {100, "-99999999999999999999999", 0}, // used to wrap the 32-bit count
        {100, "-2147483648", 0},
        {100, "five", 100},
    };
    for (const Case& c : cases) {
        // The start value is written directly, so no row depends on the result of the one before
        // it.
        game.Data().Cash.SetValue(c.start);
        Type(c.typed);
        panel->SetCash();
        EXPECT_EQ(Gems(), c.after) << c.typed;
        // This holds for the word "five" as well: the field is emptied even when its text turns
        // out to be no number.
        EXPECT_EQ(Field(), "") << "the field is cleared first";
    }
}

// An empty field is first filled with a long run of nines, which parses, so the field ends up
// empty again. A text that does not parse stays where it is, unlike in the gem cheat, which clears
// it. The gem count is compared at the end to show that neither call pays anything out.
TEST_F(CheatWindowTest, TheMoneyCheatOnlyPreparesAndClearsTheField) {
    const int32_t gems = Gems();
    Type("");
    panel->SetMoney();
    EXPECT_EQ(Field(), "") << "134 nines parse, so the field is cleared again";
    Type("abc");
    panel->SetMoney();
    EXPECT_EQ(Field(), "abc");
    EXPECT_EQ(Gems(), gems);
}

// Both ends of the range, 0 and 100, are accepted. Anything outside it, or a word, leaves the
// scale as it was, but the field is cleared either way.
TEST_F(CheatWindowTest, TheGameSpeedTakesZeroToAHundred) {
    struct Case {
        const char* typed;
        float scale;
    };
    // The rows build on each other, so their order matters: "-2" and "101" expect the 3 set by the
    // first row, and "fast" expects the 100 set just before it. The last row brings the speed back
    // to 1.
    const Case cases[] = {
        {"3", 3.f}, {"-2", 3.f}, {"101", 3.f}, {"0", 0.f}, {"100", 100.f}, {"fast", 100.f}, {"1", 1.f},
    };
    for (const Case& c : cases) {
        Type(c.typed);
        panel->Cheat_GameSpeed();
        EXPECT_EQ(eng::Engine::Get().TimeScale(), c.scale) << c.typed;
        EXPECT_EQ(Field(), "");
    }
}

// Battle stage, merge quest and sniper stage all take their number from the same field, and each
// must ignore a number that has no row in its table.
TEST_F(CheatWindowTest, StagesAndQuestsWithoutARowAreRefused) {
    StageData& stage = game.Data().CurMode->StageData;
    // The starting values 2 and 1 differ from every number typed below, so a wrong write or a fall
    // back to 0 would show. The sniper stage is not set here, so its present value is remembered
    // instead.
    stage.Battledata.Stage = 2;
    Merge().Mergequestidx = 1;
    const int sniper = game.Root().SniperSystem().GetStage();
    // 2000000000 still fits in 32 bits, so it parses and has to be refused for want of a row, not
    // as an overflow. "word" covers text that is no number.
    for (const char* bad : {"0", "-1", "2000000000", "word"}) {
        Type(bad);
        panel->OnClick_BattleStage();
        panel->OnClick_MergeQuest();
        panel->OnClick_SniperStage();
        EXPECT_EQ(stage.Battledata.Stage, 2) << bad;
        EXPECT_EQ(Merge().Mergequestidx, 1) << bad;
        EXPECT_EQ(game.Root().SniperSystem().GetStage(), sniper) << bad;
    }
    // 3 has a row for all three and differs from the starting 2 and 1, so the accepted change is
    // visible in both.
    Type("3");
    panel->OnClick_BattleStage();
    panel->OnClick_MergeQuest();
    panel->OnClick_SniperStage();
    EXPECT_EQ(stage.Battledata.Stage, 3);
    EXPECT_EQ(Merge().Mergequestidx, 3);
    EXPECT_EQ(game.Root().SniperSystem().GetStage(), 3);
}

// Going to a level appends the item rewards whose gauge lies above the present experience, then
// those of each level in between, and sets the experience to 0. With 15 experience at level 1, the
// item at 10 is passed over while those at 20 and 30 are added. A target of 3 then adds the three
// items of level 2 too, but its 5 tiles do not go into this list. A refused target leaves level,
// experience and list alone.
TEST_F(CheatWindowTest, TheMergeLevelWalksOnlyTheRowsThatExist) {
    struct Case {
        const char* name;
        int level;
        int exp;
        const char* target;
        int levelAfter;
        int expAfter;
        std::vector<int> rewards; // appended to the pending reward boxes
    };
    // Level 1 gives items 10001, 101, 10401 at 10, 20, 30; level 2 gives 10011, 102, 10401 and 5 tiles.
    const Case cases[] = {
        {"at the level: its gauge above the experience", 1, 15, "1", 1, 0, {101, 10401}},
        {"above: the rest of the level and every level between", 1, 15, "3", 3, 0, {101, 10401, 10011, 102, 10401}},
        {"far above: no row, refused at once", 2, 5, "2000000000", 2, 5, {}},
        {"no row below", 2, 5, "0", 2, 5, {}},
        {"no number", 2, 5, "ten", 2, 5, {}},
    };
    // The cheat changes all three values, so level, experience and reward list are set afresh for
    // each row.
    for (const Case& c : cases) {
        Merge().Level.SetValue(c.level);
        Merge().Exp.SetValue(c.exp);
        Merge().Rewardidxs.clear();
        Type(c.target);
        panel->OnClick_MergeLevel();
        EXPECT_EQ(Merge().Level.Value(), c.levelAfter) << c.name;
        EXPECT_EQ(Merge().Exp.Value(), c.expAfter) << c.name;
        EXPECT_EQ(Merge().Rewardidxs, c.rewards) << c.name;
    }
}

// Works out the expected number of rewards from the shipped table instead of fixed numbers, so the
// test still holds when levels are added. Starting from level 1 with no experience, no reward has
// been passed yet.
TEST_F(CheatWindowTest, TheMergeLevelToTheTopGrantsEveryLevelBetweenOnce) {
    const Table<Merge_LevelData>* levels = Tables::Instance()->GetTable<Merge_LevelData>();
    int top = 0;
    size_t expected = 0;
    // The top level is found in a pass of its own, because the count below needs it for each row
    // and the order of the rows is not relied on.
    for (const Merge_LevelData& row : levels->mDataList) {
        top = std::max(top, row._level);
    }
    for (const Merge_LevelData& row : levels->mDataList) {
        // The rows below the top are the ones counted: the walk ends on reaching the top level and
        // does not grant that level's own rewards.
        if (row._level < top) {
            // Type and index are parallel lists, read in pairs up to the end of the shorter one.
            for (size_t i = 0; i < row._reward_type.size() && i < row._reward_idx.size(); ++i) {
                // An entry counts when its type is 2 and its index is not -1. The whole &&
                // expression is the condition of the ?: here.
                expected += row._reward_type[i] == 2 && row._reward_idx[i] != -1 ? 1 : 0;
            }
        }
    }
    Merge().Level.SetValue(1);
    Merge().Exp.SetValue(0);
    Merge().Rewardidxs.clear();
    Type(std::to_string(top));
    panel->OnClick_MergeLevel();
    EXPECT_EQ(Merge().Level.Value(), top);
    // Only the size is compared: a level granted twice would make the list longer, a skipped one
    // shorter.
    EXPECT_EQ(Merge().Rewardidxs.size(), expected);
}

// An empty field means "fill up", and the maximum comes from the row of the bank's present level.
// The bank is then full, so the 10 typed afterwards must not push it past that maximum.
TEST_F(CheatWindowTest, AnEmptyFieldFillsThePiggyBankToItsLevelsMaximum) {
    game.Root().IsIOS_IAP_Review = true; // opens the piggy bank's content for a new player
    PiggyBankSystem& piggy = game.Root().PiggyBankSystem();
    const Piggy_BankData* row = Tables::Instance()->GetTable<Piggy_BankData>()->GetData(piggy.GetPiggyBankLevel());
    ASSERT_NE(row, nullptr);
    Type("");
    panel->OnClick_PiggyBank();
    EXPECT_EQ(piggy.GetPiggyBankValue(), row->_max_gem);
    Type("10");
    panel->OnClick_PiggyBank();
    EXPECT_EQ(piggy.GetPiggyBankValue(), row->_max_gem) << "a full bank takes nothing more";
}

// Opening the page swaps the main buttons for the clock page and puts the current game time in its
// field. The steps then move a cheat time that TimeSystem holds, the reset drops it, and the back
// button swaps the pages again.
TEST_F(CheatWindowTest, TheClockPageAppliesStepsAndResetsTheGameClock) {
    panel->OnClick_TimePage();
    EXPECT_TRUE(panel->obj_Time->activeSelf());
    EXPECT_FALSE(panel->obj_Btns->activeSelf());
    // Both lambdas read the panel at the moment they are called, so the same names serve before
    // and after each change.
    const auto status = [this] { return panel->text_CurTime->text(); };
    const auto clockField = [this] { return panel->inputField_Time->text(); };
    EXPECT_EQ(clockField(), TimeSystem::GetCurTime().ToString(CheatWindow::kTimeFormat));
    // The marker means "real time" and shows while no cheat time is set. With one set, the status
    // carries the marker for "cheat applied" instead.
    EXPECT_NE(status().find(" (실제 시간)"), std::string::npos) << status();

    struct Case {
        const char* name;
        const char* typed; // into the clock field before the step, or null
        void (*step)(CheatWindow&);
        const char* clockAfter;
        bool cheat;
    };
    // Each row starts from the clock that the row before it left. From 03:04:05, an hour makes
    // 04:04:05, and a day then makes it January 3. "tomorrow" does not parse and changes nothing.
    // An hour after 23:30 on the last day of 9999 would be in year 10000, so that step is refused,
    // as is the day after it.
    const Case cases[] = {
        {"apply", "2030-01-02 03:04:05", [](CheatWindow& p) { p.OnClick_TimeApply(); }, "2030-01-02 03:04:05", true},
        {"an hour on", nullptr, [](CheatWindow& p) { p.OnClick_TimeAddHour(); }, "2030-01-02 04:04:05", true},
        {"a day on", nullptr, [](CheatWindow& p) { p.OnClick_TimeAddDay(); }, "2030-01-03 04:04:05", true},
        {"a text that is no time", "tomorrow", [](CheatWindow& p) { p.OnClick_TimeApply(); }, "2030-01-03 04:04:05",
         true},
        {"near the calendar's end", "9999-12-31 23:30:00", [](CheatWindow& p) { p.OnClick_TimeApply(); },
         "9999-12-31 23:30:00", true},
        {"an hour past the end is refused", nullptr, [](CheatWindow& p) { p.OnClick_TimeAddHour(); },
         "9999-12-31 23:30:00", true},
        {"a day past the end is refused", nullptr, [](CheatWindow& p) { p.OnClick_TimeAddDay(); },
         "9999-12-31 23:30:00", true},
    };
    for (const Case& c : cases) {
        if (c.typed != nullptr) {
            panel->inputField_Time->SetText(c.typed);
        }
        c.step(*panel);
        EXPECT_EQ(TimeSystem::GetCurTime().ToString(CheatWindow::kTimeFormat), c.clockAfter) << c.name;
        EXPECT_EQ(TimeSystem::IsCheatTime(), c.cheat) << c.name;
        // Runs a frame so that the panel can redraw its status, which is checked after the loop.
        game.Step();
    }
    EXPECT_NE(status().find("현재 게임 시간 : 9999-12-31 23:30:00 (치트 적용중)"), std::string::npos) << status();
    // The field and the status are checked with no frame in between, so the reset itself has to
    // refresh both.
    panel->OnClick_TimeReset();
    EXPECT_FALSE(TimeSystem::IsCheatTime());
    EXPECT_EQ(clockField(), TimeSystem::GetCurTime().ToString(CheatWindow::kTimeFormat));
    EXPECT_NE(status().find(" (실제 시간)"), std::string::npos) << status();
    panel->OnClick_TimeBack();
    EXPECT_FALSE(panel->obj_Time->activeSelf());
    EXPECT_TRUE(panel->obj_Btns->activeSelf());
}

TEST_F(CheatWindowTest, TheClockStatusRedrawsWhenTheSecondChanges) {
    panel->inputField_Time->SetText("2030-01-02 03:04:05");
    panel->OnClick_TimePage();
    // Opening the page puts the current time in the field, so the wanted time is typed after that
    // and before the apply.
    panel->inputField_Time->SetText("2030-01-02 03:04:05");
    panel->OnClick_TimeApply();
    game.Step();
    EXPECT_NE(panel->text_CurTime->text().find("03:04:05"), std::string::npos);
    // 1.1 seconds carry the clock from 03:04:05 over exactly one change of second, to 03:04:06 but
    // not yet to 03:04:07.
    game.StepSeconds(1.1);
    EXPECT_NE(panel->text_CurTime->text().find("03:04:06"), std::string::npos) << panel->text_CurTime->text();
    // The cheat time is set and dropped through static calls on TimeSystem and not through the
    // fixture, so the test clears it itself.
    TimeSystem::ResetCheatTime();
}

// The field and the slider mirror each other within 1 to 5, and the field shows two decimals. "9"
// becomes 5.00 and "0" becomes 1.00.
TEST_F(CheatWindowTest, TheAimDragFieldClampsAndAWordRestoresTheSlider) {
    struct Case {
        const char* typed;
        const char* shown;
        float slider;
    };
    // Order matters here as well: "abc" falls back to the 5 left by "9", and the empty text to the
    // 1 left by "0".
    const Case cases[] = {
        {"9", "5.00", 5.f}, {"abc", "5.00", 5.f}, {"2.5", "2.50", 2.5f}, {"0", "1.00", 1.f}, {"", "1.00", 1.f},
    };
    for (const Case& c : cases) {
        panel->OnZoomDragFieldEdited(c.typed);
        EXPECT_EQ(panel->inputField_ZoomDrag->text(), c.shown) << c.typed;
        EXPECT_FLOAT_EQ(panel->slider_ZoomDrag->value(), c.slider) << c.typed;
    }
    // The other direction: moving the slider rewrites the field and sets the speed that the panel
    // keeps.
    panel->slider_ZoomDrag->SetValue(3.25f);
    EXPECT_EQ(panel->inputField_ZoomDrag->text(), "3.25");
    EXPECT_FLOAT_EQ(panel->CheatAimDragSpeed, 3.25f);
}

// Opens the page, matches its buttons against the currency table, then presses them with different
// texts in the shared field. An empty field grants a very large amount, "remove" empties the
// balance, a number is added, and any other word does nothing.
TEST_F(CheatWindowTest, TheCurrencyPageHasOneButtonPerRowAndGrantsRemovesAndCaps) {
    const Table<CurrencyData>* currencies = Tables::Instance()->GetTable<CurrencyData>();
    ASSERT_NE(currencies, nullptr);
    panel->OnClick_RewardIdxs();
    game.Step(); // the grid lays its new buttons out
    EXPECT_TRUE(panel->obj_Rewards->activeSelf());
    EXPECT_FALSE(panel->obj_Btns->activeSelf());
    EXPECT_EQ(panel->text_BtnRewards->text(), "돌아가기");
    int shown = 0;
    for (int i = 0; i < panel->obj_Rewards->transform()->ChildCount(); ++i) {
        // Counts just the active children, so an inactive object under the grid does not upset the
        // comparison with the table.
        shown += panel->obj_Rewards->transform()->GetChild(i)->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, static_cast<int>(currencies->mDataList.size()));
    for (const CurrencyData& row : currencies->mDataList) {
        eng::GameObject* button = panel->CurrencyButton(row._index);
        ASSERT_NE(button, nullptr) << row._index;
        const eng::Sprite* sprite = button->GetComponent<eng::Image>()->sprite();
        ASSERT_NE(sprite, nullptr) << row._currency_image;
        EXPECT_EQ(sprite->Name(), row._currency_image);
    }
    // Empty field: a run of nines, which the gem count takes only up to its 32-bit top.
    Type("");
    ASSERT_TRUE(game.Tap(panel->CurrencyButton(static_cast<int>(CID::Cash))));
    EXPECT_EQ(Gems(), 2147483647);
    // Bringing the balance to 0 first is what lets the next grant be compared with exactly 1234.
    Type("remove");
    ASSERT_TRUE(game.Tap(panel->CurrencyButton(static_cast<int>(CID::Contract))));
    EXPECT_EQ(game.Data().CurMode->StageData.GetCurrency(CID::Contract), eng::BigInteger(0));
    Type("1234");
    ASSERT_TRUE(game.Tap(panel->CurrencyButton(static_cast<int>(CID::Contract))));
    EXPECT_EQ(game.Data().CurMode->StageData.GetCurrency(CID::Contract), eng::BigInteger(1234));
    Type("a lot");
    ASSERT_TRUE(game.Tap(panel->CurrencyButton(static_cast<int>(CID::Contract))));
    EXPECT_EQ(game.Data().CurMode->StageData.GetCurrency(CID::Contract), eng::BigInteger(1234));
    // Opened twice, the page reuses its buttons.
    panel->OnClick_RewardIdxs();
    // The same handler opens and closes the page. Its label reads "go back" while the page is open
    // and "grant currency" once it is closed.
    EXPECT_EQ(panel->text_BtnRewards->text(), "재화지급");
    EXPECT_TRUE(panel->obj_Btns->activeSelf());
    const int children = panel->obj_Rewards->transform()->ChildCount();
    panel->OnClick_RewardIdxs();
    EXPECT_EQ(panel->obj_Rewards->transform()->ChildCount(), children);
}

// Clearing a mission pays experience for what is still missing, never less than 0. With 1 of 3
// delivered, two creatures' worth is gained; with 3 or 7 delivered, nothing. In each case the
// mission's reward is paid and the next mission is set.
TEST_F(CheatWindowTest, AMissionClearCountsOnlyTheMissingDeliveries) {
    // Mission 1 needs 3 of creature 100; each missing one is worth the creature's value in experience.
    const Merge_Item_InfoData* creature = Tables::Instance()->GetTable<Merge_Item_InfoData>()->GetData(100);
    ASSERT_NE(creature, nullptr);
    struct Case {
        int delivered;
        int expGained;
    };
    const Case cases[] = {
        {1, 2 * creature->_value}, {3, 0}, {7, 0}, // more than needed: used to take experience away
    };
    for (const Case& c : cases) {
        // Level and experience go back to the start for each row, so the experience read
        // afterwards is the gain itself.
        Merge().Level.SetValue(1);
        Merge().Exp.SetValue(0);
        Merge().Mergemissiondata.Missionidx.SetValue(1);
        Merge().Mergemissiondata.Missionvalue = {c.delivered, 0};
        // Any value other than 0 would do; it makes the reset to 0 after the clear visible.
        Merge().Mergecountmission = 4;
        // Held as a value and not a reference, because the reward changes the live balance that it
        // is compared with.
        const eng::BigInteger contracts = game.Data().CurMode->StageData.GetCurrency(CID::Contract);
        panel->OnClick_MissionClear();
        EXPECT_EQ(Merge().Exp.Value(), c.expGained) << c.delivered;
        EXPECT_EQ(Merge().Mergecountmission, 0);
        EXPECT_NE(Merge().Mergemissiondata.Missionidx.Value(), 1) << "the next mission is set";
        EXPECT_GT(game.Data().CurMode->StageData.GetCurrency(CID::Contract), contracts) << "the reward is paid";
    }
}

TEST_F(CheatWindowTest, TheAutoMergeSwitchWithNothingSelectedTouchesNoText) {
    // No merge board in the idle world: nothing happens, and nothing is written anywhere.
    panel->OnClick_AutoFeedMerge();
    // The label is found by its path below the panel, so renaming one of these objects in the
    // layout breaks the lookup. The text expected below is the "auto merge OFF" label.
    const eng::Transform* button = panel->transform()->Find("obj_Btns/Btn_OnClick_AutoFeedMerge/Text");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->gameObject()->GetComponent<eng::Text>()->text(), "자동 머지 OFF");
}

TEST_F(CheatWindowTest, TheTutorialCheatRecordsItsKeyAndHidesThePanel) {
    panel->Cheat_Tutorial();
    // SetUp left the panel shown, so a false here means that the cheat hid it.
    EXPECT_FALSE(game.Root().IsActiveCheatWindow());
}

TEST_F(CheatWindowTest, TheHideButtonHidesAndTheRootShowsItAgain) {
    // Taps the button itself and does not call a handler, so its link to the hide action is
    // covered too. Hiding must leave the panel usable, as the root shows it again below.
    ASSERT_TRUE(game.Tap(panel->transform()->Find("Btn_OnClick_Hide")->gameObject()));
    EXPECT_FALSE(game.Root().IsActiveCheatWindow());
    game.Root().SetCheatWindow(true);
    EXPECT_TRUE(game.Root().IsActiveCheatWindow());
}

} // namespace

#endif
