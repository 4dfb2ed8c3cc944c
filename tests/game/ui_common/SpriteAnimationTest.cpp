#include "game/ui_common/SpriteAnimation.h"

#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

class SpriteAnimationTest : public ::testing::Test {
protected:
    // An animation of `frames` sprites of 0.1 s each.
    AnimationInfo Animation(std::string name, int frames, bool loop = true, std::string next = {}) {
        AnimationInfo info;
        info.aniName = std::move(name);
        info.loop = loop;
        info.nextAniName = std::move(next);
        info.atlasType = Atlas::Atlas_Character;
        for (int i = 0; i < frames; ++i) {
            sprites.push_back(
                std::make_unique<eng::Sprite>(info.aniName + std::to_string(i), "", eng::Rect(0.f, 0.f, 10.f, 10.f)));
            AniSpriteInfo frame;
            frame.sprite.asset = sprites.back().get();
            info.list.push_back(std::move(frame));
        }
        return info;
    }
    // A component driven by hand (not by the frame loop), drawing into a sprite renderer.
    SpriteAnimation* Make(std::vector<AnimationInfo> infos, bool randomIdle = false) {
        eng::GameObject* go = eng::GameObject::Create("Character");
        go->SetActive(false);
        renderer = go->AddComponent<eng::SpriteRenderer>();
        auto* anim = go->AddComponent<SpriteAnimation>();
        anim->srenderer = renderer;
        anim->infos = std::move(infos);
        anim->IsRandomPlayer = randomIdle;
        anim->OnAwakePlayAniName = anim->infos.front().aniName;
        anim->SetEnabled(false);
        go->SetActive(true);
        anim->Init();
        anim->Play(anim->OnAwakePlayAniName);
        return anim;
    }
    std::string Shown() const { return renderer->sprite() != nullptr ? renderer->sprite()->Name() : "none"; }

    eng::Engine engine;
    std::vector<std::unique_ptr<eng::Sprite>> sprites;
    eng::SpriteRenderer* renderer = nullptr;
};

TEST_F(SpriteAnimationTest, FramesAdvanceAfterTheirTimeAtMostOneAnUpdate) {
    SpriteAnimation* anim = Make({Animation("Walk", 3)});
    EXPECT_NEAR(anim->infos[0].TotalPlayTime, 0.3f, 1e-6f);
    EXPECT_NEAR(anim->infos[0].list[1].sectionTime, 0.2f, 1e-6f);
    struct Step {
        float dt;
        const char* shown;
        float timeAfter;
    };
    // Frame times 0.1 s, updates 0.04 s: the comparison comes before the update adds its time.
    const Step steps[] = {
        {0.04f, "Walk0", 0.04f}, {0.04f, "Walk0", 0.08f},
        {0.04f, "Walk0", 0.12f}, {0.04f, "Walk1", 0.16f}, // 0.12 > 0.1: frame 1, then this update's time
        {0.5f, "Walk1", 0.66f}, // 0.16 is not past frame 1's end yet: a long update changes nothing now
    };
    for (const Step& s : steps) {
        anim->PlayFrame(s.dt, {});
        EXPECT_EQ(Shown(), s.shown);
        EXPECT_NEAR(anim->deltaTime, s.timeAfter, 1e-5f);
    }
    // Run out: a loop wraps to its first frame keeping the overshoot, and this update adds nothing.
    std::vector<std::string> told;
    anim->OnChangeSprite = [&](eng::Sprite* s) { told.push_back(s->Name()); };
    anim->PlayFrame(0.04f, {});
    EXPECT_EQ(Shown(), "Walk0");
    EXPECT_NEAR(anim->deltaTime, 0.36f, 1e-5f);
    EXPECT_EQ(anim->playListSpriteIdx, 0);
    ASSERT_EQ(told.size(), 1u);
}

