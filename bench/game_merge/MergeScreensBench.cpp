// The merge screens on a late-game save: opening the merge HUD with every content open, and the work the
// screens do once a second (the event mission's clock, the spawn-time popup, the trade and item-shop
// countdowns).
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/FacilityData.h"
#include "game/data/MergeData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataMode.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/Item_MergeMission.h"
#include "game/merge/screens/MergeContents_Trade.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/merge/screens/PopupMergeItemShop.h"
#include "game/merge/screens/PopupMergeSpawnTimeInfo.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/ShopContents_Trade.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/stage/InGameBase.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// One frame's length in seconds; every step advances by this amount, so 60 steps make one second
// of game time and 240 make four.
constexpr double kFrame = 1.0 / 60.0;
constexpr int kCreatures = 4;
constexpr int kTiles = 25;
// Item index placed on tile 0 of the board; BM_MergeScreensOneSecond later takes that tile's item
// for the spawn-time popup.
constexpr int kTimerSpawner = 20;
// The tile creation times and the event mission's end are set relative to this one date, which is
// also given to the game clock.
const eng::DateTime kNow(2026, 3, 10, 12, 0, 0);

using benchsupport::AssetsRoot;

// The shipped stage late in the game: chapter 10, merge level 15, a full 25-cell board with a timer spawner,
// an event mission running, the board entered.
class LateMergeGame {
public:
    LateMergeGame() {
        // mkdtemp overwrites the trailing X characters in place, so this has to be a writable
        // array and not a pointer to a literal.
        char pattern[] = "/tmp/pellorin-merge-screens-bench-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        // Redirected before the engine is built and the save is loaded, so that both already see
        // the override.
        eng::DataFolder::SetOverride(folder_);
        engine_ = std::make_unique<eng::Engine>();
        engine_->SetRealtimeClock(&clock_);
        RegisterGameComponents();
        engine_->Service<eng::AssetService>().SetRoot(AssetsRoot());
        Tables::Release();
        Tables::CreateNow();
        root_ = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        root_->UserData().Load();
        TimeSystem::SetClock(kNow);
        root_->InitGameSystem();
        // Dereferenced without a null check: the loaded tables must provide a facility with index
        // 4.
        FacilityData& den = *root_->FacilitySystem().GetFacilityData(kCreatures);
        den.Isopen.SetValue(true);
        den.Rank = 1;
        den.Level = 1;
        root_->ShopSystem().IsPackageMergeTile5x.SetValue(true);
        StageData& stage = root_->UserData().CurMode->StageData;
        stage.Missiondata.Chapter.SetValue(10);
        MergeData& merge = stage.Mergedata;
        merge.Level.SetValue(15);
        merge.Tilecount = kTiles;
        merge.Mergequestidx = 3;
        merge.Mergemissiondata.Missionidx.SetValue(8);
        merge.Mergeeventmissiondata.Missionidx.SetValue(4);
        // Ends at 13:00:00 against a clock set to 12:00:00, so the event mission still has an hour
        // left to count down.
        merge.Mergeeventmissiondata.Endtime = kNow.AddSeconds(3600);
        for (int t = 0; t < kTiles; ++t) {
            MergeTileData& tile = merge.Tiledatas.GetOrAdd(t);
            tile.Idx = t;
            // Tile 0 gets the spawner; the others go in pairs through 100 to 105. Tiles 2 and 3
            // hold 101, tiles 10 and 11 hold 105, and tiles 12 and 13 start again at 100.
            tile.Itemidx = t == 0 ? kTimerSpawner : 100 + (t / 2) % 6;
            tile.Createtime = kNow;
        }
        // Runs after the whole merge record is written, so the rules start from the finished
        // late-game state.
        root_->MergeSystem().Init();
        world_ = eng::GameObject::Create("InGameBase")->AddComponent<InGameBase>();
        // The stage is not expected to exist right after the component is added, so frames are
        // stepped until it appears, for at most 60 frames.
        for (int i = 0; i < 60 && world_->Stage() == nullptr; ++i) {
            Step();
        }
        if (world_->Stage() == nullptr) {
            // Leaves ready_ false, which makes the benchmarks skip with an error.
            return;
        }
        root_->MergeSystem().SetMergeMode(true, false, false);
        Steps(240);
        ready_ = root_->MergeSystem().GetMergeManager() != nullptr;
    }
    ~LateMergeGame() {
        // The clock is reset while the engine it belongs to still stands.
        TimeSystem::ResetClock();
        // The engine goes before the tables and the data folder, so nothing in it outlives what it
        // was built on.
        engine_.reset();
        Tables::Release();
        eng::DataFolder::SetOverride({});
        // The overload taking an error_code reports a failed removal through it, where the other
        // would throw out of a destructor.
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    void Step() {
        // The clock moves first, so the engine's step already reads the new time.
        clock_.Advance(kFrame);
        engine_->Step(kFrame);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) {
            Step();
        }
    }
    bool Ready() const { return ready_; }
    UISystem& UI() { return root_->UISystem(); }
    // Dereferences the manager unchecked; call it only once Ready() has returned true.
    MergeManager& Board() { return *root_->MergeSystem().GetMergeManager(); }

private:
    std::filesystem::path folder_;
    eng::ManualClock clock_;
    // Declared after clock_, whose address it holds, so that it is also destroyed before the
    // clock.
    std::unique_ptr<eng::Engine> engine_;
    GameRoot* root_ = nullptr;
    InGameBase* world_ = nullptr;
    bool ready_ = false;
};

