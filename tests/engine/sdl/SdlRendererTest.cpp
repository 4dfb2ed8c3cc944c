#include "engine/sdl/SdlRenderer.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderService.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <SDL.h>
#include <SDL_image.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace eng {
namespace {

namespace fs = std::filesystem;

const Color kRed{1.f, 0.f, 0.f};
const Color kGreen{0.f, 1.f, 0.f};
const Color kBlue{0.f, 0.f, 1.f};
const Color kWhite{1.f, 1.f, 1.f};
const Color kBackground{0.1f, 0.1f, 0.1f};

// A scratch folder per test, with a 4x4 picture whose quadrants are red (bottom-left), green
// (bottom-right), blue (top-left) and white (top-right), so every flip and rotation shows.
class SdlRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        dir_ = fs::temp_directory_path() /
               ("pellorin_sdl_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        quadrants_ = (dir_ / "quadrants.png").string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(s, nullptr);
        auto fill = [s](int x, int y, Uint8 r, Uint8 g, Uint8 b) {
            const SDL_Rect rect{x, y, 2, 2};
            SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
        };
        fill(0, 2, 255, 0, 0);     // bottom-left (SDL rows count from the top)
        fill(2, 2, 0, 255, 0);     // bottom-right
        fill(0, 0, 0, 0, 255);     // top-left
        fill(2, 0, 255, 255, 255); // top-right
        ASSERT_EQ(IMG_SavePNG(s, quadrants_.c_str()), 0);
        SDL_FreeSurface(s);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // 1024 x 4096, blue above red: more than one frame's slice of rows.
    std::string TallPicture() const {
        const std::string tall = (dir_ / "tall.png").string();
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 1024, 4096, 32, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_NE(s, nullptr);
        const SDL_Rect top{0, 0, 1024, 2048};
        const SDL_Rect bottom{0, 2048, 1024, 2048};
        SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 0, 0, 255, 255));
        SDL_FillRect(s, &bottom, SDL_MapRGBA(s->format, 255, 0, 0, 255));
        EXPECT_EQ(IMG_SavePNG(s, tall.c_str()), 0);
        SDL_FreeSurface(s);
        return tall;
    }
    void ExpectTallPictureDrawn(SdlRenderer& renderer, TextureId id) {
        renderer.BeginFrame(Color::Black());
        renderer.Draw(Quad(Rect(0, 0, 100, 100), id));
        renderer.EndFrame();
        ExpectPixel(renderer, 50, 10, kRed);
        ExpectPixel(renderer, 50, 90, kBlue);
    }
    // Frames until every prefetched picture is a texture; how many it took.
    static int RunFramesUntilPrefetched(SdlRenderer& renderer) {
        int frames = 0;
        for (; frames < 5000 && renderer.PendingPrefetches() > 0; ++frames) {
            renderer.BeginFrame(Color::Black());
            renderer.EndFrame();
            SDL_Delay(1);
        }
        EXPECT_EQ(renderer.PendingPrefetches(), 0u);
        return frames;
    }

    static SdlRenderer::Options Offscreen(int w, int h) {
        SdlRenderer::Options o;
        o.mode = SdlRenderer::Mode::Offscreen;
        o.size = {w, h};
        return o;
    }

    static void ExpectPixel(SdlRenderer& r, int x, int y, const Color& want) {
        Color got;
        ASSERT_TRUE(r.ReadPixel(x, y, got)) << "at " << x << "," << y;
        const Color32 g(got), w(want);
        EXPECT_LE(std::abs(g.r - w.r), 3) << "red at " << x << "," << y;
        EXPECT_LE(std::abs(g.g - w.g), 3) << "green at " << x << "," << y;
        EXPECT_LE(std::abs(g.b - w.b), 3) << "blue at " << x << "," << y;
    }

    // Pixels in the box (bottom-left origin, half-open) that differ from colour.
    static int CountOther(SdlRenderer& r, int x0, int y0, int x1, int y1, const Color& colour) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = x0; x < x1; ++x) {
                Color c;
                if (r.ReadPixel(x, y, c) && !(Color32(c) == Color32(colour))) {
                    ++n;
                }
            }
        }
        return n;
    }

    static DrawQuad Quad(Rect r, TextureId texture, Color color = Color::White()) {
        DrawQuad q;
        q.corners[0] = r.Min();
        q.corners[1] = {r.XMax(), r.YMin()};
        q.corners[2] = r.Max();
        q.corners[3] = {r.XMin(), r.YMax()};
        q.texture = texture;
        q.color = color;
        return q;
    }

    fs::path dir_;
    std::string quadrants_;
};

