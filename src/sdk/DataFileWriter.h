#pragma once

#include "engine/base/Log.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace sdk {

// Appends lines to files off the frame: Add queues an item with the file it goes to; one writer thread turns
// items into lines (Format) and appends them, in the order added. Flush waits until everything added so far
// is written; the end of the writer writes what is still queued first, so nothing added is lost at quit. A
// file that can't be written loses its lines and says so once (Failure names the file).
template <class Item>
class DataFileWriter {
public:
    using Format = std::function<std::string(const Item&)>;

    DataFileWriter(std::string what, Format format) : what_(std::move(what)), format_(std::move(format)) {}
    ~DataFileWriter() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (writer_.joinable()) {
            writer_.join();
        }
    }
    DataFileWriter(const DataFileWriter&) = delete;
    DataFileWriter& operator=(const DataFileWriter&) = delete;

    // An empty path (no data folder) still counts as added; its line is lost with the one warning.
    void Add(std::filesystem::path path, Item item) {
        {
            std::lock_guard lock(mutex_);
            queue_.emplace_back(std::move(path), std::move(item));
            ++added_;
            if (!writer_.joinable()) {
                writer_ = std::thread([this] { Run(); });
            }
        }
        wake_.notify_one();
    }

    void Flush() {
        std::unique_lock lock(mutex_);
        const uint64_t target = added_;
        idle_.wait(lock, [this, target] { return written_ >= target; });
    }

private:
    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) {
                return; // stopped with everything written
            }
            std::deque<std::pair<std::filesystem::path, Item>> batch;
            batch.swap(queue_);
            lock.unlock();
            std::string error;
            bool failed = false;
            // Neighbours for the same file go in one append.
            for (size_t i = 0; i < batch.size();) {
                std::string text;
                size_t j = i;
                for (; j < batch.size() && batch[j].first == batch[i].first; ++j) {
                    text += format_(batch[j].second);
                    text += '\n';
                }
                if (!AppendText(batch[i].first, text, error)) {
                    failed = true;
                }
                i = j;
            }
            lock.lock();
            if (failed && !reportedFailure_) {
                reportedFailure_ = true;
                eng::Log::Warning(what_ + ": can't append in the data folder" +
                                  (error.empty() ? std::string() : " (" + error + ")") + "; its lines are lost");
            }
            written_ += batch.size();
            idle_.notify_all();
        }
    }

    // Appends the text to a regular file (never a pipe in its place). False with the reason when it can't.
    static bool AppendText(const std::filesystem::path& path, const std::string& text, std::string& error);

    std::string what_;
    Format format_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<std::filesystem::path, Item>> queue_;
    uint64_t added_ = 0;
    uint64_t written_ = 0;
    bool stop_ = false;
    bool reportedFailure_ = false;
    std::thread writer_;
};

bool AppendTextToFile(const std::filesystem::path& path, const std::string& text, std::string& error);

template <class Item>
bool DataFileWriter<Item>::AppendText(const std::filesystem::path& path, const std::string& text, std::string& error) {
    return AppendTextToFile(path, text, error);
}

} // namespace sdk
