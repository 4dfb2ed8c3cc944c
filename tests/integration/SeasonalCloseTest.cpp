/*
 * Plays the end of a season in the booted game and checks that the season-end popup pays its
 * rewards once, whichever way it is closed. The fixture writes a save, boots from it, adds score
 * while the season still runs and then moves the clock past the season's end, so a test begins
 * with the rewards waiting. One test opens the popup from the HUD and the other through the UI
 * system. Both compare the gem balance before and after with the sum from the popup's own reward
 * list. The moved clock is static state that outlives the game, so TearDown resets it.
 */
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/ui/Button.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/samples/SeasonSampleSave.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalClose.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

namespace {

using CID = ConfigEnums::CurrencyID;
using State = SeasonalSystem::E_ENTRY_STATE;

// The mid-season sample with a score past the third step (20 gems among its rewards), its season over, the
// player in the idle world.
class SeasonalCloseTest : public ::testing::Test {
protected:
    // The save, the start time and the data folder must be in place before the harness is built
    // from the options.
    void SetUp() override {
        options.startUtc = eng::DateTime(2026, 6, 3, 10, 0, 0);
        ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem&, eng::DateTime now) {
            ASSERT_TRUE(SeasonSampleSave::Fill(*GameRoot::Instance(), now));
        }));
        options.dataFolder = folder.Path();
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] { return ProjectUtility::GetIngameStage() != nullptr && CoverDown(); }));
        // Clears what start-up left open, so a later tap on the HUD meets no popup in its way.
        game->Root().UISystem().ClosePopupAll();
        // The score goes in while the clock still stands inside the season. After the jump below
        // it would come too late to count as mid-season progress.
        Seasons().PutStockToCollector(eng::BigInteger(200'000'000));
        const eng::DateTime end = Seasons().GetEndDate(Seasons().GetCurSeason().Seasonidx);
        // One minute past the end is enough. The 1.5 seconds of frames then let the game notice
        // the new time before its state is asserted.
        TimeSystem::SetClock(end + eng::TimeSpan::FromMinutes(1));
        game->StepSeconds(1.5);
        ASSERT_EQ(Seasons().GetEntryState(), State::REWARD);
    }
    void TearDown() override { TimeSystem::ResetClock(); }
    // A missing loading screen counts as not ready, so a wait on this goes on instead of passing
    // too early.
    bool CoverDown() {
        const ::Loading* loading = game->Root().Loading();
        return loading != nullptr && !loading->gameObject()->activeSelf();
    }
    template <class T>
    T* Open() {
        // A screen can exist and still be closed, so null here means either absent or not open.
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() ? screen : nullptr;
    }
    SeasonalSystem& Seasons() { return game->Root().SeasonalSystem(); }
    // Gives null when the HUD is missing, the tap fails or the popup is not open within 120
    // frames, so the caller has to check the result.
    PopupSeasonalClose* OpenFromTheHud() {
        HUDTotal* hud = game->Root().UISystem().GetUI<HUDTotal>();
        if (hud == nullptr || !game->Tap(hud->btn_Seasonal->gameObject()) ||
            !game->StepUntil([this] { return Open<PopupSeasonalClose>() != nullptr; }, 120)) {
            return nullptr;
        }
        return Open<PopupSeasonalClose>();
    }
    // Sums the gem rewards. The type is tested along with the index, because the index names a
    // currency only for currency rewards. An empty list gives 0.
    int GemsIn(const std::vector<SeasonalSystem::StepRewardInfo>& rewards) {
        int gems = 0;
        for (const auto& r : rewards) {
            if (r.type == static_cast<int>(ConfigEnums::RewardType::Currency) &&
                r.index == static_cast<int>(CID::Cash)) {
                gems += static_cast<int>(r.value.ToInt64());
            }
        }
        return gems;
    }

    // Members are destroyed in reverse order, so the game goes before the folder that holds its
    // save.
    eng::TempDir folder;
    gametest::HarnessOptions options;
    std::unique_ptr<gametest::GameHarness> game;
};

// Every way out pays once: the back key and the close-all pass the popup by, its button pays, and the next
// tap on the seasonal button finds nothing to pay.
TEST_F(SeasonalCloseTest, TheSeasonEndPopupPaysOnceWhicheverWayItCloses) {
    PopupSeasonalClose* popup = OpenFromTheHud();
    ASSERT_NE(popup, nullptr);
    const std::vector<SeasonalSystem::StepRewardInfo> rewards = popup->RewardList();
    const int gems = GemsIn(rewards);
    ASSERT_EQ(gems, 20) << "the third step's gems wait";
    ASSERT_TRUE(popup->btn_Receive->gameObject()->activeSelf());
    EXPECT_FALSE(popup->btn_Confirm->gameObject()->activeSelf());
    const int before = game->Data().Cash.Value();

    // The two ways out are tried one after the other, with half a second after each so that a
    // delayed close would show as well.
    game->PressBack();
    game->StepSeconds(0.5);
    game->Root().UISystem().ClosePopupAll();
    game->StepSeconds(0.5);
    ASSERT_NE(Open<PopupSeasonalClose>(), nullptr) << "neither the back key nor the close-all closes it";
    EXPECT_EQ(game->Data().Cash.Value(), before);

    // The balance and the received flag are checked before the wait for the popup to go, so the
    // payment must not depend on the popup having finished closing.
    ASSERT_TRUE(game->Tap(popup->btn_Receive->gameObject()));
    EXPECT_EQ(game->Data().Cash.Value(), before + gems);
    EXPECT_TRUE(Seasons().GetCurSeason().Isrewardreceived);
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalClose>() == nullptr; }, 300));

    game->Root().UISystem().ClosePopupAll();
    game->StepSeconds(0.5);
    EXPECT_NE(Seasons().GetEntryState(), State::REWARD);
    ASSERT_TRUE(game->Tap(game->Root().UISystem().GetUI<HUDTotal>()->btn_Seasonal->gameObject()));
    game->StepSeconds(1.0);
    EXPECT_EQ(Open<PopupSeasonalClose>(), nullptr) << "the received season opens the entry, not the close";
    EXPECT_EQ(game->Data().Cash.Value(), before + gems) << "paid once";
}

// Closing it another way than its button (here: its own hide, as the start-up queue's road would) still pays.
TEST_F(SeasonalCloseTest, ClosingWithoutTheButtonStillPaysAndRunsTheOpenersAction) {
    // A counter, not a flag, so that a second run of the action would show as 2.
    int closed = 0;
    game->Root().UISystem().OpenUI<PopupSeasonalClose>([&closed](PopupSeasonalClose* popup) {
        popup->OnCloseAction = [&closed] { ++closed; };
        popup->SetInfo();
    });
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalClose>() != nullptr; }, 120));
    PopupSeasonalClose* popup = Open<PopupSeasonalClose>();
    const int gems = GemsIn(popup->RewardList());
    const int before = game->Data().Cash.Value();
    // The second call is deliberate: a popup already on its way out must not pay or run the action
    // again.
    popup->Hide();
    popup->Hide();
    EXPECT_EQ(game->Data().Cash.Value(), before + gems);
    EXPECT_TRUE(game->StepUntil([&closed] { return closed > 0; }, 600));
    // Gives a wrongly repeated action another second to turn up before the count is read.
    game->StepSeconds(1.0);
    EXPECT_EQ(closed, 1) << "the opener's action runs once";
}

} // namespace
