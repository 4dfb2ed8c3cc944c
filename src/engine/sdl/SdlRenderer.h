#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/sdl/ImageDecoder.h"
#include "engine/sdl/LruCache.h"
#include "engine/sdl/SdlText.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct SDL_Color;
struct SDL_Vertex;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace eng {

// The Renderer on SDL: a resizable window with vsync, or an offscreen software surface when there is
// no display (or when asked), so headless runs and tests draw real pixels. Screen coordinates come in
// with the origin at the bottom-left and are flipped to SDL's top-left here.
class SdlRenderer : public Renderer {
public:
    enum class Mode {
        Window,    // a window; falls back to offscreen when no display can be opened
        Offscreen, // a software renderer on a surface, no video driver needed
    };
    struct Options {
        Mode mode = Mode::Window;
        // Half the 1080 x 1920 portrait reference size, so the window fits a desktop screen.
        Vector2Int size{540, 960};
        std::string title = "Pellorin";
        bool vsync = true;
        // Folders searched for fonts; empty = the system's font folders.
        std::vector<std::string> fontDirs;
        // Rasterised text blocks kept for reuse. A block joins them when its text is drawn in a second
        // frame: counters that change every frame (income, timers) don't push the steady labels out.
        size_t textCacheCapacity = 512;
        // Window: also draw each frame into a texture, so it can be read back (screenshots, pixel reads).
        // Off, frames go straight to the window and reading them back is refused.
        bool keepFrames = false;
    };

    SdlRenderer();
    explicit SdlRenderer(Options options);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // False when neither a window nor an offscreen surface could be made (everything then draws nothing).
    bool IsReady() const { return renderer_ != nullptr; }
    bool IsOffscreen() const { return window_ == nullptr; }
    // Null offscreen.
    SDL_Window* Window() const { return window_; }
    // The window's id for matching events to it (0 offscreen).
    unsigned WindowId() const;
    // The window was resized (or an offscreen surface should be): the screen becomes that size.
    void Resize(Vector2Int size);

    // The colour a placeholder labelled so is filled with (before its tint).
    static Color PlaceholderColor(std::string_view label);

    size_t TextCacheSize() const { return textCache_.Size(); }
    // See Options::keepFrames; takes effect from the next frame.
    void KeepFrames(bool keep);
    SdlText& Text() { return text_; }

    // --- Renderer
    Vector2Int ScreenSize() const override { return size_; }
    void BeginFrame(const Color& clear) override;
    void EndFrame() override;
    // A prefetched picture still decoding or uploading gets its id and size at once and draws nothing
    // until a later frame has made its texture: a screen's first frame never waits for its atlas.
    TextureInfo LoadTexture(const std::string& path) override;
    // Decodes on worker threads; each frame makes a texture of at most one finished picture.
    void PrefetchTexture(const std::string& path) override;
    // Prefetched images not made into textures yet (a loading screen may wait for none).
    size_t PendingPrefetches() const;
    void Draw(const DrawQuad& quad) override;
    void DrawPlaceholder(const Rect& screenRect, std::string_view label, const Color& tint) override;
    void DrawText(std::string_view utf8, const Rect& screenRect, const TextStyle& style) override;
    Vector2 MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) override;
    void PushClip(const Rect& screenRect) override;
    void PopClip() override;
    bool SaveScreenshot(const std::string& pngPath) override;
    bool ReadPixel(int x, int y, Color& out) override;
    TextureInfo RenderToTexture(const DrawList& list) override;
    void ReleaseTexture(TextureId id) override;

private:
    static constexpr int kMaxTextureSide = 8192;
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;
    struct TextureRecord {
        std::string path; // empty for textures made at run time
        TexturePtr texture;
        TexturePtr grey; // made on first grey draw
        bool greyTried = false;
        // Handed out before its prefetched picture is a texture: drawn as nothing until it is.
        bool pending = false;
        bool unreadable = false; // handed out, then its picture failed to decode
        bool prefetched = false; // its grey copy is decoded off the game's thread too
        bool greyPending = false;
        int width = 0;
        int height = 0;
    };
    struct TextKey {
        std::string text;
        std::string font;
        uint32_t color = 0;
        int pixelSize = 0;
        int wrapWidth = -1;
        int lineSpacing = 0; // x1000
        int alignment = 0;   // horizontal part only: the block is placed in its rect at draw time
        bool bold = false;
        friend bool operator==(const TextKey&, const TextKey&) = default;
    };
    struct TextKeyHash {
        size_t operator()(const TextKey& k) const;
    };
    struct TextBlock {
        TexturePtr texture;
        int width = 0;
        int height = 0;
        uint64_t frame = 0; // the frame it was made in (blocks on trial)
    };
    // Blocks drawn in one frame so far wait in trialTexts_ (as many as textCache_ holds, so a whole screen
    // of new labels fits); a draw in a later frame moves them to textCache_.

