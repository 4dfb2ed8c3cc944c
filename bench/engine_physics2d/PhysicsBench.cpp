// A stage of n colliders cleared at once (a battle's end, a scene change): every collider leaves the
// queries. The cost must grow no faster than the stage.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ClearStageOfColliders(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    eng::Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        eng::GameObject* stage = eng::GameObject::Create("Stage");
        for (int i = 0; i < n; ++i) {
            eng::GameObject* holder = eng::GameObject::Create("Collider", stage->transform());
            holder->transform()->SetPosition({0.01f * static_cast<float>(i % 97), 0.f, 0.f});
            holder->AddComponent<eng::BoxCollider2D>()->size = {1.f, 1.f};
        }
        state.ResumeTiming();
        eng::Object::DestroyImmediate(stage);
    }
    if (!eng::Physics2D::OverlapPointAll({0.f, 0.f}).empty()) {
        state.SkipWithError("a cleared collider is still found");
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ClearStageOfColliders)->Arg(1000)->Arg(4000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
