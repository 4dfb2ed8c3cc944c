/*
 * Loads the gauge, speech bubble and money bubble from their prefabs and checks what a player
 * would see after each call: fill, colour, text, visibility and animation state. Expected colours
 * are read from the game's configuration and not written out, so a changed palette doesn't break
 * the tests. Gauge and money bubble are checked straight after each call, whereas the speech
 * bubble also needs frames to let its animation run out.
 */
#include "WorldTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AssetService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Config.h"
#include "game/root/GameComponents.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/world/stage/CooltimeUI.h"
#include "game/world/stage/MoneyBubbleUI.h"
#include "game/world/stage/SpeechBubbleUI.h"

#include <functional>

namespace {

class WorldWidgetsTest : public worldtest::WorldFixture {
protected:
    // The base comes first because it builds the engine's game root and tables; components and
    // configuration must be there before a test loads a widget. TearDown goes the other way round.
    void SetUp() override {
        WorldFixture::SetUp();
        RegisterGameComponents();
        ASSERT_TRUE(Config::CreateNow());
    }
    void TearDown() override {
        Config::Release();
        WorldFixture::TearDown();
    }
    template <class T>
    T* Load(const char* address) {
        // Null stands for two failures, a prefab that couldn't be made and one without the
        // component, so each test asserts on the result before using it.
        eng::GameObject* object = engine.Service<eng::AssetService>().Instantiate(address);
        return object != nullptr ? object->GetComponent<T>() : nullptr;
    }
    void Frame() {
        clock.Advance(1.0 / 60.0);
        engine.Step(1.0 / 60.0);
    }
};

TEST_F(WorldWidgetsTest, TheGaugeFillsSleepsAndGlows) {
    CooltimeUI* gauge = Load<CooltimeUI>("CooltimeUI");
    ASSERT_NE(gauge, nullptr);
    const Config& config = *Config::Instance();
    // The fill is value over maximum: 1.5 / 6 = 0.25.
    gauge->SetValue(1.5f, 6.f);
    EXPECT_FLOAT_EQ(gauge->img_CoolTime->fillAmount(), 0.25f);
    // No positive maximum: an empty gauge, never a division by zero.
    gauge->SetValue(3.f, 0.f);
    EXPECT_FLOAT_EQ(gauge->img_CoolTime->fillAmount(), 0.f);
    gauge->SetValue(3.f, -2.f);
    EXPECT_FLOAT_EQ(gauge->img_CoolTime->fillAmount(), 0.f);
    // Takes a fraction from 0 to 1, despite its name: 0.6 and not 60.
    gauge->SetPercent(0.6f);
    EXPECT_FLOAT_EQ(gauge->img_CoolTime->fillAmount(), 0.6f);

    gauge->SetChangeProgressColor(true);
    EXPECT_EQ(gauge->img_CoolTime->color, config.GetImageColor("ImageColor_Faith_Full"));
    // The fill has one colour and the latest call decides it: the glow replaces the full colour,
    // and ending the glow gives the plain gauge colour, not the full one from before.
    gauge->SetBuffGlow(true);
    EXPECT_TRUE(gauge->obj_BuffGlow->activeSelf());
    EXPECT_EQ(gauge->img_CoolTime->color, config.GetTextColor("TextColor_Gauge_Buff"));
    gauge->SetBuffGlow(false);
    EXPECT_FALSE(gauge->obj_BuffGlow->activeSelf());
    EXPECT_EQ(gauge->img_CoolTime->color, config.GetTextColor("TextColor_Gauge"));

    gauge->SetSleep(true);
    EXPECT_FALSE(gauge->obj_Progress->activeSelf());
    EXPECT_TRUE(gauge->objSleep->activeSelf());
    gauge->SetSleep(false);
    EXPECT_TRUE(gauge->obj_Progress->activeSelf());
    EXPECT_FALSE(gauge->objSleep->activeSelf());
}

// The gauge is asked for its colour every frame; each call must still leave the colour it names, also after
// something else painted the fill.
TEST_F(WorldWidgetsTest, TheGaugeColourFollowsEveryCall) {
    CooltimeUI* gauge = Load<CooltimeUI>("CooltimeUI");
    ASSERT_NE(gauge, nullptr);
    const Config& config = *Config::Instance();
    const eng::Color gaugeColour = config.GetTextColor("TextColor_Gauge");
    const eng::Color buff = config.GetTextColor("TextColor_Gauge_Buff");
    const eng::Color full = config.GetImageColor("ImageColor_Faith_Full");
    // If these colours were equal, a call that did nothing could pass for one that changed the
    // colour.
    ASSERT_NE(gaugeColour, buff);
    ASSERT_NE(gaugeColour, full);
    // Written straight to the image, behind the gauge's back. A gauge that remembered its last
    // colour and skipped a repeated request would leave this one standing.
    const eng::Color painted{0.1f, 0.2f, 0.3f, 1.f};
    struct Step {
        const char* what;
        std::function<void()> call;
        eng::Color want;
    };
    // The order matters, since each step starts from the colour the one before it left.
    const Step steps[] = {
        {"glow", [&] { gauge->SetBuffGlow(true); }, buff},
        {"glow again", [&] { gauge->SetBuffGlow(true); }, buff},
        {"painted meanwhile", [&] { gauge->img_CoolTime->color = painted; }, painted},
        {"glow after the paint", [&] { gauge->SetBuffGlow(true); }, buff},
        {"no glow", [&] { gauge->SetBuffGlow(false); }, gaugeColour},
        {"full", [&] { gauge->SetChangeProgressColor(true); }, full},
        {"no glow after full", [&] { gauge->SetBuffGlow(false); }, gaugeColour},
        {"not full", [&] { gauge->SetChangeProgressColor(false); }, gaugeColour},
        {"painted again", [&] { gauge->img_CoolTime->color = painted; }, painted},
        {"not full after the paint", [&] { gauge->SetChangeProgressColor(false); }, gaugeColour},
    };
    for (const Step& step : steps) {
        step.call();
        EXPECT_EQ(gauge->img_CoolTime->color, step.want) << step.what;
    }
}

TEST_F(WorldWidgetsTest, ASpeechReplaysItsAnimationOnlyForANewText) {
    SpeechBubbleUI* bubble = Load<SpeechBubbleUI>("SpeechBubbleUI");
    ASSERT_NE(bubble, nullptr);
    eng::Animator* animator = bubble->Ani.Get();
    ASSERT_NE(animator, nullptr);
    bubble->ShowSpeech("Welcome");
    EXPECT_EQ(bubble->text_Speech->text(), "Welcome");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show Bubble"));
    // Thirty frames are half a second, long enough for the show animation to end and fall back to
    // Idle.
    for (int i = 0; i < 30; ++i) {
        Frame();
    }
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    // Hiding doesn't make the bubble forget its text: the same words bring it back into view
    // without replaying the animation.
    bubble->gameObject()->SetActive(false);
    bubble->ShowSpeech("Welcome");
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_FALSE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show Bubble"));
    // The state is checked without stepping a frame, so ShowSpeech has to switch the animator at
    // once.
    bubble->ShowSpeech("Again");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Show Bubble"));
}

TEST_F(WorldWidgetsTest, TheMoneyBubbleShowsTheShortFormAndCallsBackOncePerTap) {
    MoneyBubbleUI* bubble = Load<MoneyBubbleUI>("MoneyBubbleUI");
    ASSERT_NE(bubble, nullptr);
    int taps = 0;
    bubble->gameObject()->SetActive(false);
    // Also brings the hidden bubble back into view. 1500 is shown in thousands as 1.5k.
    bubble->SetMoneyValue(1500, [&] { ++taps; });
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(bubble->text_Value->text(), "1.5k");
    // Goes through the button, so it also proves that the handler is attached exactly once;
    // attached twice, it would count 2 here. The direct call below adds the second tap.
    bubble->btn_Get->onClick.Invoke();
    EXPECT_EQ(taps, 1);
    bubble->OnClick_Get();
    EXPECT_EQ(taps, 2);
    // Registered for a tutorial once only.
    bubble->AddTutorialRegister(7);
    // A different number on purpose: even then no second component is added.
    bubble->AddTutorialRegister(8);
    EXPECT_EQ(bubble->btn_Get->gameObject()->GetComponents<TutorialRegister>().size(), 1u);
}

} // namespace
