/*
 * Drives the battle entry popup in a booted game, checking what it shows for a given stage number
 * and how its buttons lead into or out of the battle area. The stage is written into the player's
 * data before the popup opens, because the tests expect the popup to be drawn from it. The tests
 * then tap or step time forward and read back the popup's fields, the world camera, the lock
 * screen and the battle-scene flag. The track test runs its rows in one game, so it closes the
 * popups between rows.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/Item_Enemy.h"
#include "game/battle/screens/Item_Stage.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameMode.h"
#include "support/game/BattleSetup.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using gametest::GameHarness;

// A null object counts as hidden, so a missing object turns into a failed expectation instead of a
// crash.
bool Shown(const eng::GameObject* obj) {
    return obj != nullptr && obj->activeInHierarchy();
}
// The same question for a component reference: an empty reference counts as hidden, otherwise the
// owning object's state in the hierarchy decides, so a hidden parent hides it too.
template <class T>
bool Shown(const eng::Ref<T>& c) {
    return c.Get() != nullptr && c->gameObject()->activeInHierarchy();
}

// A player with the Dungeon built, in the idle world with nothing open.
class BattleEntryTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs against a game
    // that failed to boot.
    void SetUp() override { ASSERT_TRUE(gametest::BootWithTheDungeonBuilt(game)); }

    // Asks for closing and then steps a second before counting again. The limit of ten rounds
    // keeps a popup that stays open from hanging the test.
    void CloseAll() {
        for (int i = 0; i < 10 && game.Root().UISystem().GetOpenPopupCount() > 0; ++i) {
            game.Root().UISystem().ClosePopupAll();
            game.StepSeconds(1);
        }
    }
    // The UI system can hand back a popup that exists but is closed, so both cases become null and
    // callers have one thing to test.
    PopupBattleEntry* Entry() {
        auto* popup = game.Root().UISystem().GetUI<PopupBattleEntry>();
        return popup != nullptr && popup->IsOpen() ? popup : nullptr;
    }
    PopupBattle* Battle() {
        auto* popup = game.Root().UISystem().GetUI<PopupBattle>();
        return popup != nullptr && popup->IsOpen() ? popup : nullptr;
    }
    // The stage must be written before OpenUI. The wait uses EXPECT because ASSERT cannot be used
    // in a function that returns a value; callers therefore check the result for null. The popup
    // is looked up again after the extra half second, so one that closed meanwhile also gives
    // null.
    PopupBattleEntry* OpenEntry(int stage) {
        game.Data().CurMode->StageData.Battledata.Stage = stage;
        game.Root().UISystem().OpenUI<PopupBattleEntry>();
        EXPECT_TRUE(game.StepUntil([this] { return Entry() != nullptr; }, 180));
        game.StepSeconds(0.5);
        return Entry();
    }
    eng::Camera* WorldCamera() { return game.Root().InGameSystem().CurInGame->MainCamera(); }
    PanAndZoom* CameraControl() { return game.Root().InGameSystem().CurInGame->IngameCamera(); }
    bool Locked() { return Shown(game.Root().UISystem().LockScreen.Get()); }

    GameHarness game;
};

// One row of expectations. The stage's place within its ten gives the rest: stage 15 is place 5 of
// the second ten, hence "Stage 2-5" and current 5. In each row exactly one of before, progress and
// after is true.
struct TrackCase {
    int stage;
    std::string title;
    bool before, progress, after;
    // Ten markers have nine gaps, so the ratio is (current - 1) / 9: stage 18 has current 8 and
    // gives 7/9, while stage 10 gives 9/9.
    float ratio;
    int current; // the blinking marker
    // False just for stage 1, which has no earlier stage to sweep.
    bool sweep;
    bool boss;
};

TEST_F(BattleEntryTest, TheTrackTitleAndSweepFollowTheStage) {
    const TrackCase cases[] = {
        {1, "Stage 1-1", true, false, false, 0.f, 1, false, false},
        {10, "Stage 1-10", false, false, true, 1.f, 10, true, true},
        {11, "Stage 2-1", true, false, false, 0.f, 1, true, false},
        {15, "Stage 2-5", false, true, false, 4.f / 9.f, 5, true, false},
        {18, "Stage 2-8", false, true, false, 7.f / 9.f, 8, true, false},
    };
    for (const TrackCase& c : cases) {
        // Adds the stage number to the failure messages of this row, since the rows share the same
        // expectations.
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        PopupBattleEntry* entry = OpenEntry(c.stage);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text_Title->text(), c.title);
        EXPECT_EQ(Shown(entry->obj_Before.Get()), c.before);
        EXPECT_EQ(Shown(entry->obj_Progress.Get()), c.progress);
        EXPECT_EQ(Shown(entry->obj_After.Get()), c.after);
        EXPECT_NEAR(entry->slider_Progress->value(), c.ratio, 1e-4);
        EXPECT_EQ(Shown(entry->btn_Sweep), c.sweep);
        EXPECT_TRUE(Shown(entry->btn_Battle));
        // Must be fatal: the code below indexes the list by the expected current marker.
        ASSERT_EQ(entry->list_Stages.size(), 10u);
        if (c.progress) {
            // The flag stands over the current stage's marker.
            const float spacing =
                entry->list_Stages[1]->transform()->Position().x - entry->list_Stages[0]->transform()->Position().x;
            const float flag = entry->obj_Progress->transform()->Position().x;
            const float marker = entry->list_Stages[static_cast<size_t>(c.current) - 1]->transform()->Position().x;
            // The tolerance is a quarter of the marker spacing, so it follows the layout's scale
            // and still tells the flag's marker from its neighbours.
            EXPECT_NEAR(flag, marker, std::abs(spacing) * 0.25f);
        }
        for (size_t i = 0; i < entry->list_Stages.size(); ++i) {
            const Item_Stage& marker = *entry->list_Stages[i];
            const int id = static_cast<int>(i) + 1;
            EXPECT_EQ(marker.id, id);
            // For stage 15 the inner images of markers 1 to 5 show, and just marker 5 has the
            // progress image.
            EXPECT_EQ(Shown(marker.img_Inner), id <= c.current) << "marker " << id;
            EXPECT_EQ(Shown(marker.img_Progress), id == c.current) << "marker " << id;
        }
        // Over a whole blink the current marker fades out and back and the others stay opaque; the boss icon
        // pulses down to half only on a boss stage.
        float currentMin = 1.f, otherMin = 1.f, bossMin = 1.f, bossMax = 0.f;
        // The minimums start at 1 and the maximum at 0, so they record how far the alphas really
        // travel over these frames.
        for (int frame = 0; frame < 100; ++frame) {
            game.Step();
            for (size_t i = 0; i < entry->list_Stages.size(); ++i) {
                const float a = entry->list_Stages[i]->img_Inner->color.a;
                if (static_cast<int>(i) + 1 == c.current) {
                    currentMin = std::min(currentMin, a);
                } else {
                    // Markers past the current one are hidden but sampled too, so their alpha has
                    // to stay at 1 as well.
                    otherMin = std::min(otherMin, a);
                }
            }
            bossMin = std::min(bossMin, entry->img_BossIcon->color.a);
            bossMax = std::max(bossMax, entry->img_BossIcon->color.a);
        }
        // A bound rather than zero, because sampling once a frame can miss the lowest point of the
        // fade.
        EXPECT_LT(currentMin, 0.1f);
        EXPECT_FLOAT_EQ(otherMin, 1.f);
        if (c.boss) {
            EXPECT_NEAR(bossMin, 0.5f, 0.02f);
            EXPECT_GT(bossMax, 0.95f);
        } else {
            // The minimum began at 1, so finding exactly 1 means that no sampled frame dimmed the
            // icon.
            EXPECT_FLOAT_EQ(bossMin, 1.f);
        }
        // Enemies as the stage lists them, the boss (index above 200) tagged.
        int shownEnemies = 0;
        int tagged = 0;
        for (const auto& cell : entry->list_Enemys) {
            if (Shown(cell)) {
                ++shownEnemies;
                tagged += Shown(cell->obj_BossTag.Get()) ? 1 : 0;
            }
        }
        EXPECT_GE(shownEnemies, 1);
        EXPECT_EQ(tagged, c.boss ? 1 : 0);
        int shownRewards = 0;
        for (const auto& cell : entry->list_Rewards) {
            shownRewards += Shown(cell) ? 1 : 0;
        }
        EXPECT_GE(shownRewards, 1);
        // Without this, OpenEntry for the next row would find the popup already open and its wait
        // would prove nothing.
        CloseAll();
    }
}

// The popup itself must still open; just its cells and the battle button are hidden.
TEST_F(BattleEntryTest, AStageWithoutItsRowShowsNothingToFight) {
    // Past the last stage of the table (every stage cleared, or a save from a longer table).
    PopupBattleEntry* entry = OpenEntry(100000);
    ASSERT_NE(entry, nullptr);
    for (const auto& cell : entry->list_Enemys) {
        EXPECT_FALSE(Shown(cell));
    }
    for (const auto& cell : entry->list_Rewards) {
        EXPECT_FALSE(Shown(cell));
    }
    EXPECT_FALSE(Shown(entry->btn_Battle));
}

TEST_F(BattleEntryTest, TheZoomLocksTheScreenThenOpensTheArea) {
    PopupBattleEntry* entry = OpenEntry(1);
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(game.Tap(entry->btn_Battle->gameObject()));
    // The lock and the loss of camera control come with the tap itself, before any further time is
    // stepped, so the player cannot disturb the zoom.
    EXPECT_TRUE(Locked());
    EXPECT_FALSE(CameraControl()->controlCamera);
    game.StepSeconds(0.4);
    EXPECT_NEAR(WorldCamera()->orthographicSize, PopupBattleEntry::kZoomOutSize, 0.1f);
    game.StepSeconds(1.0);
    EXPECT_LT(WorldCamera()->orthographicSize, 5.f) << "zooming into the door";
    // About 1.4 seconds in, the camera is already close but the area has not been entered; the
    // flag changes later in the sequence.
    EXPECT_FALSE(game.Root().BattleSystem().IsBattleScene);
    ASSERT_TRUE(game.StepUntil([this] { return Battle() != nullptr; }, 120));
    EXPECT_TRUE(game.Root().BattleSystem().IsBattleScene);
    // Entering the area has to undo both effects of the tap, or the player would be left with a
    // locked screen and a fixed camera.
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(CameraControl()->controlCamera);
    EXPECT_EQ(Entry(), nullptr);
}

TEST_F(BattleEntryTest, WithoutAFadeTheZoomStillEndsInTheArea) {
    PopupBattleEntry* entry = OpenEntry(1);
    ASSERT_NE(entry, nullptr);
    // With no dim object the sequence cannot lean on a fade to finish, yet the switch must still
    // come by kFadeAt.
    game.Root().BasicDim = nullptr;
    ASSERT_TRUE(game.Tap(entry->btn_Battle->gameObject()));
    game.StepSeconds(PopupBattleEntry::kFadeAt + 0.05);
    EXPECT_TRUE(game.Root().BattleSystem().IsBattleScene);
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(CameraControl()->controlCamera);
}

TEST_F(BattleEntryTest, FromInsideTheAreaTheBattleButtonSkipsTheZoom) {
    // The flag is set and the battle popup opened first, so the entry popup opens over an area the
    // player is already in.
    game.Root().BattleSystem().SetBattleScene(true);
    game.Root().UISystem().OpenUI<PopupBattle>();
    ASSERT_TRUE(game.StepUntil([this] { return Battle() != nullptr; }, 180));
    PopupBattleEntry* entry = OpenEntry(1);
    ASSERT_NE(entry, nullptr);
    // Taken before the tap, so the exact comparison half a second later shows that no zoom
    // started.
    const float size = WorldCamera()->orthographicSize;
    ASSERT_TRUE(game.Tap(entry->btn_Battle->gameObject()));
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(CameraControl()->controlCamera);
    game.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(WorldCamera()->orthographicSize, size);
    EXPECT_TRUE(game.Root().BattleSystem().IsBattleScene);
    EXPECT_NE(Battle(), nullptr);
}

TEST_F(BattleEntryTest, ClosingFromInsideTheAreaLeavesIt) {
    game.Root().BattleSystem().SetBattleScene(true);
    PopupBattleEntry* entry = OpenEntry(2);
    ASSERT_NE(entry, nullptr);
    // Here no battle popup lies underneath, so closing the entry has to clear the battle-scene
    // flag.
    ASSERT_TRUE(game.Tap(entry->btn_Close->gameObject()));
    game.StepSeconds(1);
    EXPECT_FALSE(game.Root().BattleSystem().IsBattleScene);
    EXPECT_EQ(Entry(), nullptr);
}

} // namespace
