#include "DataTestSupport.h"
#include "engine/base/Log.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace {

using Step = SaveStore::WriteStep;

// Counts completed writes through the crash hook, which lets every step through (it runs on the writer thread;
// the counts are read once the writer is idle).
class DeferredSaveTest : public datatest::RootFixture {
protected:
    void SetUp() override {
        RootFixture::SetUp();
        ASSERT_TRUE(Data().Load());
        Data().Store().SetCrashHook([this](Step step) {
            writes += step == Step::Renamed ? 1 : 0;
            return true;
        });
    }
    // Frames of 1/60 s until the real-time clock has moved by seconds.
    void Run(double seconds) {
        const double end = clock.Seconds() + seconds;
        while (clock.Seconds() < end - 1e-9) {
            clock.Advance(1.0 / 60.0);
            engine.Step(1.0 / 60.0);
        }
    }
    // Written as the game reads it, after the writer has finished.
    int Writes() {
        Data().WaitForSave();
        return writes.load();
    }
    std::atomic<int> writes{0};
};

TEST_F(DeferredSaveTest, WrittenThirtySecondsAfterTheFirstRequestAndNotPushedBack) {
    Data().Save(false);
    ASSERT_EQ(Data().SaveDueAt(), 30.0);
    Run(20);
    Data().Save(false); // a later request doesn't move the due time
    EXPECT_EQ(Data().SaveDueAt(), 30.0);
    Run(9.9);
    EXPECT_EQ(Writes(), 0);
    Run(0.2);
    EXPECT_EQ(Writes(), 1);
    EXPECT_FALSE(Data().IsSavePending());
    Run(60);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(DeferredSaveTest, RealTimeCountsWhileTheGameIsPaused) {
    engine.Step(1.0 / 60.0);
    eng::Time::SetTimeScale(0);
    Data().Save(false);
    Run(31);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(DeferredSaveTest, AnImmediateSaveWritesAndClearsThePendingOne) {
    Data().Save(false);
    Run(5);
    Data().Save(true);
    EXPECT_EQ(Writes(), 1);
    EXPECT_FALSE(Data().IsSavePending());
    Run(40);
    EXPECT_EQ(Writes(), 1);
}

TEST_F(DeferredSaveTest, NothingIsWrittenWhileTheDataIsNotLoaded) {
    Data().InitDataState();
    eng::ScopedLogCapture log;
    Data().Save(false);
    Data().Save(true);
    Run(31);
    EXPECT_EQ(Writes(), 0);
    EXPECT_FALSE(std::filesystem::exists(Master()));
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
}

TEST_F(DeferredSaveTest, AFailedWriteIsRetriedLater) {
    Data().Store().SetCrashHook([this](Step step) {
        writes += step == Step::Renamed ? 1 : 0;
        return false; // every write dies after its temp file
    });
    eng::ScopedLogCapture log;
    Data().Save(true);
    EXPECT_FALSE(Data().WaitForSave());
    EXPECT_TRUE(Data().IsSavePending());
    Data().Store().SetCrashHook([this](Step step) {
        writes += step == Step::Renamed ? 1 : 0;
        return true;
    });
    Run(31);
    EXPECT_EQ(Writes(), 1);
}

// Nobody waits: the frame learns of the failed background write by itself and asks for the save again.
TEST_F(DeferredSaveTest, AFailureOnTheWriterIsNoticedByTheFrame) {
    Data().Store().SetCrashHook([](Step) { return false; });
    eng::ScopedLogCapture log;
    Data().Save(true);
    EXPECT_FALSE(Data().IsSavePending());
    while (Data().Store().IsWriting()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    Run(1.0 / 60.0);
    EXPECT_TRUE(Data().IsSavePending());
    EXPECT_EQ(log.Count("the save failed"), 1);
}

} // namespace
