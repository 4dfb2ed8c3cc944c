/*
 * Plays floating battle texts and skill icons through the effect system and steps frames to watch
 * them wait, appear, hop, fade and go back to the pool. PlayText starts a text and steps until the
 * callback has handed the instance over; the tests then read state straight off that instance.
 * Time is counted in frames of a sixtieth of a second, so the step counts are picked to land a
 * little before or a little after a deadline.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/EffectTestSupport.h"
#include "game/ui_common/TextEffectUI_Battle.h"
#include "game/ui_common/TextEffectUI_Battle_Skill.h"
#include "game/ui_common/TweenScriptComponent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class BattleFloatTest : public fxtest::EffectFixture {
protected:
    // A damage text from the shipped template, handed out on the frame it loads.
    TextEffectUI_Battle* PlayText(const std::string& value, float delay, bool isAni) {
        TextEffectUI_Battle* played = nullptr;
        Effects().MultiPlay<TextEffectUI_Battle>({}, 1.f, [&](TextEffectUI_Battle* e) {
            e->SetTextAni_BattleDmg(value, eng::Color(1.f, 0.f, 0.f, 1.f), delay, isAni);
            played = e;
        });
        // The template may take some frames to load, so this steps until the callback has run.
        // After ten frames it gives up and returns null, which is why callers assert on the result
        // first.
        for (int i = 0; i < 10 && played == nullptr; ++i) {
            Frames(1);
        }
        return played;
    }
    // A returned effect is recognised by its inactive object; null also counts as not in use.
    static bool InUse(const Effect* e) { return e != nullptr && e->gameObject()->activeSelf(); }
};

TEST_F(BattleFloatTest, ADelayedTextStaysHiddenUntilItsDelayThenHopsAndGoesBackAfterItsLife) {
    TextEffectUI_Battle* text = PlayText("1.2K", 0.6f, true);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->text.Get(), nullptr);
    EXPECT_EQ(text->text->text(), "1.2K");
    EXPECT_EQ(text->text->color.r, 1.f);
    EXPECT_FALSE(text->gameObject()->activeSelf()) << "hidden while it waits";
    // Taken while the text is still hidden, so the hop below is measured from its resting place.
    const eng::Vector3 start = text->transform()->LocalPosition();

    Frames(33); // 0.55 s
    EXPECT_FALSE(text->gameObject()->activeSelf());
    // 37 frames in all are about 0.617 s, just past the 0.6 s delay.
    Frames(4);
    ASSERT_TRUE(text->gameObject()->activeSelf()) << "shown at 0.6 s";
    Frames(12);
    EXPECT_GT(text->transform()->LocalPosition().y, start.y + 10.f) << "it hops";
    ASSERT_NE(text->ani.Get(), nullptr);
    EXPECT_FALSE(text->ani->enabled()) << "the template's animation stays off while it hops";

    // 119 frames are about 1.98 s, some 1.38 s after the text showed; the next ten bring it to
    // 2.15 s, past the end of its life at 2.1 s.
    Frames(70); // 1.5 s after it showed, minus a few frames
    EXPECT_TRUE(InUse(text));
    Frames(10);
    EXPECT_FALSE(InUse(text)) << "back in the pool 1.5 s after it showed";
    EXPECT_EQ(Effects().FreeList<TextEffectUI_Battle>()->size(), 1u);
}

TEST_F(BattleFloatTest, ATextThatDoesNotHopPlaysItsTemplateAnimationInPlace) {
    TextEffectUI_Battle* text = PlayText("MISS", 0.f, false);
    ASSERT_NE(text, nullptr);
    ASSERT_TRUE(text->gameObject()->activeSelf());
    const eng::Vector3 start = text->transform()->LocalPosition();
    ASSERT_NE(text->ani.Get(), nullptr);
    EXPECT_TRUE(text->ani->enabled());
    // Long enough for a hop to have shown, had one been started.
    Frames(20);
    EXPECT_EQ(text->transform()->LocalPosition().x, start.x) << "the effect itself does not move";
    EXPECT_EQ(text->transform()->LocalPosition().y, start.y);
    EXPECT_TRUE(text->ani->isPlaying());
}

TEST_F(BattleFloatTest, AReusedTextIsNotShownByTheDelayOfItsEarlierUse) {
    TextEffectUI_Battle* first = PlayText("10", 1.0f, true);
    ASSERT_NE(first, nullptr);
    // Returned before its 1 s delay has run out, so a pending show could still fire on the
    // instance when it is reused.
    Effects().ReturnMultiEffect(first);
    TextEffectUI_Battle* again = PlayText("20", 2.0f, true);
    ASSERT_EQ(again, first) << "the pool hands the same instance out";
    // 70 frames are about 1.17 s: past the first delay of 1 s, short of the second of 2 s. The 60
    // after them reach 2.17 s.
    Frames(70);
    EXPECT_FALSE(again->gameObject()->activeSelf()) << "the earlier 1 s delay was dropped";
    Frames(60);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_EQ(again->text->text(), "20");
}

TEST_F(BattleFloatTest, ASkillIconHopsWithItsIconAndFadesIt) {
    eng::Sprite picture("Skill", "", eng::Rect(0.f, 0.f, 100.f, 100.f));
    TextEffectUI_Battle_Skill* icon = nullptr;
    Effects().MultiPlay<TextEffectUI_Battle_Skill>({}, 1.f, [&](TextEffectUI_Battle_Skill* e) {
        e->SetAni_SkillIcon(&picture, 0.f, true);
        icon = e;
    });
    for (int i = 0; i < 10 && icon == nullptr; ++i) {
        Frames(1);
    }
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->img_Icon.Get(), nullptr);
    ASSERT_NE(icon->text.Get(), nullptr);
    EXPECT_FALSE(icon->text->gameObject()->activeSelf()) << "no label with an icon";
    EXPECT_EQ(icon->img_Icon->color.a, 1.f);
    // The fade runs from 0.3 s to 0.7 s, so at 0.5 s the alpha must lie strictly between 1 and 0.
    Frames(30); // 0.5 s: the fade started at 0.3 s
    const float alpha = icon->img_Icon->color.a;
    EXPECT_LT(alpha, 1.f);
    EXPECT_GT(alpha, 0.f);
    // 50 frames are about 0.83 s, past the end of the fade.
    Frames(20);
    EXPECT_NEAR(icon->img_Icon->color.a, 0.f, 1e-4f) << "faded out by 0.7 s";
}

} // namespace
