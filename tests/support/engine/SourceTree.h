#pragma once

#include <filesystem>

namespace eng::test {

// The source tree this build came from, as an absolute path: the tests' fixtures and the shipped assets are
// found from it wherever the tests run. Not from __FILE__, which the compiler cache may make relative to the
// build folder.
std::filesystem::path SourceTree();

} // namespace eng::test
