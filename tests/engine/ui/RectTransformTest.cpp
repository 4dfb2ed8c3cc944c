/*
 * Checks the layout arithmetic of RectTransform: anchors, pivot, anchored position and size delta
 * go in, and local rects, world corners and change signals come out. The tests hang rects under
 * one shared 400 x 300 parent, so expected numbers can be worked out by hand from its edges at
 * ±200 and ±150. Later tests resize or move that parent and watch what reaches the rects below:
 * new sizes, listener calls, recomputed anchored positions and subtree stamps.
 */
#include "CanvasFixture.h"

#include "engine/core/Behaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace eng;

namespace {

class RectTransformTest : public CanvasFixture {
protected:
    RectTransformTest() {
        // Created without a parent of its own, so until a test moves or scales it, local
        // coordinates inside it equal world ones.
        parent = Rt(RectTransform::CreateObject("Parent"));
        parent->SetSizeDelta({400.f, 300.f}); // centred on the origin: (-200, -150) .. (200, 150)
    }
    RectTransform* parent = nullptr;
};

// One row holds the four placement inputs plus the pivot, then what they must yield. The rect is
// relative to the pivot, while the corners also include where the pivot lands in the parent.
struct PlacementCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect rect;                  // local, around the pivot
    Vector2 worldMin, worldMax; // bottom-left and top-right world corners
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveRectAndWorldCorners) {
    const PlacementCase cases[] = {
        {"point centre",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {10, 20},
         {100, 50},
         {-50, -25, 100, 50},
         {-40, -5},
         {60, 45}},
        {"point top-left", {0, 1}, {0, 1}, {0, 1}, {5, -5}, {100, 50}, {0, -50, 100, 50}, {-195, 95}, {-95, 145}},
        {"stretch all, inset",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -10},
         {-190, -145, 380, 290},
         {-190, -145},
         {190, 145}},
        {"stretch along the bottom",
         {0, 0},
         {1, 0},
         {.5f, 0},
         {0, 10},
         {0, 40},
         {-200, 0, 400, 40},
         {-200, -140},
         {200, -100}},
        {"partial stretch, pivot top-right",
         {.25f, .5f},
         {.75f, 1},
         {1, 1},
         {0, 0},
         {0, 0},
         {-200, -150, 200, 150},
         {-100, 0},
         {100, 150}},
    };
    for (const PlacementCase& c : cases) {
        // Rects from earlier rows stay under the parent; a row's result depends on the parent
        // alone, so siblings do not disturb it.
        RectTransform* rt = Rt(RectTransform::CreateObject(c.name, parent));
        rt->SetPivot(c.pivot);
        rt->SetPlacement(c.anchorMin, c.anchorMax, c.anchoredPosition, c.sizeDelta);
        ExpectRectNear(rt->rect(), c.rect, c.name);
        Vector3 corners[4];
        rt->GetWorldCorners(corners);
        EXPECT_NEAR(corners[0].x, c.worldMin.x, 0.01f) << c.name;
        EXPECT_NEAR(corners[0].y, c.worldMin.y, 0.01f) << c.name;
        EXPECT_NEAR(corners[2].x, c.worldMax.x, 0.01f) << c.name;
        EXPECT_NEAR(corners[2].y, c.worldMax.y, 0.01f) << c.name;
        // Corners go bottom-left, top-left, top-right, bottom-right.
        EXPECT_NEAR(corners[1].x, c.worldMin.x, 0.01f) << c.name;
        EXPECT_NEAR(corners[1].y, c.worldMax.y, 0.01f) << c.name;
    }
}

TEST_F(RectTransformTest, NestedRectsFollowScaleAndParentResize) {
    // Scale and offset are both set so that a world corner comes out right only if the parent's
    // scale is applied before its position.
    parent->SetLocalScale({2.f, 2.f, 1.f});
    parent->SetPosition({100.f, 50.f, 0.f});
    RectTransform* panel = Rt(RectTransform::CreateObject("Panel", parent));
    panel->SetPlacement({0, 0}, {1, 1}, {}, {-20.f, -20.f}); // 380 x 280, inset 10
    // The {1, 0} acts as both anchor and pivot: the corner's own bottom-right must coincide with
    // the panel's. A centred pivot would put it 20 units further right.
    RectTransform* corner = MakeRect("Corner", panel, {40.f, 20.f}, {1.f, 0.f});
    Vector3 c[4];
    corner->GetWorldCorners(c);
    // Panel's bottom-right in parent space is (190, -140); doubled and moved by (100, 50).
    EXPECT_NEAR(c[3].x, 100.f + 2.f * 190.f, 0.01f);
    EXPECT_NEAR(c[3].y, 50.f + 2.f * -140.f, 0.01f);
    EXPECT_NEAR(c[1].x - c[0].x, 0.f, 0.01f);
    EXPECT_NEAR(c[2].x - c[1].x, 80.f, 0.01f); // 40 wide at scale 2

    // Growing the parent stretches the panel and carries the corner along with its anchor.
    parent->SetSizeDelta({600.f, 300.f});
    // 600 minus the 20 of inset. The panel's right edge is now at 290 in parent space, which the
    // corner check below doubles and shifts to 680.
    EXPECT_NEAR(panel->rect().width, 580.f, 0.01f);
    corner->GetWorldCorners(c);
    EXPECT_NEAR(c[3].x, 100.f + 2.f * 290.f, 0.01f);
    // Its two anchors coincide, so the anchor span is zero and its width comes from sizeDelta
    // alone.
    EXPECT_NEAR(corner->rect().width, 40.f, 0.01f);
}

// The offsets are the distances of the rect's corners from the anchor box, a second view of the
// same state. sizeDelta is offsetMax minus offsetMin, and anchoredPosition is offsetMin plus pivot
// times sizeDelta: x gives -30 - 10 = -40, then 10 + 0.5 * -40 = -10.
TEST_F(RectTransformTest, OffsetsAndEdgeHelpersAgreeWithSizeDelta) {
    RectTransform* rt = Rt(RectTransform::CreateObject("Child", parent));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({10.f, 20.f});
    rt->SetOffsetMax({-30.f, -40.f});
    EXPECT_EQ(rt->sizeDelta(), (Vector2{-40.f, -60.f}));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{-10.f, -10.f}));
    EXPECT_EQ(rt->offsetMin(), (Vector2{10.f, 20.f}));
    EXPECT_EQ(rt->offsetMax(), (Vector2{-30.f, -40.f}));
    // The left edge is -200 + 10 and the right edge 200 - 30, so the width is 360; likewise -150 +
    // 20 and 150 - 40 give a height of 240.
    ExpectRectNear(RectInParent(rt), {-190.f, -130.f, 360.f, 240.f}, "offsets");

    // The anchors still span the parent's 400 units, so a width of 100 has to be stored as a
    // sizeDelta of 100 - 400 = -300.
    rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100.f);
    EXPECT_NEAR(rt->rect().width, 100.f, 0.01f);
    EXPECT_NEAR(rt->sizeDelta().x, -300.f, 0.01f);

    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10.f, 50.f);
    // The expected x is read back from the rect, so the check covers the vertical placement, with
    // its bottom at 90, and the size, whose width must survive a vertical edit.
    ExpectRectNear(RectInParent(rt), {RectInParent(rt).x, 150.f - 10.f - 50.f, 100.f, 50.f}, "top edge");
    rt->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 5.f, 30.f);
    EXPECT_NEAR(RectInParent(rt).x, -195.f, 0.01f);
}

// Counts the notifications that a component receives through the listener interface, separately
// from callbacks registered on the RectTransform.
class DimensionCounter : public Behaviour, public IRectTransformDimensionsListener {
public:
    int calls = 0;
    void OnRectTransformDimensionsChange() override { ++calls; }
};

TEST_F(RectTransformTest, DimensionChangesReachComponentsAndCallbacksOnlyWhenTheSizeChanges) {
    RectTransform* stretched = Rt(RectTransform::CreateObject("Stretched", parent));
    stretched->SetPlacement({0, 0}, {1, 1}, {}, {});
    RectTransform* fixed = MakeRect("Fixed", parent, {50.f, 50.f});
    // The counters are added after placement, so the sizes set up above are not counted.
    auto* stretchedCounter = stretched->gameObject()->AddComponent<DimensionCounter>();
    auto* fixedCounter = fixed->gameObject()->AddComponent<DimensionCounter>();
    int callbacks = 0;
    // The id is the handle for removal below. The lambda refers to locals of this test, so it must
    // not be called after they go.
    const int id = stretched->AddDimensionsChangedListener([&](RectTransform& r) {
        ++callbacks;
        EXPECT_EQ(&r, stretched);
    });

    // Only the parent is edited: the stretched child grows from 400 to 500 wide, while the fixed
    // one keeps 50 x 50 and must hear nothing.
    parent->SetSizeDelta({500.f, 300.f});
    EXPECT_EQ(stretchedCounter->calls, 1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(fixedCounter->calls, 0);

    stretched->SetAnchoredPosition({5.f, 5.f}); // a move is no resize
    parent->SetSizeDelta({500.f, 300.f});       // nor is the same size again
    EXPECT_EQ(stretchedCounter->calls, 1);

    stretched->RemoveDimensionsChangedListener(id);
    parent->SetSizeDelta({520.f, 300.f});
    // Removing the callback leaves the component's notification working, so the two counts part
    // here.
    EXPECT_EQ(stretchedCounter->calls, 2);
    EXPECT_EQ(callbacks, 1);
}

// The anchored position is the pivot's local position minus the anchor reference. At local (-150,
// 100) against (-200, 150) that is (50, -50), with z carried over unchanged.
TEST_F(RectTransformTest, MovingTheTransformDirectlyUpdatesTheAnchoredPosition) {
    RectTransform* rt = MakeRect("Child", parent, {50.f, 50.f}, {0.f, 1.f});
    rt->SetLocalPosition({-150.f, 100.f, 3.f});
    // Top-left anchor reference is (-200, 150).
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{50.f, -50.f}));
    EXPECT_EQ(rt->anchoredPosition3D().z, 3.f);
    rt->SetPosition({0.f, 0.f, 0.f});
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{200.f, -150.f}));
    // Re-parenting keeps the world position, so the anchored position is recomputed against the new parent.
    RectTransform* other = MakeRect("Other", nullptr, {100.f, 100.f}, {0.5f, 0.5f}, {300.f, 0.f});
    rt->SetParent(other, true);
    EXPECT_NEAR(rt->Position().x, 0.f, 0.01f);
    EXPECT_NEAR(rt->anchoredPosition().x, -300.f + 50.f, 0.01f); // other's top-left x is 250
}

TEST_F(RectTransformTest, InstantiateCopiesThePlacement) {
    RectTransform* rt = Rt(RectTransform::CreateObject("Child", parent));
    rt->SetPivot({0.f, 1.f});
    // Uneven values on both axes, so that a lost or swapped field shows. They give the rect (-197,
    // -166, 390, 170) in the parent: 400 - 10 wide, 150 + 20 high, top edge at 4.
    rt->SetPlacement({0.f, 0.f}, {1.f, 0.5f}, {3.f, 4.f}, {-10.f, 20.f});
    GameObject* copy = GameObject::Instantiate(rt->gameObject(), parent);
    RectTransform* c = Rt(copy);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->anchorMax(), (Vector2{1.f, 0.5f}));
    EXPECT_EQ(c->pivot(), (Vector2{0.f, 1.f}));
    ExpectRectNear(RectInParent(c), RectInParent(rt), "copy");
}

// A panel's subtree stamp moves with every change under it that alters what it covers, and with nothing else.
TEST_F(RectTransformTest, TheSubtreeStampMovesWithEveryChangeUnderItAndOnlyThen) {
    // Built afresh for each case, because edits may destroy, hide or re-parent the leaf.
    struct Tree {
        RectTransform* panel;
        RectTransform* part;
        RectTransform* leaf;
        RectTransform* other; // a neighbouring panel under the same parent
    };
    struct Case {
        const char* name;
        std::function<void(Tree&)> edit;
        bool panelMoves;
        bool otherMoves;
    };
    const std::vector<Case> cases{
        {"a leaf moves",
         [](Tree& t) {
             t.leaf->SetAnchoredPosition({5.f, 0.f});
         },
         true, false},
        {"a leaf is resized",
         [](Tree& t) {
             t.leaf->SetSizeDelta({30.f, 10.f});
         },
         true, false},
        {"a leaf gets its own size again",
         [](Tree& t) {
             // The same size that the leaf is built with below, so the setter runs but nothing
             // changes.
             t.leaf->SetSizeDelta({20.f, 10.f});
         },
         false, false},
        {"a leaf hides", [](Tree& t) { t.leaf->gameObject()->SetActive(false); }, true, false},
        {"a part gets a child", [](Tree& t) { RectTransform::CreateObject("New", t.part); }, true, false},
        {"a leaf goes", [](Tree& t) { Object::DestroyImmediate(t.leaf->gameObject()); }, true, false},
        {"a leaf moves to the other panel", [](Tree& t) { t.leaf->SetParent(t.other, false); }, true, true},
        {"the parent above both moves",
         [this](Tree&) {
             // The move lies above both panels, not under them. The parent keeps it for later
             // cases, which is harmless as stamps are compared within one case.
             parent->SetAnchoredPosition({1.f, 1.f});
         },
         false, false},
        {"the other panel is resized",
         [](Tree& t) {
             t.other->SetSizeDelta({70.f, 70.f});
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t;
        t.panel = MakeRect("Panel", parent, {100.f, 50.f});
        t.part = MakeRect("Part", t.panel, {40.f, 20.f});
        t.leaf = MakeRect("Leaf", t.part, {20.f, 10.f});
        t.other = MakeRect("Other", parent, {60.f, 60.f});
        // Read once the whole tree stands, since adding children moves the stamp too.
        const uint64_t panelBefore = t.panel->SubtreeChangeStamp();
        const uint64_t otherBefore = t.other->SubtreeChangeStamp();
        c.edit(t);
        // Compares for difference only; the tests do not rely on how far a stamp moves.
        EXPECT_EQ(t.panel->SubtreeChangeStamp() != panelBefore, c.panelMoves);
        EXPECT_EQ(t.other->SubtreeChangeStamp() != otherBefore, c.otherMoves);
        Object::DestroyImmediate(t.panel->gameObject());
        // Destroyed as well as the panel, because one edit hands the leaf over to it.
        Object::DestroyImmediate(t.other->gameObject());
    }
}

} // namespace
