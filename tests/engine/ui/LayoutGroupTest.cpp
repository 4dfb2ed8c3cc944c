/*
 * Checks where row, column and grid groups put their children, what sizes groups and text report
 * to a fitter, and when a layout pass runs at all. The placement tests build a group, add
 * children, run a pass by force or by stepping a frame, and compare rects in the group's space,
 * with the origin at its centre and y upwards. The rebuild tests step frames and read the
 * layoutRebuilds count from UIService. They need a quiet frame first, or a pass still owed by the
 * setup would be counted against the change.
 */
#include "CanvasFixture.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace eng;

namespace {

struct Sizes {
    // Filled by position, width before height, as min, preferred and flexible: {-1, 50, -1, -1,
    // 40, 0} prefers 50 x 40. -1 leaves a value unset, while 0 is a real value, such as no share
    // of the surplus.
    float minW = -1, prefW = -1, flexW = -1, minH = -1, prefH = -1, flexH = -1;
};

class LayoutGroupTest : public CanvasFixture {
protected:
    RectTransform* MakeGroupRect(Vector2 size) { return MakeRect("Group", nullptr, size); }

    // sizeDelta is the child's own rect. It shows in the result when the group leaves sizes to its
    // children; where the group controls them, the LayoutElement values decide and the default 10
    // x 10 is overwritten.
    RectTransform* AddChild(RectTransform* group, const Sizes& s, Vector2 sizeDelta = {10.f, 10.f}) {
        RectTransform* rt = MakeRect("Child" + std::to_string(group->ChildCount()), group, sizeDelta);
        auto* le = rt->gameObject()->AddComponent<LayoutElement>();
        le->SetMinWidth(s.minW);
        le->SetPreferredWidth(s.prefW);
        le->SetFlexibleWidth(s.flexW);
        le->SetMinHeight(s.minH);
        le->SetPreferredHeight(s.prefH);
        le->SetFlexibleHeight(s.flexH);
        return rt;
    }

