#pragma once

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

namespace sdk {

// Appends lines to files off the frame: Add queues an item with the file it goes to; one writer thread turns
// items into lines (Format) and appends them, in the order added. Flush waits until everything added so far
// is written; the end of the writer writes what is still queued first, so nothing added is lost at quit. A
// file that can't be written loses its lines and says so once (Failure names the file); a data folder that
// went away is made again by the writer before it gives up on the lines.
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
        Queue(std::make_shared<const std::filesystem::path>(std::move(path)), std::move(item));
    }
    // Add for a file directly in the data folder. Finding the folder costs a lock, environment reads and file
    // system calls, so the path is kept (and shared by the lines queued for it) and found again only when the
    // folder's choice moved or an append failed. Call from the main thread, which owns the environment the
    // folder comes from.
    void AddToDataFile(std::string_view fileName, Item item) {
        const uint64_t failures = failures_.load(std::memory_order_acquire);
        const uint64_t version = eng::DataFolder::ChoiceVersion();
        if (!resolvedPath_ || failures != resolvedFailures_ || version != resolvedVersion_ ||
            fileName != resolvedName_) {
            resolvedPath_ = std::make_shared<const std::filesystem::path>(eng::DataFolder::Resolve(fileName));
            resolvedName_ = std::string(fileName);
            resolvedFailures_ = failures;
            resolvedVersion_ = version;
        }
        Queue(resolvedPath_, std::move(item));
    }
    void Flush() {
        std::unique_lock lock(mutex_);
        const uint64_t target = added_;
        idle_.wait(lock, [this, target] { return written_ >= target; });
    }

private:
    using Path = std::shared_ptr<const std::filesystem::path>;

    void Queue(Path path, Item item) {
        bool wasIdle = false;
        {
            std::lock_guard lock(mutex_);
            wasIdle = queue_.empty();
            queue_.emplace_back(std::move(path), std::move(item));
            ++added_;
            if (!writer_.joinable()) {
                writer_ = std::thread([this] { Run(); });
            }
        }
        // Only the first item of a burst wakes the writer; it takes everything queued by then in one go.
        if (wasIdle) {
            wake_.notify_one();
        }
    }

    void Run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (queue_.empty()) {
                return; // stopped with everything written
            }
            std::deque<std::pair<Path, Item>> batch;
            batch.swap(queue_);
            lock.unlock();
            std::string error;
            bool failed = false;
            // Neighbours for the same file go in one append.
            for (size_t i = 0; i < batch.size();) {
                std::string text;
                size_t j = i;
                for (; j < batch.size() && (batch[j].first == batch[i].first || *batch[j].first == *batch[i].first);
                     ++j) {
                    text += format_(batch[j].second);
                    text += '\n';
                }
                const std::filesystem::path& file = *batch[i].first;
                if (!AppendText(file, text, error) && !(RemakeFolder(file) && AppendText(file, text, error))) {
                    failed = true;
                }
                i = j;
            }
            if (failed) {
                failures_.fetch_add(1, std::memory_order_release);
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
    // Makes the file's folder again when it is gone (mode 0700, as the data folder is made). False when there
    // is no folder even now: then a retry would fail the same way.
    static bool RemakeFolder(const std::filesystem::path& path);

    std::string what_;
    Format format_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::pair<Path, Item>> queue_;
    uint64_t added_ = 0;
    uint64_t written_ = 0;
    bool stop_ = false;
    bool reportedFailure_ = false;
    // Appends that failed, counted by the writer; the main thread finds the path again when it moved.
    std::atomic<uint64_t> failures_{0};
    // The kept path of AddToDataFile; the main thread's alone.
    Path resolvedPath_;
    std::string resolvedName_;
    uint64_t resolvedFailures_ = 0;
    uint64_t resolvedVersion_ = 0;
    std::thread writer_;
};

bool AppendTextToFile(const std::filesystem::path& path, const std::string& text, std::string& error);
bool RemakeFolderOf(const std::filesystem::path& path);

template <class Item>
bool DataFileWriter<Item>::AppendText(const std::filesystem::path& path, const std::string& text, std::string& error) {
    return AppendTextToFile(path, text, error);
}

template <class Item>
bool DataFileWriter<Item>::RemakeFolder(const std::filesystem::path& path) {
    return RemakeFolderOf(path);
}

} // namespace sdk
