#include "game/data/SaveStore.h"

#include "engine/base/Log.h"
#include "engine/platform/DataFolder.h"
#include "game/data/SaveCodec.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace {

std::string ErrnoText() {
    return std::strerror(errno);
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ec));
}

// Writes and flushes a whole file (no rename: the caller decides when it becomes the save).
bool WriteAndFlush(const std::filesystem::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        eng::Log::Error("Save: can't write " + path.string() + ": " + ErrnoText());
        return false;
    }
    bool ok = true;
    while (ok && !bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            ok = false;
        } else {
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
    }
    ok = ok && ::fsync(fd) == 0;
    const std::string error = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
    }
    if (!ok) {
        eng::Log::Error("Save: writing " + path.string() + " failed: " + error);
        ::unlink(path.c_str());
    }
    return ok;
}

// Makes .prev the current master's bytes. A hard link shares the master's blocks, which are on disk already,
// so nothing needs flushing but the folder (done at the end of the write); a file system without links gets
// a flushed copy instead (of bytes already read, or read now).
bool CopyToPrev(const std::filesystem::path& master, const std::filesystem::path& prev, const std::string* bytes) {
    std::filesystem::path link = prev;
    link += ".link";
    ::unlink(link.c_str());
    if (::link(master.c_str(), link.c_str()) == 0) {
        if (::rename(link.c_str(), prev.c_str()) == 0) {
            return true;
        }
        ::unlink(link.c_str());
    }
    std::string read;
    if (bytes == nullptr) {
        if (!eng::DataFolder::ReadFile(master, SaveFile::kMaxFileBytes, read)) {
            return false;
        }
        bytes = &read;
    }
    return eng::DataFolder::WriteFileAtomic(prev, *bytes);
}

} // namespace

std::string_view SaveStore::Describe(Source source) {
    switch (source) {
    case Source::Backup:
        return "the downloaded cloud copy";
    case Source::Master:
        return "the save file";
    case Source::Prev:
        return "the previous save";
    case Source::Fresh:
        return "a fresh game";
    }
    return "unknown";
}

std::filesystem::path SaveStore::MasterPath() const {
    return eng::DataFolder::Resolve(kFileName);
}

std::filesystem::path SaveStore::CompanionPath(std::string_view suffix) const {
    const std::string name = std::string(kFileName) + "." + std::string(suffix);
    if (suffix.empty() || !eng::DataFolder::IsValidFileName(name)) {
        eng::Log::Error("Save: refused companion suffix '" + std::string(suffix.substr(0, 100)) + "'");
        return {};
    }
    return eng::DataFolder::Resolve(name);
}

SaveStore::Paths SaveStore::ResolvePaths() const {
    // One look at the folder for all of them (each look is a file-system call on the main thread); the names
    // are our own constants, so they need no checking.
    Paths paths;
    const std::filesystem::path folder = eng::DataFolder::Path();
    if (folder.empty()) {
        return paths;
    }
    const std::string master(kFileName);
    paths.master = folder / master;
    paths.temp = folder / (master + ".temp");
    paths.prev = folder / (master + ".prev");
    paths.backup = folder / (master + ".backup");
    for (int i = 0; i < kBrokenCopies; ++i) {
        paths.broken[static_cast<size_t>(i)] = folder / (master + ".broken" + std::to_string(i));
    }
    return paths;
}

namespace {
// The bytes a state is saved as; empty (with a log line) when they could never be loaded again.
std::string EncodeForSave(const UserDataState& state) {
    std::string bytes = SaveFile::Encode(state);
    if (bytes.size() > SaveFile::kMaxFileBytes) {
        // It could never be loaded again; keep the last good file instead.
        eng::Log::Error("Save: the state encodes to " + std::to_string(bytes.size()) +
                        " bytes, over the cap; not written");
        bytes.clear();
    }
    return bytes;
}
} // namespace

bool SaveStore::Write(const UserDataState& state) {
    Superseded(writer_.Wait());
    const std::string bytes = EncodeForSave(state);
    if (bytes.empty()) {
        return false;
    }
    const Paths paths = ResolvePaths();
    const bool ok = WriteWith(paths, bytes, crashHook_);
    if (ok && !unpromotedBackup_.empty()) {
        DropSupersededBackup(paths.backup, unpromotedBackup_);
    }
    Superseded(ok);
    return ok;
}

