#include "game/ui_common/RecycleScrollRect.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui_common/TestSlot.h"

#include "engine/ui/WidgetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A list whose view is viewSize, with slots of slotSize (pivot at the centre), bound to TestSlot rows that
// show their item index. Binds are counted.
class RecycleScrollRectTest : public WidgetFixture {
protected:
    RecycleScrollRect* MakeList(bool verticalList, int div, eng::Vector2 viewSize = {900.f, 1000.f},
                                eng::Vector2 slotSize = {300.f, 100.f}) {
        eng::Canvas* canvas = MakeCanvas("Canvas");
        eng::RectTransform* view = MakeRect("List", canvas->transform(), {540.f, 960.f}, viewSize);
        list = view->gameObject()->AddComponent<RecycleScrollRect>();
        // Made in code, the list woke before these were set: both axes by hand.
        list->horizontal = !verticalList;
        list->vertical = verticalList;
        list->DivCnt = div;
        list->inertia = true;
        eng::RectTransform* content = Rt(eng::RectTransform::CreateObject("Content", view));
        // Vertical lists hang from the top centre, horizontal ones from the top left.
        const eng::Vector2 corner = verticalList ? eng::Vector2{0.5f, 1.f} : eng::Vector2{0.f, 1.f};
        content->SetAnchors(corner, corner);
        content->SetPivot(corner);
        content->SetAnchoredPosition({});
        list->content = content;

        eng::RectTransform* slot = MakeRect("Slot", canvas->transform(), {0.f, 0.f}, slotSize);
        slot->gameObject()->AddComponent<eng::Image>();
        slot->gameObject()->AddComponent<eng::Button>();
        slot->gameObject()->AddComponent<TestSlot>();
        eng::RectTransform::CreateObject("Label", slot)->AddComponent<eng::Text>();
        slot->gameObject()->SetActive(false);
        slotTemplate = slot->gameObject();

        list->AddListener([this](int index, eng::GameObject* go) {
            ++binds;
            ASSERT_LT(index, count) << "a slot was bound past the data";
            ASSERT_GE(index, 0);
            go->GetComponent<TestSlot>()->Set(index * 10, index);
        });
        Step();
        return list;
    }
    void Build(int n) {
        count = n;
        list->SetSlotObject(slotTemplate, n);
    }
    int Line() const { return list->horizontal ? -list->DataIndex() : list->DataIndex(); }
    eng::RectTransform* Content() const { return list->content.Get(); }

    // Ordinal i from the front shows item D x L + i; a slot is active exactly when that item exists.
    void ExpectInvariants(const std::string& where) {
        ASSERT_TRUE(list->IsBuilt()) << where;
        const auto& pool = list->GetSlotList();
        auto it = pool.begin();
        while (it != pool.end() && it->Get() != list->FrontSlot()) {
            ++it;
        }
        ASSERT_NE(it, pool.end()) << where;
        const int base = list->DIV() * Line();
        bool seenInactive = false;
        for (size_t i = 0; i < pool.size(); ++i) {
            eng::GameObject* slot = it->Get();
            const int item = base + static_cast<int>(i);
            ASSERT_EQ(slot->activeSelf(), item < count) << where << " ordinal " << i;
            if (item < count) {
                ASSERT_FALSE(seenInactive) << where;
                ASSERT_EQ(slot->GetComponent<TestSlot>()->Index(), item) << where << " ordinal " << i;
            } else {
                seenInactive = true;
            }
            if (++it == pool.end()) {
                it = pool.begin();
            }
        }
    }

    RecycleScrollRect* list = nullptr;
    eng::GameObject* slotTemplate = nullptr;
    int count = 0;
    int binds = 0;
};

struct PoolCase {
    const char* label;
    bool verticalList;
    int div;
    eng::Vector2 view;
    int items;
    size_t pool;
};

TEST_F(RecycleScrollRectTest, PoolSizesFollowTheView) {
    const PoolCase cases[] = {
        {"one column, 10 rows visible", true, 1, {900, 1000}, 1000, 13},
        {"three columns, 10 rows visible", true, 3, {900, 1000}, 1000, 36},
        {"a wide grid of 15 columns", true, 15, {900, 1000}, 1000, 180},
        {"one row, 3 columns visible", false, 1, {900, 1000}, 1000, 6},
        {"two rows across", false, 2, {900, 1000}, 1000, 10},
        {"fewer items than the pool", true, 3, {900, 1000}, 7, 7},
    };
    for (const PoolCase& c : cases) {
        SCOPED_TRACE(c.label);
        MakeList(c.verticalList, c.div, c.view);
        Build(c.items);
        EXPECT_EQ(list->GetSlotList().size(), c.pool);
        ExpectInvariants(c.label);
        eng::Object::DestroyImmediate(list->gameObject()->Parent());
    }
}

TEST_F(RecycleScrollRectTest, RebuildsReuseThePoolAndOnlyEverGrowIt) {
    MakeList(true, 3);
    Build(7);
    EXPECT_EQ(list->GetSlotList().size(), 7u);
    Build(100);
    EXPECT_EQ(list->GetSlotList().size(), 36u);
    ExpectInvariants("grown");
    Build(5);
    EXPECT_EQ(list->GetSlotList().size(), 36u);
    ExpectInvariants("shrunk");
    Build(0);
    EXPECT_FALSE(list->IsBuilt());
    for (const auto& slot : list->GetSlotList()) {
        EXPECT_FALSE(slot->activeSelf());
    }
    list->SetIndex(3);
    list->SetIndexTween(3, 0.2f);
    list->CalculatePosition();
    EXPECT_FALSE(list->IsBuilt());
}

