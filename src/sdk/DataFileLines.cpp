#include "sdk/DataFileLines.h"

#include "engine/base/RegularFile.h"
#include "engine/platform/DataFolder.h"
#include "sdk/DataFileWriter.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace sdk {

bool AppendTextToFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    if (path.empty()) {
        error = "no data folder";
        return false;
    }
    // Never a plain stream: one opened on a pipe in the file's place would wait for a reader for ever.
    const int fd = eng::RegularFile::OpenForAppending(path, error);
    if (fd < 0) {
        return false;
    }
    std::string_view rest = text;
    bool written = true;
    while (!rest.empty()) {
        const ssize_t n = ::write(fd, rest.data(), rest.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            written = false;
            error = "write failed";
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    ::close(fd);
    return written;
}

bool RemakeFolderOf(const std::filesystem::path& path) {
    if (path.empty() || !path.has_parent_path()) {
        return false;
    }
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    if (!std::filesystem::exists(folder, ec)) {
        if (folder.has_parent_path()) {
            std::filesystem::create_directories(folder.parent_path(), ec);
        }
        ::mkdir(folder.c_str(), 0700);
    }
    // Another writer may have made it meanwhile; either way a retry can only succeed if it is a folder now.
    return std::filesystem::is_directory(folder, ec);
}

bool AppendDataFileLine(std::string_view fileName, std::string_view line, std::string& error) {
    std::string text(line);
    text += '\n';
    return AppendTextToFile(eng::DataFolder::Resolve(fileName), text, error);
}

} // namespace sdk
