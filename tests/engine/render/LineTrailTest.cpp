/*
 * Checks the geometry that lines and trails send to the renderer. A recording renderer stands in
 * for the real one; each test sets up a component, steps the engine and reads back the quads drawn
 * in the latest frame. Consecutive points are joined by one quad, so n points give n - 1 quads.
 * Trail timing depends on the fixed step length, so adding or removing a step changes the expected
 * counts.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/RenderService.h"
#include "engine/render/TrailRenderer.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

class LineTrailTest : public ::testing::Test {
protected:
    void SetUp() override {
        service.SetRenderer(&recorder);
        GameObject* cam = GameObject::Create("Camera");
        // The default view is 10 units high on a screen of 1920 pixels, which gives the 192 pixels
        // per unit used below.
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        cam->AddComponent<Camera>();
    }
    // Picks the quads out of the recorded commands, in drawing order, and returns copies.
    std::vector<DrawQuad> Quads() const {
        std::vector<DrawQuad> out;
        for (const auto& c : recorder.List().commands) {
            if (c.kind == DrawCommand::Kind::Quad) {
                out.push_back(c.quad);
            }
        }
        return out;
    }

    Engine engine;
    RenderService& service = engine.Service<RenderService>();
    RecordingRenderer recorder{{1080, 1920}};
};

TEST_F(LineTrailTest, LineWidthsAndColoursRunFromStartToEnd) {
    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    line->SetPositionCount(3);
    line->SetPosition(1, {1.f, 0.f, 0.f});
    line->SetPosition(2, {2.f, 0.f, 0.f});
    line->startWidth = 1.f;
    line->endWidth = 0.f;
    line->widthMultiplier = 0.5f;
    line->startColor = Color::Black();
    line->endColor = Color::White();
    engine.Step(1.0 / 60);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 2u);
    // 192 pixels per unit: half a unit wide at the start, a quarter in the middle, nothing at the end.
    EXPECT_NEAR(quads[0].corners[3].y - quads[0].corners[0].y, 96.f, 1e-2f);
    // Corners 0 and 3 form a quad's start edge, corners 1 and 2 its end edge. At the middle point
    // the width is 0.5 * 0.5 = 0.25 units, or 48 pixels.
    EXPECT_NEAR(quads[0].corners[2].y - quads[0].corners[1].y, 48.f, 1e-2f);
    EXPECT_NEAR(quads[1].corners[2].y - quads[1].corners[1].y, 0.f, 1e-2f);
    // A quad has one colour, taken halfway along its piece: a quarter of the way from black to
    // white, then three quarters.
    EXPECT_NEAR(quads[0].color.r, 0.25f, 1e-5f);
    EXPECT_NEAR(quads[1].color.r, 0.75f, 1e-5f);
    EXPECT_EQ(line->GetPosition(7), Vector3::Zero()); // out of range: logged, the origin
}

TEST_F(LineTrailTest, TrailRecordsMovementAndForgetsOldPoints) {
    GameObject* bullet = GameObject::Create("Bullet");
    auto* trail = bullet->AddComponent<TrailRenderer>();
    // Exactly five steps of 0.125, both exact in binary, so no rounding blurs the age limit.
    trail->time = 0.625f;
    for (int i = 0; i < 5; ++i) {
        bullet->transform()->SetPosition({0.5f * i, 0.f, 0.f});
        engine.Step(0.125);
    }
    EXPECT_EQ(trail->positionCount(), 5);
    EXPECT_EQ(Quads().size(), 4u);
    bullet->transform()->SetPosition({2.01f, 0.f, 0.f}); // closer than minVertexDistance: no new point
    engine.Step(0.125);
    EXPECT_EQ(trail->positionCount(), 5);
    engine.Step(0.125);
    engine.Step(0.125);
    // The points were recorded on steps 1 to 5 and this is step 8. Those from steps 1 and 2 are
    // too old; the one from step 3, at x = 1, is exactly 0.625 s old and stays.
    EXPECT_EQ(trail->positionCount(), 3); // points older than 0.625 s are gone
    EXPECT_EQ(trail->GetPosition(0), Vector3(1.f, 0.f, 0.f));

    // With emitting off, the step after Clear cannot start a new trail at the bullet's position.
    trail->emitting = false;
    trail->Clear();
    engine.Step(0.125);
    EXPECT_EQ(trail->positionCount(), 0);
    EXPECT_TRUE(Quads().empty());
}

} // namespace
} // namespace eng