// The merge HUD opened over the late board: its set-up and first frame. Budget: under 5 ms.
void BM_MergeHudOpenLateGame(benchmark::State& state) {
    // Messages below Error are dropped, which keeps log output out of the measured time.
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    LateMergeGame game;
    if (!game.Ready()) {
        state.SkipWithError("the board did not load");
        return;
    }
    for (auto _ : state) {
        game.UI().OpenUI<HudMerge>();
        game.Step();
        // Closing and the 30 frames after it, half a second of game time, are untimed; each pass
        // then measures only an opening and its first frame.
        state.PauseTiming();
        game.UI().CloseUI<HudMerge>();
        game.Steps(30);
        state.ResumeTiming();
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
// Reported in microseconds, so the 5 ms budget reads as 5000.
BENCHMARK(BM_MergeHudOpenLateGame)->Unit(benchmark::kMicrosecond);

// One second's redraws of every open merge screen: the event mission's clock, the spawn-time popup, both
// trade countdowns and the item shop's. Budget: under 50 µs.
void BM_MergeScreensOneSecond(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    LateMergeGame game;
    if (!game.Ready()) {
        state.SkipWithError("the board did not load");
        return;
    }
    UISystem& ui = game.UI();
    ui.OpenUI<HudMerge>();
    // The trade tab is chosen explicitly because its contents are fetched below through
    // Page(TRADE).
    ui.OpenUI<PageMergeTap>([](PageMergeTap* page) { page->SetOpenPage(PageMergeTap::E_MERGE_PAGE::TRADE); });
    ui.OpenUI<PageShop>([](PageShop* shop) { shop->SetOpenPage(PageShop::E_SHOP_PAGE::TRADE, false, false); });
    ui.OpenUI<PopupMergeItemShop>([](PopupMergeItemShop* shop) { shop->SetInfo(); });
    MergeItem* spawner = game.Board().GetTileItem(0);
    ui.OpenUI<PopupMergeSpawnTimeInfo>([spawner](PopupMergeSpawnTimeInfo* p) { p->SetInfo(spawner); });
    // One second of frames lets the screens finish opening before they are looked up.
    game.Steps(60);
    HudMerge* hud = ui.GetUI<HudMerge>();
    PageMergeTap* page = ui.GetUI<PageMergeTap>();
    PageShop* shop = ui.GetUI<PageShop>();
    PopupMergeItemShop* items = ui.GetUI<PopupMergeItemShop>();
    PopupMergeSpawnTimeInfo* spawnTime = ui.GetUI<PopupMergeSpawnTimeInfo>();
    // Ends up null both when the page is missing and when the tab holds another type, so one check
    // further down covers both cases.
    auto* mergeTrade =
        page != nullptr ? dynamic_cast<MergeContents_Trade*>(page->Page(PageMergeTap::E_MERGE_PAGE::TRADE)) : nullptr;
    auto* shopTrade =
        shop != nullptr ? dynamic_cast<ShopContents_Trade*>(shop->Page(PageShop::E_SHOP_PAGE::TRADE)) : nullptr;
    Item_MergeMission* event = hud != nullptr ? hud->item_Mission_Event.Get() : nullptr;
    // All five redraw targets are checked here once, which lets the timed loop call them without
    // tests of its own.
    if (event == nullptr || mergeTrade == nullptr || shopTrade == nullptr || items == nullptr || spawnTime == nullptr) {
        state.SkipWithError("a screen did not open");
        return;
    }
    // No frame is stepped inside the loop, so only the five redraw calls are measured and not the
    // engine's own work.
    for (auto _ : state) {
        event->RedrawTimer();
        spawnTime->RedrawTimer();
        mergeTrade->RedrawTradeTime();
        shopTrade->RedrawTradeTime();
        items->RedrawTime();
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_MergeScreensOneSecond)->Unit(benchmark::kMicrosecond);

} // namespace
