#include "engine/render/Renderer.h"
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A 64 x 64 picture with an opaque body and a transparent border, like most sprites.
std::string MakeSpritePng() {
    const fs::path path = fs::temp_directory_path() / "pellorin_bench_sprite.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    const SDL_Rect body{8, 8, 48, 48};
    SDL_FillRect(s, &body, SDL_MapRGBA(s->format, 220, 160, 60, 255));
    IMG_SavePNG(s, path.string().c_str());
    SDL_FreeSurface(s);
    return path.string();
}

// One frame of a busy screen through the offscreen renderer: 1,000 sprites (a quarter of them turned,
// some tinted and mirrored) and 200 labels drawn from 50 distinct texts, as a shop list or a world full
// of price tags would be. The frame budget at 60 fps is 16.7 ms.
void BM_OffscreenFrameOf1000SpritesAnd200Texts(benchmark::State& state) {
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    eng::SdlRenderer renderer(options);
    const std::string png = MakeSpritePng();
    const eng::TextureInfo texture = renderer.LoadTexture(png);
    fs::remove(png);
    const eng::Vector2Int screen = renderer.ScreenSize();

    std::vector<eng::DrawQuad> quads(1000);
    for (size_t i = 0; i < quads.size(); ++i) {
        const float cx = static_cast<float>((i * 97) % static_cast<size_t>(screen.x));
        const float cy = static_cast<float>((i * 193) % static_cast<size_t>(screen.y));
        const float angle = i % 4 == 0 ? static_cast<float>(i % 360) * 0.0174533f : 0.f;
        const float half = 24.f;
        const float c = std::cos(angle) * half, s = std::sin(angle) * half;
        eng::DrawQuad& q = quads[i];
        q.corners[0] = {cx - c + s, cy - s - c};
        q.corners[1] = {cx + c + s, cy + s - c};
        q.corners[2] = {cx + c - s, cy + s + c};
        q.corners[3] = {cx - c - s, cy - s + c};
        q.texture = texture.id;
        q.color = i % 3 == 0 ? eng::Color(1.f, 0.8f, 0.8f) : eng::Color::White();
        q.flipX = i % 5 == 0;
    }
    std::vector<std::string> labels;
    for (int i = 0; i < 50; ++i) {
        labels.push_back("Gold " + std::to_string(1000 + i * 37) + " / Lv." + std::to_string(i));
    }
    eng::TextStyle style;
    style.fontSize = 22.f;

    auto frame = [&] {
        renderer.BeginFrame(eng::Color(0.1f, 0.1f, 0.15f));
        for (const eng::DrawQuad& q : quads) {
            renderer.Draw(q);
        }
        for (int i = 0; i < 200; ++i) {
            const float x = static_cast<float>((i * 53) % (screen.x - 200));
            const float y = static_cast<float>((i * 131) % (screen.y - 30));
            renderer.DrawText(labels[static_cast<size_t>(i) % labels.size()], eng::Rect(x, y, 200.f, 30.f), style);
        }
        renderer.EndFrame();
    };
    frame(); // the labels' first rasterisation is a one-off, not part of a steady frame
    for (auto _ : state) {
        frame();
    }
    state.counters["sprites"] = 1000;
    state.counters["texts"] = 200;
}
BENCHMARK(BM_OffscreenFrameOf1000SpritesAnd200Texts)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true); // mean, median and spread of the repetitions

// Two screens the player switches between every half second, 200 labels each, under a HUD of 20 counters that
// show a new number every frame (income ticking). One-off numbers must not push the other screen's labels out
// of the text cache, or every switch rasterises them all again.
void BM_OffscreenFramesWithChangingCounters(benchmark::State& state) {
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    eng::SdlRenderer renderer(options);
    const eng::Vector2Int screen = renderer.ScreenSize();
    std::vector<std::string> screens[2];
    for (int s = 0; s < 2; ++s) {
        for (int i = 0; i < 200; ++i) {
            screens[s].push_back((s == 0 ? "Manager " : "Facility ") + std::to_string(i) + " Lv." +
                                 std::to_string(i % 50));
        }
    }
    eng::TextStyle style;
    style.fontSize = 22.f;
    long long income = 123456789;
    int frameNo = 0;
    auto frame = [&] {
        const auto& labels = screens[(frameNo / 30) % 2];
        renderer.BeginFrame(eng::Color(0.1f, 0.1f, 0.15f));
        for (size_t i = 0; i < labels.size(); ++i) {
            const float x = static_cast<float>((i * 53) % static_cast<size_t>(screen.x - 200));
            const float y = static_cast<float>((i * 131) % static_cast<size_t>(screen.y - 30));
            renderer.DrawText(labels[i], eng::Rect(x, y, 200.f, 30.f), style);
        }
        for (int c = 0; c < 20; ++c) {
            income += 7919;
            renderer.DrawText(std::to_string(income + c), eng::Rect(10.f, 30.f * static_cast<float>(c), 200.f, 30.f),
                              style);
        }
        renderer.EndFrame();
        ++frameNo;
    };
    for (int i = 0; i < 60; ++i) {
        frame(); // both screens seen once
    }
    for (auto _ : state) {
        frame();
    }
    state.counters["cached_blocks"] = static_cast<double>(renderer.TextCacheSize());
}
BENCHMARK(BM_OffscreenFramesWithChangingCounters)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
