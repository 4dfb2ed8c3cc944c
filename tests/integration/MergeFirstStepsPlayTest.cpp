#include "engine/base/Random.h"
#include "engine/base/RandomSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/board/MergeItem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/PopupMergeSpawnerCharge.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/samples/WorldSampleSave.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/tutorial/screens/TutorialConversation.h"
#include "game/tutorial/screens/TutorialEntityFunc.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/GameHarness.h"
#include "support/game/MergeBoardReads.h"
#include "support/game/TutorialReads.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Func = TutorialEntityFunc::FuncType;
constexpr int kCreatures = 4;
constexpr int kNest = 1;     // the level-one reward: hatches Mouse 1, 2 and 3
constexpr int kMouse1 = 100; // merges into Mouse 2
constexpr int kMouse2 = 101;
constexpr int kMouse3 = 102;
constexpr int kTiles = 10;
// Draws that make the nest hatch Mouse 1 and Mouse 2 (weights 60, 30, 10).
constexpr float kDrawMouse1 = 0.3f;
constexpr float kDrawMouse2 = 0.75f;

// The game's draws from a fixed seed; while a draw is pinned every draw gives it, so the nest's pick is known.
class PinnedDraws final : public eng::RandomSource {
public:
    PinnedDraws() : eng::RandomSource(20261231u) {}
    std::uint32_t NextUInt() override {
        return pinned ? static_cast<std::uint32_t>(*pinned * 16777215.0f) << 8 : eng::RandomSource::NextUInt();
    }
    std::optional<float> pinned;
};

struct Cell {
    int tile = 0;
    int item = 0;
    int uses = 0;
};

// The chapter-done sample as a player meets the board in it: every other tutorial of the chapter seen.
void FillSample(UserDataSystem& data, eng::DateTime now) {
    WorldSampleSave::FillChapterDone(data, now);
    for (int key = TutorialSystem::Tutorial_Start; key <= TutorialSystem::Tutorial_DungeonBuild; ++key) {
        if (key != TutorialSystem::Tutorial_Merge) {
            data.Tutorial.push_back(std::to_string(key));
        }
    }
}

// The same with the den already built and a board of the test's.
void FillBoard(UserDataSystem& data, eng::DateTime now, const std::vector<Cell>& cells, std::vector<int> rewards) {
    FillSample(data, now);
    StageData& stage = data.CurMode->StageData;
    FacilityData& den = stage.Facilitydata.GetOrAdd(kCreatures);
    den.Idx = kCreatures;
    den.Isopen.SetValue(true);
    den.Buildendtime = eng::DateTime();
    den.Rank = 1;
    den.Level = 1;
    MergeData& merge = stage.Mergedata;
    merge.Tilecount = kTiles;
    merge.Rewardidxs = std::move(rewards);
    for (const Cell& c : cells) {
        MergeTileData& tile = merge.Tiledatas.GetOrAdd(c.tile);
        tile.Idx = c.tile;
        tile.Itemidx = c.item;
        tile.Createcount = c.uses;
    }
}

eng::Vector2 ScreenSize(gametest::GameHarness& game) {
    const eng::Vector2Int s = game.Engine().Service<eng::RenderService>().ScreenSize();
    return {static_cast<float>(s.x), static_cast<float>(s.y)};
}

// A player on the chapter-done sample who comes back once the den's build has run out, and plays the merge
// board's first tutorial by following its finger through the real input.
class MergeFirstStepsPlayTest : public ::testing::Test {
protected:
    void SetUp() override { eng::Random::SetSource(&draws); }
    void TearDown() override {
        game.reset();
        eng::Random::SetSource(nullptr);
    }

