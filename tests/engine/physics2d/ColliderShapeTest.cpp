/*
 * Checks which points 2D colliders cover once rotation, offset and parent scale have been applied,
 * and that the answer stays right when any of these change. Most tests build a small object
 * hierarchy, add a box, circle or polygon collider, and put lists of points to OverlapPoint;
 * bounds and ClosestPoint are checked on turned or simple shapes. The last test queries a shape,
 * changes one thing and queries again, both on the collider and through Physics2D. Objects are
 * destroyed between cases so that a collider left at the origin cannot answer for the next one.
 */
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/PolygonCollider2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace eng {
namespace {

struct Probe {
    Vector2 point;
    bool inside;
};

// Puts the case name and the point into the message, since one failing line here can belong to any
// of the cases.
void ExpectProbes(const Collider2D& c, const std::vector<Probe>& probes, const std::string& what) {
    for (const Probe& p : probes) {
        EXPECT_EQ(c.OverlapPoint(p.point), p.inside) << what << " at (" << p.point.x << ", " << p.point.y << ")";
    }
}

// The scale sits on the parent and the box's own turn on the child, so a case can combine them in
// the order a real hierarchy would.
TEST(ColliderShapeTest, BoxFollowsRotationOffsetAndLossyScale) {
    struct Case {
        const char* what;
        float parentRotZ;
        Vector3 parentScale;
        float rotZ;
        Vector2 size;
        Vector2 offset;
        std::vector<Probe> probes;
    };
    // Probes sit just inside and just outside an edge. At 45 degrees the 2 by 2 box is a diamond
    // reaching 1.414 on each axis, so (1, 0.3) with a sum of 1.3 is in and (1, 0.5) with 1.5 is
    // out. In the mirrored case the offset 0.5 times -2 puts the centre at -1 and the half width
    // is 1, so the box spans x -2 to 0.
    const std::vector<Case> cases = {
        {"axis aligned",
         0,
         {1, 1, 1},
         0,
         {2, 1},
         {0, 0},
         {{{0.9f, 0.4f}, true}, {{1.1f, 0}, false}, {{0, 0.6f}, false}}},
        {"edges count", 0, {1, 1, 1}, 0, {2, 1}, {0, 0}, {{{1, 0.5f}, true}, {{-1, -0.5f}, true}}},
        {"turned 90", 0, {1, 1, 1}, 90, {2, 1}, {0, 0}, {{{0, 0.9f}, true}, {{0.9f, 0}, false}}},
        {"turned 45", 0, {1, 1, 1}, 45, {2, 2}, {0, 0}, {{{1.3f, 0}, true}, {{1, 0.3f}, true}, {{1, 0.5f}, false}}},
        // The offset turns with the object: centre (0, 1), not (1, 0).
        {"offset turned 90",
         0,
         {1, 1, 1},
         90,
         {2, 1},
         {1, 0},
         {{{0, 1.9f}, true}, {{0, 0.1f}, true}, {{0.6f, 1}, false}, {{1, 0}, false}}},
        {"parent scale",
         0,
         {2, 3, 1},
         0,
         {1, 1},
         {0, 0},
         {{{0.9f, 1.4f}, true}, {{1.1f, 0}, false}, {{0, 1.6f}, false}}},
        // Scale applies before the parent's turn: local x +-1, y +-0.5 become world x +-0.5, y +-1.
        {"parent scaled and turned", 90, {2, 1, 1}, 0, {1, 1}, {0, 0}, {{{0, 0.9f}, true}, {{0.9f, 0}, false}}},
        {"mirrored", 0, {-2, 1, 1}, 0, {1, 1}, {0.5f, 0}, {{{-1.9f, 0}, true}, {{0.5f, 0}, false}}},
        {"zero size hits nothing", 0, {1, 1, 1}, 0, {0, 1}, {0, 0}, {{{0, 0}, false}}},
    };
    Engine engine;
    for (const Case& c : cases) {
        auto* parent = GameObject::Create("parent");
        parent->transform()->SetEulerAngles({0, 0, c.parentRotZ});
        parent->transform()->SetLocalScale(c.parentScale);
        auto* child = GameObject::Create("box", parent->transform());
        child->transform()->SetLocalEulerAngles({0, 0, c.rotZ});
        auto* box = child->AddComponent<BoxCollider2D>();
        box->size = c.size;
        box->offset = c.offset;
        // The fields were set after the component was added, so this also shows that a query uses
        // their current values.
        ExpectProbes(*box, c.probes, c.what);
        Object::DestroyImmediate(parent);
    }
}

TEST(ColliderShapeTest, BoundsAndClosestPointOfATurnedBox) {
    Engine engine;
    auto* go = GameObject::Create("box");
    go->transform()->SetPosition({10, 0, -2});
    go->transform()->SetEulerAngles({0, 0, 45});
    auto* box = go->AddComponent<BoxCollider2D>();
    box->size = {2, 2};
    const Bounds b = box->bounds();
    EXPECT_NEAR(b.center.x, 10, 1e-4);
    EXPECT_NEAR(b.center.z, -2, 1e-4);
    // Bounds stay axis aligned, so they grow to hold the turned box: half its diagonal, 1.414,
    // instead of half its side, 1.
    EXPECT_NEAR(b.extents.x, std::sqrt(2.f), 1e-4);
    EXPECT_NEAR(b.extents.y, std::sqrt(2.f), 1e-4);
    // Outside, the nearest point of a diamond's right corner region lies on its edge.
    const Vector2 onEdge = box->ClosestPoint({12, 0});
    // The corner lies at 10 + 1.414 = 11.414, short of the query point at 12, so the corner itself
    // is the nearest point.
    EXPECT_NEAR(onEdge.x, 10 + std::sqrt(2.f), 1e-4);
    EXPECT_NEAR(onEdge.y, 0, 1e-4);
    // A point already inside comes back unchanged, which is why this compares exactly and not
    // within a tolerance.
    EXPECT_EQ(box->ClosestPoint({10.5f, 0.1f}), Vector2(10.5f, 0.1f));
}

// The radius is multiplied by the larger of the x and y scales, taken without sign: a default
// radius of 0.5 under -3 becomes 1.5. The offset is scaled as well, so offset 1 under scale 2 puts
// the centre at 2 and the circle covers x 1 to 3.
TEST(ColliderShapeTest, CircleRadiusUsesLargerLossyScale) {
    struct Case {
        Vector3 scale;
        Vector2 offset;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {{1, 1, 1}, {0, 0}, {{{0.49f, 0}, true}, {{0.51f, 0}, false}}},
        // Stays round: the y axis also reaches radius 1 under (2, 0.5).
        {{2, 0.5f, 1}, {0, 0}, {{{0, 0.99f}, true}, {{0.7f, 0.7f}, true}, {{1.01f, 0}, false}}},
        {{-3, 1, 1}, {0, 0}, {{{-1.49f, 0}, true}, {{0, 1.51f}, false}}},
        {{2, 2, 1}, {1, 0}, {{{2.9f, 0}, true}, {{0.9f, 0}, false}}},
    };
    Engine engine;
    for (size_t i = 0; i < cases.size(); ++i) {
        auto* go = GameObject::Create("circle");
        go->transform()->SetLocalScale(cases[i].scale);
        auto* circle = go->AddComponent<CircleCollider2D>();
        circle->offset = cases[i].offset;
        ExpectProbes(*circle, cases[i].probes, "circle case " + std::to_string(i));
        Object::DestroyImmediate(go);
    }
    auto* go = GameObject::Create("circle");
    auto* circle = go->AddComponent<CircleCollider2D>();
    circle->radius = 1;
    // The direction from the centre to (0, -3) is kept and its length cut to the radius of 1.
    EXPECT_TRUE(Approximately(circle->ClosestPoint({0, -3}), {0, -1}));
}

TEST(ColliderShapeTest, PolygonIsConcaveAndHonoursHolesAndTransform) {
    Engine engine;
    auto* go = GameObject::Create("u");
    auto* poly = go->AddComponent<PolygonCollider2D>();
    // A "U": arms at x 0..1 and 2..3, joined by a base at y 0..1.
    poly->points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
    ExpectProbes(*poly,
                 {{{0.5f, 2}, true},
                  {{2.5f, 2}, true},
                  {{1.5f, 0.5f}, true},
                  {{1.5f, 2}, false}, // between the arms
                  {{1.5f, 3.5f}, false},
                  {{-0.1f, 1}, false},
                  {{0, 1.5f}, true}, // on an edge
                  {{1.5f, 1}, true}},
                 "U");

    // A second path inside the first cuts a hole. The square removes (0.5, 0.5) from the left
    // corner of the U, while (1.5, 0.5) in the base stays covered.
    poly->SetPath(1, {{0.2f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.8f}, {0.2f, 0.8f}});
    EXPECT_EQ(poly->pathCount(), 2);
    ExpectProbes(*poly, {{{0.5f, 0.5f}, false}, {{1.5f, 0.5f}, true}}, "U with a hole");

    // Dividing the probes by the scale of 2 gives the earlier local points: (1, 4) is (0.5, 2) in
    // the left arm, (3, 4) is (1.5, 2) in the gap and (5, 4) is (2.5, 2) in the right arm.
    go->transform()->SetLocalScale({2, 2, 1});
    poly->offset = {0, 0};
    ExpectProbes(*poly, {{{1, 4}, true}, {{3, 4}, false}, {{5, 4}, true}}, "U scaled");

    ScopedLogCapture log;
    // Assigning points replaces path 0, and the call below drops the hole. Two points enclose no
    // area, so the queries must miss even though both probes lie on the line between them.
    poly->points = {{0, 0}, {1, 1}};
    poly->SetPathCount(1);
    EXPECT_FALSE(poly->OverlapPoint({0.5f, 0.5f}));
    EXPECT_FALSE(poly->OverlapPoint({0.2f, 0.2f}));
    EXPECT_EQ(log.Count("fewer than three points"), 1); // said once, not on every query
}

// Shapes are kept between queries: every change that moves an outline must show in the next query, through
// the collider itself and through Physics2D. Each case builds a shape (a unit one at the origin under two
// parents unless set up otherwise), asks once so the shape is kept, changes one thing and asks again:
// `wasInside` must have left the shape, `nowInside` (when given) must have joined it.
TEST(ColliderShapeTest, KeptShapeFollowsEveryChange) {
    // A chain of grand, parent and self with the collider on self, plus a separate root that self
    // can be moved under.
    struct Rig {
        GameObject* grand;
        GameObject* parent;
        GameObject* self;
        GameObject* elsewhere;
        Collider2D* collider;
    };
    enum class Kind { Box, Circle, Polygon };
    using Step = std::function<void(Rig&)>;
    struct Case {
        const char* what;
        Kind kind;
        Step setup;
        Step change;
        Vector2 wasInside;
        // Left empty when the change only takes area away, so there is no new point to test.
        std::optional<Vector2> nowInside;
    };
    auto box = [](Rig& r) { return r.self->GetComponent<BoxCollider2D>(); };
    auto circle = [](Rig& r) { return r.self->GetComponent<CircleCollider2D>(); };
    auto polygon = [](Rig& r) { return r.self->GetComponent<PolygonCollider2D>(); };
    const std::vector<Case> cases = {
        {"object moved",
         Kind::Box,
         nullptr,
         [](Rig& r) {
             r.self->transform()->SetPosition({5, 0, 0});
         },
         {0, 0},
         Vector2{5, 0}},
        {"grandparent moved",
         Kind::Box,
         nullptr,
         [](Rig& r) {
             r.grand->transform()->SetLocalPosition({0, 5, 0});
         },
         {0, 0},
         Vector2{0, 5}},
        {"parent turned",
         Kind::Box,
         [](Rig& r) {
             r.self->transform()->SetLocalPosition({2, 0, 0});
         },
         [](Rig& r) {
             // Turns the child's local position (2, 0) into the world position (0, 2), although
             // nothing on the child itself was touched.
             r.parent->transform()->SetLocalEulerAngles({0, 0, 90});
         },
         {2, 0},
         Vector2{0, 2}},
        {"parent scaled",
         Kind::Circle,
         [](Rig& r) {
             r.collider->offset = {1, 0};
         },
         [](Rig& r) {
             // Scales both offset and radius: the centre goes from 1 to 4 and the radius from 0.5
             // to 2, so the circle covers x 2 to 6, losing (1, 0) and gaining (5, 0).
             r.parent->transform()->SetLocalScale({4, 4, 1});
         },
         {1, 0},
         Vector2{5, 0}},
        {"moved under another parent",
         Kind::Box,
         nullptr,
         [](Rig& r) { r.self->transform()->SetParent(r.elsewhere->transform(), false); },
         {0, 0},
         Vector2{9, 9}},
        {"box resized",
         Kind::Box,
         nullptr,
         [box](Rig& r) {
             // Narrower and taller at once: the half width drops to 0.1, which loses x 0.4, and
             // the half height grows to 3, which gains y 2.5.
             box(r)->size = {0.2f, 6};
         },
         {0.4f, 0},
         Vector2{0, 2.5f}},
        {"offset changed",
         Kind::Circle,
         nullptr,
         [](Rig& r) {
             r.collider->offset = {3, 0};
         },
         {0, 0},
         Vector2{3, 0}},
        {"radius changed",
         Kind::Circle,
         nullptr,
         [circle](Rig& r) { circle(r)->radius = 0.1f; },
         {0.3f, 0},
         std::nullopt},
        {"polygon corner pulled in",
         Kind::Polygon,
         nullptr,
         [polygon](Rig& r) {
             // Writes one element of the vector directly, so no setter of the collider runs. The
             // kept shape has to notice the change by the time of the next query.
             polygon(r)->points[2] = {-0.3f, -0.3f};
         },
         {0.4f, 0.4f},
         std::nullopt},
        {"polygon hole cut",
         Kind::Polygon,
         nullptr,
         [polygon](Rig& r) {
             // The hole is the triangle below the diagonal, and (0.1, -0.1) lies within it.
             polygon(r)->SetPath(1, {{-0.2f, -0.2f}, {0.2f, -0.2f}, {0.2f, 0.2f}});
         },
         {0.1f, -0.1f},
         std::nullopt},
    };
    Engine engine;
    for (const Case& c : cases) {
        Rig r{};
        r.grand = GameObject::Create("grand");
        r.parent = GameObject::Create("parent", r.grand->transform());
        r.self = GameObject::Create("self", r.parent->transform());
        r.elsewhere = GameObject::Create("elsewhere");
        // An object moved under this one with its local position kept at zero ends up at (9, 9),
        // the point that case expects to be covered.
        r.elsewhere->transform()->SetPosition({9, 9, 0});
        switch (c.kind) {
        case Kind::Box:
            r.collider = r.self->AddComponent<BoxCollider2D>();
            break;
        case Kind::Circle:
            r.collider = r.self->AddComponent<CircleCollider2D>();
            break;
        case Kind::Polygon:
            r.collider = r.self->AddComponent<PolygonCollider2D>();
            break;
        }
        // Runs before the first query, so the setup is already part of the kept shape and only the
        // later change is under test.
        if (c.setup) {
            c.setup(r);
        }
        // Also proves that the probe starts out covered and that no collider from an earlier case
        // is in the way.
        ASSERT_EQ(Physics2D::OverlapPoint(c.wasInside), r.collider) << c.what;
        if (c.nowInside) {
            // If the new point were covered from the start, finding it covered after the change
            // would prove nothing.
            ASSERT_FALSE(r.collider->OverlapPoint(*c.nowInside)) << c.what;
        }
        c.change(r);
        // Each point is asked both ways because a collider could answer correctly while the lookup
        // in Physics2D still relied on its old outline.
        EXPECT_FALSE(r.collider->OverlapPoint(c.wasInside)) << c.what;
        EXPECT_EQ(Physics2D::OverlapPoint(c.wasInside), nullptr) << c.what;
        if (c.nowInside) {
            EXPECT_TRUE(r.collider->OverlapPoint(*c.nowInside)) << c.what;
            EXPECT_EQ(Physics2D::OverlapPoint(*c.nowInside), r.collider) << c.what;
        }
        // Both roots have to go, since self hangs under one or the other depending on whether the
        // case moved it.
        Object::DestroyImmediate(r.grand);
        Object::DestroyImmediate(r.elsewhere);
    }
}

} // namespace
} // namespace eng
