// The tutorial's own costs: a frame with a tap step and a padded highlight on a moving target, starting a
// 30-step scenario, advancing one step, and registering and destroying targets (1k, 10k, 40k).
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/root/GameRoot.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/tutorial/screens/TutorialEntity.h"
#include "game/tutorial/screens/TutorialEntityClickWait.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Each benchmark sets up its own game rig, reports an error and returns when the rig has no data,
// and drives tutorial components on objects built in code. Scenarios are assembled in a fixed
// order: the steps go under a root, then a TutorialMap is added to that root, then StartMap()
// runs, so the children exist by the time it starts. Where frames matter, the loop advances them
// itself with engine steps of kFrame.
constexpr double kFrame = 1.0 / 60.0;

// The RectTransform is supplied at creation, which is what makes the unchecked cast of transform()
// in the frame benchmark valid.
eng::GameObject* UiObject(const std::string& name, eng::Transform* parent) {
    return eng::GameObject::Create(name, parent, std::make_unique<eng::RectTransform>());
}

// A scenario of `steps` waiting steps built in code, as a template would hold them.
eng::GameObject* Scenario(int steps) {
    eng::GameObject* root = UiObject("Scenario", nullptr);
    for (int i = 0; i < steps; ++i) {
        eng::GameObject* step = UiObject("step", root->transform());
        // Switched off before its component is added, so the step starts out inactive and its turn
        // is left to the map.
        step->SetActive(false);
        step->AddComponent<TutorialEntityWaitTime>()->waitTime = 1000.f;
    }
    return root;
}

void BM_TutorialFrameWithTapAndPaddedFocus(benchmark::State& state) {
    benchsupport::GameRig rig({.name = "tutorial"});
    if (!rig.ok) {
        state.SkipWithError("no game data");
        return;
    }
    eng::GameObject* target = UiObject("target", nullptr);
    target->AddComponent<TutorialRegister>()->AddData(TutorialIdent::BattlePowerInfo);
    eng::GameObject* root = UiObject("Scenario", nullptr);
    eng::GameObject* tap = UiObject("tap", root->transform());
    tap->SetActive(false);
    tap->AddComponent<TutorialEntityClickWait>();
    eng::GameObject* focusObj = UiObject("focus", root->transform());
    auto* focus = focusObj->AddComponent<TutorialEntityFocus>();
    focus->id = TutorialIdent::BattlePowerInfo;
    focus->IsPadding = true;
    // Started by hand, once its target is registered and its id and padding are set, so the
    // highlight runs alongside the tap step instead of waiting for a turn.
    focus->StartEntity();
    auto* map = root->AddComponent<TutorialMap>();
    map->StartMap();
    auto* rect = static_cast<eng::RectTransform*>(target->transform());
    float x = 0.f;
    for (auto _ : state) {
        // x climbs by 1 up to 101 (at 100 the test is still false) and then returns to 0, so the
        // target moves in every frame.
        x = x > 100.f ? 0.f : x + 1.f;
        rect->SetAnchoredPosition({x, 0.f});
        rig.engine.Step(kFrame);
    }
}
BENCHMARK(BM_TutorialFrameWithTapAndPaddedFocus)->Unit(benchmark::kMicrosecond);

void BM_TutorialStartThirtySteps(benchmark::State& state) {
    benchsupport::GameRig rig({.name = "tutorial"});
    if (!rig.ok) {
        state.SkipWithError("no game data");
        return;
    }
    // Building the 30 steps and adding the map count towards the time along with StartMap(); the
    // teardown alone is excluded.
    for (auto _ : state) {
        eng::GameObject* root = Scenario(30);
        auto* map = root->AddComponent<TutorialMap>();
        benchmark::DoNotOptimize(map->StartMap());
        state.PauseTiming();
        eng::Object::DestroyImmediate(root);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TutorialStartThirtySteps)->Unit(benchmark::kMillisecond);

void BM_TutorialAdvanceOneStep(benchmark::State& state) {
    benchsupport::GameRig rig({.name = "tutorial"});
    if (!rig.ok) {
        state.SkipWithError("no game data");
        return;
    }
    // More waiting steps than the bench takes: each iteration finishes one and the runner starts the next.
    eng::GameObject* root = Scenario(1100);
    auto* map = root->AddComponent<TutorialMap>();
    map->StartMap();
    for (auto _ : state) {
        if (TutorialEntity* current = map->curEntity.Get()) {
            current->Done();
        }
        rig.engine.Step(kFrame);
    }
}
// The fixed count must stay below the 1100 steps built above: 1000 rounds finish at most 1000
// steps, so the scenario cannot run out and leave idle frames in the figure.
BENCHMARK(BM_TutorialAdvanceOneStep)->Unit(benchmark::kMicrosecond)->Iterations(1000);

void BM_TutorialRegisterAndDestroy(benchmark::State& state) {
    benchsupport::GameRig rig({.name = "tutorial"});
    if (!rig.ok) {
        state.SkipWithError("no game data");
        return;
    }
    const int cycles = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < cycles; ++i) {
            eng::GameObject* row = eng::GameObject::Create("row");
            row->AddComponent<TutorialRegister>()->AddData(TutorialIdent::ItemManager);
            // No frame is stepped here, so the row is destroyed at once, keeping one alive at a
            // time.
            eng::Object::DestroyImmediate(row);
        }
    }
    // Feeds the growth fit over the three sizes; at a constant cost per cycle, 40000 takes 40
    // times as long as 1000.
    state.SetComplexityN(cycles);
}
BENCHMARK(BM_TutorialRegisterAndDestroy)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

} // namespace
