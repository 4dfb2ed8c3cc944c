/*
 * Looks for an app's desktop entry in the user's data folder first, then in the system ones, and
 * stops at the first hit. The environment is read on each call.
 */
#include "sdk/InstalledApps.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <vector>

namespace sdk {

bool DesktopInstalledApps::IsInstalled(const std::string& packageId) {
    // The id becomes part of a file name, so a slash, which would lead to another folder, and a
    // leading dot are refused.
    if (packageId.empty() || packageId.find('/') != std::string::npos || packageId.front() == '.') {
        return false;
    }
    std::vector<std::filesystem::path> folders;
    const char* home = std::getenv("XDG_DATA_HOME");
    if (home != nullptr && *home == '/') {
        folders.emplace_back(home);
    } else if (const char* user = std::getenv("HOME"); user != nullptr && *user == '/') {
        folders.emplace_back(std::filesystem::path(user) / ".local" / "share");
    }
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    std::stringstream list(dirs != nullptr && *dirs != '\0' ? dirs : "/usr/local/share:/usr/share");
    for (std::string dir; std::getline(list, dir, ':');) {
        // Empty and relative entries are skipped, so the answer does not depend on the working
        // directory.
        if (!dir.empty() && dir.front() == '/') {
            folders.emplace_back(dir);
        }
    }
    for (const std::filesystem::path& folder : folders) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(folder / "applications" / (packageId + ".desktop"), ec)) {
            return true;
        }
    }
    return false;
}

} // namespace sdk
