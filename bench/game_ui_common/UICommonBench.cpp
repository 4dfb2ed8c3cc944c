// The recycling list under a fling, the badge model's build and recount, and a frame of tween scripts.
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/ui_common/RecycleScrollRect.h"
#include "game/ui_common/TestSlot.h"
#include "game/ui_common/TweenScriptComponent.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Step length in seconds for every engine step in this file that replays tween scripts, about
// 0.0167 s.
constexpr double kDt = 1.0 / 60.0;

// ---- the recycling list ----

// A 3-column list, 10 lines of 100 units high in view (36 slots), over n numbered rows.
struct ListRig {
    explicit ListRig(int n) {
        eng::GameObject* canvas = eng::RectTransform::CreateObject("Canvas");
        canvas->AddComponent<eng::Canvas>();
        auto* view = static_cast<eng::RectTransform*>(
            eng::RectTransform::CreateObject("List", canvas->transform())->transform());
        // The view is 900 wide for three 300-unit columns and 1000 high for ten 100-unit lines.
        // The 36 slots make twelve lines, two more than fit in view. The fling benchmark
        // hard-codes the ten lines, so a change of height here must be carried over there.
        view->SetSizeDelta({900.f, 1000.f});
        list = view->gameObject()->AddComponent<RecycleScrollRect>();
        list->horizontal = false;
        list->vertical = true;
        list->DivCnt = 3;
        auto* content =
            static_cast<eng::RectTransform*>(eng::RectTransform::CreateObject("Content", view)->transform());
        // With anchors and pivot at the top centre, a growing anchored y raises the content and
        // brings later lines into view.
        content->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
        content->SetPivot({0.5f, 1.f});
        list->content = content;
        eng::GameObject* slot = eng::RectTransform::CreateObject("Slot", canvas->transform());
        static_cast<eng::RectTransform*>(slot->transform())->SetSizeDelta({300.f, 100.f});
        slot->AddComponent<eng::Image>();
        slot->AddComponent<eng::Button>();
        slot->AddComponent<TestSlot>();
        eng::RectTransform::CreateObject("Label", slot->transform())->AddComponent<eng::Text>();
        // The template stays inactive under the canvas, outside the content.
        slot->SetActive(false);
        // Registered before SetSlotObject, so a slot bound while the list is being built already
        // reaches the listener.
        list->AddListener([](int index, eng::GameObject* go) { go->GetComponent<TestSlot>()->Set(index, index); });
        list->SetSlotObject(slot, n);
        // Lines rounded up, so a partly filled last line counts: 1000 items give 1002 / 3 = 334.
        rows = (n + 2) / 3;
    }
    RecycleScrollRect* list = nullptr;
    int rows = 0;
};

// One frame of a fast fling (three lines a frame) through n items, back and forth: the recycling pass
// with its rebinds and re-placement.
void BM_RecycleFlingFrame(benchmark::State& state) {
    eng::Engine engine;
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    ListRig rig(static_cast<int>(state.range(0)));
    eng::RectTransform* content = rig.list->content.Get();
    // Slot count right after the build; the created_after_build counter is the growth beyond it, 0
    // when recycling makes no new slots.
    const size_t pool = rig.list->GetSlotList().size();
    // The offset at which the last ten lines fill the view: 1000 items have 334 lines, so (334 -
    // 10) * 100 = 32400.
    const float end = static_cast<float>(rig.rows - 10) * 100.f;
    float y = 0.f;
    float step = 300.f;
    for (auto _ : state) {
        y += step;
        // Turns back at either end without leaving the range. From 32400 the step gives 32700,
        // past the end; the step becomes -300 and y becomes 32700 - 600 = 32100. At the top, -300
        // becomes 300 in the same way.
        if (y > end || y < 0.f) {
            step = -step;
            y += 2.f * step;
        }
        content->SetAnchoredPosition({0.f, y});
        // Called directly instead of stepping the engine, so the timing holds the list's own pass
        // and not a whole frame.
        rig.list->CalculatePosition();
    }
    state.counters["slots"] = static_cast<double>(pool);
    state.counters["created_after_build"] = static_cast<double>(rig.list->GetSlotList().size() - pool);
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_RecycleFlingFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// ---- the badge model ----

using benchsupport::AssetsRoot;

// A game root with a loaded fresh game over the shipped tables, in a throwaway data folder.
class RootRig {
public:
    RootRig() {
        // mkdtemp writes the unique suffix into this buffer, so it must be a writable array and
        // not a string literal.
        char pattern[] = "/tmp/pellorin-badges-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        // Set before Load, which has to look in this folder for the save.
        eng::DataFolder::SetOverride(folder_);
        eng::Log::SetMinimumLevel(eng::LogLevel::Error);
        engine_.Service<eng::AssetService>().SetRoot(AssetsRoot());
        // Tables are shared by the whole process, so those of an earlier benchmark are dropped
        // before new ones are made, after the asset root is set.
        Tables::Release();
        Tables::CreateNow();
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        root->UserData().Load();
    }
    ~RootRig() {
        // The destructor body runs before the members are destroyed, so the tables go while the
        // engine still exists.
        Tables::Release();
        eng::Log::SetMinimumLevel(eng::LogLevel::Info);
        eng::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    // The constructor ignores what Load returns; a failure shows here instead. Benchmarks must
    // check this first, because they dereference both pointers.
    bool Ready() const { return Tables::Instance() != nullptr && root->UserData().CurMode != nullptr; }

    GameRoot* root = nullptr;

private:
    std::filesystem::path folder_;
    eng::Engine engine_;
};

// Create: 19 entries, 8 currency subscriptions, every rule computed.
void BM_BadgeCreate(benchmark::State& state) {
    RootRig rig;
    if (!rig.Ready()) {
        state.SkipWithError("no tables or player data (set PELLORIN_ASSETS)");
        return;
    }
    GameNotificationSystem& badges = rig.root->GameNotification();
    for (auto _ : state) {
        // Repeated on the same system, so from the second iteration on it measures a rebuild over
        // existing state.
        badges.Create();
    }
}
BENCHMARK(BM_BadgeCreate)->Unit(benchmark::kMicrosecond);

// An emerald change recomputing the spawner-shop badge over n shop rows, every one unlocked and out of reach
// (so every row is asked).
void BM_SpawnerShopRecount(benchmark::State& state) {
    RootRig rig;
    if (!rig.Ready()) {
        state.SkipWithError("no tables or player data (set PELLORIN_ASSETS)");
        return;
    }
    std::string csv = "_idx,_spawner_name,_spawner_level,_need_merge_quest,_need_currency_type,_need_currency_idx,"
                      "_need_currency_value\n";
    for (int i = 0; i < state.range(0); ++i) {
        // Row i = 3 reads 9003,x,1,1,1,8,1000000: even rows ask for currency 7 and odd rows for 8,
        // each at a price of 1000000.
        csv += std::to_string(9000 + i) + ",x,1,1,1," + (i % 2 == 0 ? "7" : "8") + ",1000000\n";
    }
    Tables::Instance()->LoadTableText("Spawner_Shop", csv, "bench");
    // Quest 100 is past the quest 1 that every row requires, which leaves the price as the only
    // obstacle.
    rig.root->UserData().CurMode->StageData.Mergedata.Mergequestidx = 100;
    GameNotificationSystem& badges = rig.root->GameNotification();
    // Comes after the table and the quest are in place, so the badges are first computed from
    // them.
    badges.Create();
    auto& emerald = rig.root->UserData().CurMode->StageData.CurrencySlot(ConfigEnums::CurrencyID::Emerald);
    int value = 0;
    for (auto _ : state) {
        // Successive values always differ (998, 999, 0, 1), so each call is a real change, and
        // they stay far below the price of 1000000.
        emerald.SetValue(++value % 1000);
    }
    benchmark::DoNotOptimize(badges.GetData(GameNotificationSystem::NotificationCategory::SpawnerShop)->on.Value());
}
BENCHMARK(BM_SpawnerShopRecount)->Arg(5)->Arg(20)->Arg(80)->Unit(benchmark::kMicrosecond);

// ---- tween scripts ----

// n components of four steps (scale up, scale back, a relative move, a callback wait) replayed together,
// with that frame's tween update.
void BM_TweenScriptReplayFrame(benchmark::State& state) {
    eng::Engine engine;
    std::vector<TweenScriptComponent*> scripts;
    for (int i = 0; i < state.range(0); ++i) {
        eng::GameObject* go = eng::GameObject::Create("Fx");
        // Inactive until the script is filled in, so activation finds AutoPlay off and all four
        // steps present.
        go->SetActive(false);
        auto* script = go->AddComponent<TweenScriptComponent>();
        script->AutoPlay = false;
        TweenScriptComponent::TweenInfo up;
        up.TweenType = TweenScriptComponent::Type::Scale;
        up.To = {1.2f, 1.2f, 1.f};
        up.Duration = 0.1f;
        // Copies the type and the 0.1 s duration from the first step, so that one must be complete
        // by now.
        TweenScriptComponent::TweenInfo back = up;
        back.To = {1.f, 1.f, 1.f};
        back.Delay = 0.05f;
        TweenScriptComponent::TweenInfo rise;
        rise.TweenType = TweenScriptComponent::Type::MoveY;
        rise.isRelative = true;
        rise.Value = 40.f;
        rise.Duration = 0.3f;
        TweenScriptComponent::TweenInfo wait;
        wait.TweenType = TweenScriptComponent::Type::DelayCallback;
        wait.Delay = 0.5f;
        script->Tweens = {up, back, rise, wait};
        go->SetActive(true);
        scripts.push_back(script);
    }
    // Takes the new objects' first frame out of the timing.
    engine.Step(kDt);
    for (auto _ : state) {
        for (TweenScriptComponent* script : scripts) {
            // Only one frame of about 0.017 s passes between replays, less than the first step's
            // 0.1 s, so scripts are replayed while still under way.
            script->Play();
        }
        engine.Step(kDt);
    }
    // Counts components, not frames: 10 iterations over 50 scripts are 500 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_TweenScriptReplayFrame)->Arg(50)->Arg(200)->Arg(800)->Unit(benchmark::kMicrosecond);

} // namespace
