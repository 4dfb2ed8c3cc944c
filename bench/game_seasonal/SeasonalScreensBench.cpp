// The seasonal screens on the shipped templates: the HUD's once-a-second redraw with its missions, and the box
// page's results over 20, 1k and 10k cards, so a cost that grows with the results shows.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/PageGacha_Seasonal.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// The game root over the shipped tables with the first season entered and its first three stalls open.
class SeasonScreensRig : public benchsupport::GameRig {
public:
    SeasonScreensRig() : GameRig({.name = "seasonal-screens", .now = eng::DateTime(2026, 6, 5, 12, 0, 0)}) {
        if (!ok) {
            return;
        }
        root->InitGameSystem();
        root->SeasonalSystem().StartNewSeason();
        root->UserData().WaitForSave();
        for (int idx = 1; idx <= 3; ++idx) {
            root->SeasonalSystem().OpenFacility(idx);
        }
        root->SeasonalMissionSystem().InitMissionData();
    }
    template <class T>
    T* Instantiate() {
        eng::GameObject* object = engine.Service<eng::AssetService>().Instantiate(UISystem::GetUIPath<T>());
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
};

// The HUD's mission rows and milestone bar redrawn, as a claim or a score change does. Budget: under 0.5 ms.
void BM_SeasonalHudRedrawMissionsAndMilestone(benchmark::State& state) {
    SeasonScreensRig rig;
    HudSeasonal* hud = rig.ok ? rig.Instantiate<HudSeasonal>() : nullptr;
    if (hud == nullptr) {
        state.SkipWithError("no tables, no season or no HUD template");
        return;
    }
    for (auto _ : state) {
        hud->RedrawMission();
        hud->RedrawMilestone();
        hud->RedrawPackage();
    }
    benchmark::DoNotOptimize(hud->list_MissionItems.size());
}
BENCHMARK(BM_SeasonalHudRedrawMissionsAndMilestone)->Unit(benchmark::kMicrosecond);

// The box page laid out for N results of seasonal coins. Budget: under 2 ms at 20.
void BM_SeasonalGachaSetInfo(benchmark::State& state) {
    SeasonScreensRig rig;
    PageGacha_Seasonal* page = rig.ok ? rig.Instantiate<PageGacha_Seasonal>() : nullptr;
    if (page == nullptr) {
        state.SkipWithError("no tables, no season or no box page template");
        return;
    }
    std::vector<SeasonalSystem::BoxRewardInfo> results(static_cast<std::size_t>(state.range(0)));
    for (std::size_t i = 0; i < results.size(); ++i) {
        results[i] = {static_cast<int>(ConfigEnums::RewardType::Currency),
                      static_cast<int>(ConfigEnums::CurrencyID::Seasonal_Coin), eng::BigInteger(static_cast<int>(i))};
    }
    for (auto _ : state) {
        page->SetInfo(2, results);
    }
    benchmark::DoNotOptimize(page->Rewards().size());
}
BENCHMARK(BM_SeasonalGachaSetInfo)->Arg(20)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
