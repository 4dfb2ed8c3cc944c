#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace eng::test {

// What a hostile player (or a broken disk) puts where the game expects one of its files.
enum class Hostile { DeepNesting, HugeSize, Fifo, Directory, SymlinkOut, NoPermission };

const char* ToString(Hostile kind);

// {"a": [[[[ ... ]]]]} nested depth levels.
std::string DeepJson(int depth = 100000);

// Puts the hostile thing at path (its folder is created). sound is what a good file would hold: the
// symlink points at a copy of it outside (in outsideDir), the unreadable file holds it, and the huge file
// is sound padded past hugeBytes where it can be (a JSON text gets a long string field).
void PlaceHostile(Hostile kind, const std::filesystem::path& path, const std::string& sound,
                  const std::filesystem::path& outsideDir, std::size_t hugeBytes);

// The file type at path without following a link: "file", "pipe", "folder", "link" or "none".
std::string TypeAt(const std::filesystem::path& path);

} // namespace eng::test
