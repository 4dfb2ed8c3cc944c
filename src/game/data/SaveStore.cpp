#include "game/data/SaveStore.h"

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"
#include "engine/platform/DataFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

// Makes .prev the current master's bytes. A hard link shares the master's blocks, which are on disk already,
// so nothing needs flushing but the folder (done at the end of the write); a file system without links gets
// a flushed copy instead.
bool CopyToPrev(const std::filesystem::path& master, const std::filesystem::path& prev, std::string_view bytes) {
    std::filesystem::path link = prev;
    link += ".link";
    ::unlink(link.c_str());
    if (::link(master.c_str(), link.c_str()) == 0) {
        if (::rename(link.c_str(), prev.c_str()) == 0) {
            return true;
        }
        ::unlink(link.c_str());
    }
    return eng::DataFolder::WriteFileAtomic(prev, bytes);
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

bool SaveStore::Write(const UserDataState& state) {
    const std::string bytes = SaveFile::Encode(state);
    if (bytes.size() > SaveFile::kMaxFileBytes) {
        // It could never be loaded again; keep the last good file instead.
        return Fail("the state encodes to " + std::to_string(bytes.size()) + " bytes, over the cap; not written");
    }
    if (!WriteFileBytes(bytes)) {
        return false;
    }
    if (!unpromotedBackup_.empty()) {
        // The master now holds the cloud copy's state and what came after; left in place, the next load would
        // prefer the stale copy and roll that progress back. A copy with other bytes is a newer download.
        const std::filesystem::path backup = CompanionPath("backup");
        std::string current;
        if (!backup.empty() && eng::DataFolder::ReadFile(backup, SaveFile::kMaxFileBytes, current) &&
            current == unpromotedBackup_) {
            std::error_code ec;
            std::filesystem::remove(backup, ec);
        }
        unpromotedBackup_.clear();
    }
    return true;
}

bool SaveStore::Fail(std::string error) {
    eng::Log::Error("Save: " + error);
    lastError_ = std::move(error);
    return false;
}

bool SaveStore::WriteFileBytes(std::string_view bytes) {
    lastError_.clear();
    const std::filesystem::path master = MasterPath();
    const std::filesystem::path temp = CompanionPath("temp");
    const std::filesystem::path prev = CompanionPath("prev");
    if (master.empty() || temp.empty() || prev.empty()) {
        return Fail("no data folder; the save was not written");
    }
    std::string error;
    if (!WriteAndFlush(temp, bytes, error)) {
        return Fail(error);
    }
    if (Crash(WriteStep::TempWritten)) {
        return false;
    }
    if (Exists(master)) {
        std::string current;
        const eng::RegularFile::Result read = eng::DataFolder::ReadPlayerFile(master, SaveFile::kMaxFileBytes, current);
        switch (read.status) {
        case eng::RegularFile::Status::Ok:
            if (const SaveFile::Check check = SaveFile::Validate(current); check != SaveFile::Check::Ok) {
                KeepBroken(master, SaveFile::Describe(check));
            } else if (!CopyToPrev(master, prev, current)) {
                // The new master still goes in: an older .prev is a worse fallback, not a lost save.
                eng::Log::Warning("Save: couldn't refresh " + prev.string() + "; it keeps an older save");
            }
            break;
        case eng::RegularFile::Status::Missing:
            break;
        case eng::RegularFile::Status::TooLarge:
            KeepBroken(master, "larger than a save can be");
            break;
        case eng::RegularFile::Status::NotRegular:
            // Moved, never opened: the save goes in beside it.
            KeepBroken(master, "not a regular file");
            break;
        case eng::RegularFile::Status::Unopenable:
        case eng::RegularFile::Status::ReadFailed:
            // What it holds is unknown, so nothing may replace it.
            ::unlink(temp.c_str());
            return Fail(read.error + "; the save is not written over it");
        }
    }
    if (Crash(WriteStep::PrevCopied)) {
        return false;
    }
    if (::rename(temp.c_str(), master.c_str()) != 0) {
        const std::string reason = ErrnoText();
        ::unlink(temp.c_str());
        return Fail("can't replace " + master.string() + ": " + reason);
    }
    if (Crash(WriteStep::Renamed)) {
        return false;
    }
    if (!eng::DataFolder::FsyncDirectory(master.parent_path())) {
        lastError_ = "can't flush the folder " + master.parent_path().string();
        return false;
    }
    return true;
}

void SaveStore::KeepBroken(const std::filesystem::path& path, std::string_view why) {
    std::error_code ec;
    const std::filesystem::path oldest = CompanionPath("broken" + std::to_string(kBrokenCopies - 1));
    std::filesystem::remove(oldest, ec);
    for (int i = kBrokenCopies - 1; i > 0; --i) {
        const std::filesystem::path from = CompanionPath("broken" + std::to_string(i - 1));
        if (Exists(from)) {
            std::filesystem::rename(from, CompanionPath("broken" + std::to_string(i)), ec);
        }
    }
    const std::filesystem::path newest = CompanionPath("broken0");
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
    LoadResult result;
    unpromotedBackup_.clear();
    struct Candidate {
        Source source;
        std::filesystem::path path;
    };
    const Candidate candidates[] = {
        {Source::Backup, CompanionPath("backup")},
        {Source::Master, MasterPath()},
        {Source::Prev, CompanionPath("prev")},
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
            KeepBroken(candidate.path, "larger than a save can be");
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
            KeepBroken(candidate.path, SaveFile::Describe(check));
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
