/*
 * Runs UI tweens for part of their length and checks the values on the way and at the end. The
 * tweens are linear, so the expected values are simple fractions, and the engine is stepped in
 * coarse steps to drive them. The cases cover colour, alpha, size and position, a target destroyed
 * mid-tween, and text typed character by character.
 */
#include "CanvasFixture.h"

#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class UITweensTest : public CanvasFixture {
protected:
    UITweensTest() { canvas = MakeCanvas(); }
    // Half of a one-second linear tween.
    void Half() { engine.StepSeconds(0.5, 0.25); }
    Canvas* canvas = nullptr;
};

TEST_F(UITweensTest, ValuesMoveLinearlyAndLandOnTheEnd) {
    RectTransform* rt = MakeRect("Item", canvas->transform(), {100.f, 100.f});
    auto* image = rt->gameObject()->AddComponent<Image>();
    auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
    image->SetType(Image::Type::Filled);
    // This and the colour tween both end at alpha 0, so the final alpha doesn't depend on which
    // writes last.
    DOFade(image, 0.f, 1.f).SetEase(Ease::Linear);
    DOColor(image, Color(0.f, 0.f, 1.f, 0.f), 1.f).SetEase(Ease::Linear); // the later tween sets the colour
    DOFade(group, 0.5f, 1.f).SetEase(Ease::Linear);
    DOFillAmount(image, 3.f, 1.f).SetEase(Ease::Linear);
    // Half way to 3 is 1.5 from a start of 0, or 2 from a start of 1; both clamp to 1.
    image->SetFillAmount(0.f);
    DOAnchorPos(rt, {200.f, 100.f}, 1.f).SetEase(Ease::Linear);
    DOSizeDelta(rt, {300.f, 100.f}, 1.f).SetEase(Ease::Linear);

    Half();
    EXPECT_NEAR(image->color.r, 0.5f, 1e-3f);
    EXPECT_NEAR(group->alpha, 0.75f, 1e-3f);
    EXPECT_NEAR(image->fillAmount(), 1.f, 1e-3f) << "clamped on the way to 3";
    EXPECT_NEAR(rt->anchoredPosition().x, 100.f, 1e-3f);
    EXPECT_NEAR(rt->rect().width, 200.f, 1e-3f);

    Half();
    // Compared exactly: the end value itself is written, not a sum of steps close to it.
    EXPECT_EQ(image->color, Color(0.f, 0.f, 1.f, 0.f));
    EXPECT_EQ(rt->anchoredPosition(), (Vector2{200.f, 100.f}));
    // The world position follows the anchored one (overlay canvas: pixels from the screen centre).
    EXPECT_NEAR(rt->Position().x, 540.f + 200.f, 1e-3f);
}

TEST_F(UITweensTest, AnchorAxesSnapAndDestroyedTargetsStopTheirTweens) {
    RectTransform* rt = MakeRect("Item", canvas->transform(), {100.f, 100.f}, {0.5f, 0.5f}, {0.f, 10.f});
    DOAnchorPosX(rt, 5.f, 1.f, true).SetEase(Ease::Linear);
    DOAnchorPosY(rt, 20.f, 1.f).SetEase(Ease::Linear);
    // Three steps of 0.1 s: x is at 5 * 0.3 = 1.5 before snapping, y at 10 + 10 * 0.3 = 13.
    engine.StepSeconds(0.3, 0.1);
    EXPECT_EQ(rt->anchoredPosition().x, 2.f) << "1.5 snapped";
    EXPECT_NEAR(rt->anchoredPosition().y, 13.f, 1e-3f);

    Object::Destroy(rt->gameObject());
    engine.StepSeconds(1.0, 0.25); // nothing writes to the destroyed rect
    EXPECT_EQ(DOTween::TotalActiveTweens(), 0);
}

TEST_F(UITweensTest, DOTextTypesCharactersAndKeepsTagsWhole) {
    auto* text = MakeRect("Label", canvas->transform(), {300.f, 50.f})->gameObject()->AddComponent<Text>();
    text->SetText("old");
    DOText(text, "ab<b>cd</b>", 1.f).SetEase(Ease::Linear);
    // Checked before any step: the old text goes at the call itself.
    EXPECT_EQ(text->text(), "");
    Half();
    EXPECT_EQ(text->text(), "ab<b></b>") << "two of four characters; the open tag is closed for the moment";
    // 0.75 s makes three of four characters; tags take no time of their own.
    engine.StepSeconds(0.25, 0.25);
    EXPECT_EQ(text->text(), "ab<b>c</b>");
    Half();
    EXPECT_EQ(text->text(), "ab<b>cd</b>");

    // A step is a whole code point, never a byte of one: "a" and a Hangul syllable are two steps.
    DOText(text, "a\xED\x95\x9C", 1.f).SetEase(Ease::Linear);
    // Half of two code points is one. Counted in bytes, half of four would cut the syllable after
    // its first byte.
    Half();
    EXPECT_EQ(text->text(), "a");
    Half();
    EXPECT_EQ(text->text(), "a\xED\x95\x9C");
}

} // namespace
