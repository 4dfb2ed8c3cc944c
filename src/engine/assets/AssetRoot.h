#pragma once

#include <string>
#include <vector>

namespace eng {

// Where the assets folder is. $PELLORIN_ASSETS when it is set (the app's --assets sets it), else the first
// folder that exists of: assets/ beside the executable, share/pellorin/assets beside the executable's
// folder (the layout cmake --install makes), and the assets/ of the source tree the build came from. The
// working directory is never consulted, so the game finds the same data from wherever it is started.
class AssetRoot {
public:
    struct Located {
        // Absolute; empty when nothing was found.
        std::string path;
        // What chose it: "$PELLORIN_ASSETS", "beside the executable", "installed", "source tree".
        std::string from;
        // Every place looked at, in order, for the message when none will do.
        std::vector<std::string> tried;
        // The folder exists. False for a $PELLORIN_ASSETS that names no folder (that choice stands: data
        // from somewhere else would hide the mistake) and when no place had one.
        bool found = false;
    };

    static Located Locate();
    // One line saying what was found, or why nothing was and where it looked.
    static std::string Describe(const Located& located);
};

} // namespace eng