GameObject* UiChild(const char* name, Transform* parent, Rect screen) {
    GameObject* go = RectTransform::CreateObject(name, parent);
    auto* rt = static_cast<RectTransform*>(go->transform());
    rt->SetAnchors({0.f, 0.f}, {0.f, 0.f});
    rt->SetPivot({0.f, 0.f});
    rt->SetAnchoredPosition(screen.Position());
    rt->SetSizeDelta(screen.Size());
    return go;
}

SpriteRenderer* AddSprite(Sprite* sprite, Vector2 at) {
    GameObject* go = GameObject::Create(sprite->Name());
    go->transform()->SetPosition({at.x, at.y, 0.f});
    auto* r = go->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    return r;
}

// The whole path of a frame: world sprites through the camera, then a canvas over them.
TEST_F(SdlRendererTest, DrawsWorldAndCanvasThroughTheEngine) {
    Engine engine;
    SdlRenderer renderer(Offscreen(200, 300));
    ASSERT_TRUE(renderer.IsReady());
    RenderService& render = engine.Service<RenderService>();
    render.SetRenderer(&renderer);

    // 300 px for 3 world units: 100 px per unit, world x in [-1, 1], y in [-1.5, 1.5].
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform()->SetPosition({0.f, 0.f, -10.f});
    auto* camera = cam->AddComponent<Camera>();
    camera->orthographicSize = 1.5f;
    camera->backgroundColor = kBackground;

    Sprite picture("Quadrants", quadrants_, Rect(0, 0, 4, 4), {0.5f, 0.5f}, 5.f); // 80 px
    Sprite crate("Crate", "", Rect(0, 0, 80, 80));
    Sprite barrel("Barrel", (dir_ / "missing.png").string(), Rect(0, 0, 80, 80));
    Sprite hidden("Hidden", "", Rect(0, 0, 80, 80));
    AddSprite(&picture, {-0.5f, 0.75f}); // centred on screen (50, 225)
    AddSprite(&crate, {0.5f, 0.75f});    // (150, 225)
    AddSprite(&barrel, {-0.5f, -0.25f}); // (50, 125)
    AddSprite(&hidden, {0.5f, -1.f});    // (150, 50), under the canvas panel

    GameObject* canvasObject = RectTransform::CreateObject("Canvas");
    canvasObject->AddComponent<Canvas>();
    UiChild("Panel", canvasObject->transform(), Rect(100, 0, 100, 100))->AddComponent<Image>()->color = kBlue;
    auto* label = UiChild("Label", canvasObject->transform(), Rect(0, 0, 100, 100))->AddComponent<eng::Text>();
    label->SetText("\u2588\u2588\u2588"); // full blocks: solid where the glyphs are
    label->SetFontSize(30);
    label->alignment = TextAlignment::MiddleCenter;
    label->color = kWhite;

    engine.Step(1.0 / 60.0);

    // Probed near the seams, so a picture drawn shifted or squeezed shows.
    ExpectPixel(renderer, 42, 217, kRed);
    ExpectPixel(renderer, 58, 217, kGreen);
    ExpectPixel(renderer, 42, 233, kBlue);
    ExpectPixel(renderer, 58, 233, kWhite);
    ExpectPixel(renderer, 150, 192, SdlRenderer::PlaceholderColor("Crate"));
    ExpectPixel(renderer, 50, 92, SdlRenderer::PlaceholderColor("Barrel"));
    ExpectPixel(renderer, 150, 50, kBlue);
    ExpectPixel(renderer, 50, 50, kWhite);
    ExpectPixel(renderer, 5, 50, kBackground);
    ExpectPixel(renderer, 100, 290, kBackground);
    EXPECT_NE(Color32(SdlRenderer::PlaceholderColor("Crate")), Color32(SdlRenderer::PlaceholderColor("Barrel")));
    render.SetRenderer(nullptr);
}

