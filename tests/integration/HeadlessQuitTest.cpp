#include "engine/assets/AssetsTestSupport.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/PlatformTestSupport.h"
#include "game/data/SaveFile.h"
#include "game/data/UserDataState.h"
#include "support/engine/Watchdog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun {
    bool finished = false;
    int status = -1;    // the exit status, when it exited
    std::string output; // stdout and stderr together
};

// Runs the game's executable with args, as a player would meet the files (permission bits apply even when
// the tests run as root), and stops it after timeoutSeconds.
GameRun RunGame(const std::vector<std::string>& args, const std::string& assets, double timeoutSeconds) {
    GameRun run;
    int out[2];
    if (pipe(out) != 0) {
        return run;
    }
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(out[1], STDERR_FILENO);
        close(out[0]);
        close(out[1]);
        eng::test::DropFileAccessOverrideForExec();
        setenv("PELLORIN_ASSETS", assets.c_str(), 1);
        std::vector<char*> argv;
        std::string program = PELLORIN_APP;
        argv.push_back(program.data());
        std::vector<std::string> copies = args;
        for (std::string& a : copies) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(out[1]);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
    char buffer[4096];
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            break;
        }
        pollfd p{out[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) {
            run.finished = true;
            break;
        }
        run.output.append(buffer, static_cast<size_t>(n));
    }
    close(out[0]);
    if (!run.finished) {
        kill(child, SIGKILL);
    }
    int wstatus = 0;
    waitpid(child, &wstatus, 0);
    if (run.finished && WIFEXITED(wstatus)) {
        run.status = WEXITSTATUS(wstatus);
    } else {
        run.finished = false;
    }
    return run;
}

// The shipped assets without the servers, so the run needs no network.
std::string OfflineAssets(const fs::path& where) {
    fs::copy(eng::test::ShippedAssets(), where, fs::copy_options::recursive);
    std::ofstream(where / "settings/ReferenceClock.json", std::ios::trunc)
        << R"({"url": "", "connectTimeoutSeconds": 3, "totalTimeoutSeconds": 5})";
    std::ofstream(where / "settings/CountryLookup.json", std::ios::trunc) << R"({"url": "", "timeoutSeconds": 5})";
    return where.string();
}

// Leaving a headless run saves like closing the window. A save that can't be written (here a read-only data
// folder) is a failed run: the exit status says so and the output names the folder.
TEST(HeadlessQuitTest, AQuitThatCannotSaveExitsNonZeroAndNamesTheFolder) {
    eng::TempDir temp;
    const std::string assets = OfflineAssets(temp.Path() / "assets");
    struct Row {
        const char* label;
        bool readOnly;
        int status;
    };
    const Row rows[] = {
        {"a writable folder", false, 0},
        {"a read-only folder", true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        const fs::path data = temp.Path() / (row.readOnly ? "read-only" : "writable");
        fs::create_directories(data);
        if (row.readOnly) {
            fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec);
        }
        const GameRun run = RunGame({"--headless", "--frames", "300", "--data-dir", data.string()}, assets, 120);
        fs::permissions(data, fs::perms::owner_all);
        ASSERT_TRUE(run.finished) << run.output;
        EXPECT_NE(run.output.find("start-up complete"), std::string::npos) << run.output;
        EXPECT_EQ(run.status, row.status) << run.output;
        EXPECT_EQ(fs::exists(data / "Master.dat"), !row.readOnly);
        const std::string told = "The game could not be saved: can't write '" + (data / "Master.dat.temp").string() +
                                 "': Permission denied; the data folder is " + data.string();
        EXPECT_EQ(run.output.find(told) != std::string::npos, row.readOnly) << run.output;
    }
}

// The sniper mode has nothing to play yet, but a first run of five seconds already saves its start: five
// entry tickets and the first rare weapon, open and equipped.
TEST(HeadlessQuitTest, AFirstShortRunSavesTheSniperStart) {
    eng::TempDir temp;
    const std::string assets = OfflineAssets(temp.Path() / "assets");
    const fs::path data = temp.Path() / "data";
    fs::create_directories(data);
    const GameRun run = RunGame({"--headless", "--seconds", "5", "--data-dir", data.string()}, assets, 120);
    ASSERT_TRUE(run.finished) << run.output;
    ASSERT_EQ(run.status, 0) << run.output;
    std::string bytes;
    ASSERT_TRUE(eng::DataFolder::ReadFile(data / "Master.dat", 64 * 1024 * 1024, bytes));
    UserDataState saved;
    ASSERT_EQ(SaveFile::Read(bytes, saved), SaveFile::Check::Ok);
    EXPECT_EQ(saved.mainData.StageData.GetCurrency(ConfigEnums::CurrencyID::Sniper_Enter), 5);
    const SniperWeaponData* first = saved.Sniperdata.Weapondata.Find(1);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->Isopen);
    EXPECT_EQ(first->Level, 1);
    EXPECT_EQ(saved.Sniperdata.Equipweaponidx, 1);
    EXPECT_EQ(saved.Sniperdata.Ticketchargetime, eng::DateTime::MinValue());
}

} // namespace
