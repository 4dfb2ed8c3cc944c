/*
 * Converts colours between float channels, bytes, html text and HSV. Parsing goes from text
 * through the name table or the hex digits to a Color32 and from there to Color. Writing goes the
 * other way, with both html writers rounding through the Color32 constructor and sharing one hex
 * helper. The HSV pair works on the floats directly, with no byte step. No mutable state is kept,
 * so the calls need no particular order.
 */
#include "engine/base/Color.h"

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace eng {

namespace {

// Rounding matters for the round trip: a byte divided by 255 and multiplied back can land just
// under its integer, and truncation would lose a step. 0.999 becomes 254.7 and then 255.
std::uint8_t ToByte(float channel) {
    // NaN clamps to 0 rather than reaching the cast.
    const float c = std::isnan(channel) ? 0.0f : Mathf::Clamp01(channel);
    return static_cast<std::uint8_t>(Mathf::RoundToInt(c * 255.0f));
}

// Gives 0 to 15, or -1 for a character that is no hex digit, which ParseHex takes as the sign to
// reject the text.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

struct NamedColor {
    std::string_view name;
    Color32 value;
};

// Scanned from the start with the first match winning; names are unique, so their order has no
// effect. The size is written out, so a new entry needs 23 raised as well.
constexpr std::array<NamedColor, 23> kNamedColors = {{
    {"red", {255, 0, 0}},           {"cyan", {0, 255, 255}},    {"blue", {0, 0, 255}},       {"darkblue", {0, 0, 160}},
    {"lightblue", {173, 216, 230}}, {"purple", {128, 0, 128}},  {"yellow", {255, 255, 0}},   {"lime", {0, 255, 0}},
    {"fuchsia", {255, 0, 255}},     {"white", {255, 255, 255}}, {"silver", {192, 192, 192}}, {"grey", {128, 128, 128}},
    {"gray", {128, 128, 128}},      {"black", {0, 0, 0}},       {"orange", {255, 165, 0}},   {"brown", {165, 42, 42}},
    {"maroon", {128, 0, 0}},        {"green", {0, 128, 0}},     {"olive", {128, 128, 0}},    {"navy", {0, 0, 128}},
    {"teal", {0, 128, 128}},        {"aqua", {0, 255, 255}},    {"magenta", {255, 0, 255}},
}};

// The sizes are compared first because this form of std::equal reads as many characters from b as
// a holds.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The cast is needed because tolower is undefined for negative values, which a
               // plain char can hold for non-ASCII bytes.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Expects the '#' already removed. All digits are checked before out is written, so a failure
// leaves it alone.
bool ParseHex(std::string_view hex, Color32& out) {
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) {
        return false;
    }
    std::array<int, 8> digits{};
    for (std::size_t i = 0; i < hex.size(); ++i) {
        digits[i] = HexDigit(hex[i]);
        if (digits[i] < 0) {
            return false;
        }
    }
    // The argument is the index of the high digit: "A5" gives 10 * 16 + 5 = 165.
    auto pair = [&](std::size_t i) { return static_cast<std::uint8_t>(digits[i] * 16 + digits[i + 1]); };
    // Short forms repeat each digit: "F80" is "FF8800".
    auto single = [&](std::size_t i) { return static_cast<std::uint8_t>(digits[i] * 17); };
    switch (hex.size()) {
    case 3:
        out = {single(0), single(1), single(2), 255};
        return true;
    case 4:
        out = {single(0), single(1), single(2), single(3)};
        return true;
    case 6:
        out = {pair(0), pair(2), pair(4), 255};
        return true;
    case 8:
        out = {pair(0), pair(2), pair(4), pair(6)};
        return true;
    default:
        return false;
    }
}

std::string ToHex(std::initializer_list<std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string s;
    s.reserve(bytes.size() * 2);
    for (std::uint8_t v : bytes) {
        // High half first: 165 is written as "A5". Small values keep their leading zero, so a byte
        // takes two characters.
        s.push_back(kDigits[v >> 4]);
        s.push_back(kDigits[v & 15]);
    }
    return s;
}

} // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

bool Color::TryParseHtml(std::string_view text, Color& out) {
    if (text.empty()) {
        return false;
    }
    // A leading '#' skips the name table, so "#red" fails on its 'r'. A lone "#" becomes empty and
    // fails ParseHex's length check.
    if (text.front() == '#') {
        text.remove_prefix(1);
    } else {
        for (const NamedColor& named : kNamedColors) {
            if (EqualsIgnoreCase(text, named.name)) {
                out = Color(named.value);
                return true;
            }
        }
        // Without '#' only the long forms count, so words like "bad" or "beef" don't read as colours.
        if (text.size() != 6 && text.size() != 8) {
            return false;
        }
    }
    Color32 parsed;
    if (!ParseHex(text, parsed)) {
        return false;
    }
    out = Color(parsed);
    return true;
}

Color Color::FromHtml(std::string_view text, Color fallback) {
    Color c;
    if (TryParseHtml(text, c)) {
        return c;
    }
    Log::Warning("Color: '" + std::string(text) + "' is not an html colour; using the fallback");
    return fallback;
}

// Alpha is dropped. Channels outside 0 to 1 are clamped on the way to bytes, so a red of 2.0 still
// writes "FF".
std::string Color::ToHtmlRGB() const {
    const Color32 c(*this);
    return ToHex({c.r, c.g, c.b});
}

std::string Color::ToHtmlRGBA() const {
    const Color32 c(*this);
    return ToHex({c.r, c.g, c.b, c.a});
}

// Cuts the hue circle into six sectors. In each, one channel holds v, one holds the low value p,
// and one ramps between them, falling as q or rising as t. Hue 0.5 with s and v at 1 gives h = 3,
// sector 3, f = 0 and so {0, 1, 1}, cyan. v is not clamped, so values above 1 scale the result.
Color Color::HSVToRGB(float h, float s, float v) {
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    s = Mathf::Clamp01(s);
    // Should the wrapped hue come out as exactly 1, h is 6 and the cap keeps sector 5 with f = 1.
    // Then q equals p, which gives the same colour as hue 0.
    const int sector = std::min(Mathf::FloorToInt(h), 5);
    const float f = h - static_cast<float>(sector);
    const float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (sector) {
    case 0:
        return {v, t, p};
    case 1:
        return {q, v, p};
    case 2:
        return {p, v, t};
    case 3:
        return {p, q, v};
    case 4:
        return {t, p, v};
    default:
        return {v, p, q};
    }
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    const float maxC = std::max({c.r, c.g, c.b});
    const float minC = std::min({c.r, c.g, c.b});
    const float delta = maxC - minC;
    v = maxC;
    // Black has no largest channel to divide by, so its saturation is set to 0.
    s = maxC > 0.0f ? delta / maxC : 0.0f;
    // Greys have no hue. Returning 0 here also keeps the divisions below from dividing by zero.
    if (delta <= 0.0f) {
        h = 0.0f;
        return;
    }
    float hue = 0.0f;
    if (maxC == c.r) {
        hue = (c.g - c.b) / delta;
    } else if (maxC == c.g) {
        hue = 2.0f + (c.b - c.r) / delta;
    } else {
        hue = 4.0f + (c.r - c.g) / delta;
    }
    // Reds with more blue than green come out negative and are wrapped: {1, 0, 0.5} gives -0.5,
    // then -0.083, then about 0.917.
    h = Mathf::Repeat(hue / 6.0f, 1.0f);
    // Repeat can return exactly 1 for tiny negatives; hue 1 is hue 0.
    if (h >= 1.0f) {
        h = 0.0f;
    }
}

} // namespace eng
