/*
 * Covers how a cross fade tints an image on scaled or unscaled time, and how a vertical group
 * places children that carry no layout component. Both tests change something, step the engine and
 * read the result back, and later steps build on the state the earlier ones left.
 */
#include "CanvasFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class GraphicTest : public CanvasFixture {};

TEST_F(GraphicTest, CrossFadeTintsOverTimeOnTheChosenClock) {
    Canvas* canvas = MakeCanvas();
    auto* image = MakeRect("Button", canvas->transform(), {100.f, 40.f})->gameObject()->AddComponent<Image>();
    image->color = Color(1.f, 1.f, 1.f, 0.8f);
    image->CrossFadeColor(Color(0.f, 0.f, 0.f, 1.f), 1.f, false, true);
    engine.StepSeconds(0.5, 0.25);
    EXPECT_NEAR(image->CrossFadeTint().r, 0.5f, 1e-4f);

    engine.SetTimeScale(0.f); // a scaled fade waits while the game is paused...
    engine.StepSeconds(0.5, 0.25);
    EXPECT_NEAR(image->CrossFadeTint().r, 0.5f, 1e-4f);

    image->CrossFadeAlpha(0.f, 1.f, true); // ...an unscaled one doesn't; it replaces the running fade
    engine.StepSeconds(0.5, 0.25);
    EXPECT_NEAR(image->CrossFadeTint().a, 0.5f, 1e-4f);
    EXPECT_NEAR(image->CrossFadeTint().r, 0.5f, 1e-4f) << "an alpha fade keeps the colour";
    // The image's own alpha of 0.8 is multiplied by the tint's 0.5, not replaced by it.
    EXPECT_NEAR(image->EffectiveColor().a, 0.8f * 0.5f, 1e-4f);

    image->CrossFadeColor(Color(1.f, 1.f, 1.f, 1.f), 0.f, true, false); // at once, colour only
    EXPECT_EQ(image->CrossFadeTint(), Color(1.f, 1.f, 1.f, 0.5f));
}

TEST_F(GraphicTest, ALayoutGroupNoticesPlainChildrenComingAndGoing) {
    RectTransform* group = MakeRect("Group", nullptr, {100.f, 300.f});
    auto* column = group->gameObject()->AddComponent<VerticalLayoutGroup>();
    // With control and expansion off, the children keep their height of 50 and stack from the
    // group's top edge at 150, half of its 300.
    column->SetChildControlHeight(false);
    column->SetChildForceExpandHeight(false);
    RectTransform* a = MakeRect("A", group, {10.f, 50.f});
    engine.Step(1.0 / 60);
    EXPECT_NEAR(RectInParent(a).YMax(), 150.f, 0.01f);

    // Children without any layout component say nothing when added or hidden; the group looks itself.
    RectTransform* b = MakeRect("B", group, {10.f, 50.f});
    b->SetAsFirstSibling();
    engine.Step(1.0 / 60);
    // B now takes 150 down to 100, which pushes A's top to 100.
    EXPECT_NEAR(RectInParent(b).YMax(), 150.f, 0.01f);
    EXPECT_NEAR(RectInParent(a).YMax(), 100.f, 0.01f);
    b->gameObject()->SetActive(false);
    engine.Step(1.0 / 60);
    EXPECT_NEAR(RectInParent(a).YMax(), 150.f, 0.01f);
}

} // namespace
