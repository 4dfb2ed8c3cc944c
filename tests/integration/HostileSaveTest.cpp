/*
 * Shows that start-up survives a save whose numbers are wildly out of range. A first run closes
 * its window to leave a valid Master.dat; the test decodes it, spoils chosen fields and encodes it
 * again, so the file still reads as well formed and only its values are wrong. A second harness
 * then starts on the same folder under a time limit. The loaded data is compared with the game's
 * own tables where possible, and the captured log tells which corrections were made.
 */
#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataState.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "support/engine/Watchdog.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using gametest::GameHarness;
using gametest::HarnessOptions;

constexpr int kFacility = 1;
constexpr int kManager = 1;

// A player edits the save: levels, ranks and indices far outside what the tables hold, either way.
void Spoil(UserDataState& state) {
    StageData& stage = state.mainData.StageData;
    // The save may hold no record for this facility, and the writes below go through the pointer
    // Find returns, so a missing record is added first. The manager gets the same treatment.
    if (stage.Facilitydata.Find(kFacility) == nullptr) {
        FacilityData facility;
        facility.Idx = kFacility;
        stage.Facilitydata.TryAdd(kFacility, std::move(facility));
    }
    FacilityData* facility = stage.Facilitydata.Find(kFacility);
    facility->Rank = INT_MAX;
    facility->Level = INT_MAX;
    if (state.Managerdata.Find(kManager) == nullptr) {
        ManagerData manager;
        manager.Idx = kManager;
        state.Managerdata.TryAdd(kManager, manager);
    }
    state.Managerdata.Find(kManager)->Level = INT_MAX;
    // Level is pushed past the top and Promote past the bottom, so one record covers both
    // directions.
    state.Managerdata.Find(kManager)->Promote = INT_MIN;
    stage.Mergedata.Level.SetValue(INT_MAX);
    stage.Missiondata.Chapter.SetValue(INT_MIN);
    stage.Followercampdata.Followercount.SetValue(INT_MAX);
    // An ordinary value among the spoiled ones: it must come through unchanged, which a load that
    // fell back to a fresh save would not manage.
    state.Cash.SetValue(4321);
}

// A save that names a facility rank of INT_MAX froze the start-up (every frame walked the ranks one by one). Each
// value comes back inside its table with a line in the log, and the rest of the save is as it was.
TEST(HostileSaveTest, LevelsRanksAndIndicesOutsideTheirTablesAreBoundedAndStartUpRuns) {
    // Declared before both harnesses, so the folder outlives them and carries the save from one
    // run to the next.
    eng::TempDir folder;
    {
        HarnessOptions first;
        first.dataFolder = folder.Path();
        GameHarness game(first);
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.CloseWindow());
    }
    const std::filesystem::path master = folder.Path() / "Master.dat";
    {
        std::string bytes;
        ASSERT_TRUE(eng::DataFolder::ReadFile(master, SaveFile::kMaxFileBytes, bytes));
        UserDataState state;
        ASSERT_EQ(SaveFile::Read(bytes, state), SaveFile::Check::Ok);
        Spoil(state);
        // The stream is a temporary, closed at the end of this statement, so the whole file is on
        // disk before the second harness boots.
        std::ofstream(master, std::ios::binary | std::ios::trunc) << SaveFile::Encode(state);
    }

    HarnessOptions next;
    next.dataFolder = folder.Path();
    GameHarness game(next);
    // Capture has to begin before Boot, because the corrections counted below are logged while the
    // save loads.
    eng::ScopedLogCapture log;
    eng::test::RunBounded("a start-up on a save with INT_MAX ranks", 120, [&] {
        ASSERT_TRUE(game.Boot());
        game.StepSeconds(2);
    });
    const Tables* tables = Tables::Instance();
    ASSERT_NE(tables, nullptr);
    const Facility_InfoData* info = tables->GetTable<Facility_InfoData>()->GetData(kFacility);
    ASSERT_NE(info, nullptr);
    const FacilityData* facility = game.Data().mainData.StageData.Facilitydata.Find(kFacility);
    ASSERT_NE(facility, nullptr);
    EXPECT_EQ(facility->Rank, info->_rank_max);
    const Facility_UpgradeData* rank = tables->GetTable<Facility_UpgradeData>()->GetData(kFacility, info->_rank_max);
    ASSERT_NE(rank, nullptr);
    // The level limit belongs to the rank's row, so the expected value is read from the row of the
    // corrected rank, not from that of the INT_MAX in the file.
    EXPECT_EQ(facility->Level, rank->_level_count);
    EXPECT_EQ(log.Count("facility rank beyond its table lowered"), 1);
    EXPECT_EQ(log.Count("facility level beyond its table lowered"), 1);

    const ManagerData* manager = game.Data().Managerdata.Find(kManager);
    ASSERT_NE(manager, nullptr);
    EXPECT_GT(manager->Level, 0);
    EXPECT_LT(manager->Level, 100);
    EXPECT_EQ(manager->Promote, 0);
    EXPECT_EQ(log.Count("manager level beyond its table lowered"), 1);

    // The highest level is searched for over all rows, so the check depends neither on their order
    // nor on a fixed number.
    int lastMergeLevel = 0;
    for (const Merge_LevelData& row : tables->GetTable<Merge_LevelData>()->mDataList) {
        lastMergeLevel = std::max(lastMergeLevel, row._level);
    }
    EXPECT_EQ(game.Data().mainData.StageData.Mergedata.Level.Value(), lastMergeLevel);
    EXPECT_EQ(game.Data().mainData.StageData.Missiondata.Chapter.Value(), 1);
    // These two messages name no particular field, so only a lower bound is asked of them.
    EXPECT_GE(log.Count("index below its first value raised"), 1);
    EXPECT_GE(log.Count("negative count set to 0"), 1);
    EXPECT_LE(game.Data().mainData.StageData.Followercampdata.Followercount.Value(), 6);
    EXPECT_EQ(log.Count("follower count beyond its table lowered"), 1);
    // Nothing else was lost.
    EXPECT_EQ(game.Data().Cash.Value(), 4321);
    // The cumulative level is a sum over the table's ranks.
    EXPECT_GT(ContentsOpenSystem::GetFacilityCumulativeLevel(kFacility), 0);
    // A broad range is enough: an overflowed or runaway sum would fall outside it, while changes
    // to the table's balance do not break the test.
    EXPECT_LT(ContentsOpenSystem::GetFacilityCumulativeLevel(kFacility), 1000);
}

} // namespace
