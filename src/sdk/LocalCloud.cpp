/*
 * Keeps one JSON document per account in a shared folder, and a device's secrets in one sealed
 * file. The document store's Set and Get only queue a job; a single worker thread runs the jobs in
 * order, passes each through Admit before touching a file, and calls done on that thread. The
 * secure store has no thread: each call holds its mutex while it opens the whole file, and a
 * change seals and writes all of it again with the key from Key.
 */
#include "sdk/LocalCloud.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/platform/DataFolder.h"
#include "sdk/SharedJsonFile.h"
#include "sdk/SignInCrypto.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <limits>
#include <system_error>

namespace sdk {

namespace {

constexpr std::string_view kUserData = "USERDATA/";
// An upload takes milliseconds; a temporary copy this old was left by a writer that was stopped.
constexpr std::chrono::minutes kLeftoverUploadAge{10};

// The id becomes a file name, so letters and digits alone are let through: no "/", no "..", and no
// empty name. The ranges are spelled out so that the locale has no say.
bool IsAlnum(std::string_view text) {
    if (text.empty() || text.size() > 128) {
        return false;
    }
    for (const char c : text) {
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) {
            return false;
        }
    }
    return true;
}

} // namespace

// The worker may enter Loop before this constructor ends, so the mutex, condition, queue and stop
// flag must be declared ahead of thread_.
LocalDocumentStore::LocalDocumentStore(std::filesystem::path cloudFolder, TokenCheck check)
    : folder_(std::move(cloudFolder) / "cloud"), check_(std::move(check)), thread_([this] { Loop(); }) {}

// join waits for the jobs still queued, so their captured this stays valid and their callbacks run
// before destruction ends.
LocalDocumentStore::~LocalDocumentStore() {
    {
        // Set under the lock, or the worker could test the flag, miss the notify and sleep
        // forever.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void LocalDocumentStore::Run(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void LocalDocumentStore::Loop() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
            // stop_ alone doesn't end the loop, an empty queue does: with three jobs waiting at
            // shutdown, all three run first.
            if (jobs_.empty()) {
                return;
            }
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs outside the lock, so a callback may call Set or Get, which lock the same mutex.
        job();
    }
}

// Decides whether a request may go on, and fills file only when it answers Ok. "USERDATA/abc1"
// leads to "USERDATA/abc1.json" under folder_, while "USERDATA/a/b" is denied.
DocumentStatus LocalDocumentStore::Admit(const std::string& path, const std::string& token,
                                         std::filesystem::path& file) const {
    if (offline_) {
        return DocumentStatus::Unavailable;
    }
    // The prefix test must come first: substr throws when the path is shorter than the prefix.
    if (path.rfind(kUserData, 0) != 0 || !IsAlnum(std::string_view(path).substr(kUserData.size()))) {
        return DocumentStatus::PermissionDenied;
    }
    const std::string uid = path.substr(kUserData.size());
    // The token has to name the very account in the path. uid is never empty here, so an empty
    // answer from the check can't match.
    if (!check_ || check_(token) != uid) {
        return DocumentStatus::PermissionDenied;
    }
    file = folder_ / "USERDATA" / (uid + ".json");
    return DocumentStatus::Ok;
}

std::string LocalDocumentStore::EncodeDocument(const CloudDocument& d) {
    // Bytes are kept as Base64 in the file, as the real store's bytes type travels.
    return nlohmann::json{{"binary", crypto::Base64Encode(d.binary)},
                          {"saveDate", d.saveDate},
                          {"userid", d.userid},
                          {"binary_str", d.binary_str},
                          {"chapter", d.chapter},
                          {"mergelevel", d.mergelevel},
                          {"country_code", d.country_code}}
        .dump();
}

