#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

constexpr int kTweens = 500;
constexpr double kDt = 1.0 / 60.0;

// 500 transform moves running (endless yoyo), advanced by one whole engine frame.
void BM_Step500TransformTweens(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < kTweens; ++i) {
        eng::Transform* t = eng::GameObject::Create("moved")->transform();
        eng::DOLocalMove(t, {static_cast<float>(i), 1.0f, 0.0f}, 1.0f).SetLoops(-1, eng::LoopType::Yoyo);
    }
    engine.Step(kDt); // past the frame they were made in
    for (auto _ : state) {
        engine.Step(kDt);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Step500TransformTweens);

// The tween step alone: 500 plain float tweens through the manager.
void BM_Update500FloatTweens(benchmark::State& state) {
    eng::Engine engine;
    std::vector<float> values(kTweens);
    for (float& v : values) {
        eng::DOTween::To<float>([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1.0f)
            .SetLoops(-1, eng::LoopType::Yoyo);
    }
    engine.Step(kDt);
    auto& manager = engine.Service<eng::TweenManager>();
    for (auto _ : state) {
        manager.Update(kDt, kDt);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Update500FloatTweens);

// 100 sequences of 5 transform steps each (500 tweens), advanced by one engine frame.
void BM_Step100SequencesOf5(benchmark::State& state) {
    eng::Engine engine;
    for (int i = 0; i < kTweens / 5; ++i) {
        eng::Transform* t = eng::GameObject::Create("sequenced")->transform();
        eng::SequenceHandle seq = eng::DOTween::Sequence();
        for (int k = 0; k < 5; ++k) {
            seq.Append(eng::DOLocalMoveX(t, static_cast<float>(k), 0.2f));
        }
        seq.SetLoops(-1, eng::LoopType::Yoyo);
    }
    engine.Step(kDt);
    for (auto _ : state) {
        engine.Step(kDt);
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
}
BENCHMARK(BM_Step100SequencesOf5);

} // namespace

namespace {

// Effects end by killing the tweens of their objects: with `objects` objects each moving, every object's
// kill by target, one after another (as a battle's end clears its effects). Each kill costs its own
// tweens, not every tween that runs.
void BM_KillByTargetEach(benchmark::State& state) {
    eng::Engine engine;
    const int objects = static_cast<int>(state.range(0));
    std::vector<eng::Transform*> moved;
    for (int i = 0; i < objects; ++i) {
        moved.push_back(eng::GameObject::Create("moved")->transform());
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (eng::Transform* t : moved) {
            eng::DOLocalMove(t, {1.0f, 1.0f, 0.0f}, 1.0f).SetLoops(-1, eng::LoopType::Yoyo);
        }
        engine.Step(kDt);
        state.ResumeTiming();
        for (eng::Transform* t : moved) {
            eng::DOKill(t);
        }
    }
    state.SetComplexityN(objects);
}
BENCHMARK(BM_KillByTargetEach)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

} // namespace
