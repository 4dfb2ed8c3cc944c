/*
 * Shows a list of sprites at a fixed rate in an image, a sprite renderer or both. Play resets the
 * state and draws the starting frame, Update turns elapsed time into whole steps, and Advance
 * applies the wrap mode, reports finished cycles and redraws. Pausing and disabling only clear
 * isPlaying, so Resume goes on from the same frame, timer and remaining delay.
 */
#include "game/ui_common/SpriteFlipbook.h"

#include "engine/base/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <algorithm>

void SpriteFlipbook::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("image", image);
    f.Field("spriteRenderer", spriteRenderer);
    f.Field("frames", frames);
    f.Field("fps", fps);
    f.Field("wrapMode", wrapMode);
    f.Field("playOnEnable", playOnEnable);
    f.Field("startDelay", startDelay);
    f.Field("randomStartFrame", randomStartFrame);
    f.Field("ignoreTimeScale", ignoreTimeScale);
    f.Field("setNativeSize", setNativeSize);
}

// 24 frames at 12 fps give 2 seconds.
float SpriteFlipbook::CycleDuration() const {
    return frames.empty() || !(fps > 0.f) ? 0.f : static_cast<float>(frames.size()) / fps;
}

void SpriteFlipbook::Awake() {
    if (image.Get() == nullptr) {
        image = GetComponent<eng::Image>();
    }
    if (spriteRenderer.Get() == nullptr) {
        spriteRenderer = GetComponent<eng::SpriteRenderer>();
    }
}

void SpriteFlipbook::OnEnable() {
    if (playOnEnable) {
        Play();
    }
}

void SpriteFlipbook::OnDisable() {
    isPlaying = false;
}

void SpriteFlipbook::Play() {
    if (frames.empty()) {
        isPlaying = false;
        return;
    }
    direction = 1;
    timer = 0.f;
    delayLeft = startDelay;
    frameIndex = randomStartFrame ? eng::Random::Range(0, FrameCount()) : 0;
    isPlaying = true;
    // Drawn before the delay runs out, so the starting frame is visible while waiting.
    DrawFrame();
}

void SpriteFlipbook::Play(const std::vector<eng::Sprite*>& sprites) {
    frames.clear();
    for (eng::Sprite* sprite : sprites) {
        eng::AssetRef<eng::Sprite> frame;
        frame.asset = sprite;
        frames.push_back(std::move(frame));
    }
    Play();
}

void SpriteFlipbook::Resume() {
    if (!frames.empty()) {
        isPlaying = true;
    }
}

void SpriteFlipbook::Stop() {
    isPlaying = false;
    direction = 1;
    timer = 0.f;
    SetFrame(0);
}

void SpriteFlipbook::SetFrame(int index) {
    if (frames.empty()) {
        return;
    }
    // The chosen frame gets a full period, whether or not playback is running.
    timer = 0.f;
    frameIndex = std::clamp(index, 0, FrameCount() - 1);
    DrawFrame();
}

void SpriteFlipbook::Update() {
    if (!isPlaying || frames.empty() || !(fps > 0.f)) {
        return;
    }
    float dt = ignoreTimeScale ? eng::Time::UnscaledDeltaTime() : eng::Time::DeltaTime();
    if (delayLeft > 0.f) {
        delayLeft -= dt;
        if (delayLeft > 0.f) {
            return;
        }
        // Time beyond the delay counts for playback: 0.05 left and a step of 0.08 give 0.03 to the
        // timer.
        dt = -delayLeft;
        delayLeft = 0.f;
    }
    timer += dt;
    const float period = 1.f / fps;
    int advances = 0;
    // At 10 fps a timer of 0.25 makes two steps and keeps 0.05. isPlaying is tested each time
    // because Advance or its callback may stop playback.
    while (timer >= period && isPlaying) {
        if (advances == kMaxAdvancesPerUpdate) {
            timer = 0.f;
            return;
        }
        timer -= period;
        Advance();
        ++advances;
    }
}

void SpriteFlipbook::Advance() {
    const int last = FrameCount() - 1;
    switch (wrapMode) {
    case WrapMode::Once:
        if (frameIndex >= last) {
            // The last frame has had its full period by now. The flag is cleared before the
            // callback so that a Play made there stays in force.
            isPlaying = false;
            if (onCycleComplete) {
                onCycleComplete();
            }
            return;
        }
        ++frameIndex;
        break;
    case WrapMode::PingPong:
        // With a single frame, the bounce below would report a cycle only every second period.
        if (last == 0) {
            if (onCycleComplete) {
                onCycleComplete();
            }
            return;
        }
        // Four frames run 0 1 2 3 2 1 0, so the end frames are not doubled and a cycle takes six
        // steps.
        frameIndex += direction;
        if (frameIndex >= last) {
            frameIndex = last;
            direction = -1;
        } else if (frameIndex <= 0) {
            frameIndex = 0;
            direction = 1;
            if (onCycleComplete) {
                onCycleComplete();
            }
        }
        break;
    case WrapMode::Loop:
    default:
        ++frameIndex;
        if (frameIndex > last) {
            frameIndex = 0;
            if (onCycleComplete) {
                onCycleComplete();
            }
        }
        break;
    }
    DrawFrame();
}

void SpriteFlipbook::DrawFrame() {
    if (frames.empty()) {
        return;
    }
    // The clamp covers an index left too large after frames, a public list, has shrunk.
    eng::Sprite* sprite = frames[std::clamp(frameIndex, 0, FrameCount() - 1)].Get();
    if (eng::Image* target = image.Get(); target != nullptr && target->sprite() != sprite) {
        target->SetSprite(sprite);
        if (setNativeSize && sprite != nullptr) {
            target->SetNativeSize();
        }
    }
    if (eng::SpriteRenderer* target = spriteRenderer.Get(); target != nullptr && target->sprite() != sprite) {
        target->SetSprite(sprite);
    }
}
