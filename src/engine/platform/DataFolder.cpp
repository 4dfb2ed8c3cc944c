/*
 * Finds the player's data folder and replaces files by renaming a finished temporary copy over
 * them. Both writers put the copy beside the target and share WriteThrough, which flushes the
 * data, renames it and then flushes the folder. WriteFileAtomic uses one fixed temporary name,
 * while WriteSharedFileAtomic draws a random one per attempt and RemoveLeftoverTemps later clears
 * out old ones. One mutex guards the override and the rename hook; the choice version is atomic
 * and read without it.
 */
#include "engine/platform/DataFolder.h"

#include "engine/base/Log.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <pwd.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

struct FolderState {
    std::mutex mutex;
    std::filesystem::path override;
    DataFolder::BeforeRenameHook beforeRename;
    // Moves only with SetOverride; a changed environment variable leaves it as it was.
    std::atomic<uint64_t> choiceVersion{0};
};

FolderState& State() {
    // Built on first use, so it is ready even for callers that run during static initialization.
    static FolderState state;
    return state;
}

// Unset and empty variables both come back as an empty string, which the callers take as not set.
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string();
}

std::string HomeDirectory() {
    std::string home = Env("HOME");
    if (!home.empty()) {
        return home;
    }
    if (const passwd* pw = getpwuid(getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        return pw->pw_dir;
    }
    return {};
}

// The first match wins: the override, PELLORIN_DATA_DIR, an absolute XDG_DATA_HOME, then the home
// directory. XDG_DATA_HOME=/data gives /data/pellorin. An empty result means no source was usable.
std::filesystem::path ChooseFolder() {
    {
        auto& state = State();
        std::lock_guard lock(state.mutex);
        if (!state.override.empty()) {
            return state.override;
        }
    }
    if (std::string dir = Env("PELLORIN_DATA_DIR"); !dir.empty()) {
        std::error_code ec;
        // A relative value is taken from the working directory at the time of this call.
        auto absolute = std::filesystem::absolute(dir, ec);
        return ec ? std::filesystem::path(dir) : absolute;
    }
    // The XDG rules say a relative XDG_DATA_HOME is invalid and must be ignored.
    if (std::string xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.front() == '/') {
        return std::filesystem::path(xdg) / "pellorin";
    }
    std::string home = HomeDirectory();
    if (home.empty()) {
        return {};
    }
    return std::filesystem::path(home) / ".local" / "share" / "pellorin";
}

// Reads errno as it stands, so call it before anything else that can change it.
std::string ErrnoText() {
    return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take only part of the data: if 4 of 10 bytes go out, the loop comes round with
        // the remaining 6. EINTR means a signal came first, so the same bytes are tried again.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

} // namespace

std::filesystem::path DataFolder::Path() {
    const std::filesystem::path folder = ChooseFolder();
    if (folder.empty()) {
        Log::Error("DataFolder: no HOME and no PELLORIN_DATA_DIR; player data can't be stored");
        return {};
    }
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) {
        return folder;
    }
    if (folder.has_parent_path()) {
        // An error here isn't reported by itself; the mkdir below then fails and logs the cause.
        std::filesystem::create_directories(folder.parent_path(), ec);
    }
    // Only the folder itself gets the private mode; parents such as ~/.local/share are shared.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        Log::Error("DataFolder: can't create " + folder.string() + ": " + ErrnoText());
        return {};
    }
    // EEXIST was let through because another process may have just made the folder, but a plain
    // file of that name gives the same error.
    if (!std::filesystem::is_directory(folder, ec)) {
        Log::Error("DataFolder: " + folder.string() + " exists but is not a folder");
        return {};
    }
    return folder;
}

