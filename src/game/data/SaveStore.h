#pragma once

#include "game/data/SaveFile.h"
#include "game/data/UserDataState.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

// Master.dat and its companions in the player's data folder: ".temp" (the write in progress), ".prev" (the
// last good file), ".backup" (a downloaded cloud copy) and ".broken0"-".broken2" (unreadable files kept for
// inspection, newest first).
class SaveStore {
public:
    static constexpr std::string_view kFileName = "Master.dat";
    static constexpr int kBrokenCopies = 3;

    // Where a loaded state came from.
    enum class Source { Backup, Master, Prev, Fresh };
    static std::string_view Describe(Source source);

    // The points of the write sequence after which a crash can be simulated.
    enum class WriteStep { TempWritten, PrevCopied, Renamed };
    // Runs after each step; returning false stops the write right there, as a crash would (tests).
    using CrashHook = std::function<bool(WriteStep)>;
    void SetCrashHook(CrashHook hook) { crashHook_ = std::move(hook); }

    // Empty (with a log line) when the data folder can't be used.
    std::filesystem::path MasterPath() const;
    // The master's path + "." + suffix; empty for a suffix that would leave the folder.
    std::filesystem::path CompanionPath(std::string_view suffix) const;

    // Serialises the state and writes it through the sequence below. False (and a log line) on failure; the
    // files on disk then still hold the previous save.
    bool Write(const UserDataState& state);
    // The write sequence for ready-made file bytes: write and flush ".temp", copy the master to ".prev" if
    // it is a readable save (a damaged one is kept as a broken copy instead, so ".prev" stays good), rename
    // ".temp" over the master, flush the folder.
    // A save that exists but can't be opened is never written over: the write fails instead.
    bool WriteFileBytes(std::string_view bytes);
    // What went wrong in the last write that failed (with the file and the system's reason); empty after one
    // that succeeded.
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
    // it is never loaded twice. Nothing usable gives a fresh game.
    LoadResult Load();

private:
    bool Crash(WriteStep step) {
        if (crashHook_ && !crashHook_(step)) {
            lastError_ = "the write stopped before it finished";
            return true;
        }
        return false;
    }
    // Logs the error, keeps it as LastError and answers false.
    bool Fail(std::string error);
    void KeepBroken(const std::filesystem::path& path, std::string_view why);

    CrashHook crashHook_;
    // A cloud copy that was loaded but couldn't be promoted; the first save that succeeds supersedes it.
    std::string unpromotedBackup_;
    std::string lastError_;
};