    bool OpenWindow(const Options& options);
    bool OpenOffscreen();
    void CloseOffscreen();
    void MakeFrameTarget();
    SDL_Texture* TextureFor(TextureId id, bool grey);
    // A texture handed out whose picture (or grey copy) is not (or never will be) there: its quads are skipped.
    bool DrawsNothing(TextureId id, bool grey) const;
    // Draws a textured quad that is a rectangle as one rotated copy; false when it isn't one.
    bool DrawRectangleCopy(const DrawQuad& quad, SDL_Texture* texture, const SDL_Color& color);
    TexturePtr LoadFile(const std::string& path, bool grey, int* width, int* height);
    void StyleTexture(SDL_Texture* texture) const;
    TextureId AddTexture(const std::string& path, TexturePtr texture, int width, int height);
    // The finished texture of a prefetched picture: into the record already handed out, else a new one.
    void Deliver(const std::string& path, TexturePtr texture, int width, int height);
    void DeliverGrey(const std::string& path, TexturePtr texture);
    // A prefetched picture that could not be made: one log line, and it stays missing.
    void Fail(const std::string& path, const std::string& error);
    // A prefetched picture going into its texture a slice of rows per frame, so no frame pays for all of
    // a large one.
    struct Upload {
        std::string path;
        bool grey = false;
        ImageDecoder::SurfacePtr surface;
        TexturePtr texture;
        int width = 0, height = 0;
        int row = 0; // rows copied so far
    };
    void UploadRows(Upload& upload, int rows);
    // The frame's slices: of the picture being uploaded, then of the next ones decoded, within a budget.
    void AdvanceUpload();
    // One slice of at most budget bytes (less what it copied); false when nothing more can go this frame.
    bool UploadSlice(size_t& budget);
    // The SDL rectangle (top-left origin) of a screen rect on the current target.
    struct PixelBox {
        int x, y, w, h;
    };
    PixelBox ToPixels(const Rect& screen) const;
    void ApplyClip();
    // Sends the quads collected for one texture.
    void FlushQuads();
    bool ClippedAway() const;
    void FillRoundedRect(const Rect& screenRect, float radius, const Color& color);
    TextKey MakeTextKey(std::string_view utf8, const TextStyle& style, float wrapWidth) const;

    Options options_;
    Vector2Int size_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr; // offscreen: the frame itself
    bool software_ = false;
    // Window: the frame is drawn here and copied to the window, so the last frame can be read back.
    TexturePtr frameTarget_;
    // Height of what is drawn into now (the screen, or a texture being rendered to) for the y flip.
    int targetHeight_ = 0;

    std::vector<TextureRecord> textures_;                       // id = index + 1
    std::unordered_map<std::string, TextureId> texturesByPath_; // 0: failed (logged once)

    struct ClipBox {
        int x0, y0, x1, y1; // SDL pixels, half-open
    };
    std::vector<ClipBox> clips_;

    // Quads waiting to go to SDL together (consecutive draws of one texture).
    SDL_Texture* batchTexture_ = nullptr;
    std::vector<SDL_Vertex> batchVertices_;
    std::vector<int> batchIndices_;

    SdlText text_;
    LruCache<TextKey, TextBlock, TextKeyHash> textCache_;
    LruCache<TextKey, TextBlock, TextKeyHash> trialTexts_;
    uint64_t frame_ = 0;
    LruCache<TextKey, Vector2, TextKeyHash> measureCache_;
    // Made on the first prefetch.
    std::unique_ptr<ImageDecoder> decoder_;
    // Grey copies of prefetched pictures, made on the first greyed-out draw.
    std::unique_ptr<ImageDecoder> greyDecoder_;
    std::unique_ptr<Upload> upload_;
};

} // namespace eng
