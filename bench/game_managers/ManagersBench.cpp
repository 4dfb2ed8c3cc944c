// The manager page's list of 60 managers, the manager badges after a reward, and a recruit of ten boxes.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/FacilityData.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/Item_Manager.h"
#include "game/managers/screens/PageManager.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/FacilitySystem.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;

constexpr int kManagers = 60;

// A game root over the shipped tables, with 60 managers in four grades over the early facilities (open), a
// loaded fresh game and every system initialised, in a throwaway data folder.
class ManagerRig : public benchsupport::GameRig {
public:
    ManagerRig() : GameRig({.name = "managers"}) {
        if (!ok) {
            return;
        }
        std::string info = "_idx,_name,_grade,_facility_matching,_promote_hurdle_level,_promote_stat_up,"
                           "_promote_need_card_type,_promote_need_card_value,_promote_need_coin_value,_max_promote,"
                           "_skill,_skill_1_level_step,_skill_2_level_step,_skill_3_level_step\n";
        const int facilities[] = {3, 6, 7};
        for (int idx = 1; idx <= kManagers; ++idx) {
            const int grade = 1 + idx % 4;
            info += std::to_string(idx) + ",str_manager_name_" + std::to_string(1 + idx % 16) + "," +
                    std::to_string(grade) + "," + std::to_string(facilities[idx % 3]) +
                    ",3|5|7|9,5|8|8,1|2|1|2,2|4|6|8,50|120|250|500,5,1|4|7,1|4|8,2|6|10,3|7|11\n";
        }
        Tables::Instance()->LoadTableText("Manager_Info", info, "bench");
        root->InitGameSystem();
        for (int idx : facilities) {
            FacilityData* data = root->FacilitySystem().GetFacilityData(idx);
            data->Isopen.SetValue(true);
            data->Rank = 1;
            data->Level = 1;
        }
    }
    ManagerSystem& Managers() { return root->ManagerSystem(); }
    // Every manager owned at a level below its cap, with nothing affordable: every badge question runs through
    // all of them.
    void OwnAll() {
        for (int idx = 1; idx <= kManagers; ++idx) {
            ManagerData& r = *Managers().GetManagerData(idx);
            r.Level = 2;
            r.Exp = 1;
        }
        root->UserData().CurMode->StageData.CurrencySlot(CID::LuckyCoin).SetValue(eng::BigInteger(1));
    }
};

// The page's list: the 60 managers sorted and every card drawn, on a page built from its template once (the
// first showing clones the cards). Budget: under 2 ms.
void BM_ManagerPageList60(benchmark::State& state) {
    ManagerRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    for (int idx = 1; idx <= kManagers; idx += 2) {
        rig.Managers().AddExp(idx, 3);
    }
    eng::GameObject* object = rig.engine.Service<eng::AssetService>().Instantiate(UISystem::GetUIPath<PageManager>());
    PageManager* page = object != nullptr ? object->GetComponent<PageManager>() : nullptr;
    if (page == nullptr) {
        state.SkipWithError("no page template");
        return;
    }
    page->OnShowBefore();
    if (page->ShownItems().size() != static_cast<size_t>(kManagers)) {
        state.SkipWithError("the page did not list every manager");
        return;
    }
    for (auto _ : state) {
        const std::vector<int> order = PageManager::SortedManagers();
        benchmark::DoNotOptimize(order.data());
        page->RedrawItem();
    }
    state.counters["cards"] = static_cast<double>(page->ShownItems().size());
}
BENCHMARK(BM_ManagerPageList60)->Unit(benchmark::kMillisecond);

// The three manager badges with 60 owned managers, as a manager reward recounts them: the new mark over every
// record, the upgrade question over every manager (none can level up or be promoted, so none stops the walk)
// and the legend craft. Budget: under 20 µs.
void BM_ManagerBadges60(benchmark::State& state) {
    ManagerRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    rig.OwnAll();
    ManagerSystem& managers = rig.Managers();
    int on = 0;
    for (auto _ : state) {
        on = (managers.IsManagerUpgrade() ? 1 : 0) + (managers.IsNewManager(-1) ? 1 : 0) +
             (managers.IsLegendManagerExchangeReddot() ? 1 : 0);
        benchmark::DoNotOptimize(on);
    }
    state.counters["on"] = on;
}
BENCHMARK(BM_ManagerBadges60)->Unit(benchmark::kMicrosecond);

// Ten boxes of ten cards over 60 managers: the draws, the picks and the grants (no result page: the root has no
// screens). Budget: under 100 µs.
void BM_ManagerGacha10x10(benchmark::State& state) {
    ManagerRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    Tables::Instance()->LoadTableText("Manager_Recruit_Info",
                                      "_level,_levelup_count,_rare_percent,_epic_percent,_recruit_capo_value\n"
                                      "1,1000000,70,30,10\n2,10,50,50,10\n",
                                      "bench");
    rig.OwnAll();
    ManagerSystem& managers = rig.Managers();
    for (auto _ : state) {
        managers.StartManagerGacha(10);
    }
    state.counters["boxes"] = static_cast<double>(rig.root->UserData().Managerboxdata.Totalopencount);
}
BENCHMARK(BM_ManagerGacha10x10)->Unit(benchmark::kMicrosecond);

} // namespace