    void Boot(const std::function<void(UserDataSystem&, eng::DateTime)>& fill) {
        folder = std::make_unique<eng::TempDir>();
        gametest::HarnessOptions options;
        options.dataFolder = folder->Path();
        options.playTutorials = true;
        ASSERT_TRUE(gametest::WriteWorldSave(folder->Path(), options.startUtc, fill));
        // Back after the den's build time.
        options.startUtc = options.startUtc.AddSeconds(WorldSampleSave::kCreaturesBuildSeconds + 60);
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        game->StepSeconds(2);
        for (int i = 0; i < 10 && game->Root().UISystem().GetOpenPopupCount() > 0; ++i) {
            game->PressBack();
            game->StepSeconds(0.5);
        }
    }
    void BootOnBoard(const std::vector<Cell>& cells, const std::vector<int>& rewards) {
        Boot([cells, rewards](UserDataSystem& data, eng::DateTime now) { FillBoard(data, now, cells, rewards); });
        EnterTheDen();
        ASSERT_TRUE(Rules().IsMergeMode.Value());
    }

    eng::Vector3 Door() {
        const eng::Vector3 door = ProjectUtility::GetIngameStage()->GetFacility(kCreatures)->transform()->Position();
        return {door.x, door.y + 1.4f, 0.f};
    }
    void TapTheDen() {
        eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
        const eng::Vector3 at = Door();
        camera->transform()->SetPosition({at.x, at.y, camera->transform()->Position().z});
        game->Step(2);
        ASSERT_TRUE(game->TapWorld(at));
    }
    void EnterTheDen() {
        TapTheDen();
        ASSERT_TRUE(game->StepUntil([this] { return Rules().IsMergeMode.Value(); }, 60));
        // The camera glides onto the board.
        game->StepSeconds(2);
    }
    void LeaveByTheHud() {
        HudMerge* hud = Hud();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(game->Tap(hud->btn_ToCamp->gameObject()));
        ASSERT_TRUE(game->StepUntil([this] { return !Rules().IsMergeMode.Value(); }, 60));
        game->StepSeconds(2);
    }

    MergeSystem& Rules() { return game->Root().MergeSystem(); }
    MergeManager& Board() { return *Rules().GetMergeManager(); }
    MergeData& Record() { return game->Data().CurMode->StageData.Mergedata; }
    TutorialSystem& Tutorials() { return game->Root().TutorialSystem(); }
    HudMerge* Hud() {
        HudMerge* hud = game->Root().UISystem().GetUI<HudMerge>();
        return hud != nullptr && hud->IsOpen() ? hud : nullptr;
    }
    int ItemAt(int tile) {
        const MergeTileData* data = Record().Tiledatas.Find(tile);
        return data != nullptr && data->Itemidx > 0 ? data->Itemidx : 0;
    }
    int Uses(int tile) {
        const MergeTileData* data = Record().Tiledatas.Find(tile);
        return data != nullptr ? data->Createcount : 0;
    }
    int CountOf(int item) {
        int n = 0;
        for (int t = 0; t < Rules().CurTileCount; ++t) {
            n += ItemAt(t) == item ? 1 : 0;
        }
        return n;
    }
    int ItemCount() {
        int n = 0;
        for (int t = 0; t < Rules().CurTileCount; ++t) {
            n += ItemAt(t) > 0 ? 1 : 0;
        }
        return n;
    }
    int FirstCreatureTile() {
        for (int t = 0; t < Rules().CurTileCount; ++t) {
            if (ItemAt(t) >= kMouse1 && ItemAt(t) < 1000) {
                return t;
            }
        }
        return -1;
    }
    eng::Vector2 Screen(eng::Vector3 world) { return gametest::ScreenPointOf(*game, world); }
    eng::Vector2 TileScreen(int tile) { return Screen(gametest::MergeTilePosition({}, tile)); }
    eng::Vector2 SharkScreen() { return Screen(Board().GetFeedTargetPos() + eng::Vector3{0.f, 0.3f, 0.f}); }
    void TapTile(int tile) {
        gametest::TapAt(*game, TileScreen(tile));
        game->Step(2);
    }
    std::string ToastText() {
        PopupToastmessage* toast = game->Root().UISystem().GetUI<PopupToastmessage>();
        return toast != nullptr && toast->IsOpen() && toast->desc.Get() != nullptr ? toast->desc->text()
                                                                                   : std::string();
    }
    TutorialEntityFunc* GuideStep() {
        TutorialEntityFunc* step = gametest::CurrentStep<TutorialEntityFunc>(*game);
        return step != nullptr && !step->Complete() ? step : nullptr;
    }
    // Where the finger stands, on the screen.
    eng::Vector2 FingerScreen() {
        eng::GameObject* finger = Hud()->obj_TutorialGuide.Get();
        const eng::Canvas* canvas = finger->GetComponentInParent<eng::Canvas>(true);
        const eng::Camera* camera = canvas != nullptr && canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay
                                        ? canvas->worldCamera.Get()
                                        : nullptr;
        return eng::RectTransformUtility::WorldToScreenPoint(camera, finger->transform()->Position());
    }
    void ExpectOnScreen(eng::Vector2 at, const std::string& what) {
        const eng::Vector2 size = ScreenSize(*game);
        EXPECT_TRUE(at.x >= 0.f && at.y >= 0.f && at.x <= size.x && at.y <= size.y)
            << what << " at " << at.x << "," << at.y << " lies off the screen";
    }