TEST_F(SdlRendererTest, QuadsMapTheirTextureByFlipRotationUvAndTint) {
    struct Case {
        const char* name;
        bool flipX, flipY, rotate;
        Rect uv;
        Color tint;
        Color bl, br, tl, tr;
    };
    const Color half{0.5f, 0.5f, 0.5f};
    const Rect full{0, 0, 1, 1};
    const Case cases[] = {
        {"plain", false, false, false, full, kWhite, kRed, kGreen, kBlue, kWhite},
        {"flipX", true, false, false, full, kWhite, kGreen, kRed, kWhite, kBlue},
        {"flipY", false, true, false, full, kWhite, kBlue, kWhite, kRed, kGreen},
        // A quarter turn counter-clockwise: the picture's bottom edge stands on the right.
        {"rotated", false, false, true, full, kWhite, kBlue, kRed, kWhite, kGreen},
        {"top-right uv", false, false, false, Rect(0.5f, 0.5f, 0.5f, 0.5f), kWhite, kWhite, kWhite, kWhite, kWhite},
        {"tinted", false, false, false, full, half, kRed * half, kGreen * half, kBlue * half, half},
    };
    SdlRenderer renderer(Offscreen(100, 100));
    const TextureInfo tex = renderer.LoadTexture(quadrants_);
    ASSERT_NE(tex.id, 0u);
    EXPECT_EQ(tex.width, 4);
    EXPECT_EQ(tex.height, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawQuad q = Quad(Rect(0, 0, 100, 100), tex.id, c.tint);
        q.flipX = c.flipX;
        q.flipY = c.flipY;
        q.uv = c.uv;
        if (c.rotate) {
            const Vector2 turned[4] = {{100, 0}, {100, 100}, {0, 100}, {0, 0}};
            std::copy(std::begin(turned), std::end(turned), q.corners);
        }
        renderer.BeginFrame(Color::Black());
        renderer.Draw(q);
        renderer.EndFrame();
        ExpectPixel(renderer, 44, 44, c.bl);
        ExpectPixel(renderer, 56, 44, c.br);
        ExpectPixel(renderer, 44, 56, c.tl);
        ExpectPixel(renderer, 56, 56, c.tr);
    }
}

// Plain quads that meet leave no seam of unpainted pixels, however the float sums of their edges land a hair
// either side of the pixel line (a dim of four panels around a hole showed a bright line across the screen).
TEST_F(SdlRendererTest, PlainQuadsThatMeetLeaveNoSeam) {
    struct Case {
        float edge;       // where the lower (or left) quad ends
        float otherStart; // where the upper (or right) one starts
    };
    // clang-format off
    const Case cases[] = {
        {10.f, 10.f},
        {10.f, 10.0001f},
        {9.9999f, 10.f},
        {9.9999f, 10.0001f},
        {10.0001f, 9.9999f},
    };
    // clang-format on
    for (const Case& c : cases) {
        for (bool vertical : {true, false}) {
            SCOPED_TRACE(std::to_string(c.edge) + " / " + std::to_string(c.otherStart) +
                         (vertical ? " one above the other" : " side by side"));
            SdlRenderer r(Offscreen(20, 20));
            r.BeginFrame(kBackground);
            if (vertical) {
                r.Draw(Quad(Rect::MinMaxRect(0.f, 0.f, 20.f, c.edge), 0, kRed));
                r.Draw(Quad(Rect::MinMaxRect(0.f, c.otherStart, 20.f, 20.f), 0, kRed));
            } else {
                r.Draw(Quad(Rect::MinMaxRect(0.f, 0.f, c.edge, 20.f), 0, kRed));
                r.Draw(Quad(Rect::MinMaxRect(c.otherStart, 0.f, 20.f, 20.f), 0, kRed));
            }
            r.EndFrame();
            EXPECT_EQ(CountOther(r, 0, 0, 20, 20, kRed), 0);
        }
    }
}

// A framed button is nine pictures whose edges fall between pixels at most scales (a 40 px border at a third
// is 13.33 px): drawn, they cover their outer rect whole, with no unpainted row or column between them, and
// nothing outside it.
TEST_F(SdlRendererTest, NineSlicesAtFractionalScalesLeaveNoSeam) {
    struct Case {
        float scale;
        Vector2 origin;
    };
    // clang-format off
    const Case cases[] = {
        {1.f / 3.f, {20.6f, 10.3f}},
        {0.5f,      {20.25f, 10.75f}},
        {2.f / 3.f, {21.1f, 11.9f}},
        {0.75f,     {20.f, 10.f}},
        {1.15f,     {20.45f, 10.55f}},
    };
    // clang-format on
    SdlRenderer r(Offscreen(120, 80));
    const TextureInfo tex = r.LoadTexture(quadrants_);
    ASSERT_NE(tex.id, 0u);
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        // A 160 x 96 button with borders of 40 (sides), 28 (bottom) and 36 (top).
        const float xs[4] = {0.f, 40.f, 120.f, 160.f};
        const float ys[4] = {0.f, 28.f, 60.f, 96.f};
        r.BeginFrame(kBackground);
        for (int j = 0; j < 3; ++j) {
            for (int i = 0; i < 3; ++i) {
                DrawQuad q = Quad(Rect::MinMaxRect(c.origin.x + xs[i] * c.scale, c.origin.y + ys[j] * c.scale,
                                                   c.origin.x + xs[i + 1] * c.scale, c.origin.y + ys[j + 1] * c.scale),
                                  tex.id);
                q.uv = Rect(0.5f, 0.5f, 0.5f, 0.5f); // the white quarter
                r.Draw(q);
            }
        }
        r.EndFrame();
        const int x0 = static_cast<int>(std::round(c.origin.x));
        const int x1 = static_cast<int>(std::round(c.origin.x + 160.f * c.scale));
        const int y0 = static_cast<int>(std::round(c.origin.y));
        const int y1 = static_cast<int>(std::round(c.origin.y + 96.f * c.scale));
        EXPECT_EQ(CountOther(r, x0, y0, x1, y1, kWhite), 0);
        EXPECT_EQ(CountOther(r, 0, 0, 120, y0, kBackground), 0) << "below";
        EXPECT_EQ(CountOther(r, 0, y1, 120, 80, kBackground), 0) << "above";
        EXPECT_EQ(CountOther(r, 0, 0, x0, 80, kBackground), 0) << "left";
        EXPECT_EQ(CountOther(r, x1, 0, 120, 80, kBackground), 0) << "right";
    }
}

TEST_F(SdlRendererTest, NestedClipsIntersectAndPopBack) {
    SdlRenderer renderer(Offscreen(100, 100));
    const Rect screen{0, 0, 100, 100};
    renderer.BeginFrame(Color::Black());
    renderer.PushClip(Rect(10, 50, 60, 40)); // x 10..70, y 50..90
    renderer.PushClip(Rect(40, 0, 50, 70));  // x 40..90, y 0..70: together x 40..70, y 50..70
    renderer.Draw(Quad(screen, 0, kRed));
    renderer.PopClip();
    renderer.Draw(Quad(Rect(0, 0, 30, 100), 0, kGreen)); // the outer clip again
    renderer.PopClip();
    renderer.Draw(Quad(Rect(90, 0, 10, 10), 0, kBlue)); // no clip left
    {
        ScopedLogCapture log;
        renderer.PopClip();
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    }
    renderer.EndFrame();
    ExpectPixel(renderer, 55, 60, kRed);
    ExpectPixel(renderer, 55, 80, Color::Black()); // in the outer clip only
    ExpectPixel(renderer, 55, 30, Color::Black()); // in the inner clip only
    ExpectPixel(renderer, 20, 60, kGreen);
    ExpectPixel(renderer, 20, 30, Color::Black());
    ExpectPixel(renderer, 95, 5, kBlue);
}

TEST_F(SdlRendererTest, TextIsAlignedInItsRectAndClippedToIt) {
    struct Case {
        TextAlignment alignment;
        Vector2Int inside, outside;
    };
    // A 30 px full block is about 18 x 35 px: probe near the corner it should sit in, and the far one.
    const Case cases[] = {
        {TextAlignment::UpperLeft, {6, 90}, {194, 10}},
        {TextAlignment::MiddleCenter, {100, 50}, {6, 90}},
        {TextAlignment::LowerRight, {194, 10}, {6, 90}},
    };
    SdlRenderer renderer(Offscreen(300, 100));
    ASSERT_TRUE(renderer.Text().HasMainFont());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        TextStyle style;
        style.fontSize = 30;
        style.alignment = c.alignment;
        renderer.BeginFrame(Color::Black());
        renderer.DrawText("\u2588", Rect(0, 0, 200, 100), style);
        renderer.EndFrame();
        ExpectPixel(renderer, c.inside.x, c.inside.y, kWhite);
        ExpectPixel(renderer, c.outside.x, c.outside.y, Color::Black());
    }
    // Unwrapped text far wider than its rect stays inside it.
    TextStyle wide;
    wide.fontSize = 40;
    wide.wrap = false;
    wide.alignment = TextAlignment::MiddleLeft;
    renderer.BeginFrame(Color::Black());
    renderer.DrawText("\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588\u2588", Rect(20, 20, 100, 60), wide);
    renderer.EndFrame();
    ExpectPixel(renderer, 110, 50, kWhite);
    EXPECT_EQ(CountOther(renderer, 120, 0, 300, 100, Color::Black()), 0);
    EXPECT_EQ(CountOther(renderer, 0, 0, 20, 100, Color::Black()), 0);
}

TEST_F(SdlRendererTest, TextWrapsToTheWidthItIsGiven) {
    SdlRenderer renderer(Offscreen(100, 100));
    TextStyle style;
    style.fontSize = 20;
    const char* text = "one two three four five six";
    const Vector2 line = renderer.MeasureText(text, style, 0.f);
    const Vector2 wrapped = renderer.MeasureText(text, style, 80.f);
    EXPECT_GT(line.x, 80.f);
    EXPECT_LE(wrapped.x, 80.f);
    EXPECT_GE(wrapped.y, 3.f * line.y);
    style.wrap = false;
    EXPECT_EQ(renderer.MeasureText(text, style, 80.f).x, line.x);
    // Japanese has no spaces: it breaks between characters.
    TextStyle ja;
    ja.fontSize = 20;
    const Vector2 jaWrapped = renderer.MeasureText("いろはにほへとちりぬるを", ja, 50.f);
    EXPECT_LE(jaWrapped.x, 50.f);
    EXPECT_GE(jaWrapped.y, 4.f * renderer.MeasureText("い", ja, 0.f).y);
}

