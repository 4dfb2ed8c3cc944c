/*
 * Checks the layout helpers by their figures: rows and columns that pack their children, a size
 * clamp, a padding switch and a grid that centres its last row. MakeLine builds a switched-off
 * line with a packer on it; a test sets the packer's fields, switches the line on and steps a
 * frame before reading positions. The children are kept in the fixture in creation order, which is
 * also the packing order unless reversed. The other helpers are built in place and mostly react
 * without a frame.
 */
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/ui_common/CenterGridLayoutGroup.h"
#include "game/ui_common/LayoutArrange.h"
#include "game/ui_common/UILimitSize.h"
#include "game/ui_common/UIRePositionX.h"
#include "game/ui_common/UIRePositionY.h"

#include "engine/ui/CanvasFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class LayoutHelpersTest : public CanvasFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
    // A row (or column) of children of the given lengths along the axis, all with pivot p along it.
    template <class Packer>
    Packer* MakeLine(const std::vector<float>& lengths, float pivot, bool alongX = true) {
        // Each line gets a canvas of its own, so destroying that canvas removes the whole line.
        eng::Canvas* canvas = MakeCanvas();
        eng::RectTransform* line = MakeRect("Line", canvas->transform(), {10.f, 10.f});
        // Off while it is being built, so the packer is not enabled before its children and
        // settings are in place. The caller has to switch it on.
        line->gameObject()->SetActive(false);
        auto* packer = line->gameObject()->AddComponent<Packer>();
        for (size_t i = 0; i < lengths.size(); ++i) {
            const eng::Vector2 size = alongX ? eng::Vector2{lengths[i], 20.f} : eng::Vector2{20.f, lengths[i]};
            eng::RectTransform* child = MakeRect("Child" + std::to_string(i), line, size);
            child->SetPivot(alongX ? eng::Vector2{pivot, 0.5f} : eng::Vector2{0.5f, pivot});
            // The 7 across the axis is there to show later that packing leaves that coordinate
            // alone.
            child->SetAnchoredPosition({0.f, 7.f});
            // Appended, never reset here: a test that builds several lines must clear the list
            // itself.
            children.push_back(child);
        }
        return packer;
    }
    std::vector<float> Xs() const {
        std::vector<float> out;
        for (auto* c : children) {
            out.push_back(c->anchoredPosition().x);
        }
        return out;
    }
    std::vector<eng::RectTransform*> children;
};

struct RowCase {
    const char* label;
    UIRePositionX::E_POS_DIR dir;
    float pivot;
    bool hideFirst;
    std::vector<float> xs; // the hidden child keeps 0
    // Excludes the start padding: 100 + 5 + 50 + 5 + 80 = 240, although the packing starts at 10.
    float width;
};

TEST_F(LayoutHelpersTest, RowFiguresBothWaysAndWithAHiddenFirstChild) {
    using Dir = UIRePositionX::E_POS_DIR;
    const RowCase cases[] = {
        {"right, centre pivots", Dir::RIGHT, 0.5f, false, {60.f, 140.f, 210.f}, 240.f},
        {"right, first hidden", Dir::RIGHT, 0.5f, true, {0.f, 40.f, 110.f}, 140.f},
        {"left, centre pivots", Dir::LEFT, 0.5f, false, {-60.f, -140.f, -210.f}, 240.f},
        {"left, left pivots", Dir::LEFT, 0.f, false, {-110.f, -165.f, -250.f}, 240.f},
    };
    // With centre pivots to the right: 10 + 50 = 60, 10 + 100 + 5 + 25 = 140, 10 + 155 + 5 + 40 =
    // 210. With the first child hidden, the second still has its spacing in front: 10 + 5 + 25 =
    // 40, and the width is 5 + 50 + 5 + 80 = 140. To the left with left pivots, the first child
    // spans -10 to -110 and is placed by its far edge.
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.label);
        // The pointers of the previous case belong to objects destroyed at the end of the loop.
        children.clear();
        auto* row = MakeLine<UIRePositionX>({100.f, 50.f, 80.f}, c.pivot);
        row->dir = c.dir;
        row->startPadding = 10.f;
        row->spacing = 5.f;
        if (c.hideFirst) {
            children[0]->gameObject()->SetActive(false);
            children[0]->SetAnchoredPosition({0.f, 7.f});
        }
        row->gameObject()->SetActive(true);
        Frames(1);
        EXPECT_EQ(Xs(), c.xs);
        EXPECT_FLOAT_EQ(Rt(row)->sizeDelta().x, c.width);
        EXPECT_FLOAT_EQ(children[1]->anchoredPosition().y, 7.f) << "y is left alone";
        eng::Object::DestroyImmediate(row->gameObject()->Parent());
    }
}

