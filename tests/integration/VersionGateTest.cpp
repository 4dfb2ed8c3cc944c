/*
 * Starts the game twice on one data folder for each version string and compares how the two starts
 * end. The folder is what the test hands from the first start to the second, so the second can
 * meet the build number the first one stored.
 */
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Prefs.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using gametest::GameHarness;
using gametest::HarnessOptions;

// Copied out while the harness is alive, since the game and the log capture end with StartOnce. An
// empty storedBuild means the pref was absent.
struct Start {
    bool complete = false;
    std::optional<int> storedBuild;
    bool heldWithAMessage = false;
};

// One start of the game in folder; the shipped Define rows ask for build 100.
Start StartOnce(const std::filesystem::path& folder, const std::string& version) {
    HarnessOptions options;
    options.dataFolder = folder;
    options.appVersion = version;
    GameHarness game(options);
    // Capturing begins before Boot so that the start-up messages are caught.
    eng::ScopedLogCapture log;
    Start start;
    start.complete = game.Boot(600);
    if (eng::Prefs::HasKey(GameRoot::kLastVersionPref)) {
        start.storedBuild = eng::Prefs::GetInt(GameRoot::kLastVersionPref);
    }
    // Held means all of this at once: the message was logged, loading is unfinished, the loading
    // screen still shows and the boot trace ends at the login step. HasRoot comes before the calls
    // to Root.
    start.heldWithAMessage = log.Contains("start-up stops") && !GameRoot::LoadComplete() && game.HasRoot() &&
                             game.Root().Loading() != nullptr && game.Root().Loading()->gameObject()->activeSelf() &&
                             GameRoot::BootTrace().back() == "InitPlatformLogin";
    return start;
}

TEST(VersionGateTest, ABuildBelowTheGateHoldsStartUpFromTheSecondStartOn) {
    struct Row {
        const char* version;
        std::optional<int> stored;
        bool secondCompletes;
    };
    const Row rows[] = {
        {"1.4.37", 37, false},            // below the gate: the first start only records the build
        {"1.4.beta", std::nullopt, true}, // no build number: never gated, nothing stored
        {"1.0.100", 100, true},           // the shipped build passes
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.version);
        // A new folder for each row keeps one version's stored build from reaching the next.
        eng::TempDir folder;
        const Start first = StartOnce(folder.Path(), row.version);
        EXPECT_TRUE(first.complete);
        EXPECT_EQ(first.storedBuild, row.stored);
        const Start second = StartOnce(folder.Path(), row.version);
        EXPECT_EQ(second.complete, row.secondCompletes);
        EXPECT_EQ(second.heldWithAMessage, !row.secondCompletes);
        EXPECT_EQ(second.storedBuild, row.stored);
    }
}

} // namespace
