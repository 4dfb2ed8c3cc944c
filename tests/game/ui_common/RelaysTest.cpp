/*
 * These tests drive small UI helper components through the widget fixture and check only what
 * shows from outside: recorded clicks, active flags, raycast flags and log lines. Buttons from
 * MakeButton add their name to the fixture's shared clicks list, so a tap can be traced to the
 * button that answered it. The animation tests skip playback and call the hooks directly with
 * hand-made events and states. Where a component acts over frames, the order of Step and the calls
 * around it is part of the test.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/base/Log.h"
#include "engine/ui/Toggle.h"
#include "game/framework/IFloatingUI.h"
#include "game/ui_common/AnimatorListener.h"
#include "game/ui_common/Disable2DRaycast.h"
#include "game/ui_common/FloatingUIStateMachine.h"
#include "game/ui_common/ObjectActiveFollowComponent.h"
#include "game/ui_common/TooltipClose.h"
#include "game/ui_common/UIClickRaycastFilter.h"

#include "engine/ui/WidgetFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class RelaysTest : public WidgetFixture {};

// A screen button with the pass-through filter over a world-canvas button at the same place.
struct Overlap {
    eng::Button* screen = nullptr;
    eng::Button* world = nullptr;
};

// The condition of the world button when the tap comes. Only Live hands it the click; each of the
// other three leaves the click with the screen button.
enum class WorldState { Live, Disabled, NotInteractable, Absent };

class ClickPassThroughTest : public WidgetFixture, public ::testing::WithParamInterface<WorldState> {};

// The screen canvas sorts above the world canvas (10 over 0) and both buttons share one position,
// so without the filter the tap would belong to the screen button.
TEST_P(ClickPassThroughTest, AWorldButtonBehindTakesTheClick) {
    eng::Canvas* worldCanvas = MakeCanvas("WorldCanvas", 0);
    eng::Canvas* screenCanvas = MakeCanvas("MainCanvas", 10);
    eng::Button* world = MakeButton("world", worldCanvas->transform(), {540, 960});
    eng::Button* screen = MakeButton("screen", screenCanvas->transform(), {540, 960});
    auto* filter = screen->gameObject()->AddComponent<UIClickRaycastFilter>();
    // Assigned before the Step below, by the end of which the filter has taken over the button's
    // click.
    filter->worldRaycaster = worldCanvas->GetComponent<eng::GraphicRaycaster>();
    switch (GetParam()) {
    case WorldState::Live:
        break;
    case WorldState::Disabled:
        world->SetEnabled(false);
        break;
    case WorldState::NotInteractable:
        world->SetInteractable(false);
        break;
    case WorldState::Absent:
        world->gameObject()->SetActive(false);
        break;
    }
    // Listeners added after the take-over run on every click besides it.
    Step();
    int later = 0;
    screen->onClick.AddListener([&] { ++later; });

    Tap({540, 960});
    // The list holds exactly one name, so this also fails if both buttons answer the same tap.
    // With Live the screen button's own recorded click must be gone, not merely joined by the
    // world one.
    const std::vector<std::string> expected =
        GetParam() == WorldState::Live ? std::vector<std::string>{"world"} : std::vector<std::string>{"screen"};
    EXPECT_EQ(clicks, expected);
    // The late listener runs once in all four states, so handing the click on replaces the earlier
    // listeners but does not swallow the click itself.
    EXPECT_EQ(later, 1);
}

INSTANTIATE_TEST_SUITE_P(WorldButton, ClickPassThroughTest,
                         ::testing::Values(WorldState::Live, WorldState::Disabled, WorldState::NotInteractable,
                                           WorldState::Absent),
                         [](const ::testing::TestParamInfo<WorldState>& state) {
                             // GoogleTest needs a unique name of letters, digits or underscores
                             // for each parameter. A new WorldState needs a case here, or it ends
                             // up as "Unknown", and two such values would clash.
                             switch (state.param) {
                             case WorldState::Live:
                                 return std::string("Live");
                             case WorldState::Disabled:
                                 return std::string("Disabled");
                             case WorldState::NotInteractable:
                                 return std::string("NotInteractable");
                             case WorldState::Absent:
                                 return std::string("Absent");
                             }
                             return std::string("Unknown");
                         });

// The filter is present but its worldRaycaster is left null, which must leave the button's
// recorded click in place.
TEST_F(RelaysTest, WithoutAWorldRaycasterTheButtonKeepsItsOwnClick) {
    eng::Canvas* screenCanvas = MakeCanvas("MainCanvas", 10);
    eng::Button* screen = MakeButton("screen", screenCanvas->transform(), {540, 960});
    screen->gameObject()->AddComponent<UIClickRaycastFilter>();
    Tap({540, 960});
    EXPECT_EQ(clicks, std::vector<std::string>{"screen"});
}

TEST_F(RelaysTest, AnimatorKeysArePassedByName) {
    auto* listener = eng::GameObject::Create("Model")->AddComponent<AnimatorListener>();
    std::vector<std::string> keys;
    // The final list has no second "Result", which shows that a key sent before aniEvent is set is
    // dropped and not queued for later.
    listener->AnimatonEvent("Result"); // no callback yet: nothing
    listener->aniEvent = [&](const std::string& key) { keys.push_back(key); };
    listener->AnimatonEvent("Result");
    listener->AnimatonEventKey(ConfigEnums::E_ANIMATION_EVENT_KEY::CHARACTER_DEATH);
    // 7 has no enumerator name, so the key falls back to the number as text, "7".
    listener->AnimatonEventKey(static_cast<ConfigEnums::E_ANIMATION_EVENT_KEY>(7));
    eng::AnimationEvent fromClip;
    fromClip.functionName = "AnimatonEventKey";
    // A clip event carries the key as a plain integer: 2 arrives in the callback as
    // "CHARACTER_BAZOOKA".
    fromClip.intParameter = 2;
    EXPECT_TRUE(listener->OnAnimationEvent(fromClip));
    fromClip.functionName = "SomethingElse";
    // An unknown function name returns false and adds no key, which is why the list below ends
    // with four entries.
    EXPECT_FALSE(listener->OnAnimationEvent(fromClip));
    EXPECT_EQ(keys, (std::vector<std::string>{"Result", "CHARACTER_DEATH", "7", "CHARACTER_BAZOOKA"}));
}

// A floating widget whose methods do nothing. If the panel goes inactive, the state hook did it
// and not the widget's own Hide.
class FakeFloating : public eng::Component, public IFloatingUI {
public:
    void Init(eng::Transform*, bool, bool) override {}
    void Hide() override {}
    void CB_HideAni() override {}
};

TEST_F(RelaysTest, LeavingHideSwitchesOffOnlyFloatingPanels) {
    eng::GameObject* panel = eng::GameObject::Create("Panel");
    auto* animator = panel->AddComponent<eng::Animator>();
    auto* hook = panel->AddComponent<FloatingUIStateMachine>();
    eng::AnimatorStateInfo show;
    show.name = "Show";
    eng::AnimatorStateInfo hide;
    hide.name = "Hide";

    // The three exits change one condition at a time: Hide without a widget, Show with one, Hide
    // with one. The widget is added after the first exit, so the hook must not remember that it
    // once found none.
    hook->OnStateExit(*animator, hide, 0); // no floating widget here
    EXPECT_TRUE(panel->activeSelf());
    panel->AddComponent<FakeFloating>();
    hook->OnStateExit(*animator, show, 0);
    EXPECT_TRUE(panel->activeSelf());
    hook->OnStateExit(*animator, hide, 0);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(RelaysTest, RaycastCleanUpUndoesExactlyWhatItSwitchedOff) {
    eng::Canvas* canvas = MakeCanvas("Popup");
    eng::GameObject* root = canvas->gameObject();
    auto* tool = root->AddComponent<Disable2DRaycast>();
    root->AddComponent<eng::Image>(); // the tool's own object: spared
    eng::Image* deco = MakeImage("Deco", canvas->transform(), {100, 100}, {10, 10});
    // Same place, size and parent as Deco but another name, and it must keep its raycast flag.
    eng::Image* dim = MakeImage("Dim", canvas->transform(), {100, 100}, {10, 10});
    // Off before the tool runs. It must still be off after the undo, so the tool has to remember
    // which images it changed and cannot simply switch everything on.
    eng::Image* off = MakeImage("AlreadyOff", canvas->transform(), {100, 100}, {10, 10});
    off->raycastTarget = false;
    eng::Button* button = MakeButton("Btn", canvas->transform(), {300, 300});
    eng::Image* label = MakeImage("Icon", button->transform(), {0, 0}, {5, 5});
    eng::Image* toggleFace = MakeImage("Face", canvas->transform(), {0, 0}, {5, 5});
    toggleFace->gameObject()->AddComponent<eng::Toggle>();
    // The counterpart of Icon: an image below a button may lose its flag, while one below a toggle
    // keeps it.
    eng::Image* toggleChild = MakeImage("Check", toggleFace->transform(), {0, 0}, {5, 5});
    eng::Image* hidden = MakeImage("Hidden", canvas->transform(), {0, 0}, {5, 5});
    hidden->gameObject()->SetActive(false);

    // No Step may come between here and the undo. The tool removes itself from its object within
    // two steps, as the next test checks, so it would be gone before UndoRaycast is called.
    eng::ScopedLogCapture log;
    tool->SetRaycastDisable();
    // One message for the whole pass, although several images are switched off.
    EXPECT_EQ(log.Count(" Raycast 체크 해제 "), 1);
    EXPECT_FALSE(deco->raycastTarget);
    EXPECT_TRUE(dim->raycastTarget);
    EXPECT_TRUE(root->GetComponent<eng::Image>()->raycastTarget);
    EXPECT_TRUE(button->GetComponent<eng::Image>()->raycastTarget); // carries the button
    EXPECT_TRUE(button->image() == nullptr || !label->raycastTarget);
    EXPECT_TRUE(toggleChild->raycastTarget); // under a toggle
    EXPECT_FALSE(hidden->raycastTarget);     // inactive ones count too

    tool->UndoRaycast();
    EXPECT_EQ(log.Count(" Raycast 체크 취소한거 되돌리기! "), 1);
    EXPECT_TRUE(deco->raycastTarget);
    EXPECT_TRUE(hidden->raycastTarget);
    // The undo skips what the tool did not change: this flag was false beforehand and stays false.
    EXPECT_FALSE(off->raycastTarget);
    EXPECT_TRUE(label->raycastTarget);
}

TEST_F(RelaysTest, RaycastCleanUpFindsNothingUnderADimOnlyPopup) {
    eng::Canvas* canvas = MakeCanvas("Root");
    auto* tool = canvas->gameObject()->AddComponent<Disable2DRaycast>();
    eng::Image* dim = MakeImage("Dim", canvas->transform(), {0, 0}, {5, 5});
    eng::ScopedLogCapture log;
    tool->SetRaycastDisable();
    // With nothing to switch off the tool logs a different message, again once, and leaves the
    // image alone.
    EXPECT_EQ(log.Count(" 해제할 Raycast가 없음 "), 1);
    EXPECT_TRUE(dim->raycastTarget);
    // The running game has no use for it.
    Step(2);
    EXPECT_EQ(canvas->GetComponent<Disable2DRaycast>(), nullptr);
}

TEST_F(RelaysTest, TooltipClosesOnPressAndActivationIsLogged) {
    eng::Canvas* canvas = MakeCanvas("Canvas");
    eng::Image* area = MakeImage("Area", canvas->transform(), {540, 960}, {400, 400});
    auto* close = area->gameObject()->AddComponent<TooltipClose>();
    eng::GameObject* tooltip = eng::GameObject::Create("Tooltip");
    close->tooltipPanel = tooltip;

    // Capturing starts before the component is added, because the "active true" line belongs to
    // the tooltip's first activation and would otherwise be missed.
    eng::ScopedLogCapture log;
    tooltip->AddComponent<ObjectActiveFollowComponent>();
    Tap({540, 960});
    EXPECT_FALSE(tooltip->activeSelf());
    EXPECT_EQ(log.Count("Tooltip is active true"), 1);
    EXPECT_EQ(log.Count("Tooltip is active false"), 1);
}

} // namespace
