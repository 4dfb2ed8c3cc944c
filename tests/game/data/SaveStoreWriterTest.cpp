#include "game/data/SaveStore.h"

#include "DataTestSupport.h"
#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/data/SaveFile.h"

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

// The saves the game asks for are written by the store's writer thread. These cases hold that thread at a step
// of its write (or kill the process there) while the main thread goes on.
namespace {

using datatest::ReadBytes;
using Step = SaveStore::WriteStep;
using Source = SaveStore::Source;

// The stage of the save in a file; empty when there is no readable save there.
std::optional<int> StageIn(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadBytes(path);
    UserDataState state;
    if (!bytes || SaveFile::Read(*bytes, state) != SaveFile::Check::Ok) {
        return std::nullopt;
    }
    return state.Curstageidx;
}

// Waits (a bounded while) until the flag is set; false when it never was.
bool AwaitFlag(const std::atomic<bool>& flag) {
    for (int ms = 0; ms < 10000 && !flag; ++ms) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return flag;
}

// A hook that holds the first write after its temp file until released, and counts the writes begun.
struct HeldFirstWrite {
    std::atomic<int> begun{0};
    std::atomic<bool> holding{false};
    std::atomic<bool> release{false};

    // Runs on the writer thread; write is the 1-based number of the write the step belongs to.
    int OnStep(Step step) {
        const int write = step == Step::TempWritten ? ++begun : begun.load();
        if (write == 1 && step == Step::TempWritten) {
            holding = true;
            AwaitFlag(release);
        }
        return write;
    }
};

class SaveStoreWriterTest : public datatest::RootFixture {};

// ---- a kill while the writer runs ----

struct KillCase {
    const char* name;
    Step killAfter;
    int killInWrite; // 1: the save of stage 2; 2: the save of stage 3, asked for while the first was written
    int loadedStage;
    std::optional<int> prevStage;
};

void PrintTo(const KillCase& c, std::ostream* os) {
    *os << c.name;
}

class SaveStoreWriterKillTest : public SaveStoreWriterTest, public ::testing::WithParamInterface<KillCase> {};

// The process is killed while the writer thread is in the middle of a save, at each step of its sequence, with
// the main thread stepping frames: the next start finds the newest complete save (and the one before it as
// .prev), never neither. The second save, queued while the first is written, is killed too.
TEST_P(SaveStoreWriterKillTest, LeavesThePreviousOrTheNewSaveLoadable) {
    const KillCase& c = GetParam();
    auto playUntilKilled = [&] {
        // A player data object of the child's own, so its writer thread is started in the child.
        UserDataSystem data;
        data.Load();
        data.Curstageidx = 1;
        data.Save(true);
        data.WaitForSave();
        HeldFirstWrite held;
        data.Store().SetCrashHook([&](Step step) {
            if (held.OnStep(step) == c.killInWrite && step == c.killAfter) {
                std::raise(SIGKILL);
            }
            return true;
        });
        data.Curstageidx = 2;
        data.Save(true);
        AwaitFlag(held.holding);
        data.Curstageidx = 3;
        data.Save(true);
        held.release = true;
        for (int frame = 0; frame < 60 * 60; ++frame) {
            engine.Step(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::_Exit(2); // never killed: the death test fails
    };
    EXPECT_EXIT(playUntilKilled(), ::testing::KilledBySignal(SIGKILL), "");

    UserDataSystem after;
    eng::ScopedLogCapture log;
    ASSERT_TRUE(after.Load());
    EXPECT_EQ(after.LastLoadSource(), Source::Master);
    EXPECT_EQ(after.Curstageidx, c.loadedStage);
    EXPECT_EQ(StageIn(Companion("prev")), c.prevStage);
    // What the kill left behind (a temp file, say) doesn't stop the next save.
    after.Curstageidx = 4;
    after.Save(true);
    ASSERT_TRUE(after.WaitForSave());
    EXPECT_EQ(StageIn(Master()), 4);
    EXPECT_EQ(StageIn(Companion("prev")), c.loadedStage);
}

const KillCase kKillCases[] = {
    {"FirstAfterTheTempFile", Step::TempWritten, 1, 1, std::nullopt},
    {"FirstAfterTheCopyToPrev", Step::PrevCopied, 1, 1, 1},
    {"FirstAfterTheRename", Step::Renamed, 1, 2, 1},
    {"QueuedAfterTheTempFile", Step::TempWritten, 2, 2, 1},
    {"QueuedAfterTheCopyToPrev", Step::PrevCopied, 2, 2, 2},
    {"QueuedAfterTheRename", Step::Renamed, 2, 3, 2},
};
INSTANTIATE_TEST_SUITE_P(EachStep, SaveStoreWriterKillTest, ::testing::ValuesIn(kKillCases),
                         [](const ::testing::TestParamInfo<KillCase>& kill) { return std::string(kill.param.name); });

// ---- coalescing ----

// Saves asked for while one is being written don't wait for it, and don't queue up: the next write takes the
// newest state, and the ones between are never written.
TEST_F(SaveStoreWriterTest, SavesAskedForWhileOneIsWrittenCoalesceToTheNewest) {
    UserDataSystem& data = Data();
    ASSERT_TRUE(data.Load());
    data.Curstageidx = 1;
    data.Save(true);
    ASSERT_TRUE(data.WaitForSave());
    HeldFirstWrite held;
    data.Store().SetCrashHook([&](Step step) {
        held.OnStep(step);
        return true;
    });
    data.Curstageidx = 2;
    data.Save(true);
    ASSERT_TRUE(AwaitFlag(held.holding));
    for (int stage = 3; stage <= 5; ++stage) {
        data.Curstageidx = stage;
        data.Save(true);
        engine.Step(1.0 / 60.0);
    }
    // The frames went on while the disk work waits; nothing of stages 2 to 5 has landed.
    EXPECT_FALSE(held.release);
    EXPECT_TRUE(data.Store().IsWriting());
    EXPECT_EQ(StageIn(Master()), 1);
    held.release = true;
    EXPECT_TRUE(data.WaitForSave());
    EXPECT_EQ(held.begun, 2);
    EXPECT_EQ(StageIn(Master()), 5);
    EXPECT_EQ(StageIn(Companion("prev")), 2);
    EXPECT_FALSE(data.LastSaveFailed());
}

// A save that can't even be handed over (no data folder) is the newest answer: an older save the writer
// finishes afterwards doesn't make it look landed.
TEST_F(SaveStoreWriterTest, AnOlderSaveLandingDoesNotHideANewerOneThatWasRefused) {
    UserDataSystem& data = Data();
    ASSERT_TRUE(data.Load());
    HeldFirstWrite held;
    data.Store().SetCrashHook([&](Step step) {
        held.OnStep(step);
        return true;
    });
    data.Curstageidx = 2;
    data.Save(true);
    ASSERT_TRUE(AwaitFlag(held.holding));
    // The folder's place is taken by a file: no folder can be used.
    const std::filesystem::path notAFolder = folder.Path() / "not-a-folder";
    datatest::WriteBytes(notAFolder, "x");
    eng::DataFolder::SetOverride(notAFolder);
    eng::ScopedLogCapture log;
    data.Curstageidx = 3;
    data.Save(true);
    eng::DataFolder::SetOverride(folder.Path());
    EXPECT_TRUE(data.LastSaveFailed());
    EXPECT_EQ(data.LastSaveError(), "no data folder; the save was not written");
    held.release = true;
    EXPECT_FALSE(data.WaitForSave());
    EXPECT_EQ(StageIn(Master()), 2);
    EXPECT_TRUE(data.LastSaveFailed());
    EXPECT_TRUE(data.IsSavePending());
}

// ---- quitting ----

// The quit's last word waits for a save the writer is still on, and answers how it went: a failure is tried
// once more at once, on the quitting thread, and only a second failure fails the quit, with its reason.
TEST_F(SaveStoreWriterTest, QuittingWaitsForTheWriterAndReportsItsFailure) {
    struct Row {
        const char* label;
        bool writerFails;
        bool retryFails;
        bool kept;
        int writes; // begun, the writer's and the retry's
        int stageOnDisk;
    };
    const Row rows[] = {
        {"the writer's save lands", false, false, true, 1, 2},
        {"the writer's save fails, the last try lands", true, false, true, 2, 2},
        {"both fail", true, true, false, 2, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        UserDataSystem data;
        ASSERT_TRUE(data.Load());
        data.Curstageidx = 1;
        data.Save(true);
        ASSERT_TRUE(data.WaitForSave());
        HeldFirstWrite held;
        data.Store().SetCrashHook([&](Step step) {
            const int write = held.OnStep(step);
            const bool fails = write == 1 ? row.writerFails : row.retryFails;
            return !(fails && step == Step::TempWritten);
        });
        data.Curstageidx = 2;
        data.Save(true);
        ASSERT_TRUE(AwaitFlag(held.holding));
        // The quit comes while the writer is held; it is let go a moment later, from elsewhere.
        std::thread letGo([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            held.release = true;
        });
        eng::ScopedLogCapture log;
        const bool kept = data.SaveBeforeQuit();
        letGo.join();
        EXPECT_EQ(kept, row.kept);
        EXPECT_EQ(held.begun, row.writes);
        EXPECT_EQ(StageIn(Master()), row.stageOnDisk);
        EXPECT_EQ(log.Count("trying once more before quitting"), row.writerFails ? 1 : 0);
        EXPECT_EQ(data.LastSaveFailed(), !row.kept);
        EXPECT_EQ(data.LastSaveError(), row.kept ? "" : "the write stopped before it finished");
        if (!row.kept) {
            EXPECT_EQ(log.Count("this run's progress is not on disk"), 1);
        }
    }
}

} // namespace
