/*
 * Writes a save into a temporary folder, boots a game harness on it and brings the player to the
 * merge board with a real tap on the den. Play fills the save from a Board and boots, Enter taps
 * the den, and PlayAndEnter does both in that order. Boot starts a game again on the folder of an
 * earlier Play, which lets a test check what was kept. The remaining helpers act through screen
 * points on the running game or read its live data, so they need a game that has booted.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/data/MergeData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataMode.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigRecordKeys.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/merge/board/MergeItem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HUDMergeBottom.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/Item_MergeLevelReward.h"
#include "game/merge/screens/Item_MergeMission.h"
#include "game/merge/screens/Item_MergeMissionIcon.h"
#include "game/merge/screens/Item_MergeReward.h"
#include "game/merge/screens/MergeReward_Gauge.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PopupMergeMultiplyReward.h"
#include "game/merge/screens/PopupMergeReward.h"
#include "game/merge/screens/PopupMergeSpawnerCharge.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/ui_common/TapButton.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/screens/HudGoods.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/game/GameHarness.h"
#include "support/game/MergeBoardReads.h"
#include "support/game/WorldSample.h"
#include "support/game/WorldUiFakes.h"
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

// The merge board as a player with the Creature Den open reaches it: a save written before boot, then a tap
// on the den. Shared by the merge screens' tests.
namespace mergetest {

using CID = ConfigEnums::CurrencyID;
using Tap = HUDMergeBottom::E_MERGE_TAP;

// The facility number of the den: the key of its save record and the one Enter uses to find the
// building.
constexpr int kCreatures = 4;
constexpr int kSpawner = 1;
// The lowest creature, shown as "Lv.1". Creature numbers rise by one per level, so dropping a 102
// on another 102 gives 103.
constexpr int kCreature = 100;
constexpr int kTopCreature = 106; // no next level
constexpr int kTimerSpawner = 20;

// What a test wants in the save; fields left out keep these defaults. Tests fill it with
// designated initializers, which C++ accepts only in declaration order, so moving a field can stop
// callers from compiling.
struct Board {
    int mergeLevel = 2;
    int exp = 0;
    int missionIdx = 1;
    std::vector<std::pair<int, int>> cells{}; // tile, item
    int64_t gems = 0;
    // Items waiting in the HUD's reward box; a tap on the box puts one on the board.
    std::vector<int> rewards{};
    int64_t meat = 0;
    int charges = 0; // spawners charged before in this game
    int chapter = 1; // the shop opens at chapter 2
    int questStep = 0;
    std::vector<std::pair<ConfigEnums::CurrencyID, int64_t>> purse{};
    std::vector<int> bubbleTiles{};               // tiles whose item is still in its bubble, a minute from bursting
    std::vector<std::pair<int, bool>> bestiary{}; // items made before, and whether their find reward was taken
    // Anything else the save should hold, written last.
    std::function<void(UserDataSystem&, eng::DateTime)> more{};
};

// A player on the idle world with the Creature Den open who taps the den to reach the board.
class MergeScreensTest : public ::testing::Test {
protected:
    // Can be called several times in one test. The old game is destroyed before its folder is
    // replaced, and each call starts from a fresh save.
    void Play(const Board& board) {
        game.reset();
        folder = std::make_unique<eng::TempDir>();
        gametest::HarnessOptions options;
        options.dataFolder = folder->Path();
        ASSERT_TRUE(gametest::WriteWorldSave(
            folder->Path(), options.startUtc, [board](UserDataSystem& data, eng::DateTime now) {
                data.CurMode->LastLoginTime = now;
                StageData& stage = data.CurMode->StageData;
                FacilityData& den = stage.Facilitydata.GetOrAdd(kCreatures);
                den.Idx = kCreatures;
                den.Isopen.SetValue(true);
                den.Rank = 1;
                den.Level = 1;
                MergeData& merge = stage.Mergedata;
                merge.Level.SetValue(board.mergeLevel);
                merge.Exp.SetValue(board.exp);
                // Tiles are numbered 0 to 9, so a test that wants a full board fills those ten.
                merge.Tilecount = 10;
                merge.Mergemissiondata.Missionidx.SetValue(board.missionIdx);
                merge.Rewardidxs = board.rewards;
                // Records are keyed by tile: a tile listed twice ends up with the later item.
                for (const auto& [tile, item] : board.cells) {
                    MergeTileData& t = merge.Tiledatas.GetOrAdd(tile);
                    t.Idx = tile;
                    t.Itemidx = item;
                    // A timer spawner counts its wait from this stamp, so at boot its time has
                    // only just begun.
                    t.Createtime = now;
                }
                data.Cash.SetValue(board.gems);
                stage.CurrencySlot(CID::Meat).SetValue(eng::BigInteger(board.meat));
                // Only the bubble time is set here. The tile should also be in cells, or its
                // record has no item from this function.
                for (int tile : board.bubbleTiles) {
                    merge.Tiledatas.GetOrAdd(tile).Bubbletime = now.AddSeconds(60);
                }
                stage.Missiondata.Chapter.SetValue(board.chapter);
                merge.Mergequestidx = board.questStep;
                // Runs after the meat amount is written, so a purse entry for Meat replaces it.
                for (const auto& [currency, amount] : board.purse) {
                    stage.CurrencySlot(currency).SetValue(eng::BigInteger(amount));
                }
                // With 0 no record is written, and the game treats the next spawner charge as the
                // player's first.
                if (board.charges > 0) {
                    data.AddRecordCount(ConfigEnums::RecordCountKeys::MergeSpawnerChargeCount, board.charges);
                }
                for (const auto& [item, taken] : board.bestiary) {
                    MergeBestiaryData& entry = merge.Bestiarydata.GetOrAdd(item);
                    entry.Idx = item;
                    entry.Isreward = taken;
                }
                if (board.more) {
                    board.more(data, now);
                }
            }));
        game = std::make_unique<gametest::GameHarness>(options);
        // Must happen before Boot for the start to be drawn too. The service gets a plain pointer
        // while the fixture keeps ownership.
        if (renderer) {
            game->Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
        }
        ASSERT_TRUE(game->Boot());
        // The stage can exist while the loading screen still covers it, so both conditions are
        // needed before a tap can land. A missing loading screen counts as not ready.
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        // Done once loading is over, because the root must already hold the system being replaced.
        // Boot does not make this swap.
        game->Root().ReplaceSystem<TutorialSystem>(std::make_unique<gametest::RecordingTutorialSystem>());
        game->StepSeconds(1);
    }
    // Writes no save and makes no folder, so Play must have run first. The caller resets the old
    // game beforehand; otherwise the new harness would be built while the old one still lives. It
    // sets no renderer either.
    void Boot() {
        gametest::HarnessOptions options;
        options.dataFolder = folder->Path();
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        game->StepSeconds(1);
    }
    void Enter() {
        eng::Camera* camera = ProjectUtility::GetIngameBase()->MainCamera();
        const eng::Vector3 door = ProjectUtility::GetIngameStage()->GetFacility(kCreatures)->transform()->Position();
        // Aims 1.4 units above the building's origin, so the tap falls on its body and not at its
        // foot.
        const eng::Vector3 den{door.x, door.y + 1.4f, 0.f};
        // Centres the view on the den but keeps the camera's own depth. Without the move the den
        // could lie off screen, where a tap cannot reach it.
        camera->transform()->SetPosition({den.x, den.y, camera->transform()->Position().z});
        game->Step(2);
        ASSERT_TRUE(game->TapWorld(den));
        ASSERT_TRUE(game->StepUntil([this] { return Rules().IsMergeMode.Value(); }, 30));
        game->StepSeconds(2);
        ASSERT_NE(Hud(), nullptr);
    }
    void PlayAndEnter(const Board& board) {
        Play(board);
        Enter();
    }
    void ClosePopups() {
        // The limit of six presses ends the loop even when a popup ignores the back key, as the
        // spawner charge popup does.
        for (int i = 0; i < 6 && game->Root().UISystem().GetOpenPopupLastUI() != nullptr; ++i) {
            game->PressBack();
            game->StepSeconds(0.5);
        }
    }
    eng::Vector2 Screen(int tile) { return gametest::ScreenPointOf(*game, gametest::MergeTilePosition({}, tile)); }
    void DragTo(int from, eng::Vector2 to) {
        game->Drag(Screen(from), to, 10);
        game->StepSeconds(0.5);
    }
    // The drop point for feeding a creature to the mission: the manager's feed target, raised by
    // 0.3 units.
    eng::Vector2 SharkScreen() {
        return gametest::ScreenPointOf(*game,
                                       Rules().GetMergeManager()->GetFeedTargetPos() + eng::Vector3{0.f, 0.3f, 0.f});
    }
    // Gives 0 both for a tile without a record and for a record without an item, so 0 means empty
    // to callers.
    int ItemAt(int tile) {
        const MergeTileData* data = game->Data().CurMode->StageData.Mergedata.Tiledatas.Find(tile);
        return data != nullptr && data->Itemidx > 0 ? data->Itemidx : 0;
    }
    // Presses and releases on one spot, so it counts as a tap and not a drag. On a spawner the
    // first tap selects and a second one acts.
    void TapTile(int tile) {
        game->PointerDown(gametest::ScreenPointOf(*game, gametest::MergeTilePosition({}, tile)));
        game->PointerUp();
        game->Step(2);
    }

    MergeSystem& Rules() { return game->Root().MergeSystem(); }
    // Null when the screen was never made and also when it exists but is closed, so a null result
    // is how tests check that a popup has gone.
    template <class T>
    T* Open() {
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() ? screen : nullptr;
    }
    HudMerge* Hud() { return Open<HudMerge>(); }
    // Dereferences the HUD unchecked: call it only while the board is open.
    HUDMergeBottom& Bar() { return *Hud()->HudMergeBottom(); }
    eng::BigInteger Contracts() { return game->Data().CurMode->StageData.GetCurrency(CID::Contract); }
    // Looks at the object's own switch only. An object under a hidden parent still counts as
    // shown.
    static bool Shown(const eng::GameObject* obj) { return obj != nullptr && obj->activeSelf(); }
    template <class T>
    static bool Shown(const eng::Ref<T>& c) {
        return c.Get() != nullptr && c->gameObject()->activeSelf();
    }
    // An unbound label reads as an empty string, so a comparison fails with a message instead of
    // crashing.
    static std::string TextOf(const eng::Ref<eng::Text>& t) { return t.Get() != nullptr ? t->text() : ""; }

    // Members are destroyed in reverse order: the game goes first and the folder last, so the
    // save's folder is still there while the game shuts down.
    std::unique_ptr<eng::TempDir> folder;
    // Set before Play to draw the game for real (screenshots); it outlives the game that draws with it.
    std::unique_ptr<eng::SdlRenderer> renderer;
    std::unique_ptr<gametest::GameHarness> game;
};

} // namespace mergetest