// Two dots are refused anywhere, so "a..b" fails as well as "..". A zero byte would cut the name
// short once it is passed on as a C string.
bool DataFolder::IsValidFileName(std::string_view fileName) {
    return !fileName.empty() && fileName != "." && fileName.find('/') == std::string_view::npos &&
           fileName.find('\\') == std::string_view::npos && fileName.find("..") == std::string_view::npos &&
           fileName.find('\0') == std::string_view::npos;
}

std::filesystem::path DataFolder::Resolve(std::string_view fileName) {
    if (!IsValidFileName(fileName)) {
        std::string shown(fileName.substr(0, 200));
        for (char& c : shown) {
            if (c == '\0') {
                c = '?';
            }
        }
        Log::Error("DataFolder: refused file name '" + shown + "' (must be a plain name inside the data folder)");
        return {};
    }
    std::filesystem::path folder = Path();
    if (folder.empty()) {
        return {};
    }
    return folder / std::filesystem::path(std::string(fileName));
}

void DataFolder::SetOverride(std::filesystem::path path) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.override = std::move(path);
    // Raised after the override is stored, so a caller who sees the new number and then asks for
    // Path gets the new choice.
    state.choiceVersion.fetch_add(1, std::memory_order_release);
}

uint64_t DataFolder::ChoiceVersion() {
    return State().choiceVersion.load(std::memory_order_acquire);
}

void DataFolder::SetBeforeRenameHook(BeforeRenameHook hook) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.beforeRename = std::move(hook);
}

// "save.dat" becomes "save.dat.tmp" in the same folder; rename can't move a file across file
// systems.
std::filesystem::path DataFolder::TempPathFor(const std::filesystem::path& path) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    return temp;
}

namespace {

// Writes bytes to the open temporary file, flushes it and renames it over path.
bool WriteThrough(const std::filesystem::path& path, const std::filesystem::path& temp, int fd,
                  std::string_view bytes) {
    // The data must be on disk before the rename, or a power cut could leave the final name on an
    // incomplete file.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // Taken before close, which can overwrite errno.
    std::string error = ok ? std::string() : ErrnoText();
    // close can report a late write error; it counts only if nothing failed earlier, so the first
    // cause is the one logged.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText();
    }
    if (!ok) {
        Log::Error("DataFolder: writing " + temp.string() + " failed: " + error);
        ::unlink(temp.c_str());
        return false;
    }
    DataFolder::BeforeRenameHook hook;
    {
        // The hook is copied under the lock and run outside it, so it may itself call functions
        // here that take the same mutex.
        auto& state = State();
        std::lock_guard lock(state.mutex);
        hook = state.beforeRename;
    }
    // A hook returning false ends the write: the target keeps its old content and the temporary
    // file stays on disk.
    if (hook && !hook(path)) {
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("DataFolder: can't replace " + path.string() + ": " + ErrnoText());
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself lives in the folder's entry table; without this it may not survive a power cut.
    return DataFolder::FsyncDirectory(path.has_parent_path() ? path.parent_path() : std::filesystem::path("."));
}

} // namespace

bool DataFolder::WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty() || !path.has_filename()) {
        Log::Error("DataFolder: WriteFileAtomic needs a file path");
        return false;
    }
    const std::filesystem::path temp = TempPathFor(path);
    std::string openError;
    const int fd = RegularFile::OpenForWriting(temp, openError);
    if (fd < 0) {
        Log::Error("DataFolder: " + openError);
        return false;
    }
    // False doesn't prove the old content is still there: the rename may have worked and only the
    // folder flush failed.
    return WriteThrough(path, temp, fd, bytes);
}