bool SaveStore::WriteInBackground(const UserDataState& state) {
    // Only the snapshot of the records is taken here; the header and checksum are the writer's work.
    std::string payload = SaveCodec::Encode(state);
    if (payload.size() + SaveFile::kHeaderSize > SaveFile::kMaxFileBytes) {
        eng::Log::Error("Save: the state encodes to " + std::to_string(payload.size() + SaveFile::kHeaderSize) +
                        " bytes, over the cap; not written");
        return false;
    }
    Paths paths = ResolvePaths();
    if (!paths.Usable()) {
        eng::Log::Error("Save: no data folder; the save was not written");
        return false;
    }
    // The writer is a member and finishes its jobs before the store goes, so they may use the store.
    writer_.Submit(
        [this, payload = std::move(payload), paths = std::move(paths), hook = crashHook_, backup = unpromotedBackup_] {
            const bool ok = WriteWith(paths, SaveFile::Pack(payload), hook);
            if (ok && !backup.empty()) {
                DropSupersededBackup(paths.backup, backup);
            }
            return ok;
        });
    return true;
}

bool SaveStore::WaitForWrites() {
    const bool ok = writer_.Wait();
    Superseded(ok);
    return ok;
}

std::optional<bool> SaveStore::TakeWriteResult() {
    const std::optional<bool> result = writer_.TakeResult();
    Superseded(result.value_or(false));
    return result;
}

void SaveStore::Superseded(bool ok) {
    if (ok) {
        unpromotedBackup_.clear();
    }
}

void SaveStore::DropSupersededBackup(const std::filesystem::path& backup, const std::string& loaded) {
    // The master now holds the cloud copy's state and what came after; left in place, the next load would
    // prefer the stale copy and roll that progress back. A copy with other bytes is a newer download.
    std::string current;
    if (!backup.empty() && eng::DataFolder::ReadFile(backup, SaveFile::kMaxFileBytes, current) && current == loaded) {
        std::error_code ec;
        std::filesystem::remove(backup, ec);
    }
}

bool SaveStore::WriteFileBytes(std::string_view bytes) {
    Superseded(writer_.Wait());
    return WriteWith(ResolvePaths(), bytes, crashHook_);
}

bool SaveStore::StillOurs(const std::filesystem::path& master) const {
    struct stat info {};
    if (!written_.valid || ::stat(master.c_str(), &info) != 0) {
        return false;
    }
    return static_cast<std::uint64_t>(info.st_dev) == written_.device &&
           static_cast<std::uint64_t>(info.st_ino) == written_.inode &&
           static_cast<std::uint64_t>(info.st_size) == written_.size && info.st_mtim.tv_sec == written_.mtimeSec &&
           info.st_mtim.tv_nsec == written_.mtimeNsec;
}

void SaveStore::Remember(const std::filesystem::path& master) {
    struct stat info {};
    written_.valid = ::stat(master.c_str(), &info) == 0;
    written_.device = static_cast<std::uint64_t>(info.st_dev);
    written_.inode = static_cast<std::uint64_t>(info.st_ino);
    written_.size = static_cast<std::uint64_t>(info.st_size);
    written_.mtimeSec = info.st_mtim.tv_sec;
    written_.mtimeNsec = info.st_mtim.tv_nsec;
}

