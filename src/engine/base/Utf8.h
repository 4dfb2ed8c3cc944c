#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// The one UTF-8 reading every text path in the engine shares, so a renderer, a layout and an input field
// agree on what a character is. Bad bytes never stop decoding: each malformed piece reads as U+FFFD.
inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point that starts at s[i] and moves i past it. A stray continuation byte, an invalid
// lead byte, a sequence cut short, an overlong form, a surrogate or anything above U+10FFFF gives U+FFFD;
// a sequence cut short ends at the first byte that doesn't continue it, so the text after it survives.
// At or past the end it gives U+FFFD and leaves i where it is.
char32_t DecodeNext(std::string_view s, size_t& i);

// Appends cp as UTF-8; a surrogate or a value above U+10FFFF is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t cp);

// How many code points DecodeNext reads from s (each malformed piece counts as one).
size_t CountCodepoints(std::string_view s);

std::u32string DecodeAll(std::string_view s);

} // namespace eng
