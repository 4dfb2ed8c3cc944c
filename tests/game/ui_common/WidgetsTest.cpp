/*
 * Exercises the shared button, switch and tab widgets with injected mouse input or direct calls,
 * stepping whole frames in between. For hold buttons the fixture records the time of every firing
 * since the press, which lets the tests check the repeat rhythm as well as the count. The other
 * tests wire a widget on an inactive object, activate it, and compare its icons, scale, position
 * or colour. They also check whether a change made from code stays silent or reaches the listener.
 */
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/framework/Config.h"
#include "game/ui_common/ButtonPressed.h"
#include "game/ui_common/ButtonScale.h"
#include "game/ui_common/ButtonTextColor.h"
#include "game/ui_common/SwitchController.h"
#include "game/ui_common/TapButton.h"
#include "game/ui_common/ToggleController.h"

#include "engine/ui/WidgetFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Buttons are placed here and the mouse is sent to the same point, so an injected press hits them.
constexpr eng::Vector2 kAt{540.f, 960.f};

class WidgetsTest : public WidgetFixture {
protected:
    // A hold button whose firings are stamped with the time since the press.
    ButtonPressed* MakeHoldButton() {
        eng::Button* button = MakeButton("Hold", MakeCanvas("Canvas")->transform(), kAt);
        auto* hold = button->gameObject()->AddComponent<ButtonPressed>();
        hold->OnPressed.AddListener([this, hold] {
            // The press time is read when the firing happens, so Press must have run before any
            // firing is measured.
            firings.push_back(engine.TimeSinceStart() - pressedAt);
            (void)hold;
        });
        return hold;
    }
    // The first step gives a newly made button a frame before input arrives, and the move comes
    // before the button so that the press lands on it. The time is taken after the frame that
    // handles the press, which makes it the zero point for the firings.
    void Press() {
        Step();
        input().InjectMouseMove(kAt);
        input().InjectMouseButton(0, true);
        Step();
        pressedAt = engine.TimeSinceStart();
    }
    // Steps once so that the release has been handled by the time the test looks at the result.
    void Release() {
        input().InjectMouseButton(0, false);
        Step();
    }
    std::vector<double> firings;
    double pressedAt = 0.0;
};

TEST_F(WidgetsTest, ATapFiresOnceOnRelease) {
    ButtonPressed* hold = MakeHoldButton();
    Press();
    Step(3); // 0.05 s, under the first interval
    EXPECT_TRUE(firings.empty());
    EXPECT_TRUE(hold->IsPressed());
    Release();
    EXPECT_EQ(firings.size(), 1u);
    EXPECT_FALSE(hold->IsPressed());
}

TEST_F(WidgetsTest, AHoldRepeatsSlowlyThenFastAndTheReleaseAddsNothing) {
    ButtonPressed* hold = MakeHoldButton();
    Press();
    // 1.5 s of holding.
    Step(90);
    Release();
    // Ten repeats about 0.1 s apart from about 0.1 s on, then one every 0.03 s or so (whole frames).
    ASSERT_GT(firings.size(), 10u);
    EXPECT_NEAR(firings[0], 0.1, 0.04);
    // A repeat waits for the first whole frame past its interval, so each of the nine gaps runs
    // about one frame over: 0.9 + 9 / 60 = 1.05 s.
    EXPECT_NEAR(firings[9] - firings[0], 0.9 + 9 / 60.0, 0.04);
    // Starts at the gap between the eleventh and twelfth firings, leaving out the ten slow repeats
    // and the gap where the pace changes.
    for (size_t i = 11; i < firings.size(); ++i) {
        EXPECT_LT(firings[i] - firings[i - 1], 0.07) << i;
    }
    const size_t whileHeld = firings.size();
    EXPECT_GE(whileHeld, 20u);
    EXPECT_EQ(hold->PressedCount(), 0);
    Step(10);
    EXPECT_EQ(firings.size(), whileHeld) << "the release after a hold fires nothing";
}

TEST_F(WidgetsTest, LosingInteractableMidHoldStopsTheRepeats) {
    ButtonPressed* hold = MakeHoldButton();
    Press();
    Step(20);
    // Counted before the button is switched off, so a firing in any later frame, or on the
    // release, breaks the final comparison.
    const size_t before = firings.size();
    ASSERT_GE(before, 1u);
    hold->SetInteractable(false);
    Step(2);
    EXPECT_FALSE(hold->IsPressed());
    Step(30);
    Release();
    EXPECT_EQ(firings.size(), before);
}

