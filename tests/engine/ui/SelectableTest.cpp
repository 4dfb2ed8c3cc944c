/*
 * Checks that a button's interactable answer follows the CanvasGroups above it. Each case builds a
 * small screen, lets the button settle for a frame, changes a group or the hierarchy, and reads
 * the answer both at once and a frame later.
 */
#include "WidgetFixture.h"

#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include <functional>

using namespace eng;

namespace {

constexpr Vector2 kCenter{540.f, 960.f};
constexpr Vector2 kScreen{1080.f, 1920.f};

class SelectableTest : public WidgetFixture {};

// canvas / outer (group) / inner / button, and beside them a panel whose group forbids interaction.
struct Screen {
    // Members are initialised in the order they are declared, and each uses ones before it as
    // parent or owner, so the fields below must keep their order.
    explicit Screen(SelectableTest& f)
        : canvas(f.MakeCanvas("Canvas")->transform()),
          outer(SelectableTest::MakeRect("outer", canvas, kCenter, kScreen)),
          inner(SelectableTest::MakeRect("inner", outer, kCenter, kScreen)),
          side(SelectableTest::MakeRect("side", canvas, kCenter, kScreen)),
          outerGroup(outer->gameObject()->AddComponent<CanvasGroup>()),
          sideGroup(side->gameObject()->AddComponent<CanvasGroup>()), button(f.MakeButton("button", inner, kCenter)) {
        sideGroup->SetInteractable(false);
    }
    // Takes the whole tree with it, including a button moved to the side panel, so cases do not
    // overlap.
    ~Screen() { Object::DestroyImmediate(canvas->gameObject()); }
    Transform* canvas;
    Transform* outer;
    Transform* inner;
    Transform* side;
    CanvasGroup* outerGroup;
    CanvasGroup* sideGroup;
    Button* button;
};

// Buttons keep what the groups above allow between frames; every change must show at once.
TEST_F(SelectableTest, WhatTheGroupsAllowIsReadRightTheFrameItChanges) {
    struct Case {
        const char* what;
        std::function<void(Screen&)> setup;
        std::function<void(Screen&)> change;
        bool before;
        bool after;
    };
    auto nothing = [](Screen&) {};
    auto outerForbids = [](Screen& s) { s.outerGroup->SetInteractable(false); };
    const Case cases[] = {
        {"the group above turns interaction off", nothing, outerForbids, true, false},
        {"moved under a group that forbids it", nothing, [](Screen& s) { s.button->transform()->SetParent(s.side); },
         true, false},
        {"moved out from under it", [](Screen& s) { s.button->transform()->SetParent(s.side); },
         [](Screen& s) { s.button->transform()->SetParent(s.inner); }, false, true},
        {"a forbidding group is added above", nothing,
         [](Screen& s) { s.inner->gameObject()->AddComponent<CanvasGroup>()->SetInteractable(false); }, true, false},
        {"the forbidding group is disabled", outerForbids, [](Screen& s) { s.outerGroup->SetEnabled(false); }, false,
         true},
        {"the forbidding group is destroyed", outerForbids, [](Screen& s) { Object::Destroy(s.outerGroup); }, false,
         true},
        {"a group below ignores the forbidding one", outerForbids,
         [](Screen& s) { s.inner->gameObject()->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true); }, false,
         true},
        {"the forbidding group is disabled while everything is hidden", outerForbids,
         [](Screen& s) {
             // The group changes while the button is inactive, so turning it back on must not
             // bring back the old answer.
             s.outer->gameObject()->SetActive(false);
             s.outerGroup->SetEnabled(false);
             s.outer->gameObject()->SetActive(true);
         },
         false, true},
    };
    for (const Case& c : cases) {
        Screen s(*this);
        c.setup(s);
        // A frame passes so the button has worked out its answer for the starting state; a stale
        // one would then show after the change.
        Step();
        ASSERT_EQ(s.button->IsInteractable(), c.before) << c.what;
        c.change(s);
        // No frame has run since the change, so the answer cannot wait for the next update.
        EXPECT_EQ(s.button->IsInteractable(), c.after) << c.what;
        Step();
        EXPECT_EQ(s.button->IsInteractable(), c.after) << c.what;
        // Checked after the step: the selection state must agree with the answer, being Disabled
        // exactly when interaction is forbidden.
        EXPECT_EQ(s.button->currentSelectionState() == Selectable::SelectionState::Disabled, !c.after) << c.what;
    }
}

} // namespace
