#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIService.h"
#include "game/framework/UISystem.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/ui_common/ClickEffect.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/IconTextEffect.h"
#include "game/ui_common/SpriteAnimation.h"
#include "game/ui_common/SpriteFlipbook.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;

using benchsupport::AssetsRoot;

// A root with the UI roots start-up gives it, a world camera, and the shipped effect templates.
class World {
public:
    World() {
        eng::Log::SetMinimumLevel(eng::LogLevel::Error);
        RegisterGameComponents();
        engine.Service<eng::AssetService>().SetRoot(AssetsRoot());
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        engine.Step(kFrame);
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
        cameraObject->AddComponent<eng::Camera>();
        eng::GameObject* canvas = eng::RectTransform::CreateObject("MainCanvas", root->transform());
        root->MainCanvas = canvas->AddComponent<eng::Canvas>();
        mainUI = eng::RectTransform::CreateObject("MainUI", canvas->transform())->transform();
        eng::GameObject* worldObject = eng::RectTransform::CreateObject("WorldCanvas", root->transform());
        auto* world = worldObject->AddComponent<eng::Canvas>();
        world->renderMode = eng::RenderMode::WorldSpace;
        root->UISystem().SetMainUI(mainUI);
        root->UISystem().SetWorldCanvas(world);
    }
    ~World() { eng::Log::SetMinimumLevel(eng::LogLevel::Info); }
    EffectSystem& Effects() { return root->EffectSystem(); }
    int Instances() const {
        return static_cast<int>(mainUI->gameObject()->GetComponentsInChildren<ClickEffect>(true).size());
    }
    // Pooled click rings, ended and free.
    void WarmClicks(int count) {
        std::vector<ClickEffect*> made;
        for (int i = 0; i < count; ++i) {
            Effects().MultiPlay<ClickEffect>({}, 1.f, [&](ClickEffect* e) { made.push_back(e); });
        }
        engine.Step(kFrame);
        for (ClickEffect* e : made) {
            Effects().ReturnMultiEffect(e);
        }
    }

    eng::Engine engine;
    GameRoot* root = nullptr;
    eng::Transform* mainUI = nullptr;
    std::vector<std::unique_ptr<eng::Sprite>> sprites;
};

