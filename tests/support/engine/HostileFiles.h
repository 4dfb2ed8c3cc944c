#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace eng::test {

// What a hostile player (or a broken disk) puts where the game expects one of its files.
enum class Hostile { DeepNesting, HugeSize, Fifo, Directory, SymlinkOut, NoPermission, SymlinkToNeighbour };

const char* ToString(Hostile kind);

// {"a": [[[[ ... ]]]]} nested depth levels.
std::string DeepJson(int depth = 100000);

// Puts the hostile thing at path (its folder is created). sound is what a good file would hold: the
// symlink points at a copy of it outside (in outsideDir), the unreadable file holds it, and the huge file
// is sound padded past hugeBytes where it can be (a JSON text gets a long string field). The link to a
// neighbour points at NeighbourOf(path), which holds sound: another account's file beside this one.
void PlaceHostile(Hostile kind, const std::filesystem::path& path, const std::string& sound,
                  const std::filesystem::path& outsideDir, std::size_t hugeBytes);

std::filesystem::path NeighbourOf(const std::filesystem::path& path);

// JSON values of every kind, for a field that expects one of them: texts, numbers past every integer type,
// null, booleans, arrays, objects, a long text.
const std::vector<std::string>& EveryJsonKind();

// The file type at path without following a link: "file", "pipe", "folder", "link" or "none".
std::string TypeAt(const std::filesystem::path& path);

} // namespace eng::test
