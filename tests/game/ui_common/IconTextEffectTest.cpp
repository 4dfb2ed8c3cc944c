/*
 * Plays an IconTextEffect through the effect system and checks its texts, its buff variant and how
 * it ends, including the label that stays out of the pool.
 */
#include "game/ui_common/IconTextEffect.h"

#include "EffectTestSupport.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

class IconTextEffectTest : public fxtest::EffectFixture {
protected:
    IconTextEffect* Played() {
        IconTextEffect* played = nullptr;
        Effects().MultiPlay<IconTextEffect>({}, 1.f, [&](IconTextEffect* e) { played = e; });
        Frames(1);
        return played;
    }
};

TEST_F(IconTextEffectTest, LabelsAndTheirVariants) {
    IconTextEffect* effect = Played();
    ASSERT_NE(effect, nullptr);
    // The plus sign is added by the call, and both labels receive the text, so SetBuff only has to
    // choose which of them is shown.
    effect->SetText("12", true, false);
    EXPECT_EQ(effect->text->text(), "+12");
    EXPECT_EQ(effect->text_Buff->text(), "+12");
    EXPECT_FALSE(effect->obj_Particle->activeSelf());
    effect->SetIconText(nullptr, "", true);
    // An empty text stays empty and gets no plus sign.
    EXPECT_EQ(effect->text->text(), "");
    EXPECT_TRUE(effect->obj_Particle->activeSelf());
    EXPECT_TRUE(effect->autoRemove);
    EXPECT_EQ(effect->targetTime, 1.f);

    effect->SetBuff(true);
    EXPECT_TRUE(effect->obj_BuffIcon->activeSelf());
    EXPECT_TRUE(effect->text_Buff->gameObject()->activeSelf());
    EXPECT_FALSE(effect->text->gameObject()->activeSelf());
    effect->SetBuff(false);
    EXPECT_FALSE(effect->obj_BuffIcon->activeSelf());
    EXPECT_TRUE(effect->text->gameObject()->activeSelf());
}

TEST_F(IconTextEffectTest, AStayingLabelOnlyHidesWhenItEnds) {
    IconTextEffect* effect = Played();
    ASSERT_NE(effect, nullptr);
    effect->SetText_NotRemove("5");
    EXPECT_EQ(effect->text->text(), "+5");
    // The life still runs for a staying label: after 0.7 s it is switched off, but not handed
    // back.
    effect->SetAutoRemove(true, 0.5f);
    engine.StepSeconds(0.7);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    const auto* free = Effects().FreeList<IconTextEffect>();
    // A missing list and an empty one both mean that it was not pooled.
    EXPECT_TRUE(free == nullptr || free->empty()) << "it no longer goes back to its pool";
}

} // namespace
