#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DataFolder.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/stage/Facility_Altar.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/FollowerCamp.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameBeliever.h"
#include "game/world/stage/InGameLord.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

constexpr double kFrame = 1.0 / 60.0;

using benchsupport::AssetsRoot;

// The shipped Stage_01 with every facility open and `believers` believers at work spread over them (the
// Gate's cap raised to hold them), six followers in the camp (the extra-follower package) and Cohesion for the
// Altar. The root is built in code: the frames are the world's, without start-up or drawing.
class InitiationWorld {
public:
    explicit InitiationWorld(int believers) {
        char pattern[] = "/tmp/pellorin-initiation-bench-XXXXXX";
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
        for (int idx = 1; idx <= 20; ++idx) {
            FacilityData& data = *root_->FacilitySystem().GetFacilityData(idx);
            data.Isopen.SetValue(true);
            data.Rank = 1;
            data.Level = 1;
        }
        // The Gate's highest rank and level: room for every believer of the bench.
        FacilityData& gate = *root_->FacilitySystem().GetFacilityData(1);
        gate.Rank = 3;
        gate.Level = 10;
        root_->CharacterSystem().RefreshBelieverMaxCount();
        StageData& stage = root_->UserData().CurMode->StageData;
        stage.Missiondata.Chapter.SetValue(3);
        for (int currency = 3; currency <= 24; ++currency) {
            stage.CurrencySlot(static_cast<ConfigEnums::CurrencyID>(currency))
                .SetValue(eng::BigInteger::Parse("1000000000000000000000"));
        }
        root_->ShopSystem().IsPackageFollowerAdd.SetValue(true);
        root_->FollowerCampSystem().FullRechargeFollowerCount(false);
        stage.Believercount.SetValue(believers);
        world_ = eng::GameObject::Create("InGameBase")->AddComponent<InGameBase>();
        for (int i = 0; i < 60 && world_->Stage() == nullptr; ++i) {
            Step();
        }
        if (world_->Stage() == nullptr) {
            return;
        }
        const std::vector<Facility_Base*> facilities = world_->Stage()->GetFacilityList();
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
        altar_ = dynamic_cast<Facility_Altar*>(world_->Stage()->GetFacility(5));
        // Into the loops' steady state, the camp's six standing in it.
        for (int i = 0; i < 600; ++i) {
            Step();
        }
        ready_ = altar_ != nullptr && world_->GetLord() != nullptr &&
                 world_->Stage()->GetFollowerCamp()->GetActiveFollowers().size() == 6;
    }
    ~InitiationWorld() {
        // The clock lives with the engine: set back while it is still there.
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
    bool InScene() const { return root_->CharacterSystem().IsFollowerChanging; }
    // A new scene with a full camp and the Cohesion it takes.
    bool StartScene() {
        root_->UserData().CurMode->StageData.CurrencySlot(ConfigEnums::CurrencyID::Cohesion).SetValue(100);
        root_->FollowerCampSystem().FullRechargeFollowerCount(false);
        for (int i = 0; i < 180; ++i) {
            Step();
        }
        return altar_->StartInitiation();
    }
    size_t Believers() const { return world_->Believers().size(); }

private:
    std::filesystem::path folder_;
    eng::ManualClock clock_;
    std::unique_ptr<eng::Engine> engine_;
    GameRoot* root_ = nullptr;
    InGameBase* world_ = nullptr;
    Facility_Altar* altar_ = nullptr;
    bool ready_ = false;
};

// One frame while the Altar's scene runs: the audience walking and clapping, six followers, the lord, the
// countdown and the drum's tweens, over the working world. Budget: 300 believers under 1 ms (median).
void BM_AltarInitiationFrame(benchmark::State& state) {
    eng::Log::SetMinimumLevel(eng::LogLevel::Error);
    InitiationWorld world(static_cast<int>(state.range(0)));
    if (!world.Ready() || !world.StartScene()) {
        state.SkipWithError("the stage or its scene did not come up");
        return;
    }
    int scenes = 1;
    for (auto _ : state) {
        if (!world.InScene()) {
            state.PauseTiming();
            if (!world.StartScene()) {
                state.SkipWithError("the next scene did not start");
                break;
            }
            ++scenes;
            state.ResumeTiming();
        }
        world.Step();
    }
    state.counters["believers"] = static_cast<double>(world.Believers());
    state.counters["scenes"] = scenes;
    eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
BENCHMARK(BM_AltarInitiationFrame)
    ->Arg(30)
    ->Arg(300)
    ->Arg(3000)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
