// The content-unlock questions of a frame, filling the offline-rewards popup, and rebuilding the task offer.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/FacilityData.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/OfflineSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/screens/PopupOfflineRewards.h"
#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using benchsupport::AssetsRoot;

// A game root over the shipped tables with a loaded fresh game and every system initialised, in a throwaway
// data folder.
class RootRig {
public:
    RootRig() {
        char pattern[] = "/tmp/pellorin-worldui-bench-XXXXXX";
        folder_ = mkdtemp(pattern) != nullptr ? pattern : std::filesystem::temp_directory_path();
        eng::DataFolder::SetOverride(folder_);
        eng::Log::SetMinimumLevel(eng::LogLevel::Error);
        RegisterGameComponents();
        engine_.Service<eng::AssetService>().SetRoot(AssetsRoot());
        Tables::Release();
        Tables::CreateNow();
        root = eng::GameObject::Create("GameRoot")->AddComponent<GameRoot>();
        ok = Tables::Instance() != nullptr && root->UserData().Load();
        TimeSystem::SetClock(eng::DateTime(2026, 3, 10, 12, 0, 0));
        if (ok) {
            root->InitGameSystem();
        }
    }
    ~RootRig() {
        // A save still being written would land in a folder already gone.
        if (root != nullptr) {
            root->UserData().WaitForSave();
        }
        TimeSystem::ResetClock();
        Tables::Release();
        eng::Log::SetMinimumLevel(eng::LogLevel::Info);
        eng::DataFolder::SetOverride({});
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }
    StageData& Stage() { return root->UserData().CurMode->StageData; }
    void Load(const char* table, const std::string& csv) { Tables::Instance()->LoadTableText(table, csv, "bench"); }

    GameRoot* root = nullptr;
    bool ok = false;
    eng::Engine engine_;

private:
    std::filesystem::path folder_;
};

// Every content's open question once, as the HUD and the world ask them, and one progress event that finds
// no row (the common case: a level-up below every threshold), on the shipped data in chapter 2 with the
// early facilities open. Budget: under 20 µs.
void BM_ContentsOpenAllAndOneEvent(benchmark::State& state) {
    RootRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    rig.Stage().Missiondata.Chapter.SetValue(2);
    for (int idx : {1, 2, 3, 6}) {
        FacilityData* data = rig.root->FacilitySystem().GetFacilityData(idx);
        data->Isopen.SetValue(true);
        data->Rank = 1;
        data->Level = 3;
    }
    ContentsOpenSystem& contents = rig.root->ContentsOpenSystem();
    contents.Init();
    int open = 0;
    for (auto _ : state) {
        open = 0;
        for (int content = 1; content <= 35; ++content) {
            open += contents.IsContentsOpen(content) ? 1 : 0;
        }
        contents.CheckContentsOpen(ConfigEnums::E_CONTENTS_OPEN_TYPE::FACILITY_LEVEL, 3, 6);
        benchmark::DoNotOptimize(open);
    }
    state.counters["open"] = open;
}
BENCHMARK(BM_ContentsOpenAllAndOneEvent)->Unit(benchmark::kMicrosecond);

// Facility rows 101.. that earn Gun, one rank of ten levels each.
void AddEarners(RootRig& rig, int count) {
    std::string info = "_idx,_facility_title,_facility_desc,_facility_desc_2,_rank_max,_gain_currency_idx,"
                       "_gain_currency_need_idx,_build_need_chapter_idx,_build_need_facility_idx,_build_need_time,"
                       "_build_need_currency_idx,_build_need_currency_value\n";
    std::string upgrade = "_idx,_rank,_level_count,_rankup_need_time,_upgrade_need_currency_1_idx,"
                          "_upgrade_need_currency_1_value,_upgrade_need_currency_2_idx,_upgrade_need_currency_2_value,"
                          "_gain_currency_value\n";
    for (int i = 0; i < count; ++i) {
        const std::string idx = std::to_string(101 + i);
        info += idx + ",str_facility_title_3,,,1," + std::to_string(i % 3 == 0 ? 15 : 4) + ",-1,1,-1,10,-1,0\n";
        upgrade += idx + ",1,1,0,4,10,-1,0," + std::to_string(10 + i) + "\n";
    }
    rig.Load("Facility_Info", info);
    rig.Load("Facility_Upgrade", upgrade);
    for (int i = 0; i < count; ++i) {
        FacilityData* data = rig.root->FacilitySystem().GetFacilityData(101 + i);
        data->Isopen.SetValue(true);
        data->Rank = 1;
        data->Level = 1;
        data->Believercount.SetValue(1 + i % 3);
    }
}

// Filling the offline-rewards popup for n earning facilities: each one's income, the display sort and the
// rows (made on the first fill, reused after). Budget at 20: under 0.5 ms.
void BM_OfflineRewardsFill(benchmark::State& state) {
    RootRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    AddEarners(rig, count);
    eng::GameObject* object =
        rig.engine_.Service<eng::AssetService>().Instantiate(UISystem::GetUIPath<PopupOfflineRewards>());
    PopupOfflineRewards* popup = object != nullptr ? object->GetComponent<PopupOfflineRewards>() : nullptr;
    if (popup == nullptr) {
        state.SkipWithError("no popup template");
        return;
    }
    popup->SetInfo(7200, 7200); // the rows are made once
    for (auto _ : state) {
        popup->SetInfo(7200, 7200);
        benchmark::DoNotOptimize(popup->DiffTime());
    }
    state.counters["rows"] = static_cast<double>(popup->ShownRows().size());
}
BENCHMARK(BM_OfflineRewardsFill)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMicrosecond);

// Rebuilding the task offer on a Task_Info of n ordinary rows (numbered below the first-chapter set) with the
// first five in six cleared, in chapter 3: the walk passes the cleared ones until three are taken. Budget at
// 300 rows: under 30 µs.
void BM_InitTaskMissionData(benchmark::State& state) {
    RootRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    const int rows = static_cast<int>(state.range(0));
    std::string csv =
        "_index,_mission_title,_mission_type,_mission_target,_mission_value,_reward_type,_reward_idx,_reward_value\n";
    for (int i = 1; i <= rows; ++i) {
        csv += std::to_string(i) + ",str_task_chapter_clear,10,-1,1,1,1,5\n";
    }
    rig.Load("Task_Info", csv);
    rig.Stage().Missiondata.Chapter.SetValue(3);
    const int cleared = rows * 5 / 6;
    for (int i = 1; i <= cleared; ++i) {
        rig.Stage().Taskmissiondata.Taskmissions.GetOrAdd(i) = {i, {}, true};
    }
    TaskMissionSystem& tasks = rig.root->TaskMissionSystem();
    for (auto _ : state) {
        tasks.InitTaskMissionData();
        benchmark::DoNotOptimize(tasks.list_PlayMissionIdxs.data());
    }
    state.counters["cleared"] = cleared;
    state.counters["first"] = tasks.list_PlayMissionIdxs.empty() ? 0 : tasks.list_PlayMissionIdxs.front();
}
BENCHMARK(BM_InitTaskMissionData)->Arg(300)->Arg(3000)->Arg(9000)->Unit(benchmark::kMicrosecond);

} // namespace
