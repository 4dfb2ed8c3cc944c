/*
 * Reads, writes and shrinks PNG pictures, holding the pixels as rows of four RGBA bytes from the
 * top down. Decode walks the file's chunks, inflates the joined data with zlib, undoes each row's
 * filter and widens grey and RGB pixels to RGBA. Encode goes the other way and writes RGBA only,
 * while ReadFile and WriteFile connect the two to the disk. Paeth serves both directions and has
 * to stay as PNG defines it. Shrunk stands apart from the file format and averages source pixels
 * by area.
 */
#include "art/PngImage.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace art {
namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// Our atlases stay far below this; anything larger is damaged data, not a picture.
constexpr int kMaxSide = 16384;

uint32_t Be32(const uint8_t* p) {
    // Each byte is widened before its shift, as a first byte of 0x80 or more shifted as an int
    // would reach the sign bit.
    return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
           (static_cast<uint32_t>(p[2]) << 8) | p[3];
}

void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
    // The length counts the data alone, while the checksum covers type and data; start is
    // therefore taken after the length.
    PutBe32(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
    PutBe32(out, static_cast<uint32_t>(crc));
}

uint8_t Paeth(int a, int b, int c) {
    // Picks whichever of left (a), upper (b) and upper-left (c) lies nearest to a + b - c. For 10,
    // 20 and 12 that sum is 18, so b wins; ties go to a, then b.
    const int p = a + b - c;
    const int pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) {
        return static_cast<uint8_t>(a);
    }
    return static_cast<uint8_t>(pb <= pc ? b : c);
}

} // namespace

bool PngImage::Decode(const std::vector<uint8_t>& bytes, PngImage& out, std::string& error) {
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kSignature, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    size_t at = 8;
    int width = 0, height = 0, channels = 0;
    bool header = false;
    std::vector<uint8_t> compressed;
    // Length, type and checksum take 4 bytes each, so no chunk is shorter than 12. The condition
    // also keeps the subtraction below from going under zero.
    while (at + 12 <= bytes.size()) {
        const uint32_t length = Be32(&bytes[at]);
        if (length > bytes.size() - at - 12) {
            error = "a chunk runs past the end of the file";
            return false;
        }
        const uint8_t* type = &bytes[at + 4];
        const uint8_t* data = &bytes[at + 8];
        if (std::memcmp(type, "IHDR", 4) == 0) {
            if (length < 13) {
                error = "short header";
                return false;
            }
            width = static_cast<int>(Be32(data));
            height = static_cast<int>(Be32(data + 4));
            const int depth = data[8], colour = data[9], interlace = data[12];
            // A stored size beyond the int range turns negative in the cast and is refused here.
            // The upper bound caps the RGBA buffer at 16384 x 16384 x 4 bytes, or 1 GiB.
            if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
                error = "picture size out of range";
                return false;
            }
            if (depth != 8 || interlace != 0) {
                error = "only non-interlaced 8-bit pictures are read";
                return false;
            }
            switch (colour) {
            case 0:
                channels = 1;
                break;
            case 2:
                channels = 3;
                break;
            case 4:
                channels = 2;
                break;
            case 6:
                channels = 4;
                break;
            default:
                error = "palette pictures are not read";
                return false;
            }
            header = true;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The picture is one zlib stream that may be split over several chunks, so the parts
            // are joined before inflating.
            compressed.insert(compressed.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0) {
            break;
        }
        at += 12 + length;
    }
    if (!header || compressed.empty()) {
        error = header ? "no picture data" : "no header";
        return false;
    }
    const size_t stride = static_cast<size_t>(width) * channels;
    // Each row has a filter byte before its pixels: 100 RGBA pixels take 401 bytes. The inflated
    // size must match exactly, so a picture cut short is refused.
    std::vector<uint8_t> raw((stride + 1) * height);
    uLongf rawSize = static_cast<uLongf>(raw.size());
    if (uncompress(raw.data(), &rawSize, compressed.data(), static_cast<uLong>(compressed.size())) != Z_OK ||
        rawSize != raw.size()) {
        error = "damaged picture data";
        return false;
    }
    std::vector<uint8_t> prev(stride, 0), line(stride);
    // Failures above leave out untouched; an unknown filter below leaves it with only the rows
    // decoded so far.
    out.width = width;
    out.height = height;
    out.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y) {
        const uint8_t* src = &raw[(stride + 1) * y];
        const uint8_t filter = src[0];
        ++src;
        for (size_t i = 0; i < stride; ++i) {
            // a is the same channel of the pixel to the left, b the one above and c the one above
            // a; past the edge they count as 0. They come from bytes already restored, so the
            // order of the loops matters.
            const int a = i >= static_cast<size_t>(channels) ? line[i - channels] : 0;
            const int b = prev[i];
            const int c = i >= static_cast<size_t>(channels) ? prev[i - channels] : 0;
            int v = src[i];
            switch (filter) {
            case 0:
                break;
            case 1:
                v += a;
                break;
            case 2:
                v += b;
                break;
            case 3:
                v += (a + b) / 2;
                break;
            case 4:
                v += Paeth(a, b, c);
                break;
            default:
                error = "unknown row filter";
                return false;
            }
            // Filters work modulo 256: 200 + 100 = 300 is stored as 44.
            line[i] = static_cast<uint8_t>(v);
        }
        for (int x = 0; x < width; ++x) {
            const uint8_t* p = &line[static_cast<size_t>(x) * channels];
            uint8_t* d = out.Pixel(x, y);
            switch (channels) {
            case 1:
                d[0] = d[1] = d[2] = p[0];
                d[3] = 255;
                break;
            case 2:
                d[0] = d[1] = d[2] = p[0];
                d[3] = p[1];
                break;
            case 3:
                d[0] = p[0];
                d[1] = p[1];
                d[2] = p[2];
                d[3] = 255;
                break;
            default:
                std::memcpy(d, p, 4);
                break;
            }
        }
        // The restored row becomes the row above; line takes the old buffer, which the next round
        // overwrites in full.
        prev.swap(line);
    }
    return true;
}

