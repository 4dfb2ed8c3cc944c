#include "sdk/Notifier.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cmath>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace sdk {

DesktopNotifier::~DesktopNotifier() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void DesktopNotifier::Schedule(int /*pushId*/, double delaySeconds, const std::string& title, const std::string& text) {
    const double delay = std::isfinite(delaySeconds) ? std::clamp(delaySeconds, 0.0, 400.0 * 86400.0) : 0.0;
    {
        std::lock_guard lock(mutex_);
        items_.push_back(
            {std::chrono::steady_clock::now() +
                 std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(delay)),
             title, text});
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_all();
}

void DesktopNotifier::CancelAll() {
    {
        std::lock_guard lock(mutex_);
        items_.clear();
    }
    wake_.notify_all();
}

void DesktopNotifier::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (items_.empty()) {
            wake_.wait(lock);
            continue;
        }
        auto next =
            std::min_element(items_.begin(), items_.end(), [](const Item& a, const Item& b) { return a.due < b.due; });
        // The wait gets a copy: while it waits, Schedule may grow the list and move the item.
        if (const auto due = next->due; due > std::chrono::steady_clock::now()) {
            wake_.wait_until(lock, due);
            continue;
        }
        Item item = std::move(*next);
        items_.erase(next);
        lock.unlock();
        Show(item);
        lock.lock();
    }
}

void DesktopNotifier::Show(const Item& item) {
    std::string title = item.title;
    std::string text = item.text;
    std::string program = "notify-send";
    std::string appName = "--app-name=Pellorin";
    // The texts come from tables and player names: after "--" a leading dash is text, never an option.
    std::string endOfOptions = "--";
    char* argv[] = {program.data(), appName.data(), endOfOptions.data(), title.data(), text.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "notify-send", nullptr, nullptr, argv, environ) == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
            return;
        }
    }
    eng::Log::Info("[Notification] " + eng::Log::Quote(item.title) + ": " + eng::Log::Quote(item.text));
}

} // namespace sdk
