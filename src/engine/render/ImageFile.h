#pragma once

#include "engine/base/Vector.h"

#include <string>

namespace eng {

// Reads an image file's pixel size from its header (PNG) without decoding it. False when the file
// can't be opened; a readable file of another format gives true with a zero size.
bool ReadImageSize(const std::string& path, Vector2Int& size);

} // namespace eng
