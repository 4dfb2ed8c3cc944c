/*
 * Puts files on disk that a careful reader has to survive, and names what lies at a path so that a
 * test can compare before and after. A caller picks a kind and a sound document; whatever stood at
 * the path is replaced by the hostile form of it. Links point at real, sound content, so a test
 * can tell whether it was read or changed through the link.
 */
#include "HostileFiles.h"

#include <fstream>
#include <sys/stat.h>

namespace eng::test {

const char* ToString(Hostile kind) {
    switch (kind) {
    case Hostile::DeepNesting:
        return "deep nesting";
    case Hostile::HugeSize:
        return "huge size";
    case Hostile::Fifo:
        return "a named pipe";
    case Hostile::Directory:
        return "a folder";
    case Hostile::SymlinkOut:
        return "a link out of the folder";
    case Hostile::NoPermission:
        return "no permission";
    case Hostile::SymlinkToNeighbour:
        return "a link to a neighbour's file";
    }
    // The switch has no default, so a compiler that warns about unhandled values can point out a
    // new kind; until it is added, its name is "?".
    return "?";
}

// A depth of 2 gives {"a":[[]]}. The depth must not be negative, as the cast would turn it into an
// enormous count.
std::string DeepJson(int depth) {
    return "{\"a\":" + std::string(static_cast<std::size_t>(depth), '[') +
           std::string(static_cast<std::size_t>(depth), ']') + "}";
}

namespace {

void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace

void PlaceHostile(Hostile kind, const std::filesystem::path& path, const std::string& sound,
                  const std::filesystem::path& outsideDir, std::size_t hugeBytes) {
    std::filesystem::create_directories(path.parent_path());
    std::error_code ec;
    // Clears what an earlier round left, whatever its type. A link is removed itself, not what it
    // points to.
    std::filesystem::remove_all(path, ec);
    switch (kind) {
    case Hostile::DeepNesting:
        Write(path, DeepJson());
        break;
    case Hostile::HugeSize: {
        std::string huge = sound;
        // The padding goes in as a first member: {"orders":[]} becomes {"padding": "xxx",
        // "orders":[]}. The document needs a member of its own, since a comma follows the padding.
        if (!huge.empty() && huge.front() == '{') {
            // Still a sound document, only far too big.
            huge = "{\"padding\": \"" + std::string(hugeBytes, 'x') + "\", " + sound.substr(1);
        } else {
            // Text that isn't an object just grows at its end, so it may no longer parse.
            huge += std::string(hugeBytes, 'x');
        }
        Write(path, huge);
        break;
    }
    case Hostile::Fifo:
        ::mkfifo(path.c_str(), 0600);
        break;
    case Hostile::Directory:
        // The folder isn't empty, so a plain remove of the path would fail.
        std::filesystem::create_directories(path / "inside");
        break;
    case Hostile::SymlinkOut: {
        std::filesystem::create_directories(outsideDir);
        // The target keeps the file's own name, so a test finds it in the outside folder under
        // that name.
        const auto target = outsideDir / path.filename();
        Write(target, sound);
        std::filesystem::create_symlink(target, path);
        break;
    }
    case Hostile::NoPermission:
        Write(path, sound);
        std::filesystem::permissions(path, std::filesystem::perms::none);
        break;
    case Hostile::SymlinkToNeighbour:
        Write(NeighbourOf(path), sound);
        // The link holds just a file name, which is resolved in the link's own folder, so it keeps
        // working if the whole folder is moved.
        std::filesystem::create_symlink(NeighbourOf(path).filename(), path);
        break;
    }
}

std::filesystem::path NeighbourOf(const std::filesystem::path& path) {
    return path.parent_path() / ("neighbour" + path.filename().string());
}

// Gives one sample of each JSON type, with numbers at and just past the limits of the integer
// types: 2147483648 is one more than a signed 32-bit integer holds. The list is built once, and
// the reference stays valid.
const std::vector<std::string>& EveryJsonKind() {
    static const std::vector<std::string> kinds = {"\"text\"",
                                                   "0",
                                                   "-1",
                                                   "2147483648",
                                                   "9223372036854775807",
                                                   "18446744073709551615",
                                                   "-9223372036854775808",
                                                   "1e300",
                                                   "0.5",
                                                   "null",
                                                   "true",
                                                   "false",
                                                   "[]",
                                                   "[1, \"a\"]",
                                                   "{}",
                                                   "{\"a\": 1}",
                                                   "\"" + std::string(100000, 'x') + "\""};
    return kinds;
}

std::string TypeAt(const std::filesystem::path& path) {
    struct stat info {};
    // lstat looks at the entry itself, so a link is reported as "link" even when its target is
    // missing. Any failure gives "none", not only a missing file.
    if (::lstat(path.c_str(), &info) != 0) {
        return "none";
    }
    if (S_ISREG(info.st_mode)) {
        return "file";
    }
    if (S_ISFIFO(info.st_mode)) {
        return "pipe";
    }
    if (S_ISDIR(info.st_mode)) {
        return "folder";
    }
    if (S_ISLNK(info.st_mode)) {
        return "link";
    }
    return "other";
}

} // namespace eng::test
