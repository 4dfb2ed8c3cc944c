// One analytics event through both ready back ends, the notifications of a pause with 40 seasons, and the AB
// evaluation twice with 200 cell changes and a table swap.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/ABTestSystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "sdk/AnalyticsSink.h"
#include "sdk/Attribution.h"
#include "sdk/Notifier.h"
#include "sdk/PlatformServices.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// Back ends that take the event and drop it: what is measured is the game's own side.
class NullSink final : public sdk::AnalyticsSink {
public:
    void Send(const sdk::AnalyticsEvent& event) override { benchmark::DoNotOptimize(event.parameters.data()); }
};
class NullAttribution final : public sdk::Attribution {
public:
    void Start(sdk::AttributionStart) override {}
    void SendEvent(const std::string&, std::optional<sdk::AttributionValues> values) override {
        benchmark::DoNotOptimize(values.has_value());
    }
    void SetCurrencyCode(const std::string&) override {}
    void LogAdRevenue(const sdk::AdRevenue&) override {}
    void SetCustomerUserId(const std::string&) override {}
    std::string DeviceId() override { return "bench"; }
};
class NullNotifier final : public sdk::Notifier {
public:
    void Init() override {}
    void Schedule(int, double delay, const std::string&, const std::string&) override {
        benchmark::DoNotOptimize(delay);
    }
    void CancelAll() override {}
};

// A root over the shipped tables with a loaded game late in its play, and every back end ready.
class PlatformRig : public benchsupport::GameRig {
public:
    // desktop: the desktop's own back ends (the JSON-lines logs in the data folder) instead of the null ones.
    explicit PlatformRig(bool desktop = false) : GameRig({.name = "platform", .desktopAnalyticsLog = desktop}) {
        sdk::PlatformServices& platform = engine.Service<sdk::PlatformServices>();
        if (!desktop) {
            platform.AddAnalyticsSink(&sink);
            platform.SetAttribution(&attribution);
        }
        platform.SetNotifier(&notifier);
        if (ok) {
            root->UserData().Cash.SetValue(123456);
            root->InitGameSystem();
        }
    }
    ~PlatformRig() {
        // The null back ends go before the engine: nothing may reach them after.
        sdk::PlatformServices& platform = engine.Service<sdk::PlatformServices>();
        platform.RemoveAnalyticsSink(&sink);
        platform.SetAttribution(nullptr);
        platform.SetNotifier(nullptr);
    }

    NullSink sink;
    NullAttribution attribution;
    NullNotifier notifier;
};

void BM_EventThroughBothBackEnds(benchmark::State& state) {
    PlatformRig rig;
    if (!rig.ok) {
        state.SkipWithError("no game");
        return;
    }
    rig.root->ABTestSystem().ABTestParameters = {{"ab_test8", "B"}};
    const auto events = state.range(0);
    for (auto _ : state) {
        for (int64_t i = 0; i < events; ++i) {
            std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
            params.insert(params.end(), rig.root->ABTestSystem().ABTestParameters.begin(),
                          rig.root->ABTestSystem().ABTestParameters.end());
            params.emplace_back("idx", i);
            VsAnalyticsProp::AllEvent(IngameEventType::None, "m_building_lv", params);
        }
    }
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BM_EventThroughBothBackEnds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same event through the desktop's real back ends: the main thread's share (the lines are made and
// appended by their writers, off the frame); each batch is flushed outside the timing.
void BM_EventThroughDesktopBackEnds(benchmark::State& state) {
    PlatformRig rig(true);
    if (!rig.ok) {
        state.SkipWithError("no game");
        return;
    }
    rig.root->ABTestSystem().ABTestParameters = {{"ab_test8", "B"}};
    sdk::PlatformServices& platform = rig.engine.Service<sdk::PlatformServices>();
    const auto events = state.range(0);
    for (auto _ : state) {
        for (int64_t i = 0; i < events; ++i) {
            std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
            params.insert(params.end(), rig.root->ABTestSystem().ABTestParameters.begin(),
                          rig.root->ABTestSystem().ABTestParameters.end());
            params.emplace_back("idx", i);
            VsAnalyticsProp::AllEvent(IngameEventType::None, "m_building_lv", params);
        }
        state.PauseTiming();
        platform.FlushAnalytics();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * events);
}
BENCHMARK(BM_EventThroughDesktopBackEnds)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PauseScheduling(benchmark::State& state) {
    PlatformRig rig;
    if (!rig.ok) {
        state.SkipWithError("no game");
        return;
    }
    std::string seasons = "_index,_theme_index,_last_manager,_start_date,_end_date\n";
    for (int i = 1; i <= 40; ++i) {
        const eng::DateTime start = eng::DateTime(2026, 1, 1, 12, 0, 0).AddDays(i * 9);
        seasons += std::to_string(i) + ",1,0," + start.ToString("yyyy-MM-dd HH:mm:ss") + "," +
                   start.AddDays(7).ToString("yyyy-MM-dd HH:mm:ss") + "\n";
    }
    Tables::Instance()->LoadTableText("Seasonal_Date", seasons, "bench");
    rig.root->UserData().CurMode->StageData.Missiondata.Chapter.SetValue(4); // the seasonal content opens there
    PluginSystem::TimerPushSources sources;
    for (size_t row = 1; row <= 7; ++row) {
        sources.remainSeconds[row] = static_cast<int64_t>(600 * row);
    }
    sources.tradeBuyItemCount = 1;
    const auto pauses = state.range(0);
    for (auto _ : state) {
        for (int64_t i = 0; i < pauses; ++i) {
            rig.root->PluginSystem().RegisterTimerPush(sources);
            rig.root->PluginSystem().RegisterDailyPush(rig.root->PluginSystem().RegisterSeasonalPush());
        }
    }
    state.SetItemsProcessed(state.iterations() * pauses);
}
BENCHMARK(BM_PauseScheduling)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ABTestInitTwice(benchmark::State& state) {
    PlatformRig rig;
    if (!rig.ok) {
        state.SkipWithError("no game");
        return;
    }
    // Cell changes over the task rows' rewards (200 is the size that matters), and the spawner table swap.
    const int cells = static_cast<int>(state.range(0));
    std::string changes =
        "_index,_define_ab_key,_table,_first_value_key,_second_key,_target_colum_name,_target_value\n";
    const TableBase* tasks = Tables::Instance()->GetTableByName("Task_Info");
    for (int i = 0; i < cells; ++i) {
        const size_t row = static_cast<size_t>(i) % tasks->RowCount();
        const auto* data = static_cast<const Task_InfoData*>(tasks->RowAt(row));
        changes += std::to_string(i + 1) + ",ab_1013_ab_key,Task_Info," + std::to_string(data->_index) +
                   ",,_reward_value," + std::to_string(i + 1) + "\n";
    }
    Tables::Instance()->LoadTableText("AB_Test", changes, "bench");
    for (const char* key : {"ab_1013_ab_test", "ab_1013_ab_key"}) {
        static_cast<DefineData*>(Tables::Instance()->GetTable<DefineData>()->FindRowByKeyText(key))->_value = 1;
    }
    rig.root->UserData().RecordValue.clear();
    for (auto _ : state) {
        rig.root->ABTestSystem().Init();
        rig.root->ABTestSystem().Init();
    }
    state.SetItemsProcessed(state.iterations() * cells);
}
BENCHMARK(BM_ABTestInitTwice)->Arg(200)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