    // Plays the running merge tutorial to its end as a player: each line tapped once its 0.7 s have passed, a
    // tap where the tap finger points, a drag along the sliding hand. Each finger's target was on screen.
    // False when the scenario held for 15 s with nothing left to follow.
    bool FollowTheTutorial(std::optional<Func> until = std::nullopt) {
        int idle = 0;
        const TutorialEntity* last = nullptr;
        while (Tutorials().IsActive(TutorialSystem::Tutorial_Merge)) {
            if (until && GuideStep() != nullptr && GuideStep()->Func == *until) {
                return true;
            }
            TutorialMap* map = gametest::RunningMap(*game);
            TutorialEntity* step = map != nullptr ? map->curEntity.Get() : nullptr;
            if (step != last) {
                last = step;
                idle = 0;
            }
            if (++idle > 60 * 15) {
                ADD_FAILURE() << "the scenario held on " << (step != nullptr ? step->gameObject()->Name() : "nothing");
                return false;
            }
            HudMerge* hud = Hud();
            if (auto* talk = dynamic_cast<TutorialEntityConversation*>(step); talk != nullptr && !talk->Complete()) {
                for (size_t i = 0; i < talk->Conversations.size(); ++i) {
                    game->StepSeconds(0.75);
                    gametest::TapAt(*game, ScreenSize(*game) * 0.5f);
                }
                game->Step();
            } else if (hud != nullptr && hud->IsTutorialGuideShown()) {
                const eng::Vector2 at = FingerScreen();
                ExpectOnScreen(at, step->gameObject()->Name() + "'s finger");
                gametest::TapAt(*game, at);
                game->StepSeconds(0.5);
            } else if (hud != nullptr && hud->IsTutorialGuideDragShown()) {
                // The hand slides from the creature to where it goes and starts over each second: its jump back
                // joins the two ends.
                std::vector<eng::Vector2> path{FingerScreen()};
                for (int f = 0; f < 70; ++f) {
                    game->Step();
                    path.push_back(FingerScreen());
                }
                eng::Vector2 from = path.front();
                eng::Vector2 to = path.front();
                float jump = 0.f;
                for (size_t i = 1; i < path.size(); ++i) {
                    const eng::Vector2 d{path[i].x - path[i - 1].x, path[i].y - path[i - 1].y};
                    if (d.x * d.x + d.y * d.y > jump) {
                        jump = d.x * d.x + d.y * d.y;
                        from = path[i];
                        to = path[i - 1];
                    }
                }
                ExpectOnScreen(from, step->gameObject()->Name() + "'s hand");
                ExpectOnScreen(to, step->gameObject()->Name() + "'s hand");
                const bool mergeStep = GuideStep() != nullptr && GuideStep()->Func == Func::MergeFeedMerge;
                const int items = ItemCount();
                game->Drag(from, to, 10);
                game->StepSeconds(1);
                // Two creatures became one, and the den ate nothing.
                merged = merged || (mergeStep && ItemCount() == items - 1);
            } else {
                game->Step();
            }
        }
        return !until;
    }

    PinnedDraws draws;
    // The player merged two creatures on the tutorial's merge step.
    bool merged = false;
    std::unique_ptr<eng::TempDir> folder;
    std::unique_ptr<gametest::GameHarness> game;
};

