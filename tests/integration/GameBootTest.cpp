#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/SceneSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameBase.h"
#include "support/engine/Watchdog.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using gametest::GameHarness;
using gametest::HarnessOptions;

// What each start-up step waits for, as the game documents it: a step, then the step it follows. A step
// ending in ':' matches any detail after it. The systems' Init steps are checked against their own list below.
struct Wait {
    const char* step;
    const char* after;
};
constexpr Wait kStartUp[] = {
    {"root instance", "GameRoot.Load"},
    {"start routine", "root instance"},
    {"PluginSystem.Init", "start routine"},
    {"TimeSystem.FetchReferenceTime", "PluginSystem.Init"},
    {"TimeSystem ready:", "TimeSystem.FetchReferenceTime"},
    {"UISystem roots", "TimeSystem ready:"},
    {"Materials", "UISystem roots"},
    {"SoundPlayer", "Materials"},
    {"Config", "SoundPlayer"},
    {"AtlasManager.Init", "Config"},
    {"Tables", "AtlasManager.Init"},
    {"VsRemoteProp.FetchRemote", "Tables"},
    {"UserDataSystem.Load:", "VsRemoteProp.FetchRemote"},
    {"AtlasManager.LoadAllAtlas", "UserDataSystem.Load:"},
    {"Loading", "AtlasManager.LoadAllAtlas"},
    {"InitPlatformLogin", "Loading"},
    {"version check", "InitPlatformLogin"},
    {"CheatWindow removed", "version check"},
    {"InitSystem", "CheatWindow removed"},
    // InitGameSystem runs here: every Init of kInitOrder, between InitSystem (and the first-install set-up)
    // and the user segments.
    {"UserSegmentSystem.Init", "InitSystem"},
    {"TimerSystem.CheckFirstDay", "UserSegmentSystem.Init"},
    {"SoundPlayer options", "TimerSystem.CheckFirstDay"},
    {"launch", "SoundPlayer options"},
    {"Loading.Show", "launch"},
    {"LoadComplete", "Loading.Show"},
    {"ChangeGameType: Main", "LoadComplete"},
    {"GameNotificationSystem.Create", "ChangeGameType: Main"},
    {"TimerSystem.StartNextDay", "GameNotificationSystem.Create"},
};

// InitGameSystem's order as the game documents it. A system that joins it adds its name here.
const std::vector<std::string> kInitOrder = {
    "ABTestSystem",         "ShopSystem",         "ShopPackageSystem",  "AdsSystem",        "TimerSystem",
    "OfflineSystem",        "ContentsOpenSystem", "PiggyBankSystem",    "HudSystem",        "CharacterSystem",
    "FacilitySystem",       "MissionSystem",      "FollowerCampSystem", "MergeSystem",      "TaskMissionSystem",
    "ManagerSystem",        "BattleSystem",       "SniperSystem",       "SniperPassSystem", "SeasonalSystem",
    "SeasonalMissionSystem"};

bool Matches(const std::string& line, std::string_view step) {
    return step.back() == ':' ? line.rfind(step, 0) == 0 : line == step;
}

// Where the step stands in the trace; -1 when it is missing or not there exactly once (a failure).
long At(const std::vector<std::string>& trace, std::string_view step) {
    long found = -1;
    int seen = 0;
    for (size_t i = 0; i < trace.size(); ++i) {
        if (Matches(trace[i], step)) {
            found = static_cast<long>(i);
            ++seen;
        }
    }
    if (seen != 1) {
        ADD_FAILURE() << "the start-up step " << step << " ran " << seen << " times";
        return -1;
    }
    return found;
}

// Start-up kept every documented wait, and InitGameSystem ran exactly the documented Init order in its place.
void ExpectDocumentedStartUp(const std::vector<std::string>& trace, bool firstInstall) {
    SCOPED_TRACE(::testing::PrintToString(trace));
    EXPECT_EQ(At(trace, "GameRoot.Load"), 0) << "the load is the first step";
    for (const Wait& wait : kStartUp) {
        const long step = At(trace, wait.step);
        const long after = At(trace, wait.after);
        EXPECT_GT(step, after) << wait.step << " waits for " << wait.after;
    }
    const long initSystem = At(trace, "InitSystem");
    const long segments = At(trace, "UserSegmentSystem.Init");
    ASSERT_TRUE(initSystem >= 0 && segments > initSystem);
    long initsFrom = initSystem + 1;
    if (firstInstall) {
        EXPECT_EQ(At(trace, "first install"), initsFrom) << "the first-install set-up comes before the Inits";
        ++initsFrom;
    } else {
        EXPECT_EQ(std::count(trace.begin(), trace.end(), "first install"), 0);
    }
    std::vector<std::string> inits(trace.begin() + initsFrom, trace.begin() + segments);
    std::vector<std::string> documented;
    for (const std::string& system : kInitOrder) {
        documented.push_back(system + ".Init");
    }
    EXPECT_EQ(inits, documented);
}

TEST(GameBootTest, FirstBootRunsTheDocumentedOrderAndASecondBootReadsItsSave) {
    eng::TempDir folder;
    eng::DateTime firstLogin;
    {
        HarnessOptions first;
        first.dataFolder = folder.Path();
        GameHarness game(first);
        eng::ScopedLogCapture log;
        ASSERT_TRUE(game.Boot());
        ExpectDocumentedStartUp(GameRoot::BootTrace(), true);

        // The first game type is up: its scene is loaded and its mode registered, behind the loading cover.
        GameRoot& root = game.Root();
        EXPECT_EQ(root.CurGameType, GameType::Main);
        ASSERT_NE(root.SceneSystem().CurLoadInstance(), nullptr);
        EXPECT_EQ(root.SceneSystem().CurLoadInstance()->Name(), "InGameBase");
        EXPECT_NE(root.InGameSystem().GetInGame<InGameBase>(), nullptr);
        ASSERT_NE(root.Loading(), nullptr);
        // "install" comes from the ad network's start inside the first-install set-up; the segment request goes
        // out once the systems are up (the conversion answer came with the attribution start), before "launch".
        EXPECT_EQ(game.Analytics().Names(), (std::vector<std::string>{"install", "segment_post", "launch"}));
        // "launch" carries the base parameters first and the three counts last.
        const std::vector<gametest::SentEvent> launch = game.Analytics().EventsNamed("launch");
        ASSERT_EQ(launch.size(), 1u);
        const std::vector<VsParameter>& params = launch[0].parameters;
        ASSERT_GE(params.size(), 4u);
        EXPECT_EQ(params.front(), VsParameter("chapter", 1));
        EXPECT_EQ(params[params.size() - 3].key, "ads_count");
        EXPECT_EQ(params.back().key, "noads_count");
        EXPECT_EQ(game.Data().GetRecordCount(Config::RecordCountKeys::Init), 1);
        EXPECT_EQ(game.Data().GetRecordCount(Config::RecordCountKeys::GameSessionCount), 1);
        firstLogin = game.Data().FirstLoginTime;
        EXPECT_EQ(firstLogin, game.Data().CurMode->LastLoginTime);
        // The log carries the start-up steps too.
        EXPECT_TRUE(log.Contains("[GameRoot] TimerSystem.StartNextDay"));

        game.Data().Cash.SetValue(123);
        game.StepSeconds(2);
        game.CloseWindow();
    }
    HarnessOptions next;
    next.dataFolder = folder.Path();
    next.startUtc = eng::DateTime(2026, 3, 11, 10, 0, 0);
    GameHarness again(next);
    ASSERT_TRUE(again.Boot());
    ExpectDocumentedStartUp(GameRoot::BootTrace(), false);
    EXPECT_EQ(GameRoot::BootTrace()[At(GameRoot::BootTrace(), "UserDataSystem.Load:")],
              "UserDataSystem.Load: the save file");
    EXPECT_EQ(again.Data().Cash.Value(), 123);
    EXPECT_EQ(again.Data().FirstLoginTime, firstLogin);
    EXPECT_EQ(again.Data().GetRecordCount(Config::RecordCountKeys::GameSessionCount), 2);
    EXPECT_EQ(again.Analytics().Names(), (std::vector<std::string>{"segment_post", "launch"}));
}

// A save the game may not open is not a damaged save: loading the previous copy or a fresh game would
// soon write over a file whose content may be fine. Start-up stops instead, the player is told which file
// and where their data folder is, the file is left exactly as it is, and the run ends as a failure.
TEST(GameBootTest, ASaveThatCannotBeOpenedStopsStartUpAndIsNeverWrittenOver) {
    namespace fs = std::filesystem;
    eng::TempDir folder;
    {
        HarnessOptions first;
        first.dataFolder = folder.Path();
        GameHarness game(first);
        ASSERT_TRUE(game.Boot());
        game.Data().Cash.SetValue(321);
        ASSERT_TRUE(game.CloseWindow());
    }
    const fs::path master = folder.Path() / "Master.dat";
    auto bytes = [&master] {
        std::ifstream in(master, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string before = bytes();
    ASSERT_FALSE(before.empty());
    fs::permissions(master, fs::perms::none);

    HarnessOptions next;
    next.dataFolder = folder.Path();
    GameHarness again(next);
    eng::ScopedLogCapture log;
    bool kept = true;
    eng::test::RunBounded("a start-up with an unopenable save", 60, [&] {
        ASSERT_TRUE(again.OpenFirstScene());
        EXPECT_FALSE(again.StepUntil([] { return GameRoot::LoadComplete(); }, 300));
        kept = again.CloseWindow();
    });
    EXPECT_FALSE(kept);
    EXPECT_EQ(GameRoot::BootTrace().back(), "UserDataSystem.Load: the save can't be opened; start-up stops");
    EXPECT_EQ(log.Count("The saved game can't be opened: can't open '" + master.string() +
                        "': Permission denied; the data folder is " + folder.Path().string()),
              1);
    EXPECT_EQ((fs::status(master).permissions() & fs::perms::all), fs::perms::none);
    fs::permissions(master, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(bytes(), before);
    EXPECT_FALSE(fs::exists(folder.Path() / "Master.dat.broken0"));
    EXPECT_EQ(log.Count("Save: loaded"), 0);
}

} // namespace