TEST_F(SpriteAnimationTest, OneShotsStopOrHandOverAndLoopActionsEndThePlay) {
    SpriteAnimation* anim =
        Make({Animation("Open", 2, false, "Idle"), Animation("Idle", 2), Animation("Shut", 1, false)});
    for (int i = 0; i < 4; ++i) {
        anim->PlayFrame(0.11f, {});
    }
    EXPECT_EQ(anim->CurAniName(), "Idle") << "a one-shot hands over to its next animation";
    EXPECT_EQ(Shown(), "Idle0");

    anim->Play("Shut");
    for (int i = 0; i < 5; ++i) {
        anim->PlayFrame(0.11f, {});
    }
    EXPECT_EQ(Shown(), "Shut0");
    const float frozen = anim->deltaTime;
    anim->PlayFrame(0.11f, {});
    EXPECT_EQ(anim->deltaTime, frozen) << "the last frame stays and time stops";

    anim->Play("Idle");
    int loops = 0;
    for (int i = 0; i < 4; ++i) {
        anim->PlayFrame(0.11f, [&] { ++loops; });
    }
    EXPECT_EQ(loops, 1);
    EXPECT_FALSE(anim->isPlay);

    // A name without an animation keeps what plays.
    anim->Play("Idle");
    anim->Play("Nowhere");
    EXPECT_EQ(anim->CurAniName(), "Idle");
    EXPECT_EQ(anim->GetAniPlayTime("Open"), 0.2f);
    EXPECT_EQ(anim->GetAniPlayTime("Nowhere"), 0.f);
    EXPECT_EQ(anim->GetFirstAniName(), "Open");

    // Stopped on a first frame: updates count time only.
    anim->StopFirstSprite("Open");
    EXPECT_EQ(anim->CurAniName(), "");
    ASSERT_NE(anim->curSpriteInfo(), nullptr);
    const std::string before = Shown();
    anim->PlayFrame(0.5f, {});
    EXPECT_EQ(Shown(), before);
}

TEST_F(SpriteAnimationTest, TheRandomIdlePicksTheOtherIdleOnAFifteenPercentDraw) {
    // Which draws switch, against the same seeded stream the component reads.
    constexpr uint32_t kSeed = 77;
    eng::Random::InitState(kSeed);
    std::vector<bool> expected;
    for (int i = 0; i < 40; ++i) {
        expected.push_back(eng::Random::Range(0, 100) < SpriteAnimation::kRandomIdlePercent);
    }
    ASSERT_NE(std::count(expected.begin(), expected.end(), true), 0);

    SpriteAnimation* anim = Make({Animation("Idle_1", 1), Animation("Idle_2", 1)}, true);
    eng::Random::InitState(kSeed);
    for (bool switches : expected) {
        anim->Play("Idle_1");
        anim->PlayFrame(0.11f, {}); // to the end of the loop
        anim->PlayFrame(0.01f, {}); // the wrap
        EXPECT_EQ(anim->CurAniName(), switches ? "Idle_2" : "Idle_1");
    }
    // The fever plays the other idle for good.
    anim->SetFever(true);
    EXPECT_FALSE(anim->IsRandomPlayer);
    EXPECT_EQ(anim->CurAniName(), "Idle_2");
    anim->SetFever(false);
    EXPECT_TRUE(anim->IsRandomPlayer);
    EXPECT_EQ(anim->CurAniName(), "Idle_1");
}

TEST_F(SpriteAnimationTest, AUIImageTakesThePivotOfItsSpriteUnlessItHasNoSize) {
    struct Case {
        bool nativeSize;
        eng::Vector2 size;
        eng::Vector2 pivot;
    };
    // The sprite is 10 x 10 pixels with its pivot at the centre.
    const Case cases[] = {{true, {0.f, 0.f}, {0.5f, 0.5f}}, {false, {0.f, 0.f}, {0.25f, 0.75f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nativeSize);
        SpriteAnimation* anim = Make({Animation("Idle", 1)});
        eng::GameObject* ui = eng::RectTransform::CreateObject("Portrait");
        auto* image = ui->AddComponent<eng::Image>();
        auto* rect = dynamic_cast<eng::RectTransform*>(ui->transform());
        rect->SetSizeDelta(c.size);
        rect->SetPivot({0.25f, 0.75f});
        rect->SetAnchoredPosition({5.f, 5.f});
        anim->SetUIMode(true, image);
        anim->UINativeSize = c.nativeSize;
        anim->Play("Idle");
        EXPECT_TRUE(std::isfinite(rect->pivot().x));
        EXPECT_NEAR(rect->pivot().x, c.pivot.x, 1e-4f);
        EXPECT_NEAR(rect->pivot().y, c.pivot.y, 1e-4f);
        EXPECT_EQ(rect->anchoredPosition(), (eng::Vector2{0.f, 0.f}));
        EXPECT_EQ(image->sprite(), sprites.back().get());
    }
}

} // namespace
