/*
 * Drives a ScrollRect through simulated drags, direct setters and tweens, stepping frames and
 * reading where its content ends up. Each list has a 400 unit view and 1400 unit content, which
 * leaves 1000 units of travel. Content offset, normalized position and velocity are the three
 * views of the scroll state that the tests compare.
 */
#include "WidgetFixture.h"

#include "engine/tween/DOTween.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/WidgetTweens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace eng;

namespace {

constexpr Vector2 kCenter{540.f, 960.f};

// Records every content move, to show drags and glides go through the overridable setter.
class TrackedScrollRect : public ScrollRect {
public:
    std::vector<Vector2> moves;

protected:
    // Records first, then forwards to the base, without which the content would not move.
    void SetContentAnchoredPosition(Vector2 position) override {
        moves.push_back(position);
        ScrollRect::SetContentAnchoredPosition(position);
    }
};

class ScrollRectTest : public WidgetFixture {
public:
    // A 400 x 400 view at the screen centre over a content 1000 units longer along the scrolling axis,
    // starting at its top (vertical) or left (horizontal) edge.
    TrackedScrollRect* MakeList(bool verticalList) {
        // Each call makes its own canvas, so a test that builds several lists can hide a finished
        // one by its canvas.
        Image* view = MakeImage("view", MakeCanvas("Canvas")->transform(), kCenter, {400.f, 400.f});
        auto* scroll = view->gameObject()->AddComponent<TrackedScrollRect>();
        scroll->horizontal = !verticalList;
        scroll->vertical = verticalList;
        RectTransform* content = Rt(RectTransform::CreateObject("content", view->transform()));
        if (verticalList) {
            // Stretched across the view's width and hung from its top edge by the pivot, so offset
            // 0 shows the top and a positive y scrolls down the list.
            content->SetAnchors({0.f, 1.f}, {1.f, 1.f});
            content->SetPivot({0.5f, 1.f});
            content->SetSizeDelta({0.f, 1400.f});
        } else {
            // The sideways counterpart, pinned to the left edge: scrolling on moves the content
            // left, to negative x.
            content->SetAnchors({0.f, 0.f}, {0.f, 1.f});
            content->SetPivot({0.f, 0.5f});
            content->SetSizeDelta({1400.f, 0.f});
        }
        content->SetAnchoredPosition(Vector2::Zero());
        scroll->content = content;
        Step();
        return scroll;
    }
    static float Along(const ScrollRect* s) {
        const Vector2 p = s->content->anchoredPosition();
        return s->vertical ? p.y : p.x;
    }
};

TEST_F(ScrollRectTest, NormalizedPositionMapsToTheContentOffsetBothWays) {
    struct Case {
        float normalized;
        float offset; // content anchored position along the axis
    };
    // Vertical lists read 1 at the top (content not moved up); horizontal ones 0 at the left.
    const Case vertical[] = {{1.f, 0.f}, {0.f, 1000.f}, {0.25f, 750.f}, {0.6f, 400.f}};
    const Case horizontal[] = {{0.f, 0.f}, {1.f, -1000.f}, {0.25f, -250.f}, {0.6f, -600.f}};
    for (const bool verticalList : {true, false}) {
        ScrollRect* s = MakeList(verticalList);
        for (const Case& c : verticalList ? std::vector<Case>(std::begin(vertical), std::end(vertical))
                                          : std::vector<Case>(std::begin(horizontal), std::end(horizontal))) {
            if (verticalList) {
                s->SetVerticalNormalizedPosition(c.normalized);
            } else {
                s->SetHorizontalNormalizedPosition(c.normalized);
            }
            EXPECT_NEAR(Along(s), c.offset, 0.01f) << "set " << c.normalized << (verticalList ? " v" : " h");

            const Vector2 p = verticalList ? Vector2{0.f, c.offset} : Vector2{c.offset, 0.f};
            // Places the content directly, bypassing the scroll setter, so the getter has to
            // derive its value from the content's position.
            s->content->SetAnchoredPosition(p);
            const float read = verticalList ? s->verticalNormalizedPosition() : s->horizontalNormalizedPosition();
            EXPECT_NEAR(read, c.normalized, 1e-4f) << "offset " << c.offset << (verticalList ? " v" : " h");
        }
        s->gameObject()->transform()->Parent()->gameObject()->SetActive(false);
    }
}

TEST_F(ScrollRectTest, FlingGlidesOnAndTheVelocityDecaysByTheRatePerSecond) {
    TrackedScrollRect* s = MakeList(true);
    // Finger up by 200 px over four frames: the content follows from where the drag began (the first
    // 50 px step is what started it), then glides on from the release frame.
    Drag(kCenter, kCenter + Vector2{0.f, 200.f}, 4, 0);
    // Stops the test here if too few moves came, since the next line copies the first four.
    ASSERT_GE(s->moves.size(), 5u);
    const std::vector<Vector2> dragged(s->moves.begin(), s->moves.begin() + 4);
    EXPECT_EQ(dragged, (std::vector<Vector2>{{0.f, 0.f}, {0.f, 50.f}, {0.f, 100.f}, {0.f, 150.f}}));
    // The last drag move reached 150; anything beyond it comes from the glide.
    EXPECT_GT(Along(s), 150.f);
    ASSERT_GT(s->velocity().y, 0.f);

    // The rate is what remains of the velocity after one second, so one frame keeps rate to the
    // power of the frame time.
    const float keep = std::pow(s->decelerationRate, static_cast<float>(kDt));
    float lastVelocity = s->velocity().y;
    float lastOffset = Along(s);
    int frames = 0;
    for (; frames < 600 && s->velocity().y != 0.f; ++frames) {
        Step();
        // On the last frame the velocity drops straight to zero, where neither the decay ratio nor
        // further movement applies.
        if (s->velocity().y == 0.f) {
            break;
        }
        EXPECT_NEAR(s->velocity().y, lastVelocity * keep, 1e-2f) << "frame " << frames;
        EXPECT_GT(Along(s), lastOffset);
        lastVelocity = s->velocity().y;
        lastOffset = Along(s);
    }
    EXPECT_GT(frames, 10);
    EXPECT_LT(frames, 600) << "the glide never stopped";
    const float stoppedAt = Along(s);
    Step(10);
    EXPECT_EQ(Along(s), stoppedAt);
}

TEST_F(ScrollRectTest, ElasticPullsBackAndClampedStopsAtTheEdge) {
    struct Case {
        ScrollRect::MovementType type;
        bool pastEdgeWhileDragging;
    };
    for (const Case c :
         {Case{ScrollRect::MovementType::Elastic, true}, Case{ScrollRect::MovementType::Clamped, false}}) {
        ScrollRect* s = MakeList(true);
        s->movementType = c.type;
        float lowest = 0.f;
        // Tracks the furthest point during the drag; by the end both movement types rest at the
        // edge and could not be told apart.
        s->onValueChanged.AddListener([&](Vector2) { lowest = std::min(lowest, Along(s)); });
        // Pull the content down past its top edge.
        Drag(kCenter, kCenter - Vector2{0.f, 300.f}, 3, 0);
        EXPECT_EQ(lowest < -1.f, c.pastEdgeWhileDragging);
        // Time enough for the elastic pull to bring the content back; the clamped list is already
        // there.
        Step(120);
        EXPECT_NEAR(Along(s), 0.f, 0.5f);
        EXPECT_EQ(s->velocity().y, 0.f);
        s->gameObject()->transform()->Parent()->gameObject()->SetActive(false);
    }
}

TEST_F(ScrollRectTest, StopMovementEndsTheGlide) {
    ScrollRect* s = MakeList(true);
    // Starts a glide without any pointer input.
    s->SetVelocity({0.f, 2000.f});
    Step();
    const float moved = Along(s);
    EXPECT_GT(moved, 0.f);
    s->StopMovement();
    Step(5);
    // Exact equality: not even a remainder of the velocity may be applied after the stop.
    EXPECT_EQ(Along(s), moved);
}

TEST_F(ScrollRectTest, NormalizedPositionTweensThroughTheSetter) {
    ScrollRect* s = MakeList(true);
    // A new list stands at 1, its top, so halfway through a linear second it should read 0.5.
    DOVerticalNormalizedPos(s, 0.f, 1.f).SetEase(Ease::Linear);
    engine.StepSeconds(0.5);
    EXPECT_NEAR(s->verticalNormalizedPosition(), 0.5f, 0.02f);
    // Goes past the one second duration, so the tween must land exactly on its end value, offset
    // 1000.
    engine.StepSeconds(0.6);
    EXPECT_NEAR(Along(s), 1000.f, 0.01f);
    DOKill(s);
}

} // namespace