// ---- the first steps from the sample

TEST_F(MergeFirstStepsPlayTest, FromTheChapterDoneSampleThePlayerFollowsEveryFingerToTheEndAndTheBoardStaysSound) {
    Boot(FillSample);
    // The den's build ran out while the player was away: its Complete button opens it.
    TapTheDen();
    game->StepSeconds(1);
    Facility_Base* den = ProjectUtility::GetIngameStage()->GetFacility(kCreatures);
    ASSERT_NE(den->BuildUI(), nullptr);
    ASSERT_TRUE(game->Tap(den->BuildUI()->btn_BuildComplete->gameObject()));
    game->StepSeconds(2);
    ASSERT_TRUE(game->Root().FacilitySystem().IsOpenFacility(kCreatures));
    EnterTheDen();
    ASSERT_TRUE(Tutorials().IsActive(TutorialSystem::Tutorial_Merge));

    // Up to the nest the player follows the finger.
    ASSERT_TRUE(FollowTheTutorial(Func::MergeRewardClick));
    ASSERT_TRUE(Hud()->IsTutorialGuideShown());
    gametest::TapAt(*game, FingerScreen());
    game->StepSeconds(1);
    ASSERT_EQ(ItemAt(0), kNest);
    // The nest hatches Mouse 1 and then Mouse 2: no twins on the board.
    ASSERT_TRUE(FollowTheTutorial(Func::MergeSpawnerItemCreate));
    for (int tap = 0; tap < 4 && Board().IsTutorial_SpawnerItemCreatedCount < 2; ++tap) {
        draws.pinned = Board().IsTutorial_SpawnerItemCreatedCount == 0 ? kDrawMouse1 : kDrawMouse2;
        gametest::TapAt(*game, FingerScreen());
        game->Step(2);
        draws.pinned.reset();
        game->StepSeconds(0.5);
    }
    ASSERT_EQ(CountOf(kMouse1), 1);
    ASSERT_EQ(CountOf(kMouse2), 1);

    // The held nest says why it does not hatch a third creature before one is fed.
    ASSERT_TRUE(FollowTheTutorial(Func::MergeFeedItemDrag));
    const int uses = Uses(0);
    TapTile(0);
    TapTile(0);
    EXPECT_EQ(Uses(0), uses);
    EXPECT_EQ(ToastText(), ProjectUtility::GetLocal("str_tutorial_3_3"));

    // The rest as the fingers show: a feed, then the twins the merge step asks for.
    ASSERT_TRUE(FollowTheTutorial());
    EXPECT_FALSE(Tutorials().IsActive(-1));
    EXPECT_TRUE(Tutorials().IsClearTuto(TutorialSystem::Tutorial_Merge));
    EXPECT_GT(Rules().GetMergeExp(), 0) << "a creature was fed";
    EXPECT_TRUE(merged) << "the twins were merged";
    EXPECT_EQ(Rules().FirstMergeTutorial_Step, MergeSystem::TutorialStep::NONE);

    // After the tutorial the board plays freely: the nest hatches and the den eats.
    const auto playsFreely = [this](const char* when) {
        // The first tap may only select the nest.
        TapTile(0);
        const int before = Uses(0);
        TapTile(0);
        EXPECT_EQ(Uses(0), before - 1) << when << ": the nest hatches";
        const int tile = FirstCreatureTile();
        ASSERT_GE(tile, 0) << when;
        const int exp = Rules().GetMergeExp();
        const int level = Rules().GetMergeLevel();
        game->Drag(TileScreen(tile), SharkScreen(), 10);
        game->StepSeconds(1.5);
        EXPECT_TRUE(Rules().GetMergeExp() > exp || Rules().GetMergeLevel() > level) << when << ": the den ate";
        EXPECT_EQ(ItemAt(tile), 0) << when;
    };
    playsFreely("after the tutorial");
    for (int i = 0; i < 6 && game->Root().UISystem().GetOpenPopupCount() > 0; ++i) {
        game->PressBack();
        game->StepSeconds(0.5);
    }

    // Leaving and coming back keeps the board and its freedom; the tutorial does not come again.
    std::vector<int> board;
    for (int t = 0; t < Rules().CurTileCount; ++t) {
        board.push_back(ItemAt(t));
    }
    LeaveByTheHud();
    EnterTheDen();
    std::vector<int> again;
    for (int t = 0; t < Rules().CurTileCount; ++t) {
        again.push_back(ItemAt(t));
    }
    EXPECT_EQ(again, board);
    EXPECT_FALSE(Tutorials().IsActive(-1));
    playsFreely("after leaving and coming back");
}

