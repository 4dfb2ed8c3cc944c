// The stage's upgrade panel on the shipped tables: one repeat of a held upgrade button (pay, level, missions, the
// panel's redraw, the save handed to the writer), from a low and from a high level.
#include "engine/base/BigInteger.h"
#include "engine/base/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/SeasonalUpgradeUI.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kFacility = 1;

// Budget: under 0.5 ms a repeat. The level climbs from the argument by one each repeat, restarting below the
// top so every repeat pays.
void BM_SeasonalHeldUpgradeRepeat(benchmark::State& state) {
    benchsupport::GameRig rig({.name = "seasonal-panels", .now = eng::DateTime(2026, 6, 5, 12, 0, 0)});
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    rig.root->InitGameSystem();
    SeasonalSystem& seasons = rig.root->SeasonalSystem();
    seasons.StartNewSeason();
    seasons.OpenFacility(kFacility);
    SeasonalFacilityData* facility = seasons.GetFacilityData(kFacility, false);
    if (facility == nullptr) {
        state.SkipWithError("the first facility did not open");
        return;
    }
    eng::GameObject* holder = eng::GameObject::Create("SeasonalUpgradeUI");
    SeasonalUpgradeUI* panel = holder->AddComponent<SeasonalUpgradeUI>();
    rig.engine.Step(1.0 / 60.0);
    panel->SetInfo(kFacility, {});
    const int from = static_cast<int>(state.range(0));
    const eng::BigInteger plenty = eng::BigInteger::Parse("1000000000000000000000000000000000000000000000000000");
    facility->Level = from;
    for (auto _ : state) {
        if (facility->Level >= from + 50) {
            state.PauseTiming();
            facility->Level = from;
            state.ResumeTiming();
        }
        seasons.AddCurrency(ConfigEnums::CurrencyID::Seasonal_Money, plenty);
        panel->OnClick_Upgrade();
    }
    benchmark::DoNotOptimize(facility->Level);
    rig.root->UserData().WaitForSave();
}
BENCHMARK(BM_SeasonalHeldUpgradeRepeat)->Arg(10)->Arg(500)->Unit(benchmark::kMicrosecond);

} // namespace
