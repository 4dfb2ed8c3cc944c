#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <functional>
#include <vector>

namespace eng {
class Image;
class SpriteRenderer;
} // namespace eng

// Plays one list of sprites at a fixed rate into a UI image and/or a sprite renderer: looping, once, or
// back and forth, after an optional delay, from the first or a random frame, in scaled or real time.
class SpriteFlipbook : public eng::Behaviour {
public:
    enum class WrapMode : int { Loop = 0, Once = 1, PingPong = 2 };
    // A long hitch never runs more frames than this in one update; the rest of its time is dropped.
    static constexpr int kMaxAdvancesPerUpdate = 60;

    eng::Ref<eng::Image> image;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    std::vector<eng::AssetRef<eng::Sprite>> frames;
    float fps = 12.f;
    WrapMode wrapMode = WrapMode::Loop;
    bool playOnEnable = true;
    float startDelay = 0.f;
    bool randomStartFrame = false;
    bool ignoreTimeScale = false;
    bool setNativeSize = false;
    std::function<void()> onCycleComplete;
    int frameIndex = 0;
    int direction = 1;
    float timer = 0.f;
    float delayLeft = 0.f;
    bool isPlaying = false;

    bool IsPlaying() const { return isPlaying; }
    int CurrentFrame() const { return frameIndex; }
    int FrameCount() const { return static_cast<int>(frames.size()); }
    // Frames over fps, the same for every wrap mode; 0 without frames or rate.
    float CycleDuration() const;

    void Play();
    void Play(const std::vector<eng::Sprite*>& sprites);
    void Pause() { isPlaying = false; }
    void Resume();
    void Stop();
    void SetFrame(int index);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Advance();
    void DrawFrame();
};
