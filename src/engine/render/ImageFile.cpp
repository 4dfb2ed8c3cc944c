#include "engine/render/ImageFile.h"

#include "engine/base/RegularFile.h"

#include <algorithm>
#include <fstream>

namespace eng {

bool ReadImageSize(const std::string& path, Vector2Int& size) {
    size = {};
    // Only the header is needed, but a pipe in the image's place must not hold the load up.
    if (!RegularFile::KindOfSpecialFile(path).empty()) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    unsigned char header[24] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (in.gcount() == 24 && std::equal(png, png + 8, header)) {
        auto be32 = [&](int at) {
            return static_cast<int>((static_cast<unsigned>(header[at]) << 24) | (header[at + 1] << 16) |
                                    (header[at + 2] << 8) | header[at + 3]);
        };
        size = {std::max(0, be32(16)), std::max(0, be32(20))};
    }
    return true;
}

} // namespace eng
