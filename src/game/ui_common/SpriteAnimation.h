#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/routine/Routine.h"
#include "game/framework/AtlasManager.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class Animator;
class Image;
class SpriteRenderer;
class Transform;
} // namespace eng

// One frame of a sprite animation.
struct AniSpriteInfo {
    float frameTime = 0.1f;
    // When the frame ends, counted from the animation's start (the running sum of the frame times).
    float sectionTime = 0.f;
    eng::AssetRef<eng::Sprite> sprite;

    void Serialize(eng::Fields& f);
};

// A named list of frames that loops or hands over to the next animation.
struct AnimationInfo {
    std::string aniName = "idle";
    std::string nextAniName;
    bool loop = true;
    Atlas atlasType = Atlas::Atlas_UI_Common;
    std::vector<AniSpriteInfo> list;
    float TotalPlayTime = 0.f;

    void Serialize(eng::Fields& f);
};

// Plays named frame animations into a world sprite renderer or a UI image. A looping idle may switch to
// "Idle_2" at random when it wraps; the fever plays it for good.
class SpriteAnimation : public eng::Behaviour {
public:
    // How often (in a hundred) a wrapping idle picks the other idle.
    static constexpr int kRandomIdlePercent = 15;

    eng::Ref<eng::Transform> UINotiPosition;
    eng::Ref<eng::SpriteRenderer> srenderer;
    eng::Ref<eng::Image> uiImg;
    bool IsRandomPlayer = true;
    std::vector<AnimationInfo> infos;
    std::string OnAwakePlayAniName;
    int playListSpriteIdx = 0;
    float deltaTime = 0.f;
    float limitTime = 0.f;
    bool isPlay = false;
    bool UIMode = false;
    bool UINativeSize = true;
    eng::Ref<eng::Animator> managerAni;
    std::function<void(eng::Sprite*)> OnChangeSprite;

    // The current animation and frame, or null.
    const AnimationInfo* curInfo() const;
    const AniSpriteInfo* curSpriteInfo() const;
    std::string CurAniName() const;

    void Init();
    eng::SpriteRenderer* GetSpriteRenderer() const { return srenderer.Get(); }
    void ShowAni();
    std::string GetFirstAniName() const;
    void SetUIMode(bool value, eng::Image* img);
    void SetForceAniName(std::string aniName);
    void SetFever(bool value);
    void Play(std::string_view aniName);
    void PlayFrame(float timeDelta, const std::function<void()>& OnLoopComplete);
    eng::Routine WaitOneFrame(std::function<void()> callback);
    // 0 for a name without an animation.
    float GetAniPlayTime(std::string_view aniName) const;
    void StopFirstSprite(std::string_view aniName);
    void SetSprite(std::string_view aniName, const std::vector<eng::Sprite*>& sprites);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    int FindAnimation(std::string_view aniName) const;
    // Into the image in UI mode, else into the sprite renderer.
    void DrawFrame(eng::Sprite* sprite);

    // Indices, not pointers: SetSprite may grow the lists.
    int curInfo_ = -1;
    int curSpriteAnim_ = -1;
    int curSpriteFrame_ = -1;
};
