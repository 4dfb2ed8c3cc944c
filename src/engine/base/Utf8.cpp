/*
 * Converts between UTF-8 bytes and code points. One decoder holds all the validation; counting and
 * whole-string decoding only step it through the text, so both split malformed input in the same
 * places.
 */
#include "engine/base/Utf8.h"

namespace eng {

char32_t DecodeNext(std::string_view s, size_t& i) {
    if (i >= s.size()) {
        return kReplacementChar;
    }
    const auto lead = static_cast<unsigned char>(s[i++]);
    if (lead < 0x80) {
        return lead;
    }
    size_t extra = 0;
    char32_t cp = 0;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return kReplacementChar; // a continuation byte on its own, or 0xF8..0xFF
    }
    for (size_t k = 0; k < extra; ++k) {
        // The byte that breaks the sequence is not consumed, so the next call reads it as a lead:
        // E2 82 41 gives U+FFFD, then 'A'.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) {
            return kReplacementChar;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
        ++i;
    }
    // The smallest value each length may carry; below it is an overlong form.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    // By now the whole sequence is consumed, so it yields one replacement: C0 80 decodes to 0,
    // below the two-byte minimum of 0x80.
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return kReplacementChar;
    }
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        cp = kReplacementChar;
    }
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example U+00E9 becomes C3 A9: the top bits give 3, the low six give 0x29.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t CountCodepoints(std::string_view s) {
    size_t n = 0;
    // DecodeNext consumes at least one byte while i is inside the text, so this loop ends.
    for (size_t i = 0; i < s.size(); ++n) {
        DecodeNext(s, i);
    }
    return n;
}

std::u32string DecodeAll(std::string_view s) {
    std::u32string out;
    // A code point takes at least one byte, so the byte count is enough room for the result.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        out += DecodeNext(s, i);
    }
    return out;
}

} // namespace eng