// A fling from the top to the end of 10,000 items and back, checked after every frame.
TEST_F(RecycleScrollRectTest, AFlingThroughTenThousandItemsKeepsEverySlotRight) {
    MakeList(true, 3);
    Build(10000);
    ExpectInvariants("built");
    const size_t pool = list->GetSlotList().size();
    const int children = Content()->gameObject()->ChildCount();
    float maxLine = 0.f;
    for (float velocity : {800000.f, -800000.f}) {
        // Off the edge first: at the end a spring holds the content (it never quite settles at coordinates
        // this large) and would take the new velocity over.
        if (velocity < 0.f) {
            Content()->SetAnchoredPosition({0.f, 330000.f});
        }
        Step();
        ExpectInvariants("before the fling");
        list->SetVelocity({0.f, velocity});
        for (int frame = 0; frame < 300; ++frame) {
            Step();
            ExpectInvariants("frame " + std::to_string(frame));
            maxLine = std::max(maxLine, static_cast<float>(Line()));
            ASSERT_EQ(list->GetSlotList().size(), pool);
            ASSERT_EQ(Content()->gameObject()->ChildCount(), children);
        }
    }
    // The fling overshoots the end (its lines beyond the data stay hidden) and settles where the last line,
    // with one item (10,000 = 3 x 3,333 + 1), closes a view 10 rows high; the way back ends at the top.
    EXPECT_GT(maxLine, 3324.f);
    EXPECT_EQ(Line(), 0);
}

TEST_F(RecycleScrollRectTest, FocusJumpsAndGlidesToAClampedLine) {
    MakeList(true, 3);
    Build(10000);
    EXPECT_EQ(list->ClampIndex(-5), 0);
    EXPECT_EQ(list->ClampIndex(100000), 3324);
    list->SetIndex(500);
    EXPECT_EQ(Line(), 500);
    EXPECT_FLOAT_EQ(Content()->anchoredPosition().y, 50000.f);
    ExpectInvariants("jumped");

    list->SetIndexTween(100, 0.5f);
    for (int frame = 0; frame < 40; ++frame) {
        Step();
        ExpectInvariants("gliding " + std::to_string(frame));
    }
    EXPECT_EQ(Line(), 100);
    EXPECT_FLOAT_EQ(Content()->anchoredPosition().y, 10000.f);

    list->SetIndexTween(7, 0.f); // no duration: a jump
    EXPECT_EQ(Line(), 7);
    list->Refresh();
    EXPECT_EQ(Line(), 0);
    ExpectInvariants("refreshed");

    EXPECT_EQ(list->GetSlotLocalPosition(2).y, -250.f);
}

TEST_F(RecycleScrollRectTest, ShortContentClampsEveryIndexToZero) {
    MakeList(true, 3);
    Build(12);
    EXPECT_EQ(list->ClampIndex(3), 0);
}

TEST_F(RecycleScrollRectTest, AReversedListGrowsUpwardFromTheBottom) {
    MakeList(true, 1);
    list->Reverse = true;
    // A reversed list is anchored at the bottom of its view.
    Content()->SetAnchors({0.5f, 0.f}, {0.5f, 0.f});
    Build(100);
    EXPECT_FLOAT_EQ(Content()->anchoredPosition().y, 0.f);
    EXPECT_EQ(Content()->pivot().y, 0.f);
    eng::GameObject* front = list->FrontSlot();
    EXPECT_GT(front->transform()->LocalPosition().y, 0.f);
    EXPECT_EQ(list->GetSlotLocalPosition(1).y, 150.f);
    Content()->SetAnchoredPosition({0.f, -350.f});
    list->CalculatePosition();
    EXPECT_EQ(list->DataIndex(), 3);
    ExpectInvariants("scrolled");
}

TEST_F(RecycleScrollRectTest, AHorizontalListRecyclesColumnsLeftward) {
    MakeList(false, 1);
    Build(50);
    Content()->SetAnchoredPosition({-1250.f, 0.f});
    list->CalculatePosition();
    EXPECT_EQ(list->DataIndex(), -4);
    ExpectInvariants("scrolled left");
    Content()->SetAnchoredPosition({-300.f, 0.f});
    list->CalculatePosition();
    EXPECT_EQ(list->DataIndex(), -1);
    ExpectInvariants("back");
    list->SetIndex(10);
    EXPECT_EQ(list->DataIndex(), -10);
    EXPECT_FLOAT_EQ(Content()->anchoredPosition().x, -3000.f);
    ExpectInvariants("jumped");
}

TEST_F(RecycleScrollRectTest, AZeroPitchBuildsNothingAndABadDivisorCountsAsOne) {
    MakeList(true, 0, {900.f, 1000.f}, {300.f, 0.f});
    eng::ScopedLogCapture log;
    Build(100);
    EXPECT_FALSE(list->IsBuilt());
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    list->CalculatePosition();
    Step(3);
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
    EXPECT_EQ(list->DIV(), 1);

    eng::Object::DestroyImmediate(list->gameObject()->Parent());
    MakeList(true, 0);
    Build(100);
    EXPECT_EQ(list->GetSlotList().size(), 13u);
    ExpectInvariants("divisor 0");
}

TEST_F(RecycleScrollRectTest, ATapOnASlotReachesTheClickListener) {
    MakeList(true, 1);
    std::vector<int> tapped;
    list->AddClickListener([&](eng::GameObject* slot) { tapped.push_back(slot->GetComponent<TestSlot>()->Index()); });
    Build(100);
    Step();
    // The second row sits 150 units below the top of the 1000-unit view centred at 960.
    Tap({540.f, 960.f + 500.f - 150.f});
    EXPECT_EQ(tapped, std::vector<int>{1});
}

} // namespace
