// The pellorin executable itself, started the way a player or a script starts it: from a folder of their own,
// with no assets folder named, and told to stop after a while.
#include "engine/platform/PlatformTestSupport.h"
#include "support/engine/LoopbackHttpServer.h"
#include "support/engine/SourceTree.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Far above a healthy run (about a second under the sanitizers, plus the time-outs a test sets), far below
// the game's own start-up limit, so a run that hangs fails here instead of stalling the suite.
constexpr auto kRunLimit = std::chrono::seconds(60);

const fs::path kGame = PELLORIN_EXE;
const fs::path kShippedAssets = eng::test::SourceTree() / "assets";

struct GameRun {
    int exitCode = -1; // -1 when it had to be killed
    std::string out;
    std::string err;

    // The last line the game wrote to stderr: where it says why it stopped.
    std::string LastErrorLine() const {
        std::istringstream lines(err);
        std::string line;
        std::string last;
        while (std::getline(lines, line)) {
            if (!line.empty()) {
                last = line;
            }
        }
        return last;
    }
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// Starts exe in folder cwd with this test's environment, less anything that names an assets or data folder
// (so only the game's own lookup finds them) and with extraEnv added; waits for it to end.
GameRun RunGame(const fs::path& exe, const fs::path& cwd, const std::vector<std::string>& args,
                const std::vector<std::string>& extraEnv = {}) {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view entry = *e;
        const std::string_view name = entry.substr(0, entry.find('='));
        if (name != "PELLORIN_ASSETS" && name != "PELLORIN_DATA_DIR" && name != "no_proxy" && name != "NO_PROXY") {
            env.emplace_back(entry);
        }
    }
    env.emplace_back("SDL_AUDIODRIVER=dummy");
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<std::string> argv = {exe.string()};
    argv.insert(argv.end(), args.begin(), args.end());

    std::vector<char*> argp;
    for (std::string& a : argv) {
        argp.push_back(a.data());
    }
    argp.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& e : env) {
        envp.push_back(e.data());
    }
    envp.push_back(nullptr);

    const fs::path outFile = cwd / ".out";
    const fs::path errFile = cwd / ".err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, cwd.c_str());
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, argp.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    GameRun run;
    if (spawned != 0) {
        run.err = std::string("could not start the game: ") + std::strerror(spawned);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + kRunLimit;
    int status = 0;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            status = -1;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    run.exitCode = status != -1 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadAll(outFile);
    run.err = ReadAll(errFile);
    return run;
}

// The layout cmake --install makes, bin/pellorin and share/pellorin/assets, in a temporary folder; the assets
// are a copy of the shipped ones that a test may change.
class InstalledGame {
public:
    InstalledGame() {
        fs::create_directories(Exe().parent_path());
        std::error_code ec;
        // The executable is large; a link is as good as a copy for finding the folders around it.
        fs::create_hard_link(kGame, Exe(), ec);
        if (ec) {
            fs::copy_file(kGame, Exe());
        }
        fs::create_directories(Assets().parent_path());
        fs::copy(kShippedAssets, Assets(), fs::copy_options::recursive);
        fs::create_directories(Elsewhere());
    }

    fs::path Exe() const { return root_.Path() / "bin" / "pellorin"; }
    fs::path Assets() const { return root_.Path() / "share" / "pellorin" / "assets"; }
    // A working folder with nothing of the game in it.
    fs::path Elsewhere() const { return root_.Path() / "somewhere" / "else"; }
    fs::path Data() const { return root_.Path() / "data"; }

    void SetReferenceClock(const std::string& url, double timeoutSeconds) const {
        const nlohmann::json settings = {
            {"url", url}, {"connectTimeoutSeconds", timeoutSeconds}, {"totalTimeoutSeconds", timeoutSeconds}};
        WriteAll(Assets() / "settings" / "ReferenceClock.json", settings.dump());
    }

private:
    eng::TempDir root_;
};

