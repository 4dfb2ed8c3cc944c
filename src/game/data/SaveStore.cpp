#include "game/data/SaveStore.h"

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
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

// Writes and flushes a whole file (no rename: the caller decides when it becomes the save). Refuses anything
// but a regular file in its place: opening a pipe to write would wait for a reader for ever.
bool WriteAndFlush(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    const int fd = eng::RegularFile::OpenForWriting(path, error);
    if (fd < 0) {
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
    std::string reason = ok ? std::string() : ErrnoText();
    if (::close(fd) != 0 && ok) {
        ok = false;
        reason = ErrnoText();
    }
    if (!ok) {
        error = "writing " + path.string() + " failed: " + reason;
        ::unlink(path.c_str());
    }
    return ok;
}

// Makes .prev the current master by a hard link: it shares the master's blocks, which are on disk already, so
// nothing needs flushing but the folder (done at the end of the write).
bool LinkToPrev(const std::filesystem::path& master, const std::filesystem::path& prev) {
    std::filesystem::path link = prev;
    link += ".link";
    ::unlink(link.c_str());
    if (::link(master.c_str(), link.c_str()) == 0) {
        if (::rename(link.c_str(), prev.c_str()) == 0) {
            return true;
        }
        ::unlink(link.c_str());
    }
    return false;
}

// The same with the master's bytes in hand: a file system without links gets a flushed copy instead.
bool CopyToPrev(const std::filesystem::path& master, const std::filesystem::path& prev, std::string_view bytes) {
    return LinkToPrev(master, prev) || eng::DataFolder::WriteFileAtomic(prev, bytes);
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

SaveStore::Paths SaveStore::ResolvePaths() {
    // One look at the folder for all of them (each look is a file-system call); the names are our own
    // constants, so they need no checking.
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
        paths.broken[static_cast<std::size_t>(i)] = folder / (master + ".broken" + std::to_string(i));
    }
    return paths;
}

bool SaveStore::Write(const UserDataState& state) {
    const std::string bytes = SaveFile::Encode(state);
    if (bytes.size() > SaveFile::kMaxFileBytes) {
        // It could never be loaded again; keep the last good file instead.
        Settle();
        return Fail("the state encodes to " + std::to_string(bytes.size()) + " bytes, over the cap; not written");
    }
    if (!WriteFileBytes(bytes)) {
        return false;
    }
    if (!unpromotedBackup_.empty()) {
        DropSupersededBackup(ResolvePaths().backup, unpromotedBackup_);
        unpromotedBackup_.clear();
    }
    return true;
}

bool SaveStore::WriteInBackground(const UserDataState& state) {
    // Only the snapshot of the records is taken here; the header and checksum are the writer's work.
    std::string payload = SaveCodec::Encode(state);
    const std::size_t fileBytes = payload.size() + SaveFile::kHeaderSize;
    Paths paths = fileBytes <= SaveFile::kMaxFileBytes ? ResolvePaths() : Paths{};
    if (fileBytes > SaveFile::kMaxFileBytes || !paths.Usable()) {
        // Whatever the writer still has is older than this state: its success must not read as this one's.
        staleUpTo_ = handedOver_;
        return Fail(fileBytes > SaveFile::kMaxFileBytes
                        ? "the state encodes to " + std::to_string(fileBytes) + " bytes, over the cap; not written"
                        : std::string("no data folder; the save was not written"));
    }
    // The writer is a member and finishes its jobs before the store goes, so they may use the store.
    handedOver_ = writer_.Submit(
        [this, payload = std::move(payload), paths = std::move(paths), hook = crashHook_, backup = unpromotedBackup_] {
            SaveWriter::Outcome outcome;
            outcome.ok = WriteWith(paths, SaveFile::Pack(payload), hook, outcome.error);
            if (outcome.ok && !backup.empty()) {
                DropSupersededBackup(paths.backup, backup);
            }
            return outcome;
        });
    return true;
}

std::optional<bool> SaveStore::TakeWriteResult() {
    std::optional<SaveWriter::Finished> finished = writer_.TakeFinished();
    if (!finished) {
        return std::nullopt;
    }
    if (finished->outcome.ok) {
        // The job dropped the cloud copy it superseded (if it was still the one loaded).
        unpromotedBackup_.clear();
    }
    if (finished->job <= staleUpTo_) {
        return std::nullopt;
    }
    lastError_ = std::move(finished->outcome.error);
    return finished->outcome.ok;
}

std::optional<bool> SaveStore::WaitForWrites() {
    writer_.Wait();
    return TakeWriteResult();
}

void SaveStore::Settle() {
    writer_.Wait();
    if (std::optional<SaveWriter::Finished> finished = writer_.TakeFinished(); finished && finished->outcome.ok) {
        unpromotedBackup_.clear();
    }
}

void SaveStore::DropSupersededBackup(const std::filesystem::path& backup, const std::string& loaded) {
    // The master now holds the cloud copy's state and what came after; left in place, the next load would
    // prefer the stale copy and roll that progress back. A copy with other bytes is a newer download.
    std::string current;
    if (!backup.empty() && eng::DataFolder::ReadPlayerFile(backup, SaveFile::kMaxFileBytes, current).Ok() &&
        current == loaded) {
        std::error_code ec;
        std::filesystem::remove(backup, ec);
    }
}

bool SaveStore::Fail(std::string error) {
    eng::Log::Error("Save: " + error);
    lastError_ = std::move(error);
    return false;
}

bool SaveStore::WriteFileBytes(std::string_view bytes) {
    Settle();
    lastError_.clear();
    std::string error;
    if (!WriteWith(ResolvePaths(), bytes, crashHook_, error)) {
        lastError_ = std::move(error);
        return false;
    }
    return true;
}

bool SaveStore::StillOurs(const std::filesystem::path& master) const {
    // lstat: a link put in its place is not our file, whatever it points at. The change time moves with a
    // chmod, so a master made unreadable since is read (and refused) like any other.
    struct stat info {};
    if (!written_.valid || ::lstat(master.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return false;
    }
    return static_cast<std::uint64_t>(info.st_dev) == written_.device &&
           static_cast<std::uint64_t>(info.st_ino) == written_.inode &&
           static_cast<std::uint64_t>(info.st_size) == written_.size && info.st_mtim.tv_sec == written_.mtimeSec &&
           info.st_mtim.tv_nsec == written_.mtimeNsec && info.st_ctim.tv_sec == written_.ctimeSec &&
           info.st_ctim.tv_nsec == written_.ctimeNsec;
}

void SaveStore::Remember(const std::filesystem::path& master) {
    struct stat info {};
    written_.valid = ::lstat(master.c_str(), &info) == 0 && S_ISREG(info.st_mode);
    written_.device = static_cast<std::uint64_t>(info.st_dev);
    written_.inode = static_cast<std::uint64_t>(info.st_ino);
    written_.size = static_cast<std::uint64_t>(info.st_size);
    written_.mtimeSec = info.st_mtim.tv_sec;
    written_.mtimeNsec = info.st_mtim.tv_nsec;
    written_.ctimeSec = info.st_ctim.tv_sec;
    written_.ctimeNsec = info.st_ctim.tv_nsec;
}

bool SaveStore::WriteWith(const Paths& paths, std::string_view bytes, const CrashHook& hook, std::string& error) {
    auto fail = [&error](std::string why) {
        eng::Log::Error("Save: " + why);
        error = std::move(why);
        return false;
    };
    auto crash = [&hook, &error](WriteStep step) {
        if (hook && !hook(step)) {
            error = "the write stopped before it finished";
            return true;
        }
        return false;
    };
    if (!paths.Usable()) {
        return fail("no data folder; the save was not written");
    }
    const std::filesystem::path& master = paths.master;
    const std::filesystem::path& temp = paths.temp;
    const std::filesystem::path& prev = paths.prev;
    // Whatever happens from here, the master may change under the record.
    const bool ours = StillOurs(master);
    written_.valid = false;
    if (std::string why; !WriteAndFlush(temp, bytes, why)) {
        return fail(std::move(why));
    }
    if (crash(WriteStep::TempWritten)) {
        return false;
    }
    // The file this store wrote last and nobody changed since is a good save: no need to read it back.
    if (!(ours && LinkToPrev(master, prev)) && Exists(master)) {
        std::string current;
        const eng::RegularFile::Result read = eng::DataFolder::ReadPlayerFile(master, SaveFile::kMaxFileBytes, current);
        switch (read.status) {
        case eng::RegularFile::Status::Ok:
            if (const SaveFile::Check check = SaveFile::Validate(current); check != SaveFile::Check::Ok) {
                KeepBroken(paths, master, SaveFile::Describe(check));
            } else if (!CopyToPrev(master, prev, current)) {
                // The new master still goes in: an older .prev is a worse fallback, not a lost save.
                eng::Log::Warning("Save: couldn't refresh " + prev.string() + "; it keeps an older save");
            }
            break;
        case eng::RegularFile::Status::Missing:
            break;
        case eng::RegularFile::Status::TooLarge:
            KeepBroken(paths, master, "larger than a save can be");
            break;
        case eng::RegularFile::Status::NotRegular:
            // Moved, never opened: the save goes in beside it.
            KeepBroken(paths, master, "not a regular file");
            break;
        case eng::RegularFile::Status::Unopenable:
        case eng::RegularFile::Status::ReadFailed:
            // What it holds is unknown, so nothing may replace it.
            ::unlink(temp.c_str());
            return fail(read.error + "; the save is not written over it");
        }
    }
    if (crash(WriteStep::PrevCopied)) {
        return false;
    }
    if (::rename(temp.c_str(), master.c_str()) != 0) {
        const std::string reason = ErrnoText();
        ::unlink(temp.c_str());
        return fail("can't replace " + master.string() + ": " + reason);
    }
    if (crash(WriteStep::Renamed)) {
        return false;
    }
    if (!eng::DataFolder::FsyncDirectory(master.parent_path())) {
        error = "can't flush the folder " + master.parent_path().string();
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
        const std::filesystem::path& from = paths.broken[static_cast<std::size_t>(i - 1)];
        if (Exists(from)) {
            std::filesystem::rename(from, paths.broken[static_cast<std::size_t>(i)], ec);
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
    Settle();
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
        if (candidate.path.empty()) {
            continue;
        }
        std::string bytes;
        const eng::RegularFile::Result read =
            eng::DataFolder::ReadPlayerFile(candidate.path, SaveFile::kMaxFileBytes, bytes);
        bool readable = false;
        switch (read.status) {
        case eng::RegularFile::Status::Ok:
            readable = true;
            break;
        case eng::RegularFile::Status::Missing:
            break;
        case eng::RegularFile::Status::TooLarge:
            result.lostFiles = true;
            KeepBroken(paths, candidate.path, "larger than a save can be");
            break;
        case eng::RegularFile::Status::NotRegular:
            // Never opened, so it can't hold the load up; it stays where it is and the next copy is tried.
            result.lostFiles = true;
            eng::Log::Error("Save: " + read.error + "; left in place, trying the next copy");
            break;
        case eng::RegularFile::Status::Unopenable:
        case eng::RegularFile::Status::ReadFailed:
            if (candidate.source == Source::Backup) {
                // Only a download puts it there, and nothing of ours replaces it: skip it and keep it.
                eng::Log::Error("Save: " + read.error + "; the cloud copy is left in place and skipped");
                break;
            }
            // Its content may be fine; only the player can make it readable again. Nothing is loaded, so
            // nothing can be saved over it.
            eng::Log::Error("Save: " + read.error + "; it is left as it is, and nothing is loaded or written over it");
            result.unreadable = read.error;
            result.source = Source::Fresh;
            result.state = std::make_unique<UserDataState>();
            return result;
        }
        if (!readable) {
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
            if (WriteFileBytes(bytes)) {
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
