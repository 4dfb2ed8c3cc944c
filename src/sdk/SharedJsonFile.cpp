/*
 * Reads and changes a JSON object file shared between processes, and picks checked fields out of
 * such JSON. Read takes no lock and goes straight to ReadInto; Update takes the lock, clears
 * leftovers, loads through ReadInto, runs the caller's edit and writes the result. ReadInto sorts
 * the outcome into Ok, Missing, Damaged or Refused: Update gives up on Refused, but edits an empty
 * object after Missing or Damaged.
 */
#include "sdk/SharedJsonFile.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace sdk {

namespace field {

std::optional<std::string> String(const nlohmann::json& object, std::string_view key, std::size_t maxSize) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    // Taken by reference, so an oversized text is turned away before it is copied.
    const auto& text = it->get_ref<const std::string&>();
    if (text.size() > maxSize) {
        return std::nullopt;
    }
    return text;
}

std::optional<std::int64_t> Integer(const nlohmann::json& object, std::string_view key, std::int64_t min,
                                    std::int64_t max) {
    if (!object.is_object()) {
        return std::nullopt;
    }
    const auto it = object.find(key);
    if (it == object.end()) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    // Unsigned must be tested first, because is_number_integer is also true for unsigned numbers
    // and a value above the signed range would wrap in the second branch.
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        // A negative max turns into a huge number when cast, so it needs its own test: with max =
        // -1 the cast gives 2^64 - 1 and no u would be above it.
        if (u > static_cast<std::uint64_t>(max) || max < 0) {
            return std::nullopt;
        }
        value = static_cast<std::int64_t>(u);
    } else if (it->is_number_integer()) {
        value = it->get<std::int64_t>();
    } else {
        return std::nullopt;
    }
    if (value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

bool IsAlnum(std::string_view text, std::size_t maxSize) {
    if (text.empty() || text.size() > maxSize) {
        return false;
    }
    for (const char c : text) {
        // Plain ASCII ranges, so the answer doesn't depend on the locale and bytes of multi-byte
        // characters are refused.
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

} // namespace field

namespace {

// An exclusive flock held for one change; -1 when it can't be had.
class Lock {
public:
    Lock(const std::filesystem::path& path, std::string& error) {
        // Never through a link, never blocking on a pipe someone put there.
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (fd_ < 0) {
            error = "its lock " + path.filename().string() + " can't be opened: " + std::strerror(errno);
            return;
        }
        struct stat info {};
        // Checks the opened descriptor rather than the path, so the file examined is the very one
        // that gets locked.
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
            error = "its lock " + path.filename().string() + " is not a regular file";
            Close();
            return;
        }
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(SharedJsonFile::kLockWaitMs);
        // flock has no timeout of its own, so the lock is tried without blocking every 2 ms until
        // kLockWaitMs has passed. A busy lock or an interrupting signal means another try; other
        // errors end the wait at once.
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > until) {
                error = "its lock is held by someone else for too long";
                Close();
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }
    ~Lock() { Close(); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    // Closing the descriptor also releases the flock. Setting -1 makes Held answer false and turns
    // the destructor's later call into a no-op.
    void Close() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    int fd_ = -1;
};

} // namespace

SharedJsonFile::SharedJsonFile(std::filesystem::path path, std::string what)
    : path_(std::move(path)), what_(std::move(what)) {}

SharedJsonFile::Load SharedJsonFile::ReadInto(nlohmann::json& out, std::string& error) const {
    // Set before anything can fail, so the early returns leave the caller an empty object instead
    // of null.
    out = nlohmann::json::object();
    std::string text;
    const eng::RegularFile::Result read = eng::RegularFile::Read(path_, kMaxBytes, text, false);
    switch (read.status) {
    case eng::RegularFile::Status::Ok:
        break;
    case eng::RegularFile::Status::Missing:
        return Load::Missing;
    // Too large counts as Damaged, so Update may set the file aside and start again. The three
    // cases below are Refused, which makes Update leave whatever is at the path untouched.
    case eng::RegularFile::Status::TooLarge:
        error = read.error;
        return Load::Damaged;
    case eng::RegularFile::Status::NotRegular:
    case eng::RegularFile::Status::Unopenable:
    case eng::RegularFile::Status::ReadFailed:
        error = read.error;
        return Load::Refused;
    }
    eng::JsonReadOptions options;
    options.maxBytes = kMaxBytes;
    options.maxDepth = kMaxDepth;
    nlohmann::json parsed;
    if (!eng::JsonReader::Parse(text, path_.filename().string(), parsed, error, options)) {
        return Load::Damaged;
    }
    if (!parsed.is_object()) {
        error = path_.filename().string() + " is not a JSON object";
        return Load::Damaged;
    }
    out = std::move(parsed);
    return Load::Ok;
}

nlohmann::json SharedJsonFile::Read() const {
    nlohmann::json out;
    std::string error;
    const Load load = ReadInto(out, error);
    if (load == Load::Damaged || load == Load::Refused) {
        eng::Log::Warning(what_ + ": " + error + "; read as empty");
    }
    return out;
}

bool SharedJsonFile::Update(const std::function<bool(nlohmann::json&)>& change) {
    std::error_code ec;
    std::filesystem::create_directories(path_.parent_path(), ec);
    // The lock is a separate file because a write replaces the data file through a temporary name;
    // a lock on the data file itself would stay with the old one.
    std::filesystem::path lockPath = path_;
    lockPath += ".lock";
    std::string error;
    // Held until Update returns, so the read, the edit and the write form one step for other
    // processes. change must not call Update for the same file: the second open would wait on this
    // very lock until kLockWaitMs runs out, and fail.
    const Lock lock(lockPath, error);
    if (!lock.Held()) {
        eng::Log::Warning(what_ + ": not changed, " + error);
        return false;
    }
    // Every write of this file happens under the lock we hold, so any temporary copy next to it is a dead one.
    eng::DataFolder::RemoveLeftoverTemps(path_, std::chrono::seconds(0));
    nlohmann::json json;
    const Load load = ReadInto(json, error);
    if (load == Load::Refused) {
        eng::Log::Warning(what_ + ": not changed, " + error);
        return false;
    }
    if (load == Load::Damaged) {
        // Kept for whoever repairs it; the service goes on with an empty one.
        std::filesystem::path aside = path_;
        aside += ".damaged";
        std::filesystem::rename(path_, aside, ec);
        eng::Log::Warning(what_ + ": " + error + "; set aside as " + aside.filename().string() + ", starting empty");
    }
    // Declining to write is not a failure: the edit is dropped and Update still answers true.
    if (!change(json)) {
        return true;
    }
    if (!eng::DataFolder::WriteSharedFileAtomic(path_, json.dump())) {
        eng::Log::Warning(what_ + ": the change can't be written");
        return false;
    }
    return true;
}

} // namespace sdk