// Lenient on fields, strict on the whole: a missing or mistyped field keeps its default, and only
// text that isn't a JSON object gives nullopt.
std::optional<CloudDocument> LocalDocumentStore::DecodeDocument(const std::string& text) {
    nlohmann::json json;
    std::string error;
    eng::JsonReadOptions options;
    options.maxDepth = 8;
    // The file is larger than the document it holds, as Base64 turns 3 bytes into 4 and JSON adds
    // keys and escapes. Get reads with the same limit.
    options.maxBytes = 4 * kMaxDocumentBytes;
    if (!eng::JsonReader::Parse(text, "a cloud document", json, error, options) || !json.is_object()) {
        return std::nullopt;
    }
    CloudDocument d;
    const auto str = [&](const char* key, std::string& out) {
        const auto it = json.find(key);
        if (it != json.end() && it->is_string()) {
            out = it->get<std::string>();
        }
    };
    std::string binary;
    str("binary", binary);
    if (auto bytes = crypto::Base64Decode(binary)) {
        d.binary = std::move(*bytes);
    }
    str("userid", d.userid);
    str("binary_str", d.binary_str);
    str("country_code", d.country_code);
    // Out of range reads as absent, never as a wrapped-around number.
    constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
    d.saveDate = field::Integer(json, "saveDate", 0, std::numeric_limits<std::int64_t>::max()).value_or(0);
    // The bound is checked in 64 bits before the cast, so 2147483648 gives 0 and not a negative
    // chapter.
    d.chapter = static_cast<std::int32_t>(field::Integer(json, "chapter", 0, kInt32Max).value_or(0));
    d.mergelevel = static_cast<std::int32_t>(field::Integer(json, "mergelevel", 0, kInt32Max).value_or(0));
    return d;
}

void LocalDocumentStore::Set(const std::string& path, const std::string& authToken, CloudDocument document,
                             std::function<void(DocumentStatus)> done) {
    // The job runs after the caller has returned, so it owns copies of the path, token and
    // document.
    Run([this, path, authToken, document = std::move(document), done = std::move(done)] {
        std::filesystem::path file;
        DocumentStatus status = Admit(path, authToken, file);
        if (status == DocumentStatus::Ok) {
            // Measured on the raw fields, before Base64 makes them longer.
            if (document.binary.size() + document.binary_str.size() + document.userid.size() +
                    document.country_code.size() + 16 >
                kMaxDocumentBytes) {
                status = DocumentStatus::TooLarge;
            } else {
                std::error_code ec;
                // An error here isn't looked at: without the folder the write below fails and the
                // answer is Unavailable.
                std::filesystem::create_directories(file.parent_path(), ec);
                eng::DataFolder::RemoveLeftoverTemps(file, kLeftoverUploadAge);
                // Other data folders write here too: a temporary name of our own, so no upload ever lands half
                // of someone else's.
                status = eng::DataFolder::WriteSharedFileAtomic(file, EncodeDocument(document))
                             ? DocumentStatus::Ok
                             : DocumentStatus::Unavailable;
            }
        }
        if (done) {
            done(status);
        }
    });
}

// NotFound means no document exists, and Unavailable that one can't be reached or read. A caller
// must keep them apart, or it could take a damaged save for a new account.
void LocalDocumentStore::Get(const std::string& path, const std::string& authToken,
                             std::function<void(DocumentStatus, std::optional<CloudDocument>)> done) {
    Run([this, path, authToken, done = std::move(done)] {
        std::filesystem::path file;
        DocumentStatus status = Admit(path, authToken, file);
        std::optional<CloudDocument> document;
        if (status == DocumentStatus::Ok) {
            std::string text;
            // A link in a document's place (to another account's document, or anywhere) is never followed.
            const eng::RegularFile::Result read = eng::RegularFile::Read(file, 4 * kMaxDocumentBytes, text, false);
            if (read.status == eng::RegularFile::Status::Missing) {
                status = DocumentStatus::NotFound;
            } else if (!read.Ok() || !(document = DecodeDocument(text))) {
                eng::Log::Warning("[Cloud] a stored document can't be read" +
                                  (read.Ok() ? std::string(" (damaged)") : " (" + read.error + ")"));
                document.reset();
                status = DocumentStatus::Unavailable;
            }
        }
        if (done) {
            done(status, std::move(document));
        }
    });
}

// ---- secure store ----

LocalSecureStore::LocalSecureStore(std::filesystem::path dataFolder) : folder_(std::move(dataFolder)) {}

