/*
 * Picks the assets folder and explains the choice. Locate takes the environment variable as final
 * when it is set, and otherwise tries its candidates in order, noting each in the result. Describe
 * turns that result into one line of text, whether or not a folder was found.
 */
#include "engine/assets/AssetRoot.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

// Set by the build for this file: the source tree's assets folder, and the installed assets folder relative
// to the installed executable's folder.
#ifndef PELLORIN_SOURCE_ASSETS
#define PELLORIN_SOURCE_ASSETS ""
#endif
#ifndef PELLORIN_INSTALLED_ASSETS
// Joined to the executable's folder and then normalised: /usr/bin gives
// /usr/share/pellorin/assets.
#define PELLORIN_INSTALLED_ASSETS "../share/pellorin/assets"
#endif

namespace fs = std::filesystem;

namespace eng {
namespace {

// Follows the Linux link to the running program. On failure the path is empty and Locate drops the
// two candidates that depend on it.
fs::path ExeDirectory() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::string Absolute(const fs::path& path) {
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    // Folds away "." and ".." by text alone, so the path need not exist.
    return (ec ? path : absolute).lexically_normal().string();
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return fs::is_directory(path, ec);
}

} // namespace

AssetRoot::Located AssetRoot::Locate() {
    Located located;
    // A variable that is set but empty counts as not set.
    if (const char* env = std::getenv("PELLORIN_ASSETS"); env != nullptr && *env != '\0') {
        located.path = Absolute(env);
        located.from = "$PELLORIN_ASSETS";
        located.tried.push_back(located.path);
        located.found = IsFolder(located.path);
        return located;
    }
    struct Candidate {
        fs::path path;
        const char* from;
    };
    std::vector<Candidate> candidates;
    if (const fs::path exeDir = ExeDirectory(); !exeDir.empty()) {
        candidates.push_back({exeDir / "assets", "beside the executable"});
        candidates.push_back({exeDir / PELLORIN_INSTALLED_ASSETS, "installed"});
    }
    if (const std::string source = PELLORIN_SOURCE_ASSETS; !source.empty()) {
        candidates.push_back({source, "source tree"});
    }
    for (const Candidate& c : candidates) {
        const std::string path = Absolute(c.path);
        // Noted before the test, so the list ends with the folder that was chosen.
        located.tried.push_back(path);
        if (IsFolder(path)) {
            located.path = path;
            located.from = c.from;
            located.found = true;
            return located;
        }
    }
    return located;
}

std::string AssetRoot::Describe(const Located& located) {
    if (located.found) {
        return "assets from " + located.path + " (" + located.from + ")";
    }
    // With nothing found, a source is only set when the environment variable named the folder; the
    // search leaves it empty.
    if (!located.from.empty()) {
        return "there is no folder " + located.path + " (named by " + located.from + ")";
    }
    std::string places;
    for (const std::string& place : located.tried) {
        places += (places.empty() ? "" : ", ") + place;
    }
    return "no assets folder found (looked in " + (places.empty() ? std::string("no place") : places) + ")";
}

} // namespace eng
