// The merge board on the shipped stage: a frame of a drag over a full board (point query, hover, partner
// highlights), a rebuild of every view, and a drop that merges, from the release to the rebound views.
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "game/data/FacilityData.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/merge/board/MergeItem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/board/MergeTile.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCreatures = 4;
constexpr int kTiles = 25;

using benchsupport::AssetsRoot;

// The shipped stage with the Creature Den open and the board played: 25 cells (the 5x package owned),
// `occupied` of them holding creatures in pairs so every drag lights partners up.
class BenchBoard {
public:
    explicit BenchBoard(int occupied) {
        char pattern[] = "/tmp/pellorin-board-bench-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        eng::DataFolder::SetOverride(folder_);
        engine_ = std::make_unique<eng::Engine>();
        engine_->SetRealtimeClock(&clock_);
        RegisterGameComponents();
        engine_->Service<eng::AssetService>().SetRoot(AssetsRoot());
        Tables::Release();
        Tables::CreateNow();
        root_ = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        root_->UserData().Load();
        TimeSystem::SetClock(eng::DateTime(2026, 3, 10, 12, 0, 0));
        root_->InitGameSystem();
        FacilityData& den = *root_->FacilitySystem().GetFacilityData(kCreatures);
        den.Isopen.SetValue(true);
        den.Rank = 1;
        den.Level = 1;
        root_->ShopSystem().IsPackageMergeTile5x.SetValue(true);
        MergeData& merge = root_->UserData().CurMode->StageData.Mergedata;
        merge.Level.SetValue(5);
        merge.Tilecount = kTiles;
        for (int t = 0; t < occupied && t < kTiles; ++t) {
            MergeTileData& tile = merge.Tiledatas.GetOrAdd(t);
            tile.Idx = t;
            tile.Itemidx = 100 + (t / 2) % 6;
        }
        root_->MergeSystem().Init();
        // The world's scene, as the game loads it: the board's camera comes with it.
        engine_->Service<eng::AssetService>().LoadScene("InGameBase");
        world_ = root_->InGameSystem().GetInGame<InGameBase>();
        for (int i = 0; i < 60 && world_ != nullptr && world_->Stage() == nullptr; ++i) {
            Step();
        }
        if (world_ == nullptr || world_->Stage() == nullptr) {
            return;
        }
        root_->MergeSystem().SetMergeMode(true, false, false);
        for (int i = 0; i < 240; ++i) {
            Step();
        }
        board_ = root_->MergeSystem().GetMergeManager();
        ready_ = board_ != nullptr && board_->TryGetMergeCamera(camera_);
    }
    ~BenchBoard() {
        // The clock lives with the engine: set back while it is still there.
        TimeSystem::ResetClock();
        engine_.reset();
        Tables::Release();
        eng::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    void Step() {
        clock_.Advance(kFrame);
        engine_->Step(kFrame);
    }
    bool Ready() const { return ready_; }
    MergeManager& Board() { return *board_; }
    MergeSystem& Rules() { return root_->MergeSystem(); }
    eng::Vector2 Screen(int tile) {
        const eng::Vector3 at = camera_->WorldToScreenPoint(board_->GetTile(tile)->transform()->Position());
        return {at.x, at.y};
    }

private:
    std::filesystem::path folder_;
    eng::ManualClock clock_;
    std::unique_ptr<eng::Engine> engine_;
    GameRoot* root_ = nullptr;
    InGameBase* world_ = nullptr;
    MergeManager* board_ = nullptr;
    eng::Camera* camera_ = nullptr;
    bool ready_ = false;
};

// One frame of a drag: the item follows the finger across the board. Budget: under 0.5 ms over 25 items.
void BM_MergeBoardDragFrame(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    BenchBoard world(static_cast<int>(state.range(0)));
    if (!world.Ready()) {
        state.SkipWithError("the board did not load");
        return;
    }
    const eng::Vector2 a = world.Screen(0);
    const eng::Vector2 b = world.Screen(18);
    world.Board().HandlePointerDown(a);
    int i = 0;
    for (auto _ : state) {
        const float t = static_cast<float>(i++ % 60) / 60.f;
        world.Board().HandlePointerDrag({a.x + (b.x - a.x) * t + 20.f, a.y + (b.y - a.y) * t});
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_MergeBoardDragFrame)->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);

// The whole board rebuilt from the rules, every view rebound. Budget: under 1 ms for 25.
void BM_MergeBoardRedraw(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    BenchBoard world(static_cast<int>(state.range(0)));
    if (!world.Ready()) {
        state.SkipWithError("the board did not load");
        return;
    }
    for (auto _ : state) {
        world.Board().RedrawTile();
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_MergeBoardRedraw)->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);

// A drop that merges two creatures, from the release to the rebound views. Budget: under 0.3 ms.
void BM_MergeBoardMergeDrop(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    BenchBoard world(static_cast<int>(state.range(0)));
    if (!world.Ready()) {
        state.SkipWithError("the board did not load");
        return;
    }
    MergeSystem& rules = world.Rules();
    const eng::Vector2 from = world.Screen(0);
    const eng::Vector2 to = world.Screen(1);
    for (auto _ : state) {
        state.PauseTiming();
        int placed = -1;
        rules.RemoveTileItem(0);
        rules.RemoveTileItem(1);
        rules.AddMergeItem(104, placed, 0);
        rules.AddMergeItem(104, placed, 1);
        world.Board().RedrawTile();
        world.Board().HandlePointerDown(from);
        world.Board().HandlePointerDrag({from.x + 30.f, from.y});
        world.Board().HandlePointerDrag(to);
        state.ResumeTiming();
        world.Board().HandlePointerUp(to);
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_MergeBoardMergeDrop)->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);

} // namespace