TEST_F(WidgetsTest, PressScaleComesBackExactlyWhenDisabledMidPress) {
    eng::Button* button = MakeButton("Scaled", MakeCanvas("Canvas")->transform(), kAt);
    // Uneven and different from 1, so a reset to a plain unit scale would be noticed on both axes.
    button->transform()->SetLocalScale({1.25f, 0.75f, 1.f});
    auto* scale = button->gameObject()->AddComponent<ButtonScale>();
    Press();
    Step(3);
    EXPECT_LT(button->transform()->LocalScale().x, 1.25f);
    button->gameObject()->SetActive(false);
    // Compared exactly: the stored rest scale has to be written back when the object is disabled,
    // as no further frame will finish the animation.
    EXPECT_EQ(button->transform()->LocalScale().x, 1.25f);
    EXPECT_EQ(button->transform()->LocalScale().y, 0.75f);
    EXPECT_EQ(scale->RestScale().x, 1.25f);

    // Without a button it removes itself.
    auto* lone = eng::GameObject::Create("NoButton")->AddComponent<ButtonScale>();
    (void)lone;
    Step(1);
    // Looked up again by name, because the pointer from AddComponent must not be used once the
    // component has removed itself.
    EXPECT_EQ(eng::GameObject::Find("NoButton")->GetComponent<ButtonScale>(), nullptr);
}

TEST_F(WidgetsTest, ASwitchSetFromCodeMovesItsIconsWithoutTheClick) {
    eng::GameObject* holder = eng::GameObject::Create("Switch");
    // Kept inactive until the toggle, the icons and the click action are wired, so the switch
    // wakes with its references set.
    holder->SetActive(false);
    auto* toggle = holder->AddComponent<eng::Toggle>();
    auto* sw = holder->AddComponent<SwitchController>();
    eng::GameObject* onIcon = eng::GameObject::Create("On", holder->transform());
    eng::GameObject* offIcon = eng::GameObject::Create("Off", holder->transform());
    sw->switchToggle = toggle;
    sw->onIcon = {onIcon};
    sw->offIcon = {offIcon};
    int switchedOn = 0;
    sw->onClick = [&] { ++switchedOn; };
    holder->SetActive(true);

    // The call from code moves the icons but must not count as a click. The two direct changes to
    // the toggle below do go through its listener, and of those only the one to on runs onClick.
    sw->SetToggle(true);
    EXPECT_TRUE(onIcon->activeSelf());
    EXPECT_FALSE(offIcon->activeSelf());
    EXPECT_EQ(switchedOn, 0);
    toggle->SetIsOn(false); // by hand, to off: icons only
    EXPECT_FALSE(onIcon->activeSelf());
    EXPECT_EQ(switchedOn, 0);
    toggle->SetIsOn(true); // by hand, to on
    EXPECT_EQ(switchedOn, 1);
}

TEST_F(WidgetsTest, ALockedTabHidesItsDotUntilAskedAgain) {
    eng::GameObject* tab = eng::GameObject::Create("Tab");
    tab->SetActive(false);
    auto* toggle = tab->AddComponent<eng::Toggle>();
    auto* button = tab->AddComponent<TapButton>();
    auto child = [&](const char* name) { return eng::GameObject::Create(name, tab->transform()); };
    eng::GameObject* dot = child("Reddot");
    eng::GameObject* lock = child("Lock");
    eng::GameObject* normalIcon = child("NormalIcon");
    button->toggle = toggle;
    button->obj_Reddot = dot;
    button->obj_Lock = lock;
    button->img_NormalIcon = normalIcon->AddComponent<eng::Image>();
    button->text_Lock = child("LockText")->AddComponent<eng::Text>();
    int opened = 0;
    button->InitToggle([&] { ++opened; });
    tab->SetActive(true);

    button->SetReddot(true);
    // Locking hides a dot that was already on and swaps the normal icon for the lock.
    button->SetToggleLock(true, "Chapter 3");
    EXPECT_FALSE(dot->activeSelf());
    EXPECT_TRUE(lock->activeSelf());
    EXPECT_FALSE(normalIcon->activeSelf());
    EXPECT_EQ(button->text_Lock->text(), "Chapter 3");
    // The lock does not block later requests: asked again while still locked, the tab shows its
    // dot.
    button->SetReddot(true);
    EXPECT_TRUE(dot->activeSelf());
    button->SetToggleLock(false, "");
    EXPECT_FALSE(lock->activeSelf());
    EXPECT_TRUE(normalIcon->activeSelf());

    button->SetToggleOn(true); // silently
    EXPECT_EQ(opened, 0);
    // The toggle is already on, so it goes off first to make a real change to on. The count of 1
    // shows that going off does not open the tab.
    toggle->SetIsOn(false);
    toggle->SetIsOn(true);
    EXPECT_EQ(opened, 1);
}

