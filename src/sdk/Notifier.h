#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace sdk {

// Local notifications: shown by the system after a delay, also while the game is in the background.
class Notifier {
public:
    virtual ~Notifier() = default;
    // Asks for the permission and sets up the one channel.
    virtual void Init() = 0;
    // Shows a notification delaySeconds from now. Every call adds one; an id never replaces another.
    virtual void Schedule(int pushId, double delaySeconds, const std::string& title, const std::string& text) = 0;
    // Cancels every scheduled notification.
    virtual void CancelAll() = 0;
};

// The desktop notifier: a thread of its own waits for each one and shows it through "notify-send"
// (started with an argument vector, never a shell), else writes it to the log.
class DesktopNotifier final : public Notifier {
public:
    DesktopNotifier() = default;
    ~DesktopNotifier() override;
    DesktopNotifier(const DesktopNotifier&) = delete;
    DesktopNotifier& operator=(const DesktopNotifier&) = delete;

    void Init() override {}
    void Schedule(int pushId, double delaySeconds, const std::string& title, const std::string& text) override;
    void CancelAll() override;

private:
    struct Item {
        std::chrono::steady_clock::time_point due;
        std::string title;
        std::string text;
    };
    void Run();
    static void Show(const Item& item);

    std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<Item> items_;
    bool stop_ = false;
    std::thread thread_;
};

} // namespace sdk
