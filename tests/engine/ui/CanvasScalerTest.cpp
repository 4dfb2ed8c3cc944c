/*
 * Checks which scale factor and rect a screen canvas gets from its CanvasScaler, and when that fit
 * is worked out again. The tests change the scaler or the null renderer's screen size, run
 * engine.Step and then read the canvas. The rect is the screen divided by the factor, so a 540 x
 * 960 screen at 0.5 still measures 1080 x 1920 units. One test reads the canvas before any step
 * has run, and the last one counts refits per frame through UIService.
 */
#include "CanvasFixture.h"

#include "engine/base/Log.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UIService.h"

#include <gtest/gtest.h>

#include <functional>

using namespace eng;

namespace {

using Mode = CanvasScaler::ScaleMode;
using Match = CanvasScaler::ScreenMatchMode;

struct ScalerCase {
    const char* name;
    Mode mode;
    Match match;
    // 0 follows the width ratio, 1 the height ratio, and values between blend the two.
    float matchWidthOrHeight;
    Vector2Int screen;
    float scale;
};

class CanvasScalerTest : public CanvasFixture {};

TEST_F(CanvasScalerTest, RootCanvasTakesTheScreenAtTheScalersFactor) {
    // Ratios are taken against the 1080 x 1920 reference set below. For the 1242 x 2688 phone they
    // are 1242 / 1080 = 1.15 and 2688 / 1920 = 1.4; Expand takes the smaller and Shrink the
    // larger, whatever the match value says.
    const ScalerCase cases[] = {
        {"reference screen", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.f, {1080, 1920}, 1.f},
        {"half size", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1.f, {540, 960}, 0.5f},
        {"landscape, width", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.f, {1920, 1080}, 1920.f / 1080.f},
        {"landscape, height", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1.f, {1920, 1080}, 0.5625f},
        // Halfway in log space: sqrt(16/9 * 9/16) = 1.
        {"landscape, halfway", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, {1920, 1080}, 1.f},
        {"tall phone, width", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.f, {1242, 2688}, 1.15f},
        {"tall phone, height", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1.f, {1242, 2688}, 1.4f},
        {"tall phone, expand", Mode::ScaleWithScreenSize, Match::Expand, 0.f, {1242, 2688}, 1.15f},
        {"tall phone, shrink", Mode::ScaleWithScreenSize, Match::Shrink, 0.f, {1242, 2688}, 1.4f},
        {"constant pixels", Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0.f, {800, 600}, 2.f},
        {"physical points at 96 dpi",
         Mode::ConstantPhysicalSize,
         Match::MatchWidthOrHeight,
         0.f,
         {800, 600},
         96.f / 72.f},
    };
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1080.f, 1920.f};
    // Shows up in the constant pixel row alone; the other rows would be off by a factor of two if
    // it leaked into them.
    scaler->scaleFactor = 2.f;
    // Anchors and pivot are both (1, 1) with no offset, so the badge's top-right corner lies on
    // the canvas corner at every factor.
    RectTransform* badge = MakeRect("Badge", canvas->transform(), {100.f, 40.f}, {1.f, 1.f});
    for (const ScalerCase& c : cases) {
        scaler->uiScaleMode = c.mode;
        scaler->screenMatchMode = c.match;
        scaler->matchWidthOrHeight = c.matchWidthOrHeight;
        renderer.SetScreenSize(c.screen);
        // The same canvas serves all rows, so the new settings must be picked up by a frame before
        // anything is read.
        engine.Step(1.0 / 60);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.name;
        const Rect r = canvas->rectTransform()->rect();
        EXPECT_NEAR(r.width, static_cast<float>(c.screen.x) / c.scale, 0.05f) << c.name;
        EXPECT_NEAR(r.height, static_cast<float>(c.screen.y) / c.scale, 0.05f) << c.name;
        // World units of a screen-space overlay are pixels: the top-right anchored badge touches the
        // screen's corner and is scaled with the canvas.
        Vector3 corners[4];
        badge->GetWorldCorners(corners);
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.screen.x), 0.05f) << c.name;
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.screen.y), 0.05f) << c.name;
        // Corner 1 is the top left and corner 2 the top right, so the difference is the width in
        // pixels: 100 units at 1.15 are 115.
        EXPECT_NEAR(corners[2].x - corners[1].x, 100.f * c.scale, 0.05f) << c.name;
    }
}

TEST_F(CanvasScalerTest, ANewCanvasFitsAtOnceAndABadReferenceFallsBackToScaleOne) {
    renderer.SetScreenSize({720, 1280});
    ScopedLogCapture log;
    GameObject* go = RectTransform::CreateObject("Canvas");
    // The scaler goes on before the canvas, so the canvas already finds the bad reference when it
    // is first fitted. No step runs before the first checks.
    auto* scaler = go->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = Mode::ScaleWithScreenSize;
    // A zero width gives no usable ratio for 720 pixels. At the fallback factor of 1 the rect is
    // simply the screen, 720 units wide.
    scaler->referenceResolution = {0.f, 1920.f};
    auto* canvas = go->AddComponent<Canvas>();
    EXPECT_EQ(canvas->scaleFactor(), 1.f);
    EXPECT_NEAR(canvas->rectTransform()->rect().width, 720.f, 0.01f);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    engine.Step(1.0 / 60); // the warning is said once, not every frame
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// A screen canvas is fitted again only when something its fit depends on changed: the screen, the scaler's
// settings, the rect being moved by someone else. Idle frames fit nothing.
TEST_F(CanvasScalerTest, ACanvasIsRefittedOnlyWhenTheScreenOrItsScalerChanged) {
    Canvas* canvas = MakeCanvas();
    auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
    scaler->uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.f, 1920.f};
    const UIService& ui = engine.Service<UIService>();
    // Each call runs one whole frame and returns the refits of that frame, so calling it twice
    // looks at two frames.
    auto refits = [&] {
        engine.Step(1.0 / 60);
        return ui.LastFrameStats().refits;
    };
    // The first frame absorbs whatever the setup above left to fit; the next one must be idle, or
    // the counts below would mean nothing.
    refits();
    ASSERT_EQ(refits(), 0);
    struct Row {
        const char* label;
        std::function<void()> change;
        Vector2 size; // the canvas rect afterwards
    };
    // Rows build on each other and depend on their order. After the reference doubles, 540 / 2160
    // gives 0.25 and a height of 960 / 0.25 = 3840. After the turn, 960 / 2160 gives 0.444 and a
    // height of 540 / 0.444 = 1215.
    const Row rows[] = {
        {"the screen halves",
         [&] {
             renderer.SetScreenSize({540, 960});
         },
         {1080.f, 1920.f}},
        {"the reference doubles",
         [&] {
             scaler->referenceResolution = {2160.f, 3840.f};
         },
         {2160.f, 3840.f}},
        {"someone resizes the rect",
         [&] {
             Rt(canvas)->SetSizeDelta({5.f, 5.f});
         },
         {2160.f, 3840.f}},
        {"the screen turns",
         [&] {
             renderer.SetScreenSize({960, 540});
         },
         {2160.f, 1215.f}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        row.change();
        EXPECT_EQ(refits(), 1);
        // A refit writes the canvas rect itself, and that write must not count as a change that
        // calls for another refit.
        EXPECT_EQ(refits(), 0);
        EXPECT_NEAR(Rt(canvas)->rect().width, row.size.x, 0.01f);
        EXPECT_NEAR(Rt(canvas)->rect().height, row.size.y, 0.01f);
    }
}

} // namespace
