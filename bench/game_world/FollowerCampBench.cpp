/*
 * Times one follower camp update after a closure of 1, 30 or 3650 days and reports an error if the
 * camp does not end up full. The setup builds an engine, tables and a game root over a temporary
 * data folder, then fixes the clock before the game systems start. Each iteration rewinds the
 * saved record and lets the camp system catch up from it.
 */
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/FollowerCampData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using benchsupport::AssetsRoot;

// The camp's per-frame rule when the game comes back after a long closure: the timer was due `days` ago, the
// camp one short of empty. The arrivals are counted, not looped over, so the time must not grow with the
// closure. Budget: under 5 µs.
void BM_FollowerCampUpdateAfterClosure(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    char pattern[] = "/tmp/pellorin-camp-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
    eng::DataFolder::SetOverride(folder);
    {
        // Held by the inner block so that the engine is destroyed before the data folder override
        // is lifted below.
        auto engine = std::make_unique<eng::Engine>();
        engine->Service<eng::AssetService>().SetRoot(AssetsRoot());
        Tables::Release();
        Tables::CreateNow();
        GameRoot* root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        if (Tables::Instance() == nullptr || !root->UserData().Load()) {
            state.SkipWithError("no tables or no save");
        } else {
            const eng::DateTime now(2026, 3, 10, 12, 0, 0);
            // A fixed clock keeps the closure at exactly the requested length however long the run
            // takes.
            TimeSystem::SetClock(now);
            root->InitGameSystem();
            FollowerCampSystem& camp = root->FollowerCampSystem();
            FollowerCampData& record = root->UserData().CurMode->StageData.Followercampdata;
            // For 30 days this is 2592000 seconds before now.
            const eng::DateTime due = now.AddSeconds(-86400.0 * static_cast<double>(state.range(0)));
            for (auto _ : state) {
                // The update changes the record, so both fields are put back each time; otherwise
                // later iterations would find no arrivals due.
                record.Followercount.SetValue(1);
                record.Refreshtime = due;
                camp.Update();
                benchmark::DoNotOptimize(record.Followercount.Value());
            }
            // Checks the last iteration's result, so a fast but wrong update is not reported as a
            // timing.
            if (record.Followercount.Value() != camp.GetFollowerMaxCount()) {
                state.SkipWithError("the camp did not fill");
            }
        }
        TimeSystem::ResetClock();
        Tables::Release();
    }
    eng::DataFolder::SetOverride({});
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_FollowerCampUpdateAfterClosure)->Arg(1)->Arg(30)->Arg(3650)->Unit(benchmark::kNanosecond);

} // namespace
