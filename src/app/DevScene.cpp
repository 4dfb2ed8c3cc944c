/*
 * Runs one developer scene on an engine the caller owns and turns the result into an exit status.
 * It chooses a renderer, lends it to the render service, loads the scene, steps it in fixed steps
 * and may write a screenshot. Without PELLORIN_DEV_TOOLS the whole body is replaced by one that
 * prints a message and returns 2.
 */
#include "app/DevScene.h"

#include <cstdio>

#ifdef PELLORIN_DEV_TOOLS
#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"

#include <chrono>
#include <memory>
#include <thread>

namespace {
constexpr double kStep = 1.0 / 60.0;
constexpr int kDefaultHeadlessFrames = 120;
} // namespace

int RunDevScene(eng::Engine& engine, const DevSceneRun& run) {
    std::unique_ptr<eng::SdlRenderer> renderer;
    eng::SdlRenderer::Options ro;
    // Headless without a screenshot leaves renderer null, so the later code must allow for that.
    if (run.headless) {
        if (!run.screenshot.empty()) {
            ro.mode = eng::SdlRenderer::Mode::Offscreen;
            renderer = std::make_unique<eng::SdlRenderer>(ro);
        }
    } else {
        ro.keepFrames = !run.screenshot.empty();
        renderer = std::make_unique<eng::SdlRenderer>(ro);
    }
    engine.Service<eng::RenderService>().SetRenderer(renderer.get());
    // The service holds a plain pointer to a local renderer, so each return goes through here to
    // clear it first.
    const auto leave = [&engine](int status) {
        engine.Service<eng::RenderService>().SetRenderer(nullptr);
        return status;
    };
    if (engine.Service<eng::AssetService>().LoadScene("Dev/" + run.name) == nullptr) {
        std::fprintf(stderr, "pellorin: there is no developer scene '%s'\n", run.name.c_str());
        return leave(1);
    }
    // A windowed run can still get an offscreen renderer; with no window to close, it plays a
    // counted number of frames too. renderer is set whenever headless is false, so the dereference
    // holds.
    if (run.headless || renderer->IsOffscreen()) {
        const int frames = run.frames >= 0 ? run.frames : kDefaultHeadlessFrames;
        for (int i = 0; i < frames; ++i) {
            engine.Step(kStep);
        }
    } else {
        eng::SdlPlatform platform(renderer.get());
        for (int frame = 0; !platform.QuitRequested() && (run.frames < 0 || frame < run.frames); ++frame) {
            platform.PumpEvents();
            const auto start = std::chrono::steady_clock::now();
            engine.Step(kStep);
            // The wait is measured from before the step, so a step of 5 ms sleeps about 11.7 ms
            // more.
            std::this_thread::sleep_until(start + std::chrono::duration<double>(kStep));
        }
    }
    if (!run.screenshot.empty()) {
        if (renderer == nullptr || !renderer->SaveScreenshot(run.screenshot)) {
            std::fprintf(stderr, "pellorin: could not write the screenshot %s\n", run.screenshot.c_str());
            return leave(1);
        }
        std::printf("pellorin: screenshot written to %s\n", run.screenshot.c_str());
    }
    return leave(0);
}

#else

int RunDevScene(eng::Engine& /*engine*/, const DevSceneRun& run) {
    std::fprintf(stderr, "pellorin: --dev-scene %s: this build has no developer tools\n", run.name.c_str());
    return 2;
}

#endif