// A no-break space measures and draws as a space, but the words either side stay on one line: the line breaks
// before them, or, when they are wider than a line, between letters where the line is full.
TEST_F(SdlRendererTest, ANoBreakSpaceIsASpaceThatKeepsItsWordsTogether) {
    SdlRenderer renderer(Offscreen(200, 100));
    ASSERT_TRUE(renderer.Text().HasMainFont());
    TextStyle style;
    style.fontSize = 20;
    const auto width = [&](const char* text) { return renderer.MeasureText(text, style, 0.f).x; };
    const float line = renderer.MeasureText("a", style, 0.f).y;
    struct Case {
        const char* text;
        const char* room; // the line is as wide as this, unwrapped
        const char* widest;
        int lines;
    } cases[] = {
        {"ab cd\u00A0ef", "ab cd ef", "ab cd ef", 1},
        {"abcdefgh ij\u00A0kl", "abcdefgh ij", "abcdefgh", 2},
        {"abc\u00A0defgh", "abc de", "abc de", 2},
    };
    for (const Case& c : cases) {
        const Vector2 size = renderer.MeasureText(c.text, style, width(c.room));
        EXPECT_EQ(size.x, width(c.widest)) << c.text;
        EXPECT_FLOAT_EQ(size.y, line * static_cast<float>(c.lines)) << c.text;
    }
    // Drawn, it leaves the same gap as a space, not a box.
    auto ink = [&](const char* text) {
        renderer.BeginFrame(Color::Black());
        renderer.DrawText(text, Rect(0, 0, 200, 100), style);
        renderer.EndFrame();
        return CountOther(renderer, 0, 0, 200, 100, Color::Black());
    };
    EXPECT_EQ(ink("\u2588\u00A0\u2588"), ink("\u2588 \u2588"));
    EXPECT_EQ(ink("\u00A0"), 0);
}

TEST_F(SdlRendererTest, GlyphsTheMainFontLacksComeFromTheirScriptsFont) {
    SdlRenderer renderer(Offscreen(100, 100));
    SdlText& text = renderer.Text();
    const TextStyle style;
    const std::string latin = text.FaceFileFor(U'A', style);
    ASSERT_FALSE(latin.empty());
    EXPECT_EQ(text.FaceFileFor(U'\u1EA0', style), latin); // Vietnamese Ạ
    EXPECT_EQ(text.FaceFileFor(U'Ж', style), latin);
    for (char32_t cp : {U'가', U'あ', U'漢'}) {
        const std::string face = text.FaceFileFor(cp, style);
        EXPECT_FALSE(face.empty()) << static_cast<uint32_t>(cp);
        EXPECT_NE(face, latin) << static_cast<uint32_t>(cp);
    }
    EXPECT_NE(text.FaceFileFor(U'가', style), text.FaceFileFor(U'あ', style));
    // A line mixing them draws every part of it.
    TextStyle mixed;
    mixed.fontSize = 24;
    mixed.alignment = TextAlignment::MiddleLeft;
    renderer.BeginFrame(Color::Black());
    renderer.DrawText("가", Rect(0, 0, 50, 100), mixed);
    renderer.DrawText("あ", Rect(50, 0, 50, 100), mixed);
    renderer.EndFrame();
    EXPECT_GT(CountOther(renderer, 0, 0, 50, 100, Color::Black()), 20);
    EXPECT_GT(CountOther(renderer, 50, 0, 100, 100, Color::Black()), 20);
}

TEST_F(SdlRendererTest, WithoutFontsTextIsDrawnAsBoxesAndSaidOnce) {
    const fs::path empty = dir_ / "no-fonts";
    fs::create_directories(empty);
    ScopedLogCapture log;
    SdlRenderer::Options options = Offscreen(100, 100);
    options.fontDirs = {empty.string()};
    SdlRenderer renderer(options);
    EXPECT_FALSE(renderer.Text().HasMainFont());
    TextStyle style;
    style.fontSize = 30;
    renderer.BeginFrame(Color::Black());
    renderer.DrawText("Hi", Rect(0, 0, 100, 100), style);
    renderer.DrawText("Hi", Rect(0, 0, 100, 100), style);
    renderer.EndFrame();
    EXPECT_GT(CountOther(renderer, 0, 0, 100, 100, Color::Black()), 20);
    EXPECT_GT(renderer.MeasureText("Hi", style, 0.f).x, 0.f);
    EXPECT_EQ(log.Count("font"), 1);
}

