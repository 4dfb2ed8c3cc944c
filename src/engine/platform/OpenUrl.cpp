/*
 * Checks an address against a short list of schemes, then passes it as a single argument to
 * xdg-open. The launch goes through a replaceable launcher kept under a mutex, or through a direct
 * spawn when none is set.
 */
#include "engine/platform/OpenUrl.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace eng {
namespace {

constexpr size_t kMaxUrlLength = 32 * 1024;

bool SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const auto& a : argv) {
        // The spawn interface wants char* but doesn't modify the strings. The pointers borrow from
        // argv, which outlives the call.
        args.push_back(const_cast<char*>(a.c_str()));
    }
    args.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The launcher must not read the game's terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    // Searches PATH for the program and returns the error number itself, which is why rc and not
    // errno goes into the message.
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        Log::Error(std::string("OpenUrl: can't start ") + argv[0] + ": " + std::strerror(rc));
        return false;
    }
    // Reaped in the background so it leaves no zombie; xdg-open returns once the handler is up.
    std::thread([pid] {
        int status = 0;
        // Waits again only when a signal interrupted the call; any other error ends the thread.
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}

struct LauncherState {
    std::mutex mutex;
    UrlLauncher launcher;
};

LauncherState& State() {
    static LauncherState state;
    return state;
}

// Only text is lowered, so prefix must already be in lower case.
bool HasPrefixNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) {
        return false;
    }
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

} // namespace

bool IsOpenableUrl(const std::string& url) {
    if (url.size() > kMaxUrlLength) {
        return false;
    }
    for (unsigned char c : url) {
        // Control characters, line breaks included, disqualify the address; bytes of 0x80 and
        // above pass.
        if (c < 0x20 || c == 0x7F) {
            return false;
        }
    }
    return (HasPrefixNoCase(url, "https://") && url.size() > 8) || (HasPrefixNoCase(url, "mailto:") && url.size() > 7);
}

bool OpenUrl(const std::string& url) {
    if (!IsOpenableUrl(url)) {
        // The log gets at most 200 bytes, with control characters masked so that the entry stays
        // on one line.
        std::string shown = url.substr(0, 200);
        for (char& c : shown) {
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                c = '?';
            }
        }
        Log::Warning("OpenUrl: refused '" + shown + "' (only https:// and mailto: addresses open)");
        return false;
    }
    UrlLauncher launcher;
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        // Copied out so the launcher runs without the lock and may itself call SetUrlLauncher.
        launcher = state.launcher;
    }
    const std::vector<std::string> argv{"xdg-open", url};
    return launcher ? launcher(argv) : SpawnDetached(argv);
}

void SetUrlLauncher(UrlLauncher launcher) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.launcher = std::move(launcher);
}

} // namespace eng
