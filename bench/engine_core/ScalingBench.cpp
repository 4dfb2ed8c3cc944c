// How scene teardown and cloning grow with the number of objects. Both must stay linear: a full world
// changes scene in one frame, and pools clone whole hierarchies.
// Budgets: a 10,000-object scene with one routine per object torn down in under 20 ms; a 4,000-child
// clone with three references per child under 5 ms. The plain teardown (no routines) is the reference.
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

#include <benchmark/benchmark.h>

namespace {

// Waits for as long as the scene lives, like a game object's idle loop.
class Idler : public eng::Behaviour {
protected:
    void Start() override { StartCoroutine(Idle()); }

private:
    static eng::Routine Idle() {
        while (true) {
            co_await eng::WaitForSeconds(1.0);
        }
    }
};

// A child that points at its parent, its previous sibling and a component of its own.
class Linked : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> parent;
    eng::Ref<eng::GameObject> previous;
    eng::Ref<eng::Transform> self;

    void Serialize(eng::Fields& f) override {
        Behaviour::Serialize(f);
        f.Field("parent", parent);
        f.Field("previous", previous);
        f.Field("self", self);
    }
};

void Teardown(benchmark::State& state, bool withRoutines) {
    const int count = static_cast<int>(state.range(0));
    eng::Engine engine;
    for (auto _ : state) {
        state.PauseTiming();
        eng::Scene* scene = engine.CreateScene("World");
        engine.SetActiveScene(scene);
        for (int i = 0; i < count; ++i) {
            eng::GameObject* go = eng::GameObject::Create("Unit");
            if (withRoutines) {
                go->AddComponent<Idler>();
            }
        }
        engine.Step(1.0 / 60); // Start runs: every routine is waiting
        state.ResumeTiming();
        engine.UnloadScene(scene);
    }
    state.SetComplexityN(count);
}

void BM_SceneTeardownWithRoutines(benchmark::State& state) {
    Teardown(state, true);
}
BENCHMARK(BM_SceneTeardownWithRoutines)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_SceneTeardownPlain(benchmark::State& state) {
    Teardown(state, false);
}
BENCHMARK(BM_SceneTeardownPlain)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(10000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_CloneChildrenWithThreeReferences(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    eng::Engine engine;
    eng::GameObject* original = eng::GameObject::Create("Pool");
    eng::GameObject* previous = nullptr;
    for (int i = 0; i < count; ++i) {
        eng::GameObject* child = eng::GameObject::Create("Child", original->transform());
        auto* linked = child->AddComponent<Linked>();
        linked->parent = original;
        linked->previous = previous;
        linked->self = child->transform();
        previous = child;
    }
    for (auto _ : state) {
        eng::GameObject* copy = eng::GameObject::Instantiate(original);
        benchmark::DoNotOptimize(copy);
        state.PauseTiming();
        eng::Object::DestroyImmediate(copy);
        state.ResumeTiming();
    }
    state.SetComplexityN(count);
}
BENCHMARK(BM_CloneChildrenWithThreeReferences)
    ->Arg(1000)
    ->Arg(4000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
