/*
 * Checks the camera's conversions between screen, viewport and world space, and how it finds its
 * screen size and the main camera. The fixture supplies an engine, its render service and a helper
 * that makes cameras. Most conversion tests compare against hand-derived positions and then
 * convert back, so an error in one direction cannot hide behind the other. The last test switches
 * tags, enabled states and renderers, and expects the same cameras to follow at once.
 */
#include "engine/render/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderService.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

class CameraTest : public ::testing::Test {
protected:
    // The default position is 10 units in front of the z = 0 plane, so a screen point with depth
    // 10 lands on that plane.
    Camera* MakeCamera(const char* name, Vector3 position = {0.f, 0.f, -10.f}) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        return go->AddComponent<Camera>();
    }

    // Must stay above service: members initialise in declaration order, and the reference below is
    // fetched from the engine.
    Engine engine;
    RenderService& service = engine.Service<RenderService>();
};

TEST_F(CameraTest, OrthographicScreenWorldRoundTripsAcrossSizesAndAspects) {
    struct Case {
        Vector2Int screen;
        float size;
        Vector3 cameraAt;
    };
    const Case cases[] = {
        {{1080, 1920}, 5.f, {0.f, 0.f, -10.f}},   {{1080, 1920}, 12.5f, {3.f, -7.f, -10.f}},
        {{1920, 1080}, 1.f, {0.f, 0.f, -10.f}},   {{1920, 1080}, 20.f, {-40.f, 15.f, -5.f}},
        {{800, 800}, 0.75f, {0.25f, 0.5f, -1.f}},
    };
    // The points need not lie on the screen: y = 1919 is outside a screen 1080 high and must still
    // round-trip, so the conversions may not clamp.
    const Vector2 screenPoints[] = {{0.f, 0.f}, {540.f, 960.f}, {1.f, 1919.f}, {777.f, 33.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.x << "x" << c.screen.y << " size " << c.size);
        service.SetDefaultScreenSize(c.screen);
        Camera* cam = MakeCamera("Cam", c.cameraAt);
        cam->orthographicSize = c.size;
        const float aspect = static_cast<float>(c.screen.x) / static_cast<float>(c.screen.y);
        EXPECT_FLOAT_EQ(cam->aspect(), aspect);

        // The screen's corners bound a box of 2 * size high and 2 * size * aspect wide around the camera.
        const Vector3 topRight =
            cam->ScreenToWorldPoint({static_cast<float>(c.screen.x), static_cast<float>(c.screen.y), 10.f});
        // For 1080 x 1920 at size 5 the aspect is 0.5625, which puts the right edge 2.8125 units
        // from the camera and the top edge 5.
        EXPECT_NEAR(topRight.x, c.cameraAt.x + c.size * aspect, 1e-3f);
        EXPECT_NEAR(topRight.y, c.cameraAt.y + c.size, 1e-3f);
        // The z of a screen point is its depth ahead of the camera, so it is added to the camera's
        // own z.
        EXPECT_NEAR(topRight.z, c.cameraAt.z + 10.f, 1e-4f);
        // The screen's centre at depth 0 is the camera's own position.
        const Vector3 centre = cam->ScreenToWorldPoint({c.screen.x * 0.5f, c.screen.y * 0.5f, 0.f});
        EXPECT_TRUE(Approximately(centre, c.cameraAt, 1e-4f));

        for (const Vector2 s : screenPoints) {
            const Vector3 world = cam->ScreenToWorldPoint({s.x, s.y, 10.f});
            const Vector3 back = cam->WorldToScreenPoint(world);
            EXPECT_NEAR(back.x, s.x, 1e-2f);
            EXPECT_NEAR(back.y, s.y, 1e-2f);
            EXPECT_NEAR(back.z, 10.f, 1e-4f);
            const Vector3 viewport = cam->WorldToViewportPoint(world);
            EXPECT_NEAR(viewport.x, s.x / c.screen.x, 1e-5f);
            EXPECT_TRUE(Approximately(cam->ViewportToWorldPoint(viewport), world, 1e-3f));
            EXPECT_TRUE(Approximately(cam->ViewportToScreenPoint(cam->ScreenToViewportPoint({s.x, s.y, 3.f})),
                                      {s.x, s.y, 3.f}, 1e-2f));
        }
        // Removed at once, so the next case does not run with this camera still in the scene.
        Object::DestroyImmediate(cam->gameObject());
    }
}

TEST_F(CameraTest, ViewportRectAndRotationAreHonoured) {
    Camera* cam = MakeCamera("Cam");
    cam->rect = {0.5f, 0.f, 0.5f, 0.5f}; // bottom-right quarter of 1080 x 1920
    const Rect px = cam->pixelRect();
    // x = 0.5 * 1080 = 540, width 540, height 0.5 * 1920 = 960. The centre is then (540 + 270,
    // 480), the point used below.
    EXPECT_EQ(px, Rect(540.f, 0.f, 540.f, 960.f));
    EXPECT_FLOAT_EQ(cam->aspect(), 540.f / 960.f);
    // The quarter's centre is the camera's axis.
    EXPECT_TRUE(Approximately(cam->ScreenToWorldPoint({810.f, 480.f, 10.f}), {0.f, 0.f, 0.f}, 1e-4f));

    cam->rect = {0.f, 0.f, 1.f, 1.f};
    cam->transform()->SetRotation(Quaternion::Euler(0.f, 0.f, 90.f));
    // Turned a quarter to the left, screen up is world left.
    const Vector3 top = cam->ScreenToWorldPoint({540.f, 1920.f, 10.f});
    // Unrotated, the top centre is 5 units above the axis, the default size; a 90 degree turn
    // about z carries (0, 5) to (-5, 0).
    EXPECT_TRUE(Approximately(top, {-5.f, 0.f, 0.f}, 1e-4f));
    EXPECT_TRUE(Approximately(cam->WorldToScreenPoint(top), {540.f, 1920.f, 10.f}, 1e-2f));
}

TEST_F(CameraTest, PerspectiveWidensWithDepthAndRoundTrips) {
    Camera* cam = MakeCamera("Cam");
    cam->orthographic = false;
    cam->fieldOfView = 60.f;
    // The field of view is vertical, so half the visible height at a given depth is depth *
    // tan(fov / 2): 20 * tan(30°), about 11.55.
    const float halfAt20 = 20.f * std::tan(30.f * Mathf::Deg2Rad);
    const Vector3 top = cam->ScreenToWorldPoint({540.f, 1920.f, 20.f});
    EXPECT_NEAR(top.y, halfAt20, 1e-3f);
    EXPECT_NEAR(top.z, 10.f, 1e-4f);
    for (const float depth : {1.f, 10.f, 250.f}) {
        const Vector3 w = cam->ScreenToWorldPoint({100.f, 1700.f, depth});
        // The tolerance is in pixels here, and the result's z must return the original depth.
        EXPECT_TRUE(Approximately(cam->WorldToScreenPoint(w), {100.f, 1700.f, depth}, 2e-2f)) << depth;
    }
    const Ray ray = cam->ScreenPointToRay({540.f, 960.f});
    EXPECT_TRUE(Approximately(ray.direction, {0.f, 0.f, 1.f}, 1e-5f));
}

TEST_F(CameraTest, MainCameraPrefersTheTagAndScreenFollowsTheRenderer) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera("First");
    Camera* tagged = MakeCamera("Tagged");
    // With no tagged camera the first enabled one serves as main.
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    // Disabling takes the camera out of both the main lookup and the camera list; its tag alone
    // does not keep it there.
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCamerasCount(), 1);
    tagged->SetEnabled(true);
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{first, tagged}));

    EXPECT_EQ(service.ScreenSize(), Vector2Int(1080, 1920));
    NullRenderer landscape({1600, 900});
    service.SetRenderer(&landscape);
    EXPECT_FLOAT_EQ(tagged->aspect(), 1600.f / 900.f);
    EXPECT_EQ(tagged->pixelWidth(), 1600);
    // Detaches the local renderer before it goes out of scope. The screen falls back to the
    // default 1080 x 1920, so the height reads 1920 again.
    service.SetRenderer(nullptr);
    EXPECT_EQ(tagged->pixelHeight(), 1920);
}

} // namespace
} // namespace eng
