#include "sdk/Notifier.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

// The notifier's thread sleeps until its earliest notification while the game keeps scheduling more; the
// list it waits on grows (and moves) under it. Run under the address sanitizer, a wait that kept pointing
// into the old list reads freed memory as soon as the next schedule wakes it.
TEST(DesktopNotifierTest, SchedulingWhileTheThreadWaitsNeverTouchesAMovedItem) {
    eng::ScopedLogCapture log;
    {
        sdk::DesktopNotifier notifier;
        notifier.Schedule(1, 3600.0, "first", "an hour away");
        // Let the thread reach its timed wait on the first one.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        for (int i = 0; i < 64; ++i) {
            notifier.Schedule(2 + i, 7200.0, "later " + std::to_string(i), "two hours away");
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        notifier.CancelAll();
        notifier.Schedule(100, 3600.0, "after cancel", "still an hour away");
    }
    // Nothing was due: nothing was shown, on the desktop or in the log.
    EXPECT_FALSE(log.Contains("[Notification]"));
}

} // namespace
