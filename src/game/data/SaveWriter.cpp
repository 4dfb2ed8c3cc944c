#include "game/data/SaveWriter.h"

#include <utility>

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    if (thread_.joinable()) {
        thread_.join(); // runs what is still pending first: a save handed over is never dropped
    }
}

std::uint64_t SaveWriter::Submit(Job job) {
    std::uint64_t number = 0;
    {
        std::lock_guard lock(mutex_);
        number = ++submitted_;
        pending_ = std::move(job);
        pendingNumber_ = number;
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_one();
    return number;
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !running_; });
}

std::optional<SaveWriter::Finished> SaveWriter::TakeFinished() {
    std::lock_guard lock(mutex_);
    return std::exchange(unreported_, std::nullopt);
}

bool SaveWriter::Busy() const {
    std::lock_guard lock(mutex_);
    return pending_ || running_;
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return pending_ || stop_; });
        if (!pending_) {
            return; // stopping, and nothing left to write
        }
        Job job = std::move(pending_);
        pending_ = nullptr;
        const std::uint64_t number = pendingNumber_;
        running_ = true;
        lock.unlock();
        Outcome outcome = job();
        job = nullptr; // what it holds (the bytes) goes now, not when the next job comes
        lock.lock();
        running_ = false;
        unreported_ = Finished{number, std::move(outcome)};
        if (!pending_) {
            idle_.notify_all();
        }
    }
}
