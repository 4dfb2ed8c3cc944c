#include "engine/base/RegularFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace eng {
namespace {

std::string Kind(mode_t mode) {
    if (S_ISREG(mode)) {
        return {};
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISLNK(mode)) {
        return "a symbolic link";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    return "not a file";
}

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

RegularFile::Result Fail(RegularFile::Status status, std::string error) {
    return {status, std::move(error)};
}

// Open errors that mean "there is nothing here" rather than "there is something we may not read".
bool IsMissing(int error) {
    return error == ENOENT || error == ENOTDIR;
}

} // namespace

std::string RegularFile::KindOfSpecialFile(const std::filesystem::path& path, bool followLinks) {
    struct stat info {};
    const int rc = followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
    return rc == 0 ? Kind(info.st_mode) : std::string();
}

RegularFile::Result RegularFile::Read(const std::filesystem::path& path, std::size_t maxBytes, std::string& out,
                                      bool followLinks) {
    out.clear();
    // Look before opening: a pipe opened for reading would wait for a writer.
    if (const std::string kind = KindOfSpecialFile(path, followLinks); !kind.empty()) {
        return Fail(Status::NotRegular, Quoted(path) + " is " + kind + ", not a regular file");
    }
    // Non-blocking, in case a pipe took the file's place since the look; it makes no difference to a file.
    const int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        const int error = errno;
        if (IsMissing(error)) {
            return Fail(Status::Missing, {});
        }
        if (error == ELOOP && !followLinks) {
            return Fail(Status::NotRegular, Quoted(path) + " is a symbolic link, not a regular file");
        }
        return Fail(Status::Unopenable, "can't open " + Quoted(path) + ": " + std::strerror(error));
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        const std::string kind = Kind(info.st_mode);
        ::close(fd);
        return Fail(Status::NotRegular,
                    Quoted(path) + " is " + (kind.empty() ? "not readable" : kind) + ", not a regular file");
    }
    if (static_cast<unsigned long long>(info.st_size) > maxBytes) {
        ::close(fd);
        return Fail(Status::TooLarge, Quoted(path) + " is " + std::to_string(info.st_size) + " bytes, more than " +
                                          std::to_string(maxBytes));
    }
    out.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[16384];
    Result result;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            result = Fail(Status::ReadFailed, "reading " + Quoted(path) + " failed: " + std::strerror(errno));
            break;
        }
        if (n == 0) {
            break;
        }
        // The file may have grown since fstat; the cap holds regardless.
        if (out.size() + static_cast<std::size_t>(n) > maxBytes) {
            result = Fail(Status::TooLarge, Quoted(path) + " grew past " + std::to_string(maxBytes) + " bytes");
            break;
        }
        out.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!result.Ok()) {
        out.clear();
    }
    return result;
}

namespace {

int OpenToWrite(const std::filesystem::path& path, bool append, std::string& error) {
    if (const std::string kind = RegularFile::KindOfSpecialFile(path, false); !kind.empty()) {
        error = Quoted(path) + " is " + kind + ", not a regular file; it is left as it is";
        return -1;
    }
    // O_NONBLOCK: a pipe that appeared since the look fails at once (no reader) instead of waiting for one.
    // Emptied only after the check below, so nothing but a regular file is ever truncated.
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | (append ? O_APPEND : 0);
    const int fd = ::open(path.c_str(), flags, 0600);
    if (fd < 0) {
        error = "can't write " + Quoted(path) + ": " + std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        error = Quoted(path) + " is " + Kind(info.st_mode) + ", not a regular file; it is left as it is";
        return -1;
    }
    if (!append && ::ftruncate(fd, 0) != 0) {
        error = "can't empty " + Quoted(path) + ": " + std::strerror(errno);
        ::close(fd);
        return -1;
    }
    // Writes to a regular file never block anyway; clear the flag so they behave as ordinary writes.
    const int current = ::fcntl(fd, F_GETFL);
    if (current >= 0) {
        ::fcntl(fd, F_SETFL, current & ~O_NONBLOCK);
    }
    return fd;
}

} // namespace

int RegularFile::OpenForWriting(const std::filesystem::path& path, std::string& error) {
    return OpenToWrite(path, false, error);
}

int RegularFile::OpenForAppending(const std::filesystem::path& path, std::string& error) {
    return OpenToWrite(path, true, error);
}

} // namespace eng
