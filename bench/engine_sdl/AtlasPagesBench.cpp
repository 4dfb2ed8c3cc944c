#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/sdl/SdlRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Every page of every atlas the build packed ($PELLORIN_PACKED_ASSETS, else this build's), largest
// first, with the pixels they decode to.
struct Pages {
    std::vector<std::string> paths;
    long long decodedBytes = 0;
    int largestSide = 0;
};
const Pages& PackedPages() {
    static const Pages pages = [] {
        Pages p;
        std::vector<std::pair<long long, std::string>> sized;
        const fs::path dir = fs::path(eng::AssetService::DefaultPackedRoot()) / "atlases";
        std::error_code ec;
        for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
            if (it->path().extension() != ".json") {
                continue;
            }
            const auto atlas = eng::SpriteAtlas::LoadFile(it->path().string());
            for (const std::string& path : atlas->ImagePaths()) {
                eng::Vector2Int size;
                if (eng::ReadImageSize(path, size)) {
                    sized.emplace_back(4LL * size.x * size.y, path);
                    p.decodedBytes += 4LL * size.x * size.y;
                    p.largestSide = std::max({p.largestSide, size.x, size.y});
                }
            }
        }
        std::sort(sized.rbegin(), sized.rend());
        for (const auto& s : sized) {
            p.paths.push_back(s.second);
        }
        return p;
    }();
    return pages;
}

eng::SdlRenderer::Options Offscreen() {
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    return options;
}

// The case's page count: its argument, or every page for 0. Skips the case (0) when nothing is packed.
size_t PagesAsked(benchmark::State& state, const Pages& all) {
    const size_t n = state.range(0) == 0 ? all.paths.size() : std::min<size_t>(state.range(0), all.paths.size());
    if (n == 0) {
        state.SkipWithError("no packed atlases: build pellorin_art");
    }
    return n;
}

// Times work alone in every iteration: making and dropping the renderer it is given are not counted.
template <class Work>
void TimeWithAFreshRenderer(benchmark::State& state, Work work) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            eng::SdlRenderer renderer(Offscreen());
            state.ResumeTiming();
            work(renderer);
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
}

// The first frame that shows the largest n pages when they are loaded as they are first drawn, on the
// game's thread: a mode's first screen waits for all of it. n = 0 is every page of every atlas.
void BM_FirstDrawDecodesAtlasPages(benchmark::State& state) {
    const Pages& all = PackedPages();
    const size_t n = PagesAsked(state, all);
    if (n == 0) {
        return;
    }
    TimeWithAFreshRenderer(state, [&](eng::SdlRenderer& renderer) {
        for (size_t i = 0; i < n; ++i) {
            benchmark::DoNotOptimize(renderer.LoadTexture(all.paths[i]));
        }
    });
    state.counters["pages"] = static_cast<double>(n);
    state.counters["decoded_MB"] = static_cast<double>(all.decodedBytes) / 1e6;
    state.counters["largest_side"] = all.largestSide;
}
BENCHMARK(BM_FirstDrawDecodesAtlasPages)->Arg(1)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same pages asked for ahead (as an atlas is loaded) and decoded off the game's thread while frames
// run at 60 fps: the iteration time is the longest frame until every page is a texture.
void BM_WorstFrameWhilePrefetchedPagesDecode(benchmark::State& state) {
    const Pages& all = PackedPages();
    const size_t n = PagesAsked(state, all);
    if (n == 0) {
        return;
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    int frames = 0;
    for (auto _ : state) {
        eng::SdlRenderer renderer(Offscreen());
        for (size_t i = 0; i < n; ++i) {
            renderer.PrefetchTexture(all.paths[i]);
        }
        double worst = 0.0;
        frames = 0;
        while (renderer.PendingPrefetches() > 0) {
            const auto start = std::chrono::steady_clock::now();
            renderer.BeginFrame(eng::Color::Black());
            renderer.EndFrame();
            worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            ++frames;
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        state.SetIterationTime(worst);
    }
    state.counters["pages"] = static_cast<double>(n);
    state.counters["frames"] = frames;
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_WorstFrameWhilePrefetchedPagesDecode)
    ->Arg(1)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// From asking for the pages ahead to every one a texture, with frames running back to back (as start-up
// runs them): what the atlases add to a start-up that takes no longer than this. Compare the first case
// of BM_FirstDrawDecodesAtlasPages, which pays the same pages on one thread.
void BM_EveryPrefetchedPageReady(benchmark::State& state) {
    const Pages& all = PackedPages();
    const size_t n = PagesAsked(state, all);
    if (n == 0) {
        return;
    }
    TimeWithAFreshRenderer(state, [&](eng::SdlRenderer& renderer) {
        for (size_t i = 0; i < n; ++i) {
            renderer.PrefetchTexture(all.paths[i]);
        }
        while (renderer.PendingPrefetches() > 0) {
            renderer.BeginFrame(eng::Color::Black());
            renderer.EndFrame();
        }
        for (size_t i = 0; i < n; ++i) {
            benchmark::DoNotOptimize(renderer.LoadTexture(all.paths[i]));
        }
    });
    state.counters["pages"] = static_cast<double>(n);
}
BENCHMARK(BM_EveryPrefetchedPageReady)
    ->Arg(1)
    ->Arg(4)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
