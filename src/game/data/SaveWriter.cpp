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

void SaveWriter::Submit(Job job) {
    if (!job) {
        return;
    }
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(job);
        if (!thread_.joinable()) {
            thread_ = std::thread([this] { Run(); });
        }
    }
    wake_.notify_one();
}

bool SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !running_; });
    unreported_.reset();
    return lastOk_;
}

std::optional<bool> SaveWriter::TakeResult() {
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
        running_ = true;
        lock.unlock();
        const bool ok = job();
        lock.lock();
        running_ = false;
        lastOk_ = ok;
        unreported_ = ok;
        if (!pending_) {
            idle_.notify_all();
        }
    }
}
