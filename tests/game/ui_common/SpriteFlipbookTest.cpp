/*
 * Drives a sprite flipbook through the engine's own frame loop and checks which frame is up after
 * known time steps. The fixture builds a flag object with numbered sprites, so the renderer's
 * sprite name tells the frame, and a shared counter records finished cycles. The tests cover wrap
 * modes, long hitches, start delays and the manual controls.
 */
#include "game/ui_common/SpriteFlipbook.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class SpriteFlipbookTest : public ::testing::Test {
protected:
    // Sets everything up on an inactive object and activates it last, because enabling is what
    // starts playback and it needs the frames, speed and mode in place. The fixture's sprite list
    // owns the sprites; the frames hold plain pointers into it.
    SpriteFlipbook* Make(int frames, SpriteFlipbook::WrapMode mode, float fps = 10.f) {
        eng::GameObject* go = eng::GameObject::Create("Flag");
        go->SetActive(false);
        renderer = go->AddComponent<eng::SpriteRenderer>();
        auto* book = go->AddComponent<SpriteFlipbook>();
        for (int i = 0; i < frames; ++i) {
            sprites.push_back(std::make_unique<eng::Sprite>(std::to_string(i), "", eng::Rect(0.f, 0.f, 8.f, 8.f)));
            eng::AssetRef<eng::Sprite> frame;
            frame.asset = sprites.back().get();
            book->frames.push_back(frame);
        }
        book->fps = fps;
        book->wrapMode = mode;
        book->onCycleComplete = [this] { ++cycles; };
        go->SetActive(true);
        return book;
    }
    // The frames shown over `updates` updates of dt, as a string of frame numbers.
    std::string Run(int updates, double dt) {
        // Adds one sprite name per update, read after the step. With fewer than ten frames that is
        // one digit an update, so eight updates give eight characters.
        std::string shown;
        for (int i = 0; i < updates; ++i) {
            engine.Step(dt);
            shown += renderer->sprite()->Name();
        }
        return shown;
    }

    eng::Engine engine;
    std::vector<std::unique_ptr<eng::Sprite>> sprites;
    eng::SpriteRenderer* renderer = nullptr;
    int cycles = 0;
};

TEST_F(SpriteFlipbookTest, WrapModes) {
    struct Case {
        SpriteFlipbook::WrapMode mode;
        int frames;
        const char* shown;
        int cycles;
        bool playing;
    };
    // At 10 fps a 0.1 s step is one advance, and the start frame 0 is not in the string. Loop over
    // 3 frames returns to 0 on updates 3 and 6, so 2 cycles. PingPong over 4 gets back to 0 on
    // update 6, so 1 cycle, while a single frame completes one on every advance. The out-of-range
    // mode 9 behaves like Loop.
    const Case cases[] = {
        {SpriteFlipbook::WrapMode::Loop, 3, "12012012", 2, true},
        {SpriteFlipbook::WrapMode::Once, 3, "12222222", 1, false},
        {SpriteFlipbook::WrapMode::PingPong, 4, "12321012", 1, true},
        {SpriteFlipbook::WrapMode::PingPong, 1, "00000000", 8, true},
        {static_cast<SpriteFlipbook::WrapMode>(9), 2, "10101010", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        cycles = 0;
        SpriteFlipbook* book = Make(c.frames, c.mode);
        EXPECT_EQ(renderer->sprite()->Name(), "0") << "enabling plays from the first frame";
        EXPECT_EQ(Run(8, 0.1), c.shown);
        EXPECT_EQ(cycles, c.cycles);
        EXPECT_EQ(book->IsPlaying(), c.playing);
        // Removed at once, so this book cannot go on adding to the shared cycle counter during the
        // next case.
        eng::Object::DestroyImmediate(book->gameObject());
    }
}

TEST_F(SpriteFlipbookTest, HitchesAndStartDelays) {
    struct Case {
        double hitch;
        int frame; // of 24 frames, from 0
        float timerLeft;
    };
    // 12 fps: 2.05 s is 24 advances and about 0.05 s over; 10 s stops at 60 advances and drops the rest.
    const Case cases[] = {{2.05, 0, 0.05f}, {10.0, 12, 0.f}};
    // At 12 fps, 10 s would be 120 advances, which lands on frame 0 of 24; the cap of 60 lands on
    // frame 12, so the two outcomes can be told apart.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hitch);
        SpriteFlipbook* book = Make(24, SpriteFlipbook::WrapMode::Loop, 12.f);
        engine.Step(c.hitch);
        EXPECT_EQ(book->CurrentFrame(), c.frame);
        EXPECT_NEAR(book->timer, c.timerLeft, 1e-3f);
        eng::Object::DestroyImmediate(book->gameObject());
    }

    SpriteFlipbook* delayed = Make(4, SpriteFlipbook::WrapMode::Loop, 10.f);
    delayed->startDelay = 0.25f;
    // Make has already started the book without a delay, so it has to be played again for the new
    // delay to count. Two steps use 0.2 s of the 0.25 s, and the third passes it by 0.05 s.
    delayed->Play();
    engine.Step(0.1);
    engine.Step(0.1);
    EXPECT_EQ(delayed->timer, 0.f);
    engine.Step(0.1);
    EXPECT_EQ(delayed->delayLeft, 0.f);
    EXPECT_NEAR(delayed->timer, 0.05f, 1e-5f) << "the time past the delay carries on";
    EXPECT_EQ(delayed->CycleDuration(), 0.4f);
}

TEST_F(SpriteFlipbookTest, ControlsAndClamps) {
    SpriteFlipbook* book = Make(4, SpriteFlipbook::WrapMode::Loop);
    book->SetFrame(-5);
    EXPECT_EQ(renderer->sprite()->Name(), "0");
    book->SetFrame(99);
    EXPECT_EQ(renderer->sprite()->Name(), "3");
    book->Pause();
    // Half a second would be five advances at 10 fps; a paused book takes none of them, and after
    // Resume it goes on from frame 3 and wraps to 0.
    engine.Step(0.5);
    EXPECT_EQ(book->CurrentFrame(), 3);
    book->Resume();
    engine.Step(0.1);
    EXPECT_EQ(book->CurrentFrame(), 0);
    book->Stop();
    EXPECT_FALSE(book->IsPlaying());
    EXPECT_EQ(book->CurrentFrame(), 0);
    book->gameObject()->SetActive(false);
    book->gameObject()->SetActive(true);
    EXPECT_TRUE(book->IsPlaying()) << "enabling starts it again";

    book->frames.clear();
    book->Play();
    EXPECT_FALSE(book->IsPlaying());
    EXPECT_EQ(book->CycleDuration(), 0.f);
    // Zero fps with no frames must neither hang nor crash the step; returning from it is the whole
    // check.
    book->fps = 0.f;
    book->Resume();
    engine.Step(1.0);
}

} // namespace