TEST_F(SdlRendererTest, TextCacheKeepsOnlyTheMostRecentBlocks) {
    SdlRenderer::Options options = Offscreen(100, 100);
    options.textCacheCapacity = 4;
    SdlRenderer renderer(options);
    TextStyle style;
    auto frameOfLabels = [&](int from, int to) {
        renderer.BeginFrame(Color::Black());
        for (int i = from; i < to; ++i) {
            renderer.DrawText("label " + std::to_string(i), Rect(0, 0, 100, 100), style);
        }
        renderer.EndFrame();
    };
    frameOfLabels(0, 10);
    // Drawn in one frame only, they may be one-offs: none is kept yet.
    EXPECT_EQ(renderer.TextCacheSize(), 0u);
    frameOfLabels(6, 10); // the newest four are drawn again
    EXPECT_EQ(renderer.TextCacheSize(), 4u);
    frameOfLabels(0, 10);
    EXPECT_EQ(renderer.TextCacheSize(), 4u);
    // The same text in another colour is another block; the same one again is not.
    style.color = kRed;
    for (int frame = 0; frame < 2; ++frame) {
        renderer.BeginFrame(Color::Black());
        renderer.DrawText("label 9", Rect(0, 0, 100, 100), style);
        renderer.DrawText("label 9", Rect(0, 0, 100, 100), style);
        renderer.EndFrame();
    }
    EXPECT_EQ(renderer.TextCacheSize(), 4u);
    ExpectPixel(renderer, 0, 0, Color::Black());
}

// An income counter shows a new number every frame; the steady labels beside it stay cached all along.
TEST_F(SdlRendererTest, ACounterChangingEveryFrameLeavesTheSteadyLabelsCached) {
    SdlRenderer::Options options = Offscreen(200, 100);
    options.textCacheCapacity = 8;
    SdlRenderer renderer(options);
    TextStyle style;
    for (int frame = 0; frame < 200; ++frame) {
        renderer.BeginFrame(Color::Black());
        renderer.DrawText("Gold", Rect(0, 0, 100, 30), style);
        renderer.DrawText("Gems", Rect(0, 30, 100, 30), style);
        renderer.DrawText(std::to_string(1000 + frame * 37), Rect(100, 0, 100, 30), style);
        renderer.EndFrame();
    }
    EXPECT_EQ(renderer.TextCacheSize(), 2u);
    // The counter still draws its newest number.
    EXPECT_GT(CountOther(renderer, 100, 0, 200, 30, Color::Black()), 5);
}

TEST_F(SdlRendererTest, MissingImageGivesNoTextureAndOneLogLine) {
    SdlRenderer renderer(Offscreen(100, 100));
    ScopedLogCapture log;
    const std::string missing = (dir_ / "nope.png").string();
    EXPECT_EQ(renderer.LoadTexture(missing).id, 0u);
    EXPECT_EQ(renderer.LoadTexture(missing).id, 0u);
    EXPECT_EQ(log.Count("nope.png"), 1);
    // A texture id that was never handed out draws a plain quad rather than failing.
    renderer.BeginFrame(Color::Black());
    renderer.Draw(Quad(Rect(0, 0, 100, 100), 999, kGreen));
    renderer.EndFrame();
    ExpectPixel(renderer, 50, 50, kGreen);
}

