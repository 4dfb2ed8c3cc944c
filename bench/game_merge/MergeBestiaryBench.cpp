// The bestiary on its shipped template over a table of N families of ten creatures, half of them found: the
// first opening, which copies every family and cell, and a later one, which redraws them in place.
#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/screens/PopupMergeBestiary.h"
#include "game/root/GameRoot.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kLevels = 10;

// The game root with an item table of `families` families of ten creatures, every other one found.
class BestiaryRig : public benchsupport::GameRig {
public:
    explicit BestiaryRig(int families) : GameRig({.name = "bestiary", .desktopAnalyticsLog = false}) {
        if (!ok) {
            return;
        }
        std::string csv = "_index,_level,_type,_merge_next_idx,_value,_find_gem_value,_bestiary_unlock,_name,_icon\n";
        for (int k = 1; k <= families; ++k) {
            for (int l = 0; l < kLevels; ++l) {
                const int idx = k * 100 + l;
                csv += std::to_string(idx) + "," + std::to_string(l + 1) + ",1," +
                       (l + 1 < kLevels ? std::to_string(idx + 1) : std::string("-1")) + ",1,5,0,str_merge_item_name_" +
                       std::to_string(100 + l % 7) + ",Merge_Item_" + std::to_string(100 + l % 7) + "\n";
            }
        }
        ok = Tables::Instance()->LoadTableText("Merge_Item_Info", csv, "bench") != nullptr;
        if (!ok) {
            return;
        }
        root->InitGameSystem();
        MergeData& merge = root->UserData().CurMode->StageData.Mergedata;
        merge.Mergequestidx = 1;
        for (int k = 1; k <= families; ++k) {
            for (int l = 0; l < kLevels; l += 2) {
                merge.Bestiarydata.GetOrAdd(k * 100 + l).Idx = k * 100 + l;
            }
        }
    }
    PopupMergeBestiary* Instantiate() {
        eng::GameObject* object =
            engine.Service<eng::AssetService>().Instantiate(UISystem::GetUIPath<PopupMergeBestiary>());
        return object != nullptr ? object->GetComponent<PopupMergeBestiary>() : nullptr;
    }
};

// A fresh popup drawn once: every family and cell copied from the template. Budget: under 20 ms at ten
// families.
void BM_BestiaryFirstOpening(benchmark::State& state) {
    BestiaryRig rig(static_cast<int>(state.range(0)));
    if (!rig.ok || rig.Instantiate() == nullptr) {
        state.SkipWithError("no tables or no bestiary template");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        PopupMergeBestiary* popup = rig.Instantiate();
        state.ResumeTiming();
        popup->RedrawGroups();
        benchmark::DoNotOptimize(popup->list_CreatureGroups.size());
        state.PauseTiming();
        eng::Object::DestroyImmediate(popup->gameObject());
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BestiaryFirstOpening)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// The same popup opened again: its families and cells redrawn where they are. Budget: under 5 ms at ten
// families.
void BM_BestiaryLaterOpening(benchmark::State& state) {
    BestiaryRig rig(static_cast<int>(state.range(0)));
    PopupMergeBestiary* popup = rig.ok ? rig.Instantiate() : nullptr;
    if (popup == nullptr) {
        state.SkipWithError("no tables or no bestiary template");
        return;
    }
    popup->RedrawGroups();
    for (auto _ : state) {
        popup->RedrawGroups();
    }
    benchmark::DoNotOptimize(popup->list_CreatureGroups.size());
}
BENCHMARK(BM_BestiaryLaterOpening)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