// The fault this guards: headless frames outran the reference clock's time-out, so the run ended before
// start-up did, saved nothing, and still said it succeeded.
TEST(AppRunTest, TheInstalledGameStartedElsewhereWaitsOutAStalledClockThenPlaysAndSaves) {
    eng::LoopbackHttpServer::Reply stall;
    stall.stall = true;
    eng::LoopbackHttpServer server([&stall](const eng::LoopbackHttpServer::Request&) { return stall; });
    ASSERT_TRUE(server.Listening());
    InstalledGame game;
    // Longer than the play asked for, so counting it in play frames would end the run first.
    game.SetReferenceClock(server.Url("/"), 2.0);

    const GameRun run =
        RunGame(game.Exe(), game.Elsewhere(), {"--headless", "--seconds", "1", "--data-dir", game.Data().string()});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("using the device's time"), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("start-up complete"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::is_regular_file(game.Data() / "Master.dat"));
    EXPECT_EQ(server.Requests().size(), 1u);
}

// The game in the build folder finds the source tree's data from any folder. A proxy nobody listens on stands
// in for a machine without network: the reference clock fails at once and the device's time is used.
TEST(AppRunTest, TheBuiltGameStartedElsewhereFindsItsDataWithoutNetwork) {
    eng::TempDir folder;
    const fs::path data = folder.Path() / "data";
    const GameRun run = RunGame(kGame, folder.Path(), {"--headless", "--seconds", "2", "--data-dir", data.string()},
                                {"https_proxy=http://127.0.0.1:9", "HTTPS_PROXY=http://127.0.0.1:9"});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("assets from " + kShippedAssets.string()), std::string::npos) << run.err;
    EXPECT_NE(run.out.find("start-up complete"), std::string::npos) << run.out;
    EXPECT_TRUE(fs::is_regular_file(data / "Master.dat"));
}

TEST(AppRunTest, WithoutItsAssetsTheGameStopsAndSaysWhy) {
    eng::TempDir folder;
    const fs::path missing = folder.Path() / "no-such-folder";
    const fs::path empty = folder.Path() / "empty";
    fs::create_directories(empty);
    const fs::path data = folder.Path() / "data";
    struct Case {
        const char* label;
        std::vector<std::string> args;
        std::vector<std::string> env;
        std::string says; // in the last line on stderr
    };
    const std::vector<std::string> play = {"--headless", "--seconds", "2", "--data-dir", data.string()};
    auto with = [&play](std::vector<std::string> more) {
        more.insert(more.begin(), play.begin(), play.end());
        return more;
    };
    const Case cases[] = {
        {"--assets names no folder",
         with({"--assets", missing.string()}),
         {},
         missing.string() + " (named by --assets)"},
        {"$PELLORIN_ASSETS names no folder", play, {"PELLORIN_ASSETS=" + missing.string()}, "$PELLORIN_ASSETS"},
        {"a folder without the game's data", with({"--assets", empty.string()}), {}, "the first scene"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const GameRun run = RunGame(kGame, folder.Path(), c.args, c.env);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        const std::string last = run.LastErrorLine();
        EXPECT_EQ(last.rfind("pellorin: ", 0), 0u) << last;
        EXPECT_NE(last.find(c.says), std::string::npos) << last;
        EXPECT_FALSE(fs::exists(data / "Master.dat"));
    }
}

// A build below the data's required version records itself on its first start and is held from the second on;
// a run told when to stop ends at once with the reason instead of waiting for a player to read it.
TEST(AppRunTest, AHeldStartUpEndsTheRunWithItsReason) {
    InstalledGame game;
    game.SetReferenceClock("", 1.0);
    const fs::path define = game.Assets() / "tables" / "Define.csv";
    std::string table = ReadAll(define);
    const std::string shipped = "hard_version_aos,100,";
    ASSERT_NE(table.find(shipped), std::string::npos);
    table.replace(table.find(shipped), shipped.size(), "hard_version_aos,200,");
    WriteAll(define, table);
    const std::vector<std::string> args = {"--headless", "--frames", "1", "--data-dir", game.Data().string()};

    const GameRun first = RunGame(game.Exe(), game.Elsewhere(), args);
    EXPECT_EQ(first.exitCode, 0) << first.err;
    const GameRun second = RunGame(game.Exe(), game.Elsewhere(), args);
    EXPECT_EQ(second.exitCode, 1) << second.err;
    const std::string last = second.LastErrorLine();
    EXPECT_EQ(last.rfind("pellorin: start-up did not complete: the version check holds it", 0), 0u) << last;
    EXPECT_NE(last.find("1.0.100"), std::string::npos) << last;
}

} // namespace
