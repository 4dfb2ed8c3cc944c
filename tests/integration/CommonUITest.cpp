/*
 * Checks the shared interface pieces in a running game: the reward after an update, the confirm
 * box, the recycling list and the closing of a popup. The update test runs three sessions one
 * after another on a single data folder, so what one session saves decides what the next one
 * shows. The other tests use one session each, wait for the loading cover to go, and then drive
 * the screens by taps, drags or the back key. Input and animations play out over frames, so each
 * action is followed by stepping before its result is read.
 */
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/platform/screens/PopupOption.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/PopupUpdateReward.h"
#include "game/ui_common/RecycleScrollRect.h"
#include "game/ui_common/TestSlot.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace {

using gametest::GameHarness;
using gametest::HarnessOptions;

const std::string kMainUI = "GameRoot/MainCanvas/MainUI/";

// A missing loading screen counts as not shown, so waiting for false also passes when there is
// none.
bool LoadingShown(GameHarness& game) {
    ::Loading* loading = game.Root().Loading();
    return loading != nullptr && loading->gameObject()->activeSelf();
}

bool UpdateRewardOpen(GameHarness& game) {
    PopupUpdateReward* reward = game.Root().UISystem().GetUI<PopupUpdateReward>();
    return reward != nullptr && reward->IsOpen();
}

// Finds the whole number logged under a key. A missing key and a value of another type both give
// -1, which cannot be mistaken for the amounts expected here.
int AmountOf(const sdk::AnalyticsEvent& event, const std::string& key) {
    for (const auto& p : event.parameters) {
        if (p.key == key && std::holds_alternative<int64_t>(p.value)) {
            return static_cast<int>(std::get<int64_t>(p.value));
        }
    }
    return -1;
}

// Plays the game on a 1.0.100 save with version 1.1.100: the update reward greets the player once.
TEST(CommonUITest, AfterAnUpdateTheRewardPopupGivesItsGemsOnce) {
    // Declared outside the session blocks, so the save survives each session and is there for the
    // next.
    eng::TempDir folder;
    {
        HarnessOptions first;
        first.dataFolder = folder.Path();
        first.appVersion = "1.0.100";
        GameHarness game(first);
        ASSERT_TRUE(game.Boot());
        game.StepSeconds(5);
        EXPECT_FALSE(UpdateRewardOpen(game)) << "the first session never shows it";
        game.CloseWindow();
    }
    // Kept outside the block because the third session compares its balance with it.
    int gems = 0;
    {
        HarnessOptions updated;
        updated.dataFolder = folder.Path();
        updated.appVersion = "1.1.100";
        GameHarness game(updated);
        ASSERT_TRUE(game.Boot());
        // Not over the loading cover: it comes once the cover has faded.
        ASSERT_TRUE(game.StepUntil([&] { return UpdateRewardOpen(game) || !LoadingShown(game); }));
        // The wait ends on whichever comes first, the popup or the cover's end. This check then
        // rules out both being on screen together.
        EXPECT_FALSE(UpdateRewardOpen(game) && LoadingShown(game));
        ASSERT_TRUE(game.StepUntil([&] { return UpdateRewardOpen(game); }));
        EXPECT_FALSE(LoadingShown(game));
        EXPECT_EQ(game.Data().Version, "1.1.100");
        PopupUpdateReward* reward = game.Root().UISystem().GetUI<PopupUpdateReward>();
        EXPECT_EQ(reward->text_Value->text(), "x50");

        // Read while the popup is still open, since the gems arrive when it is closed: a balance
        // of 100 must read 150 after the tap.
        gems = game.Data().Cash.Value();
        game.StepSeconds(0.5);
        ASSERT_TRUE(game.Tap(kMainUI + "PopupUpdateReward/Panel/btn_Close"));
        game.StepSeconds(1);
        EXPECT_FALSE(UpdateRewardOpen(game));
        EXPECT_EQ(game.Data().Cash.Value(), gems + 50);
        const auto logged = game.Analytics().Named("m_get_gem");
        // Fatal, because logged[0] is read next; it also shows that the reward was logged only
        // once.
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(AmountOf(logged[0], "gem_place"), 2009);
        EXPECT_EQ(AmountOf(logged[0], "amt"), 50);
        game.StepSeconds(31); // the deferred save
        game.CloseWindow();
    }
    HarnessOptions later;
    later.dataFolder = folder.Path();
    later.appVersion = "1.1.100";
    GameHarness game(later);
    ASSERT_TRUE(game.Boot());
    // Long enough for a second greeting to appear if one were due; the unchanged balance shows
    // that nothing was granted again either.
    game.StepSeconds(6);
    EXPECT_EQ(game.Data().Cash.Value(), gems + 50);
    EXPECT_FALSE(UpdateRewardOpen(game)) << "the same version greets nobody twice";
}

// The fixture is built anew for each test, so each one starts in its own game with the cover gone.
// A failed assert in SetUp keeps the test body from running.
class CommonUIPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([this] { return !LoadingShown(game); }));
    }
    GameHarness game;
};

