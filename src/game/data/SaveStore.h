#pragma once

#include "game/data/SaveFile.h"
#include "game/data/SaveWriter.h"
#include "game/data/UserDataState.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

// Master.dat and its companions in the player's data folder: ".temp" (the write in progress), ".prev" (the
// last good file), ".backup" (a downloaded cloud copy) and ".broken0"-".broken2" (unreadable files kept for
// inspection, newest first).
//
// A save is encoded on the caller's thread and its disk work done on one writer thread (SaveWriter), so the
// frame that asks for it doesn't wait for the disk; saves that arrive while one is written are coalesced, the
// newest winning. Whoever must know the save landed (pause, quit, a reload) waits for the writer.
class SaveStore {
public:
    static constexpr std::string_view kFileName = "Master.dat";
    static constexpr int kBrokenCopies = 3;

    // Where a loaded state came from.
    enum class Source { Backup, Master, Prev, Fresh };
    static std::string_view Describe(Source source);

    // The points of the write sequence after which a crash can be simulated.
    enum class WriteStep { TempWritten, PrevCopied, Renamed };
    // Runs after each step (on the thread doing the write); returning false stops the write right there, as
    // a crash would (tests). A save takes the hook set when it was handed over.
    using CrashHook = std::function<bool(WriteStep)>;
    void SetCrashHook(CrashHook hook) { crashHook_ = std::move(hook); }

    SaveStore() = default;
    // Finishes the writes handed over before it goes.
    ~SaveStore() = default;
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // Empty (with a log line) when the data folder can't be used.
    std::filesystem::path MasterPath() const;
    // The master's path + "." + suffix; empty for a suffix that would leave the folder.
    std::filesystem::path CompanionPath(std::string_view suffix) const;

    // Serialises the state and writes it through the sequence below, now, on this thread (after any write
    // handed to the writer, whose result it supersedes). False (and a log line) on failure; the files on disk
    // then still hold the previous save.
    bool Write(const UserDataState& state);
    // Serialises the state here and hands the bytes to the writer thread. False (with a log line and
    // LastError) only when it can't be handed over (too large, no data folder); how the write went is learnt
    // from TakeWriteResult or WaitForWrites.
    bool WriteInBackground(const UserDataState& state);
    // How the newest background save finished, once, on the caller's thread (LastError follows it); empty when
    // none finished since the last call, and for saves older than one that couldn't be handed over (that
    // failure was answered when it happened).
    std::optional<bool> TakeWriteResult();
    // Blocks until the writer has nothing left, then answers as TakeWriteResult.
    std::optional<bool> WaitForWrites();
    bool IsWriting() const { return writer_.Busy(); }
    // The write sequence for ready-made file bytes: write and flush ".temp", copy the master to ".prev" if
    // it is a readable save (a damaged one is kept as a broken copy instead, so ".prev" stays good), rename
    // ".temp" over the master, flush the folder. Runs now, after any write handed to the writer.
    // A save that exists but can't be opened is never written over: the write fails instead.
    bool WriteFileBytes(std::string_view bytes);
    // What went wrong in the last write that failed (with the file and the system's reason); empty after one
    // that succeeded. A background write's counts once its result is taken.
    const std::string& LastError() const { return lastError_; }

    struct LoadResult {
        Source source = Source::Fresh;
        // Always set: the loaded state, or a fresh game.
        std::unique_ptr<UserDataState> state;
        // True when at least one file existed but none could be read.
        bool lostFiles = false;
        // Set when the save (or, with the save damaged, its previous copy) exists but can't be opened: what is
        // wrong, with the file. Nothing was loaded then (state is a fresh game that must not be saved), and the
        // file is left exactly as it is.
        std::string unreadable;
    };
    // Tries the cloud copy, the master, then the previous copy; the first that passes every check wins.
    // Each one whose content fails is kept as a broken copy; a pipe, folder or link in a file's place is left
    // where it is, never opened, and the next copy is tried. A good cloud copy becomes the master and is deleted, so
    // it is never loaded twice. Nothing usable gives a fresh game. What was handed to the writer lands first.
    LoadResult Load();

private:
    // Every file the store touches, from one look at the folder on the caller's thread (the writer never
    // consults the environment).
    struct Paths {
        std::filesystem::path master, temp, prev, backup;
        std::array<std::filesystem::path, kBrokenCopies> broken;
        bool Usable() const { return !master.empty(); }
    };
    // The master this store put in place last, by file identity: while it is still that file it is known to
    // be a good save, and the next write needn't read it back to check.
    struct Written {
        bool valid = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
    };

    static Paths ResolvePaths();
    // The write sequence; error says what went wrong when it answers false. Runs on one thread at a time: the
    // writer's, or the caller's once the writer is idle.
    bool WriteWith(const Paths& paths, std::string_view bytes, const CrashHook& hook, std::string& error);
    bool StillOurs(const std::filesystem::path& master) const;
    void Remember(const std::filesystem::path& master);
    static void KeepBroken(const Paths& paths, const std::filesystem::path& path, std::string_view why);
    static void DropSupersededBackup(const std::filesystem::path& backup, const std::string& loaded);
    // Waits for the writer; its unreported result is superseded by what the caller does next.
    void Settle();
    // Logs the error, keeps it as LastError and answers false.
    bool Fail(std::string error);

    CrashHook crashHook_;
    // A cloud copy that was loaded but couldn't be promoted; the first save that succeeds supersedes it.
    std::string unpromotedBackup_;
    std::string lastError_;
    // The writer's number of the newest save handed over, and of the newest one a refused save made stale.
    std::uint64_t handedOver_ = 0;
    std::uint64_t staleUpTo_ = 0;
    // Only the write sequence reads or writes it (see WriteWith), and Load once the writer is idle.
    Written written_;
    // Last: it finishes and joins before anything its jobs use goes.
    SaveWriter writer_;
};
