#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

struct IdleClient final : eng::AnimatorService::Client {
    void AdvanceFrame(float, float) override {}
};

// A world's worth of animators joining and then all leaving in the order they joined, as when the world
// is torn down: the whole cost of registering and unregistering N clients.
void BM_AnimatorServiceAddThenRemoveAll(benchmark::State& state) {
    eng::Engine engine;
    auto& service = engine.Service<eng::AnimatorService>();
    eng::Behaviour* owner = eng::GameObject::Create("owner")->AddComponent<eng::Animator>();
    std::vector<IdleClient> clients(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        for (IdleClient& c : clients) {
            service.Add(owner, &c);
        }
        for (IdleClient& c : clients) {
            service.Remove(&c);
        }
        benchmark::DoNotOptimize(service.Count());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimatorServiceAddThenRemoveAll)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

// The same through real components: N animated objects made, then destroyed one by one.
void BM_DestroyAnimatedObjects(benchmark::State& state) {
    eng::Engine engine;
    std::vector<eng::GameObject*> objects(static_cast<size_t>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        for (eng::GameObject*& o : objects) {
            o = eng::GameObject::Create("animated");
            o->AddComponent<eng::Animator>();
        }
        state.ResumeTiming();
        for (eng::GameObject* o : objects) {
            eng::Object::DestroyImmediate(o);
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DestroyAnimatedObjects)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);

} // namespace
