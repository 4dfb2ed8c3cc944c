// The season rules on the shipped tables: a delivery to the collector, facility prices and income at the top
// level, the total income per second, and a box opened a hundred times.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// A game root over the shipped tables, the clock in the first season, the season entered with its five
// facilities at level 600 and its seven managers at level 5, in a throwaway data folder.
class SeasonRig : public benchsupport::GameRig {
public:
    SeasonRig() : GameRig({.name = "seasonal", .now = eng::DateTime(2026, 6, 5, 12, 0, 0)}) {
        if (!ok) {
            return;
        }
        root->InitGameSystem();
        Seasons().StartNewSeason();
        root->UserData().WaitForSave();
        SeasonalSeasonData& season = root->UserData().Seasonaldata.Curseason;
        for (const Seasonal_Facility_InfoData* info : Seasons().GetFacilityInfoList(season.Themeidx)) {
            season.Facilitydata[info->_index] = {info->_index, 600, 5, 0, true};
        }
        for (const Seasonal_Manager_InfoData* info : Seasons().GetManagerInfoList(season.Themeidx)) {
            season.Managerdata[info->_index] = {info->_index, 5, 0, {}};
        }
        ok = season.Facilitydata.size() == 5 && season.Managerdata.size() == 7;
    }
    SeasonalSystem& Seasons() { return root->SeasonalSystem(); }
};

// One delivery: the score, the clear count over the 60 step rows before and after, the mission feed.
// Budget: median under 5 µs.
void BM_SeasonalDeliveryToCollector(benchmark::State& state) {
    SeasonRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables, no save or no season");
        return;
    }
    const eng::BigInteger stock(state.range(0));
    for (auto _ : state) {
        rig.Seasons().PutStockToCollector(stock);
    }
    benchmark::DoNotOptimize(rig.Seasons().GetMilestoneScore());
}
BENCHMARK(BM_SeasonalDeliveryToCollector)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The price of the next level and the income per cycle of facility 5 at level 600. Budget: under 20 µs each.
void BM_SeasonalFacilityUpgradeGold600(benchmark::State& state) {
    SeasonRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables, no save or no season");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.Seasons().GetFacilityUpgradeGold(5, 600));
    }
}
BENCHMARK(BM_SeasonalFacilityUpgradeGold600)->Unit(benchmark::kMicrosecond);

void BM_SeasonalFacilityIncome600(benchmark::State& state) {
    SeasonRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables, no save or no season");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.Seasons().GetFacilityIncome(5, 600));
    }
}
BENCHMARK(BM_SeasonalFacilityIncome600)->Unit(benchmark::kMicrosecond);

// Five facilities and seven managers. Budget: under 30 µs.
void BM_SeasonalTotalIncomePerSecond(benchmark::State& state) {
    SeasonRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables, no save or no season");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.Seasons().GetTotalIncomePerSecond());
    }
}
BENCHMARK(BM_SeasonalTotalIncomePerSecond)->Unit(benchmark::kMicrosecond);

// The six-slot premium box opened with a count of 100, every reward granted (the save is left to the caller).
// Budget: under 1 ms.
void BM_SeasonalOpenBox6x100(benchmark::State& state) {
    SeasonRig rig;
    const Seasonal_Box_RatioData* box = rig.ok ? rig.Seasons().GetBoxInfo(4) : nullptr;
    if (box == nullptr || box->_box_ratio_type.size() != 6) {
        state.SkipWithError("no six-slot box 4");
        return;
    }
    eng::Random::InitState(29);
    for (auto _ : state) {
        benchmark::DoNotOptimize(rig.Seasons().OpenBox(4, 100, false).size());
    }
}
BENCHMARK(BM_SeasonalOpenBox6x100)->Unit(benchmark::kMillisecond);

} // namespace

// ---- the stage ----

// Frames of the shipped seasonal stage with the five facilities automated and cycling, their five cats
// walking and every manager figure standing: game logic per frame at 60 fps (no drawing), over 1k and 10k
// frames so a cost that grows with the stage's running time shows. Budget: under 0.5 ms a frame.
void BM_SeasonalStageFrames(benchmark::State& state) {
    SeasonRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables, no save or no season");
        return;
    }
    eng::GameObject* object = rig.engine.Service<eng::AssetService>().Instantiate("Stage_Seasonal_1");
    InGameSeasonalStage* stage = object != nullptr ? object->GetComponent<InGameSeasonalStage>() : nullptr;
    if (stage == nullptr) {
        state.SkipWithError("no seasonal stage");
        return;
    }
    stage->Set();
    for (int i = 0; i < 10; ++i) {
        rig.engine.Step(1.0 / 60.0); // the panels arrive
    }
    const int64_t frames = state.range(0);
    for (auto _ : state) {
        for (int64_t i = 0; i < frames; ++i) {
            rig.engine.Step(1.0 / 60.0);
        }
    }
    state.SetItemsProcessed(state.iterations() * frames);
    benchmark::DoNotOptimize(rig.Seasons().GetMilestoneScore());
}
BENCHMARK(BM_SeasonalStageFrames)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
