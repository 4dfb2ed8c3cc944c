#include "engine/base/Log.h"
#include "engine/base/RandomSource.h"
#include "engine/core/Engine.h"
#include "support/game/AstarFixtures.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

// A square stage of side n with a quarter of its cells walled at random (a fixed seed), the corners open and
// joined: the search from one corner to the other has to work around many walls.
std::vector<std::string> WalledGrid(int n) {
    for (uint32_t seed = 1;; ++seed) {
        eng::RandomSource random(seed);
        std::vector<std::string> rows(static_cast<size_t>(n), std::string(static_cast<size_t>(n), '.'));
        for (std::string& row : rows) {
            for (char& c : row) {
                c = random.Value() < 0.25f ? '#' : '.';
            }
        }
        rows.front().front() = '.';
        rows.back().back() = '.';
        eng::Engine probe;
        gametest::AstarMap map = gametest::MakeAstarMap(rows);
        if (map.astar->FindPath(gametest::AstarMap::Centre(0, 0), gametest::AstarMap::Centre(n - 1, n - 1), true)) {
            return rows;
        }
    }
}

struct Stage {
    explicit Stage(int n) : rows(WalledGrid(n)) {
        map = gametest::MakeAstarMap(rows);
        from = gametest::AstarMap::Centre(0, 0);
        to = gametest::AstarMap::Centre(n - 1, n - 1);
    }
    // The answer matches the search written as the game documents it.
    bool MatchesReference() {
        gametest::ReferenceAstar reference(map);
        const int n = map.Width();
        return gametest::Cells(map.astar->FindPath(from, to, true)) == reference.Find(0, 0, n - 1, n - 1);
    }
    eng::Engine engine;
    std::vector<std::string> rows;
    gametest::AstarMap map;
    eng::Vector3 from, to;
};

void BM_AstarUncachedCornerToCorner(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    Stage stage(static_cast<int>(state.range(0)));
    stage.map.astar->usePathCaching = false;
    if (!stage.MatchesReference()) {
        state.SkipWithError("the path differs from the documented search");
        return;
    }
    size_t length = 0;
    for (auto _ : state) {
        InGameAstar::Path path = stage.map.astar->FindPath(stage.from, stage.to, true);
        length = path ? path->size() : 0;
        benchmark::DoNotOptimize(path);
    }
    state.counters["cells"] = static_cast<double>(stage.map.Width() * stage.map.Height());
    state.counters["path"] = static_cast<double>(length);
}
BENCHMARK(BM_AstarUncachedCornerToCorner)->Arg(32)->Arg(100)->Arg(316)->Unit(benchmark::kMicrosecond);

void BM_AstarCachedCornerToCorner(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    Stage stage(static_cast<int>(state.range(0)));
    if (!stage.MatchesReference()) {
        state.SkipWithError("the path differs from the documented search");
        return;
    }
    for (auto _ : state) {
        InGameAstar::Path path = stage.map.astar->FindPath(stage.from, stage.to, true);
        benchmark::DoNotOptimize(path);
    }
    state.counters["cells"] = static_cast<double>(stage.map.Width() * stage.map.Height());
}
BENCHMARK(BM_AstarCachedCornerToCorner)->Arg(32)->Arg(100)->Arg(316)->Unit(benchmark::kNanosecond);

} // namespace

namespace {

// The same query through the search written plainly (linear lists), for comparison on the same run.
void BM_AstarPlainReferenceCornerToCorner(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    Stage stage(static_cast<int>(state.range(0)));
    gametest::ReferenceAstar reference(stage.map);
    const int n = stage.map.Width();
    for (auto _ : state) {
        auto path = reference.Find(0, 0, n - 1, n - 1);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BM_AstarPlainReferenceCornerToCorner)->Arg(32)->Arg(100)->Unit(benchmark::kMicrosecond);

} // namespace

namespace {

// A frame's heat decay on a stage where one corner-to-corner path was handed out: the cost follows the
// heated cells, not the size of the grid.
void BM_AstarHeatDecayOnePath(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    Stage stage(static_cast<int>(state.range(0)));
    InGameAstar::Path path = stage.map.astar->FindPath(stage.from, stage.to, true);
    if (!path) {
        state.SkipWithError("no path");
        return;
    }
    // Enough heat that the path stays hot through every timed frame.
    for (int i = 0; i < 100; ++i) {
        stage.map.astar->RegisterPathUsage(path);
    }
    for (auto _ : state) {
        stage.map.astar->DecayHeatmap(1e-6f);
    }
    state.counters["cells"] = static_cast<double>(stage.map.Width() * stage.map.Height());
    state.counters["hot"] = static_cast<double>(path->size());
}
BENCHMARK(BM_AstarHeatDecayOnePath)->Arg(32)->Arg(100)->Arg(316)->Unit(benchmark::kNanosecond);

} // namespace