// ---- every board the tutorial can start on

TEST_F(MergeFirstStepsPlayTest, EveryStartingBoardCompletesTheScenarioOrSaysWhyNot) {
    struct Case {
        const char* name;
        std::vector<Cell> cells;
        std::vector<int> rewards;
        // What a tap on the nest answers once the scenario is over.
        enum class Answer { Hatches, ChargeOffer, NoSpace } answer;
        bool merged;
        // Every draw of the nest while the scenario runs, when pinned.
        std::optional<float> draw = std::nullopt;
    };
    using A = Case::Answer;
    // Nine creatures, no two alike and none the nest hatches: the nest's reward takes the last tile.
    std::vector<Cell> fullButOne;
    int creature = kMouse3 + 1;
    for (int t = 1; t < kTiles; ++t, creature = creature == 106 ? 200 : creature + 1) {
        fullButOne.push_back({t, creature});
    }
    const std::vector<Case> cases = {
        {"an empty board", {}, {kNest}, A::Hatches, true},
        {"a board full but for one tile", fullButOne, {kNest}, A::NoSpace, false},
        {"lone creatures, no twins", {{4, kMouse1}, {5, kMouse2}, {6, kMouse3}}, {kNest}, A::Hatches, true},
        {"twins of the first mission's creature, merged without a question",
         {{4, kMouse1}, {5, kMouse1}},
         {kNest},
         A::Hatches,
         true,
         kDrawMouse1},
        {"a nest with one use left and nothing in the box", {{0, kNest, 1}}, {}, A::ChargeOffer, false},
        {"a nest with two uses left", {{0, kNest, 2}}, {}, A::ChargeOffer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        merged = false;
        BootOnBoard(c.cells, c.rewards);
        ASSERT_TRUE(Tutorials().IsActive(TutorialSystem::Tutorial_Merge));
        draws.pinned = c.draw;
        ASSERT_TRUE(FollowTheTutorial());
        draws.pinned.reset();
        EXPECT_TRUE(Tutorials().IsClearTuto(TutorialSystem::Tutorial_Merge));
        EXPECT_FALSE(Tutorials().IsActive(-1));
        EXPECT_FALSE(Board().IsTutorial_FeedUsed_Block) << "feeding is free after the tutorial";
        EXPECT_EQ(merged, c.merged);
        for (int i = 0; i < 6 && game->Root().UISystem().GetOpenPopupCount() > 0; ++i) {
            game->PressBack();
            game->StepSeconds(0.5);
        }
        // The nest, tapped: it hatches or says why not.
        int nest = -1;
        for (int t = 0; t < Rules().CurTileCount && nest < 0; ++t) {
            nest = ItemAt(t) == kNest ? t : -1;
        }
        ASSERT_GE(nest, 0);
        // The first tap may only select the nest.
        TapTile(nest);
        const int uses = Uses(nest);
        TapTile(nest);
        game->StepSeconds(0.5);
        switch (c.answer) {
        case A::Hatches:
            EXPECT_EQ(Uses(nest), uses - 1);
            break;
        case A::ChargeOffer: {
            PopupMergeSpawnerCharge* charge = game->Root().UISystem().GetUI<PopupMergeSpawnerCharge>();
            EXPECT_TRUE(charge != nullptr && charge->IsOpen()) << "the charge offer says the nest is empty";
            break;
        }
        case A::NoSpace:
            EXPECT_EQ(Uses(nest), uses);
            EXPECT_EQ(ToastText(), ProjectUtility::GetLocal("str_toast_no_merge_space"));
            break;
        }
        game.reset();
    }
}

} // namespace
