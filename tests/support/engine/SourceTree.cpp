#include "support/engine/SourceTree.h"

// Set by the build for this file only.
#ifndef PELLORIN_SOURCE_DIR
#error "PELLORIN_SOURCE_DIR must name the source tree"
#endif

namespace eng::test {

std::filesystem::path SourceTree() {
    return PELLORIN_SOURCE_DIR;
}

} // namespace eng::test
