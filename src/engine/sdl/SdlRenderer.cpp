/*
 * Draws the engine's quads, text, clips and placeholders with an SDL renderer, into a window when
 * one opens and otherwise into a surface in memory. Quads are collected into a batch sharing one
 * texture, and whatever draws directly or changes the clip or the target must flush that batch
 * first to keep the drawing order. Screen positions arrive with y up and are flipped against the
 * height of the current target, which changes while a picture is rendered into a texture. Textures
 * belong to the SDL renderer, so they are let go before it. Without a renderer the drawing calls
 * return without effect.
 */
#include "engine/sdl/SdlRenderer.h"

#include "engine/base/Log.h"
#include "engine/sdl/SdlColor.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace eng {
namespace {

constexpr float kHalfPi = 1.57079632679f;

// The static local runs the start-up once per process, however many renderers are made; a failure
// is logged that one time and not tried again.
void EnsureImageLoader() {
    static const bool started = [] {
        if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
            Log::Warning(std::string("Renderer: PNG support failed to start (") + IMG_GetError() + ")");
        }
        return true;
    }();
    (void)started;
}

} // namespace

void SdlRenderer::TextureDeleter::operator()(SDL_Texture* texture) const {
    if (texture != nullptr) {
        SDL_DestroyTexture(texture);
    }
}

size_t SdlRenderer::TextKeyHash::operator()(const TextKey& k) const {
    size_t h = std::hash<std::string>()(k.text);
    auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2); };
    mix(std::hash<std::string>()(k.font));
    mix(k.color);
    mix(static_cast<size_t>(k.pixelSize));
    mix(static_cast<size_t>(k.wrapWidth));
    mix(static_cast<size_t>(k.lineSpacing));
    // Alignment and boldness share one number without clashing: alignment 1 gives 2 when plain and
    // 3 when bold.
    mix(static_cast<size_t>(k.alignment) * 2 + (k.bold ? 1 : 0));
    return h;
}

SdlRenderer::SdlRenderer() : SdlRenderer(Options{}) {}

// The parameter is moved into options_ first, so the later initialisers read options_ and not the
// emptied parameter. A failed window leaves window_ null, and that alone decides on the offscreen
// surface. targetHeight_ is set last because OpenWindow may replace size_ with the size the window
// really got.
SdlRenderer::SdlRenderer(Options options)
    : options_(std::move(options)), size_(options_.size), text_(options_.fontDirs),
      textCache_(options_.textCacheCapacity), trialTexts_(options_.textCacheCapacity), measureCache_(1024) {
    if (size_.x < 1 || size_.y < 1 || size_.x > kMaxTextureSide || size_.y > kMaxTextureSide) {
        Log::Warning("Renderer: screen size " + std::to_string(size_.x) + "x" + std::to_string(size_.y) +
                     " is out of range; using 540x960");
        size_ = {540, 960};
    }
    EnsureImageLoader();
    if (options_.mode == Mode::Window && !OpenWindow(options_)) {
        Log::Info("Renderer: no window could be opened; drawing offscreen");
    }
    if (window_ == nullptr) {
        OpenOffscreen();
    }
    targetHeight_ = size_.y;
}

