// The battle's busiest moments for its effects: a fan signature's frames with thirty damage texts alive, and
// the in-battle manager list for a large collection.
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/stage/SignatureSkillFx.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60;

// Waits for a play as the battle engine does.
class Runner : public eng::Behaviour {
public:
    bool done = false;
    eng::Routine Run(eng::Routine play) {
        co_await play;
        done = true;
    }
};

// One frame of a fan signature (three volleys of ten) over ten fighters' positions, with thirty damage texts
// in flight. Budget: logic, tweens and layout under 2 ms a frame.
void BM_FanSignatureFrame(benchmark::State& state) {
    benchsupport::GameRig rig({.name = "battle-fx"});
    if (!rig.ok) {
        state.SkipWithError("no game rig");
        return;
    }
    rig.root->InitGameSystem();
    eng::GameObject* root = eng::GameObject::Create("Signature");
    auto* fx = root->AddComponent<SignatureSkillFx>();
    eng::GameObject* projectile = eng::GameObject::Create("Projectile", root->transform());
    projectile->SetActive(false);
    eng::GameObject* hit = eng::GameObject::Create("Hit", root->transform());
    hit->SetActive(false);
    fx->pf_Projectile = projectile;
    fx->pf_Hit = hit;
    fx->isFan = true;
    fx->fanVolleyCount = 3;
    fx->fanCountMin = fx->fanCountMax = 10;
    auto* runner = eng::GameObject::Create("Runner")->AddComponent<Runner>();
    std::vector<eng::Vector3> targets;
    for (int i = 0; i < 5; ++i) {
        targets.push_back({2.3f, 3.f - 1.45f * static_cast<float>(i), 0.f});
    }
    int frames = 0;
    for (auto _ : state) {
        if (frames % 120 == 0) {
            runner->StartCoroutine(
                runner->Run(fx->Play({-2.3f, 0.f, 0.f}, nullptr, targets, "", {}, {}, {}, {}, nullptr, {})));
            for (int t = 0; t < 30; ++t) {
                ProjectUtility::ShowBattleDamageText(std::to_string(100 + t), eng::Color::White(),
                                                     {static_cast<float>(t % 6) * 0.5f, 0.f, 0.f}, 1.f, 0.f, true);
            }
        }
        rig.engine.Step(kStep);
        ++frames;
    }
}
BENCHMARK(BM_FanSignatureFrame)->Unit(benchmark::kMicrosecond);

// Redrawing the in-battle list over a collection of owned managers (1k and 10k entries sorted). Budget: the
// 60 managers of a full collection under 2 ms.
void BM_SortBattleManagers(benchmark::State& state) {
    benchsupport::GameRig rig({.name = "battle-list"});
    if (!rig.ok) {
        state.SkipWithError("no game rig");
        return;
    }
    rig.root->InitGameSystem();
    std::vector<int> owned;
    for (int i = 0; i < state.range(0); ++i) {
        owned.push_back(1 + i % 16);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(PopupBattle::SortedManagers(owned));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SortBattleManagers)->Arg(60)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace
