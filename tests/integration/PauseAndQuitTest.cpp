#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/TimeSystem.h"
#include "support/engine/Watchdog.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using gametest::GameHarness;

// The save file as written on disk right now.
std::optional<UserDataState> SavedState(const GameHarness& game) {
    std::string bytes;
    if (!eng::DataFolder::ReadFile(game.SaveFile(), 64 * 1024 * 1024, bytes)) {
        return std::nullopt;
    }
    auto state = std::make_optional<UserDataState>();
    if (SaveFile::Read(bytes, *state) != SaveFile::Check::Ok) {
        return std::nullopt;
    }
    return state;
}

std::string TextParam(const gametest::SentEvent& e, const std::string& key) {
    for (const VsParameter& p : e.parameters) {
        if (p.key == key) {
            return std::holds_alternative<std::string>(p.value) ? std::get<std::string>(p.value) : "(not text)";
        }
    }
    return "(absent)";
}

int64_t NumberParam(const gametest::SentEvent& e, const std::string& key) {
    for (const VsParameter& p : e.parameters) {
        if (p.key == key && std::holds_alternative<int64_t>(p.value)) {
            return std::get<int64_t>(p.value);
        }
    }
    return -1;
}

TEST(PauseAndQuitTest, APauseSavesAtOnceWithTheLastLoginTime) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Data().Cash.SetValue(77);
    game.StepSeconds(3);
    game.Pause();
    const std::optional<UserDataState> saved = SavedState(game);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->Cash.Value(), 77);
    EXPECT_EQ(saved->mainData.LastLoginTime, TimeSystem::GetCurTime());
    EXPECT_FALSE(game.Data().IsSavePending());
}

TEST(PauseAndQuitTest, APauseDuringStartUpDoesNothing) {
    GameHarness game;
    ASSERT_TRUE(game.OpenFirstScene());
    game.Step(3);
    ASSERT_FALSE(GameRoot::LoadComplete());
    game.Pause();
    EXPECT_FALSE(std::filesystem::exists(game.SaveFile()));
}

// Each row plays a while in the main game type, pauses and resumes.
TEST(PauseAndQuitTest, HeartBeatAfterTenSecondsOfMainPlayCountingFromOneEveryRun) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    struct Row {
        double play;
        std::vector<std::string> counts; // every heart_beat's "count" so far
    };
    const Row rows[] = {
        {9.9, {}},
        {10.1, {"1"}},
        {12.5, {"1", "2"}},
        {3.0, {"1", "2"}},
    };
    // Start-up's own frames count as play since the last resume: start from a resume.
    game.Resume();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.play);
        game.StepSeconds(row.play);
        const eng::DateTime before = game.Data().CurMode->LastLoginTime;
        game.Pause();
        std::vector<std::string> counts;
        for (const gametest::SentEvent& e : game.Analytics().EventsNamed("heart_beat")) {
            counts.push_back(TextParam(e, "count"));
        }
        EXPECT_EQ(counts, row.counts);
        // A pause without a heart beat still stamps the last login and writes the save.
        EXPECT_NE(game.Data().CurMode->LastLoginTime, before);
        EXPECT_EQ(SavedState(game)->mainData.LastLoginTime, game.Data().CurMode->LastLoginTime);
        game.Resume();
    }
    EXPECT_EQ(game.Data().HeartBeatCount, eng::BigInteger(3));
    const std::vector<gametest::SentEvent> beats = game.Analytics().EventsNamed("heart_beat");
    ASSERT_EQ(beats.size(), 2u);
    EXPECT_EQ(NumberParam(beats[0], "time"), 10);
    EXPECT_EQ(NumberParam(beats[1], "time"), 12);
    // The count parameters close the list.
    const std::vector<VsParameter>& params = beats[0].parameters;
    ASSERT_GE(params.size(), 3u);
    EXPECT_EQ(params[params.size() - 3].key, "ads_count");
    EXPECT_EQ(params[params.size() - 2].key, "inapp_count");
    EXPECT_EQ(params[params.size() - 1].key, "noads_count");
}

TEST(PauseAndQuitTest, PlayOutsideTheMainTypeSendsNoHeartBeat) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Resume();
    game.Root().ChangeGameType(GameType::Sniper);
    game.StepSeconds(20);
    game.Pause();
    EXPECT_TRUE(game.Analytics().EventsNamed("heart_beat").empty());
}

TEST(PauseAndQuitTest, ClosingTheWindowSavesBeforeQuitting) {
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Data().Cash.SetValue(5);
    game.StepSeconds(2);
    eng::ScopedLogCapture log;
    game.CloseWindow();
    EXPECT_TRUE(game.QuitRequested());
    ASSERT_TRUE(SavedState(game).has_value());
    EXPECT_EQ(SavedState(game)->Cash.Value(), 5);
    const std::vector<eng::LogEntry> lines = log.Entries();
    int saved = -1;
    int quit = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lines[i].message.find("the game is saved") != std::string::npos && saved < 0) {
            saved = i;
        }
        if (lines[i].message.find("quitting") != std::string::npos) {
            quit = i;
        }
    }
    ASSERT_GE(saved, 0);
    EXPECT_LT(saved, quit);
    // The pause path ran once: the platform's pause, then the quit without a second save.
    EXPECT_EQ(log.Count("the game is saved"), 1);
}

TEST(PauseAndQuitTest, QuittingWithoutAPauseStillSaves) {
    // The headless run ends this way after its seconds.
    GameHarness game;
    ASSERT_TRUE(game.Boot());
    game.Data().Cash.SetValue(9);
    GameRoot::ApplicationQuit();
    ASSERT_TRUE(SavedState(game).has_value());
    EXPECT_EQ(SavedState(game)->Cash.Value(), 9);
}

// A save that fails on the way out is tried once more at once; only when that fails too is the quit a
// failure, and the player is told why and where their data folder is. The last good save stays untouched.
TEST(PauseAndQuitTest, AFailedSaveOnQuitIsRetriedOnceThenTheQuitFailsNamingTheFolder) {
    namespace fs = std::filesystem;
    struct Row {
        const char* label;
        bool writableForTheRetry; // the player freed the disk between the window's pause and its quit
    };
    const Row rows[] = {
        {"the retry succeeds", true},
        {"the folder stays read-only", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // The saves run on the writer thread the game starts, which must meet the folder's bits too.
        eng::test::PlayerFileAccess asAPlayer;
        GameHarness game;
        ASSERT_TRUE(game.Boot());
        game.Data().Cash.SetValue(40);
        game.Data().Save(true);
        ASSERT_TRUE(game.Data().WaitForSave());
        game.Data().Cash.SetValue(41);
        const fs::path folder = game.DataFolder();
        bool kept = false;
        eng::ScopedLogCapture log;
        eng::test::RunBounded(row.label, 30, [&] {
            fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
            GameRoot::ApplicationPause(true);
            if (row.writableForTheRetry) {
                fs::permissions(folder, fs::perms::owner_all);
            }
            kept = GameRoot::ApplicationQuit();
        });
        fs::permissions(folder, fs::perms::owner_all);
        EXPECT_EQ(kept, row.writableForTheRetry);
        EXPECT_EQ(log.Count("paused; the save failed"), 1);
        EXPECT_EQ(log.Count("paused; the game is saved"), 0);
        EXPECT_EQ(log.Count("trying once more before quitting"), 1);
        ASSERT_TRUE(SavedState(game).has_value());
        if (kept) {
            EXPECT_EQ(SavedState(game)->Cash.Value(), 41);
            EXPECT_EQ(log.Count("could not be saved"), 0);
        } else {
            // The last good save is still there, and the player was told what is wrong and where to look.
            EXPECT_EQ(SavedState(game)->Cash.Value(), 40);
            EXPECT_EQ(log.Count("The game could not be saved: can't write '" + (folder / "Master.dat.temp").string() +
                                "': Permission denied; the data folder is " + folder.string()),
                      1);
        }
    }
}

} // namespace