SdlRenderer::~SdlRenderer() {
    decoder_.reset();
    greyDecoder_.reset();
    upload_.reset();
    // Textures belong to the SDL renderer: they go before it.
    textCache_.Clear();
    trialTexts_.Clear();
    measureCache_.Clear();
    textures_.clear();
    frameTarget_.reset();
    // Offscreen, this destroys the renderer along with its surface and clears both pointers, so
    // the check below finds only a window's renderer.
    CloseOffscreen();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
    }
    if (video_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

// Leaves window_ and renderer_ null whenever it returns false, which the constructor relies on to
// fall back. video_ remains set if the window or its renderer fails after the video start, and the
// destructor then quits the subsystem.
bool SdlRenderer::OpenWindow(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Info(std::string("Renderer: no display (") + SDL_GetError() + ")");
        return false;
    }
    video_ = true;
    // These drivers exist for machines without a screen: a window there would show nobody anything.
    const char* driver = SDL_GetCurrentVideoDriver();
    if (driver != nullptr && (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0)) {
        Log::Info(std::string("Renderer: video driver '") + driver + "' has no display");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        video_ = false;
        return false;
    }
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.x, size_.y,
                               SDL_WINDOW_RESIZABLE);
    if (window_ == nullptr) {
        Log::Warning(std::string("Renderer: can't open a window (") + SDL_GetError() + ")");
        return false;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE;
    if (options.vsync) {
        flags |= SDL_RENDERER_PRESENTVSYNC;
    }
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    // A machine without usable acceleration still gets its window, drawn by the software renderer;
    // this second try asks for neither vsync nor target textures.
    if (renderer_ == nullptr) {
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer_ == nullptr) {
        Log::Warning(std::string("Renderer: can't draw into the window (") + SDL_GetError() + ")");
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    int w = 0, h = 0;
    // The system may grant another size than the one asked for, and the flip and the frame texture
    // must go by the real one.
    SDL_GetWindowSize(window_, &w, &h);
    if (w > 0 && h > 0) {
        size_ = {w, h};
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    // Asks the renderer what it is instead of going by which call made it. Draw uses the answer to
    // choose between copying rectangles and sending triangles.
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    MakeFrameTarget();
    return true;
}

bool SdlRenderer::OpenOffscreen() {
    // ReadPixel counts on this format: four bytes a pixel with alpha in the top byte.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (renderer_ == nullptr) {
        Log::Error(std::string("Renderer: can't make an offscreen surface (") + SDL_GetError() +
                   "); nothing will be drawn");
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
        return false;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    software_ = true;
    return true;
}

// Does nothing when there is no surface, so a window's renderer is left alone. The order matters:
// textures go before the renderer that owns them, and the surface goes last because the renderer
// draws into it.
void SdlRenderer::CloseOffscreen() {
    if (surface_ == nullptr) {
        return;
    }
    textCache_.Clear();
    trialTexts_.Clear();
    if (upload_ != nullptr) {
        // Its texture goes with this renderer; the next frame starts it again on the new one.
        upload_->texture.reset();
    }
    // The records themselves stay, since a texture id is a position in this list; only what the
    // old renderer owned is dropped.
    for (TextureRecord& record : textures_) {
        record.texture.reset();
        record.grey.reset();
        record.greyTried = false;
    }
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        renderer_ = nullptr;
    }
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void SdlRenderer::KeepFrames(bool keep) {
    if (options_.keepFrames == keep) {
        return;
    }
    options_.keepFrames = keep;
    MakeFrameTarget();
}

// Makes the texture that window frames are drawn into when they must be read back. It may end up
// null, and then frames go straight to the window and reading them fails. It has the size of
// size_, so it has to be made again after each resize.
void SdlRenderer::MakeFrameTarget() {
    frameTarget_.reset();
    // Copying every frame through a texture costs about a millisecond; only worth it when frames are read.
    if (!options_.keepFrames || window_ == nullptr || renderer_ == nullptr ||
        SDL_RenderTargetSupported(renderer_) != SDL_TRUE) {
        return;
    }
    frameTarget_.reset(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size_.x, size_.y));
    if (frameTarget_ == nullptr) {
        Log::Warning(std::string("Renderer: no frame texture (") + SDL_GetError() + "); screenshots are off");
    }
}

unsigned SdlRenderer::WindowId() const {
    return window_ != nullptr ? SDL_GetWindowID(window_) : 0u;
}

// Takes both requests from the program and reports from the window. Sizes out of range are refused
// and the old one stays.
void SdlRenderer::Resize(Vector2Int size) {
    if (size.x < 1 || size.y < 1 || size.x > kMaxTextureSide || size.y > kMaxTextureSide) {
        Log::Warning("Renderer: ignoring a resize to " + std::to_string(size.x) + "x" + std::to_string(size.y));
        return;
    }
    // Resizing the window makes SDL report the new size, which comes back here through
    // SdlPlatform; the early return ends that circle.
    if (size.x == size_.x && size.y == size_.y) {
        return;
    }
    size_ = size;
    targetHeight_ = size_.y;
    clips_.clear();
    if (window_ != nullptr) {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        // When the user dragged the window it already has this size, so only a resize from the
        // program reaches SDL_SetWindowSize.
        if (w != size.x || h != size.y) {
            SDL_SetWindowSize(window_, size.x, size.y);
        }
        MakeFrameTarget();
        return;
    }
    // A software renderer is tied to its surface: make both again. Image textures reload on next use.
    CloseOffscreen();
    OpenOffscreen();
}

// Hashes the label's bytes, so the same label has the same colour on every run. Different bits of
// the hash choose the hue (whole degrees), the saturation (0.45 to 0.69) and the value (0.75 to
// 0.89). The empty label, for one, comes out at hue 61 degrees, saturation 0.54 and value 0.86.
Color SdlRenderer::PlaceholderColor(std::string_view label) {
    uint32_t h = 2166136261u;
    for (char c : label) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    const float hue = static_cast<float>(h % 360u) / 360.f;
    const float saturation = 0.45f + static_cast<float>((h >> 9) % 25u) / 100.f;
    const float value = 0.75f + static_cast<float>((h >> 17) % 15u) / 100.f;
    return Color::HSVToRGB(hue, saturation, value);
}

void SdlRenderer::BeginFrame(const Color& clear) {
    if (renderer_ == nullptr) {
        return;
    }
    // DrawText compares this count with a text's own to tell a repeat within one frame from a use
    // in a later one.
    ++frame_;
    FlushQuads();
    AdvanceUpload();
    // The frame texture stays the target until EndFrame copies it to the window.
    if (frameTarget_ != nullptr) {
        SDL_SetRenderTarget(renderer_, frameTarget_.get());
    }
    targetHeight_ = size_.y;
    clips_.clear();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The screen is opaque whatever the camera's background alpha says.
    const SDL_Color c = ToSdlColor(clear);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

void SdlRenderer::EndFrame() {
    if (renderer_ == nullptr) {
        return;
    }
    FlushQuads();
    // A push without its pop would otherwise cut off what is drawn next, so leftovers are dropped
    // with a warning.
    if (!clips_.empty()) {
        Log::Warning("Renderer: " + std::to_string(clips_.size()) + " clip(s) still pushed at the end of the frame");
        clips_.clear();
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    // Offscreen there is nothing to present: flushing SDL's own queue puts the pixels into the
    // surface.
    if (window_ == nullptr) {
        SDL_RenderFlush(renderer_);
        return;
    }
    // The copy goes to the window while the texture keeps the picture, so it can still be read
    // after presenting, when the window's back buffer no longer has to hold it.
    if (frameTarget_ != nullptr) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, frameTarget_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
}

// Rounds the edges and takes the size from them, so rectangles that share an edge meet without gap
// or overlap. On a target 960 high, y from 100.4 to 200.6 rounds to 100 and 201, which gives top
// 759, bottom 860 and a height of 101.
SdlRenderer::PixelBox SdlRenderer::ToPixels(const Rect& screen) const {
    const Rect r = screen.Normalized();
    const int x0 = static_cast<int>(std::lround(r.XMin()));
    const int x1 = static_cast<int>(std::lround(r.XMax()));
    const int top = targetHeight_ - static_cast<int>(std::lround(r.YMax()));
    const int bottom = targetHeight_ - static_cast<int>(std::lround(r.YMin()));
    return {x0, top, x1 - x0, bottom - top};
}

// Sends the waiting quads to SDL in one call and empties the batch. It must run while the clip and
// the target they were queued under are still set. A null batchTexture_ stands for quads of plain
// colour.
void SdlRenderer::FlushQuads() {
    if (batchIndices_.empty()) {
        return;
    }
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    batchVertices_.clear();
    batchIndices_.clear();
    batchTexture_ = nullptr;
}

void SdlRenderer::ApplyClip() {
    // The waiting quads belong under the old clip, so they go out before it changes.
    FlushQuads();
    if (renderer_ == nullptr) {
        return;
    }
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const ClipBox& c = clips_.back();
    const SDL_Rect rect{c.x0, c.y0, std::max(0, c.x1 - c.x0), std::max(0, c.y1 - c.y0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

// Tells whether the current clip leaves no pixels, so that the draw calls can stop early. Having
// no clip at all counts as everything visible.
bool SdlRenderer::ClippedAway() const {
    return !clips_.empty() && (clips_.back().x1 <= clips_.back().x0 || clips_.back().y1 <= clips_.back().y0);
}

// Stores the overlap with the clip already in force, so the top of the stack is the whole answer
// and PopClip need only drop it. Inside an x range of 0 to 100, a push of 80 to 150 becomes 80 to
// 100, while 120 to 150 becomes 120 to 100, which ClippedAway sees as empty.
void SdlRenderer::PushClip(const Rect& screenRect) {
    const PixelBox p = ToPixels(screenRect);
    ClipBox box{p.x, p.y, p.x + p.w, p.y + p.h};
    if (!clips_.empty()) {
        const ClipBox& outer = clips_.back();
        box = {std::max(box.x0, outer.x0), std::max(box.y0, outer.y0), std::min(box.x1, outer.x1),
               std::min(box.y1, outer.y1)};
    }
    clips_.push_back(box);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (clips_.empty()) {
        Log::Warning("Renderer: PopClip without a matching PushClip");
        return;
    }
    clips_.pop_back();
    ApplyClip();
}

// Draws the quad as one rotated copy and returns true when nothing is left to do, even if nothing
// was painted. False tells Draw to use triangles instead. Quads still waiting must be flushed
// before the call, as the copy goes straight to SDL.
bool SdlRenderer::DrawRectangleCopy(const DrawQuad& quad, SDL_Texture* texture, const SDL_Color& color) {
    // The quad must be a rectangle (any rotation, either handedness): corner 2 closes the parallelogram
    // of edges a and b, and they meet at a right angle.
    const Vector2 o = quad.corners[0];
    const Vector2 a = quad.corners[1] - o;
    const Vector2 b = quad.corners[3] - o;
    const float la = a.Magnitude(), lb = b.Magnitude();
    if (la < 0.5f || lb < 0.5f) {
        return la * lb == 0.f; // nothing to draw; anything thinner goes through the triangles
    }
    const Vector2 closing = quad.corners[2] - (o + a + b);
    // The slack is 1% of the longer edge. For 200 by 50 the fourth corner may be 2 pixels off, and
    // the dot product may reach 400, which is a cosine of 0.04 between the edges.
    const float tolerance = 0.01f * std::max(la, lb);
    if (closing.Magnitude() > tolerance || std::fabs(Vector2::Dot(a, b)) > tolerance * std::max(la, lb)) {
        return false;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    const Rect uv = quad.uv.Normalized();
    // A negative uv width means a mirrored picture, so together with flipX the two cancel out; the
    // same goes for the height.
    bool flipX = quad.flipX != (quad.uv.width < 0.f);
    bool flipY = quad.flipY != (quad.uv.height < 0.f);
    // A mirrored rectangle (b clockwise from a) is the picture turned upside down, then rotated.
    if (a.x * b.y - a.y * b.x < 0.f) {
        flipY = !flipY;
    }
    // Turns uv into whole texels, with rows counted from the top: v from 0.75 to 1 on a texture 64
    // high is rows 0 to 16. The source keeps at least one texel each way, however thin the uv
    // range.
    const int sx0 = static_cast<int>(std::lround(uv.XMin() * tw));
    const int sx1 = static_cast<int>(std::lround(uv.XMax() * tw));
    const int sy0 = static_cast<int>(std::lround((1.f - uv.YMax()) * th));
    const int sy1 = static_cast<int>(std::lround((1.f - uv.YMin()) * th));
    const SDL_Rect src{sx0, sy0, std::max(1, sx1 - sx0), std::max(1, sy1 - sy0)};
    const Vector2 center = o + (a + b) * 0.5f;
    // The software copy cuts the position and the size down to whole pixels each on its own, so the slices of
    // a framed button at a fractional scale (13.3 px borders) left a column and a row unpainted between
    // them. Every edge goes to its nearest pixel line instead, as the triangles' corners do: pieces that
    // meet share that line.
    const float cy = static_cast<float>(targetHeight_) - center.y;
    const float left = std::round(center.x - la * 0.5f), right = std::round(center.x + la * 0.5f);
    const float top = std::round(cy - lb * 0.5f), bottom = std::round(cy + lb * 0.5f);
    if (right <= left || bottom <= top) {
        return true; // covers no pixel's centre
    }
    const SDL_FRect dst{left, top, right - left, bottom - top};
    // Counter-clockwise in the engine's y-up space is clockwise-negative in SDL's y-down one.
    const double angle = -std::atan2(a.y, a.x) * 180.0 / 3.14159265358979323846;
    const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    SDL_RenderCopyExF(renderer_, texture, &src, &dst, angle, nullptr, static_cast<SDL_RendererFlip>(flip));
    return true;
}

// Looks up the texture, works out the tint, then either copies a rectangle at once (software) or
// queues two triangles for the next flush. A quad whose texture can't be had is skipped if
// DrawsNothing says so, and otherwise drawn in plain colour.
void SdlRenderer::Draw(const DrawQuad& quad) {
    if (renderer_ == nullptr || ClippedAway()) {
        return;
    }
    SDL_Texture* texture = quad.texture != 0 ? TextureFor(quad.texture, quad.grayscale) : nullptr;
    if (texture == nullptr && DrawsNothing(quad.texture, quad.grayscale)) {
        return;
    }
    Color color = quad.color;
    // The tint loses its colour too, or it would colour the grey picture again; its alpha is kept.
    if (quad.grayscale) {
        const float g = color.Grayscale();
        color = {g, g, g, color.a};
    }
    const SDL_Color c = ToSdlColor(color);
    // SDL's software triangles squeeze the last texel row and column of a texture into the edge, which
    // small pictures show badly: software targets copy rectangles, which they do exactly.
    if (texture != nullptr && software_) {
        FlushQuads(); // the copy must land after the quads before it
        if (DrawRectangleCopy(quad, texture, c)) {
            return;
        }
    }
    // The tint travels in the vertices here. DrawRectangleCopy and other users leave theirs on the
    // texture, where it would multiply in a second time.
    if (texture != nullptr) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    // uv has its origin at the bottom-left; SDL's texture coordinates start at the top.
    float u0 = quad.uv.XMin(), u1 = quad.uv.XMax();
    float v0 = 1.f - quad.uv.YMin(), v1 = 1.f - quad.uv.YMax();
    if (quad.flipX) {
        std::swap(u0, u1);
    }
    if (quad.flipY) {
        std::swap(v0, v1);
    }
    const float h = static_cast<float>(targetHeight_);
    // SDL's software triangles cut their corners down to whole pixels, so an edge a hair below a pixel line
    // (535.0001 from the bottom, as float sums of anchors give) loses that whole row: where two quads meet, a
    // seam of unpainted pixels shows through (a bright line across a dim). Rounding puts both on one line.
    auto at = [this, h](Vector2 p) {
        const SDL_FPoint point{p.x, h - p.y};
        return software_ ? SDL_FPoint{std::round(point.x), std::round(point.y)} : point;
    };
    const SDL_Vertex vertices[4] = {
        {at(quad.corners[0]), c, {u0, v0}},
        {at(quad.corners[1]), c, {u1, v0}},
        {at(quad.corners[2]), c, {u1, v1}},
        {at(quad.corners[3]), c, {u0, v1}},
    };
    // Quads of one texture in a row go to SDL as one call.
    if (texture != batchTexture_ || batchVertices_.size() > 4000) {
        // The size is tested before the four vertices are added, so a batch ends at 4004 vertices,
        // or 1001 quads.
        FlushQuads();
        batchTexture_ = texture;
    }
    // The indices count from the start of the batch: the third quad has base 8 and gives the
    // triangles 8, 9, 10 and 8, 10, 11.
    const int base = static_cast<int>(batchVertices_.size());
    batchVertices_.insert(batchVertices_.end(), std::begin(vertices), std::end(vertices));
    for (int i : {0, 1, 2, 0, 2, 3}) {
        batchIndices_.push_back(base + i);
    }
}

// Draws a fan of triangles from the centre to 28 rim points, seven per corner; the straight sides
// are simply the steps from one corner's last point to the next one's first. The radius must not
// exceed half the shorter side, or the corners would cross. DrawPlaceholder keeps it to 0.15 of
// that side.
void SdlRenderer::FillRoundedRect(const Rect& r, float radius, const Color& color) {
    constexpr int kSteps = 6; // segments per corner
    constexpr int kRim = 4 * (kSteps + 1);
    SDL_Vertex vertices[kRim + 1];
    int indices[kRim * 3];
    const SDL_Color c = ToSdlColor(color);
    const float h = static_cast<float>(targetHeight_);
    const Vector2 center = r.Center();
    vertices[0] = {{center.x, h - center.y}, c, {0.f, 0.f}};
    // Corner centres counter-clockwise from the bottom-right, each sweeping its quarter turn.
    const Vector2 corners[4] = {{r.XMax() - radius, r.YMin() + radius},
                                {r.XMax() - radius, r.YMax() - radius},
                                {r.XMin() + radius, r.YMax() - radius},
                                {r.XMin() + radius, r.YMin() + radius}};
    int n = 1;
    for (int k = 0; k < 4; ++k) {
        // Starts at -90, 0, 90 and 180 degrees for the four corners, in the order of the list
        // above.
        const float start = kHalfPi * static_cast<float>(k - 1);
        for (int s = 0; s <= kSteps; ++s) {
            const float a = start + kHalfPi * static_cast<float>(s) / kSteps;
            const float x = corners[k].x + radius * std::cos(a);
            const float y = corners[k].y + radius * std::sin(a);
            vertices[n++] = {{x, h - y}, c, {0.f, 0.f}};
        }
    }
    for (int i = 0; i < kRim; ++i) {
        indices[i * 3] = 0;
        indices[i * 3 + 1] = 1 + i;
        // The remainder closes the ring: the last triangle joins point 28 back to point 1.
        indices[i * 3 + 2] = 1 + (i + 1) % kRim;
    }
    // This shape skips the batch, so the quads queued before it must be drawn first.
    FlushQuads();
    SDL_RenderGeometry(renderer_, nullptr, vertices, kRim + 1, indices, kRim * 3);
}

void SdlRenderer::DrawPlaceholder(const Rect& screenRect, std::string_view label, const Color& tint) {
    if (renderer_ == nullptr || ClippedAway()) {
        return;
    }
    const Rect r = screenRect.Normalized();
    if (r.width <= 0.f || r.height <= 0.f) {
        return;
    }
    const Color fill = PlaceholderColor(label) * tint;
    // The corner radius follows the shorter side up to a limit: a 100 by 40 box gets 6 pixels, and
    // a 200 by 200 box gets 12 instead of 30.
    FillRoundedRect(r, std::min(std::min(r.width, r.height) * 0.15f, 12.f), fill);
    // Below this size the writing wouldn't fit inside the inset, so the coloured box stands alone.
    if (label.empty() || r.width < 12.f || r.height < 10.f) {
        return;
    }
    TextStyle style;
    style.fontSize = std::clamp(r.height * 0.25f, 6.f, 28.f);
    style.alignment = TextAlignment::MiddleCenter;
    // Dark writing on light fills, light on dark.
    style.color = fill.Grayscale() > 0.55f ? Color(0.1f, 0.1f, 0.1f, fill.a) : Color(1.f, 1.f, 1.f, fill.a);
    const float inset = 3.f;
    DrawText(label, Rect(r.x + inset, r.y + inset, r.width - 2 * inset, r.height - 2 * inset), style);
}

// Reduces text and style to what changes the rendered pixels, rounded to whole numbers so that
// tiny float differences still find the same entry. Alpha is left out because DrawText applies it
// while copying, so a fading label keeps one texture. Vertical alignment is left out because it
// only moves the block.
SdlRenderer::TextKey SdlRenderer::MakeTextKey(std::string_view utf8, const TextStyle& style, float wrapWidth) const {
    TextKey key;
    key.text.assign(utf8);
    key.font = style.font;
    const SDL_Color c = ToSdlColor(style.color);
    key.color = (static_cast<uint32_t>(c.r) << 16) | (static_cast<uint32_t>(c.g) << 8) | c.b;
    key.pixelSize = SdlText::PixelSize(style.fontSize);
    // -1 stands for no wrapping; DrawText and MeasureText pass it on as 0. A real width is at
    // least 1, so it can't be mistaken for that.
    key.wrapWidth = style.wrap && wrapWidth > 0.f ? std::max(1, static_cast<int>(std::lround(wrapWidth))) : -1;
    // Kept in thousandths: a spacing of 1.25 is stored as 1250.
    key.lineSpacing = static_cast<int>(std::lround(std::clamp(style.lineSpacing, 0.f, 100.f) * 1000.f));
    key.alignment = static_cast<int>(std::lround(HorizontalFactor(style.alignment) * 2.f));
    key.bold = style.bold;
    return key;
}

// Finds or renders the text as a texture, places it in the rectangle and copies it under a clip of
// that rectangle. New texts go into trialTexts_ and move to textCache_ only when drawn again in a
// later frame, so a text that changes every frame, such as a counter, doesn't push steady labels
// out.
void SdlRenderer::DrawText(std::string_view utf8, const Rect& screenRect, const TextStyle& style) {
    if (renderer_ == nullptr || utf8.empty() || ClippedAway()) {
        return;
    }
    // Text is copied directly to the target, so the quads queued before it have to land first.
    FlushQuads();
    const Rect r = screenRect.Normalized();
    if (r.width <= 0.f || r.height <= 0.f) {
        return;
    }
    TextKey key = MakeTextKey(utf8, style, r.width);
    TextBlock* block = textCache_.Find(key);
    if (block == nullptr) {
        block = trialTexts_.Find(key);
        // A text made in frame 7 and drawn twice in that frame stays on trial; its next use in
        // frame 8 moves it.
        if (block != nullptr && block->frame != frame_) {
            // Drawn again in a later frame: a steady label, kept for reuse.
            TextBlock kept = std::move(*block);
            // The entry is moved out before this, because erasing destroys what block points to;
            // block is then set to the new place.
            trialTexts_.Erase(key);
            block = &textCache_.Insert(std::move(key), std::move(kept));
        }
    }
    if (block == nullptr) {
        TextBlock made;
        made.frame = frame_;
        if (SDL_Surface* surface = text_.Render(utf8, style, static_cast<float>(std::max(0, key.wrapWidth)))) {
            made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface));
            made.width = surface->w;
            made.height = surface->h;
            SDL_FreeSurface(surface);
            if (made.texture != nullptr) {
                SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
            }
        }
        // Stored even when rendering failed: the entry without a texture stops the same text from
        // being tried again at each draw while it stays cached.
        block = &trialTexts_.Insert(std::move(key), std::move(made));
    }
    if (block->texture == nullptr) {
        return;
    }
    // Whole pixels keep glyph edges crisp.
    const float bw = static_cast<float>(block->width), bh = static_cast<float>(block->height);
    // A text wider than its rectangle gives a negative offset: 120 pixels centred in 100 start 10
    // to the left, and the clip below cuts both ends.
    const float x = r.x + (r.width - bw) * HorizontalFactor(style.alignment);
    const float y = r.y + (r.height - bh) * VerticalFactor(style.alignment);
    // SDL wants the top edge, which is y + bh with y counted upwards.
    const SDL_Rect dst{static_cast<int>(std::lround(x)), targetHeight_ - static_cast<int>(std::lround(y + bh)),
                       block->width, block->height};
    // Set at each draw, as one cached texture serves every alpha.
    SDL_SetTextureAlphaMod(block->texture.get(), SdlChannel(style.color.a));
    PushClip(r);
    if (!ClippedAway()) {
        SDL_RenderCopy(renderer_, block->texture.get(), nullptr, &dst);
    }
    PopClip();
}

// Works without a renderer, since only the font code is asked. Answers are cached under the same
// kind of key as the drawn texts, so a changed wrap width is measured anew.
Vector2 SdlRenderer::MeasureText(std::string_view utf8, const TextStyle& style, float maxWidth) {
    TextKey key = MakeTextKey(utf8, style, maxWidth);
    key.alignment = 0; // alignment doesn't change the size
    if (const Vector2* found = measureCache_.Find(key)) {
        return *found;
    }
    const Vector2 size = text_.Measure(utf8, style, static_cast<float>(std::max(0, key.wrapWidth)));
    measureCache_.Insert(std::move(key), size);
    return size;
}

void SdlRenderer::ReleaseTexture(TextureId id) {
    if (id == 0 || id > textures_.size()) {
        return;
    }
    // Only pictures made at run time belong to their maker; image files stay cached by path.
    TextureRecord& record = textures_[id - 1];
    // The record stays in the list, so later ids don't shift.
    if (record.path.empty()) {
        record.texture.reset();
        record.grey.reset();
    }
}

// Replays a draw list into a new texture through this renderer's own drawing calls, then puts back
// the target, height and clips, so it can be called in the middle of a frame. On failure it
// returns an empty TextureInfo.
TextureInfo SdlRenderer::RenderToTexture(const DrawList& list) {
    if (renderer_ == nullptr) {
        return {};
    }
    if (list.width < 1 || list.height < 1 || list.width > kMaxTextureSide || list.height > kMaxTextureSide) {
        Log::Warning("Renderer: can't render a " + std::to_string(list.width) + "x" + std::to_string(list.height) +
                     " texture");
        return {};
    }
    TexturePtr texture(
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, list.width, list.height));
    if (texture == nullptr) {
        Log::Warning(std::string("Renderer: can't make a render texture (") + SDL_GetError() + ")");
        return {};
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    std::vector<ClipBox> outerClips = std::move(clips_);
    // A moved-from vector has no promised contents, so it is emptied explicitly.
    clips_.clear();
    const int outerHeight = targetHeight_;

    // Quads queued for the outer target must reach it before the switch.
    FlushQuads();
    SDL_SetRenderTarget(renderer_, texture.get());
    // The flip now goes by the picture's height, not the screen's.
    targetHeight_ = list.height;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = ToSdlColor(list.clear);
    // Unlike BeginFrame this keeps the alpha, so a picture can have a transparent background.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer_);
    list.ReplayCommands(*this);
    clips_.clear();

    // The last quads of the list are still waiting and belong in this texture, so they go out
    // before the old target returns.
    FlushQuads();
    SDL_SetRenderTarget(renderer_, previous);
    targetHeight_ = outerHeight;
    clips_ = std::move(outerClips);
    ApplyClip();

    // No path is set, which marks the picture as made at run time, so ReleaseTexture will free it.
    TextureRecord record;
    record.texture = std::move(texture);
    record.width = list.width;
    record.height = list.height;
    textures_.push_back(std::move(record));
    // Ids are positions plus one, because 0 means no texture: the first record has id 1.
    return {static_cast<TextureId>(textures_.size()), list.width, list.height};
}

// Offscreen, the surface itself is saved. A window is read back through its frame texture, so this
// works only with keepFrames on and target textures supported.
bool SdlRenderer::SaveScreenshot(const std::string& pngPath) {
    if (renderer_ == nullptr) {
        Log::Warning("Renderer: no frame to save to " + pngPath);
        return false;
    }
    FlushQuads();
    SDL_Surface* shot = surface_;
    if (surface_ != nullptr) {
        SDL_RenderFlush(renderer_);
    } else {
        if (frameTarget_ == nullptr) {
            Log::Warning(options_.keepFrames
                             ? "Renderer: this window can't read its frame back; no screenshot"
                             : "Renderer: this window doesn't keep its frames (keepFrames); no screenshot");
            return false;
        }
        shot = SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, frameTarget_.get());
        const bool read = shot != nullptr && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                                  shot->pixels, shot->pitch) == 0;
        // Put back before the result is looked at, so a failed read doesn't leave drawing aimed at
        // the frame texture.
        SDL_SetRenderTarget(renderer_, previous);
        if (!read) {
            Log::Warning(std::string("Renderer: can't read the frame back (") + SDL_GetError() + ")");
            if (shot != nullptr) {
                SDL_FreeSurface(shot);
            }
            return false;
        }
    }
    const bool saved = IMG_SavePNG(shot, pngPath.c_str()) == 0;
    if (!saved) {
        Log::Warning("Renderer: can't write screenshot " + pngPath + " (" + IMG_GetError() + ")");
    }
    // Only the copy made for a window is freed; surface_ is still in use by the renderer.
    if (shot != surface_) {
        SDL_FreeSurface(shot);
    }
    return saved;
}

// Takes x and y from the bottom-left corner and leaves out untouched when it returns false.
bool SdlRenderer::ReadPixel(int x, int y, Color& out) {
    if (renderer_ == nullptr || x < 0 || y < 0 || x >= size_.x || y >= size_.y) {
        return false;
    }
    FlushQuads();
    // On a screen 960 high, y = 0 is the surface's last row, 959.
    const int row = size_.y - 1 - y;
    Uint32 pixel = 0;
    if (surface_ != nullptr) {
        SDL_RenderFlush(renderer_);
        SDL_LockSurface(surface_);
        // Rows are pitch bytes apart, which may be more than four times the width.
        pixel = *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                 static_cast<ptrdiff_t>(row) * surface_->pitch +
                                                 static_cast<ptrdiff_t>(x) * 4);
        SDL_UnlockSurface(surface_);
    } else {
        if (frameTarget_ == nullptr) {
            return false;
        }
        SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
        SDL_SetRenderTarget(renderer_, frameTarget_.get());
        const SDL_Rect at{x, row, 1, 1};
        const bool read = SDL_RenderReadPixels(renderer_, &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) == 0;
        SDL_SetRenderTarget(renderer_, previous);
        if (!read) {
            return false;
        }
    }
    // The pixel is packed as ARGB: 0xFF204060 gives red 0x20, green 0x40, blue 0x60 and alpha
    // 0xFF.
    out = Color32(static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8), static_cast<uint8_t>(pixel),
                  static_cast<uint8_t>(pixel >> 24));
    return true;
}

} // namespace eng