TEST_F(WidgetsTest, ASlidingSwitchCrossesOverAndReportsTheNewState) {
    eng::Canvas* canvas = MakeCanvas("Canvas");
    eng::RectTransform* track = MakeRect("Track", canvas->transform(), kAt, {200.f, 80.f});
    track->gameObject()->SetActive(false);
    auto* bg = track->gameObject()->AddComponent<eng::Image>();
    auto* button = track->gameObject()->AddComponent<eng::Button>();
    eng::RectTransform* knob = MakeRect("Knob", track, {0.f, 0.f}, {60.f, 60.f});
    eng::GameObject* onIcon = eng::GameObject::Create("OnIcon", track);
    onIcon->AddComponent<eng::CanvasGroup>();
    auto* sw = track->gameObject()->AddComponent<ToggleController>();
    // The travel is worked out from these sizes: half the track's 200, less half the knob's 60,
    // less the offset. Off is the same distance on the left.
    sw->toggle = track;
    sw->toggleBgImage = bg;
    sw->toggleBtn = button;
    sw->handle = knob->gameObject();
    sw->handleOffset = 10.f;
    sw->onIcon = {onIcon};
    sw->speed = 4.f;
    sw->onColorBg = eng::Color::Green();
    sw->offColorBg = eng::Color::Gray();
    std::vector<bool> reported;
    sw->setToggleListener([&](bool on) { reported.push_back(on); });
    track->gameObject()->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(sw->OnPosX(), 60.f); // 100 - 30 - 10
    EXPECT_FLOAT_EQ(knob->LocalPosition().x, -60.f);
    EXPECT_FALSE(onIcon->activeSelf());

    button->Press();
    button->Press(); // during the slide: nothing more
    // Half a second, enough for the slide to finish; the listener must have heard one change, not
    // two.
    Step(30);
    EXPECT_EQ(reported, std::vector<bool>{true});
    EXPECT_TRUE(sw->isOn);
    EXPECT_FLOAT_EQ(knob->LocalPosition().x, 60.f);
    // The progress is read from the class, not from this switch, so it has to be back at 0 when a
    // slide ends or the next one would not start from the beginning.
    EXPECT_FLOAT_EQ(ToggleController::SharedProgress(), 0.f);
}

TEST_F(WidgetsTest, AButtonLabelTakesItsStateColourAndWhiteForAnUnknownKey) {
    eng::Button* button = MakeButton("Buy", MakeCanvas("Canvas")->transform(), kAt);
    eng::GameObject* labelObject = eng::RectTransform::CreateObject("Label", button->transform());
    labelObject->SetActive(false);
    auto* label = labelObject->AddComponent<eng::Text>();
    // Black to begin with, so that both an untouched label and one turned white can be recognised.
    label->color = eng::Color::Black();
    auto* colour = labelObject->AddComponent<ButtonTextColor>();
    colour->btn_Target = button;
    labelObject->SetActive(true);
    // Without the settings loaded nothing is coloured; the keys are only stored.
    colour->SetActiveColorKey("TextColor_Nope");
    EXPECT_EQ(label->color.r, 0.f);

    ASSERT_TRUE(Config::CreateNow());
    // The button is still interactable, so the label takes the colour of the active key stored
    // earlier, not of the key being set here.
    colour->SetDisableColorKey("TextColor_Btn_Lack");
    EXPECT_EQ(label->color, eng::Color::White()) << "an unknown key reads white";
    button->SetInteractable(false);
    Step(2);
    EXPECT_EQ(label->color, Config::Instance()->GetTextColor("TextColor_Btn_Lack"));
    // An unknown key also reads white, so without this check the comparison above would pass even
    // if the key were absent from the settings.
    EXPECT_NE(label->color, eng::Color::White());
    // The settings are a shared instance, and the first half of this test relies on there being
    // none, so they are dropped again at the end.
    Config::Release();
}

} // namespace
