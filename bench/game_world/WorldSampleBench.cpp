// Steady frames of the mid-game world sample as the headless app plays it: the first scene, the boot, the
// world with its HUD, then frames where nobody touches anything. For instruction counts run the fixed case
// under callgrind and count only the steady frames:
//   valgrind --tool=callgrind --toggle-collect='*StepSteadyFrame*' build/release/bench/pellorin_bench
//     --benchmark_filter='BM_WorldSampleSteadyFrame/iterations:600'   (on one line)
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceInfo.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/GameComponents.h"
#include "game/root/GameEngine.h"
#include "game/root/GameRoot.h"
#include "game/root/GameStart.h"
#include "game/root/Loading.h"
#include "game/root/TimeSystem.h"
#include "game/samples/WorldSampleSave.h"
#include "game/world/screens/HUDTotal.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool WriteSample(const std::filesystem::path& folder) {
    eng::DataFolder::SetOverride(folder);
    bool written = false;
    {
        eng::Engine engine;
        RegisterGameComponents();
        engine.Service<eng::AssetService>().SetRoot(benchsupport::AssetsRoot());
        Tables::Release();
        if (Tables::CreateNow()) {
            UserDataSystem& data = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>()->UserData();
            if (data.Load()) {
                WorldSampleSave::Fill(data, eng::DateTime::NowFromSystem());
                data.Save(true);
                written = data.WaitForSave();
            }
        }
        Tables::Release();
    }
    eng::DataFolder::SetOverride({});
    return written;
}

// The game booted on the sample in a private data folder, settled for ten seconds.
class SampleWorld {
public:
    SampleWorld() {
        char pattern[] = "/tmp/pellorin-world-sample-bench-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        if (!WriteSample(folder_)) {
            return;
        }
        eng::DataFolder::SetOverride(folder_);
        eng::DeviceInfo::SetAppVersion(GameStart::kAppVersion);
        engine_ = MakeGameEngine();
        TimeSystem::OverrideSettings(TimeSystem::ReferenceClockSettings{});
        engine_->Service<eng::AssetService>().SetRoot(benchsupport::AssetsRoot());
        if (!GameStart::LoadFirstScene()) {
            return;
        }
        for (int i = 0; i < 3600 && !InWorld(); ++i) {
            engine_->Step(kFrame);
        }
        if (!InWorld()) {
            return;
        }
        for (int i = 0; i < 600; ++i) {
            engine_->Step(kFrame);
        }
        ready_ = true;
    }
    ~SampleWorld() {
        if (GameRoot* root = GameRoot::Instance()) {
            root->UserData().WaitForSave();
        }
        engine_.reset();
        Tables::Release();
        eng::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    bool Ready() const { return ready_; }
    eng::Engine& Engine() { return *engine_; }

private:
    static bool InWorld() {
        GameRoot* root = GameRoot::Instance();
        if (root == nullptr || !GameRoot::LoadComplete() || root->UISystem().GetUI<HUDTotal>() == nullptr) {
            return false;
        }
        const ::Loading* loading = root->Loading();
        return loading != nullptr && !loading->gameObject()->activeSelf();
    }

    std::filesystem::path folder_;
    std::unique_ptr<eng::Engine> engine_;
    bool ready_ = false;
};

// Out of line, so callgrind can count exactly these frames.
[[gnu::noinline]] void StepSteadyFrame(eng::Engine& engine) {
    engine.Step(kFrame);
}

// One steady frame of the world sample. Budget: 150,000 instructions (callgrind).
void BM_WorldSampleSteadyFrame(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    {
        SampleWorld world;
        if (!world.Ready()) {
            state.SkipWithError("the world sample did not come up");
        } else {
            for (auto _ : state) {
                StepSteadyFrame(world.Engine());
            }
        }
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_WorldSampleSteadyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldSampleSteadyFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

} // namespace
