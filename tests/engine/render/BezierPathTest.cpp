/*
 * Tests curves from their control points up to world-space queries. A Bezier path is built from
 * anchors or explicit controls, then turned into a vertex path whose points are spaced by length,
 * and that is asked for points, directions, times and nearest positions. The last test puts the
 * same queries behind a component whose object is moved away from the origin. Paths are straight
 * or symmetric, so the expected answers can be worked out by hand.
 */
#include "engine/render/BezierPath.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/PathCreator.h"
#include "engine/render/VertexPath.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

// Absolute error allowed for positions and lengths on straight paths. Curved paths use a wider
// 1e-2, because straight pieces between vertices only approximate the curve.
constexpr float kTol = 2e-3f;

TEST(BezierPathTest, StraightPathPointsDistancesAndClosestPoint) {
    const VertexPath path(BezierPath({{0.f, 0.f, 0.f}, {10.f, 0.f, 0.f}}), 0.1f);
    EXPECT_NEAR(path.length(), 10.f, kTol);
    struct Case {
        float t;
        Vector3 point;
    };
    for (const Case& c : {Case{0.f, {0.f, 0.f, 0.f}}, Case{0.5f, {5.f, 0.f, 0.f}}, Case{1.f, {10.f, 0.f, 0.f}},
                          Case{0.37f, {3.7f, 0.f, 0.f}}}) {
        EXPECT_TRUE(Approximately(path.GetPointAtTime(c.t, EndOfPathInstruction::Stop), c.point, kTol)) << c.t;
    }
    // Evenly spaced: the control points bunch the curve's parameter, but not the vertices.
    EXPECT_TRUE(Approximately(path.GetPointAtDistance(2.5f, EndOfPathInstruction::Stop), {2.5f, 0.f, 0.f}, kTol));
    EXPECT_TRUE(Approximately(path.GetClosestPointOnPath({4.f, 3.f, 0.f}), {4.f, 0.f, 0.f}, kTol));
    // The nearest point to (4, 3) is (4, 0), which lies 4 of 10 units along: time 0.4.
    EXPECT_NEAR(path.GetClosestTimeOnPath({4.f, 3.f, 0.f}), 0.4f, kTol);
    // Points beyond either end clamp to that end, so x = -5 gives 0 and x = 12 gives 10.
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({-5.f, 1.f, 0.f}), 0.f, kTol);
    EXPECT_NEAR(path.GetClosestDistanceAlongPath({12.f, -1.f, 0.f}), 10.f, kTol);
    EXPECT_TRUE(Approximately(path.GetDirectionAtDistance(3.f), {1.f, 0.f, 0.f}, 1e-4f));
}

TEST(BezierPathTest, CurvePassesThroughEveryAnchorWithEvenVertices) {
    const BezierPath bezier({{0.f, 0.f, 0.f}, {5.f, 5.f, 0.f}, {10.f, 0.f, 0.f}});
    // Three anchors make two cubic segments that share the middle anchor: 3 * 2 + 1 = 7 points.
    ASSERT_EQ(bezier.NumPoints(), 7);
    const VertexPath path(bezier, 0.25f);
    EXPECT_TRUE(Approximately(path.GetPointAtTime(0.f, EndOfPathInstruction::Stop), {0.f, 0.f, 0.f}, kTol));
    EXPECT_TRUE(Approximately(path.GetPointAtTime(1.f, EndOfPathInstruction::Stop), {10.f, 0.f, 0.f}, kTol));
    // Symmetric about x = 5, so half the length is at the middle anchor, heading right.
    EXPECT_TRUE(Approximately(path.GetPointAtTime(0.5f, EndOfPathInstruction::Stop), {5.f, 5.f, 0.f}, 1e-2f));
    EXPECT_TRUE(Approximately(path.GetDirection(0.5f), {1.f, 0.f, 0.f}, 1e-2f));
    EXPECT_NEAR(path.GetClosestTimeOnPath({5.f, 6.f, 0.f}), 0.5f, 1e-2f);
    // Both chords, (0, 0) to (5, 5) and (5, 5) to (10, 0), are sqrt(50) long, about 14.14
    // together.
    EXPECT_GT(path.length(), 2.f * std::sqrt(50.f)); // longer than the chords

    // Negative means there is no earlier gap yet, so the first pair is checked only against the
    // upper limit.
    float gap = -1.f;
    for (int i = 1; i < path.NumPoints(); ++i) {
        const float d = Vector3::Distance(path.GetPoint(i - 1), path.GetPoint(i));
        // The requested spacing is 0.25, with 5 % of slack.
        EXPECT_LE(d, 0.25f * 1.05f);
        if (gap >= 0.f) {
            EXPECT_NEAR(d, gap, 0.01f) << i;
        }
        gap = d;
        // Time is the vertex index over the last index, which holds because the vertices are
        // evenly spaced.
        EXPECT_NEAR(path.GetTime(i), static_cast<float>(i) / (path.NumPoints() - 1), 1e-5f);
    }
    EXPECT_EQ(path.GetClosestVertexIndex({-1.f, -1.f, 0.f}), 0);
    EXPECT_EQ(path.GetClosestVertexIndex({11.f, 0.f, 0.f}), path.NumPoints() - 1);
}

