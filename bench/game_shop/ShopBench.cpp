// The shop's one-second tick with 40 subscription records, the package list over the whole shop table, and a
// purchase completion: a six-entry package granted and the save written to disk at once.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/ShopData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

using benchsupport::AssetsRoot;

// A game root over the shipped tables with a loaded fresh game and every system initialised, in a throwaway
// data folder.
class ShopRig : public benchsupport::GameRig {
public:
    ShopRig() : GameRig({.name = "shop"}) {
        if (ok) {
            root->InitGameSystem();
        }
    }
    ShopSystem& Shop() { return root->ShopSystem(); }
};

// 40 subscription records, half running and half ended, recomputed and the shop badges refreshed each
// second. Budget: under 20 µs.
void BM_ShopTick40Subscriptions(benchmark::State& state) {
    ShopRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    for (int i = 0; i < 40; ++i) {
        SubscribePackageData record;
        record.Idx = 1000 + i;
        record.Starttime = now.AddDays(-10);
        record.Endtime = now.AddDays(i % 2 == 0 ? 5 : -1);
        rig.root->UserData().Shopdata.Subscribepackage[record.Idx] = record;
    }
    rig.Shop().UpdateOneSeconds();
    for (auto _ : state) {
        rig.Shop().UpdateOneSeconds();
    }
}
BENCHMARK(BM_ShopTick40Subscriptions)->Unit(benchmark::kMicrosecond);

// The package list of the shop's page over the whole shipped table, every content open. Budget: under 50 µs.
void BM_GetShopPackageInfosFullTable(benchmark::State& state) {
    ShopRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    rig.root->IsIOS_IAP_Review = true;
    std::size_t listed = 0;
    for (auto _ : state) {
        const auto rows = rig.root->ShopPackageSystem().GetShopPackageInfos(1);
        listed = rows.size();
        benchmark::DoNotOptimize(rows.data());
    }
    state.counters["listed"] = static_cast<double>(listed);
}
BENCHMARK(BM_GetShopPackageInfosFullTable)->Unit(benchmark::kMicrosecond);

// A purchase completion: a subscription package with six reward entries granted (a subscription grants every
// time, so each round grants), then the save written at once and waited for, with 1,000 granted orders and
// 40 subscriptions in the save. Budget: under 15 ms.
void BM_PurchaseCompletionSixEntryPackage(benchmark::State& state) {
    ShopRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    std::ifstream shipped(std::filesystem::path(AssetsRoot()) / "tables" / "Shop_Info.csv");
    std::stringstream table;
    table << shipped.rdbuf();
    std::string text = table.str();
    text += "900,1,pellorin_900_bench,1,1|1|1|1|1|1,1|3|7|8|15|16,100|10|20|5|3|1,,,,2,0,str_shop_package_name_111,"
            ",,86400,0,-1,-1,0,0,0\n";
    Tables::Instance()->LoadTableText("Shop_Info", text, "bench");
    UserDataSystem& user = rig.root->UserData();
    for (int i = 0; i < 1000; ++i) {
        user.Shopdata.Grantedtransactionids.push_back("LS." + std::to_string(100000 + i));
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    for (int i = 0; i < 40; ++i) {
        SubscribePackageData record;
        record.Idx = 1000 + i;
        record.Starttime = now;
        record.Endtime = now.AddDays(5);
        user.Shopdata.Subscribepackage[record.Idx] = record;
    }
    for (auto _ : state) {
        rig.Shop().InappSuccess("pellorin_900_bench", 900, true);
        user.Save(true);
        user.WaitForSave();
    }
}
BENCHMARK(BM_PurchaseCompletionSixEntryPackage)->Unit(benchmark::kMillisecond);

} // namespace
