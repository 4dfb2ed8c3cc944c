#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

// How everything the game reads or writes on disk is opened: data files, prefs, the save. Only regular files
// are used. A named pipe, device, socket or folder in a file's place is refused before it is opened (opening a
// pipe blocks until someone writes to it), and the open file's type is checked again, so nothing can swap one
// in between the two looks.
class RegularFile {
public:
    enum class Status {
        Ok,
        Missing,    // no such file
        NotRegular, // a pipe, device, socket, folder, or a link where links are refused
        TooLarge,
        Unopenable, // it exists but can't be opened (no permission, ...): nothing is known about its content
        ReadFailed, // opened, then an I/O error
    };
    struct Result {
        Status status = Status::Ok;
        // Says what is wrong, with the path; empty when Ok or Missing.
        std::string error;
        bool Ok() const { return status == Status::Ok; }
    };

    // Reads a whole file of at most maxBytes into out (cleared on any failure). With followLinks false, a
    // symbolic link in the last part of the path is refused as NotRegular.
    static Result Read(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                       bool followLinks = true);
    // Opens path to write it from the start (created with mode 0600, emptied). -1 with error when it can't
    // be opened or is not a regular file; the file is then left as it was. Links are never followed.
    static int OpenForWriting(const std::filesystem::path& path, std::string& error);
    // The same, keeping what the file holds and writing at its end.
    static int OpenForAppending(const std::filesystem::path& path, std::string& error);

    // "a named pipe", "a folder", ... for a path that exists; empty when it is a regular file or missing.
    static std::string KindOfSpecialFile(const std::filesystem::path& path, bool followLinks = true);
};

} // namespace eng