// Returns the 32-byte key, making it on first use, or an empty string when none can be kept.
// Callers hold mutex_, which also guards the cached key_.
std::string LocalSecureStore::Key() {
    if (!key_.empty()) {
        return key_;
    }
    const auto path = folder_ / kKeyFile;
    std::string key;
    // A file of any other length isn't taken as a key, and the code below goes on to make one.
    if (eng::DataFolder::ReadFile(path, 64, key) && key.size() == 32) {
        key_ = key;
        return key_;
    }
    key = crypto::RandomBytes(32);
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    // Made with mode 0600 from the start: the key is never readable by others, not even for a moment.
    // Exclusive: a key made meanwhile by someone else is read, never replaced (that would lose its secrets).
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    // The file appeared or was there all along, so it is read once more before anything is
    // overwritten.
    if (fd < 0 && errno == EEXIST) {
        if (eng::DataFolder::ReadFile(path, 64, key) && key.size() == 32) {
            key_ = key;
            return key_;
        }
        // Not a key (damaged, empty): replaced, as before.
        key = crypto::RandomBytes(32);
        // Without O_EXCL this time, since the file is known to exist. The mode given to open
        // applies to new files only, which is why chmod follows below.
        fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    }
    // A short write counts as failure too, since a cut-off key could not open the secrets again.
    if (fd < 0 || key.size() != 32 || ::write(fd, key.data(), key.size()) != static_cast<ssize_t>(key.size())) {
        if (fd >= 0) {
            ::close(fd);
        }
        eng::Log::Error("[SecureStore] the key file can't be made; secrets are not kept");
        return {};
    }
    ::fsync(fd);
    ::close(fd);
    ::chmod(path.c_str(), 0600);
    // Cached only after the whole key is written, so nothing is sealed with a key that was not
    // saved.
    key_ = key;
    return key_;
}

bool LocalSecureStore::ReadAll(std::string& json) {
    std::string sealed;
    // The starting value: with no sealed file, or one that doesn't open, the caller gets an empty
    // object to parse.
    json = "{}";
    if (!eng::DataFolder::ReadFile(folder_ / kFile, 1024 * 1024, sealed)) {
        return true;
    }
    const std::string key = Key();
    auto plain = key.empty() ? std::nullopt : crypto::Open(key, sealed);
    if (!plain) {
        eng::Log::Warning("[SecureStore] the sealed file does not open; starting empty");
        return true;
    }
    json = *plain;
    return true;
}

// Without a key nothing is written, so secrets never reach the disk unsealed.
bool LocalSecureStore::WriteAll(const std::string& json) {
    const std::string key = Key();
    if (key.empty()) {
        return false;
    }
    const std::string sealed = crypto::Seal(key, json);
    // An empty result means sealing failed, and the file on disk is then left as it is.
    return !sealed.empty() && eng::DataFolder::WriteFileAtomic(folder_ / kFile, sealed);
}

// A missing name and a value that isn't text both give nullopt.
std::optional<std::string> LocalSecureStore::Get(const std::string& key) {
    std::lock_guard lock(mutex_);
    std::string text;
    ReadAll(text);
    nlohmann::json json;
    std::string error;
    if (!eng::JsonReader::Parse(text, "the secure store", json, error) || !json.is_object()) {
        return std::nullopt;
    }
    const auto it = json.find(key);
    if (it == json.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

bool LocalSecureStore::Set(const std::string& key, const std::string& value) {
    // Held from read to write: two calls at once would otherwise start from the same content, and
    // the later write would lose the other's value.
    std::lock_guard lock(mutex_);
    std::string text;
    ReadAll(text);
    nlohmann::json json;
    std::string error;
    // Content that isn't an object can't take a key, so the store begins again with an empty one.
    if (!eng::JsonReader::Parse(text, "the secure store", json, error) || !json.is_object()) {
        json = nlohmann::json::object();
    }
    json[key] = value;
    return WriteAll(json.dump());
}

void LocalSecureStore::Delete(const std::string& key) {
    std::lock_guard lock(mutex_);
    std::string text;
    ReadAll(text);
    nlohmann::json json;
    std::string error;
    // An absent key returns before WriteAll, so deleting it twice doesn't rewrite the file.
    if (!eng::JsonReader::Parse(text, "the secure store", json, error) || !json.is_object() || !json.contains(key)) {
        return;
    }
    json.erase(key);
    WriteAll(json.dump());
}

} // namespace sdk