TEST(BezierPathTest, EndOfPathInstructionsMapTimesOutsideTheRange) {
    const VertexPath path(BezierPath({{0.f, 0.f, 0.f}, {0.f, 8.f, 0.f}}), 0.1f);
    struct Case {
        float t;
        EndOfPathInstruction end;
        float y;
    };
    // The path is 8 long, so y = 8 * t once t is mapped into 0..1. For 1.25, Loop wraps to 0.25 (y
    // = 2), Reverse runs back to 0.75 (y = 6) and Stop clamps to 1 (y = 8). Reverse repeats every
    // 2, so 2.5 becomes 0.5 and y = 4.
    const Case cases[] = {
        {1.25f, EndOfPathInstruction::Loop, 2.f},     {1.25f, EndOfPathInstruction::Reverse, 6.f},
        {1.25f, EndOfPathInstruction::Stop, 8.f},     {-0.25f, EndOfPathInstruction::Loop, 6.f},
        {-0.25f, EndOfPathInstruction::Reverse, 2.f}, {-0.25f, EndOfPathInstruction::Stop, 0.f},
        {2.5f, EndOfPathInstruction::Reverse, 4.f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(path.GetPointAtTime(c.t, c.end).y, c.y, kTol) << c.t << " / " << static_cast<int>(c.end);
    }
    // A path heading up faces up: forward turns onto the path.
    const Quaternion r = path.GetRotationAtDistance(3.f);
    EXPECT_TRUE(Approximately(r * Vector3::Forward(), {0.f, 1.f, 0.f}, 1e-4f));
    EXPECT_NEAR((r * Vector3::Up()).z, 0.f, 1e-4f); // the normal stays in the plane
}

TEST(BezierPathTest, ExplicitControlsAndBadCounts) {
    ScopedLogCapture log;
    // Five points do not fit 3n + 1. The fifth is dropped with one log entry, leaving four points
    // for a single segment.
    const BezierPath bent =
        BezierPath::FromPoints({{0.f, 0.f, 0.f}, {0.f, 4.f, 0.f}, {4.f, 4.f, 0.f}, {4.f, 0.f, 0.f}, {9.f, 9.f, 0.f}});
    EXPECT_EQ(log.Count("3n + 1"), 1);
    EXPECT_EQ(bent.NumSegments(), 1);
    // The cubic's midpoint: (p0 + 3 p1 + 3 p2 + p3) / 8.
    EXPECT_TRUE(Approximately(bent.Evaluate(0, 0.5f), {2.f, 3.f, 0.f}, 1e-5f));
    const VertexPath path(bent, 0.05f);
    // The four controls mirror each other about x = 2, so half the length falls on the same point
    // as parameter 0.5.
    EXPECT_TRUE(Approximately(path.GetPointAtTime(0.5f, EndOfPathInstruction::Stop), {2.f, 3.f, 0.f}, 1e-2f));

    // A path without points still answers: length 0, the origin for a distance past its end, and
    // vertex index 0.
    const VertexPath empty(BezierPath{}, 0.1f);
    EXPECT_EQ(empty.length(), 0.f);
    EXPECT_TRUE(Approximately(empty.GetPointAtDistance(5.f), Vector3::Zero()));
    EXPECT_EQ(empty.GetClosestVertexIndex({1.f, 1.f, 0.f}), 0);
}

TEST(BezierPathTest, PathCreatorAnswersInWorldSpace) {
    Engine engine;
    GameObject* holder = GameObject::Create("path");
    holder->transform()->SetPosition({100.f, -20.f, 0.f});
    PathCreator* creator = holder->AddComponent<PathCreator>();
    creator->SetBezierPath(BezierPath({{0.f, 0.f, 0.f}, {6.f, 0.f, 0.f}}));
    EXPECT_NEAR(creator->length(), 6.f, kTol);
    EXPECT_TRUE(Approximately(creator->GetPointAtTime(0.5f), {103.f, -20.f, 0.f}, kTol));
    EXPECT_TRUE(Approximately(creator->GetPointAtDistance(1.5f), {101.5f, -20.f, 0.f}, kTol));
    // In the holder's space the query is (4, 10), whose nearest path point is (4, 0), at distance
    // 4.
    EXPECT_NEAR(creator->GetClosestDistanceAlongPath({104.f, -10.f, 0.f}), 4.f, kTol);
    const int last = creator->vertexCount() - 1;
    // x = 107 is past the far end at 106, so the last vertex wins.
    EXPECT_EQ(creator->GetClosestVertexIndex({107.f, -20.f, 0.f}), last);
    EXPECT_TRUE(Approximately(creator->GetVertex(last), {106.f, -20.f, 0.f}, kTol));
    // At time 0 the path stands on vertex 0, and the next vertex is the one after it.
    EXPECT_EQ(creator->GetNextVertexIndexAtTime(0.f), 1);
    EXPECT_TRUE(Approximately(creator->GetRotationAtDistance(2.f) * Vector3::Forward(), {1.f, 0.f, 0.f}, 1e-4f));
}

} // namespace
} // namespace eng
