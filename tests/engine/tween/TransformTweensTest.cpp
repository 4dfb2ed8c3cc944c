/*
 * Runs the ready-made Transform tweens on a child object and reads its position, scale or rotation
 * back after a set number of frames. The child sits under a parent moved away from the origin, so
 * mixing up world and local space changes the result. Moves, scales and rotations are checked
 * through tables; punches, shakes and jumps are checked along their path as well as at the end.
 * The remaining tests cover killing by transform and passing a null one.
 */
#include "engine/tween/TransformTweens.h"
#include "engine/base/Random.h"
#include "engine/base/RandomSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"

#include "engine/tween/TweenFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace eng {
namespace {

// Compares one component at a time so that a failure shows which axis is off; the text tells which
// case it was.
void ExpectNear(Vector3 a, Vector3 b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

// Pins eng::Random for one test.
class SeededRandom {
public:
    // Random is given the address of source_, so the source must be in place for as long as random
    // numbers may be drawn.
    explicit SeededRandom(std::uint32_t seed) : source_(seed) { Random::SetSource(&source_); }
    // The destructor body runs before source_ is destroyed, so Random lets go of the pointer while
    // it is still valid.
    ~SeededRandom() { Random::SetSource(nullptr); }

private:
    RandomSource source_;
};

class TransformTweensTest : public TweenFixture {
protected:
    void SetUp() override {
        parent = GameObject::Create("parent")->transform();
        // Puts the child at world (11, 2, 3) while its local position is (1, 2, 3). The
        // single-axis cases rely on that difference.
        parent->SetPosition({10, 0, 0});
        t = GameObject::Create("child", parent)->transform();
        t->SetLocalPosition({1, 2, 3});
    }
    Transform* parent = nullptr;
    Transform* t = nullptr;
};

TEST_F(TransformTweensTest, MovesAndScalesChangeOnlyWhatTheyName) {
    struct Case {
        std::string name;
        std::function<TweenHandle(Transform*)> make;
        std::function<Vector3(const Transform&)> read;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {"DOMove",
         [](Transform* x) {
             // World zero is local -10 on x here, because the parent sits at 10.
             return DOMove(x, {0, 0, 0}, 0.5f);
         },
         [](const Transform& x) { return x.Position(); },
         {0, 0, 0}},
        {"DOMoveY",
         [](Transform* x) { return DOMoveY(x, 7, 0.5f); },
         [](const Transform& x) { return x.Position(); },
         {11, 7, 3}},
        {"DOLocalMove",
         [](Transform* x) {
             return DOLocalMove(x, {4, 5, 6}, 0.5f);
         },
         [](const Transform& x) { return x.LocalPosition(); },
         {4, 5, 6}},
        {"DOLocalMoveX",
         [](Transform* x) { return DOLocalMoveX(x, -1, 0.5f); },
         [](const Transform& x) { return x.LocalPosition(); },
         {-1, 2, 3}},
        {"DOLocalMoveZ snapped",
         [](Transform* x) { return DOLocalMoveZ(x, 5.4f, 0.5f, true); },
         [](const Transform& x) { return x.LocalPosition(); },
         {1, 2, 5}},
        {"DOScale uniform",
         [](Transform* x) { return DOScale(x, 2.0f, 0.5f); },
         [](const Transform& x) { return x.LocalScale(); },
         {2, 2, 2}},
        {"DOScaleY",
         [](Transform* x) { return DOScaleY(x, 3.0f, 0.5f); },
         [](const Transform& x) { return x.LocalScale(); },
         {1, 3, 1}},
    };
    for (const Case& c : cases) {
        // The cases share one transform, and an axis that a tween does not name is expected to
        // keep its value from here. DOMoveY to 7, for instance, must leave x at 11 and z at 3.
        t->SetLocalPosition({1, 2, 3});
        t->SetLocalScale({1, 1, 1});
        TweenHandle h = c.make(t);
        // Exactly the 0.5 s each case asks for. Only the end is read, so the default ease makes no
        // difference.
        Frames(30);
        EXPECT_FALSE(h.IsActive()) << c.name;
        ExpectNear(c.read(*t), c.expected, 1e-4f, c.name);
    }
}

TEST_F(TransformTweensTest, RotateModesTurnAsNamed) {
    struct Case {
        RotateMode mode;
        Vector3 start, end;
        float zAtHalf, zAtEnd;
    };
    const std::vector<Case> cases = {
        {RotateMode::Fast, {0, 0, 350}, {0, 0, 10}, 0, 10},            // the short way, through 0
        {RotateMode::FastBeyond360, {0, 0, 0}, {0, 0, 540}, 270, 180}, // one and a half turns
        {RotateMode::LocalAxisAdd, {0, 0, 30}, {0, 0, 90}, 75, 120},   // adds on top of the start
    };
    for (const Case& c : cases) {
        t->SetLocalEulerAngles(c.start);
        // Linear, so that 30 frames mean half the turn: 30 + 90 / 2 = 75 for LocalAxisAdd.
        DOLocalRotate(t, c.end, 1.0f, c.mode).SetEase(Ease::Linear);
        Frames(30);
        // Compares through DeltaAngle because one rotation can read as 0 or as nearly 360; a plain
        // difference would fail on the case that passes through 0.
        EXPECT_NEAR(Mathf::DeltaAngle(t->LocalEulerAngles().z, c.zAtHalf), 0.0f, 0.05f) << static_cast<int>(c.mode);
        Frames(30);
        EXPECT_NEAR(Mathf::DeltaAngle(t->LocalEulerAngles().z, c.zAtEnd), 0.0f, 0.05f) << static_cast<int>(c.mode);
    }
}

TEST_F(TransformTweensTest, RotateFromEulerStartsThereAtOnce) {
    DORotate(t, {0, 0, 90}, 1.0f).From(Vector3{0, 0, 45});
    // No frame has been stepped yet, so 45 can only come from the From call itself.
    EXPECT_NEAR(t->EulerAngles().z, 45.0f, 0.05f);
    Frames(60);
    EXPECT_NEAR(t->EulerAngles().z, 90.0f, 0.05f);
}

TEST_F(TransformTweensTest, PunchesSwingOutAndComeBackToRest) {
    const Vector3 start = t->LocalPosition();
    // 2 vibrato over 1 s: two segments, the first out to the punch.
    DOPunchPosition(t, {0, 2, 0}, 1.0f, 2).SetEase(Ease::Linear);
    float highest = 0.0f;
    for (int i = 0; i < 60; ++i) {
        Frames(1);
        // Keeps the furthest point seen over the whole run, which saves naming the frame of the
        // peak.
        highest = std::max(highest, t->LocalPosition().y - start.y);
    }
    EXPECT_NEAR(highest, 2.0f, 0.05f);
    ExpectNear(t->LocalPosition(), start, 1e-5f, "punch end");

    t->SetLocalScale({1, 1, 1});
    DOPunchScale(t, {0.5f, 0.5f, 0}, 0.5f);
    // A third of the way through, the scale is still out on the punched side.
    Frames(10);
    EXPECT_GT(t->LocalScale().x, 1.0f);
    Frames(20);
    ExpectNear(t->LocalScale(), {1, 1, 1}, 1e-5f, "punch scale end");
}

TEST_F(TransformTweensTest, ShakesReplayFromASeedAndStayWithinStrength) {
    auto run = [&](std::uint32_t seed) {
        // Made before the shake and kept until its last frame, so the path depends on the seed
        // whether the numbers are drawn at creation or later.
        SeededRandom random(seed);
        // Both runs must begin at the same place or their paths could not be equal.
        t->SetLocalPosition({1, 2, 3});
        DOShakePosition(t, 0.5f, 0.8f, 10, 90.0f);
        std::vector<Vector3> path;
        for (int i = 0; i < 30; ++i) {
            Frames(1);
            path.push_back(t->LocalPosition());
        }
        return path;
    };
    const std::vector<Vector3> first = run(7);
    EXPECT_EQ(run(7), first);
    EXPECT_NE(run(8), first);
    for (const Vector3& p : first) {
        // The strength bounds the offset from the starting point on each axis, so the start is
        // taken off first.
        EXPECT_LE(std::fabs(p.x - 1), 0.8f + 1e-4f);
        EXPECT_LE(std::fabs(p.y - 2), 0.8f + 1e-4f);
        EXPECT_EQ(p.z, 3.0f); // a single-number strength shakes in the x-y plane
    }
    ExpectNear(first.back(), {1, 2, 3}, 1e-5f, "shake end");
}

TEST_F(TransformTweensTest, JumpsHopOnTheWayToTheEnd) {
    t->SetLocalPosition({0, 0, 0});
    DOLocalJump(t, {4, 2, 0}, 1.0f, 2, 1.0f);
    Frames(15); // the top of the first hop, a quarter of the way
    // A quarter of the straight line to (4, 2) is (1, 0.5), and the hop adds its full height of 1
    // on y.
    ExpectNear(t->LocalPosition(), {1, 1.5f, 0}, 1e-3f, "first top");
    Frames(15); // between the hops: on the straight line
    ExpectNear(t->LocalPosition(), {2, 1, 0}, 1e-3f, "between hops");
    Frames(30);
    ExpectNear(t->LocalPosition(), {4, 2, 0}, 1e-5f, "jump end");
}

TEST_F(TransformTweensTest, DOKillStopsEveryTweenOfTheTransform) {
    Transform* other = GameObject::Create("other")->transform();
    // The pointer style chains the same way.
    TweenHandle move = DOLocalMove(t, {5, 5, 5}, 1.0f)->SetEase(Ease::OutBack)->SetTarget(t);
    TweenHandle scale = DOScale(t, 3.0f, 1.0f);
    TweenHandle rotate = DORotate(t, {0, 0, 90}, 1.0f);
    TweenHandle elsewhere = DOScale(other, 3.0f, 1.0f);
    Frames(10);
    // None but the first tween names its target by hand, so the count of 3 shows that the helpers
    // register the transform themselves. The tween on the other object is not counted.
    EXPECT_EQ(DOKill(t), 3);
    const Vector3 stopped = t->LocalPosition();
    // Further frames show that nothing writes to the transform any more.
    Frames(10);
    EXPECT_EQ(t->LocalPosition(), stopped);
    EXPECT_FALSE(move.IsActive() || scale.IsActive() || rotate.IsActive());
    EXPECT_TRUE(elsewhere.IsActive());
}

TEST_F(TransformTweensTest, NullTransformLogsAndTweensNothing) {
    ScopedLogCapture log;
    EXPECT_FALSE(DOMove(nullptr, {1, 1, 1}, 1.0f).IsActive());
    EXPECT_FALSE(DOShakeRotation(nullptr, 1.0f).IsActive());
    EXPECT_FALSE(DOJump(nullptr, {}, 1, 1, 1).IsActive());
    // One warning per call, and in each case an inactive handle that can still be asked about its
    // state.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

} // namespace
} // namespace eng
