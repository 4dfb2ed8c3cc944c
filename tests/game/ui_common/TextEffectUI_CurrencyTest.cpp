/*
 * Plays currency labels through the effect manager and follows them by engine time: the wait
 * before they appear, their life on screen, their return to the pool, and the hop from one point
 * to another. The tests fill a label inside the play callback, as a caller would, then step the
 * clock and look at the object's active state, opacity and position.
 */
#include "game/ui_common/TextEffectUI_Currency.h"

#include "EffectTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class TextEffectUI_CurrencyTest : public fxtest::EffectFixture {
protected:
    // The play callback hands out the effect and lets the test fill it, then one frame runs before
    // the pointer is returned. It stays null if the callback was not called, which is why the
    // tests assert it first.
    TextEffectUI_Currency* Played(std::function<void(TextEffectUI_Currency*)> fill) {
        TextEffectUI_Currency* played = nullptr;
        Effects().MultiPlay<TextEffectUI_Currency>({100.f, 100.f, 0.f}, 1.f, [&](TextEffectUI_Currency* e) {
            played = e;
            fill(e);
        });
        Frames(1);
        return played;
    }
};

TEST_F(TextEffectUI_CurrencyTest, ADelayedLabelWaitsThenShowsForItsLife) {
    struct Case {
        float delay;
    };
    for (const Case c : {Case{0.5f}, Case{0.f}}) {
        SCOPED_TRACE(c.delay);
        TextEffectUI_Currency* effect =
            Played([&](TextEffectUI_Currency* e) { e->SetIconText(nullptr, "12", c.delay); });
        ASSERT_NE(effect, nullptr);
        EXPECT_EQ(effect->text->text(), "+12");
        // A waiting label is an inactive object whose text is already set; with no delay it is
        // active straight away.
        EXPECT_EQ(effect->gameObject()->activeSelf(), c.delay <= 0.f);
        engine.StepSeconds(c.delay + 0.05);
        EXPECT_TRUE(effect->gameObject()->activeSelf());
        // This brings the time since it appeared to about 1.45 s, just short of its 1.5 s life,
        // and the next 0.2 s goes past the end.
        engine.StepSeconds(1.4);
        EXPECT_TRUE(effect->gameObject()->activeSelf());
        engine.StepSeconds(0.2);
        EXPECT_FALSE(effect->gameObject()->activeSelf()) << "1.5 s after it appeared";
        Effects().Clear();
        Frames(1);
    }
}

TEST_F(TextEffectUI_CurrencyTest, ALabelEndedDuringItsDelayNeverComesBackOnItsOwn) {
    TextEffectUI_Currency* effect = Played([](TextEffectUI_Currency* e) { e->SetIconText(nullptr, "3", 0.5f); });
    ASSERT_NE(effect, nullptr);
    effect->OnForceCollect();
    // Twice the 0.5 s delay, so a wake-up still pending would have shown the label again. The free
    // list must then hold it exactly once.
    engine.StepSeconds(1.0);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    ASSERT_EQ(Effects().FreeList<TextEffectUI_Currency>()->size(), 1u);

    // Cleared while it waits: released, and nothing touches it afterwards.
    eng::Ref<TextEffectUI_Currency> waiting(Played([](TextEffectUI_Currency* e) {
        e->SetIconTextAni(nullptr, "4", 0.5f, {0.f, 0.f, 0.f}, {9.f, 9.f, 0.f});
    }));
    // The checked reference reads null once the object is gone, so the test can ask about it after
    // Clear without touching a dead pointer.
    ASSERT_NE(waiting.Get(), nullptr);
    Effects().Clear();
    engine.StepSeconds(1.0);
    EXPECT_EQ(waiting.Get(), nullptr);
}

TEST_F(TextEffectUI_CurrencyTest, AHopStartsAtOnceWithFullOpacity) {
    TextEffectUI_Currency* effect = Played([](TextEffectUI_Currency* e) {
        // A faded label, as an earlier use might leave it; starting the hop must put the opacity
        // back to 1.
        e->canvasGroup->alpha = 0.2f;
        e->SetIconTextAni(nullptr, "7", 0.f, {10.f, 10.f, 0.f}, {110.f, 10.f, 0.f});
    });
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->canvasGroup->alpha, 1.f);
    // Passes with no animator at all or with one that is switched off, so that it does not play
    // over the hop.
    EXPECT_FALSE(effect->ani.Get() != nullptr && effect->ani->enabled());
    engine.StepSeconds(0.35);
    // Half way along and high in the air.
    EXPECT_NEAR(effect->transform()->Position().x, 60.f, 3.f);
    // Both ends of the hop are at y 10, so a height above 100 can come only from the arc.
    EXPECT_GT(effect->transform()->Position().y, 100.f);
    engine.StepSeconds(0.4);
    EXPECT_NEAR(effect->transform()->Position().x, 110.f, 1e-3f);
    EXPECT_NEAR(effect->transform()->Position().y, 10.f, 1e-3f);

    // The text is taken as it is, without the plus sign that SetIconText puts before an amount,
    // and the icon is hidden.
    effect->SetTextAni("plain", 0.f);
    EXPECT_EQ(effect->text->text(), "plain");
    EXPECT_FALSE(effect->img_Icon->gameObject()->activeSelf());
}

} // namespace
