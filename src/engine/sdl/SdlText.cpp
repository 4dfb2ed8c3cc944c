/*
 * Turns UTF-8 text into measured layouts and 32-bit surfaces through SDL_ttf. Construction indexes
 * font files by name and opens one small probe font per chosen face; sized fonts are opened later,
 * when a layout first needs them, and held in a cache. LayOut does the main work: it gives each
 * code point a face and an advance, then cuts the glyphs into lines. Measure and Render both run
 * it into the same scratch layout, so they agree on sizes, and each call overwrites the result of
 * the one before. Faces are only appended until destruction, which lets their indices serve as
 * cache keys.
 */
#include "engine/sdl/SdlText.h"

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/sdl/SdlColor.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace eng {
namespace {

namespace fs = std::filesystem;

struct FacePair {
    const char* regular;
    const char* bold;
};

// Known files per role, best first. Debian's fonts-dejavu-core, fonts-nanum and fonts-ipafont-gothic
// come first; the rest are what other distributions ship.
constexpr FacePair kMainFaces[] = {{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
                                   {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
                                   {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"},
                                   {"FreeSans.ttf", "FreeSansBold.ttf"}};
// The Noto CJK collection stands in this list and the Japanese one. If both fall back to it, it
// gets two Face entries, one per role.
constexpr FacePair kKoreanFaces[] = {{"NanumGothic.ttf", "NanumGothicBold.ttf"},
                                     {"NanumBarunGothic.ttf", "NanumBarunGothicBold.ttf"},
                                     {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"},
                                     {"UnDotum.ttf", ""}};
constexpr FacePair kJapaneseFaces[] = {{"ipag.ttf", ""},
                                       {"ipagp.ttf", ""},
                                       {"fonts-japanese-gothic.ttf", ""},
                                       {"TakaoGothic.ttf", ""},
                                       {"VL-Gothic-Regular.ttf", ""},
                                       {"NotoSansCJK-Regular.ttc", "NotoSansCJK-Bold.ttc"}};

// Probe fonts only answer "has this glyph"; the size doesn't matter.
constexpr int kProbeSize = 16;
// Counts each entry visited, folders and non-font files included, over all the searched folders
// together.
constexpr size_t kMaxIndexedEntries = 50000;

// Works byte by byte. The cast to unsigned char is needed because std::tolower is undefined for
// negative values, which bytes of non-ASCII names are where char is signed.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Jamo, compatibility jamo and syllables. These ranges don't overlap IsCjk's, so such text wraps
// at spaces and not between any two characters.
bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

// Kana, CJK ideographs and full-width forms: Japanese text, which lines may break between any two of.
bool IsCjk(char32_t c) {
    // U+3000, the ideographic space, falls in the first range and is also a space to IsSpace, so
    // LayOut applies both sets of rules to it.
    return (c >= 0x3000 && c <= 0x30FF) || (c >= 0x31F0 && c <= 0x31FF) || (c >= 0x3400 && c <= 0x4DBF) ||
           (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF);
}

constexpr char32_t kNoBreakSpace = 0xA0;

// LayOut turns U+00A0 into a plain space before storing it, so for stored glyphs the joins flag,
// not the code point, marks a no-break space.
bool IsSpace(char32_t c) {
    return c == U' ' || c == 0x3000 || c == kNoBreakSpace;
}

// Joiners and variation selectors take no room and have no picture of their own.
bool IsInvisible(char32_t c) {
    return c == 0x200B || c == 0x200C || c == 0x200D || c == 0xFEFF || (c >= 0xFE00 && c <= 0xFE0F);
}

} // namespace

void SdlText::FontCloser::operator()(TTF_Font* font) const {
    if (font != nullptr) {
        TTF_CloseFont(font);
    }
}

// When TTF_Init fails, faces_ stays empty and ttf_ false: PrimaryFace then answers -1, layouts
// consist of boxes, and the destructor skips TTF_Quit.
SdlText::SdlText(std::vector<std::string> fontDirs) {
    if (TTF_Init() != 0) {
        Log::Error(std::string("Text: SDL_ttf failed to start (") + TTF_GetError() + "); text is drawn as boxes");
        return;
    }
    ttf_ = true;
    if (fontDirs.empty()) {
        fontDirs = {"/usr/share/fonts", "/usr/local/share/fonts"};
        // An unset or empty HOME is skipped; joined to an empty string, the paths would point at
        // folders under the root.
        if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
            fontDirs.push_back(std::string(home) + "/.local/share/fonts");
            fontDirs.push_back(std::string(home) + "/.fonts");
        }
    }
    FindFaces(fontDirs);
}

// Every font must be closed before TTF_Quit. The members' own destructors run after this body, so
// the cache is cleared by hand here instead of being left to close its fonts too late.
SdlText::~SdlText() {
    fonts_.Clear();
    for (Face& face : faces_) {
        if (face.probe != nullptr) {
            TTF_CloseFont(face.probe);
        }
    }
    faces_.clear();
    if (ttf_) {
        TTF_Quit();
    }
}

// Sizes end up in 1 to 512: 14.67 gives 14, 15.999 gives 16, 0.5 gives 1 and 600 gives 512.
int SdlText::PixelSize(float fontSize) {
    // Written as a negated comparison so that NaN takes this branch too.
    if (!(fontSize > 0.f)) {
        return 1;
    }
    // Rounded down: a canvas scaled to a small window asks for sizes such as 14.67, and text drawn a size up
    // comes out wider than the box it was laid out for, wrapping inside its words. The small tolerance keeps an
    // exact size that arrives as 15.999 at 16.
    return static_cast<int>(std::clamp(static_cast<long>(std::floor(fontSize + 0.02f)), 1L, 512L));
}

// Fills fileIndex_ from the folders in order. A folder that is missing or can't be opened sets ec
// and is passed over; an error while stepping through one ends that folder's walk and goes on to
// the next.
void SdlText::IndexFontFiles(const std::vector<std::string>& dirs) {
    size_t seen = 0;
    for (const std::string& dir : dirs) {
        std::error_code ec;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
        for (; !ec && it != fs::recursive_directory_iterator() && seen < kMaxIndexedEntries; it.increment(ec)) {
            ++seen;
            // Kept apart from ec, so that one unreadable entry is skipped without ending the walk.
            std::error_code fileError;
            if (!it->is_regular_file(fileError)) {
                continue;
            }
            const std::string name = Lower(it->path().filename().string());
            const std::string ext = Lower(it->path().extension().string());
            if (ext == ".ttf" || ext == ".otf" || ext == ".ttc") {
                // emplace leaves an existing key alone, so when two folders hold the same file
                // name, the earlier folder wins.
                fileIndex_.emplace(name, it->path().string());
            }
        }
    }
}

// Matches the whole file name including its extension, ignoring case as Lower does. Empty means
// not indexed.
std::string SdlText::FindFile(std::string_view fileName) const {
    auto it = fileIndex_.find(Lower(fileName));
    return it != fileIndex_.end() ? it->second : std::string();
}

// Returns the new face's index, or -1 if the file won't open. The probe is a raw pointer held by
// the Face and closed in ~SdlText; copying a Face elsewhere doesn't transfer that duty.
int SdlText::AddFace(Role role, std::string regular, std::string bold) {
    TTF_Font* probe = TTF_OpenFont(regular.c_str(), kProbeSize);
    if (probe == nullptr) {
        Log::Warning("Text: can't open font " + regular + " (" + TTF_GetError() + ")");
        return -1;
    }
    faces_.push_back({role, std::move(regular), std::move(bold), probe});
    return static_cast<int>(faces_.size()) - 1;
}

// Main has to be picked first: index 0 is what HasMainFont checks and what PrimaryFace falls back
// to. Without a main font, index 0 is the first script face that was found.
void SdlText::FindFaces(const std::vector<std::string>& dirs) {
    IndexFontFiles(dirs);
    std::string missing;
    auto pick = [&](Role role, const auto& candidates, const char* what) {
        for (const FacePair& pair : candidates) {
            std::string regular = FindFile(pair.regular);
            // A file that is indexed but fails to open doesn't settle the role; the next candidate
            // is tried. A missing bold file is no obstacle, since FontAt can embolden the regular
            // one.
            if (!regular.empty() && AddFace(role, regular, FindFile(pair.bold)) >= 0) {
                return;
            }
        }
        missing += missing.empty() ? what : std::string(", ") + what;
    };
    pick(Role::Main, kMainFaces, "main (Latin, Cyrillic, Vietnamese)");
    pick(Role::Korean, kKoreanFaces, "Korean");
    pick(Role::Japanese, kJapaneseFaces, "Japanese");
    if (faces_.empty()) {
        Log::Warning("Text: no fonts found; every glyph is drawn as a box");
    } else if (!missing.empty()) {
        Log::Warning("Text: no font found for " + missing + "; those glyphs are drawn as boxes");
    }
}

// Gives a usable index whenever any face exists, and -1 only when there are none. The name may be
// a path to a file or the name of an indexed file, with or without its extension.
int SdlText::PrimaryFace(const std::string& fontName) {
    if (faces_.empty()) {
        return -1;
    }
    if (fontName.empty()) {
        return 0;
    }
    // Failures are remembered as -1, so an unknown name costs one search and one warning, then
    // resolves straight to face 0.
    if (auto it = namedFaces_.find(fontName); it != namedFaces_.end()) {
        return it->second >= 0 ? it->second : 0;
    }
    std::string path;
    std::error_code ec;
    if (fs::is_regular_file(fontName, ec)) {
        path = fontName;
    } else {
        // The first hit wins: "NanumGothic" is found through ".ttf" when nanumgothic.ttf is
        // indexed.
        for (const char* ext : {"", ".ttf", ".otf", ".ttc"}) {
            path = FindFile(fontName + ext);
            if (!path.empty()) {
                break;
            }
        }
    }
    int face = -1;
    // Reusing a face already loaded from this path saves a second probe and keeps the bold file it
    // was paired with.
    for (size_t i = 0; i < faces_.size() && !path.empty(); ++i) {
        if (faces_[i].regular == path) {
            face = static_cast<int>(i);
        }
    }
    if (face < 0 && !path.empty()) {
        face = AddFace(Role::Named, path, "");
    }
    if (face < 0) {
        Log::Warning("Text: font '" + fontName + "' not found; using the main font");
    }
    namedFaces_[fontName] = face;
    return face >= 0 ? face : 0;
}

// Asks the probe, so the answer is the same for all sizes. face must be a valid index; -1 is not
// accepted.
bool SdlText::Provides(int face, char32_t cp) const {
    return TTF_GlyphIsProvided32(faces_[static_cast<size_t>(face)].probe, cp) != 0;
}

int SdlText::FaceFor(char32_t cp, int primary) {
    if (primary < 0) {
        return -1;
    }
    // The primary face fills the upper 32 bits and the code point the lower: face 2 with U+AC00
    // gives 0x20000AC00. The primary belongs in the key because it is tried first, so the same
    // character can resolve differently under another font.
    const uint64_t key = (static_cast<uint64_t>(primary) << 32) | cp;
    if (auto it = faceChoice_.find(key); it != faceChoice_.end()) {
        return it->second;
    }
    int chosen = -1;
    if (Provides(primary, cp)) {
        chosen = primary;
    } else {
        // The script decides before the list order does. Korean faces are added ahead of Japanese
        // ones, so by order alone an ideograph that both contain would be drawn from the Korean
        // font.
        const Role preferred = IsHangul(cp) ? Role::Korean : (IsCjk(cp) ? Role::Japanese : Role::Main);
        for (size_t i = 0; i < faces_.size() && chosen < 0; ++i) {
            if (faces_[i].role == preferred && Provides(static_cast<int>(i), cp)) {
                chosen = static_cast<int>(i);
            }
        }
        // Last resort: any face in index order, named ones included. If none has the glyph, the -1
        // is cached as well.
        for (size_t i = 0; i < faces_.size() && chosen < 0; ++i) {
            if (Provides(static_cast<int>(i), cp)) {
                chosen = static_cast<int>(i);
            }
        }
    }
    faceChoice_.emplace(key, chosen);
    return chosen;
}

// Names the face's regular file even when the style is bold.
std::string SdlText::FaceFileFor(char32_t cp, const TextStyle& style) {
    const int face = FaceFor(cp, PrimaryFace(style.font));
    return face >= 0 ? faces_[static_cast<size_t>(face)].regular : std::string();
}

// Returns a font the cache owns, so callers must not close it. Null means the file could not be
// opened at this size; that isn't cached, and the next call tries again.
TTF_Font* SdlText::FontAt(int face, int pixelSize, bool bold) {
    // The face starts at bit 40, the bold flag is bit 32 and the size fills the low bits: face 1,
    // bold, 16 pixels gives 0x10100000010.
    const uint64_t key =
        (static_cast<uint64_t>(face) << 40) | (static_cast<uint64_t>(bold) << 32) | static_cast<uint32_t>(pixelSize);
    if (FontPtr* found = fonts_.Find(key)) {
        return found->get();
    }
    const Face& f = faces_[static_cast<size_t>(face)];
    const bool boldFile = bold && !f.bold.empty();
    TTF_Font* font = TTF_OpenFont(boldFile ? f.bold.c_str() : f.regular.c_str(), pixelSize);
    if (font == nullptr && boldFile) {
        font = TTF_OpenFont(f.regular.c_str(), pixelSize);
    }
    if (font == nullptr) {
        return nullptr;
    }
    // Measuring adds glyph advances one by one, so drawing must not kern either or lines would not
    // end where they were measured to.
    TTF_SetFontKerning(font, 0);
    // Only a face without a bold file is emboldened here; a real bold file would otherwise be
    // thickened twice.
    if (bold && !boldFile) {
        TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    }
    return fonts_.Insert(key, FontPtr(font)).get();
}

// Works in three steps: font metrics, then one Glyph per visible character or newline, then lines
// as half-open index ranges into the glyphs. Clearing the vectors keeps their storage for the next
// call.
void SdlText::LayOut(std::string_view utf8, const TextStyle& style, float maxWidth, Layout& out) {
    out.glyphs.clear();
    out.lines.clear();
    out.width = out.height = 0.f;
    const int px = PixelSize(style.fontSize);
    out.pixelSize = px;
    out.primary = PrimaryFace(style.font);
    TTF_Font* primaryFont = out.primary >= 0 ? FontAt(out.primary, px, style.bold) : nullptr;
    // Without a usable primary font, fallback faces aren't consulted either: each glyph gets face
    // -1.
    if (primaryFont == nullptr) {
        out.primary = -1;
    }
    // With no font, the metrics are fractions of the pixel size: at 21 pixels, a line skip of 26,
    // an ascent of 19 and a box advance of 13.
    out.lineSkip = primaryFont != nullptr ? static_cast<float>(TTF_FontLineSkip(primaryFont)) : std::ceil(px * 1.2f);
    out.ascent = primaryFont != nullptr ? static_cast<float>(TTF_FontAscent(primaryFont)) : std::ceil(px * 0.9f);
    // The lower limit keeps lines moving downwards when the style's spacing is zero or negative.
    out.lineAdvance = out.lineSkip * std::max(style.lineSpacing, 0.1f);
    // Empty text keeps the metrics above but has no lines and zero size.
    if (utf8.empty()) {
        return;
    }
    const float boxAdvance = std::round(px * 0.6f);
    // DecodeNext has to move i forward, as the loop header has no increment.
    for (size_t i = 0; i < utf8.size();) {
        char32_t cp = DecodeNext(utf8, i);
        Glyph g;
        if (cp == U'\n') {
            g.newline = true;
            out.glyphs.push_back(g);
            continue;
        }
        // Must come before the control character test below, which would drop a tab.
        if (cp == U'\t') {
            cp = U' ';
        }
        // Not every font has a no-break space of its own; a plain space is the same width in all of them.
        if (cp == kNoBreakSpace) {
            cp = U' ';
            g.joins = true;
        }
        // Carriage returns go here, so "\r\n" makes one line break. Dropping invisible characters
        // before a face is chosen keeps them from showing up as boxes.
        if (cp < 0x20 || cp == 0x7F || IsInvisible(cp)) {
            continue;
        }
        g.cp = cp;
        g.face = out.primary >= 0 ? FaceFor(cp, out.primary) : -1;
        TTF_Font* font = g.face >= 0 ? FontAt(g.face, px, style.bold) : nullptr;
        int advance = 0;
        if (font != nullptr && TTF_GlyphMetrics32(font, cp, nullptr, nullptr, nullptr, nullptr, &advance) == 0) {
            g.advance = static_cast<float>(advance);
        } else {
            // Resetting the face keeps measuring and drawing in step: Render draws a box or leaves
            // a gap exactly where this substitute advance was used.
            g.face = -1;
            g.advance = IsSpace(cp) ? std::round(px * 0.3f) : boxAdvance;
        }
        out.glyphs.push_back(g);
    }

    const bool wrap = style.wrap && maxWidth > 0.f;
    const int n = static_cast<int>(out.glyphs.size());
    // Trailing spaces stay in the line's range but not in its width: advances of 10, 10 and a
    // space of 5 give 20. An empty range is allowed and makes a blank line.
    auto closeLine = [&](int begin, int end) {
        Line line{begin, end, 0.f};
        int last = end;
        while (last > begin && IsSpace(out.glyphs[static_cast<size_t>(last - 1)].cp)) {
            --last;
        }
        for (int k = begin; k < last; ++k) {
            line.width += out.glyphs[static_cast<size_t>(k)].advance;
        }
        out.lines.push_back(line);
        out.width = std::max(out.width, line.width);
    };
    int start = 0;
    int lastBreak = -1; // a line may end just before this glyph
    // Sum of the advances from start up to, but not including, the current glyph.
    float width = 0.f;
    for (int i = 0; i < n; ++i) {
        const Glyph& g = out.glyphs[static_cast<size_t>(i)];
        if (g.newline) {
            closeLine(start, i);
            start = i + 1;
            width = 0.f;
            lastBreak = -1;
            continue;
        }
        // A no-break space belongs to the word around it: neither a break nor room that may hang past the edge.
        const bool space = IsSpace(g.cp) && !g.joins;
        // Allows a break before a CJK glyph, which also covers one that follows Latin text; the
        // break after it is recorded further down.
        if (IsCjk(g.cp) && i > start) {
            lastBreak = i;
        }
        // Spaces may hang past the edge; anything else that doesn't fit starts a new line.
        if (wrap && !space && i > start && width + g.advance > maxWidth + 0.5f) {
            // Take "aa bb" with 10 per glyph and maxWidth 45. The last b would reach 50, so the
            // line ends at the break after the space, with width 20; the first b moves down and
            // counts 10 towards the new line. With no break since start, the word is cut just
            // before this glyph.
            const int end = lastBreak > start ? lastBreak : i;
            closeLine(start, end);
            start = end;
            // A line doesn't begin with leftover spaces, such as a no-break space right after a
            // CJK glyph. These glyphs then belong to no line.
            while (start < i && IsSpace(out.glyphs[static_cast<size_t>(start)].cp)) {
                ++start;
            }
            width = 0.f;
            for (int k = start; k < i; ++k) {
                width += out.glyphs[static_cast<size_t>(k)].advance;
            }
            // The break just used was the latest one, so none is left between the new start and i.
            lastBreak = -1;
            if (g.joins && start == i) {
                // A word too long for any line broke at its no-break space: that space ends the line above.
                ++start;
                continue;
            }
        }
        width += g.advance;
        // The break comes after the space, leaving it on the upper line, where closeLine trims it
        // from the width.
        if (space || IsCjk(g.cp)) {
            lastBreak = i + 1;
        }
    }
    // Runs even when no glyphs are left, so there is at least one line here and size() - 1 can't
    // wrap around. Text ending in a newline gets a final blank line.
    closeLine(start, n);
    // The last line takes a full lineSkip whatever the spacing: skip 20, advance 30 and three
    // lines give 80.
    out.height = out.lineSkip + out.lineAdvance * static_cast<float>(out.lines.size() - 1);
}

Vector2 SdlText::Measure(std::string_view utf8, const TextStyle& style, float maxWidth) {
    LayOut(utf8, style, maxWidth, scratch_);
    return {scratch_.width, scratch_.height};
}

SDL_Surface* SdlText::Render(std::string_view utf8, const TextStyle& style, float maxWidth) {
    Layout& layout = scratch_;
    LayOut(utf8, style, maxWidth, layout);
    // Text made only of spaces or newlines has lines but no width, and also yields null.
    if (layout.lines.empty() || layout.width <= 0.f) {
        return nullptr;
    }
    const int w = std::max(1, static_cast<int>(std::ceil(layout.width)));
    const int h = std::max(1, static_cast<int>(std::ceil(layout.height)));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) {
        Log::Error(std::string("Text: can't make a ") + std::to_string(w) + "x" + std::to_string(h) + " surface (" +
                   SDL_GetError() + ")");
        return nullptr;
    }
    SDL_FillRect(surface, nullptr, 0);
    const SDL_Color color{SdlChannel(style.color.r), SdlChannel(style.color.g), SdlChannel(style.color.b), 255};
    const Uint32 boxColor = SDL_MapRGBA(surface->format, color.r, color.g, color.b, 255);
    const int px = layout.pixelSize;
    const float align = HorizontalFactor(style.alignment);
    std::string run;
    for (size_t li = 0; li < layout.lines.size(); ++li) {
        const Line& line = layout.lines[li];
        const float top = layout.lineAdvance * static_cast<float>(li);
        // A 60 pixel line on a 100 pixel surface starts at 20 when the factor is 0.5.
        float x = std::round((static_cast<float>(w) - line.width) * align);
        for (int i = line.begin; i < line.end;) {
            const Glyph& g = layout.glyphs[static_cast<size_t>(i)];
            if (g.face < 0) {
                if (!IsSpace(g.cp)) {
                    // A hollow box where the glyph would be, standing on the baseline.
                    const int t = std::max(1, px / 16);
                    const int bx = static_cast<int>(x + g.advance * 0.1f);
                    // The box takes 80% of the advance, and at least 2t + 1 so a hollow pixel
                    // remains between its edges. At 32 pixels the advance is 19, the edges 2, the
                    // box 15 wide and 22 high.
                    const int bw = std::max(2 * t + 1, static_cast<int>(g.advance * 0.8f));
                    const int bh = std::max(2 * t + 1, static_cast<int>(px * 0.7f));
                    const int by = static_cast<int>(top + layout.ascent) - bh;
                    const SDL_Rect edges[4] = {
                        {bx, by, bw, t}, {bx, by + bh - t, bw, t}, {bx, by, t, bh}, {bx + bw - t, by, t, bh}};
                    SDL_FillRects(surface, edges, 4, boxColor);
                }
                x += g.advance;
                ++i;
                continue;
            }
            // A run of glyphs from one face is drawn in one go.
            run.clear();
            float runWidth = 0.f;
            int j = i;
            for (; j < line.end && layout.glyphs[static_cast<size_t>(j)].face == g.face; ++j) {
                AppendUtf8(run, layout.glyphs[static_cast<size_t>(j)].cp);
                runWidth += layout.glyphs[static_cast<size_t>(j)].advance;
            }
            TTF_Font* font = FontAt(g.face, px, style.bold);
            SDL_Surface* piece = font != nullptr ? TTF_RenderUTF8_Blended(font, run.c_str(), color) : nullptr;
            if (piece != nullptr) {
                // Faces differ in ascent: line them up on the primary face's baseline.
                const float ascent = static_cast<float>(TTF_FontAscent(font));
                // The result can be negative: a fallback ascent of 24 against a primary one of 20
                // starts 4 pixels above the line's top. SDL clips whatever leaves the surface.
                SDL_Rect at{static_cast<int>(std::lround(x)),
                            static_cast<int>(std::lround(top + layout.ascent - ascent)), piece->w, piece->h};
                // Copy rather than blend: blending onto transparent pixels would darken the edges.
                SDL_SetSurfaceBlendMode(piece, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(piece, nullptr, surface, &at);
                SDL_FreeSurface(piece);
            }
            // Moves by the measured advances, not by piece->w, so later runs stay where LayOut put
            // them even if this one could not be drawn.
            x += runWidth;
            i = j;
        }
    }
    return surface;
}

} // namespace eng