TEST_F(LayoutHelpersTest, HidingAChildRepacksWithinAFrameAndTheOuterRowFollows) {
    auto* inner = MakeLine<UIRePositionX>({100.f, 50.f, 80.f}, 0.5f);
    inner->startPadding = 10.f;
    inner->spacing = 5.f;
    // The row and a 40-wide tag side by side in an outer row.
    eng::RectTransform* outerRect = MakeRect("Outer", Rt(inner)->Parent(), {10.f, 10.f});
    outerRect->gameObject()->SetActive(false);
    auto* outer = outerRect->gameObject()->AddComponent<UIRePositionX>();
    // Goes under the outer row before the tag is made, because the order of the children decides
    // who is packed first.
    Rt(inner)->SetParent(outerRect, false);
    eng::RectTransform* tag = MakeRect("Tag", outerRect, {40.f, 20.f});
    inner->gameObject()->SetActive(true);
    outerRect->gameObject()->SetActive(true);
    Frames(1);
    ASSERT_FLOAT_EQ(Rt(inner)->sizeDelta().x, 240.f);
    EXPECT_FLOAT_EQ(Rt(inner)->anchoredPosition().x, 120.f);
    // The outer row has no padding or spacing set: the inner row's 240 plus half of the tag's 40.
    EXPECT_FLOAT_EQ(tag->anchoredPosition().x, 260.f);
    EXPECT_FLOAT_EQ(Rt(outer)->sizeDelta().x, 280.f);

    children[1]->gameObject()->SetActive(false);
    // One frame has to be enough for both levels: the inner row shrinks to 100 + 5 + 80 = 185 and
    // the tag moves to 185 + 20 = 205.
    Frames(1);
    EXPECT_FLOAT_EQ(children[2]->anchoredPosition().x, 155.f); // 10 + 100 + 5 + 40
    EXPECT_FLOAT_EQ(Rt(inner)->sizeDelta().x, 185.f);
    EXPECT_FLOAT_EQ(tag->anchoredPosition().x, 205.f);

    // A child added later is watched from the next re-pack on.
    eng::RectTransform* added = MakeRect("Added", Rt(inner), {30.f, 20.f});
    inner->UpdatePosition();
    // Padding, the packed width so far, one spacing and half of the new child's 30. Hiding the
    // child brings the width back to 185.
    EXPECT_FLOAT_EQ(added->anchoredPosition().x, 10.f + 185.f + 5.f + 15.f);
    added->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_FLOAT_EQ(Rt(inner)->sizeDelta().x, 185.f);
}

TEST_F(LayoutHelpersTest, AColumnPacksDownwardAndUpward) {
    auto* column = MakeLine<UIRePositionY>({40.f, 60.f}, 0.5f, false);
    column->spacing = 10.f;
    column->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_FLOAT_EQ(children[0]->anchoredPosition().y, -20.f);
    // 40 for the first child, 10 of spacing and half of 60 make 80, negative because the column
    // grows downward.
    EXPECT_FLOAT_EQ(children[1]->anchoredPosition().y, -80.f);
    EXPECT_FLOAT_EQ(Rt(column)->sizeDelta().y, 110.f);
    column->dir = UIRePositionY::E_POS_DIR::UP;
    column->isReverse = true;
    column->UpdatePosition();
    // Reversed, the last child is packed first: half of 60 is 30, then 60 + 10 + 20 = 90 for the
    // other one.
    EXPECT_FLOAT_EQ(children[1]->anchoredPosition().y, 30.f);
    EXPECT_FLOAT_EQ(children[0]->anchoredPosition().y, 90.f);
}

