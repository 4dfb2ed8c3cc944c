#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

// The one thread the save's disk work runs on, so a slow disk never stalls a frame. Jobs are whole saves:
// one handed over while another is being written waits, and a newer one replaces it before it starts (the
// newest state carries everything the older one had). The thread starts with the first job; destruction
// finishes what was handed over, then stops it.
class SaveWriter {
public:
    // How a save's disk work went.
    struct Outcome {
        bool ok = true;
        // What went wrong, with the file and the system's reason; empty when ok.
        std::string error;
    };
    using Job = std::function<Outcome()>;
    // A finished job, by the number Submit gave it.
    struct Finished {
        std::uint64_t job = 0;
        Outcome outcome;
    };

    SaveWriter() = default;
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Numbers the jobs 1, 2, ... in the order they are handed over.
    std::uint64_t Submit(Job job);
    // Blocks until nothing waits or runs.
    void Wait();
    // The newest job finished since the last call; empty when none finished. A job replaced before it
    // started never finishes.
    std::optional<Finished> TakeFinished();
    bool Busy() const;

private:
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    Job pending_;
    std::uint64_t pendingNumber_ = 0;
    std::uint64_t submitted_ = 0;
    bool running_ = false;
    bool stop_ = false;
    std::optional<Finished> unreported_;
    std::thread thread_;
};
