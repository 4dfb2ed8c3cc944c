#include "sdk/Notifier.h"

#include "engine/base/Log.h"
#include "engine/platform/PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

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

// A notification's title and text that look like options reach notify-send as text: a stand-in notify-send
// on the PATH writes down the arguments it was given.
TEST(DesktopNotifierTest, TextsThatLookLikeOptionsStayTexts) {
    eng::TempDir folder;
    const auto record = folder.Path() / "args.txt";
    const auto program = folder.Path() / "notify-send";
    std::ofstream(program) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << record.string()
                           << ".part\"\nmv \"" << record.string() << ".part\" \"" << record.string() << "\"\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    const std::string savedPath = oldPath != nullptr ? oldPath : "";
    setenv("PATH", (folder.Path().string() + ":" + savedPath).c_str(), 1);
    {
        sdk::DesktopNotifier notifier;
        notifier.Schedule(1, 0.0, "--icon=/etc/passwd", "-u critical");
        for (int i = 0; i < 1000 && !std::filesystem::exists(record); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    setenv("PATH", savedPath.c_str(), 1);
    std::ifstream in(record);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);) {
        args.push_back(line);
    }
    const std::vector<std::string> expected = {"--app-name=Pellorin", "--", "--icon=/etc/passwd", "-u critical"};
    EXPECT_EQ(args, expected);
}

} // namespace
