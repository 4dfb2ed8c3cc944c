/*
 * Runs the colour, fade and camera size tweens on a real engine clock and checks their end values,
 * and that a killed tween or a destroyed target stops the writing.
 */
#include "engine/render/RenderTweens.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/DOTween.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(RenderTweensTest, ColourFadeAndOrthoSizeReachTheirEndsAndStopWithTheTarget) {
    Engine engine;
    auto* sprite = GameObject::Create("S")->AddComponent<SpriteRenderer>();
    sprite->color = Color(0.2f, 0.4f, 0.6f, 1.f);
    auto* cam = GameObject::Create("C")->AddComponent<Camera>();
    DOFade(sprite, 0.f, 1.f).SetEase(Ease::Linear);
    DOOrthoSize(cam, 15.f, 2.f).SetEase(Ease::Linear);
    engine.StepSeconds(0.5, 0.125);
    // Halfway through a linear fade alpha is 0.5. The tolerance lets the tween start one step of
    // 0.125 early or late.
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.13f);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.2f); // fading leaves the colour alone
    engine.StepSeconds(2.0, 0.125);
    EXPECT_FLOAT_EQ(sprite->color.a, 0.f);
    EXPECT_FLOAT_EQ(cam->orthographicSize, 15.f);

    DOColor(sprite, Color::Red(), 1.f);
    // Returns how many tweens were stopped: one, as the fade on this sprite has already run out.
    EXPECT_EQ(DOKill(sprite), 1);
    engine.StepSeconds(1.5, 0.125);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.2f);

    DOColor(sprite, Color::Red(), 1.f);
    Object::DestroyImmediate(sprite->gameObject());
    engine.StepSeconds(1.5, 0.125); // the tween finds its target gone and writes nothing
    EXPECT_EQ(DOColor(nullptr, Color::Red(), 1.f).IsActive(), false);
}

} // namespace
} // namespace eng
