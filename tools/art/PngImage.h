#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace art {

// An 8-bit RGBA picture, rows from the top, as PNG stores them.
struct PngImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba; // width * height * 4

    uint8_t* Pixel(int x, int y) { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }
    const uint8_t* Pixel(int x, int y) const { return rgba.data() + (static_cast<size_t>(y) * width + x) * 4; }

    // Decodes a non-interlaced 8-bit PNG (grey, RGB, grey+alpha or RGBA, which is what the rasteriser
    // writes). False with the reason for anything else or for damaged data.
    static bool Decode(const std::vector<uint8_t>& bytes, PngImage& out, std::string& error);
    static bool ReadFile(const std::string& path, PngImage& out, std::string& error);
    // The picture shrunk to width x height by averaging the pixels each new one covers (weighted by
    // alpha, so clear pixels never darken an edge). A size not smaller keeps the picture as it is.
    PngImage Shrunk(int newWidth, int newHeight) const;
    // RGBA, each row with the filter that packs it best.
    std::vector<uint8_t> Encode() const;
    bool WriteFile(const std::string& path, std::string& error) const;
};

} // namespace art
