#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/platform/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/SceneSystem.h"
#include "game/world/InGameBase.h"
#include "game/world/InGameSystem.h"
#include "support/engine/Watchdog.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using gametest::GameHarness;
using gametest::HarnessOptions;

// The start-up steps in the order the game documents them. An entry ending in ':' matches any detail after it.
std::vector<std::string> DocumentedBoot(bool firstInstall) {
    std::vector<std::string> steps = {"GameRoot.Load",
                                      "root instance",
                                      "start routine",
                                      "PluginSystem.Init",
                                      "TimeSystem.FetchReferenceTime",
                                      "TimeSystem ready:",
                                      "UISystem roots",
                                      "Materials",
                                      "SoundPlayer",
                                      "Config",
                                      "AtlasManager.Init",
                                      "Tables",
                                      "VsRemoteProp.FetchRemote",
                                      "UserDataSystem.Load:",
                                      "AtlasManager.LoadAllAtlas",
                                      "Loading",
                                      "InitPlatformLogin",
                                      "version check",
                                      "CheatWindow removed",
                                      "InitSystem"};
    if (firstInstall) {
        steps.push_back("first install");
    }
    for (const char* system :
         {"ABTestSystem",         "ShopSystem",         "ShopPackageSystem",  "AdsSystem",        "TimerSystem",
          "OfflineSystem",        "ContentsOpenSystem", "PiggyBankSystem",    "HudSystem",        "CharacterSystem",
          "FacilitySystem",       "MissionSystem",      "FollowerCampSystem", "MergeSystem",      "TaskMissionSystem",
          "ManagerSystem",        "BattleSystem",       "SniperSystem",       "SniperPassSystem", "SeasonalSystem",
          "SeasonalMissionSystem"}) {
        steps.push_back(std::string(system) + ".Init");
    }
    for (const char* step :
         {"UserSegmentSystem.Init", "TimerSystem.CheckFirstDay", "SoundPlayer options", "launch", "Loading.Show",
          "LoadComplete", "ChangeGameType: Main", "GameNotificationSystem.Create", "TimerSystem.StartNextDay"}) {
        steps.push_back(step);
    }
    return steps;
}

void ExpectTraceMatches(const std::vector<std::string>& trace, const std::vector<std::string>& documented) {
    ASSERT_EQ(trace.size(), documented.size()) << ::testing::PrintToString(trace);
    for (size_t i = 0; i < trace.size(); ++i) {
        const std::string& want = documented[i];
        if (want.back() == ':') {
            EXPECT_EQ(trace[i].rfind(want, 0), 0u) << "step " << i << ": " << trace[i] << " is not " << want;
        } else {
            EXPECT_EQ(trace[i], want) << "step " << i;
        }
    }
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
        ExpectTraceMatches(GameRoot::BootTrace(), DocumentedBoot(true));

        // The first game type is up: its scene is loaded and its mode registered, behind the loading cover.
        GameRoot& root = game.Root();
        EXPECT_EQ(root.CurGameType, GameType::Main);
        ASSERT_NE(root.SceneSystem().CurLoadInstance(), nullptr);
        EXPECT_EQ(root.SceneSystem().CurLoadInstance()->Name(), "InGameBase");
        EXPECT_NE(root.InGameSystem().GetInGame<InGameBase>(), nullptr);
        ASSERT_NE(root.Loading(), nullptr);
        // "install" comes from the ad SDK's start inside the first-install set-up, before "launch".
        EXPECT_EQ(game.AnalyticsSink().Names(), (std::vector<std::string>{"install", "launch"}));
        // "launch" carries the base parameters first and the three counts last.
        const std::vector<VsAnalyticsEvent> launch = game.Analytics().EventsNamed("launch");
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
    ExpectTraceMatches(GameRoot::BootTrace(), DocumentedBoot(false));
    EXPECT_EQ(GameRoot::BootTrace()[13], "UserDataSystem.Load: the save file");
    EXPECT_EQ(again.Data().Cash.Value(), 123);
    EXPECT_EQ(again.Data().FirstLoginTime, firstLogin);
    EXPECT_EQ(again.Data().GetRecordCount(Config::RecordCountKeys::GameSessionCount), 2);
    EXPECT_EQ(again.AnalyticsSink().Names(), std::vector<std::string>{"launch"});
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
