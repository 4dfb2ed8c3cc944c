/*
 * Measures the cost of one simulated frame of a populated game world at several believer counts.
 * The benchmark builds a world in a temporary data folder, gives up if no stage appears, and then
 * times nothing but single steps. Building and warming up go through the same step function as the
 * timed loop, so a manual clock and the engine advance together throughout. Tables, the data
 * folder override and the game clock are process-wide, so the world sets them on construction and
 * puts them back on destruction.
 */
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/DataFolder.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameBeliever.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;

using benchsupport::AssetsRoot;

// The shipped Stage_01 with all 20 facilities open and `believers` believers at work, spread evenly over
// them (slots past a facility's positions share them); every input stock is full, so nobody waits. The
// game root is built in code: the frames are the world's, without start-up or drawing.
class BenchWorld {
public:
    // Leaves ready_ false when no stage appears, so callers must check Ready() before stepping or
    // counting.
    explicit BenchWorld(int believers) {
        char pattern[] = "/tmp/pellorin-world-bench-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        eng::DataFolder::SetOverride(folder_);
        engine_ = std::make_unique<eng::Engine>();
        // The engine gets a pointer to clock_, a member declared before engine_ and so destroyed
        // after it.
        engine_->SetRealtimeClock(&clock_);
        RegisterGameComponents();
        engine_->Service<eng::AssetService>().SetRoot(AssetsRoot());
        Tables::Release();
        Tables::CreateNow();
        root_ = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        root_->UserData().Load();
        TimeSystem::SetClock(eng::DateTime(2026, 3, 10, 12, 0, 0));
        root_->InitGameSystem();
        StageData& stage = root_->UserData().CurMode->StageData;
        for (int idx = 1; idx <= 20; ++idx) {
            FacilityData& data = *root_->FacilitySystem().GetFacilityData(idx);
            data.Isopen.SetValue(true);
            data.Rank = 1;
            data.Level = 1;
        }
        for (int currency = 2; currency <= 24; ++currency) {
            stage.CurrencySlot(static_cast<ConfigEnums::CurrencyID>(currency))
                .SetValue(eng::BigInteger::Parse("1000000000000000000000"));
        }
        world_ = eng::GameObject::Create("InGameBase")->AddComponent<InGameBase>();
        // The stage is not expected at once: up to 60 steps, one simulated second, are allowed,
        // ending early once it exists.
        for (int i = 0; i < 60 && world_->Stage() == nullptr; ++i) {
            Step();
        }
        if (world_->Stage() == nullptr) {
            return;
        }
        const std::vector<Facility_Base*> facilities = world_->Stage()->GetFacilityList();
        for (int i = 0; i < believers; ++i) {
            // Deals believers out round-robin, moving to the next slot after each full pass. With
            // 20 facilities, believer 45 gets index 45 % 20 = 5 and slot 45 / 20 = 2.
            Facility_Base* facility = facilities[static_cast<size_t>(i) % facilities.size()];
            const int slot = i / static_cast<int>(facilities.size());
            // Captured by value, so each callback keeps its own facility and slot whenever it
            // runs.
            world_->LoadBeliever(
                [facility, slot](InGameBeliever* believer) {
                    believer->transform()->SetPosition(facility->GetWorkPos(slot));
                    believer->gameObject()->SetActive(true);
                    believer->StartTargetFacility(facility, slot);
                },
                true);
        }
        // Into the loops' steady state.
        for (int i = 0; i < 600; ++i) {
            Step();
        }
        ready_ = true;
    }
    ~BenchWorld() {
        // The clock lives with the engine: set back while it is still there.
        TimeSystem::ResetClock();
        engine_.reset();
        Tables::Release();
        // The override is cleared before the folder it names is deleted.
        eng::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Both advance by the same amount, so real time as the engine sees it depends on frames
    // stepped, not on how fast the machine runs them.
    void Step() {
        clock_.Advance(kFrame);
        engine_->Step(kFrame);
    }
    bool Ready() const { return ready_; }
    size_t Believers() const { return world_->Believers().size(); }

private:
    std::filesystem::path folder_;
    eng::ManualClock clock_;
    std::unique_ptr<eng::Engine> engine_;
    GameRoot* root_ = nullptr;
    InGameBase* world_ = nullptr;
    bool ready_ = false;
};

// One frame of the working world. Budget: 300 believers under 1 ms (median).
void BM_WorldFrame(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    // The library may call this function repeatedly while choosing an iteration count; each call
    // builds a fresh world, outside the timed loop.
    BenchWorld world(static_cast<int>(state.range(0)));
    if (!world.Ready()) {
        state.SkipWithError("the stage did not load");
        return;
    }
    for (auto _ : state) {
        world.Step();
    }
    // Read from the world rather than the argument, so it reports how many believers are really
    // there.
    state.counters["believers"] = static_cast<double>(world.Believers());
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_WorldFrame)->Arg(30)->Arg(300)->Arg(750)->Arg(3000)->Unit(benchmark::kMicrosecond);

} // namespace