// Images asked for ahead are decoded off the thread that draws; what is drawn is the same, and a missing
// one is still one log line and no texture.
TEST_F(SdlRendererTest, PrefetchedImagesDrawAsTheyWouldHaveAndMissingOnesStayMissing) {
    struct Case {
        const char* name;
        bool prefetch;
        bool frameBetween; // a frame begins between the prefetch and the first load
    };
    const Case cases[] = {
        {"loaded directly", false, false}, {"prefetched", true, false}, {"prefetched, made in a frame", true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SdlRenderer renderer(Offscreen(100, 100));
        ScopedLogCapture log;
        const std::string missing = (dir_ / "nope.png").string();
        if (c.prefetch) {
            renderer.PrefetchTexture(quadrants_);
            renderer.PrefetchTexture(missing);
            renderer.PrefetchTexture(quadrants_);
        }
        if (c.frameBetween) {
            renderer.BeginFrame(Color::Black());
            renderer.EndFrame();
        }
        const TextureInfo tex = renderer.LoadTexture(quadrants_);
        ASSERT_NE(tex.id, 0u);
        EXPECT_EQ(tex.width, 4);
        EXPECT_EQ(tex.height, 4);
        if (c.prefetch && !c.frameBetween) {
            // Its id and size come at once; the texture is made by a later frame, not by this call.
            EXPECT_GT(renderer.PendingPrefetches(), 0u);
        }
        EXPECT_EQ(renderer.LoadTexture(quadrants_).id, tex.id);
        EXPECT_EQ(renderer.LoadTexture(missing).id, 0u);
        EXPECT_EQ(renderer.LoadTexture(missing).id, 0u);
        RunFramesUntilPrefetched(renderer);
        EXPECT_EQ(renderer.LoadTexture(quadrants_).id, tex.id);
        renderer.BeginFrame(Color::Black());
        renderer.Draw(Quad(Rect(0, 0, 100, 100), tex.id));
        renderer.EndFrame();
        ExpectPixel(renderer, 25, 25, kRed);
        ExpectPixel(renderer, 75, 75, kWhite);
        EXPECT_EQ(log.Count("nope.png"), 1);
    }
}

// A prefetched picture larger than one frame's slice goes into its texture over several frames, whole:
// its top and bottom rows are where they belong.
TEST_F(SdlRendererTest, APrefetchedPictureLargerThanASliceIsMadeOverFramesWhole) {
    const std::string tall = TallPicture();
    SdlRenderer renderer(Offscreen(100, 100));
    renderer.PrefetchTexture(tall);
    EXPECT_GE(RunFramesUntilPrefetched(renderer), 2);
    const TextureInfo tex = renderer.LoadTexture(tall);
    ASSERT_NE(tex.id, 0u);
    EXPECT_EQ(tex.width, 1024);
    EXPECT_EQ(tex.height, 4096);
    ExpectTallPictureDrawn(renderer, tex.id);
}

// A screen drawing a picture that is still on its way never waits for it: the frame goes on without it,
// and a later frame shows it whole.
TEST_F(SdlRendererTest, APictureAskedForWhileItIsStillOnItsWayDrawsNothingUntilItIsWhole) {
    const std::string tall = TallPicture();
    SdlRenderer renderer(Offscreen(100, 100));
    renderer.PrefetchTexture(tall);
    const TextureInfo tex = renderer.LoadTexture(tall);
    ASSERT_NE(tex.id, 0u);
    EXPECT_EQ(tex.width, 1024);
    EXPECT_EQ(tex.height, 4096);
    // One frame makes at most one slice of it, less than the whole picture.
    renderer.BeginFrame(Color::Black());
    renderer.Draw(Quad(Rect(0, 0, 100, 100), tex.id));
    renderer.EndFrame();
    ExpectPixel(renderer, 50, 10, Color::Black());
    ExpectPixel(renderer, 50, 90, Color::Black());
    RunFramesUntilPrefetched(renderer);
    EXPECT_EQ(renderer.LoadTexture(tall).id, tex.id);
    ExpectTallPictureDrawn(renderer, tex.id);
}

// An offscreen surface resized while a picture is going into its texture makes its renderer again: the
// picture starts over on the new one and still arrives whole.
TEST_F(SdlRendererTest, APictureBeingMadeWhenTheSurfaceIsResizedStillArrivesWhole) {
    const std::string tall = TallPicture();
    SdlRenderer renderer(Offscreen(100, 100));
    renderer.PrefetchTexture(tall);
    // Resized after every frame for a while (its decode ends within it), so some frame leaves it half made.
    for (int frame = 0; frame < 200 && renderer.PendingPrefetches() > 0; ++frame) {
        renderer.BeginFrame(Color::Black());
        renderer.EndFrame();
        renderer.Resize(frame % 2 == 0 ? Vector2Int(120, 120) : Vector2Int(100, 100));
        SDL_Delay(1);
    }
    renderer.Resize({100, 100});
    RunFramesUntilPrefetched(renderer);
    const TextureInfo tex = renderer.LoadTexture(tall);
    ASSERT_NE(tex.id, 0u);
    ExpectTallPictureDrawn(renderer, tex.id);
}

// A prefetched page first drawn greyed out is greyed by a worker, not in that frame: the frame goes on
// without it and a later one shows it grey.
TEST_F(SdlRendererTest, APrefetchedPictureDrawnGreyIsGreyedOffTheDrawingThread) {
    SdlRenderer renderer(Offscreen(100, 100));
    renderer.PrefetchTexture(quadrants_);
    RunFramesUntilPrefetched(renderer);
    const TextureInfo tex = renderer.LoadTexture(quadrants_);
    ASSERT_NE(tex.id, 0u);
    DrawQuad grey = Quad(Rect(0, 0, 100, 100), tex.id);
    grey.grayscale = true;
    renderer.BeginFrame(Color::Black());
    renderer.Draw(grey);
    renderer.EndFrame();
    EXPECT_GT(renderer.PendingPrefetches(), 0u);
    ExpectPixel(renderer, 25, 25, Color::Black());
    RunFramesUntilPrefetched(renderer);
    renderer.BeginFrame(Color::Black());
    renderer.Draw(grey);
    renderer.Draw(Quad(Rect(50, 0, 50, 50), tex.id)); // the colour picture is still there beside it
    renderer.EndFrame();
    const float red = std::lround(0.299f * 255.f) / 255.f;
    ExpectPixel(renderer, 25, 25, Color(red, red, red));
    ExpectPixel(renderer, 60, 10, kRed);
}

TEST_F(SdlRendererTest, DecoderHandsOverEachRequestedPictureOnce) {
    ImageDecoder decoder(2);
    const std::string missing = (dir_ / "nope.png").string();
    decoder.Request(quadrants_);
    decoder.Request(missing);
    EXPECT_TRUE(decoder.IsRequested(quadrants_));
    std::string error;
    const ImageDecoder::SurfacePtr picture = decoder.Take(quadrants_, error);
    ASSERT_NE(picture, nullptr) << error;
    EXPECT_EQ(picture->w, 4);
    EXPECT_EQ(picture->h, 4);
    EXPECT_FALSE(decoder.IsRequested(quadrants_));
    EXPECT_EQ(decoder.Take(quadrants_, error), nullptr);
    EXPECT_EQ(decoder.Take(missing, error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(SdlRendererTest, ScreenshotIsAPngOfTheLastFrame) {
    SdlRenderer renderer(Offscreen(64, 32));
    renderer.BeginFrame(Color::Black());
    renderer.Draw(Quad(Rect(0, 0, 32, 32), 0, kRed));
    renderer.EndFrame();
    const std::string path = (dir_ / "shot.png").string();
    ASSERT_TRUE(renderer.SaveScreenshot(path));

    std::ifstream in(path, std::ios::binary);
    char magic[8] = {};
    in.read(magic, 8);
    EXPECT_EQ(std::string(magic, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(argb, nullptr);
    EXPECT_EQ(argb->w, 64);
    EXPECT_EQ(argb->h, 32);
    auto at = [argb](int x, int row) {
        return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + row * argb->pitch + x * 4);
    };
    EXPECT_EQ(at(10, 10), 0xFFFF0000u);
    EXPECT_EQ(at(50, 10), 0xFF000000u);
    SDL_FreeSurface(argb);

    ScopedLogCapture log;
    EXPECT_FALSE(renderer.SaveScreenshot((dir_ / "no" / "such" / "dir.png").string()));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

TEST_F(SdlRendererTest, RecordedListRendersIntoATexture) {
    SdlRenderer renderer(Offscreen(100, 100));
    DrawList list;
    list.width = 20;
    list.height = 10;
    list.clear = Color::Clear();
    DrawCommand fill;
    fill.quad = Quad(Rect(0, 5, 20, 5), 0, kRed); // the top half
    list.commands.push_back(fill);
    const TextureInfo snapshot = renderer.RenderToTexture(list);
    ASSERT_NE(snapshot.id, 0u);
    EXPECT_EQ(snapshot.width, 20);
    renderer.BeginFrame(kBlue);
    renderer.Draw(Quad(Rect(0, 0, 100, 100), snapshot.id));
    renderer.EndFrame();
    ExpectPixel(renderer, 50, 75, kRed);
    ExpectPixel(renderer, 50, 25, kBlue); // transparent: the frame shows through
}

// Headless machines (CI, SDL_VIDEODRIVER=dummy) get a working offscreen renderer when a window is asked for.
TEST_F(SdlRendererTest, WindowWithoutADisplayFallsBackToOffscreen) {
    SdlRenderer::Options options;
    options.size = {40, 30};
    SdlRenderer renderer(options);
    EXPECT_TRUE(renderer.IsOffscreen());
    EXPECT_EQ(renderer.ScreenSize(), Vector2Int(40, 30));
    renderer.BeginFrame(kGreen);
    renderer.EndFrame();
    ExpectPixel(renderer, 39, 29, kGreen);

    // Textures loaded before a resize still draw after it.
    const TextureInfo tex = renderer.LoadTexture(quadrants_);
    renderer.Resize({60, 20});
    EXPECT_EQ(renderer.ScreenSize(), Vector2Int(60, 20));
    renderer.BeginFrame(Color::Black());
    renderer.Draw(Quad(Rect(0, 0, 60, 20), tex.id));
    renderer.EndFrame();
    ExpectPixel(renderer, 50, 15, kWhite);
}

} // namespace
} // namespace eng
