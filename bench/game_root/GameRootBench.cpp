#include "engine/assets/AssetRoot.h"
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/render/RenderService.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/sdl/SdlRenderer.h"
#include "game/framework/AtlasManager.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/GameStart.h"
#include "game/root/TimeSystem.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMaxFrames = 3600;

// Found the way the game finds it, so the benchmarks run from any folder.
std::string AssetsRoot() {
    return eng::AssetRoot::Locate().path;
}

bool ClockReady() {
    for (const std::string& step : GameRoot::BootTrace()) {
        if (step.rfind("TimeSystem ready", 0) == 0) {
            return true;
        }
    }
    return false;
}

// Where a start-up that did not complete stopped: its last boot step.
std::string StoppedAt() {
    const std::vector<std::string>& trace = GameRoot::BootTrace();
    return "start-up did not complete (last step: " + (trace.empty() ? std::string("none") : trace.back()) + ")";
}

// One run of the game in a fresh data folder (a first install, the slowest start), its reference clock
// pointed at a closed port on this machine.
class Run {
public:
    Run() {
        char pattern[] = "/tmp/pellorin-bench-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        eng::DataFolder::SetOverride(folder_);
        engine_ = std::make_unique<eng::Engine>();
        TimeSystem::ReferenceClockSettings unreachable;
        unreachable.url = "http://127.0.0.1:9/";
        unreachable.connectTimeoutSeconds = 0.2;
        unreachable.totalTimeoutSeconds = 0.2;
        TimeSystem::OverrideSettings(unreachable);
        RegisterGameComponents();
        engine_->Service<eng::AssetService>().SetRoot(AssetsRoot());
    }
    ~Run() {
        engine_.reset();
        eng::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // Frames until pred holds; false when it never does.
    template <class Pred>
    bool StepUntil(Pred pred) {
        for (int i = 0; i < kMaxFrames && !pred(); ++i) {
            engine_->Step(kFrame);
            ++frames_;
        }
        return pred();
    }
    // Frames until the reference clock has answered or given up. Its time-out runs in real time, and an idle
    // start-up steps its 3,600 frames well inside it when the machine is quick, so this wait is bounded by
    // the clock's own time-out (with room to spare), a short pause between frames, never a frame count.
    bool StepUntilClockReady() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!ClockReady() && std::chrono::steady_clock::now() < deadline) {
            engine_->Step(kFrame);
            ++frames_;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return ClockReady();
    }
    int Frames() const { return frames_; }
    eng::Engine& Engine() { return *engine_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<eng::Engine> engine_;
    int frames_ = 0;
};

// From the first scene's GameStart to LoadComplete on the shipped data. The wait for the unreachable
// reference clock is not counted. Budget: median under 300 ms.
void BM_BootToLoadComplete(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    eng::DeviceInfo::SetAppVersion(GameStart::kAppVersion);
    std::string stopped;
    for (auto _ : state) {
        state.PauseTiming();
        bool ok = false;
        {
            Run run;
            state.ResumeTiming();
            ok = GameStart::LoadFirstScene();
            state.PauseTiming();
            ok = ok && run.StepUntilClockReady();
            state.ResumeTiming();
            ok = ok && run.StepUntil([] { return GameRoot::LoadComplete(); });
            state.PauseTiming();
            if (!ok) {
                stopped = StoppedAt();
            }
        }
        // A skipped case leaves with the timer paused: resuming it after the skip aborts every other case.
        if (!ok) {
            state.SkipWithError(stopped.c_str());
            break;
        }
        state.ResumeTiming();
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_BootToLoadComplete)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The same start-up drawing offscreen, and then frames until every atlas page is decoded and uploaded, and
// every sprite of every atlas looked up: one texture per atlas page. Budget: median under 300 ms.
void BM_BootToLoadCompleteWithEveryAtlasTexture(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    eng::DeviceInfo::SetAppVersion(GameStart::kAppVersion);
    size_t textures = 0;
    int uploadFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bool ok = false;
        {
            Run run;
            eng::SdlRenderer::Options options;
            options.mode = eng::SdlRenderer::Mode::Offscreen;
            eng::SdlRenderer renderer(options);
            run.Engine().Service<eng::RenderService>().SetRenderer(&renderer);
            state.ResumeTiming();
            ok = GameStart::LoadFirstScene();
            state.PauseTiming();
            ok = ok && run.StepUntilClockReady();
            state.ResumeTiming();
            ok = ok && run.StepUntil([] { return GameRoot::LoadComplete(); });
            // The pages decode off the game's thread and become textures a slice per frame, as the game's
            // first frames make them.
            const int loadFrames = run.Frames();
            ok = ok && run.StepUntil([&] { return renderer.PendingPrefetches() == 0; });
            uploadFrames = run.Frames() - loadFrames;
            std::set<eng::TextureId> seen;
            if (AtlasManager* atlases = AtlasManager::Instance(); ok && atlases != nullptr) {
                for (int i = 0; i < AtlasManager::kAtlasCount; ++i) {
                    const auto atlas = static_cast<Atlas>(i);
                    auto& assets = run.Engine().Service<eng::AssetService>();
                    const eng::SpriteAtlas* loaded =
                        assets.LoadAsset<eng::SpriteAtlas>("Atlas/" + std::string(AtlasManager::AtlasName(atlas)));
                    for (const eng::Sprite* sprite :
                         loaded != nullptr ? loaded->GetSprites() : std::vector<eng::Sprite*>()) {
                        if (atlases->GetSprite(atlas, sprite->Name()) != nullptr) {
                            seen.insert(sprite->Texture(renderer).id);
                        }
                    }
                }
            }
            state.PauseTiming();
            seen.erase(0);
            textures = seen.size();
            run.Engine().Service<eng::RenderService>().SetRenderer(nullptr);
        }
        if (!ok) {
            state.SkipWithError("start-up did not complete");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["textures"] = static_cast<double>(textures);
    state.counters["upload_frames"] = uploadFrames;
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_BootToLoadCompleteWithEveryAtlasTexture)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// One frame of the running game with its one-second tick through all 31 systems, and the same frame
// without the tick; the difference is the tick.
void FrameOfTheRunningGame(benchmark::State& state, bool withTick) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    eng::DeviceInfo::SetAppVersion(GameStart::kAppVersion);
    Run run;
    bool playing = GameStart::LoadFirstScene() && run.StepUntilClockReady() && run.StepUntil([] {
        for (const std::string& step : GameRoot::BootTrace()) {
            if (step == "TimerSystem.StartNextDay") {
                return true;
            }
        }
        return false;
    });
    if (!playing || GameRoot::Instance() == nullptr) {
        const std::string stopped = StoppedAt();
        state.SkipWithError(stopped.c_str());
        return;
    }
    GameRoot& root = *GameRoot::Instance();
    for (auto _ : state) {
        root.deltaTime = withTick ? 1.f : 0.f;
        run.Engine().Step(kFrame);
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}

void BM_FrameWithOneSecondTick(benchmark::State& state) {
    FrameOfTheRunningGame(state, true);
}
void BM_FrameWithoutTick(benchmark::State& state) {
    FrameOfTheRunningGame(state, false);
}
BENCHMARK(BM_FrameWithOneSecondTick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutTick)->Unit(benchmark::kMicrosecond);

} // namespace
