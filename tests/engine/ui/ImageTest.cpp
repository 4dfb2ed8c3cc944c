/*
 * Checks an image's fill geometry, the quads it draws for its types and the sizes it takes from
 * its sprite. The fill test works on FillRects in a normalised 0 to 1 space, while the drawing
 * tests record the canvas through Draw and then count and measure quads. The tests with a sprite
 * share the 64 x 64 frame with its 16-pixel borders, and their expected sizes and texture
 * coordinates derive from those numbers.
 */
#include "CanvasFixture.h"

#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace eng;

namespace {

class ImageTest : public CanvasFixture {
protected:
    ImageTest() {
        renderer.RegisterTexture("ui/frame.png", 64, 64);
        canvas = MakeCanvas();
    }

    Image* MakeImage(Vector2 size) {
        return MakeRect("Image", canvas->transform(), size)->gameObject()->AddComponent<Image>();
    }

    // Draws the canvas alone into a fresh recording.
    DrawList Draw() {
        RecordingRenderer recorder({1080, 1920}, &renderer);
        recorder.BeginFrame(Color::Clear());
        canvas->Draw(recorder);
        return recorder.TakeList();
    }

    Canvas* canvas = nullptr;
    Sprite frame{"frame", "ui/frame.png", Rect(0.f, 0.f, 64.f, 64.f), {0.5f, 0.5f}, 100.f, {16.f, 16.f, 16.f, 16.f}};
};

// Overlapping parts count twice, so an area that matches the filled share also speaks against
// overlaps.
float Area(const std::vector<Rect>& parts) {
    float a = 0.f;
    for (const Rect& r : parts) {
        a += r.width * r.height;
    }
    return a;
}

bool Covers(const std::vector<Rect>& parts, Vector2 p) {
    for (const Rect& r : parts) {
        if (r.Contains(p)) {
            return true;
        }
    }
    return false;
}

TEST_F(ImageTest, FillAmountIsClampedToZeroToOne) {
    const struct {
        float in, out;
    } cases[] = {
        {-1.f, 0.f}, {0.3f, 0.3f}, {2.f, 1.f}, {std::nanf(""), 0.f}, {std::numeric_limits<float>::infinity(), 1.f}};
    Image* image = MakeImage({10.f, 10.f});
    for (const auto& c : cases) {
        // NaN has to come out as 0. It compares unequal to everything, itself included, so the
        // exact comparison below would fail if it got through.
        image->SetFillAmount(c.in);
        EXPECT_EQ(image->fillAmount(), c.out) << c.in;
    }
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    Vector2 inside, outside; // points in normalised rect space
};

TEST_F(ImageTest, FillRectsCoverTheFilledPartFromTheOriginInTheFillDirection) {
    using M = Image::FillMethod;
    // What an origin number means depends on the method: for the full circle 0 is the bottom and 2
    // the top, for the quarter 0 is the lower left corner. Half a quarter turn anticlockwise from
    // there fills the part below the diagonal, so {0.9, 0.2} is in and {0.2, 0.9} out.
    const FillCase cases[] = {
        {"horizontal from the right", M::Horizontal, 1, true, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
        {"vertical from the bottom", M::Vertical, 0, true, 0.6f, {0.5f, 0.55f}, {0.5f, 0.65f}},
        {"clock from the top, clockwise", M::Radial360, 2, true, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
        {"clock from the top, anticlockwise", M::Radial360, 2, false, 0.25f, {0.2f, 0.8f}, {0.8f, 0.8f}},
        {"clock from the bottom, past half", M::Radial360, 0, true, 0.6f, {0.3f, 0.9f}, {0.9f, 0.3f}},
        {"quarter from the lower left, anticlockwise", M::Radial90, 0, false, 0.5f, {0.9f, 0.2f}, {0.2f, 0.9f}},
        {"half from the bottom, clockwise", M::Radial180, 0, true, 0.5f, {0.1f, 0.3f}, {0.9f, 0.3f}},
    };
    Image* image = MakeImage({100.f, 100.f});
    for (const FillCase& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        image->SetFillAmount(c.amount);
        const std::vector<Rect> parts = image->FillRects(64);
        EXPECT_TRUE(Covers(parts, c.inside)) << c.name;
        EXPECT_FALSE(Covers(parts, c.outside)) << c.name;
        // The staircase of strips stays within a strip's width of the true share of a square.
        const float expected = c.method == M::Radial90 ? 0.5f : c.amount;
        // Equal angles don't cut equal areas from a square: 0.6 of a turn ends 36 degrees past the
        // top and covers 0.5 + 0.125 x tan 36 = 0.591. The tolerance has to absorb that 0.009
        // besides the steps of the 64 strips.
        EXPECT_NEAR(Area(parts), expected, 0.02f) << c.name;
    }
    image->SetFillAmount(0.f);
    // The radial method of the last case is still set; an amount of 0 has to give no parts at all,
    // not parts of no size.
    EXPECT_TRUE(image->FillRects(64).empty());
}

TEST_F(ImageTest, SlicedTiledAndFilledImagesDrawTheirParts) {
    Image* image = MakeImage({200.f, 100.f});
    image->SetSprite(&frame);
    const struct {
        const char* name;
        Image::Type type;
        bool fillCenter;
        // At one canvas unit per pixel, tiles of 64 need four columns to cover 200 and two rows to
        // cover 100.
        int quads;
    } cases[] = {
        {"simple", Image::Type::Simple, true, 1},
        {"sliced", Image::Type::Sliced, true, 9},
        {"sliced without centre", Image::Type::Sliced, false, 8},
        {"tiled 64-pixel tiles over 200 x 100", Image::Type::Tiled, true, 4 * 2},
    };
    for (const auto& c : cases) {
        image->SetType(c.type);
        image->fillCenter = c.fillCenter;
        EXPECT_EQ(Draw().Count(DrawCommand::Kind::Quad), c.quads) << c.name;
    }
    // Sliced corners keep the sprite's border size (16 px at 100 pixels per unit on a 100 reference).
    image->SetType(Image::Type::Sliced);
    // Held in a local because corner refers into its commands.
    const DrawList list = Draw();
    const DrawQuad& corner = list.commands[0].quad;
    EXPECT_NEAR(corner.corners[2].x - corner.corners[0].x, 16.f, 0.01f);
    // The corner takes 16 of the texture's 64 pixels.
    EXPECT_NEAR(corner.uv.width, 0.25f, 1e-4f);

    image->SetType(Image::Type::Filled);
    image->fillMethod = Image::FillMethod::Horizontal;
    image->SetFillAmount(0.5f);
    const DrawList half = Draw();
    ASSERT_EQ(half.Count(DrawCommand::Kind::Quad), 1);
    // Half of the 200 wide rect shows half of the texture: a fill cuts the picture and doesn't
    // squeeze it.
    EXPECT_NEAR(half.commands[0].quad.corners[2].x - half.commands[0].quad.corners[0].x, 100.f, 0.01f);
    EXPECT_NEAR(half.commands[0].quad.uv.width, 0.5f, 1e-4f);
}

// The material's main texture offset slides a tiled pattern: the grid starts a fraction of a tile early and
// the edge tiles are cut to the rect (a drifting background). Whole tiles of offset change nothing.
TEST_F(ImageTest, ATiledImageSlidesByItsMaterialsTextureOffset) {
    Image* image = MakeImage({200.f, 100.f});
    image->SetSprite(&frame);
    image->SetType(Image::Type::Tiled);
    Material drift;
    image->material.asset = &drift;
    // An offset of 0.25 starts the grid 16 units early, so the columns are 48, 64, 64 and 24 wide,
    // still four. Half a tile up gives rows of 32, 64 and 4, one more than without it. What counts
    // is the distance from the whole number below: -0.75 - (-1) = 0.25.
    const struct {
        const char* name;
        float x, y;
        int quads;
        float firstU, firstWidth;
    } cases[] = {
        {"no offset", 0.f, 0.f, 4 * 2, 0.f, 64.f},
        {"a quarter tile right, half a tile up", 0.25f, 0.5f, 4 * 3, 0.25f, 48.f},
        {"a whole tile and a quarter", 1.25f, 0.f, 4 * 2, 0.25f, 48.f},
        {"backwards wraps to the fraction", -0.75f, 0.f, 4 * 2, 0.25f, 48.f},
    };
    for (const auto& c : cases) {
        drift.SetFloat("_MainTex_OffsetX", c.x);
        drift.SetFloat("_MainTex_OffsetY", c.y);
        const DrawList list = Draw();
        // Ends the test on a wrong count, before the first command is read.
        ASSERT_EQ(list.Count(DrawCommand::Kind::Quad), c.quads) << c.name;
        const DrawQuad& first = list.commands[0].quad;
        EXPECT_NEAR(first.uv.x, c.firstU, 1e-4f) << c.name;
        EXPECT_NEAR(first.uv.width, 1.f - c.firstU, 1e-4f) << c.name;
        EXPECT_NEAR(first.corners[2].x - first.corners[0].x, c.firstWidth, 0.01f) << c.name;
    }
    // The material is a local of this test, while the image lives on under the fixture's canvas,
    // so the pointer has to go before the material does.
    image->material.asset = nullptr;
}

TEST_F(ImageTest, NativeAndPreferredSizesComeFromTheSprite) {
    Image* image = MakeImage({10.f, 10.f});
    image->SetSprite(&frame);
    canvas->referencePixelsPerUnit = 50.f; // 100 sprite pixels per unit: two sprite pixels per canvas unit
    // 64 pixels / 100 per unit x 50 = 32. The canvas's 50 has to be in place before the size is
    // taken.
    image->SetNativeSize();
    EXPECT_NEAR(image->rectTransform()->rect().width, 32.f, 0.01f);
    EXPECT_NEAR(image->preferredWidth(), 32.f, 0.01f);
    image->SetType(Image::Type::Sliced);
    // (16 + 16) / 100 x 50 = 16.
    EXPECT_NEAR(image->preferredHeight(), 16.f, 0.01f); // just the borders
    image->SetSprite(nullptr);
    EXPECT_EQ(image->preferredWidth(), 0.f);
}

} // namespace
