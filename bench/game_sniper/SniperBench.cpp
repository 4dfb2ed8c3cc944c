#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/SniperData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using CID = ConfigEnums::CurrencyID;

using benchsupport::AssetsRoot;

// The shipped game on a fresh save in a folder of its own, every system initialised at a fixed date.
class Game {
public:
    Game() {
        eng::Log::SetMinimumLevel(eng::LogLevel::Error);
        char pattern[] = "/tmp/pellorin-sniper-bench-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        eng::DataFolder::SetOverride(folder_);
        engine_ = std::make_unique<eng::Engine>();
        engine_->Service<eng::AssetService>().SetRoot(AssetsRoot());
        Tables::Release();
        Tables::CreateNow();
        root_ = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        ok_ = Tables::Instance() != nullptr && root_->UserData().Load();
        TimeSystem::SetClock(kNow);
        if (ok_) {
            root_->InitGameSystem();
        }
    }
    ~Game() {
        TimeSystem::ResetClock();
        Tables::Release();
        engine_.reset();
        eng::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    bool Ok() const { return ok_; }
    GameRoot& Root() { return *root_; }
    SniperSystem& Sniper() { return root_->SniperSystem(); }
    SniperData& Record() { return root_->UserData().Sniperdata; }
    StageData& Stage() { return root_->UserData().CurMode->StageData; }
    // Puts rows of a table in place of the shipped ones.
    template <class T>
    void UseRows(std::vector<T> rows) {
        auto table = std::make_unique<Table<T>>();
        table->SetRows(std::move(rows));
        Tables::Instance()->AddTable(std::move(table));
    }

    static inline const eng::DateTime kNow = eng::DateTime(2026, 3, 10, 12, 0, 0);

private:
    std::filesystem::path folder_;
    std::unique_ptr<eng::Engine> engine_;
    GameRoot* root_ = nullptr;
    bool ok_ = false;
};

// The one-second tick in play: the ticket charge, the ad-refill cool-down and the key return all running,
// none due. Budget: median under 2 µs.
void BM_SniperTickThreeTimersRunning(benchmark::State& state) {
    Game game;
    if (!game.Ok()) {
        state.SkipWithError("no tables or no save");
        return;
    }
    game.Stage().CurrencySlot(CID::Sniper_Enter).SetValue(2);
    game.Record().Ticketchargetime = Game::kNow.AddSeconds(300);
    game.Record().Ticketadscount = 2;
    game.Record().Ticketadschargetime = Game::kNow.AddSeconds(900);
    game.Record().Rewardadscount = 1;
    game.Record().Rewardadschargetime = Game::kNow.AddSeconds(600);
    for (auto _ : state) {
        game.Sniper().UpdateOneSeconds();
        benchmark::DoNotOptimize(game.Sniper().TicketChargeRemainTime.Value());
    }
    if (game.Sniper().TicketChargeRemainTime.Value() != 300 || game.Sniper().RewardAdsChargeRemainTime.Value() != 600) {
        state.SkipWithError("the timers did not show their time");
    }
}
BENCHMARK(BM_SniperTickThreeTimersRunning)->Unit(benchmark::kNanosecond);

// The first tick after the game was closed for `days` days, every interval 1 s: the three timers are due
// millions of periods ago and are caught up by arithmetic, so the time must not grow with the closure. Each
// iteration also puts the closed state back (included in the figure). Budget: median under 2 µs.
void BM_SniperFirstTickAfterClosure(benchmark::State& state) {
    Game game;
    if (!game.Ok()) {
        state.SkipWithError("no tables or no save");
        return;
    }
    std::vector<DefineData> define = Tables::Instance()->GetTable<DefineData>()->mDataList;
    for (DefineData& row : define) {
        if (row._index.find("cooltime") != std::string::npos && row._index.rfind("sniper_", 0) == 0) {
            row._value = 1;
        }
    }
    game.UseRows(std::move(define));
    game.Sniper().Init();
    const eng::DateTime due = Game::kNow.AddSeconds(-86400.0 * static_cast<double>(state.range(0)));
    const int max = game.Sniper().GetTicketMaxCount();
    for (auto _ : state) {
        game.Stage().CurrencySlot(CID::Sniper_Enter).SetValue(0);
        game.Record().Ticketchargetime = due;
        game.Record().Ticketadscount = game.Sniper().sniper_entry_add_ads_max();
        game.Record().Ticketadschargetime = due;
        game.Record().Rewardadscount = game.Sniper().sniper_reward_add_ads_open_value();
        game.Record().Rewardadschargetime = due;
        game.Sniper().UpdateOneSeconds();
        benchmark::DoNotOptimize(game.Record().Rewardadscount);
    }
    if (game.Sniper().GetTicketCount() != max || game.Record().Ticketadscount != 0 ||
        game.Record().Rewardadscount != 0) {
        state.SkipWithError("the tick did not catch up");
    }
}
BENCHMARK(BM_SniperFirstTickAfterClosure)->Arg(1)->Arg(30)->Arg(3650)->Unit(benchmark::kNanosecond);

std::vector<Sniper_Node_UpgradeData> Nodes(int count) {
    std::vector<Sniper_Node_UpgradeData> rows(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        Sniper_Node_UpgradeData& row = rows[static_cast<size_t>(i)];
        row._idx = i + 1;
        row._stat_type = i % 7 + 1;
        row._stat_value = 0.5f;
        row._cost_value = 10;
    }
    return rows;
}

// The node sums rebuilt after a purchase, over `n` bought nodes. Budget: under 20 µs at 500.
void BM_SniperNodeStatRebuild(benchmark::State& state) {
    Game game;
    if (!game.Ok()) {
        state.SkipWithError("no tables or no save");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    game.UseRows(Nodes(n));
    game.Record().Nodeupgradeidx.SetValue(n);
    for (auto _ : state) {
        game.Sniper().RefreshNodeStat();
        benchmark::DoNotOptimize(game.Sniper().GetNodeStat(SniperSystem::E_NODE_STAT::FACILITY));
    }
    state.counters["nodes"] = n;
}
BENCHMARK(BM_SniperNodeStatRebuild)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMicrosecond);

// What every facility's income asks: the cached sum. Budget: under 50 ns.
void BM_SniperNodeStatCachedRead(benchmark::State& state) {
    Game game;
    if (!game.Ok()) {
        state.SkipWithError("no tables or no save");
        return;
    }
    game.UseRows(Nodes(500));
    game.Record().Nodeupgradeidx.SetValue(500);
    game.Sniper().RefreshNodeStat();
    for (auto _ : state) {
        benchmark::DoNotOptimize(game.Sniper().GetNodeStat(SniperSystem::E_NODE_STAT::FACILITY));
    }
}
BENCHMARK(BM_SniperNodeStatCachedRead)->Unit(benchmark::kNanosecond);

// The pass badge's count over `n` cleared steps, both paid tracks bought and every other step claimed.
// Budget: under 20 µs at 200 steps.
void BM_SniperPassRewardableCount(benchmark::State& state) {
    Game game;
    if (!game.Ok()) {
        state.SkipWithError("no tables or no save");
        return;
    }
    const int n = static_cast<int>(state.range(0));
    std::vector<Sniper_PassData> steps(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        Sniper_PassData& step = steps[static_cast<size_t>(i)];
        step._idx = i + 1;
        step._stage = i + 1;
        step._free_reward_type = step._pre_reward_type = 1;
        step._free_reward_index = step._pre_reward_index = 1;
        step._free_reward_value = step._pre_reward_value = 10;
        step._vip_reward_type = {1, 1};
        step._vip_reward_index = {1, 26};
        step._vip_reward_value = {10, 10};
        if (i % 2 == 0) {
            SniperPassData& claimed = game.Record().Passdata[i + 1];
            claimed.Idx = i + 1;
            claimed.Isfree = claimed.Ispre = claimed.Isvip = true;
        }
    }
    game.UseRows(std::move(steps));
    std::vector<Shop_InfoData> shop = Tables::Instance()->GetTable<Shop_InfoData>()->mDataList;
    // Both pass products bought: the shipped rows when the table has them, added rows otherwise.
    for (const int idx : {120, 121}) {
        auto it = std::find_if(shop.begin(), shop.end(), [idx](const Shop_InfoData& r) { return r._index == idx; });
        if (it == shop.end()) {
            Shop_InfoData row;
            row._index = idx;
            row._product_id = "bench.pass." + std::to_string(idx);
            it = shop.insert(shop.end(), row);
        }
        game.Root().UserData().AddInappBuy(it->_product_id, 1);
    }
    game.UseRows(std::move(shop));
    game.Record().Maxstage = n;
    const int expected = 3 * (n / 2);
    int count = 0;
    for (auto _ : state) {
        count = game.Root().SniperPassSystem().GetRewardableCount();
        benchmark::DoNotOptimize(count);
    }
    if (count != expected) {
        state.SkipWithError("the count is not the claimable pairs");
    }
    state.counters["steps"] = n;
}
BENCHMARK(BM_SniperPassRewardableCount)->Arg(200)->Arg(2000)->Arg(20000)->Unit(benchmark::kMicrosecond);

} // namespace