bool DataFolder::WriteSharedFileAtomic(const std::filesystem::path& path, std::string_view bytes) {
    if (path.empty() || !path.has_filename()) {
        Log::Error("DataFolder: WriteSharedFileAtomic needs a file path");
        return false;
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        std::uint64_t salt = 0;
        if (::getrandom(&salt, sizeof salt, 0) != static_cast<ssize_t>(sizeof salt)) {
            // Without random bytes the attempt number still varies the name: process 5 on attempt
            // 1 gets 0000000500000001.
            salt = (static_cast<std::uint64_t>(::getpid()) << 32) ^ static_cast<std::uint64_t>(attempt);
        }
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%016llx.tmp", static_cast<unsigned long long>(salt));
        std::filesystem::path temp = path;
        temp += suffix;
        // O_EXCL: the name is ours alone, never someone else's file or link.
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            return WriteThrough(path, temp, fd, bytes);
        }
        // Only a name already taken is worth another draw; other errors end the write at once.
        if (errno != EEXIST) {
            Log::Error("DataFolder: can't write " + temp.string() + ": " + ErrnoText());
            return false;
        }
    }
    Log::Error("DataFolder: no free temporary name next to " + path.string());
    return false;
}

namespace {

// "<name>.<16 hex digits>.tmp", the names WriteSharedFileAtomic makes for name.
bool IsSharedTempOf(const std::string& candidate, const std::string& name) {
    constexpr std::size_t kDigits = 16;
    constexpr std::string_view kEnd = ".tmp";
    // For "save.dat" the length must be 8 + 1 + 16 + 4 = 29. Checking it first keeps the positions
    // used below in range.
    if (candidate.size() != name.size() + 1 + kDigits + kEnd.size() || candidate.compare(0, name.size(), name) != 0 ||
        candidate[name.size()] != '.' || candidate.compare(candidate.size() - kEnd.size(), kEnd.size(), kEnd) != 0) {
        return false;
    }
    for (std::size_t i = name.size() + 1; i < name.size() + 1 + kDigits; ++i) {
        const char c = candidate[i];
        // Lowercase only, matching what %016llx prints.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

} // namespace

int DataFolder::RemoveLeftoverTemps(const std::filesystem::path& path, std::chrono::seconds minAge) {
    const std::string name = path.filename().string();
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) {
        return 0;
    }
    // A recent temporary may belong to a write still under way in another process, so only files
    // at least minAge old are removed.
    const auto cutoff = std::filesystem::file_time_type::clock::now() - minAge;
    int removed = 0;
    for (const std::filesystem::directory_entry& entry : it) {
        const std::string candidate = entry.path().filename().string();
        // is_regular_file follows links, so links need their own test.
        if (!IsSharedTempOf(candidate, name) || !entry.is_regular_file(ec) || entry.is_symlink(ec)) {
            continue;
        }
        const auto written = entry.last_write_time(ec);
        // An unreadable timestamp leaves the file alone, and a failed removal isn't counted.
        if (!ec && written <= cutoff && std::filesystem::remove(entry.path(), ec)) {
            ++removed;
        }
    }
    if (removed > 0) {
        Log::Info("DataFolder: removed " + std::to_string(removed) + " unfinished write(s) of " + name +
                  " left by a stopped process");
    }
    return removed;
}

RegularFile::Result DataFolder::ReadPlayerFile(const std::filesystem::path& path, std::size_t maxBytes,
                                               std::string& out) {
    // The player's files are never links: one pointing out of the folder would be read and then replaced.
    return RegularFile::Read(path, maxBytes, out, /*followLinks=*/false);
}

bool DataFolder::ReadFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out) {
    const RegularFile::Result result = ReadPlayerFile(path, maxBytes, out);
    // A missing file returns false without a log line; other failures are logged.
    if (!result.Ok() && result.status != RegularFile::Status::Missing) {
        Log::Error("DataFolder: " + result.error);
    }
    return result.Ok();
}

bool DataFolder::FsyncDirectory(const std::filesystem::path& directory) {
    // O_DIRECTORY makes the open fail on anything but a folder.
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        Log::Error("DataFolder: can't open folder " + directory.string() + ": " + ErrnoText());
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) {
        Log::Error("DataFolder: can't flush folder " + directory.string() + ": " + ErrnoText());
    }
    ::close(fd);
    return ok;
}

} // namespace eng
