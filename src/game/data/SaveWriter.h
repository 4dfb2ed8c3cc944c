#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

// The one thread the save's disk work runs on, so a slow disk never stalls a frame. Jobs are whole saves:
// one handed over while another is being written waits, and a newer one replaces it before it starts (the
// newest state carries everything the older one had). The thread starts with the first job; destruction
// finishes what was handed over, then stops it.
class SaveWriter {
public:
    // A save's disk work; true when it landed.
    using Job = std::function<bool()>;

    SaveWriter() = default;
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Submit(Job job);
    // Blocks until nothing waits or runs. True when the newest job that ran succeeded (or none ever ran).
    bool Wait();
    // The result of the newest job finished since the last call; empty when none finished.
    std::optional<bool> TakeResult();
    bool Busy() const;

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Job pending_;
    bool running_ = false;
    bool stop_ = false;
    bool lastOk_ = true;
    std::optional<bool> unreported_;
    std::thread thread_;
};
