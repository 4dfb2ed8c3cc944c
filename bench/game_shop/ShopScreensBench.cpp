// The shop's package list redrawn with nothing changed: 25 cards re-bound and re-sorted.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/DataFolder.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/screens/ItemShopPackage.h"
#include "game/shop/screens/ShopPackageList.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr int kCards = 25;

// A game root over the shipped tables with 25 open packages of one shop place (a test's rows, no content
// lock), in a throwaway data folder.
class PackageRig : public benchsupport::GameRig {
public:
    PackageRig() : GameRig({.name = "shop-screens"}) {
        if (!ok) {
            return;
        }
        std::string rows = "_index,_type,_product_id,_place,_reward_type,_reward_index,_reward_value,"
                           "_reward_type_daily,_reward_index_daily,_reward_value_daily,_price_type,_price,_name,"
                           "_desc,_prefab,_subscribe_time,_bonus,_daily_limit,_weekly_limit,_time,"
                           "_show_efficiency,_show_discount\n";
        for (int i = 0; i < kCards; ++i) {
            // Indexes outside the managed and locked packages, so every one lists.
            const int idx = 200 + i;
            rows += std::to_string(idx) + ",1,pellorin_bench_" + std::to_string(idx) +
                    ",1,1|1|1,1|7|8,100|20|5,,,,2,0,str_shop_package_name_100,,UI/Item/ItemShopPackage,0,0,-1,-1,0,0," +
                    std::to_string(i % 3 == 0 ? 20 : 0) + "\n";
        }
        Tables::Instance()->LoadTableText("Shop_Info", rows, "bench");
        root->InitGameSystem();
        parent = eng::GameObject::Create("Cards");
    }

    eng::GameObject* parent = nullptr;
};

// A redraw of the 25 live cards with nothing changed (each re-bound: name, price, sale tag, contents; then
// the sort). Budget: under 0.3 ms.
void BM_ShopPackageListRedraw25(benchmark::State& state) {
    PackageRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    ShopPackageList list(rig.parent->transform(), nullptr, 1, InAppPurchaseLocation::shop, {});
    list.Redraw();
    for (int frame = 0; frame < 10 && list.LoadingCount() > 0; ++frame) {
        rig.engine.Step(1.0 / 60.0);
    }
    if (list.Cards().size() != static_cast<size_t>(kCards)) {
        state.SkipWithError("the list did not make every card");
        return;
    }
    for (auto _ : state) {
        list.Redraw();
    }
    state.counters["cards"] = static_cast<double>(list.Cards().size());
}
BENCHMARK(BM_ShopPackageListRedraw25)->Unit(benchmark::kMicrosecond);

} // namespace
