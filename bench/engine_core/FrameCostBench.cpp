// What a frame costs as a late game piles up objects it isn't using: hidden screens, pooled rows and parked
// units keep their behaviours registered, and lists are emptied a whole parent at a time.
// Budgets: a step with 2,000 live and 100,000 inactive behaviours within 1.5x of the 2,000 live alone;
// clearing 10,000 children of one parent under 2 ms, growing linearly.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/RenderService.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UIService.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

class Spinner : public eng::Behaviour {
public:
    float angle = 0;

protected:
    void Update() override { angle += 90.f * eng::Time::DeltaTime(); }
    void LateUpdate() override { angle *= 0.999f; }
};

// A behaviour with nothing to do each frame (most components of a pooled row are like this).
class Quiet : public eng::Behaviour {};

void MakeLive(int count) {
    for (int i = 0; i < count; ++i) {
        eng::GameObject::Create("Live")->AddComponent<Spinner>();
    }
}

// Hidden behaviours as a late game has them: a third under deactivated screens, a third disabled, a third
// active but without a per-frame callback.
void MakeHidden(int count) {
    eng::GameObject* hiddenScreen = eng::GameObject::Create("HiddenScreen");
    for (int i = 0; i < count; ++i) {
        switch (i % 3) {
        case 0:
            eng::GameObject::Create("Row", hiddenScreen->transform())->AddComponent<Spinner>();
            break;
        case 1:
            eng::GameObject::Create("Parked")->AddComponent<Spinner>()->SetEnabled(false);
            break;
        default:
            eng::GameObject::Create("Static")->AddComponent<Quiet>();
            break;
        }
    }
    hiddenScreen->SetActive(false);
}

void BM_Step2000Live(benchmark::State& state) {
    eng::Engine engine;
    MakeLive(2000);
    engine.Step(1.0 / 60);
    for (auto _ : state) {
        engine.Step(1.0 / 60);
    }
}
BENCHMARK(BM_Step2000Live)->Unit(benchmark::kMicrosecond);

void BM_Step2000LiveWithHidden(benchmark::State& state) {
    eng::Engine engine;
    MakeHidden(static_cast<int>(state.range(0)));
    MakeLive(2000);
    engine.Step(1.0 / 60);
    for (auto _ : state) {
        engine.Step(1.0 / 60);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Step2000LiveWithHidden)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// Services are looked up by type all over the frame (every tween helper, every canvas, every renderer).
void BM_FindService(benchmark::State& state) {
    eng::Engine engine;
    engine.Service<eng::UIService>();
    engine.Service<eng::RenderService>();
    engine.Service<eng::TweenManager>();
    for (auto _ : state) {
        benchmark::DoNotOptimize(engine.FindService<eng::RenderService>());
        benchmark::DoNotOptimize(engine.FindService<eng::UIService>());
    }
}
BENCHMARK(BM_FindService);

// A list emptied row by row the way screens do it (Destroy each child), the rows going at the frame's end.
void BM_ClearChildrenOfOneParent(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Engine engine;
    eng::GameObject* list = eng::GameObject::Create("List");
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < count; ++i) {
            eng::GameObject::Create("Row", list->transform())->AddComponent<Quiet>();
        }
        engine.Step(1.0 / 60);
        state.ResumeTiming();
        for (int i = 0; i < list->ChildCount(); ++i) {
            eng::Object::Destroy(list->GetChild(i));
        }
        engine.Step(1.0 / 60);
    }
    if (list->ChildCount() != 0) {
        state.SkipWithError("the rows were not all removed");
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_ClearChildrenOfOneParent)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