// Requests from a warm pool, all in one frame; no object is made after the warm-up.
void BM_MultiPlayFromAWarmPool(benchmark::State& state) {
    const int requests = static_cast<int>(state.range(0));
    World world;
    world.WarmClicks(requests);
    const int before = world.Instances();
    std::vector<ClickEffect*> played;
    played.reserve(requests);
    for (auto _ : state) {
        for (int i = 0; i < requests; ++i) {
            world.Effects().MultiPlay<ClickEffect>({1.f, 2.f, 0.f}, 1.f, [&](ClickEffect* e) { played.push_back(e); });
        }
        state.PauseTiming();
        for (ClickEffect* e : played) {
            world.Effects().ReturnMultiEffect(e);
        }
        played.clear();
        state.ResumeTiming();
    }
    world.engine.Step(kFrame);
    state.counters["made"] = world.Instances() - before;
    state.counters["per_request"] = benchmark::Counter(static_cast<double>(requests) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MultiPlayFromAWarmPool)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The pool's own part: instances without a template's animation to restart, made in code and filed free.
class BareEffect : public Effect {};

void BM_MultiPlayBareFromAWarmPool(benchmark::State& state) {
    const int requests = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < requests; ++i) {
        auto* effect = eng::GameObject::Create("Bare", world.mainUI)->AddComponent<BareEffect>();
        world.Effects().ReturnMultiEffect<BareEffect>(effect);
    }
    std::vector<BareEffect*> played;
    played.reserve(requests);
    for (auto _ : state) {
        for (int i = 0; i < requests; ++i) {
            world.Effects().MultiPlay<BareEffect>({1.f, 2.f, 0.f}, 1.f, [&](BareEffect* e) { played.push_back(e); });
        }
        state.PauseTiming();
        for (BareEffect* e : played) {
            world.Effects().ReturnMultiEffect<BareEffect>(e);
        }
        played.clear();
        state.ResumeTiming();
    }
    state.counters["per_request"] = benchmark::Counter(static_cast<double>(requests) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_MultiPlayBareFromAWarmPool)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A late-game frame: pooled effects in use (a third following targets), sprite animations, flipbooks and
// two icon flights; the same frame without them is BM_EmptyWorldFrame.
void LateGame(World& world, int scale) {
    std::vector<std::unique_ptr<eng::Sprite>>* frames = &world.sprites;
    for (int i = 0; i < 4; ++i) {
        frames->push_back(std::make_unique<eng::Sprite>("f" + std::to_string(i), "", eng::Rect(0.f, 0.f, 16.f, 16.f)));
    }
    std::vector<eng::GameObject*> targets;
    for (int i = 0; i < 100 * scale; ++i) {
        targets.push_back(eng::GameObject::Create("Believer"));
    }
    for (int i = 0; i < 300 * scale; ++i) {
        eng::Transform* follow = i < 100 * scale ? targets[i]->transform() : nullptr;
        // Kept in use for the whole run: they count their life and never end.
        world.Effects().MultiPlay<IconTextEffect>(
            {0.f, 0.f, 0.f}, 1.f,
            [](IconTextEffect* e) {
                e->SetAutoRemove(true, 1e6f);
                e->action_endCB = [] {};
            },
            follow);
    }
    for (int i = 0; i < 200 * scale; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Character");
        go->SetActive(false);
        auto* anim = go->AddComponent<SpriteAnimation>();
        anim->srenderer = go->AddComponent<eng::SpriteRenderer>();
        AnimationInfo walk;
        walk.aniName = "Walk";
        walk.atlasType = Atlas::Atlas_Character;
        for (auto& f : *frames) {
            AniSpriteInfo frame;
            frame.sprite.asset = f.get();
            walk.list.push_back(frame);
        }
        anim->infos.push_back(walk);
        anim->OnAwakePlayAniName = "Walk";
        go->SetActive(true);
    }
    for (int i = 0; i < 100 * scale; ++i) {
        eng::GameObject* go = eng::GameObject::Create("Flag");
        go->SetActive(false);
        go->AddComponent<eng::SpriteRenderer>();
        auto* book = go->AddComponent<SpriteFlipbook>();
        std::vector<eng::Sprite*> sprites;
        for (auto& f : *frames) {
            sprites.push_back(f.get());
        }
        go->SetActive(true);
        book->Play(sprites);
    }
    world.engine.Step(kFrame);
}

// More flights at a larger scale, not longer ones: a burst staggers its icons, so one burst of 4× the icons
// lasts about 4× as long and overlaps the next ones, which would grow the icons in flight by far more than 4×.
void StartFlights(World& world, eng::Sprite* sprite, int scale) {
    for (int i = 0; i < scale; ++i) {
        world.Effects().StartMoveCustomIcon(sprite, {0.f, 0.f, 0.f}, {500.f, 900.f, 0.f}, 40, 1.f, false);
        world.Effects().StartMoveCurveIcon(sprite, {0.f, 0.f, 0.f}, {3.f, 5.f, 0.f}, 15, 1.f, 1.f, 0.05f);
    }
}

// Out of line so that a profiler can collect the measured frames alone (callgrind --toggle-collect).
[[gnu::noinline]] void MeasuredFrame(World& world) {
    world.engine.Step(kFrame);
}

constexpr int kSteadyAfterFrames = 300;

void BM_LateGameEffectFrame(benchmark::State& state) {
    const int scale = static_cast<int>(state.range(0));
    World world;
    LateGame(world, scale);
    eng::Sprite coin("Coin", "", eng::Rect(0.f, 0.f, 64.f, 64.f));
    int frame = 0;
    StartFlights(world, &coin, scale);
    // Measured from the steady state on: the effects' opening scripts have played out and the flights of
    // several starts overlap, however few iterations a run has.
    for (; frame < kSteadyAfterFrames; ++frame) {
        world.engine.Step(kFrame);
        if ((frame + 1) % 60 == 0) {
            StartFlights(world, &coin, scale);
        }
    }
    for (auto _ : state) {
        MeasuredFrame(world);
        // A burst lasts a few seconds: start new ones every second so every measured frame has some.
        if (++frame % 60 == 0) {
            state.PauseTiming();
            StartFlights(world, &coin, scale);
            state.ResumeTiming();
        }
    }
    state.counters["in_use"] = static_cast<double>(world.Effects().InUse().size());
    state.counters["tweens"] = eng::DOTween::TotalActiveTweens();
    state.counters["icons_in_flight"] = static_cast<double>(world.Effects().FlyingImages().size());
    state.counters["passes_ordered"] = eng::UIService::Current()->LastFrameStats().passesOrdered;
}
BENCHMARK(BM_LateGameEffectFrame)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMicrosecond);

void BM_EmptyWorldFrame(benchmark::State& state) {
    World world;
    for (auto _ : state) {
        world.engine.Step(kFrame);
    }
}
BENCHMARK(BM_EmptyWorldFrame)->Unit(benchmark::kMicrosecond);

// Projectiles with trails in flight: one frame's tween update (the move, the shrink and the trail width of
// each, and their hide timers).
void BM_ProjectileFlightTweens(benchmark::State& state) {
    const int shots = static_cast<int>(state.range(0));
    World world;
    for (int i = 0; i < shots; ++i) {
        world.Effects().ShowBattleProjectileEffect(BattleEffectKey::Rifle, {0.f, 0.f, 0.f}, {8.f, 8.f, 0.f}, 1000.f,
                                                   2.f, 0.1f, {}, 0.5f);
    }
    // Tweens first update in the frame after the one that made them.
    world.engine.Step(kFrame);
    world.engine.Step(kFrame);
    eng::TweenManager* tweens = eng::TweenManager::Current();
    for (auto _ : state) {
        tweens->Update(kFrame, kFrame);
    }
    state.counters["tweens"] = eng::DOTween::TotalActiveTweens();
    state.counters["icons_in_flight"] = static_cast<double>(world.Effects().FlyingImages().size());
}
BENCHMARK(BM_ProjectileFlightTweens)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

} // namespace
