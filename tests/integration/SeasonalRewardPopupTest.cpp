/*
 * Drives the season's step reward popup by taps in a booted game and compares what it shows with
 * the state of SeasonalSystem. The fixture writes a save, boots on it, walks from the world HUD
 * through the entry popup into the season stage and keeps the season HUD, from which the tests
 * open the popup. Two tests raise the milestone score directly on the rules before the popup opens
 * and then claim by tapping a row. The checks that follow cover the tier and tab on show, a row's
 * marks, a reward's icon and the texts that fly after a claim.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/SeasonSampleSave.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/Item_SeasonalReward.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/PopupSeasonalReward.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/ui_common/TextEffectUI_Currency.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using StepState = SeasonalSystem::E_STEP_STATE;

// The mid-season sample in the stage, with the step reward popup opened by its HUD button.
class SeasonalRewardPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.startUtc = eng::DateTime(2026, 6, 3, 10, 0, 0);
        // The save has to exist before the harness is built, because the boot reads it from the
        // folder set in options. An ASSERT that fails inside the lambda leaves only the lambda, so
        // the outer one judges WriteWorldSave's own result.
        ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem&, eng::DateTime now) {
            ASSERT_TRUE(SeasonSampleSave::Fill(*GameRoot::Instance(), now));
        }));
        options.dataFolder = folder.Path();
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        // Waiting for the stage alone is not enough: the tap on the world HUD below has to come
        // after the loading cover is gone.
        ASSERT_TRUE(game->StepUntil([this] { return ProjectUtility::GetIngameStage() != nullptr && CoverDown(); }));
        HUDTotal* world = game->Root().UISystem().GetUI<HUDTotal>();
        ASSERT_TRUE(world != nullptr && game->Tap(world->btn_Seasonal->gameObject()));
        PopupSeasonalEntry* entry = WaitOpen<PopupSeasonalEntry>();
        ASSERT_TRUE(entry != nullptr && game->Tap(entry->btn_Entry->gameObject()));
        // Mode, stage, HUD and cover are waited for together, each null check guarding the next
        // call. The limit of 900 frames is 15 seconds at 60 frames a second.
        ASSERT_TRUE(game->StepUntil(
            [this] {
                InGameSeasonal* mode = game->Root().InGameSystem().GetInGame<InGameSeasonal>();
                return mode != nullptr && mode->Stage() != nullptr && Open<HudSeasonal>() != nullptr && CoverDown();
            },
            900));
        // A popup that opened on entry would lie over the HUD's reward button, so popups are
        // closed and given half a second to go before the HUD is fetched.
        game->Root().UISystem().ClosePopupAll();
        game->StepSeconds(0.5);
        hud = Open<HudSeasonal>();
        ASSERT_NE(hud, nullptr);
    }
    // A Loading that does not exist yet counts as a cover that is still up, so the waits go on
    // until it is there and switched off.
    bool CoverDown() {
        const ::Loading* loading = game->Root().Loading();
        return loading != nullptr && !loading->gameObject()->activeSelf();
    }
    // A screen on its way out counts as closed here, so a wait for a popup to go ends as soon as
    // its hiding starts.
    template <class T>
    T* Open() {
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() && !screen->IsHiding() ? screen : nullptr;
    }
    // Gives null when the screen is not open within the limit, by default 180 frames or 3 seconds;
    // callers have to check the result.
    template <class T>
    T* WaitOpen(int frames = 180) {
        return game->StepUntil([this] { return Open<T>() != nullptr; }, frames) ? Open<T>() : nullptr;
    }
    SeasonalSystem& Seasons() { return game->Root().SeasonalSystem(); }
    // Needs the hud that SetUp stores last. The half second after opening lets the popup settle
    // before a test reads its rows and tabs; null means the tap or the opening failed.
    PopupSeasonalReward* OpenPopup() {
        if (!game->Tap(hud->btn_Reward->gameObject())) {
            return nullptr;
        }
        PopupSeasonalReward* popup = WaitOpen<PopupSeasonalReward>();
        game->StepSeconds(0.5);
        return popup;
    }
    // The rows of the tier on show, the last step's row included.
    std::vector<Item_SeasonalReward*> ShownRows(PopupSeasonalReward& popup) {
        // Rows keep the order of the tier's list and the last reward is added at the end, so the
        // tests can take front() as the tier's first row and back() as its last step.
        std::vector<Item_SeasonalReward*> rows;
        const PopupSeasonalReward::TierList& tier = popup.list_Tiers[static_cast<std::size_t>(popup.CurTier())];
        for (const auto& item : tier.list_Items) {
            // activeInHierarchy also leaves out rows whose own flag is on but whose parent is
            // hidden.
            if (item.Get() != nullptr && item->gameObject()->activeInHierarchy()) {
                rows.push_back(item.Get());
            }
        }
        if (tier.item_LastReward.Get() != nullptr && tier.item_LastReward->gameObject()->activeInHierarchy()) {
            rows.push_back(tier.item_LastReward.Get());
        }
        return rows;
    }
    // Reads the state on the animator's layer 0, which needs frames to follow a tap, so callers
    // step the game first. A missing tab or animator counts as not selected.
    static bool IsSelected(eng::Toggle* tab) {
        auto* animator = tab != nullptr ? tab->GetComponent<eng::Animator>() : nullptr;
        return animator != nullptr && animator->GetCurrentAnimatorStateInfo(0).IsName("Selected");
    }

    // Members are destroyed in reverse order, so the game is gone before its data folder. hud does
    // not own its screen and must not be used once the game is destroyed.
    eng::TempDir folder;
    gametest::HarnessOptions options;
    std::unique_ptr<gametest::GameHarness> game;
    HudSeasonal* hud = nullptr;
};

TEST_F(SeasonalRewardPopupTest, ATabShowsForEachCategoryAndTheFinalBubbleSwitchesToTheLastTier) {
    PopupSeasonalReward* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const int categories = Seasons().GetCategoryCount(Seasons().GetCurBalanceGroup());
    // With a single category there would be no other tier for the final bubble to lead to.
    ASSERT_GE(categories, 2);
    int shown = 0;
    for (const auto& tab : popup->list_Tabs) {
        shown += tab.Get() != nullptr && tab->gameObject()->activeSelf() ? 1 : 0;
    }
    EXPECT_EQ(shown, categories);
    const Seasonal_StepData* step = Seasons().GetCurStepInfo();
    ASSERT_NE(step, nullptr);
    // Categories count from 1 and tiers from 0: a step of category 2 belongs to tier 1.
    EXPECT_EQ(popup->CurTier(), step->_category - 1) << "it opens on the current step's tier";
    EXPECT_TRUE(IsSelected(popup->list_Tabs[static_cast<std::size_t>(popup->CurTier())].Get()));

    // The final bubble leads to the tier of the last step, whose tab turns selected and the first normal.
    const Seasonal_StepData* last = Seasons().GetLastStepInfo(Seasons().GetCurBalanceGroup());
    ASSERT_NE(last, nullptr);
    // The sample must start away from the last tier, or the checks after the tap would pass
    // without any switch.
    ASSERT_NE(last->_category - 1, popup->CurTier());
    ASSERT_TRUE(game->Tap(popup->btn_FinalBubble->gameObject()));
    game->StepSeconds(0.5);
    EXPECT_EQ(popup->CurTier(), last->_category - 1);
    EXPECT_TRUE(IsSelected(popup->list_Tabs[static_cast<std::size_t>(last->_category - 1)].Get()));
    EXPECT_FALSE(IsSelected(popup->list_Tabs[static_cast<std::size_t>(step->_category - 1)].Get()));
    const std::vector<Item_SeasonalReward*> rows = ShownRows(*popup);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->StageIdx(), last->_step) << "the tier ends on the season's last step";
}

// Every reward of the first tier has its picture: the time reward of step 10 shows a clock, not an empty frame.
TEST_F(SeasonalRewardPopupTest, TheTimeRewardOfTheFirstTierShowsItsPicture) {
    PopupSeasonalReward* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    const Seasonal_StepData* tenth = Seasons().GetStepInfo(Seasons().GetCurBalanceGroup(), 10);
    ASSERT_NE(tenth, nullptr);
    ASSERT_EQ(tenth->_step_reward_type, static_cast<int>(ConfigEnums::RewardType::SeasonalSkipTime));
    // The popup opens on the current step's tier, so the tab is tapped only when step 10 lies on
    // another one.
    if (popup->CurTier() != tenth->_category - 1) {
        ASSERT_TRUE(game->Tap(popup->list_Tabs[static_cast<std::size_t>(tenth->_category - 1)]->gameObject()));
        game->StepSeconds(0.5);
    }
    // Without this flag the test would pass when no row matches step 10, since the loop's checks
    // would simply not run.
    bool seen = false;
    for (Item_SeasonalReward* row : ShownRows(*popup)) {
        if (row->StageIdx() != tenth->_step) {
            continue;
        }
        seen = true;
        ASSERT_NE(row->item_Reward.Get(), nullptr);
        ASSERT_NE(row->item_Reward->img_Icon.Get(), nullptr);
        const eng::Sprite* icon = row->item_Reward->img_Icon->sprite();
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->Name(), "Dynamic_Icon_Time");
    }
    EXPECT_TRUE(seen) << "step 10 is on the first tier";
}

TEST_F(SeasonalRewardPopupTest, OneClaimTakesEveryReachedStepAndTheRowsShowWhatIsClaimedLockedAndNext) {
    // The score of the third step: steps 1 to 3 are reached, nothing claimed yet.
    const Seasonal_StepData* third = Seasons().GetStepInfo(Seasons().GetCurBalanceGroup(), 3);
    ASSERT_NE(third, nullptr);
    // Adds only the difference, so the total lands exactly on the target: with a score of 120 and
    // a target of 300 it would add 180.
    Seasons().AddMilestoneScore(third->_step_target_value - Seasons().GetMilestoneScore());
    game->StepSeconds(0.2);
    EXPECT_TRUE(hud->obj_RewardReddot->activeSelf()) << "the HUD's button shows steps to claim";
    PopupSeasonalReward* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    std::vector<Item_SeasonalReward*> rows = ShownRows(*popup);
    ASSERT_GE(rows.size(), 4u);
    struct Expect {
        int step;
        bool reddot;
        bool locked;
        bool cleared;
    };
    // Looks the rows up again by step number on each call, so it does not depend on rows collected
    // before the claim. The trace names the step that failed.
    auto check = [&](const std::vector<Expect>& table) {
        for (const Expect& e : table) {
            SCOPED_TRACE(e.step);
            Item_SeasonalReward* row = nullptr;
            for (Item_SeasonalReward* candidate : ShownRows(*popup)) {
                if (candidate->StageIdx() == e.step) {
                    row = candidate;
                }
            }
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->obj_Reddot->activeSelf(), e.reddot);
            EXPECT_EQ(row->obj_Lock->activeSelf(), e.locked);
            EXPECT_EQ(row->obj_Clear->activeSelf(), e.cleared);
        }
    };
    // Steps 1 and 3 are the ends of the reached range and step 4 is the first one beyond it.
    check({{1, true, false, false}, {3, true, false, false}, {4, false, true, false}});

    ASSERT_TRUE(game->Tap(rows.front()->gameObject()));
    game->StepSeconds(0.3);
    EXPECT_EQ(Seasons().GetCurSeason().Laststepreward, 3) << "one claim takes the three reached steps";
    EXPECT_EQ(Seasons().GetStepState(third), StepState::RECEIVED);
    check({{1, false, false, true}, {3, false, false, true}, {4, false, true, false}});
    // Closing the popup redraws the HUD's button: nothing left to claim.
    ASSERT_TRUE(popup->btn_Close.Get() != nullptr || popup->btn_Confirm.Get() != nullptr);
    game->Root().UISystem().ClosePopupAll();
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalReward>() == nullptr; }, 120));
    EXPECT_FALSE(hud->obj_RewardReddot->activeSelf());
}

TEST_F(SeasonalRewardPopupTest, AClaimOfFiveStepsFliesFiveRewardTextsAFifthOfASecondApart) {
    // Steps 1 to 5 give two helper cards, coins, gems and a stall card: none is a box, so each one flies.
    const Seasonal_StepData* fifth = Seasons().GetStepInfo(Seasons().GetCurBalanceGroup(), 5);
    ASSERT_NE(fifth, nullptr);
    Seasons().AddMilestoneScore(fifth->_step_target_value - Seasons().GetMilestoneScore());
    PopupSeasonalReward* popup = OpenPopup();
    ASSERT_NE(popup, nullptr);
    std::vector<Item_SeasonalReward*> rows = ShownRows(*popup);
    ASSERT_FALSE(rows.empty());
    eng::Transform* uiRoot = game->Root().UISystem().UIRootT();
    ASSERT_NE(uiRoot, nullptr);
    // The search includes inactive objects, so the count itself has to leave out texts that are
    // not showing.
    auto flying = [uiRoot] {
        int shown = 0;
        for (const TextEffectUI_Currency* effect :
             uiRoot->gameObject()->GetComponentsInChildren<TextEffectUI_Currency>(true)) {
            shown += effect->gameObject()->activeInHierarchy() ? 1 : 0;
        }
        return shown;
    };
    const int before = flying();
    ASSERT_TRUE(game->Tap(rows.front()->gameObject()));
    // The frame of the tap shows the first; each later one appears in its own frame.
    std::vector<int> appearFrames;
    int last = before;
    for (int frame = 0; frame < 90; ++frame) {
        const int now = flying();
        // Texts that appear together are recorded once each: a rise from 2 to 4 in frame 12 stores
        // 12 twice, and the gap of 0 then fails below.
        for (int i = last; i < now; ++i) {
            appearFrames.push_back(frame);
        }
        // Keeps the highest count, so a text that ends is not counted again. The list therefore
        // reaches five entries only if five more texts than before are up at the same moment.
        last = std::max(last, now);
        game->Step();
    }
    ASSERT_EQ(appearFrames.size(), 5u);
    for (std::size_t i = 1; i < appearFrames.size(); ++i) {
        SCOPED_TRACE(i);
        const int gap = appearFrames[i] - appearFrames[i - 1];
        // 0.2 x 60 gives 12 frames, and one frame either way is allowed for rounding of the timer.
        EXPECT_GE(gap, 11) << "0.2 s at 60 frames a second";
        EXPECT_LE(gap, 13);
    }
}

} // namespace