    static void ExpectChildRects(const std::vector<RectTransform*>& children, const std::vector<Rect>& expected,
                                 const std::string& what) {
        // Guards the indexing below. A failed ASSERT returns from this helper, not from the test
        // that called it.
        ASSERT_EQ(children.size(), expected.size());
        for (size_t i = 0; i < children.size(); ++i) {
            ExpectRectNear(RectInParent(children[i]), expected[i], what + " child " + std::to_string(i));
        }
    }
};

struct RowCase {
    const char* name;
    float width;
    bool controlSize;
    bool forceExpandWidth;
    bool reverse;
    TextAnchor alignment;
    std::vector<Rect> expected; // in the group's space; the group is centred on the origin, 100 high
};

TEST_F(LayoutGroupTest, HorizontalGroupPlacesChildrenByMinPreferredAndFlexibleSizes) {
    // Padding of 10 left and 20 right leaves -140 to 130 in the 300 wide row, and two gaps of 10
    // leave 250 for widths. The preferred 50 + 60 + 40 = 150 leaves 100 over, so the middle child
    // gets 160. The children's top is 50 - 5 = 45, and a height of 30 puts y at 15.
    const RowCase cases[] = {
        // Preferred total 200 of 300: the one flexible child takes the 100 left.
        {"flexible takes the surplus",
         300,
         true,
         false,
         false,
         TextAnchor::UpperLeft,
         {{-140, 15, 50, 30}, {-80, 15, 160, 30}, {90, 15, 40, 30}}},
        // Forced expansion makes every child flexible by 1.
        {"force expand shares the surplus",
         300,
         true,
         true,
         false,
         TextAnchor::UpperLeft,
         {{-140, 15, 83.333f, 30}, {-46.667f, 15, 93.333f, 30}, {56.667f, 15, 73.333f, 30}}},
        // 150 lies 4/9 of the way from the min total (110) to the preferred total (200).
        {"squeezed between min and preferred",
         150,
         true,
         false,
         false,
         TextAnchor::UpperLeft,
         {{-65, 15, 33.333f, 30}, {-21.667f, 15, 43.333f, 30}, {31.667f, 15, 23.333f, 30}}},
        // Without size control the children keep their own sizes and the block is centred.
        {"own sizes, centred",
         300,
         false,
         false,
         false,
         TextAnchor::MiddleCenter,
         {{-90, -5, 40, 20}, {-40, -5, 50, 20}, {20, -5, 60, 20}}},
        {"reversed",
         300,
         true,
         false,
         true,
         TextAnchor::UpperLeft,
         {{80, 15, 50, 30}, {-90, 15, 160, 30}, {-140, 15, 40, 30}}},
    };
    for (const RowCase& c : cases) {
        RectTransform* group = MakeGroupRect({c.width, 100.f});
        auto* row = group->gameObject()->AddComponent<HorizontalLayoutGroup>();
        row->SetPadding({10, 20, 5, 15});
        row->SetSpacing(10.f);
        // Squeezed children go the same share of the way from min to preferred: 20 + 4/9 x 30 =
        // 33.333, 30 + 4/9 x 30 = 43.333, 10 + 4/9 x 30 = 23.333. With control off the block is 40
        // + 50 + 60 and two gaps, 170 in 270, so centring starts it at -140 + 50 = -90.
        row->SetChildControlWidth(c.controlSize);
        row->SetChildControlHeight(c.controlSize);
        // Forcing raises a flexible width of 0 to 1, so the surplus of 100 splits into three times
        // 33.333 and the preferred 50 becomes 83.333. Unforced, the child with flexible width 1
        // takes it all.
        row->SetChildForceExpandWidth(c.forceExpandWidth);
        // With expansion off and flexible heights of 0, controlled children stay 30 high and don't
        // fill the 80 between the paddings.
        row->SetChildForceExpandHeight(false);
        row->SetReverseArrangement(c.reverse);
        row->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> children = {
            AddChild(group, {20, 50, 0, -1, 30, 0}, {40, 20}),
            AddChild(group, {30, 60, 1, -1, 30, 0}, {50, 20}),
            AddChild(group, {10, 40, 0, -1, 30, 0}, {60, 20}),
        };
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        ExpectChildRects(children, c.expected, c.name);
        Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutGroupTest, VerticalGroupSkipsInactiveAndIgnoredChildrenAndReportsItsSize) {
    RectTransform* group = MakeGroupRect({200.f, 300.f});
    auto* column = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({5, 15, 10, 20});
    column->SetSpacing(5.f);
    column->SetChildForceExpandHeight(false); // widths keep the default forced expansion
    RectTransform* a = AddChild(group, {-1, 50, -1, -1, 40, 0});
    RectTransform* hidden = AddChild(group, {-1, 60, -1, -1, 50, 0});
    hidden->gameObject()->SetActive(false);
    // The one child laid out with a flexible height above 0: 300 less 30 padding, 5 spacing and
    // the preferred 40 + 60 leaves 165, which makes b 225 high.
    RectTransform* b = AddChild(group, {-1, 80, -1, -1, 60, 2});
    RectTransform* ignored = AddChild(group, {-1, 90, -1, -1, 90, 0});
    ignored->gameObject()->GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // Taken before the frame, since the pass has to leave the ignored child where it was.
    const Rect ignoredBefore = RectInParent(ignored);

    engine.Step(1.0 / 60); // the layout phase rebuilds what is dirty

    ExpectChildRects({a, b}, {{-95, 100, 180, 40}, {-95, -130, 180, 225}}, "column");
    ExpectRectNear(RectInParent(ignored), ignoredBefore, "ignored child");
    EXPECT_NEAR(LayoutUtility::GetPreferredHeight(group), 10 + 20 + 40 + 5 + 60, 0.01f);
    // The widest child taking part is b with 80. The hidden 60 and the ignored 90 stay out;
    // counting the ignored one would give 110.
    EXPECT_NEAR(LayoutUtility::GetPreferredWidth(group), 80 + 20, 0.01f);

    // Showing the hidden child re-lays the column in the next frame without anyone asking.
    hidden->gameObject()->SetActive(true);
    engine.Step(1.0 / 60);
    // The shown child takes 50 and one more gap takes 5, so the surplus falls from 165 to 110 and
    // b to 170 high, with its lower edge still at -130.
    ExpectChildRects({a, hidden, b}, {{-95, 100, 180, 40}, {-95, 45, 180, 50}, {-95, -130, 180, 170}}, "shown");
}

// Nothing is checked per frame: an unchanged column is never laid out again, and each change to its children
// (added, removed, moved, shown, hidden, destroyed) lays it out once in the next frame.
TEST_F(LayoutGroupTest, AColumnIsLaidOutAgainOnlyWhenItsChildrenChange) {
    RectTransform* group = MakeGroupRect({200.f, 300.f});
    auto* column = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetChildForceExpandHeight(false);
    RectTransform* a = AddChild(group, {-1, 50, -1, -1, 40, 0});
    RectTransform* b = AddChild(group, {-1, 50, -1, -1, 60, 0});
    RectTransform* c = AddChild(group, {-1, 50, -1, -1, 80, 0});
    RectTransform* outside = MakeRect("Outside", nullptr, {10.f, 10.f});
    const UIService& ui = engine.Service<UIService>();
    // Steps one frame and returns the passes it ran. Two calls in a row tell a single rebuild from
    // one that recurs.
    auto relayouts = [&] {
        engine.Step(1.0 / 60);
        return ui.LastFrameStats().layoutRebuilds;
    };
    // This frame does the pass owed by building the column; the next one has to be quiet before
    // any count means something.
    relayouts();
    ASSERT_EQ(relayouts(), 0);
    // The top edge of the first place, which stays the same whichever child stands there.
    const float topOfA = RectInParent(a).YMax();

    struct Row {
        const char* label;
        std::function<void()> change;
        std::vector<RectTransform*> order; // top to bottom afterwards
    };
    // The rows run on one column, each starting from the tree the one before left: a comes back
    // behind b because it's appended, and b is gone at the end. Changing their sequence changes
    // the expected orders.
    const Row rows[] = {
        {"b hidden", [&] { b->gameObject()->SetActive(false); }, {a, c}},
        {"b shown", [&] { b->gameObject()->SetActive(true); }, {a, b, c}},
        {"c moved first", [&] { c->SetAsFirstSibling(); }, {c, a, b}},
        {"a moved out", [&] { a->SetParent(outside, false); }, {c, b}},
        {"a moved back in", [&] { a->SetParent(group, false); }, {c, b, a}},
        // Destroy lands at the end of a frame; the column follows in the next.
        {"b destroyed",
         [&] {
             Object::Destroy(b->gameObject());
             engine.Step(1.0 / 60);
         },
         {c, a}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        row.change();
        EXPECT_EQ(relayouts(), 1);
        EXPECT_EQ(relayouts(), 0);
        // With no padding or spacing set, each child's top has to meet the bottom of the one
        // before it, so this checks the order without spelling out heights.
        float top = topOfA;
        for (RectTransform* child : row.order) {
            EXPECT_NEAR(RectInParent(child).YMax(), top, 0.01f) << child->Name();
            top = RectInParent(child).YMin();
        }
    }
}

// A screen that redraws in place asks for its layout at once, but only a change since the last layout costs
// a pass: a change in the tree, inside a nested group or above it lays the tree out now (and the frame
// doesn't again), anything else leaves it as it was.
TEST_F(LayoutGroupTest, ARebuildIfDirtyLaysOutOnlyATreeThatChanged) {
    struct Case {
        const char* label;
        bool targetInner; // ask for the nested column rather than the whole one
        std::function<void(RectTransform* a, RectTransform* b, RectTransform* c, RectTransform* other)> change;
        bool laidOut;
        int frameRebuilds; // in the frame after the call
    };
    // laidOut tells whether the call itself ran a pass, frameRebuilds what was left for the frame.
    // True with 0 means the call dealt with the change; false with 1 means the change lay in
    // another tree and waited.
    const Case cases[] = {
        {"nothing changed", false, [](auto*, auto*, auto*, auto*) {}, false, 0},
        {"another column changed", false,
         [](auto*, auto*, auto*, RectTransform* other) {
             other->GetComponent<LayoutElement>()->SetPreferredHeight(70.f);
         },
         false, 1},
        {"a child hidden", false, [](auto*, RectTransform* b, auto*, auto*) { b->gameObject()->SetActive(false); },
         true, 0},
        {"a child grew", false,
         [](RectTransform* a, auto*, auto*, auto*) { a->GetComponent<LayoutElement>()->SetPreferredHeight(70.f); },
         true, 0},
        {"a child of the nested column grew", false,
         [](auto*, auto*, RectTransform* c, auto*) { c->GetComponent<LayoutElement>()->SetPreferredHeight(70.f); },
         true, 0},
        // The whole column waits for the frame; the nested one is laid out now all the same.
        {"the column above changed", true,
         [](RectTransform* a, auto*, auto*, auto*) { a->GetComponent<LayoutElement>()->SetPreferredHeight(70.f); },
         true, 1},
    };
    const UIService& ui = engine.Service<UIService>();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.label);
        RectTransform* group = MakeGroupRect({200.f, 300.f});
        auto* column = group->gameObject()->AddComponent<VerticalLayoutGroup>();
        column->SetChildForceExpandHeight(false);
        RectTransform* a = AddChild(group, {-1, 50, -1, -1, 40, 0});
        RectTransform* b = AddChild(group, {-1, 50, -1, -1, 60, 0});
        RectTransform* inner = AddChild(group, {-1, 50, -1, -1, 80, 0});
        auto* nested = inner->gameObject()->AddComponent<VerticalLayoutGroup>();
        nested->SetChildForceExpandHeight(false);
        // c sits a level below group, so it can show that a change inside the nested column counts
        // for the whole one.
        RectTransform* c = AddChild(inner, {-1, 50, -1, -1, 30, 0});
        RectTransform* otherGroup = MakeGroupRect({200.f, 300.f});
        otherGroup->gameObject()->AddComponent<VerticalLayoutGroup>();
        RectTransform* other = AddChild(otherGroup, {-1, 50, -1, -1, 40, 0});
        // The first frame lays out the new groups, the second shows that nothing is still owed.
        engine.Step(1.0 / 60);
        engine.Step(1.0 / 60);
        ASSERT_EQ(ui.LastFrameStats().layoutRebuilds, 0);

        RectTransform* target = k.targetInner ? inner : group;
        // The probe has to be a direct child of the target, because a group places its own
        // children.
        RectTransform* probe = k.targetInner ? c : a;
        const Rect placed = RectInParent(probe);
        // Moved by hand, which no layout hears of: only a pass puts it back.
        probe->SetAnchoredPosition(probe->anchoredPosition() + Vector2{500.f, 500.f});
        k.change(a, b, c, other);
        LayoutRebuilder::RebuildLayoutIfDirty(target);
        // The hand move shifted x by 500, so the left edge alone tells whether a pass put the
        // probe back.
        EXPECT_EQ(std::abs(RectInParent(probe).XMin() - placed.XMin()) < 0.01f, k.laidOut);
        engine.Step(1.0 / 60);
        EXPECT_EQ(ui.LastFrameStats().layoutRebuilds, k.frameRebuilds);
        Object::DestroyImmediate(group->gameObject());
        Object::DestroyImmediate(otherGroup->gameObject());
    }
}

struct GridCase {
    const char* name;
    GridLayoutGroup::Constraint constraint;
    int count;
    GridLayoutGroup::Corner corner;
    GridLayoutGroup::Axis axis;
    TextAnchor alignment;
    Rect first, second, last; // children 0, 1 and 4 in the group's space
};

TEST_F(LayoutGroupTest, GridPlacesCellsByCornerAxisConstraintAndAlignment) {
    using G = GridLayoutGroup;
    // Padding leaves 300 x 200, starting at {-150, 100} and going down. Flexible fits two columns,
    // as three need 3 x 100 + 2 x 5 = 310, so child 4 opens the third row at y = 50 - 2 x 60 =
    // -70. Three fixed columns overflow by 10, and centring splits that between both sides, so x
    // begins at -155.
    const GridCase cases[] = {
        {"flexible: two columns fit",
         G::Constraint::Flexible,
         2,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::UpperLeft,
         {-150, 50, 100, 50},
         {-45, 50, 100, 50},
         {-150, -70, 100, 50}},
        {"three columns, centred block",
         G::Constraint::FixedColumnCount,
         3,
         G::Corner::UpperLeft,
         G::Axis::Horizontal,
         TextAnchor::MiddleCenter,
         {-155, 5, 100, 50},
         {-50, 5, 100, 50},
         {-50, -55, 100, 50}},
        {"two rows, from the lower right, down first",
         G::Constraint::FixedRowCount,
         2,
         G::Corner::LowerRight,
         G::Axis::Vertical,
         TextAnchor::UpperLeft,
         {60, -10, 100, 50},
         {60, 50, 100, 50},
         {-150, -10, 100, 50}},
    };
    for (const GridCase& c : cases) {
        RectTransform* group = MakeGroupRect({320.f, 220.f});
        auto* grid = group->gameObject()->AddComponent<GridLayoutGroup>();
        grid->SetPadding({10, 10, 10, 10});
        grid->SetCellSize({100.f, 50.f});
        grid->SetSpacing({5.f, 10.f});
        grid->SetConstraint(c.constraint);
        grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        // Along the vertical axis five cells in two rows fill three columns. From the lower right,
        // child 0 is at the bottom of the right column, child 1 above it, and child 4 at the
        // bottom of the left one, at x = 60 - 2 x 105 = -150.
        grid->SetStartAxis(c.axis);
        grid->SetChildAlignment(c.alignment);
        std::vector<RectTransform*> cells;
        for (int i = 0; i < 5; ++i) {
            // The cell size of 100 x 50 replaces these 7 x 7 rects.
            cells.push_back(MakeRect("Cell", group, {7.f, 7.f}));
        }
        LayoutRebuilder::ForceRebuildLayoutImmediate(group);
        ExpectRectNear(RectInParent(cells[0]), c.first, std::string(c.name) + " first");
        ExpectRectNear(RectInParent(cells[1]), c.second, std::string(c.name) + " second");
        ExpectRectNear(RectInParent(cells[4]), c.last, std::string(c.name) + " last");
        // The two sizes go by different column counts: the preferred width assumes a nearly square
        // block, while the height follows the two columns that fit the current width.
        if (c.constraint == G::Constraint::Flexible) {
            EXPECT_NEAR(LayoutUtility::GetPreferredWidth(group), 20 + 3 * 105 - 5, 0.01f);  // ceil(sqrt(5)) columns
            EXPECT_NEAR(LayoutUtility::GetPreferredHeight(group), 20 + 3 * 60 - 10, 0.01f); // 3 rows of 2
        }
        Object::DestroyImmediate(group->gameObject());
    }
}

TEST_F(LayoutGroupTest, ContentSizeFitterFollowsItsContentFrameByFrame) {
    RectTransform* list = MakeGroupRect({100.f, 10.f});
    auto* column = list->gameObject()->AddComponent<VerticalLayoutGroup>();
    column->SetPadding({0, 0, 6, 6});
    column->SetSpacing(4.f);
    column->SetChildForceExpandHeight(false);
    auto* fitter = list->gameObject()->AddComponent<ContentSizeFitter>();
    // The axes follow different sizes: the height takes the preferred one, the width the minimum.
    // The rows ask for min widths of 70, 80 and 90, so the list narrows from 100 to 90.
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::MinSize);
    std::vector<RectTransform*> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(AddChild(list, {70.f + 10.f * static_cast<float>(i), -1, -1, -1, 30, -1}));
    }
    engine.Step(1.0 / 60);
    // 12 of padding, three rows of 30 and two gaps of 4 make 110, up from the 10 it was created
    // with.
    EXPECT_NEAR(list->rect().height, 12 + 3 * 30 + 2 * 4, 0.01f);
    EXPECT_NEAR(list->rect().width, 90.f, 0.01f); // the widest min width

    AddChild(list, {-1, -1, -1, -1, 30, -1});
    engine.Step(1.0 / 60);
    EXPECT_NEAR(list->rect().height, 12 + 4 * 30 + 3 * 4, 0.01f);

    // Two kinds of change share one frame: the hidden row takes its 30 and a gap of 4 with it, and
    // the other row grows by 20, so 144 becomes 130.
    rows[0]->gameObject()->SetActive(false);
    rows[1]->gameObject()->GetComponent<LayoutElement>()->SetPreferredHeight(50.f);
    engine.Step(1.0 / 60);
    EXPECT_NEAR(list->rect().height, 12 + 50 + 30 + 30 + 2 * 4, 0.01f);
}

TEST_F(LayoutGroupTest, TextSuppliesItsPreferredSizeToAFitter) {
    RectTransform* label = MakeRect("Label", nullptr, {100.f, 10.f});
    auto* text = label->gameObject()->AddComponent<Text>();
    text->SetFontSize(20);
    // Overflow keeps a line whole whatever the rect's width, so the starting 100, narrower than
    // the 110 the text needs, can't break it in two.
    text->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    // Hello world is 11 characters; with the tags counted it would be 18, and the width 180
    // instead of 110.
    text->SetText("Hello <b>world</b>"); // markup takes no room
    auto* fitter = label->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    engine.Step(1.0 / 60);
    // The headless estimate: half the font size per character, one font size per line.
    EXPECT_NEAR(label->rect().width, 11 * 10.f, 0.01f);
    EXPECT_NEAR(label->rect().height, 20.f, 0.01f);

    // The longest line sets the width, 6 characters in world! against 5 in Hello, and the second
    // line doubles the height.
    text->SetText("Hello\nworld!");
    engine.Step(1.0 / 60);
    EXPECT_NEAR(label->rect().width, 6 * 10.f, 0.01f);
    EXPECT_NEAR(label->rect().height, 40.f, 0.01f);
}

} // namespace
