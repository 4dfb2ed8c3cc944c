#pragma once

#include "engine/base/RegularFile.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The folder that keeps the player's data between runs (prefs, the save). Chosen from
// $PELLORIN_DATA_DIR, else $XDG_DATA_HOME/pellorin, else ~/.local/share/pellorin, and created on first
// use readable only by the player. Also the careful file helpers every writer of player data uses.
class DataFolder {
public:
    // The folder, created if missing (mode 0700). Empty (and one log line) when it can't be made.
    static std::filesystem::path Path();
    // A file directly inside the folder. Names that are empty or contain "/", "\", ".." or NUL are refused
    // (log + empty path) so data can never point outside the folder.
    static std::filesystem::path Resolve(std::string_view fileName);
    static bool IsValidFileName(std::string_view fileName);

    // Replaces the environment's choice (tests, tools). An empty path restores it.
    static void SetOverride(std::filesystem::path path);
    // Moves on every SetOverride: a writer that keeps a resolved path resolves again when it changed.
    static uint64_t ChoiceVersion();

    // Writes "<path>.tmp" (refused when something other than a file is in its place), flushes it to disk, renames it
    // over path and flushes the folder, so a crash at any point leaves either the old or the new file whole. False (and
    // a log line) on failure.
    static bool WriteFileAtomic(const std::filesystem::path& path, std::string_view bytes);
    // The same through a temporary name of its own ("<path>.<random>.tmp", made exclusively), for files that
    // other processes write too (the machine's cloud folder): two writers never share or swap a half-written file.
    static bool WriteSharedFileAtomic(const std::filesystem::path& path, std::string_view bytes);
    // Deletes the temporary files of shared writes to path that a killed writer left behind: regular files named
    // "<path>.<random>.tmp" last written at least minAge ago (zero when the caller holds the file's lock, so no
    // write of it can be under way). Answers how many went.
    static int RemoveLeftoverTemps(const std::filesystem::path& path, std::chrono::seconds minAge);
    // Reads a whole file of at most maxBytes. False when it is missing (quietly), unreadable, larger, or not a
    // regular file (a pipe, folder or link in its place is never opened); one log line for all but missing.
    static bool ReadFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);
    // The same without the log line, telling the caller which it was: a file that can't be opened is not
    // one whose content is bad.
    static RegularFile::Result ReadPlayerFile(const std::filesystem::path& path, std::size_t maxBytes,
                                              std::string& out);
    static bool FsyncDirectory(const std::filesystem::path& directory);
    static std::filesystem::path TempPathFor(const std::filesystem::path& path);

    // Runs after the temporary file is on disk and before the rename; returning false stops the write
    // right there, as a crash would. Tests use it to leave a stale temporary file behind.
    using BeforeRenameHook = std::function<bool(const std::filesystem::path& target)>;
    static void SetBeforeRenameHook(BeforeRenameHook hook);
};

} // namespace eng
