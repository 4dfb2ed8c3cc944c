/*
 * Drives buttons, toggles, sliders, dropdowns and input fields with injected touches, keys and
 * text, and checks the state and callbacks that result. Widgets placed directly on the shared
 * canvas have their centres in screen pixels, so a test taps the same numbers it built with. Tap()
 * and Drag() step a frame, inject the gesture and run until the input queue is idle, while a raw
 * Inject call needs a Step() or Play() after it. Some tests walk a table of stages that build on
 * the state left by the stage before, so the order of those entries matters.
 */
#include "WidgetFixture.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/WidgetTweens.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

using namespace eng;

namespace {

using Names = std::vector<std::string>;
// Middle of the 1080 x 1920 screen, used both to place a widget and to tap it.
constexpr Vector2 kCenter{540.f, 960.f};

class WidgetTest : public WidgetFixture {
public:
    // This initialiser may call MakeCanvas() because the base class, with its engine, is built
    // before the members of this one.
    Transform* canvas = MakeCanvas("Canvas")->transform();
};

TEST(UIEventTest, RemovedListenersDoNotFire) {
    Names fired;
    UIEvent<int> event;
    const int a = event.AddListener([&](int v) { fired.push_back("a" + std::to_string(v)); });
    // Declared ahead of b's listener so the lambda can hold a reference to it; it gets its real id
    // below, before the first Invoke().
    int c = 0;
    const int b = event.AddListener([&](int v) {
        fired.push_back("b" + std::to_string(v));
        event.RemoveListener(c); // removed while the event runs: c doesn't get this one
    });
    c = event.AddListener([&](int v) { fired.push_back("c" + std::to_string(v)); });
    // A null callback isn't added, and the id 0 says so.
    EXPECT_EQ(event.AddListener(nullptr), 0);

    event.Invoke(1);
    // The first removal finds a, the second finds nothing; Invoke(2) then reaches b alone.
    EXPECT_TRUE(event.RemoveListener(a));
    EXPECT_FALSE(event.RemoveListener(a));
    event.Invoke(2);
    // Unlike an instantiated widget, a plain copy of an event takes the listeners along. Clearing
    // the original leaves the copy's b in place, which records b4.
    UIEvent<int> copy = event;
    event.RemoveAllListeners();
    event.Invoke(3);
    copy.Invoke(4);
    EXPECT_EQ(fired, (Names{"a1", "b1", "b2", "b4"}));
    EXPECT_NE(b, a);
}

TEST_F(WidgetTest, RemovedClickListenersDoNotFireAndCopiesStartWithoutListeners) {
    Button* button = MakeButton("button", canvas, kCenter);
    int extra = 0;
    // The listener from MakeButton() stays, so the tap shows that removal by id takes out just
    // this one.
    const int id = button->onClick.AddListener([&] { ++extra; });
    button->onClick.RemoveListener(id);
    GameObject* copy = GameObject::Instantiate(button->gameObject(), canvas);
    EXPECT_EQ(copy->GetComponent<Button>()->onClick.GetListenerCount(), 0);
    // The copy lies over the original, where it could take the tap, so it goes first.
    Object::DestroyImmediate(copy);
    Tap(kCenter);
    EXPECT_EQ(clicks, (Names{"button"}));
    EXPECT_EQ(extra, 0);
}

TEST_F(WidgetTest, InstantiatedWidgetsKeepSettingsPointIntoTheCopyAndDropListeners) {
    RectTransform* root = MakeRect("Slot", canvas, kCenter, {400.f, 400.f});
    Button* button = MakeButton("btn", root, {100.f, 100.f});
    auto* label =
        MakeRect("label", button->transform(), {10.f, 10.f}, {20.f, 20.f})->gameObject()->AddComponent<Text>();
    // The label replaces the button's own image as target, so the copy has to point at its own
    // label and not at this one.
    button->targetGraphic = label;
    auto* slider = MakeRect("slider", root, {200.f, 300.f}, {300.f, 40.f})->gameObject()->AddComponent<Slider>();
    // The range comes first because SetValue() clamps to it.
    slider->SetMaxValue(8.f);
    slider->SetValue(5.f);
    // The empty listeners here and on the scroll rect are there to be dropped; without them a
    // count of zero in the copy would prove nothing.
    slider->onValueChanged.AddListener([](float) {});
    Image* view = MakeImage("view", root, {200.f, 200.f}, {100.f, 100.f});
    auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->content = MakeRect("content", view->transform(), {50.f, 50.f}, {100.f, 300.f});
    scroll->onValueChanged.AddListener([](Vector2) {});

    GameObject* copy = GameObject::Instantiate(root->gameObject(), canvas);
    auto* button2 = copy->FindChild("btn")->GetComponent<Button>();
    auto* slider2 = copy->FindChild("slider")->GetComponent<Slider>();
    auto* scroll2 = copy->FindChild("view")->GetComponent<ScrollRect>();
    // Stops the test before the pointers are used if the copy lacks one of the widgets.
    ASSERT_TRUE(button2 != nullptr && slider2 != nullptr && scroll2 != nullptr);
    // The lookup goes through the copy's own children, so a pointer still aimed at the original's
    // label would not compare equal.
    EXPECT_EQ(button2->targetGraphic.Get(), button2->transform()->Find("label")->GetComponent<Text>());
    EXPECT_EQ(scroll2->content.Get(), scroll2->transform()->Find("content"));
    EXPECT_EQ(slider2->maxValue(), 8.f);
    EXPECT_EQ(slider2->value(), 5.f);
    // Counts can't be negative, so a zero sum means zero for all three.
    EXPECT_EQ(button2->onClick.GetListenerCount() + slider2->onValueChanged.GetListenerCount() +
                  scroll2->onValueChanged.GetListenerCount(),
              0);
}

TEST_F(WidgetTest, ColourTintFollowsTheButtonState) {
    Button* button = MakeButton("button", canvas, kCenter);
    // MakeButton() doesn't set a target, so the button has picked up the image on its own object.
    Graphic* g = button->targetGraphic.Get();
    ASSERT_NE(g, nullptr);
    const ColorBlock& colors = button->colors;
    struct Stage {
        const char* what;
        std::function<void()> act;
        Color tint;
    };
    auto* group = canvas->gameObject()->AddComponent<CanvasGroup>();
    // The stages run in order on one button and build on each other. The release leaves it
    // selected, which is why an interactable group brings back the selected colour and not the
    // normal one.
    const Stage stages[] = {
        {"at rest", [] {}, colors.normalColor},
        {"held", [&] { input().InjectTouch(0, TouchPhase::Began, kCenter); }, colors.pressedColor},
        {"released, selected", [&] { input().InjectTouch(0, TouchPhase::Ended, kCenter); }, colors.selectedColor},
        {"group not interactable", [&] { group->SetInteractable(false); }, colors.disabledColor},
        {"group interactable again", [&] { group->SetInteractable(true); }, colors.selectedColor},
        {"button disabled", [&] { button->SetInteractable(false); }, colors.disabledColor},
    };
    for (const Stage& s : stages) {
        s.act();
        Step(12); // longer than the fade
        // After 12 frames, 0.2 s, the tint has settled, so it can be compared with the stage's
        // colour and not with a value half way there.
        const Color t = g->CrossFadeTint();
        EXPECT_NEAR(t.r, s.tint.r, 1e-3f) << s.what;
        EXPECT_NEAR(t.a, s.tint.a, 1e-3f) << s.what;
    }
}

TEST_F(WidgetTest, SpriteSwapShowsTheStateSpriteAndPutsTheImagesOwnBack) {
    Sprite own("own", "", {0.f, 0.f, 10.f, 10.f});
    Sprite pressed("pressed", "", {0.f, 0.f, 10.f, 10.f});
    Sprite disabled("disabled", "", {0.f, 0.f, 10.f, 10.f});
    Button* button = MakeButton("button", canvas, kCenter);
    // The cast holds because MakeButton() builds the button on an object with an Image.
    auto* image = static_cast<Image*>(button->targetGraphic.Get());
    // Set before any change of state, so there is a sprite to return to.
    image->SetSprite(&own);
    button->transition = Selectable::Transition::SpriteSwap;
    button->spriteState.pressedSprite.asset = &pressed;
    button->spriteState.disabledSprite.asset = &disabled;
    Step();
    // The touch stays down until Ended is injected, which keeps the button in its pressed state
    // across the step.
    input().InjectTouch(0, TouchPhase::Began, kCenter);
    Step();
    EXPECT_EQ(image->sprite(), &pressed);
    input().InjectTouch(0, TouchPhase::Ended, kCenter);
    Step();
    EXPECT_EQ(image->sprite(), &own) << "selected has no sprite of its own";
    // No step follows: a sprite swap shows at once, while a tint needs frames to fade.
    button->SetInteractable(false);
    EXPECT_EQ(image->sprite(), &disabled);
    button->SetInteractable(true);
    EXPECT_EQ(image->sprite(), &own);
    // The sprites are locals and go before the fixture's engine does, so the image drops its
    // pointer here.
    image->SetSprite(nullptr);
}

TEST_F(WidgetTest, AnimationTransitionSetsTriggersOrPlaysStatesOfTheSameName) {
    // One controller drives its states by triggers from any state; the other only names its states.
    const char* withTriggers = R"({
        "parameters": [{"name": "Normal", "type": "Trigger"}, {"name": "Pressed", "type": "Trigger"},
                       {"name": "Disabled", "type": "Trigger"}],
        "layers": [{"states": [{"name": "Normal"}, {"name": "Pressed"}, {"name": "Disabled"}],
                    "transitions": [
                        {"from": "Any State", "to": "Normal", "duration": 0, "conditions": [{"parameter": "Normal"}]},
                        {"from": "Any State", "to": "Pressed", "duration": 0, "conditions": [{"parameter": "Pressed"}]},
                        {"from": "Any State", "to": "Disabled", "duration": 0,
                         "conditions": [{"parameter": "Disabled"}]}]}]})";
    const char* statesOnly =
        R"({"layers": [{"states": [{"name": "Normal"}, {"name": "Pressed"}, {"name": "Disabled"}]}]})";
    // Both controllers have to reach the same states. The second has no parameters to set, so
    // there a state can only be reached by playing it by name.
    for (const char* json : {withTriggers, statesOnly}) {
        auto controller = AnimatorController::Parse(nlohmann::json::parse(json), "ButtonAnim");
        ASSERT_NE(controller, nullptr);
        Button* button = MakeButton("button", canvas, kCenter);
        button->transition = Selectable::Transition::Animation;
        auto* animator = button->gameObject()->AddComponent<Animator>();
        animator->SetController(controller.get());
        auto state = [&] { return animator->GetCurrentAnimatorStateInfo(0).name; };
        input().InjectTouch(0, TouchPhase::Began, kCenter);
        Step(3);
        EXPECT_EQ(state(), "Pressed") << json;
        // Lifts the finger so that the next round starts with no touch down. Neither controller
        // has a state for a selected button, so the state after the release isn't checked.
        input().InjectTouch(0, TouchPhase::Ended, kCenter);
        Step(3);
        button->SetInteractable(false);
        Step(3);
        EXPECT_EQ(state(), "Disabled") << json;
        // The animator was given a bare pointer to the controller, which is released at the end of
        // this round, so the button has to go first.
        Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(WidgetTest, ToggleGroupKeepsOneOnAndSilentSetsStaySilent) {
    auto* group = RectTransform::CreateObject("Group", canvas)->AddComponent<ToggleGroup>();
    Names log;
    std::vector<Toggle*> toggles;
    const Names names = {"A", "B", "C"};
    for (size_t i = 0; i < names.size(); ++i) {
        // Centres at x 200, 500 and 800 with a width of 200 leave gaps between the toggles, so a
        // tap hits just one.
        Image* image = MakeImage(names[i], canvas, {200.f + 300.f * static_cast<float>(i), 960.f}, {200.f, 100.f});
        auto* toggle = image->gameObject()->AddComponent<Toggle>();
        toggle->graphic = MakeImage("check", image->transform(), {100.f, 50.f}, {40.f, 40.f});
        toggle->SetGroup(group);
        // The name is copied into the lambda, while the log is shared by reference, so the toggles
        // write into one list in the order they report.
        toggle->onValueChanged.AddListener([&log, n = names[i]](bool on) { log.push_back(n + (on ? ":on" : ":off")); });
        toggles.push_back(toggle);
    }
    auto tapOn = [&](size_t i) { Tap({200.f + 300.f * static_cast<float>(i), 960.f}); };
    // Asks the group and not the toggles, so the group's own view of what is on gets checked.
    auto on = [&] {
        Names out;
        for (const Toggle* t : group->ActiveToggles()) {
            out.push_back(t->Name());
        }
        return out;
    };
    struct Stage {
        const char* what;
        std::function<void()> act;
        Names log;
        Names on;
    };
    // The stages share one group and run in order. When the choice moves, the off report comes
    // before the on report: A:off, then B:on. The allowSwitchOff set in the fifth stage is still
    // set in the last one.
    const Stage stages[] = {
        {"the group starts with its first toggle on", [&] { Step(); }, {"A:on"}, {"A"}},
        {"tapping another switches the first off", [&] { tapOn(1); }, {"A:off", "B:on"}, {"B"}},
        // The last one can't go off; the change is still reported, as the phone engine does.
        {"tapping the one that is on keeps it on", [&] { tapOn(1); }, {"B:on"}, {"B"}},
        {"a silent set turns the others off silently", [&] { toggles[2]->SetIsOnWithoutNotify(true); }, {}, {"C"}},
        {"with switch-off allowed the last one goes off",
         [&] {
             group->allowSwitchOff = true;
             tapOn(2);
         },
         {"C:off"},
         {}},
        {"all off, without callbacks",
         [&] {
             // There must be a toggle on for the call to turn off. The reports of this tap are
             // cleared, so just the silent call is judged.
             tapOn(0);
             log.clear();
             group->SetAllTogglesOff(false);
         },
         {},
         {}},
    };
    for (const Stage& s : stages) {
        // Cleared before the action, so a stage is compared with its own reports alone.
        log.clear();
        s.act();
        EXPECT_EQ(log, s.log) << s.what;
        EXPECT_EQ(on(), s.on) << s.what;
    }
    // Gives the check marks time to fade. No toggle is on after the last stage, so the expected
    // alpha is 0 for the three of them.
    Step(12);
    for (const Toggle* t : toggles) {
        EXPECT_NEAR(t->graphic->CrossFadeTint().a, t->isOn() ? 1.f : 0.f, 1e-4f) << t->Name();
    }
}

TEST_F(WidgetTest, SliderClampsRoundsAndReportsOnlyChanges) {
    struct Case {
        float min, max;
        bool whole;
        float set;
        float value, normalized;
    };
    // The less plain rows: 2.5 rounds to the even 2, not to 3. The range 5..5 has no width, and
    // its normalized value is 0 instead of a division by zero. The range 10..0 runs backwards: (3
    // - 10) / (0 - 10) = 0.7.
    const Case cases[] = {
        {0.f, 1.f, false, 1.5f, 1.f, 1.f},  {0.f, 1.f, false, -2.f, 0.f, 0.f},  {0.f, 10.f, true, 3.4f, 3.f, 0.3f},
        {0.f, 10.f, true, 3.6f, 4.f, 0.4f}, {0.f, 10.f, true, 2.5f, 2.f, 0.2f}, {5.f, 5.f, false, 7.f, 5.f, 0.f},
        {10.f, 0.f, false, 3.f, 3.f, 0.7f}, {1.f, 5.f, false, 2.f, 2.f, 0.25f},
    };
    auto* slider = MakeRect("slider", canvas, kCenter, {400.f, 40.f})->gameObject()->AddComponent<Slider>();
    int reports = 0;
    slider->onValueChanged.AddListener([&](float) { ++reports; });
    for (const Case& c : cases) {
        // Rounding left on by the row before could alter the new range or value, so it goes off
        // first and is set again once the range is in place.
        slider->SetWholeNumbers(false);
        slider->SetMinValue(c.min);
        slider->SetMaxValue(c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValueWithoutNotify(c.min);
        // Read back instead of assumed, so the report count below is judged against what the
        // slider really held.
        const float before = slider->value();
        // Changing the range may have moved the value and reported it, which isn't what this row
        // counts.
        reports = 0;
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value) << c.set << " in " << c.min << ".." << c.max;
        EXPECT_NEAR(slider->normalizedValue(), c.normalized, 1e-5f) << c.set;
        // Setting -2 in 0..1 clamps to 0, the value already there, so no report is due; 1.5 clamps
        // to 1 and gives one.
        EXPECT_EQ(reports, c.value != before ? 1 : 0) << c.set;
        reports = 0;
        slider->SetValue(c.set);
        // Asks for a value 100 higher, so it may move the slider, and still must not report.
        slider->SetValueWithoutNotify(c.set + 100.f);
        EXPECT_EQ(reports, 0) << "unchanged or silent sets report nothing";
    }
}

// The usual slider: a fill area and a handle slide area, both as wide as the slider.
Slider* MakeSlider(WidgetFixture& f, Transform* parent, RectTransform*& fill, RectTransform*& handle) {
    // fill and handle are filled in for the caller, who reads their anchors to see what the slider
    // moved.
    RectTransform* root = f.MakeRect("slider", parent, kCenter, {400.f, 40.f});
    // Anchors on both corners with a zero size delta make the rect match its parent at any size.
    auto stretch = [](RectTransform* rt) {
        rt->SetAnchors(Vector2::Zero(), Vector2::One());
        rt->SetSizeDelta(Vector2::Zero());
        rt->SetAnchoredPosition(Vector2::Zero());
    };
    RectTransform* fillArea = WidgetFixture::Rt(RectTransform::CreateObject("Fill Area", root));
    stretch(fillArea);
    fill = WidgetFixture::Rt(RectTransform::CreateObject("Fill", fillArea));
    stretch(fill);
    fill->gameObject()->AddComponent<Image>();
    RectTransform* slideArea = WidgetFixture::Rt(RectTransform::CreateObject("Handle Slide Area", root));
    stretch(slideArea);
    handle = WidgetFixture::Rt(RectTransform::CreateObject("Handle", slideArea));
    // The 20 is added to the width the anchors span; the slider moves the handle through those
    // anchors.
    handle->SetSizeDelta({20.f, 0.f});
    handle->gameObject()->AddComponent<Image>();
    // Gives the bare track something to hit; without it a tap beside the fill and the handle would
    // find no graphic.
    root->gameObject()->AddComponent<Image>();
    auto* slider = root->gameObject()->AddComponent<Slider>();
    // Both rects sit in areas as wide as the slider, so an anchor of 0.25 means a quarter of the
    // slider's width.
    slider->SetFillRect(fill);
    slider->SetHandleRect(handle);
    return slider;
}

TEST_F(WidgetTest, TappingAndDraggingTheSliderSetsTheValueUnderThePointer) {
    RectTransform* fill = nullptr;
    RectTransform* handle = nullptr;
    Slider* slider = MakeSlider(*this, canvas, fill, handle);
    std::vector<float> reported;
    slider->onValueChanged.AddListener([&](float v) { reported.push_back(v); });
    // The slider spans x 340..740 on the screen.
    Tap({440.f, 960.f}, 0);
    // (440 - 340) / 400 = 0.25; the fill and the handle show it through their anchors.
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    EXPECT_NEAR(fill->anchorMax().x, 0.25f, 1e-4f);
    EXPECT_NEAR(handle->anchorMin().x, 0.25f, 1e-4f);

    slider->SetMaxValue(4.f);
    // Rounding the current 0.25 changes the value and may report it, so the log is cleared after
    // this and not before.
    slider->SetWholeNumbers(true);
    reported.clear();
    // The drag follows from its first move, with no threshold: 2.4 → 2, then 3.6 → 4.
    Drag({580.f, 960.f}, {700.f, 960.f}, 2, 0);
    // The drag's middle point, x 640, gives 300 / 400 * 4 = 3, hence the report between 2 and 4.
    EXPECT_EQ(reported, (std::vector<float>{2.f, 3.f, 4.f}));
    // The fill follows the rounded 4; the 3.6 under the pointer would give 0.9.
    EXPECT_NEAR(fill->anchorMax().x, 1.f, 1e-4f);

    // Runs from 4 down to 0 in one second, rounded on the way: 2 at half time. The further 0.6 s
    // go past the end, so the value lands on 0.
    DOValue(slider, 0.f, 1.f, true).SetEase(Ease::Linear);
    engine.StepSeconds(0.5);
    EXPECT_EQ(slider->value(), 2.f);
    engine.StepSeconds(0.6);
    EXPECT_EQ(slider->value(), 0.f);
}

TEST_F(WidgetTest, DropdownOpensPicksAndClosesOnAClickElsewhere) {
    // One round uses the list the dropdown makes without a template, the other a template; the
    // same taps have to work on both.
    for (const bool fromTemplate : {false, true}) {
        Image* box = MakeImage("lang", canvas, kCenter, {300.f, 60.f});
        auto* dropdown = box->gameObject()->AddComponent<Dropdown>();
        RectTransform* caption = MakeRect("Label", box->transform(), {150.f, 30.f}, {300.f, 60.f});
        dropdown->captionText = caption->gameObject()->AddComponent<Text>();
        if (fromTemplate) {
            // Hangs from the box's bottom edge; its item is a row of the box's height at its top.
            RectTransform* templ = MakeRect("Template", box->transform(), {150.f, 0.f}, {300.f, 60.f});
            // With the pivot at the top, an anchored y of 0 places the upper edge, and the
            // template grows downwards from there.
            templ->SetPivot({0.5f, 1.f});
            templ->gameObject()->AddComponent<Image>();
            RectTransform* item = Rt(RectTransform::CreateObject("Item", templ));
            // Both anchors lie on the top edge, so the width stretches with the template while the
            // height is the 60 of the size delta.
            item->SetAnchors({0.f, 1.f}, {1.f, 1.f});
            item->SetPivot({0.5f, 1.f});
            item->SetSizeDelta({0.f, 60.f});
            item->SetAnchoredPosition(Vector2::Zero());
            item->gameObject()->AddComponent<Image>();
            item->gameObject()->AddComponent<Toggle>();
            RectTransform* itemLabel = MakeRect("Item Label", item, {150.f, 30.f}, {300.f, 60.f});
            dropdown->itemText = itemLabel->gameObject()->AddComponent<Text>();
            // Keeps the label from being the graphic a tap hits in front of the item.
            dropdown->itemText->raycastTarget = false;
            dropdown->templateRect = templ;
        }
        dropdown->AddOptions({"en", "ko", "es"});
        std::vector<int> picked;
        dropdown->onValueChanged.AddListener([&](int v) { picked.push_back(v); });
        // The first option added to an empty dropdown becomes the caption, with no step in
        // between.
        EXPECT_EQ(dropdown->captionText->text(), "en");

        Tap(kCenter);
        ASSERT_TRUE(dropdown->IsExpanded()) << fromTemplate;
        Names labels;
        for (const Text* t : dropdown->listObject()->GetComponentsInChildren<Text>()) {
            labels.push_back(t->text());
        }
        EXPECT_EQ(labels, (Names{"en", "ko", "es"})) << fromTemplate;
        // Items hang below the 60-unit box, one box height each: item i is centred at y = 900 - 60 i.
        Tap({540.f, 780.f});
        EXPECT_FALSE(dropdown->IsExpanded());
        // The tap at y 780 is 900 - 60 * 2, the third option, so index 2.
        EXPECT_EQ(dropdown->value(), 2);
        EXPECT_EQ(picked, (std::vector<int>{2})) << fromTemplate;
        EXPECT_EQ(dropdown->captionText->text(), "es");

        Tap(kCenter);
        ASSERT_TRUE(dropdown->IsExpanded());
        Tap({100.f, 1800.f});
        EXPECT_FALSE(dropdown->IsExpanded()) << "a tap elsewhere closes it";
        // Closing this way picks nothing, so the earlier choice stays.
        EXPECT_EQ(dropdown->value(), 2);

        dropdown->ClearOptions();
        dropdown->AddOptions({"only"});
        EXPECT_EQ(dropdown->captionText->text(), "only");
        // With one option left, 5 clamps to index 0.
        dropdown->SetValue(5);
        EXPECT_EQ(dropdown->value(), 0);
        // The next round builds its dropdown in the same place, so this one must be gone by then.
        Object::DestroyImmediate(box->gameObject());
    }
}

TEST_F(WidgetTest, InputFieldTakesTypedTextByContentTypeUntilReturn) {
    struct Case {
        InputField::ContentType type;
        int limit;
        const char* typed;
        const char* text;
    };
    // A limit of 0 means none. Integers keep the leading minus and drop the later one; decimals
    // keep the first point and drop the second. The last row shows that the limit counts code
    // points and not bytes: a syllable takes three bytes, yet two of them fit a limit of 2.
    const Case cases[] = {
        {InputField::ContentType::Standard, 0, "Hi 5!", "Hi 5!"},
        {InputField::ContentType::Standard, 0, "\xED\x95\x9C\xEA\xB8\x80", "\xED\x95\x9C\xEA\xB8\x80"},
        {InputField::ContentType::IntegerNumber, 0, "-12a3-", "-123"},
        {InputField::ContentType::DecimalNumber, 0, "3.1.4x", "3.14"},
        {InputField::ContentType::Alphanumeric, 0, "ab_c 9", "abc9"},
        {InputField::ContentType::Standard, 3, "abcdef", "abc"},
        {InputField::ContentType::Standard, 2, "\xED\x95\x9C\xEA\xB8\x80\xEA\xB8\x80", "\xED\x95\x9C\xEA\xB8\x80"},
    };
    Image* box = MakeImage("field", canvas, kCenter, {400.f, 80.f});
    auto* field = box->gameObject()->AddComponent<InputField>();
    RectTransform* label = MakeRect("Text", box->transform(), {200.f, 40.f}, {400.f, 80.f});
    field->textComponent = label->gameObject()->AddComponent<Text>();
    // The text covers the whole field, so it must let taps through to the field's own image.
    field->textComponent->raycastTarget = false;
    Names ended;
    field->onEndEdit.AddListener([&](const std::string& t) { ended.push_back(t); });
    for (const Case& c : cases) {
        field->SetContentType(c.type);
        field->SetCharacterLimit(c.limit);
        // Emptied silently once type and limit are set, so a row starts with nothing from the row
        // before.
        field->SetTextWithoutNotify("");
        ended.clear();
        Tap(kCenter);
        ASSERT_TRUE(field->isFocused()) << c.typed;
        input().InjectText(c.typed);
        Step();
        EXPECT_EQ(field->text(), c.text) << c.typed;
        EXPECT_EQ(field->textComponent->text(), c.text) << c.typed;
        // Key down and key up are queued together; Play() runs until both have been applied.
        input().InjectKey(KeyCode::Return, true);
        input().InjectKey(KeyCode::Return, false);
        Play();
        EXPECT_FALSE(field->isFocused()) << c.typed;
        // A single entry means the edit ended once, with the filtered text and not the typed one.
        EXPECT_EQ(ended, (Names{c.text})) << c.typed;
    }

    // Escape ends the edit with the text it started with; a tap elsewhere ends it with the text typed.
    field->SetContentType(InputField::ContentType::Standard);
    field->SetCharacterLimit(0);
    field->SetTextWithoutNotify("keep");
    Tap(kCenter);
    input().InjectText("XY");
    Step();
    input().InjectKey(KeyCode::Escape, true);
    Step();
    EXPECT_EQ(field->text(), "keep");
    // Escape ended the edit, so the field needs a new tap before it takes text again.
    Tap(kCenter);
    input().InjectText("!");
    // Key and text are applied in the same step, and the result shows the key goes first: "keep"
    // loses its p, then "!" is added. The other order would leave "keep".
    input().InjectKey(KeyCode::Backspace, true);
    Step();
    // Well outside the field, which covers x 340 to 740 and y 920 to 1000.
    Tap({100.f, 100.f});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text(), "kee!");
}

} // namespace