bool PngImage::ReadFile(const std::string& path, PngImage& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "can't open " + path;
        return false;
    }
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!Decode(bytes, out, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

std::vector<uint8_t> PngImage::Encode() const {
    const size_t stride = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> raw;
    raw.reserve((stride + 1) * height);
    std::array<std::vector<uint8_t>, 5> tries;
    for (auto& t : tries) {
        t.resize(stride);
    }
    const std::vector<uint8_t> zeros(stride, 0);
    for (int y = 0; y < height; ++y) {
        // The filters subtract unfiltered neighbours, since Decode has restored those by the time
        // it needs them.
        const uint8_t* cur = rgba.data() + stride * y;
        const uint8_t* up = y > 0 ? rgba.data() + stride * (y - 1) : zeros.data();
        for (size_t i = 0; i < stride; ++i) {
            const int a = i >= 4 ? cur[i - 4] : 0;
            const int b = up[i];
            const int c = i >= 4 ? up[i - 4] : 0;
            // The index in tries is written to the file as the filter number, so this order must
            // match the cases in Decode.
            tries[0][i] = cur[i];
            tries[1][i] = static_cast<uint8_t>(cur[i] - a);
            tries[2][i] = static_cast<uint8_t>(cur[i] - b);
            tries[3][i] = static_cast<uint8_t>(cur[i] - (a + b) / 2);
            tries[4][i] = static_cast<uint8_t>(cur[i] - Paeth(a, b, c));
        }
        // The usual heuristic: the filter whose bytes, read as signed, sum smallest.
        size_t best = 0;
        // -1 means no score yet. A byte of 255 counts as 1, being a difference of -1, and on a tie
        // the lower filter number stays.
        long bestScore = -1;
        for (size_t f = 0; f < tries.size(); ++f) {
            long score = 0;
            for (uint8_t v : tries[f]) {
                score += v < 128 ? v : 256 - v;
            }
            if (bestScore < 0 || score < bestScore) {
                best = f;
                bestScore = score;
            }
        }
        raw.push_back(static_cast<uint8_t>(best));
        raw.insert(raw.end(), tries[best].begin(), tries[best].end());
    }
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> compressed(size);
    compress2(compressed.data(), &size, raw.data(), static_cast<uLong>(raw.size()), 6);
    compressed.resize(size);

    std::vector<uint8_t> out(kSignature, kSignature + 8);
    std::vector<uint8_t> ihdr;
    PutBe32(ihdr, static_cast<uint32_t>(width));
    PutBe32(ihdr, static_cast<uint32_t>(height));
    // Eight bits per channel, colour type 6 (RGBA) and no interlacing, a form that Decode accepts.
    ihdr.insert(ihdr.end(), {8, 6, 0, 0, 0});
    PutChunk(out, "IHDR", ihdr);
    PutChunk(out, "IDAT", compressed);
    PutChunk(out, "IEND", {});
    return out;
}

bool PngImage::WriteFile(const std::string& path, std::string& error) const {
    const std::vector<uint8_t> bytes = Encode();
    // Written beside and renamed, so a reader never sees half a picture.
    const std::string temp = path + ".part";
    {
        std::ofstream o(temp, std::ios::binary | std::ios::trunc);
        o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!o) {
            error = "can't write " + temp;
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        error = "can't replace " + path + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace art

namespace art {
namespace {

// Which source pixels along one axis make each target pixel, and how much of each.
struct Tap {
    int index;
    float weight;
};
// Target pixel t covers the source from t * step to (t + 1) * step, and each source pixel weighs
// its share of that span, so the weights add up to about 1. From 5 to 2 the step is 2.5: the first
// takes pixels 0, 1 and 2 at 0.4, 0.4 and 0.2, the second 2, 3 and 4 at 0.2, 0.4 and 0.4.
std::vector<std::vector<Tap>> AreaTaps(int from, int to) {
    std::vector<std::vector<Tap>> taps(static_cast<size_t>(to));
    const double step = static_cast<double>(from) / to;
    for (int t = 0; t < to; ++t) {
        const double lo = t * step, hi = (t + 1) * step;
        for (int s = static_cast<int>(lo); s < from && s < hi; ++s) {
            const double w = std::min<double>(hi, s + 1) - std::max<double>(lo, s);
            if (w > 0.0) {
                taps[static_cast<size_t>(t)].push_back({s, static_cast<float>(w / step)});
            }
        }
    }
    return taps;
}

} // namespace

PngImage PngImage::Shrunk(int newWidth, int newHeight) const {
    // Returns a plain copy when neither side would get smaller or a size is not positive. If only
    // one side shrinks, the other is held at its present size.
    if (newWidth <= 0 || newHeight <= 0 || (newWidth >= width && newHeight >= height) || width <= 0 || height <= 0) {
        return *this;
    }
    newWidth = std::min(newWidth, width);
    newHeight = std::min(newHeight, height);
    const auto xs = AreaTaps(width, newWidth);
    const auto ys = AreaTaps(height, newHeight);
    // Rows first, premultiplied, then columns.
    std::vector<float> rows(static_cast<size_t>(newWidth) * height * 4, 0.f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            float* o = &rows[(static_cast<size_t>(y) * newWidth + x) * 4];
            for (const Tap& t : xs[static_cast<size_t>(x)]) {
                const uint8_t* p = Pixel(t.index, y);
                // Colour is weighted by alpha, so clear pixels lend none. Opaque red and a clear
                // pixel, half each, give 127.5 red and 0.5 alpha; the division at the end restores
                // red 255 at alpha 128.
                const float a = p[3] / 255.f * t.weight;
                o[0] += p[0] * a;
                o[1] += p[1] * a;
                o[2] += p[2] * a;
                o[3] += a;
            }
        }
    }
    PngImage out;
    out.width = newWidth;
    out.height = newHeight;
    out.rgba.assign(static_cast<size_t>(newWidth) * newHeight * 4, 0);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            float sum[4] = {0.f, 0.f, 0.f, 0.f};
            for (const Tap& t : ys[static_cast<size_t>(y)]) {
                const float* r = &rows[(static_cast<size_t>(t.index) * newWidth + x) * 4];
                for (int c = 0; c < 4; ++c) {
                    sum[c] += r[c] * t.weight;
                }
            }
            uint8_t* o = out.Pixel(x, y);
            // With no alpha there is nothing to divide by, and the pixel keeps the zeros it was
            // filled with.
            if (sum[3] > 0.f) {
                for (int c = 0; c < 3; ++c) {
                    o[c] = static_cast<uint8_t>(std::clamp(std::lround(sum[c] / sum[3]), 0L, 255L));
                }
                o[3] = static_cast<uint8_t>(std::clamp(std::lround(sum[3] * 255.f), 0L, 255L));
            }
        }
    }
    return out;
}

} // namespace art
