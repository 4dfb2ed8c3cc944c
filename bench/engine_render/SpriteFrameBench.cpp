// A late-game world is mostly still: buildings, tiles and parked units that don't move from one frame to
// the next, with a few walkers among them. The frame must cost what changed, not what exists.
// Budgets (null renderer, 10,000 sprites): nothing moved under 1 ms; 1 % moved under 1.5 ms.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

struct World {
    eng::NullRenderer renderer;
    std::vector<std::unique_ptr<eng::Sprite>> sprites;
    std::vector<eng::Transform*> movers;
};

// count sprites on a grid in view, in a few orders and at a few depths; every hundredth one walks when
// moving is on.
void Build(World& world, int count) {
    world.renderer.RegisterTexture("world.png", 1024, 1024);
    auto& service = eng::Engine::Get().Service<eng::RenderService>();
    service.SetRenderer(&world.renderer);
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.f, 0.f, -10.f});
    cam->AddComponent<eng::Camera>()->orthographicSize = 10.f;
    for (int i = 0; i < 8; ++i) {
        world.sprites.push_back(std::make_unique<eng::Sprite>("tile" + std::to_string(i), "world.png",
                                                              eng::Rect(64.f * i, 0.f, 64.f, 64.f),
                                                              eng::Vector2{0.5f, 0.f}, 64.f));
    }
    const int columns = static_cast<int>(std::sqrt(static_cast<float>(count))) + 1;
    eng::GameObject* root = eng::GameObject::Create("World");
    for (int i = 0; i < count; ++i) {
        eng::GameObject* go = eng::GameObject::Create("s", root->transform());
        const float x = static_cast<float>(i % columns) / static_cast<float>(columns) * 10.f - 5.f;
        const float y = static_cast<float>(i / columns) / static_cast<float>(columns) * 18.f - 9.f;
        go->transform()->SetLocalPosition({x, y, static_cast<float>(i % 3) * 0.1f});
        auto* r = go->AddComponent<eng::SpriteRenderer>();
        r->SetSprite(world.sprites[static_cast<size_t>(i) % world.sprites.size()].get());
        r->sortingOrder = i % 7;
        if (i % 100 == 0) {
            world.movers.push_back(go->transform());
        }
    }
}

void Run(benchmark::State& state, bool move) {
    eng::Engine engine;
    World world;
    const int count = static_cast<int>(state.range(0));
    Build(world, count);
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    float t = 0.f;
    int64_t prepared = 0, sorted = 0, frames = 0;
    const eng::RenderService& service = engine.Service<eng::RenderService>();
    for (auto _ : state) {
        if (move) {
            t += 1.f / 60.f;
            for (size_t k = 0; k < world.movers.size(); ++k) {
                eng::Transform* m = world.movers[k];
                eng::Vector3 p = m->LocalPosition();
                p.y += std::sin(t + static_cast<float>(k)) * 0.01f;
                m->SetLocalPosition(p);
            }
        }
        engine.Step(1.0 / 60);
        prepared += service.LastFrameStats().renderersPrepared;
        sorted += service.LastFrameStats().renderersSorted;
        ++frames;
    }
    // Per frame: how many sprites had their geometry computed and their place sorted again.
    state.counters["prepared"] = static_cast<double>(prepared) / static_cast<double>(std::max<int64_t>(frames, 1));
    state.counters["sorted"] = static_cast<double>(sorted) / static_cast<double>(std::max<int64_t>(frames, 1));
    if (world.renderer.LastFrame().quads != count) {
        state.SkipWithError("the frame did not draw every sprite");
    }
    state.SetComplexityN(count);
    engine.Service<eng::RenderService>().SetRenderer(nullptr);
}

void BM_SpriteFrameNothingMoved(benchmark::State& state) {
    Run(state, false);
}
BENCHMARK(BM_SpriteFrameNothingMoved)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_SpriteFrameOnePercentMoved(benchmark::State& state) {
    Run(state, true);
}
BENCHMARK(BM_SpriteFrameOnePercentMoved)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace
