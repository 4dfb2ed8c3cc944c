// The main HUD and the world's panels: their share of a late-game frame, one level-up press, and the HUD's
// show sequence with every content open.
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/Camera.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/ChapterUI.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameBeliever.h"
#include "game/world/stage/Ingame_GuideClick.h"
#include "game/world/stage/UpgradeUI.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kSawmill = 3;

using benchsupport::AssetsRoot;

// Stage_01 late in the game: all 20 facilities open at rank 2 with their panels, believers at work, every
// stock full, the Sawmill's upgrade panel open, the chapter bubble over a facility, both guide pointers
// shown and the main HUD up; a camera over the middle. Built in code, without start-up or drawing.
class LateWorld {
public:
    explicit LateWorld(int believers) {
        char pattern[] = "/tmp/pellorin-hud-bench-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        eng::DataFolder::SetOverride(folder_);
        engine_ = std::make_unique<eng::Engine>();
        engine_->SetRealtimeClock(&clock_);
        RegisterGameComponents();
        engine_->Service<eng::AssetService>().SetRoot(AssetsRoot());
        Tables::Release();
        Tables::CreateNow();
        root_ = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        root_->UserData().Load();
        TimeSystem::SetClock(eng::DateTime(2026, 3, 10, 12, 0, 0));
        root_->InitGameSystem();
        StageData& stage = root_->UserData().CurMode->StageData;
        stage.Missiondata.Chapter.SetValue(7);
        for (int idx = 1; idx <= 20; ++idx) {
            FacilityData& data = *root_->FacilitySystem().GetFacilityData(idx);
            data.Isopen.SetValue(true);
            data.Rank = 2;
            data.Level = 1;
        }
        for (int currency = 2; currency <= 24; ++currency) {
            stage.CurrencySlot(static_cast<ConfigEnums::CurrencyID>(currency))
                .SetValue(eng::BigInteger::Parse("1000000000000000000000000000000"));
        }
        eng::GameObject* cameraObject = eng::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0.f, 0.f, -10.f});
        cameraObject->AddComponent<eng::Camera>()->orthographicSize = 12.f;
        world_ = eng::GameObject::Create("InGameBase")->AddComponent<InGameBase>();
        for (int i = 0; i < 60 && (world_->Stage() == nullptr || root_->UISystem().GetUI<HUDTotal>() == nullptr); ++i) {
            Step();
        }
        InGameBaseStage* stageObject = world_->Stage();
        if (stageObject == nullptr || root_->UISystem().GetUI<HUDTotal>() == nullptr) {
            return;
        }
        const std::vector<Facility_Base*> facilities = stageObject->GetFacilityList();
        for (int i = 0; i < believers; ++i) {
            Facility_Base* facility = facilities[static_cast<size_t>(i) % facilities.size()];
            const int slot = i / static_cast<int>(facilities.size());
            world_->LoadBeliever(
                [facility, slot](InGameBeliever* believer) {
                    believer->transform()->SetPosition(facility->GetWorkPos(slot));
                    believer->gameObject()->SetActive(true);
                    believer->StartTargetFacility(facility, slot);
                },
                true);
        }
        for (int i = 0; i < 10; ++i) {
            Step();
        }
        if (UpgradeUI* upgrade = stageObject->FacilityUpgradeUI()) {
            upgrade->SetInfo(stageObject->GetFacility(kSawmill));
        }
        if (ChapterUI* bubble = stageObject->ChapterUI()) {
            bubble->SetInfo(stageObject->GetFacility(20));
        }
        stageObject->ShowGuideClickUI(true, {2.f, 2.f, 0.f}, 1.f);
        stageObject->ShowGuideClickUI_2(true, {-2.f, 2.f, 0.f}, 2.f);
        // Into the loops' steady state.
        for (int i = 0; i < 300; ++i) {
            Step();
        }
        ready_ = true;
    }
    ~LateWorld() {
        TimeSystem::ResetClock();
        engine_.reset();
        Tables::Release();
        eng::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    void Step() {
        clock_.Advance(kFrame);
        engine_->Step(kFrame);
    }
    bool Ready() const { return ready_; }
    GameRoot& Root() { return *root_; }
    InGameBaseStage& Stage() { return *world_->Stage(); }
    // Switches every panel holder and the HUD on or off (the frame without them is the reference).
    void SetPanels(bool on) {
        UISystem& ui = root_->UISystem();
        ui.SetFloatingUIActive<FacilityUI>(on);
        ui.SetFloatingUIActive<BuildUI>(on);
        ui.SetFloatingUIActive<UpgradeUI>(on);
        ui.SetFloatingUIActive<ChapterUI>(on);
        ui.SetFloatingUIActive<Ingame_GuideClick>(on);
        root_->UISystem().GetUI<HUDTotal>()->gameObject()->SetActive(on);
    }

private:
    std::filesystem::path folder_;
    eng::ManualClock clock_;
    std::unique_ptr<eng::Engine> engine_;
    GameRoot* root_ = nullptr;
    InGameBase* world_ = nullptr;
    bool ready_ = false;
};