bool SaveStore::WriteWith(const Paths& paths, std::string_view bytes, const CrashHook& hook) {
    auto crash = [&hook](WriteStep step) { return hook && !hook(step); };
    const std::filesystem::path& master = paths.master;
    const std::filesystem::path& temp = paths.temp;
    const std::filesystem::path& prev = paths.prev;
    if (!paths.Usable()) {
        eng::Log::Error("Save: no data folder; the save was not written");
        return false;
    }
    // Whatever happens from here, the master may change under the record.
    const bool ours = StillOurs(master);
    written_.valid = false;
    if (!WriteAndFlush(temp, bytes)) {
        return false;
    }
    if (crash(WriteStep::TempWritten)) {
        return false;
    }
    if (ours) {
        // The file this store wrote last and has not changed since: a good save, no need to read it back.
        if (!CopyToPrev(master, prev, nullptr)) {
            eng::Log::Warning("Save: couldn't refresh " + prev.string() + "; it keeps an older save");
        }
    } else if (Exists(master)) {
        std::string current;
        const bool read = eng::DataFolder::ReadFile(master, SaveFile::kMaxFileBytes, current);
        const SaveFile::Check check = read ? SaveFile::Validate(current) : SaveFile::Check::TooLarge;
        if (check == SaveFile::Check::Ok) {
            if (!CopyToPrev(master, prev, &current)) {
                // The new master still goes in: an older .prev is a worse fallback, not a lost save.
                eng::Log::Warning("Save: couldn't refresh " + prev.string() + "; it keeps an older save");
            }
        } else {
            KeepBroken(paths, master, read ? SaveFile::Describe(check) : "unreadable");
        }
    }
    if (crash(WriteStep::PrevCopied)) {
        return false;
    }
    if (::rename(temp.c_str(), master.c_str()) != 0) {
        eng::Log::Error("Save: can't replace " + master.string() + ": " + ErrnoText());
        ::unlink(temp.c_str());
        return false;
    }
    if (crash(WriteStep::Renamed)) {
        return false;
    }
    if (!eng::DataFolder::FsyncDirectory(master.parent_path())) {
        return false;
    }
    Remember(master);
    return true;
}

void SaveStore::KeepBroken(const Paths& paths, const std::filesystem::path& path, std::string_view why) {
    std::error_code ec;
    const std::filesystem::path& oldest = paths.broken[kBrokenCopies - 1];
    std::filesystem::remove(oldest, ec);
    for (int i = kBrokenCopies - 1; i > 0; --i) {
        const std::filesystem::path& from = paths.broken[static_cast<size_t>(i - 1)];
        if (Exists(from)) {
            std::filesystem::rename(from, paths.broken[static_cast<size_t>(i)], ec);
        }
    }
    const std::filesystem::path& newest = paths.broken[0];
    std::filesystem::rename(path, newest, ec);
    if (ec) {
        // Still move on: the loader must not try this file again, so remove what can't be kept.
        eng::Log::Error("Save: can't keep " + path.string() + " as " + newest.string() + ": " + ec.message());
        std::filesystem::remove(path, ec);
        return;
    }
    eng::Log::Error("Save: " + path.filename().string() + " is " + std::string(why) + "; kept as " +
                    newest.filename().string());
}

SaveStore::LoadResult SaveStore::Load() {
    // What was handed to the writer lands first: the load reads the newest save.
    writer_.Wait();
    written_.valid = false;
    LoadResult result;
    unpromotedBackup_.clear();
    const Paths paths = ResolvePaths();
    struct Candidate {
        Source source;
        std::filesystem::path path;
    };
    const Candidate candidates[] = {
        {Source::Backup, paths.backup},
        {Source::Master, paths.master},
        {Source::Prev, paths.prev},
    };
    for (const Candidate& candidate : candidates) {
        if (candidate.path.empty() || !Exists(candidate.path)) {
            continue;
        }
        std::string bytes;
        if (!eng::DataFolder::ReadFile(candidate.path, SaveFile::kMaxFileBytes, bytes)) {
            result.lostFiles = true;
            KeepBroken(paths, candidate.path, "unreadable or larger than a save can be");
            continue;
        }
        auto state = std::make_unique<UserDataState>();
        const SaveFile::Check check = SaveFile::Read(bytes, *state);
        if (check != SaveFile::Check::Ok) {
            result.lostFiles = true;
            KeepBroken(paths, candidate.path, SaveFile::Describe(check));
            continue;
        }
        if (candidate.source == Source::Backup) {
            // Promote it through the normal write so the local save becomes .prev; only a successful write
            // may delete the cloud copy, or a failed one would lose it.
            if (WriteWith(paths, bytes, crashHook_)) {
                std::error_code ec;
                std::filesystem::remove(candidate.path, ec);
            } else {
                eng::Log::Error("Save: couldn't store the cloud copy as the save; it stays until a save succeeds");
                unpromotedBackup_ = bytes;
            }
        }
        eng::Log::Info("Save: loaded " + std::string(Describe(candidate.source)));
        result.source = candidate.source;
        result.state = std::move(state);
        return result;
    }
    if (result.lostFiles) {
        eng::Log::Error("Save: no readable save; starting a fresh game (the damaged files are kept)");
    }
    result.source = Source::Fresh;
    result.state = std::make_unique<UserDataState>();
    return result;
}