TEST_F(CommonUIPlayTest, AConfirmBoxAnsweredYesThenDismissedWithTheBackKey) {
    // Counters instead of flags, so that a callback fired twice would show. The box's callbacks
    // hold them by reference, so each box has to be answered before the test ends.
    int yes = 0;
    int no = 0;
    auto ask = [&] {
        game.Root().UISystem().OpenUI<PopupSimple>([&](PopupSimple* box) {
            box->SetInfo(
                "Build the chapel?", "Yes", "No", [&] { ++yes; }, [&] { ++no; });
        });
        game.StepSeconds(0.6);
    };
    ask();
    ASSERT_TRUE(game.Tap(kMainUI + "PopupSimple/Panel/btn_Yes"));
    game.StepSeconds(0.6);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_EQ(game.Root().UISystem().GetOpenPopupCount(), 0);

    ask();
    // The back key has to count as the No answer: the no counter rises while yes stays at 1 from
    // the first box.
    game.PressBack();
    game.StepSeconds(0.6);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(game.Root().UISystem().GetOpenPopupCount(), 0);
}

TEST_F(CommonUIPlayTest, TheTestListScrollsUnderAFingerAndATapNamesTheRow) {
    eng::GameObject* page = nullptr;
    // The page arrives through the callback some frames later, so the test waits until the pointer
    // is filled.
    game.Engine().Service<eng::AssetService>().InstantiateAsync(
        "UI/Test/PageTestList", game.Root().UISystem().UIRootT(), [&](eng::GameObject* go) { page = go; });
    ASSERT_TRUE(game.StepUntil([&] { return page != nullptr; }));
    game.Step(2);
    auto* list = page->GetComponentInChildren<RecycleScrollRect>();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->IsBuilt());
    EXPECT_EQ(list->dataSize(), 1000);
    EXPECT_EQ(list->FrontSlot()->GetComponent<TestSlot>()->Index(), 0);

    const eng::Rect area = eng::RectTransformUtility::ScreenRect(list->rectTransform(), nullptr);
    const eng::Vector2 centre{area.x + area.width / 2, area.y + area.height / 2};
    auto& input = game.Engine().Service<eng::InputSystem>();
    // The finger moves up by 0.4 of the list's height, for example 200 units on a list 500 high,
    // which brings later rows into view.
    input.Drag(centre, {centre.x, centre.y + area.height * 0.4f}, 12);
    ASSERT_TRUE(game.StepUntil([&] { return input.IsScriptIdle(); }));
    game.StepSeconds(2); // the glide
    // Where the glide stops is not fixed, so the test asks the list for its first line and checks
    // that the front slot agrees.
    const int line = list->DataIndex();
    EXPECT_GT(line, 0);
    EXPECT_EQ(list->FrontSlot()->GetComponent<TestSlot>()->Index(), line);

    // Tap the row in the middle of the list: the log names its item.
    eng::GameObject* row = nullptr;
    // Slots are reused while scrolling, so a slot's place in this list says nothing about its
    // item. The row is found by its screen rectangle, skipping inactive slots, and its item number
    // is read from TestSlot.
    for (const auto& slot : list->GetSlotList()) {
        const eng::Rect r =
            eng::RectTransformUtility::ScreenRect(dynamic_cast<eng::RectTransform*>(slot->transform()), nullptr);
        if (slot->activeSelf() && r.Contains(centre)) {
            row = slot.Get();
        }
    }
    ASSERT_NE(row, nullptr);
    const int item = row->GetComponent<TestSlot>()->Index();
    // Capturing starts only now, so the single match below can come from this tap alone.
    eng::ScopedLogCapture log;
    input.Tap(centre);
    ASSERT_TRUE(game.StepUntil([&] { return input.IsScriptIdle(); }));
    game.Step(2);
    EXPECT_EQ(log.Count("clicked index:" + std::to_string(item)), 1);
}

// A popup opened and closed by taps plays its whole hide; nothing in the session is left unanswered.
TEST(CommonUITest, APopupOpenedAndClosedLeavesNoUnhandledAnimationEvent) {
    // Started before the game is created, so warnings during boot count as well.
    eng::ScopedLogCapture log;
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    ASSERT_TRUE(game.StepUntil([&] { return !LoadingShown(game); }));
    ASSERT_TRUE(game.Tap(game.Root().UISystem().GetUI<HUDTotal>()->btn_Option->gameObject()));
    ASSERT_TRUE(game.StepUntil([&] { return game.Root().UISystem().isOpenUI<PopupOption>(); }));
    game.StepSeconds(1);
    // A Ref instead of a plain pointer, because closing may destroy the popup. The check after the
    // tap accepts either a destroyed popup or a closed one.
    const eng::Ref<PopupOption> popup(game.Root().UISystem().GetUI<PopupOption>());
    ASSERT_NE(popup.Get(), nullptr);
    ASSERT_TRUE(game.Tap(popup->btn_Close->gameObject()));
    game.StepSeconds(1);
    EXPECT_TRUE(popup.Get() == nullptr || !popup->IsOpen());
    EXPECT_EQ(log.Count("has no handler"), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0) << "a clean session warns about nothing";
}

} // namespace
