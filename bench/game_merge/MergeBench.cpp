// The merge rules on a late-game record: the one-second tick with nothing due and with every timer spawner
// owing creatures, a start-up with every repair and migration due, exp across five levels, and a mission
// need drawn from the shipped items.
#include "engine/assets/AssetService.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DataFolder.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameComponents.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "sdk/PlatformServices.h"

#include "support/GameRig.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

using RK = ConfigEnums::RecordKeys;

const eng::DateTime kNow(2026, 3, 10, 12, 0, 0);

// A game root over the shipped tables and a loaded fresh game with every system initialised, in a throwaway
// data folder; the merge record is late-game: 25 tiles with the board package, six timer spawners, a full
// inventory.
class MergeRig : public benchsupport::GameRig {
public:
    MergeRig() : GameRig({.name = "merge", .now = kNow, .desktopAnalyticsLog = false}) {
        if (!ok) {
            return;
        }
        root->InitGameSystem();
        root->ShopSystem().IsPackageMergeTile5x.SetValue(true);
        LateGame(kNow);
    }
    MergeSystem& Merge() { return root->MergeSystem(); }
    MergeData& Record() { return root->UserData().CurMode->StageData.Mergedata; }

    // Six timer spawners spread over the board, started at spawnerStart, every other tile a creature.
    void LateGame(eng::DateTime spawnerStart) {
        MergeData& m = Record();
        m.Level.SetValue(15);
        m.Tilecount = 25;
        m.Tiledatas.clear();
        for (int i = 0; i < 25; ++i) {
            MergeTileData& t = m.Tiledatas.GetOrAdd(i);
            t.Idx = i;
            t.Itemidx = i % 2 == 0 ? 100 + i % 5 : -1;
        }
        for (int i : {0, 4, 12, 14, 20, 24}) {
            MergeTileData& t = *m.Tiledatas.Find(i);
            t.Itemidx = 20;
            t.Createtime = spawnerStart;
        }
        m.Inventorycount = 12;
        m.Inventorydatas.clear();
        for (int s = 0; s < 12; ++s) {
            MergeTileData& t = m.Inventorydatas.GetOrAdd(s);
            t.Idx = s;
            t.Itemidx = 101;
        }
        Merge().CurTileCount = 25;
    }
};

// Nothing due: every spawner started this second. Budget: median under 10 µs.
void BM_MergeTickNothingDue(benchmark::State& state) {
    MergeRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    for (auto _ : state) {
        rig.Merge().UpdateOneSeconds();
    }
}
BENCHMARK(BM_MergeTickNothingDue)->Unit(benchmark::kMicrosecond);

// Every spawner owes ten creatures; the board is reset between ticks. Budget: median under 60 µs.
void BM_MergeTickEverySpawnerOwes(benchmark::State& state) {
    MergeRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        rig.LateGame(kNow.AddMinutes(-10));
        state.ResumeTiming();
        rig.Merge().UpdateOneSeconds();
    }
}
BENCHMARK(BM_MergeTickEverySpawnerOwes)->Unit(benchmark::kMicrosecond);

// A start-up with every repair and migration due: a four-wide chapter-3 board, 500 bestiary entries, 40
// reward entries (2001 among them, some without a row), stranded tiles, an old mission record. Budget: 1 ms.
void BM_MergeInitEverythingDue(benchmark::State& state) {
    MergeRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    rig.root->UserData().CurMode->StageData.Missiondata.Chapter.SetValue(3);
    for (auto _ : state) {
        state.PauseTiming();
        rig.LateGame(kNow);
        MergeData& m = rig.Record();
        m.Tilecount = 20;
        m.Tiledatas.GetOrAdd(-1).Itemidx = 101;
        m.Tiledatas.GetOrAdd(40).Itemidx = 102;
        m.Bestiarydata.clear();
        for (int i = 0; i < 500; ++i) {
            m.Bestiarydata.GetOrAdd(1000 + i).Idx = 1000 + i;
        }
        m.Rewardidxs.clear();
        for (int i = 0; i < 40; ++i) {
            m.Rewardidxs.push_back(i % 4 == 0 ? 2001 : i % 4 == 1 ? 77777 : 100 + i % 5);
        }
        m.Mergequestidx = 0;
        m.Mergemissiondata.Missionidx.SetValue(-1);
        rig.root->UserData().SetRecordValue(RK::Merge_TileIdxMigrated, 0);
        state.ResumeTiming();
        rig.Merge().Init();
    }
}
BENCHMARK(BM_MergeInitEverythingDue)->Unit(benchmark::kMicrosecond);

// Exp enough for five levels in one call. Budget: median under 20 µs.
void BM_MergeExpAcrossFiveLevels(benchmark::State& state) {
    MergeRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        rig.Record().Level.SetValue(1);
        rig.Record().Exp.SetValue(0);
        rig.Record().Rewardidxs.clear();
        rig.Record().Rewarditemidxs.clear();
        rig.Record().Tilecount = 10;
        rig.Merge().CurTileCount = 10;
        state.ResumeTiming();
        // Levels 1 to 5 need 30 + 55 + 80 + 105 + 130.
        rig.Merge().AddMergeExp(400);
        state.PauseTiming();
        // The player closes the five popups.
        while (rig.Merge().IsLevelRewardPopupPlaying()) {
            rig.Merge().PlayNextLevelRewardPopup();
        }
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MergeExpAcrossFiveLevels)->Unit(benchmark::kMicrosecond);

// A random need drawn over the shipped items. Budget: median under 20 µs.
void BM_MergePickRandomMissionNeed(benchmark::State& state) {
    MergeRig rig;
    if (!rig.ok) {
        state.SkipWithError("no tables or no save");
        return;
    }
    rig.Record().Mergequestidx = 5;
    for (auto _ : state) {
        int item = 0;
        int count = 0;
        rig.Merge().PickRandomMissionNeed(97, item, count);
        benchmark::DoNotOptimize(item);
        benchmark::DoNotOptimize(count);
    }
}
BENCHMARK(BM_MergePickRandomMissionNeed)->Unit(benchmark::kMicrosecond);

} // namespace
