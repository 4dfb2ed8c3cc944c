#pragma once

#include "engine/base/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/LruCache.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace eng {

// Text through SDL_ttf: finds the main font and the per-script fallbacks on the system, picks a face per
// glyph (the styled font, then the one for the glyph's script, then any that has it), wraps lines and
// rasterises them. A glyph no font has is drawn as a box; with no fonts at all every glyph is a box, so
// a machine without fonts still shows where text goes.
class SdlText {
public:
    // fontDirs: folders searched (recursively) for font files; empty = the system's usual font folders.
    explicit SdlText(std::vector<std::string> fontDirs = {});
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool HasMainFont() const { return !faces_.empty() && faces_[0].role == Role::Main; }
    // The file of the face that draws cp in that style; empty when it is drawn as a box.
    std::string FaceFileFor(char32_t cp, const TextStyle& style);

    // Size of the laid-out text; wraps to maxWidth when style.wrap is on and maxWidth > 0.
    Vector2 Measure(std::string_view utf8, const TextStyle& style, float maxWidth);
    // The text laid out as Measure does, in style.color (alpha left to the caller), each line aligned
    // within the widest as style.alignment says. The caller frees it; null for text with nothing to draw.
    SDL_Surface* Render(std::string_view utf8, const TextStyle& style, float maxWidth);

    // Pixel size a style's font size draws at.
    static int PixelSize(float fontSize);

private:
    enum class Role { Main, Korean, Japanese, Named };
    struct Face {
        Role role = Role::Main;
        std::string regular;
        std::string bold; // empty: the regular face made bold by SDL_ttf
        TTF_Font* probe = nullptr;
    };
    struct Glyph {
        char32_t cp = 0;
        int face = -1; // -1: drawn as a box
        float advance = 0.f;
        bool newline = false;
        // A no-break space: drawn and measured as a space, but the words either side stay on one line.
        bool joins = false;
    };
    struct Line {
        int begin = 0;
        int end = 0;
        float width = 0.f; // without trailing spaces
    };
    struct Layout {
        std::vector<Glyph> glyphs;
        std::vector<Line> lines;
        int pixelSize = 0;
        int primary = -1;
        float lineSkip = 0.f;
        float lineAdvance = 0.f;
        float ascent = 0.f;
        float width = 0.f;
        float height = 0.f;
    };
    struct FontCloser {
        void operator()(TTF_Font* font) const;
    };
    using FontPtr = std::unique_ptr<TTF_Font, FontCloser>;

    void FindFaces(const std::vector<std::string>& dirs);
    void IndexFontFiles(const std::vector<std::string>& dirs);
    std::string FindFile(std::string_view fileName) const;
    int AddFace(Role role, std::string regular, std::string bold);
    int PrimaryFace(const std::string& fontName);
    int FaceFor(char32_t cp, int primary);
    bool Provides(int face, char32_t cp) const;
    TTF_Font* FontAt(int face, int pixelSize, bool bold);
    void LayOut(std::string_view utf8, const TextStyle& style, float maxWidth, Layout& out);

    bool ttf_ = false;
    std::vector<Face> faces_;
    // Lower-case file name -> first path found.
    std::unordered_map<std::string, std::string> fileIndex_;
    std::unordered_map<std::string, int> namedFaces_; // -1: not found (logged once)
    std::unordered_map<uint64_t, int> faceChoice_;
    LruCache<uint64_t, FontPtr> fonts_{48};
    Layout scratch_;
};

} // namespace eng
