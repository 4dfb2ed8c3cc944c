/*
 * Times a whole engine step over 2,000 small behaviours, and a single read through a Ref to a live
 * component.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

namespace {

// About as much work as a small game behaviour does per frame.
class Spinner : public eng::Behaviour {
public:
    float angle = 0;

protected:
    void Update() override { angle += 90.f * eng::Time::DeltaTime(); }
};

void BM_StepOf2000Behaviours(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < 2000; ++i) {
        eng::GameObject::Create("Spinner")->AddComponent<Spinner>();
    }
    // One step runs untimed, so the first frame of the new behaviours is not in the figure.
    engine.Step(1.0 / 60);
    for (auto _ : state) {
        engine.Step(1.0 / 60);
    }
}
BENCHMARK(BM_StepOf2000Behaviours)->Unit(benchmark::kMicrosecond);

void BM_RefDereference(benchmark::State& state) {
    eng::Engine engine;
    eng::Ref<Spinner> ref = eng::GameObject::Create("S")->AddComponent<Spinner>();
    for (auto _ : state) {
        // Without DoNotOptimize the unused pointer would let the compiler empty the loop.
        benchmark::DoNotOptimize(ref.Get());
    }
}
BENCHMARK(BM_RefDereference);

} // namespace