// One frame of the late-game world, with (1) and without (0) the panels and the HUD: the difference is
// their per-frame work. Budget: under 0.3 ms.
void BM_LateWorldFrame(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    LateWorld world(static_cast<int>(state.range(0)));
    if (!world.Ready()) {
        state.SkipWithError("the world did not load");
        return;
    }
    world.SetPanels(state.range(1) != 0);
    for (int i = 0; i < 10; ++i) {
        world.Step();
    }
    for (auto _ : state) {
        world.Step();
    }
    state.counters["panels"] = static_cast<double>(state.range(1));
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_LateWorldFrame)
    ->Args({30, 0})
    ->Args({30, 1})
    ->Args({300, 0})
    ->Args({300, 1})
    ->Unit(benchmark::kMicrosecond);

// A quiet frame of the late-game world with extra copies of a facility's panel, the HUD shown (1) or hidden (0):
// the difference is the HUD's areas and every world panel's look at them. Nothing of the HUD moves, so the areas
// should not change ("area changes" per frame) and no panel should look again; the cost should not grow with the
// panels beyond their own frame.
void BM_HudAreasQuietFrame(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    LateWorld world(30);
    if (!world.Ready()) {
        state.SkipWithError("the world did not load");
        return;
    }
    const Facility_Base* sawmill = world.Stage().GetFacility(kSawmill);
    const eng::GameObject* original =
        sawmill != nullptr && sawmill->FacilityUI() != nullptr ? sawmill->FacilityUI()->gameObject() : nullptr;
    if (original == nullptr) {
        state.SkipWithError("the Sawmill has no panel");
        return;
    }
    for (int64_t i = 0; i < state.range(0); ++i) {
        eng::GameObject::Instantiate(original, original->transform()->Parent(), true);
    }
    HUDTotal& hud = *world.Root().UISystem().GetUI<HUDTotal>();
    hud.gameObject()->SetActive(state.range(1) != 0);
    for (int i = 0; i < 30; ++i) {
        world.Step();
    }
    const uint64_t before = hud.ScreenAreasVersion();
    int64_t frames = 0;
    for (auto _ : state) {
        world.Step();
        ++frames;
    }
    state.counters["area changes"] =
        frames > 0 ? static_cast<double>(hud.ScreenAreasVersion() - before) / static_cast<double>(frames) : 0.0;
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_HudAreasQuietFrame)
    ->Args({40, 0})
    ->Args({40, 1})
    ->Args({160, 0})
    ->Args({160, 1})
    ->Unit(benchmark::kMicrosecond);

// One level-up press on the open upgrade panel: the cost check, the payment, the level, and the redraws of
// the upgrade panel, the facility's panel and the task rows. Budget: median under 0.3 ms.
void BM_LevelUpPress(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    LateWorld world(30);
    if (!world.Ready()) {
        state.SkipWithError("the world did not load");
        return;
    }
    UpgradeUI& panel = *world.Stage().FacilityUpgradeUI();
    FacilityData& sawmill = *world.Root().FacilitySystem().GetFacilityData(kSawmill);
    for (auto _ : state) {
        panel.OnClick_LevelUp();
        if (sawmill.Level >= 9) {
            state.PauseTiming();
            sawmill.Level = 1;
            panel.RedrawInfo();
            state.ResumeTiming();
        }
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_LevelUpPress)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The HUD's show sequence (every return from the merge board) with every content open: the content
// buttons, the chapter strip, the task rows, the ad and package buttons and the buff watch. Budget: 2 ms.
void BM_HudShowSequence(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    LateWorld world(30);
    if (!world.Ready()) {
        state.SkipWithError("the world did not load");
        return;
    }
    // The store-review flag opens every content that has a row.
    world.Root().IsIOS_IAP_Review = true;
    HUDTotal& hud = *world.Root().UISystem().GetUI<HUDTotal>();
    for (auto _ : state) {
        hud.OnShowBefore();
    }
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_HudShowSequence)->Unit(benchmark::kMicrosecond);

} // namespace