TEST_F(LayoutHelpersTest, SizeLimitsClampAndTheMinimumWins) {
    eng::RectTransform* rect = MakeRect("Box", MakeCanvas()->transform(), {1200.f, -5.f});
    auto* limit = rect->gameObject()->AddComponent<UILimitSize>();
    // Clamped as soon as the component is added, by its default limits: 1200 comes down to 1000
    // and -5 up to 0.
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 1000.f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 0.f);
    limit->minSize = {50.f, 600.f};
    limit->maxSize = {80.f, 500.f};
    // The y limits contradict each other, minimum 600 over maximum 500. The minimum is applied
    // last, so 10 ends as 600; x simply rises to 50.
    rect->SetSizeDelta({10.f, 10.f});
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 50.f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 600.f);
    // Validation settles the conflict the other way: the minimum is lowered to the maximum, and
    // the box is clamped again to 500.
    limit->OnValidate();
    EXPECT_FLOAT_EQ(limit->minSize.y, 500.f);
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 500.f);
}

TEST_F(LayoutHelpersTest, AHiddenIconDropsTheRowsSidePaddingForGood) {
    eng::RectTransform* rowRect = MakeRect("Row", MakeCanvas()->transform(), {300.f, 50.f});
    rowRect->gameObject()->SetActive(false);
    auto* row = rowRect->gameObject()->AddComponent<eng::HorizontalLayoutGroup>();
    row->SetPadding({20, 30, 4, 6});
    auto* icon = MakeRect("Icon", rowRect, {40.f, 40.f})->gameObject()->AddComponent<eng::Image>();
    auto* arrange = rowRect->gameObject()->AddComponent<LayoutArrange>();
    // Both references are set while the row is off, so they are in place when the component is
    // enabled.
    arrange->layout = row;
    arrange->icon = icon;
    rowRect->gameObject()->SetActive(true);
    EXPECT_EQ(row->padding().left, 20);
    icon->gameObject()->SetActive(false);
    // Switching the row off and on enables the component again, which is when it is expected to
    // notice the hidden icon.
    rowRect->gameObject()->SetActive(false);
    rowRect->gameObject()->SetActive(true);
    EXPECT_EQ(row->padding().left, 0);
    EXPECT_EQ(row->padding().right, 0);
    EXPECT_EQ(row->padding().top, 4);
    icon->gameObject()->SetActive(true);
    rowRect->gameObject()->SetActive(false);
    rowRect->gameObject()->SetActive(true);
    // The old 20 is not remembered: showing the icon again does not bring the side padding back.
    EXPECT_EQ(row->padding().left, 0);
}

TEST_F(LayoutHelpersTest, TheCentringGridCentresAnIncompleteLastRow) {
    // 340 is exactly three cells of 100 and two gaps of 20, so full rows have no slack to centre.
    eng::RectTransform* gridRect = MakeRect("Grid", MakeCanvas()->transform(), {340.f, 340.f});
    auto* grid = gridRect->gameObject()->AddComponent<CenterGridLayoutGroup>();
    grid->SetCellSize({100.f, 100.f});
    grid->SetSpacing({20.f, 20.f});
    grid->SetConstraint(eng::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(3);
    grid->SetChildAlignment(eng::TextAnchor::UpperCenter);
    std::vector<eng::RectTransform*> cells;
    for (int i = 0; i < 7; ++i) {
        cells.push_back(MakeRect("Cell" + std::to_string(i), gridRect, {10.f, 10.f}));
    }
    // Lays out at once, so the positions can be read without stepping a frame.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(gridRect);
    // Rows of 3, 3 and 1; the single cell sits under the middle one.
    EXPECT_FLOAT_EQ(cells[0]->anchoredPosition().x, 50.f);
    EXPECT_FLOAT_EQ(cells[2]->anchoredPosition().x, 290.f);
    // Column centres are 50, 170 and 290. Cell 6 is alone in its row and lands at 170; packed from
    // the left it would be at 50.
    EXPECT_FLOAT_EQ(cells[6]->anchoredPosition().x, cells[4]->anchoredPosition().x);
    // One row lower is a cell height plus a gap: 100 + 20.
    EXPECT_FLOAT_EQ(cells[6]->anchoredPosition().y, cells[3]->anchoredPosition().y - 120.f);
    EXPECT_FLOAT_EQ(cells[3]->anchoredPosition().x, cells[0]->anchoredPosition().x);
}

} // namespace
