/*
 * Runs tutorial steps of the merge board against a real board and checks when each one waits, when
 * it ends and what it resets. The fixture writes a save with chosen board items, boots the game on
 * it and taps its way into merge mode; Enter must therefore come before Board or Play. Play then
 * builds a small scenario by hand and registers it as the running tutorial. Steps and tests talk
 * through the board's IsTutorial flags: a test sets a flag in place of the player's action, and
 * the waiting step ends on it.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/tutorial/screens/TutorialEntityFunc.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/GameHarness.h"
#include "support/game/TutorialReads.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Func = TutorialEntityFunc::FuncType;
constexpr int kCreatures = 4;
constexpr int kFeed = 100;
constexpr int kBiggerFeed = 101;
constexpr int kNest = 1; // hatches 100, 101 and 102
// Given to each nest tile that Enter writes; the case of a used-up nest sets it back to 0 after
// the game has loaded.
constexpr int kNestUses = 20;

// Ten items, no two alike.
std::vector<std::pair<int, int>> FullBoard() {
    std::vector<std::pair<int, int>> cells;
    for (int tile = 0; tile < 10; ++tile) {
        // Tiles 0 to 6 get items 100 to 106 and tiles 7 to 9 get 207 to 209. That fills the ten
        // tiles Enter gives the board and leaves no pair to merge.
        cells.emplace_back(tile, tile < 7 ? 100 + tile : 200 + tile);
    }
    return cells;
}

// The merge board's tutorial actions on the real board: a player with the Creature Den open, on the board,
// every tutorial seen, a one-step scenario put together for each case.
class TutorialMergeActionsTest : public ::testing::Test {
protected:
    // Takes pairs of tile and item, writes them into a fresh save and returns with the merge board
    // open. The save must be on disk before the harness is made, because boot loads it from the
    // folder.
    void Enter(const std::vector<std::pair<int, int>>& cells) {
        folder = std::make_unique<eng::TempDir>();
        gametest::HarnessOptions options;
        options.dataFolder = folder->Path();
        // Tutorials stay switched on because the steps under test need the system running; the
        // keys marked as seen below stand for those already played.
        options.playTutorials = true;
        ASSERT_TRUE(gametest::WriteWorldSave(folder->Path(), options.startUtc,
                                             [cells](UserDataSystem& data, eng::DateTime now) {
                                                 // Past the first play (the Gate open), which would otherwise replay
                                                 // over the board.
                                                 WorldSampleSave::Fill(data, now);
                                                 // The sample is filled in first and then changed, so
                                                 // the den and the board items here win over whatever
                                                 // the sample put there.
                                                 StageData& stage = data.CurMode->StageData;
                                                 FacilityData& den = stage.Facilitydata.GetOrAdd(kCreatures);
                                                 den.Idx = kCreatures;
                                                 den.Isopen.SetValue(true);
                                                 den.Buildendtime = eng::DateTime();
                                                 den.Rank = 1;
                                                 den.Level = 1;
                                                 MergeData& merge = stage.Mergedata;
                                                 merge.Level.SetValue(2);
                                                 // Matches FullBoard, whose ten items then leave no
                                                 // free tile.
                                                 merge.Tilecount = 10;
                                                 for (const auto& [tile, item] : cells) {
                                                     MergeTileData& t = merge.Tiledatas.GetOrAdd(tile);
                                                     t.Idx = tile;
                                                     t.Itemidx = item;
                                                     // Only a nest has uses left to hatch with; other
                                                     // items get 0.
                                                     t.Createcount = item == kNest ? kNestUses : 0;
                                                     t.Createtime = now;
                                                 }
                                                 for (int key = 1; key <= 14; ++key) {
                                                     data.Tutorial.push_back(std::to_string(key));
                                                 }
                                             }));
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        // An open popup could take the tap meant for the den.
        game->Root().UISystem().ClosePopupAll();
        game->StepSeconds(1);
        eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
        const eng::Vector3 door = ProjectUtility::GetIngameStage()->GetFacility(kCreatures)->transform()->Position();
        // Aims a little above the facility's position, and the camera is moved over the same point
        // so that the tap falls on screen. The camera keeps its own z.
        const eng::Vector3 at{door.x, door.y + 1.4f, 0.f};
        camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
        game->Step(2);
        ASSERT_TRUE(game->TapWorld(at));
        // Merge mode switches on before the board is ready to use, so two more seconds pass before
        // the board and its HUD are checked.
        ASSERT_TRUE(game->StepUntil([this] { return game->Root().MergeSystem().IsMergeMode.Value(); }, 30));
        game->StepSeconds(2);
        ASSERT_NE(Board(), nullptr);
        ASSERT_NE(game->Root().UISystem().GetUI<HudMerge>(), nullptr);
    }
    // The pointer belongs to the current game; ask again after each Enter instead of keeping it.
    MergeManager* Board() { return game->Root().MergeSystem().GetMergeManager(); }
    // A one-step scenario of the action under the UI root, handed to the system as the running one.
    eng::Ref<TutorialEntityFunc> Play(Func func) { return Play(std::vector<Func>{func}); }
    // A scenario of these actions in order; the first step is returned.
    eng::Ref<TutorialEntityFunc> Play(const std::vector<Func>& funcs) {
        // The steps become children of one root, in the order given, and the map on that root runs
        // them.
        eng::GameObject* root = eng::GameObject::Create("Scenario", game->Root().UISystem().UIRootT(),
                                                        std::make_unique<eng::RectTransform>());
        TutorialEntityFunc* first = nullptr;
        for (const Func func : funcs) {
            eng::GameObject* child =
                eng::GameObject::Create("Step", root->transform(), std::make_unique<eng::RectTransform>());
            // The step stays inactive while its action is assigned, so it cannot start with the
            // wrong one; StartMap sets the scenario going.
            child->SetActive(false);
            auto* step = child->AddComponent<TutorialEntityFunc>();
            step->Func = func;
            first = first != nullptr ? first : step;
        }
        auto* map = root->AddComponent<TutorialMap>();
        // The same number as ActiveTutorialKey below, so the map and the system agree on which
        // tutorial is running.
        map->tutoNum = 2;
        TutorialSystem& tutorials = game->Root().TutorialSystem();
        // These fields are filled in by hand and before StartMap, so the first step already finds
        // its scenario registered as the running one.
        tutorials.Active_ScenarioMap = root;
        tutorials.IsTuto = true;
        tutorials.ActiveTutorialKey = 2;
        EXPECT_TRUE(map->StartMap());
        return eng::Ref<TutorialEntityFunc>(first);
    }
    // A step that no longer exists counts as done, since a scenario's end can destroy its objects.
    // The null test must come first, or Complete would be called on nothing.
    static bool Done(const eng::Ref<TutorialEntityFunc>& step) { return step.Get() == nullptr || step->Complete(); }

    // Declared before the game so that it is destroyed after it: the harness never outlives its
    // data folder.
    std::unique_ptr<eng::TempDir> folder;
    std::unique_ptr<gametest::GameHarness> game;
};

// Each case enters a new game, prepares the board, plays one step and checks whether it waits. A
// waiting step must also show a guide and end once its flag is set.
TEST_F(TutorialMergeActionsTest, TheBoardsGuidesWaitOnlyWhileThereIsSomethingToShow) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> cells;
        Func func;
        // Runs on the loaded board before the step starts; may be left empty.
        std::function<void(MergeManager&)> before;
        bool waits;
        // With the step waiting: what the player does that ends it.
        std::function<void(MergeManager&)> finish;
    };
    // For example, items 100 and 101 on tiles 0 and 1 are no pair, so the merge step ends at once,
    // while 100 and 100 make it wait. Each case that waits needs a finish function, because the
    // loop calls it without a test.
    const std::vector<Case> cases = {
        {"a feed merge with no equal item has nothing to show",
         {{0, kFeed}, {1, kBiggerFeed}},
         Func::MergeFeedMerge,
         {},
         false,
         {}},
        {"a feed merge with two equal items waits for the merge",
         {{0, kFeed}, {1, kFeed}},
         Func::MergeFeedMerge,
         {},
         true,
         [](MergeManager& b) { b.IsTutorial_FeedMerge = true; }},
        {"a feed drag with no feed on the board has nothing to show", {}, Func::MergeFeedItemDrag, {}, false, {}},
        {"a feed drag waits for the feed to reach the den",
         {{0, kFeed}},
         Func::MergeFeedItemDrag,
         {},
         true,
         [](MergeManager& b) { b.IsTutorial_FeedItemDragged = true; }},
        {"the reward guide waits for the reward tap",
         {},
         Func::MergeRewardClick,
         [](MergeManager& b) {
             // Cleared because a flag already set would end the step at once. The box then gets
             // one nest, so there is a reward to tap.
             b.IsTutorial_RewardClicked = false;
             GameRoot::Instance()->MergeSystem().AddRewardIdx(kNest);
         },
         true,
         [](MergeManager& b) { b.IsTutorial_RewardClicked = true; }},
        {"the reward guide with an empty reward box has nothing to show",
         {},
         Func::MergeRewardClick,
         [](MergeManager& b) { b.IsTutorial_RewardClicked = false; },
         false,
         {}},
        {"the reward guide on a full board has nothing to show",
         FullBoard(),
         Func::MergeRewardClick,
         [](MergeManager& b) {
             // The box holds a reward just as in the waiting case; the only difference is that no
             // tile is free to receive it.
             b.IsTutorial_RewardClicked = false;
             GameRoot::Instance()->MergeSystem().AddRewardIdx(kNest);
         },
         false,
         {}},
        {"a spawner guide waits for the nest's second creature",
         {{0, kNest}},
         Func::MergeSpawnerItemCreate,
         [](MergeManager& b) { b.IsTutorial_SpawnerItemCreated = false; },
         true,
         [](MergeManager& b) { b.IsTutorial_SpawnerItemCreated = true; }},
        {"a spawner guide with a nest out of uses has nothing to show",
         {{0, kNest}},
         Func::MergeSpawnerItemCreate,
         [](MergeManager& b) {
             b.IsTutorial_SpawnerItemCreated = false;
             // Empties the nest on tile 0 in the live data, after Enter had saved it with 20 uses.
             GameRoot::Instance()->MergeSystem().GetTileData(0, false)->Createcount = 0;
         },
         false,
         {}},
        {"a feed merge without twins points at a nest that can hatch one",
         {{0, kFeed}, {1, kNest}},
         Func::MergeFeedMerge,
         [](MergeManager& b) { b.IsTutorial_FeedItemDragged = true; },
         true,
         [](MergeManager& b) { b.IsTutorial_FeedMerge = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.cells);
        if (c.before) {
            c.before(*Board());
        }
        // Played only after the preparation above, as the step judges the board and the flags when
        // it starts.
        const eng::Ref<TutorialEntityFunc> step = Play(c.func);
        game->Step(3);
        EXPECT_EQ(!Done(step), c.waits);
        if (c.waits) {
            HudMerge* hud = game->Root().UISystem().GetUI<HudMerge>();
            ASSERT_NE(hud, nullptr);
            // Some actions show a tap guide and others a drag guide; either one will do here.
            EXPECT_TRUE(hud->IsTutorialGuideShown() || hud->IsTutorialGuideDragShown());
            // Sets only the flag that the player's action would set; no item is really merged or
            // dragged.
            c.finish(*Board());
            game->Step(2);
            EXPECT_TRUE(Done(step));
        }
        game->Root().TutorialSystem().ClearTutorialForSceneChange();
        game->Step();
        // Without this, the next Enter would replace the folder under a living game and build the
        // second harness while the first still exists, as the new object is made before the old
        // one is let go.
        game.reset();
    }
}

TEST_F(TutorialMergeActionsTest, TheResetStartsTheGuidesAgainButKeepsTheRewardTap) {
    // Twins on the board: the merge step after the reset waits for their merge.
    Enter({{0, kFeed}, {1, kFeed}});
    MergeManager& board = *Board();
    // Each flag starts at the opposite of what the reset should leave, so that a reset doing
    // nothing would fail. The reward tap is the exception: it is set and must stay set.
    board.IsTutorial_RewardClicked = true;
    board.IsTutorial_SpawnerItemCreated = true;
    board.IsTutorial_SpawnerItemCreatedCount = 2;
    board.IsTutorial_FeedMerge = true;
    board.IsTutorial_FeedItemDragged = true;
    board.IsTutorial_FeedUsed_Block = false;
    // The returned reference is to the reset step. The merge step behind it keeps the scenario
    // running, so the feeding block can be seen while it is held.
    const eng::Ref<TutorialEntityFunc> step = Play({Func::MergeTutorialReset, Func::MergeFeedMerge});
    game->Step();
    EXPECT_TRUE(Done(step));
    EXPECT_TRUE(board.IsTutorial_RewardClicked);
    EXPECT_FALSE(board.IsTutorial_SpawnerItemCreated);
    EXPECT_EQ(board.IsTutorial_SpawnerItemCreatedCount, 0);
    // Had this stayed true, the merge step would have ended at once instead of waiting.
    EXPECT_FALSE(board.IsTutorial_FeedMerge);
    EXPECT_FALSE(board.IsTutorial_FeedItemDragged);
    EXPECT_TRUE(board.IsTutorial_FeedUsed_Block) << "held while the scenario runs";
    // The scenario's end frees feeding again: nothing else would, and the den would never eat.
    board.IsTutorial_FeedMerge = true;
    // The flag set above ends the merge step, which is the last one, so the scenario closes within
    // these two steps.
    game->Step(2);
    EXPECT_FALSE(game->Root().TutorialSystem().IsActive(-1));
    EXPECT_FALSE(board.IsTutorial_FeedUsed_Block);
}

} // namespace
