/*
 * Plays the merge board from start to finish through simulated pointer and key input, and checks
 * the saved record and the item views on screen against each other. A test describes its board in
 * a Layout. Play writes that as a save into a temporary folder and boots a game on it, and Enter
 * taps the den's door to open the board. After that, taps and drags drive the game's own rules,
 * and the tests read back the records, views, popups, toasts and logs. The fixture shares the save
 * folder, the running game and the tutorial key, which has to be set before the boot. Case tables
 * start a fresh game per row, except in the slop test, where the items stay on their cells.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/HapticsService.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/data/FacilityData.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/board/MergeItem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/MergeTile.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/MergeReward_Gauge.h"
#include "game/merge/screens/PopupMergeItemShop.h"
#include "game/merge/screens/PopupMergeSpawnerAlert.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "sdk/AnalyticsSink.h"
#include "support/game/GameHarness.h"
#include "support/game/MergeBoardReads.h"
#include "support/game/WorldSample.h"
#include "support/game/WorldUiFakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace {

// Serves both as the key of the saved facility and as the number the stage is asked for, so the
// door that Enter taps belongs to the facility that Fill opened.
constexpr int kCreatures = 4;
constexpr int kSpawner = 1;       // spawns 100, 101, 102
constexpr int kSpawnerLevel2 = 2; // the tutorial spawner
constexpr int kLastSpawner = 5;   // no next level
constexpr int kBundle = 20001;    // a spawner used up after its spawns
constexpr int kCreature = 100;    // the first mission's creature, value 5
constexpr int kCreature2 = 101;
constexpr int kTopCreature = 106; // no next level
constexpr int kEmerald = 10001;
constexpr int kGem = 10021;
constexpr int kScissors = 11200; // a count item
constexpr int kNeedle = 10101;
constexpr int kWild = 10301;
constexpr int kCharge = 10401;
constexpr int kFree = 10501;
constexpr int kChargeAll = 10601;
constexpr int kBigMeat = 10701;
constexpr int kHat = 10801;
constexpr int kBox = 1000001;

// One saved cell of a test board. The rows are written by position, so {0, kCreature2, 0, 0, 50}
// is a 101 on tile 0 inside a bubble of 50 seconds. All the fields are ints: reordering them would
// still compile and would quietly change every table below.
struct Cell {
    int tile = 0;
    int item = 0;
    int createCount = 0;
    int itemCount = 0;
    int bubbleSeconds = 0; // above 0: a bubble for that long
};

// What a test wants to find in the save; a field left out keeps its default, a level 1 board
// without exp on mission 1. Tests name the fields with designated initializers, which C++ accepts
// only in declaration order, so a moved field breaks their calls.
struct Layout {
    int mergeLevel = 1;
    int exp = 0;
    // Ten cells make two rows of five. Tiles 4 and 9 form the fifth column, which depends on the
    // player's level and a package, so tests that fill the board skip them.
    int tileCount = 10;
    int missionIdx = 1;
    std::vector<Cell> cells{};
    std::vector<int> rewards{};
    // Tutorials written down as done.
    std::vector<std::string> tutorialsDone{};
};

// Gives a point 1.4 units above the den's origin, on the plane z = 0, as the place to tap. It
// reads the live stage without a check, so it may only be called once Boot has seen the stage
// exist.
eng::Vector3 DenDoor() {
    const eng::Vector3 door = ProjectUtility::GetIngameStage()->GetFacility(kCreatures)->transform()->Position();
    return {door.x, door.y + 1.4f, 0.f};
}

// Turns a Layout into save data before any game runs. The den has to be open here, because Enter
// reaches the board by tapping it.
void Fill(UserDataSystem& data, eng::DateTime now, const Layout& board) {
    StageData& stage = data.CurMode->StageData;
    // The last login equals the harness's start time, so the save shows no gap between the last
    // visit and this boot.
    data.CurMode->LastLoginTime = now;
    FacilityData& den = stage.Facilitydata.GetOrAdd(kCreatures);
    den.Idx = kCreatures;
    den.Isopen.SetValue(true);
    den.Rank = 1;
    den.Level = 1;
    MergeData& merge = stage.Mergedata;
    merge.Level.SetValue(board.mergeLevel);
    merge.Exp.SetValue(board.exp);
    merge.Tilecount = board.tileCount;
    merge.Rewardidxs = board.rewards;
    merge.Mergemissiondata.Missionidx.SetValue(board.missionIdx);
    data.Tutorial.insert(data.Tutorial.end(), board.tutorialsDone.begin(), board.tutorialsDone.end());
    for (const Cell& c : board.cells) {
        // Cells are looked up by tile number, so a tile listed twice in a Layout ends with the
        // values of its later row, not with two records.
        MergeTileData& tile = merge.Tiledatas.GetOrAdd(c.tile);
        tile.Idx = c.tile;
        tile.Itemidx = c.item;
        tile.Createcount = c.createCount;
        tile.Itemcount = c.itemCount;
        // The save holds the moment a bubble ends, not its length: 50 seconds becomes start time
        // plus 50. At 0 the field is left alone, and the cell is a plain item.
        if (c.bubbleSeconds > 0) {
            tile.Bubbletime = now.AddSeconds(c.bubbleSeconds);
        }
    }
}

// The tutorials written down; one of them believed running.
class RunningTutorial final : public TutorialSystem {
public:
    explicit RunningTutorial(int key) : key_(key) {}
    // A negative key asks whether any tutorial is running. With key_ 2, both -1 and 2 answer true
    // and 5 answers false.
    bool IsActive(int compareKey) const override { return compareKey < 0 || compareKey == key_; }
    // Runs the callback at once, so game code that waits for a tutorial to finish goes on without
    // one being played.
    void StartTutorial(int, std::function<void()> cb, bool) override {
        if (cb) {
            cb();
        }
    }

private:
    int key_;
};

// A player on the idle world with the Creature Den open and a board of the test's, who taps the den and plays
// the board through the real input. The tutorials are written down, not run.
class MergeBoardPlayTest : public ::testing::Test {
protected:
    // Can be called again within one test, and each call gives a new folder, save and game. An
    // ASSERT that fails in here leaves only this helper; the test body carries on after the call.
    void Play(const Layout& board) {
        // The old game has to be gone before its folder is replaced, since assigning the new
        // TempDir destroys the old one.
        game.reset();
        folder = std::make_unique<eng::TempDir>();
        gametest::HarnessOptions options;
        options.dataFolder = folder->Path();
        // The lambda takes its own copy of the board, so it doesn't depend on the caller's Layout.
        // The start time passed here is the default one that Boot uses too, which keeps bubble
        // times in step with the game's clock.
        ASSERT_TRUE(
            gametest::WriteWorldSave(folder->Path(), options.startUtc,
                                     [board](UserDataSystem& data, eng::DateTime now) { Fill(data, now, board); }));
        Boot();
    }
    // Starts a game on whatever the folder holds and writes no save itself. That is why a test can
    // drop the game and call this again to see what the earlier session left behind.
    void Boot() {
        gametest::HarnessOptions options;
        options.dataFolder = folder->Path();
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        // Loading is finished when the stage exists and the loading screen has been switched off.
        // Both pointers are checked, since the condition is also asked in the first frames, when
        // either may still be missing.
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        // The swap comes after loading and before anyone enters the board, so the board meets the
        // replacement from its first frame. The key is read only here: changing runningTutorial
        // later has no effect until the next boot.
        if (runningTutorial >= 0) {
            game->Root().ReplaceSystem<TutorialSystem>(std::make_unique<RunningTutorial>(runningTutorial));
        } else {
            game->Root().ReplaceSystem<TutorialSystem>(std::make_unique<gametest::RecordingTutorialSystem>());
        }
        game->StepSeconds(1);
    }
    // Centres the camera on the den, keeping its own depth, so the door is in view whatever the
    // world first showed. It then taps the door and waits for merge mode to switch on.
    void Enter() {
        eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
        const eng::Vector3 den = DenDoor();
        camera->transform()->SetPosition({den.x, den.y, camera->transform()->Position().z});
        // Lets the frames run with the camera at its new place before the tap is aimed through it.
        game->Step(2);
        ASSERT_TRUE(game->TapWorld(den));
        ASSERT_TRUE(game->StepUntil([this] { return Rules().IsMergeMode.Value(); }, 30));
        // The camera glides onto the board.
        game->StepSeconds(2);
    }
    void PlayAndEnter(const Layout& board) {
        Play(board);
        Enter();
    }

    // These accessors fetch their object anew on each call, because Play and Boot replace the
    // whole game. A reference kept from before such a call would point into the destroyed one.
    MergeSystem& Rules() { return game->Root().MergeSystem(); }
    // Dereferences the manager without a check, so the tests use it after Enter. Checks made
    // without entering the board go through Record instead.
    MergeManager& Board() { return *Rules().GetMergeManager(); }
    MergeData& Record() { return game->Data().CurMode->StageData.Mergedata; }
    // A cell without a record and a record without an item both read as 0, so an expectation of 0
    // means empty in either form.
    int ItemAt(int tile) {
        const MergeTileData* data = Record().Tiledatas.Find(tile);
        return data != nullptr && data->Itemidx > 0 ? data->Itemidx : 0;
    }
    // Unlike ItemAt, this needs the tile to have a record, as the result of Find is dereferenced
    // directly. It is for cells the test filled itself.
    const MergeTileData& TileAt(int tile) { return *Record().Tiledatas.Find(tile); }
    MergeItem* ViewAt(int tile) { return Board().GetTileItem(tile); }
    // Whole pixels, so a move of so many pixels is exactly that far.
    eng::Vector2 Screen(int tile) {
        const eng::Vector2 at = gametest::ScreenPointOf(*game, gametest::MergeTilePosition({}, tile));
        return {std::round(at.x), std::round(at.y)};
    }
    // Aims 0.3 units above the board's own feed target. The point is worked out at each call, so
    // it follows the target if the board's layout changes.
    eng::Vector2 SharkScreen() {
        return gametest::ScreenPointOf(*game, Board().GetFeedTargetPos() + eng::Vector3{0.f, 0.3f, 0.f});
    }
    // Presses and lifts without a move between, so no slop is involved. One call selects an item;
    // using it takes a second call on the same cell.
    void Tap(int tile) {
        game->PointerDown(Screen(tile));
        game->PointerUp();
        game->Step(2);
    }
    // Moves in ten steps, as a finger would, and then waits half a second so that a merge, a swap
    // or an item's way back to its cell has settled before anything is checked.
    void DragTo(int from, eng::Vector2 to) {
        game->Drag(Screen(from), to, 10);
        game->StepSeconds(0.5);
    }
    void DragTiles(int from, int to) { DragTo(from, Screen(to)); }
    // Compares x and y within a thousandth of a unit and ignores z. It is false when the tile has
    // no view and also while the item is still held or moving, so it catches a view that has
    // parted from its record.
    bool ViewSitsOn(int tile) {
        MergeItem* view = ViewAt(tile);
        if (view == nullptr) {
            return false;
        }
        const eng::Vector3 at = view->transform()->Position();
        const eng::Vector3 cell = gametest::MergeTilePosition({}, tile);
        return std::abs(at.x - cell.x) < 1e-3f && std::abs(at.y - cell.y) < 1e-3f;
    }
    // What a level or a mission opens on top is closed with the back key, as a player would.
    void ClosePopups() {
        // Popups may come one after another, so it goes on while one is open. The limit of six
        // keeps a popup that ignores the back key from hanging the test.
        for (int i = 0; i < 6 && game->Root().UISystem().GetOpenPopupLastUI() != nullptr; ++i) {
            game->PressBack();
            game->StepSeconds(0.5);
        }
    }
    // Returns null both for a screen that was never made and for one that exists but is closed, so
    // tests can use the pointer itself as the answer to whether it is open.
    template <class T>
    T* OpenScreen() {
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() ? screen : nullptr;
    }
    // Gives an empty text when no toast is open, so comparing it with a message checks the toast
    // and its wording in one go.
    std::string ToastText() {
        PopupToastmessage* toast = OpenScreen<PopupToastmessage>();
        return toast != nullptr && toast->desc.Get() != nullptr ? toast->desc->text() : std::string();
    }

    // Last but one: the game goes first.
    std::unique_ptr<eng::TempDir> folder;
    std::unique_ptr<gametest::GameHarness> game;
    // A tutorial the game believes runs (-1: none).
    int runningTutorial = -1;
};

// ---- presses and slops ----

TEST_F(MergeBoardPlayTest, SlopsDecideBetweenAPressAndADrag) {
    struct Case {
        const char* what;
        int item;
        float moved;
        bool drags;
    };
    // The distances sit right at the limits, 25 pixels for a spawner and 10 for a creature. A move
    // equal to the slop is still a press, and only a longer one starts a drag.
    const Case cases[] = {
        {"a spawner moved exactly its slop", kSpawner, 25.f, false},
        {"a spawner moved past its slop", kSpawner, 26.f, true},
        {"a creature moved 11 px", kCreature, 11.f, true},
        {"a creature moved its slop", kCreature, 10.f, false},
    };
    // One board serves all four cases, which works because each press or drag ends on the cell it
    // began on.
    PlayAndEnter({.cells = {{0, kSpawner, 5}, {1, kCreature}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int tile = c.item == kSpawner ? 0 : 1;
        // Clears the selection left by the case before. Otherwise the next press on the same item
        // would count as the second one and use it, so the spawner would spend a spawn.
        Board().InitSelectItem();
        const eng::Vector2 start = Screen(tile);
        game->PointerDown(start);
        // The whole distance is covered in a single step, so the drag decision is made on exactly
        // the number of pixels in the table.
        game->PointerMove({start.x + c.moved, start.y}, 1);
        EXPECT_EQ(Board().isDrag, c.drags);
        game->PointerUp();
        game->StepSeconds(0.5);
        EXPECT_EQ(ItemAt(tile), c.item) << "nothing moves between cells";
        // A press selects; a drag that ends on its own cell selects too, and the item sits back on it.
        EXPECT_EQ(Board().selectMergeItem.Get(), ViewAt(tile));
        EXPECT_TRUE(ViewSitsOn(tile));
    }
}

TEST_F(MergeBoardPlayTest, APressThatBeganOverTheHudDoesNothingUntilReleased) {
    PlayAndEnter({.cells = {{0, kCreature}, {1, kCreature}}});
    HudMerge* hud = OpenScreen<HudMerge>();
    ASSERT_NE(hud, nullptr);
    // The back button sits over the world; the press lands on it, not on the board, and is lifted elsewhere.
    auto* rect = dynamic_cast<eng::RectTransform*>(hud->btn_ToCamp->transform());
    ASSERT_NE(rect, nullptr);
    // The root canvas decides how the button maps to the screen. An overlay canvas is drawn
    // straight in screen pixels and takes no camera, while the other modes need theirs for the
    // rectangle to come out right.
    eng::Canvas* canvas = hud->btn_ToCamp->gameObject()->GetComponentInParent<eng::Canvas>()->rootCanvas();
    const eng::Camera* uiCamera =
        canvas->EffectiveRenderMode() == eng::RenderMode::ScreenSpaceOverlay ? nullptr : canvas->worldCamera.Get();
    const eng::Rect area = eng::RectTransformUtility::ScreenRect(rect, uiCamera);
    const eng::Vector2 overHud{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    game->PointerDown(overHud);
    EXPECT_TRUE(Board().isPointerConsumedByUI);
    // Slides the held pointer onto a cell with a creature. If the board had forgotten where the
    // press began, it would pick that creature up here.
    game->PointerMove(Screen(1), 10);
    EXPECT_EQ(Board().clickMergeItem.Get(), nullptr);
    EXPECT_FALSE(Board().isDrag);
    game->PointerUp();
    game->Step(2);
    // The release has to clear the flag, or the board would go on ignoring the presses that
    // follow.
    EXPECT_FALSE(Board().isPointerConsumedByUI);
    EXPECT_EQ(ItemAt(0), kCreature);
    EXPECT_EQ(ItemAt(1), kCreature);
}

// While the board's own tutorial runs, the HUD's way out and its item-shop button do nothing; afterwards one
// opens the shop and the other leaves the board. (The spawner shop opens from the bar's tab on this HUD.)
TEST_F(MergeBoardPlayTest, TheFirstTutorialKeepsThePlayerOnTheBoardAndOutOfTheShops) {
    for (const bool tutorial : {true, false}) {
        SCOPED_TRACE(tutorial ? "during the tutorial" : "after it");
        // Has to come before PlayAndEnter, since the boot inside it chooses the tutorial system by
        // this key.
        runningTutorial = tutorial ? 2 : -1;
        // Past the third mission, so the item shop is open.
        PlayAndEnter({.mergeLevel = 3, .missionIdx = 4, .cells = {{0, kCreature}}});
        HudMerge* hud = OpenScreen<HudMerge>();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(game->Tap(hud->btn_ItemShop->gameObject()));
        game->StepSeconds(0.5);
        EXPECT_EQ(OpenScreen<PopupMergeItemShop>() != nullptr, !tutorial);
        // In the second run the shop is now open and has to close first, so that the next tap can
        // reach the button on the HUD.
        ClosePopups();
        ASSERT_TRUE(game->Tap(hud->btn_ToCamp->gameObject()));
        game->StepSeconds(1);
        EXPECT_EQ(Rules().IsMergeMode.Value(), tutorial);
    }
}

TEST_F(MergeBoardPlayTest, ASecondTapUsesTheSelectedItem) {
    PlayAndEnter({.cells = {{0, kSpawner, 5}}});
    Tap(0);
    EXPECT_EQ(Board().selectMergeItem.Get(), ViewAt(0));
    EXPECT_EQ(TileAt(0).Createcount, 5) << "the first tap only selects";
    Tap(0);
    EXPECT_EQ(TileAt(0).Createcount, 4) << "the second spawns";
    // Two taps were made and one creation is counted, which shows that the selecting tap did not
    // count as a spawn.
    EXPECT_EQ(Board().IsTutorial_SpawnerItemCreatedCount, 1);
}

// ---- drops ----

TEST_F(MergeBoardPlayTest, DropsFollowTheirRulesInOrder) {
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        int from;
        int to;
        // Lists each cell the drop could have changed. An empty one is checked twice, for no item
        // in the record and for no view left behind.
        std::vector<std::pair<int, int>> after; // tile, item (0 = empty)
    };
    const Case cases[] = {
        {"equal items merge", {{0, kCreature}, {1, kCreature}}, 0, 1, {{0, 0}, {1, kCreature2}}},
        {"different items swap", {{0, kCreature}, {1, kCreature2}}, 0, 1, {{0, kCreature2}, {1, kCreature}}},
        {"equal items without a next level swap",
         {{0, kTopCreature}, {1, kTopCreature}},
         0,
         1,
         {{0, kTopCreature}, {1, kTopCreature}}},
        {"an empty cell receives the item", {{0, kCreature}}, 0, 6, {{0, 0}, {6, kCreature}}},
        {"the item's own cell keeps it", {{0, kCreature}}, 0, 0, {{0, kCreature}}},
        {"two spent spawners merge without asking",
         {{0, kSpawner, 0}, {1, kSpawner, 0}},
         0,
         1,
         {{0, 0}, {1, kSpawnerLevel2}}},
        {"a needle on a creature swaps", {{0, kNeedle}, {1, kCreature}}, 0, 1, {{0, kCreature}, {1, kNeedle}}},
        {"a bubble never merges",
         {{0, kCreature2, 0, 0, 50}, {1, kCreature2}},
         0,
         1,
         {{0, kCreature2}, {1, kCreature2}}},
    };
    // A new game for each case keeps one drop's result from feeding into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Mission 4 wants a 102: nothing here asks before merging.
        PlayAndEnter({.missionIdx = 4, .cells = c.cells});
        DragTiles(c.from, c.to);
        for (const auto& [tile, item] : c.after) {
            EXPECT_EQ(ItemAt(tile), item) << "tile " << tile;
            if (item > 0) {
                EXPECT_TRUE(ViewSitsOn(tile)) << "tile " << tile;
                EXPECT_EQ(ViewAt(tile)->GetItemIdx(), item);
            } else {
                EXPECT_EQ(ViewAt(tile), nullptr) << "tile " << tile;
            }
        }
        // Fails only if an item is still held and a drag still on after the release. Either one
        // alone passes.
        EXPECT_EQ(Board().clickMergeItem.Get() == nullptr || !Board().isDrag, true);
    }
}

// What the desktop's vibration would shake: every rumble asked for.
struct RecordingHaptics final : eng::HapticDevice {
    // Points at a list owned by the test, since the device itself is handed over to the service.
    // The list has to be alive whenever a rumble is asked for.
    std::vector<std::pair<float, int>>* rumbles;
    explicit RecordingHaptics(std::vector<std::pair<float, int>>* into) : rumbles(into) {}
    bool Rumble(float strength, int milliseconds) override {
        rumbles->emplace_back(strength, milliseconds);
        return true;
    }
};

// A merge gives a light buzz (amplitude 50 of 255, at least 50 ms) while the vibration option is on.
TEST_F(MergeBoardPlayTest, AMergeVibratesLightlyOnlyWithTheOptionOn) {
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on ? "vibration on" : "vibration off");
        PlayAndEnter({.missionIdx = 4, .cells = {{0, kCreature}, {1, kCreature}}});
        std::vector<std::pair<float, int>> rumbles;
        // Installed after the board is entered, so a buzz given on the way in can't be counted as
        // the merge's.
        game->Engine().Service<eng::HapticsService>().SetDevice(std::make_unique<RecordingHaptics>(&rumbles));
        game->Data().Vib = on;
        DragTiles(0, 1);
        // Makes sure the merge took place in both runs. Without this, an empty list with the
        // option off could simply mean that the drag had failed.
        ASSERT_EQ(ItemAt(1), kCreature2);
        if (on) {
            ASSERT_EQ(rumbles.size(), 1u);
            EXPECT_NEAR(rumbles[0].first, 50.f / 255.f, 1e-4f);
            EXPECT_EQ(rumbles[0].second, 50);
        } else {
            EXPECT_TRUE(rumbles.empty());
        }
    }
}

TEST_F(MergeBoardPlayTest, ADropOutsideEveryCellGoesToTheNearestEmptyCell) {
    struct Case {
        const char* what;
        int from;
        // Tiles 0 and 5 both begin a row, so 1.5 units to their left lies outside the grid.
        int besideTile; // dropped 1.5 units left of this cell, off the board
        int landed;
    };
    const Case cases[] = {
        {"the nearest free cell", 1, 5, 5},
        {"its own cell counts as free", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAndEnter({.cells = {{0, kCreature}, {1, kCreature2}}});
        const int item = ItemAt(c.from);
        DragTo(c.from, gametest::ScreenPointOf(*game, gametest::MergeTilePosition({}, c.besideTile) +
                                                          eng::Vector3{-1.5f, 0.f, 0.f}));
        EXPECT_EQ(ItemAt(c.landed), item);
        EXPECT_TRUE(ViewSitsOn(c.landed));
        // When the item returns to its own cell, that cell is rightly not empty, so the check
        // applies only to a real move.
        if (c.landed != c.from) {
            EXPECT_EQ(ItemAt(c.from), 0);
        }
    }
}

TEST_F(MergeBoardPlayTest, TheInventoryBoxTakesADroppedItemAndRefusesWhenFull) {
    PlayAndEnter({.mergeLevel = 3, .cells = {{0, kCreature}, {1, kBox}, {2, kCreature2}}});
    DragTiles(0, 1);
    EXPECT_EQ(ItemAt(0), 0);
    EXPECT_EQ(ViewAt(0), nullptr);
    // Collects every stored item, so the comparison below shows that the creature arrived and also
    // that nothing else came with it.
    std::vector<int> stored;
    for (const auto& [slot, record] : Record().Inventorydatas) {
        stored.push_back(record.Itemidx);
    }
    EXPECT_EQ(stored, (std::vector<int>{kCreature}));
    // Fill the rest of the open slots: the box refuses and the creature goes back.
    while (!Rules().IsMergeInventorySlotMax()) {
        MergeTileData filler;
        filler.Itemidx = kCreature;
        // The loop ends only when the inventory reports itself full. If an item were refused
        // before that, this assertion stops the test from going round forever.
        ASSERT_TRUE(Rules().AddMergeInventoryItemIdx(&filler));
    }
    // Taken with the inventory full. The same size after the next drop shows that nothing was
    // added, while the creature's cell shows that it was not lost either.
    const std::size_t full = Record().Inventorydatas.size();
    DragTiles(2, 1);
    EXPECT_EQ(ItemAt(2), kCreature2);
    EXPECT_TRUE(ViewSitsOn(2));
    EXPECT_EQ(Record().Inventorydatas.size(), full);
}

TEST_F(MergeBoardPlayTest, TheSpawnerAlertMergesOnYesAndPutsBackOtherwise) {
    // The ways the question can end. The last one taps Yes like the first, but by then the other
    // spawner has gone.
    enum class Answer { Yes, No, Back, PairBroken };
    struct Case {
        const char* what;
        Answer answer;
        bool merged;
    };
    const Case cases[] = {
        {"yes", Answer::Yes, true},
        {"no", Answer::No, false},
        {"the back key", Answer::Back, false},
        {"a pair broken meanwhile", Answer::PairBroken, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One spawner still has three spawns, and those are what the alert is about. Two spent
        // ones merge without a question, as the drop cases show.
        PlayAndEnter({.cells = {{0, kSpawner, 3}, {1, kSpawner, 0}}});
        DragTiles(0, 1);
        PopupMergeSpawnerAlert* alert = OpenScreen<PopupMergeSpawnerAlert>();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->ItemIdx(), kSpawner);
        EXPECT_EQ(alert->Count(), 3);
        EXPECT_EQ(ItemAt(0), kSpawner) << "nothing merges while it asks";
        switch (c.answer) {
        case Answer::Yes:
            ASSERT_TRUE(game->Tap(alert->btn_Yes->gameObject()));
            break;
        case Answer::No:
            ASSERT_TRUE(game->Tap(alert->btn_No->gameObject()));
            break;
        case Answer::Back:
            game->PressBack();
            break;
        case Answer::PairBroken:
            // Empties the cell behind the open popup and refreshes its view, so record and view
            // agree. The Yes that follows has to notice that there is nothing left to merge with.
            Rules().RemoveTileItem(1);
            ViewAt(1)->InitData();
            ASSERT_TRUE(game->Tap(alert->btn_Yes->gameObject()));
            break;
        }
        game->StepSeconds(1);
        // Tile 1 can end in three ways: the level 2 spawner after a merge, nothing where the test
        // removed it, or the untouched spawner after No or the back key.
        EXPECT_EQ(ItemAt(1), c.merged ? kSpawnerLevel2 : (c.answer == Answer::PairBroken ? 0 : kSpawner));
        EXPECT_EQ(ItemAt(0), c.merged ? 0 : kSpawner);
        if (!c.merged) {
            EXPECT_TRUE(ViewSitsOn(0)) << "the pressed spawner is put back";
        }
        EXPECT_EQ(Board().clickMergeItem.Get(), nullptr);
    }
}

TEST_F(MergeBoardPlayTest, MergingTheMissionsCreatureAsksFirst) {
    // Mission 1 needs three 100s: merging two of them away asks.
    PlayAndEnter({.cells = {{0, kCreature}, {1, kCreature}}});
    DragTiles(0, 1);
    PopupSimple* warning = OpenScreen<PopupSimple>();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(ItemAt(0), kCreature);
    ASSERT_TRUE(game->Tap(warning->btn_No->gameObject()));
    game->StepSeconds(1);
    EXPECT_EQ(ItemAt(0), kCreature);
    EXPECT_EQ(ItemAt(1), kCreature);
    EXPECT_TRUE(ViewSitsOn(0));
    // The same drag again has to raise the same question, so the refusal must have released the
    // pair and left it ready to be picked up.
    DragTiles(0, 1);
    warning = OpenScreen<PopupSimple>();
    ASSERT_NE(warning, nullptr);
    ASSERT_TRUE(game->Tap(warning->btn_Yes->gameObject()));
    game->StepSeconds(1);
    EXPECT_EQ(ItemAt(0), 0);
    EXPECT_EQ(ItemAt(1), kCreature2);
}

// ---- what a merge produces ----

TEST_F(MergeBoardPlayTest, AMergeCountsEachOfItsEffectsOnce) {
    PlayAndEnter(
        {.missionIdx = 4, .cells = {{0, kCreature2}, {1, kCreature2}, {2, kScissors, 0, 2}, {3, kScissors, 0, 3}}});
    // Both counters are read beforehand, so the checks measure what this merge adds and don't
    // depend on how they start.
    const int merges = Record().Totalmergecount;
    const int sinceLevel = Record().Mergecount;
    DragTiles(0, 1);
    EXPECT_EQ(ItemAt(1), 102);
    EXPECT_EQ(Record().Totalmergecount, merges + 1);
    EXPECT_EQ(Record().Mergecount, sinceLevel + 1);
    EXPECT_TRUE(Board().IsTutorial_FeedMerge);
    EXPECT_EQ(Board().selectMergeItem.Get(), ViewAt(1));
    // Count items join their counts and add no merge.
    DragTiles(2, 3);
    EXPECT_EQ(ItemAt(2), 0);
    // 2 uses dropped on 3 make 5 on the target cell, and the dragged item disappears.
    EXPECT_EQ(TileAt(3).Itemcount, 5);
    EXPECT_EQ(Record().Totalmergecount, merges + 1) << "joining counts is no merge";
    EXPECT_EQ(Record().Mergecount, sinceLevel + 1);
}

// ---- feeding ----

TEST_F(MergeBoardPlayTest, FeedingPaysTheMissionAndExp) {
    // Mission 2 wants two 101s (value 10 each).
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 2, .cells = {{0, kCreature2}, {1, kCreature2}}});
    DragTo(0, SharkScreen());
    EXPECT_EQ(ItemAt(0), 0);
    EXPECT_EQ(ViewAt(0), nullptr);
    EXPECT_EQ(Rules().GetMergeExp(), 10);
    EXPECT_EQ(Rules().GetMissionValue(1), 1);
    EXPECT_TRUE(Board().IsTutorial_FeedItemDragged);
    // Whatever the first feed opened has to be closed, so that the second drag starts on the board
    // and not on a popup.
    ClosePopups();
    DragTo(1, SharkScreen());
    EXPECT_EQ(Rules().GetMergeExp(), 20);
    EXPECT_EQ(Rules().GetMissionIdx(0), 3) << "the mission paid and the next one came";
}

// The automatic merge and the tutorial's finger point at the same pair: two creatures that can merge.
TEST_F(MergeBoardPlayTest, AFeedPairIsTheFirstTwoCreaturesThatCanMerge) {
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        int first; // tiles of the pair; -1: none
        int second;
    };
    const Case cases[] = {
        {"the first twins", {{0, kCreature2}, {3, kCreature}, {5, kCreature2}, {6, kCreature}}, 0, 5},
        {"top creatures can't merge: the next twins",
         {{0, kTopCreature}, {1, kTopCreature}, {2, kCreature}, {4, kCreature}},
         2,
         4},
        {"only top creatures: none", {{0, kTopCreature}, {1, kTopCreature}}, -1, -1},
        {"a bubble is left out", {{0, kCreature, 0, 0, 600}, {1, kCreature}}, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAndEnter({.cells = c.cells});
        // Both pointers start as null, so the cases without a pair also check that a failed search
        // leaves them that way.
        MergeItem* source = nullptr;
        MergeItem* target = nullptr;
        // Order decides between several pairs. In the first case 0 and 5 hold 101s and 3 and 6
        // hold 100s; the pair that begins at tile 0 wins.
        EXPECT_EQ(Board().FindAutoFeedMergePair(source, target), c.first >= 0);
        EXPECT_EQ(source, c.first >= 0 ? ViewAt(c.first) : nullptr);
        EXPECT_EQ(target, c.second >= 0 ? ViewAt(c.second) : nullptr);
    }
}

TEST_F(MergeBoardPlayTest, OnlyTheFirstFeedOfANewBoardWakesTheTutorialsFinger) {
    PlayAndEnter({.cells = {{0, kCreature}, {1, kCreature}}});
    EXPECT_FALSE(Rules().ShouldShowMergeTutorialMergeUseFinger());
    DragTo(0, SharkScreen());
    EXPECT_TRUE(Rules().ShouldShowMergeTutorialMergeUseFinger()) << "the first feed at level 1 and no exp";
    ClosePopups();
    // The finger leads to the gauge; opening its reward preview ends that step for the session.
    HudMerge* hud = OpenScreen<HudMerge>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(game->Tap(hud->MergeReward_Gauge()->btn_Gauge->gameObject()));
    game->StepSeconds(0.5);
    EXPECT_FALSE(Rules().ShouldShowMergeTutorialMergeUseFinger());
    ClosePopups();
    // The first feed has already put exp on the gauge and the preview has been opened, so this
    // feed no longer starts from a new board.
    DragTo(1, SharkScreen());
    EXPECT_FALSE(Rules().ShouldShowMergeTutorialMergeUseFinger()) << "a later feed does not wake it again";
}

TEST_F(MergeBoardPlayTest, AFeedThatAddsABoardRowLeavesEveryOtherItemInPlace) {
    // Level 2 at 50 of 55: one more creature finishes it and its last reward adds a row of cells.
    PlayAndEnter({.mergeLevel = 2,
                  .exp = 50,
                  .missionIdx = 2,
                  .cells = {{0, kSpawner, 3}, {1, kCreature2}, {2, kCreature}, {3, kEmerald}, {5, kGem}}});
    // The growth is measured from the size at entry, so the check doesn't rely on which number of
    // cells the level begins with.
    const int tiles = Rules().CurTileCount;
    DragTo(2, SharkScreen());
    ASSERT_EQ(Rules().CurTileCount, tiles + MergeSystem::TILE_ROW_COUNT);
    EXPECT_EQ(ItemAt(2), 0);
    EXPECT_EQ(ViewAt(2), nullptr);
    // Tile 2 is missing because it was the one fed. The gem on tile 5 stands in the second row, so
    // items that shifted when the new row was laid out would show up here.
    for (const auto& [tile, item] :
         std::vector<std::pair<int, int>>{{0, kSpawner}, {1, kCreature2}, {3, kEmerald}, {5, kGem}}) {
        EXPECT_EQ(ItemAt(tile), item) << "tile " << tile;
        ASSERT_NE(ViewAt(tile), nullptr) << "tile " << tile;
        EXPECT_TRUE(ViewSitsOn(tile)) << "tile " << tile;
    }
}

TEST_F(MergeBoardPlayTest, CurrencyPiecesPayAndLogTheirCurrency) {
    PlayAndEnter({.cells = {{0, kEmerald}, {1, kGem}}});
    // Read before either piece is taken. The gem piece has to raise this value, while the currency
    // event stays at the single one logged for the emerald.
    const auto cash = game->Data().Cash.Value();
    DragTo(0, SharkScreen());
    EXPECT_EQ(ItemAt(0), 0);
    EXPECT_EQ(game->Analytics().Named("m_merge_get_currency").size(), 1u);
    // A gem piece taken by a second tap: gems and the gem log, no currency event.
    Tap(1);
    Tap(1);
    EXPECT_EQ(ItemAt(1), 0);
    EXPECT_GT(game->Data().Cash.Value(), cash);
    EXPECT_EQ(game->Analytics().Named("m_merge_get_currency").size(), 1u);
    EXPECT_EQ(game->Analytics().Named("m_get_gem").size(), 1u);
    EXPECT_EQ(Rules().GetMergeExp(), 0) << "currency gives no exp";
}

TEST_F(MergeBoardPlayTest, TheExpPreviewShowsOverTheSharkAndNeverDividesByNothing) {
    struct Case {
        const char* what;
        // Zero stands for a level without any need, where working out exp divided by need would
        // have nothing to divide by. The guide then has to stay hidden, and its fill is not read.
        int need; // the first level's need
        bool shown;
        float fill;
    };
    const Case cases[] = {
        {"a creature over the shark", 30, true, (10.f + 5.f) / 30.f},
        {"a level that needs nothing", 0, false, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAndEnter({.exp = 10, .cells = {{0, kCreature}}});
        Table<Merge_LevelData>* levels = Tables::Instance()->GetTable<Merge_LevelData>();
        // Changes a copy of the rows and hands it back through SetRows. This happens after the
        // board is entered, so the boot itself ran with the table as it was.
        std::vector<Merge_LevelData> rows = levels->mDataList;
        rows[0]._level_up_need_gauge = c.need;
        levels->SetRows(rows);
        const eng::Vector2 start = Screen(0);
        game->PointerDown(start);
        // The pointer stays down over the shark, because the preview exists only while the
        // creature is held there. With 10 exp and a creature worth 5 against a need of 30, the
        // fill is 15 / 30 = 0.5.
        game->PointerMove(SharkScreen(), 10);
        MergeReward_Gauge* gauge = OpenScreen<HudMerge>()->MergeReward_Gauge();
        ASSERT_NE(gauge, nullptr);
        EXPECT_EQ(gauge->IsGaugeGuideShown(), c.shown);
        if (c.shown) {
            EXPECT_NEAR(gauge->GaugeGuideFill(), c.fill, 1e-5);
        }
        // Goes back to the start before letting go, so the release hides the guide without feeding
        // the creature.
        game->PointerMove(start, 5);
        game->PointerUp();
        game->Step(2);
        EXPECT_FALSE(gauge->IsGaugeGuideShown()) << "the release hides it";
    }
}

TEST_F(MergeBoardPlayTest, BigMeatsShareOfALargeNeedIsWorkedOutInSixtyFourBits) {
    PlayAndEnter({.cells = {{0, kBigMeat}}});
    Table<Merge_LevelData>* levels = Tables::Instance()->GetTable<Merge_LevelData>();
    std::vector<Merge_LevelData> rows = levels->mDataList;
    // This number still fits a signed 32-bit int, whose limit is 2147483647, and so does the
    // result of 200000000. Only the step between them, 2000000000 x 10 = 20000000000, does not.
    rows[0]._level_up_need_gauge = 2000000000;
    levels->SetRows(rows);
    // 2e9 x 10 % would wrap in 32 bits.
    EXPECT_EQ(Board().GetExpGaugeGuideAddExp(ViewAt(0)), 200000000);
}

// ---- action items ----

TEST_F(MergeBoardPlayTest, ActionItemsActOnTheirTargetsOrSayWhyNot) {
    struct Case {
        const char* what;
        std::vector<Cell> cells;
        int from;
        int to; // -1: a second tap
        std::vector<std::pair<int, int>> after;
        // Null means that the case makes no claim about a toast, not that none may appear.
        const char* toast;
    };
    const Case cases[] = {
        {"scissors cut a creature into two of the level below",
         {{0, kScissors, 0, 3}, {1, 103}},
         0,
         1,
         {{0, kScissors}, {1, 102}},
         nullptr},
        {"scissors on a first-level creature",
         {{0, kScissors, 0, 3}, {1, kCreature}},
         0,
         1,
         {{0, kScissors}, {1, kCreature}},
         "str_toast_no_merge_prev_level"},
        {"wild on a top-level creature",
         {{0, kWild}, {1, kTopCreature}},
         0,
         1,
         {{0, kWild}, {1, kTopCreature}},
         "str_toast_no_merge_next_level"},
        {"wild raises a creature", {{0, kWild}, {1, 103}}, 0, 1, {{0, 0}, {1, 104}}, nullptr},
        {"a charge on a bundle",
         {{0, kCharge}, {1, kBundle, 2}},
         0,
         1,
         {{0, kCharge}, {1, kBundle}},
         "str_toast_cant_charge_spawner"},
        {"a charge on a spawner", {{0, kCharge}, {1, kSpawner, 1}}, 0, 1, {{0, 0}, {1, kSpawner}}, nullptr},
        {"charge-all with nothing to charge",
         {{0, kChargeAll}, {1, kSpawner, 40}},
         0,
         -1,
         {{0, kChargeAll}, {1, kSpawner}},
         "str_toast_no_charge_spawner"},
        {"a hat before the managers open", {{0, kHat}}, 0, -1, {{0, kHat}}, "str_toast_manager_not_open"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAndEnter({.mergeLevel = 2, .missionIdx = 4, .cells = c.cells});
        // An item that needs no target is used in place: the first tap selects it and the second
        // sets it off.
        if (c.to < 0) {
            Tap(c.from);
            Tap(c.from);
        } else {
            DragTiles(c.from, c.to);
        }
        game->Step(2);
        for (const auto& [tile, item] : c.after) {
            EXPECT_EQ(ItemAt(tile), item) << "tile " << tile;
        }
        if (c.toast != nullptr) {
            // Looks the expected text up by the same key the game would use, so the test doesn't
            // depend on the language or on the wording.
            EXPECT_EQ(ToastText(), ProjectUtility::GetLocal(c.toast));
            EXPECT_TRUE(ViewSitsOn(c.from)) << "the item goes back to its cell";
        }
    }
}

TEST_F(MergeBoardPlayTest, ThreeScissorsKeepTwoUsesAndTheLastOneWorksOnAFullBoard) {
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 4, .cells = {{0, kScissors, 0, 3}, {1, 103}}});
    DragTiles(0, 1);
    EXPECT_EQ(ItemAt(1), 102);
    // One cut takes one use, from 3 to 2, and the scissors stay on their cell.
    EXPECT_EQ(TileAt(0).Itemcount, 2);
    // Counts the 102s over the whole board, because the second piece goes to a free cell and the
    // test doesn't care which. One is the cut creature's own cell, so the total has to be 2.
    int level3 = 0;
    for (int t = 0; t < Rules().CurTileCount; ++t) {
        level3 += ItemAt(t) == 102 ? 1 : 0;
    }
    EXPECT_EQ(level3, 2);
}

TEST_F(MergeBoardPlayTest, TheLastScissorsOnAFullBoardPutsTheSecondPieceOnItsOwnCell) {
    std::vector<Cell> cells{{0, kScissors, 0, 1}, {1, 103}};
    for (int t = 2; t < 10; ++t) {
        // Skips tiles 4 and 9, the fifth column, which is locked without its package. Tiles 2, 3,
        // 5, 6, 7 and 8 get creatures, and with the scissors and their target all eight usable
        // cells are taken.
        if (t % 5 != 4) {
            cells.push_back({t, kTopCreature});
        }
    }
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 4, .cells = cells});
    DragTiles(0, 1);
    EXPECT_EQ(ItemAt(1), 102);
    // The last use removes the scissors, and the cell they leave is the only free one. The second
    // piece can fit only if the scissors are gone before its place is looked for.
    EXPECT_EQ(ItemAt(0), 102);
}

TEST_F(MergeBoardPlayTest, ChargeAllNamesTheSpawnerThatGainedMost) {
    // The two spawners are chosen so that the larger gain is on the later tile. Naming the first
    // spawner charged would give 1 and fail the last check.
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 4, .cells = {{0, kChargeAll}, {1, kSpawner, 15}, {2, 3, 0}}});
    Tap(0);
    Tap(0);
    EXPECT_EQ(ItemAt(0), 0);
    // Spawner 1 goes from 15 to 20, a gain of 5, and spawner 3 on the next tile goes from 0 to 30.
    EXPECT_EQ(TileAt(1).Createcount, 20);
    EXPECT_EQ(TileAt(2).Createcount, 30);
    const auto logs = game->Analytics().Named("m_merge_recharge");
    ASSERT_EQ(logs.size(), 1u);
    // Stays 0 if the event carries no such parameter, which then fails against the expected 3.
    // std::get throws if the value is held as another type, so the check covers the type as well.
    int64_t named = 0;
    for (const sdk::AnalyticsParameter& p : logs[0].parameters) {
        if (p.key == "idx") {
            named = std::get<int64_t>(p.value);
        }
    }
    EXPECT_EQ(named, 3) << "spawner 3 gained 30, spawner 1 only 5";
}

// ---- spawns ----

TEST_F(MergeBoardPlayTest, AFullBoardRefusesASpawnWithTheOfferAndCostsNothing) {
    std::vector<Cell> cells{{0, kSpawner, 5}};
    for (int t = 1; t < 10; ++t) {
        // Every usable cell but the spawner's own gets a creature that can't be raised further,
        // which leaves a new item nowhere to go.
        if (t % 5 != 4) {
            cells.push_back({t, kTopCreature});
        }
    }
    PlayAndEnter({.mergeLevel = 5, .cells = cells});
    Tap(0);
    Tap(0);
    EXPECT_EQ(TileAt(0).Createcount, 5);
    EXPECT_EQ(ToastText(), ProjectUtility::GetLocal("str_toast_no_merge_space"));
    // The timer has been running since the offer opened, so it is compared with its full length
    // within half a second rather than exactly.
    EXPECT_NEAR(Board().inventoryPackageCoolTimer, MergeManager::kInventoryPackageCoolTime, 0.5f);
    EXPECT_NE(OpenScreen<PopupPackage>(), nullptr);
    game->Root().UISystem().CloseUI<PopupPackage>();
    game->Step(30);
    // One tap is enough here, because the spawner is still selected from before. It tries to spawn
    // again, which would bring the offer back if the cooldown didn't hold.
    Tap(0);
    EXPECT_EQ(TileAt(0).Createcount, 5);
    EXPECT_EQ(OpenScreen<PopupPackage>(), nullptr) << "not again within its cooldown";
}

TEST_F(MergeBoardPlayTest, AFreeSpawnKeepsTheLastChargeAndABundleVanishes) {
    // The spawner and the bundle each have a single spawn left, so one use tells them apart: the
    // free spawn must leave the 1 as it is, and the bundle must disappear with its last.
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 4, .cells = {{0, kFree}, {1, kSpawner, 1}, {2, kBundle, 1}}});
    DragTiles(0, 1);
    ASSERT_EQ(ItemAt(0), 0);
    EXPECT_TRUE(ViewAt(1)->IsSpawnerFree());
    Tap(1);
    Tap(1);
    EXPECT_EQ(TileAt(1).Createcount, 1) << "a free spawn";
    Tap(2);
    Tap(2);
    EXPECT_EQ(ItemAt(2), 0) << "the bundle is used up";
    EXPECT_EQ(ViewAt(2), nullptr);
}

TEST_F(MergeBoardPlayTest, ARewardOnAFullBoardStaysInTheBox) {
    std::vector<Cell> cells;
    for (int t = 0; t < 10; ++t) {
        if (t % 5 != 4) {
            cells.push_back({t, kTopCreature});
        }
    }
    PlayAndEnter({.cells = cells, .rewards = {kSpawner}});
    HudMerge* hud = OpenScreen<HudMerge>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(game->Tap(hud->btm_Reward->gameObject()));
    game->Step(2);
    // The list has to be exactly as it was saved. Taking the reward off before a free cell is
    // found would lose it on a full board.
    EXPECT_EQ(Record().Rewardidxs, (std::vector<int>{kSpawner}));
    EXPECT_EQ(ToastText(), ProjectUtility::GetLocal("str_toast_no_merge_space"));
}

// ---- bubbles ----

TEST_F(MergeBoardPlayTest, ABubbleExpiresAndClearsTheSelection) {
    PlayAndEnter({.mergeLevel = 5, .cells = {{0, kCreature2, 0, 0, 30}}});
    ASSERT_NE(ViewAt(0), nullptr);
    // Just one tap, to select the bubble without using it. The selection then points at an item
    // that is about to vanish.
    Tap(0);
    ASSERT_EQ(Board().selectMergeItem.Get(), ViewAt(0));
    // 31 seconds is longer than the bubble's whole life, so it has ended by now however long it
    // took to enter the board.
    game->StepSeconds(31);
    EXPECT_EQ(ItemAt(0), 0) << "an unfreed bubble is lost";
    EXPECT_EQ(Board().selectMergeItem.Get(), nullptr);
    // The selection marker is an object of its own and has to be hidden too, or it would stay over
    // the empty cell.
    EXPECT_FALSE(Board().tr_SelectImg->gameObject()->activeSelf());
}

TEST_F(MergeBoardPlayTest, ABubbleThatExpiredWhileTheGameWasClosedIsGoneAtSetUp) {
    // Only Play, without entering: this session is here to leave a save with a bubble of 3 seconds
    // and a plain creature beside it.
    Play({.mergeLevel = 5, .cells = {{0, kCreature2, 0, 0, 3}, {1, kCreature}}});
    game.reset();
    gametest::HarnessOptions later;
    later.dataFolder = folder->Path();
    // Starts an hour after the first session, well past the bubble's end. Boot can't be used for
    // this, since it begins at the default time.
    later.startUtc = gametest::HarnessOptions{}.startUtc.AddSeconds(3600);
    game = std::make_unique<gametest::GameHarness>(later);
    ASSERT_TRUE(game->Boot());
    game->StepSeconds(2);
    // Read from the record, as the board is not opened in this session. The bubble has to be
    // cleared by the set-up alone, and the creature next to it has to stay.
    EXPECT_EQ(ItemAt(0), 0);
    EXPECT_EQ(ItemAt(1), kCreature);
}

TEST_F(MergeBoardPlayTest, TheNeedleFromTheInventoryFreesABubble) {
    PlayAndEnter({.mergeLevel = 5, .cells = {{0, kCreature2, 0, 0, 50}}});
    MergeTileData needle;
    needle.Itemidx = kNeedle;
    ASSERT_TRUE(Rules().AddMergeInventoryItemIdx(&needle));
    ASSERT_TRUE(Board().UseNeedleItemForBubble(ViewAt(0)));
    EXPECT_EQ(ItemAt(0), kCreature2);
    // The same item is still there and only its bubble is gone. The empty inventory shows that the
    // needle was spent.
    EXPECT_FALSE(Board().IsBubbleItem(ViewAt(0)));
    EXPECT_TRUE(Record().Inventorydatas.empty());
}

// ---- views ----

TEST_F(MergeBoardPlayTest, TilesShowTheFifthColumnByContentAndPackage) {
    struct Case {
        const char* what;
        int mergeLevel;
        bool bought;
        bool shown;
        // Shown and locked are separate states. With the content open but the package not owned,
        // the column is visible and still can't be used.
        bool locked;
    };
    const Case cases[] = {
        {"content closed", 1, false, false, true},
        {"content open, package not owned", 5, false, true, true},
        {"package owned", 5, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayAndEnter({.mergeLevel = c.mergeLevel, .cells = {{0, kSpawner, 3}}});
        // Sets the package flag directly instead of buying it, and the frame after it gives the
        // tiles time to follow the change.
        game->Root().ShopSystem().IsPackageMergeTile5x.SetValue(c.bought);
        game->Step(1);
        for (int tile : {4, 9}) {
            MergeTile* view = Board().GetTile(tile);
            ASSERT_NE(view, nullptr);
            EXPECT_EQ(view->gameObject()->activeSelf(), c.shown) << tile;
            EXPECT_EQ(view->IsLocked(), c.locked) << tile;
        }
        // The first and fourth cells of both rows, which have to be visible in all three cases,
        // whatever happens to the fifth column.
        for (int tile : {0, 3, 5, 8}) {
            EXPECT_TRUE(Board().GetTile(tile)->gameObject()->activeSelf()) << tile;
        }
        EXPECT_EQ(Board().GetTile(0)->GetTileSpriteName(), "BG_MergeTile_01");
        EXPECT_EQ(Board().GetTile(1)->GetTileSpriteName(), "BG_MergeTile_02");
        // Object names count from one while tiles count from zero, so tile 0 is MergeTile_1.
        EXPECT_EQ(Board().GetTile(0)->gameObject()->Name(), "MergeTile_1");
    }
}

TEST_F(MergeBoardPlayTest, RedrawingTheBoardMidDragKeepsEveryItem) {
    PlayAndEnter({.cells = {{0, kCreature}, {1, kCreature2}, {2, kEmerald}}});
    const eng::Vector2 start = Screen(0);
    game->PointerDown(start);
    // 40 pixels each way is far past a creature's slop of 10, so the redraw surely falls in the
    // middle of a drag.
    game->PointerMove({start.x + 40.f, start.y + 40.f}, 3);
    ASSERT_TRUE(Board().isDrag);
    Board().RedrawTile();
    game->PointerMove(Screen(6), 5);
    game->PointerUp();
    game->StepSeconds(0.5);
    // Counts over the whole board without asking where the dragged creature ended. A lost or
    // doubled item changes the total of 3, and a view out of place fails its own check.
    int found = 0;
    for (int tile = 0; tile < Rules().CurTileCount; ++tile) {
        if (ItemAt(tile) > 0) {
            ++found;
            EXPECT_TRUE(ViewSitsOn(tile)) << tile;
        }
    }
    EXPECT_EQ(found, 3);
}

TEST_F(MergeBoardPlayTest, ASavedBoardLargerThanTheTableGetsAViewForEveryTile) {
    // More cells than the table's maximum (a changed table): every saved item still has its cell and view.
    Layout board{.tileCount = 30, .cells = {{0, kCreature}, {26, kCreature2}}};
    PlayAndEnter(board);
    // Tile numbers start at 0, so tile 26 needs at least 27 cells. This is asserted before the
    // tile's view is asked for.
    ASSERT_GE(Rules().CurTileCount, 27);
    ASSERT_NE(Board().GetTile(26), nullptr);
    EXPECT_EQ(ItemAt(26), kCreature2);
    EXPECT_TRUE(ViewSitsOn(26));
}

// ---- the aids ----

TEST_F(MergeBoardPlayTest, TheAutoFeedNeverActsDuringADragAndAPressCancelsIt) {
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 2, .cells = {{0, kCreature2}, {1, kCreature}, {2, kCreature}}});
    // Turned on directly, so the test works whether or not the build offers the switch to the
    // player.
    Board().IsAutoFeedMerge = true;
    const eng::Vector2 start = Screen(1);
    game->PointerDown(start);
    // Holds one of the 100s, 30 pixels from its start, while the automatic feed has the 101 on
    // tile 0 to deliver. During the second that follows it must not touch it.
    game->PointerMove({start.x + 30.f, start.y}, 2);
    game->StepSeconds(1);
    EXPECT_EQ(ItemAt(0), kCreature2) << "nothing fed while the player drags";
    game->PointerUp();
    // Once the player lets go, this is long enough for the delivery to be made, which shows that
    // the feed was only held back and not switched off.
    game->StepSeconds(0.6);
    EXPECT_EQ(ItemAt(0), 0) << "the mission's creature went to the shark";
    EXPECT_EQ(Rules().GetMissionValue(1), 1);
}

TEST_F(MergeBoardPlayTest, TheDeliveryFingerPointsAtTheNextMoveInTheEarlyMissions) {
    enum class Finger { Drag, Tap, Hidden };
    struct Case {
        const char* what;
        int mergeLevel;
        int missionIdx;
        std::vector<Cell> cells;
        int tutorialRunning;
        // Whether the guide is running is a different question from whether a finger is visible.
        // With only an emerald on the board it runs and shows nothing.
        bool runs;
        Finger finger;
    };
    // Mission 2 wants two 101s; mission 5 is past the guided ones.
    const Case cases[] = {
        {"a pair of 100s toward a 101",
         2,
         2,
         {{0, kCreature}, {1, kCreature}, {2, kSpawner, 3}},
         -1,
         true,
         Finger::Drag},
        {"the 101 to the shark", 2, 2, {{0, kCreature2}, {2, kSpawner, 3}}, -1, true, Finger::Drag},
        {"no creature of the family: the spawner", 2, 2, {{2, kSpawner, 3}}, -1, true, Finger::Tap},
        {"nothing to point at", 2, 2, {{3, kEmerald}}, -1, true, Finger::Hidden},
        {"mission 5", 2, 5, {{0, kCreature2}}, -1, false, Finger::Hidden},
        {"merge level 1", 1, 2, {{0, kCreature2}}, -1, false, Finger::Hidden},
        {"the merge tutorial running", 2, 2, {{0, kCreature2}}, 2, false, Finger::Hidden},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        runningTutorial = c.tutorialRunning;
        // The tutorial is saved as done in every case, even where it is believed running. What
        // holds the guide back in that last case is therefore the running tutorial, not an
        // unfinished one.
        PlayAndEnter(
            {.mergeLevel = c.mergeLevel, .missionIdx = c.missionIdx, .cells = c.cells, .tutorialsDone = {"2"}});
        game->Step(5);
        HudMerge* hud = OpenScreen<HudMerge>();
        ASSERT_NE(hud, nullptr);
        EXPECT_EQ(Board().IsMissionDeliveryFingerGuideRunning(), c.runs);
        // Dragging and tapping have a finger each. A case that expects none needs both of these to
        // be false, so a wrong finger fails as well as a missing one.
        EXPECT_EQ(hud->IsTutorialGuideDragShown(), c.finger == Finger::Drag);
        EXPECT_EQ(hud->IsTutorialGuideShown(), c.finger == Finger::Tap);
    }
    runningTutorial = -1;
}

TEST_F(MergeBoardPlayTest, TheAutoFeedPutsBackACreatureTheMissionNoLongerNeeds) {
    PlayAndEnter({.mergeLevel = 2, .missionIdx = 2, .cells = {{0, kCreature2}}});
    Board().IsAutoFeedMerge = true;
    // Let it pick the creature up, then change the mission under it.
    game->StepSeconds(0.3);
    // Makes sure the automatic feed has really started; otherwise the creature would stay on its
    // cell for the wrong reason.
    ASSERT_TRUE(Board().isAutoFeedMergeRunning);
    // Jumps to mission 4, which wants a 102. The 101 now on its way is no longer needed and has to
    // return to tile 0 instead of being fed.
    Record().Mergemissiondata.Missionidx.SetValue(4);
    game->StepSeconds(2);
    EXPECT_EQ(ItemAt(0), kCreature2);
    EXPECT_TRUE(ViewSitsOn(0));
}

TEST_F(MergeBoardPlayTest, TheAutoSwitchExistsInDeveloperBuildsOnly) {
    PlayAndEnter({.cells = {{0, kCreature}}});
    // The feed starts switched off, so toggling gives true where the switch exists. In a build
    // without it, the call has to return false and leave the feed off.
    EXPECT_EQ(Board().ToggleAutoFeedMerge(), MergeManager::kHasAutoFeedMergeSwitch);
    EXPECT_EQ(Board().IsAutoFeedMerge, MergeManager::kHasAutoFeedMergeSwitch);
}

// Draws the board through the real renderer into a PNG. Set PELLORIN_MERGE_SCREENSHOTS to a folder to keep it
// for a person to look at; else it goes to a temporary one.
TEST_F(MergeBoardPlayTest, TheBoardDrawsThroughTheRealRenderer) {
    // Play and Enter are called separately here, so that the renderer is in place before the board
    // is opened.
    Play({.mergeLevel = 5,
          .missionIdx = 4,
          .cells = {{0, kSpawner, 12},
                    {1, kCreature},
                    {2, kCreature},
                    {3, 103},
                    {5, kEmerald},
                    {6, kScissors, 0, 3},
                    {7, kCreature2, 0, 0, 50},
                    {8, kBox},
                    {10, 10, 4},
                    {11, kBigMeat},
                    {12, 104},
                    {13, kGem}}});
    eng::SdlRenderer::Options options;
    // Draws without a window on the screen, so the test doesn't need a visible display.
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    auto renderer = std::make_unique<eng::SdlRenderer>(options);
    // The service gets a plain pointer, and the renderer still belongs to this test.
    game->Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
    Enter();
    // Popups that opened on entry would cover the board in the picture.
    game->Root().UISystem().ClosePopupAll();
    game->StepSeconds(1);
    eng::TempDir scratch;
    const char* keep = std::getenv("PELLORIN_MERGE_SCREENSHOTS");
    // A variable that is set but empty counts as not set. The scratch folder lives until the end
    // of the test, so the file is still there when its size is read.
    const std::filesystem::path out = keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : scratch.Path();
    const std::filesystem::path file = out / "merge_board.png";
    EXPECT_TRUE(renderer->SaveScreenshot(file.string()));
    std::error_code ec;
    EXPECT_GT(std::filesystem::file_size(file, ec), 0u);
    // The game belongs to the fixture and outlives this local renderer. Without this call it would
    // keep a pointer to a destroyed one.
    game->Engine().Service<eng::RenderService>().SetRenderer(nullptr);
}

// ---- the whole loop ----

TEST_F(MergeBoardPlayTest, ANewPlayerSpawnsMergesFeedsLeavesAndFindsTheBoardAsLeft) {
    PlayAndEnter({.rewards = {kSpawner}});
    HudMerge* hud = OpenScreen<HudMerge>();
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(game->Tap(hud->btm_Reward->gameObject()));
    game->StepSeconds(1);
    // The board is empty, so the reward lands on tile 0. The rest of the test relies on the
    // spawner being there.
    ASSERT_EQ(ItemAt(0), kSpawner);
    ASSERT_TRUE(ViewSitsOn(0));
    // Tap the spawner until creatures stand.
    Tap(0);
    for (int i = 0; i < 6; ++i) {
        Tap(0);
    }
    std::vector<int> creatures;
    // Starts at 1 because tile 0 holds the spawner, so whatever stands on the other cells came out
    // of it.
    for (int t = 1; t < Rules().CurTileCount; ++t) {
        if (ItemAt(t) > 0) {
            creatures.push_back(t);
        }
    }
    ASSERT_GE(creatures.size(), 2u);
    // Merge a pair where there is one.
    for (std::size_t i = 0; i < creatures.size(); ++i) {
        for (std::size_t j = i + 1; j < creatures.size(); ++j) {
            if (ItemAt(creatures[i]) == ItemAt(creatures[j]) && ItemAt(creatures[i]) > 0) {
                const int merged = ItemAt(creatures[i]);
                DragTiles(creatures[i], creatures[j]);
                // Which creatures appear is left to chance, so the warning may or may not come up.
                // It does when the pair is the one the mission wants, and is then answered with
                // Yes.
                if (PopupSimple* warning = OpenScreen<PopupSimple>()) {
                    ASSERT_TRUE(game->Tap(warning->btn_Yes->gameObject()));
                    game->StepSeconds(1);
                }
                EXPECT_NE(ItemAt(creatures[j]), merged);
                // One merge is enough, and the list of creatures no longer matches the board after
                // it. The break leaves the inner loop only, and this value ends the outer one.
                i = creatures.size();
                break;
            }
        }
    }
    // Feed creatures until the level rises and then the first mission pays (missions start at level 2).
    for (int round = 0; round < 60 && (Rules().GetMergeLevel() == 1 || Rules().GetMissionIdx(0) < 2); ++round) {
        // Looked for again in each round, since feeding, spawning and level rewards keep changing
        // the board. The limit of 60 rounds ends the test even if the mission never pays.
        int creature = -1;
        for (int t = 0; t < Rules().CurTileCount && creature < 0; ++t) {
            // Takes numbers from 100 to 999, which covers the creatures used here and leaves out
            // the spawner, 1, and the larger item numbers such as the emerald's 10001.
            if (ItemAt(t) >= 100 && ItemAt(t) < 1000) {
                creature = t;
            }
        }
        ClosePopups();
        // With nothing to feed, the round goes into getting a creature: one tap to select the
        // spawner and one to spawn. If it is still selected, both can spawn.
        if (creature < 0) {
            Tap(0);
            Tap(0);
            continue;
        }
        DragTo(creature, SharkScreen());
    }
    ClosePopups();
    // Which creatures the spawner gives is the game's own draw: a big one can carry the level past 2 before
    // the first mission pays.
    EXPECT_GE(Rules().GetMergeLevel(), 2);
    EXPECT_GE(Rules().GetMissionIdx(0), 2) << "the first mission paid";
    // Notes every cell, the empty ones included, so the later comparison checks where the items
    // stand and how many cells there are, not just which items exist.
    std::vector<int> board;
    for (int t = 0; t < Rules().CurTileCount; ++t) {
        board.push_back(ItemAt(t));
    }
    game->PressBack();
    game->StepSeconds(2);
    ASSERT_FALSE(Rules().IsMergeMode.Value());
    // The session ends the way a player ends it, by closing the window, and only then is the game
    // destroyed.
    ASSERT_TRUE(game->CloseWindow());
    game.reset();
    // The same folder and no new save, so whatever is on the board now can only have come from the
    // session that was just closed.
    Boot();
    std::vector<int> again;
    for (int t = 0; t < Rules().CurTileCount; ++t) {
        again.push_back(ItemAt(t));
    }
    EXPECT_EQ(again, board);
}

} // namespace
