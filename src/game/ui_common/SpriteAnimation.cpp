/*
 * Steps through named lists of timed sprites and shows the current one in a UI image or a world
 * sprite renderer. Init turns frame times into end times, Play picks a list and rewinds the clock,
 * and Update feeds time to PlayFrame, which advances, wraps or hands over. The chosen animation
 * (curInfo_) and the recorded frame (curSpriteAnim_, curSpriteFrame_) are kept apart, so one can
 * change without the other. Init has to run before frames are timed, and again after a list
 * changes.
 */
#include "game/ui_common/SpriteAnimation.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <utility>

void AniSpriteInfo::Serialize(eng::Fields& f) {
    f.Field("frameTime", frameTime);
    f.Field("sprite", sprite);
}

void AnimationInfo::Serialize(eng::Fields& f) {
    f.Field("aniName", aniName);
    f.Field("nextAniName", nextAniName);
    f.Field("loop", loop);
    f.Field("atlasType", atlasType);
    f.Field("list", list);
}

void SpriteAnimation::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("UINotiPosition", UINotiPosition);
    f.Field("srenderer", srenderer);
    f.Field("uiImg", uiImg);
    f.Field("IsRandomPlayer", IsRandomPlayer);
    f.Field("infos", infos);
    f.Field("OnAwakePlayAniName", OnAwakePlayAniName);
    f.Field("limitTime", limitTime);
    f.Field("UIMode", UIMode);
    f.Field("UINativeSize", UINativeSize);
}

const AnimationInfo* SpriteAnimation::curInfo() const {
    return curInfo_ >= 0 && curInfo_ < static_cast<int>(infos.size()) ? &infos[curInfo_] : nullptr;
}

// Goes by the recorded frame, not by curInfo_: after Play picks an animation with an empty list,
// this still answers the earlier frame.
const AniSpriteInfo* SpriteAnimation::curSpriteInfo() const {
    if (curSpriteAnim_ < 0 || curSpriteAnim_ >= static_cast<int>(infos.size())) {
        return nullptr;
    }
    const std::vector<AniSpriteInfo>& frames = infos[curSpriteAnim_].list;
    return curSpriteFrame_ >= 0 && curSpriteFrame_ < static_cast<int>(frames.size()) ? &frames[curSpriteFrame_]
                                                                                     : nullptr;
}

std::string SpriteAnimation::CurAniName() const {
    const AnimationInfo* info = curInfo();
    return info != nullptr ? info->aniName : std::string();
}

void SpriteAnimation::Awake() {
    managerAni = GetComponent<eng::Animator>();
    Init();
}

// The null image keeps the one already in uiImg. isPlay goes on even if Play found no frame, since
// PlayFrame handles a missing animation or empty list itself.
void SpriteAnimation::OnEnable() {
    Play(OnAwakePlayAniName);
    SetUIMode(UIMode, nullptr);
    isPlay = true;
}

void SpriteAnimation::Update() {
    PlayFrame(eng::Time::DeltaTime(), {});
}

void SpriteAnimation::Init() {
    AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
    for (AnimationInfo& info : infos) {
        // Starting from 0 lets Init be repeated. Frame times 0.1, 0.2 and 0.1 give end times 0.1,
        // 0.3 and 0.4; a frame without a sprite still takes its time.
        info.TotalPlayTime = 0.f;
        for (AniSpriteInfo& frame : info.list) {
            info.TotalPlayTime += frame.frameTime;
            frame.sectionTime = info.TotalPlayTime;
            const eng::Sprite* sprite = frame.sprite.Get();
            if (sprite == nullptr || sprite->Name().empty() || info.atlasType != Atlas::Atlas_UI_Common ||
                atlases == nullptr) {
                continue;
            }
            // Copies made at run time carry "(Clone)" in their names; the atlas knows the original.
            std::string name = sprite->Name();
            // Repeats because a name can carry several marks: "Hero(Clone)(Clone)" becomes "Hero".
            // A sprite the atlas lacks stays as it is.
            for (size_t at = name.find("(Clone)"); at != std::string::npos; at = name.find("(Clone)")) {
                name.erase(at, 7);
            }
            if (eng::Sprite* shared = atlases->GetSprite(Atlas::Atlas_UI_Common, name)) {
                frame.sprite.asset = shared;
            }
        }
    }
}

void SpriteAnimation::ShowAni() {
    if (eng::Animator* animator = managerAni.Get()) {
        animator->Play("Show", 0, 0.f);
    }
}

std::string SpriteAnimation::GetFirstAniName() const {
    return infos.empty() ? std::string() : infos.front().aniName;
}

void SpriteAnimation::SetUIMode(bool value, eng::Image* img) {
    UIMode = value;
    if (img != nullptr) {
        uiImg = img;
    }
    if (eng::Image* image = uiImg.Get()) {
        image->gameObject()->SetActive(value);
    }
}

// Nothing is played here: the name takes effect at the next OnEnable.
void SpriteAnimation::SetForceAniName(std::string aniName) {
    OnAwakePlayAniName = std::move(aniName);
    IsRandomPlayer = false;
}

// The name is stored as well as played, so a later OnEnable returns to the same idle.
void SpriteAnimation::SetFever(bool value) {
    IsRandomPlayer = !value;
    OnAwakePlayAniName = value ? "Idle_2" : "Idle_1";
    Play(OnAwakePlayAniName);
}

int SpriteAnimation::FindAnimation(std::string_view aniName) const {
    for (size_t i = 0; i < infos.size(); ++i) {
        if (infos[i].aniName == aniName) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// An unknown name keeps the current animation and frame but still rewinds the clock.
// OnChangeSprite is not called from here, only for frames that PlayFrame draws.
void SpriteAnimation::Play(std::string_view aniName) {
    const int found = FindAnimation(aniName);
    if (found >= 0) {
        curInfo_ = found;
        const AnimationInfo& info = infos[found];
        if (!info.list.empty()) {
            curSpriteAnim_ = found;
            curSpriteFrame_ = 0;
            eng::Sprite* sprite = info.list.front().sprite.Get();
            eng::Image* image = uiImg.Get();
            if (UIMode && image != nullptr) {
                image->SetSprite(sprite);
                // Has to come before the pivot step, which divides by the rect's size.
                if (UINativeSize) {
                    image->SetNativeSize();
                }
                if (eng::RectTransform* rect = image->rectTransform()) {
                    // A zero-size image has no pivot to compute: that axis keeps the one it has.
                    eng::Vector2 pivot = rect->pivot();
                    if (sprite != nullptr) {
                        // Turns a pivot in pixels into a fraction of the rect: 30 pixels in a rect
                        // 1 wide at 100 pixels per unit gives 0.3. DrawFrame changes only the
                        // sprite, so later frames keep this pivot.
                        const eng::Vector2 pixels = sprite->pivotPixels();
                        const float ppu = image->pixelsPerUnit();
                        const float px = pixels.x / (rect->rect().width * ppu);
                        const float py = pixels.y / (rect->rect().height * ppu);
                        if (std::isfinite(px)) {
                            pivot.x = px;
                        }
                        if (std::isfinite(py)) {
                            pivot.y = py;
                        }
                    }
                    rect->SetPivot(pivot);
                    rect->SetAnchoredPosition({0.f, 0.f});
                }
            } else if (eng::SpriteRenderer* renderer = srenderer.Get()) {
                renderer->SetSprite(sprite);
            }
        }
    }
    playListSpriteIdx = 0;
    deltaTime = 0.f;
    isPlay = curSpriteInfo() != nullptr;
}

void SpriteAnimation::DrawFrame(eng::Sprite* sprite) {
    if (UIMode) {
        if (eng::Image* image = uiImg.Get()) {
            image->SetSprite(sprite);
            return;
        }
    }
    if (eng::SpriteRenderer* renderer = srenderer.Get()) {
        renderer->SetSprite(sprite);
    }
}

void SpriteAnimation::PlayFrame(float timeDelta, const std::function<void()>& OnLoopComplete) {
    if (!isPlay) {
        return;
    }
    const AnimationInfo* info = curInfo();
    if (info == nullptr) {
        deltaTime += timeDelta;
        return;
    }
    if (info->list.empty()) {
        return;
    }
    if (deltaTime > info->TotalPlayTime) {
        // A callback outranks both the loop and the next animation: playback stops after one pass.
        if (OnLoopComplete) {
            OnLoopComplete();
            isPlay = false;
            return;
        }
        if (info->loop) {
            if (IsRandomPlayer && eng::Random::Range(0, 100) < kRandomIdlePercent) {
                Play("Idle_2");
                return;
            }
            // The overshoot stays, so the loop keeps its pace; this update's time is not added.
            curSpriteAnim_ = curInfo_;
            curSpriteFrame_ = 0;
            eng::Sprite* first = info->list.front().sprite.Get();
            DrawFrame(first);
            if (OnChangeSprite) {
                OnChangeSprite(first);
            }
            // With a total of 0.4 and deltaTime at 0.45, the next pass starts at 0.05.
            deltaTime -= info->TotalPlayTime;
            playListSpriteIdx = 0;
            return;
        }
        if (!info->nextAniName.empty()) {
            // Copied: Play replaces the current animation.
            const std::string next = info->nextAniName;
            Play(next);
        }
        // Without a next animation the last frame stays on and deltaTime stops growing.
        return;
    }
    const AniSpriteInfo* frame = curSpriteInfo();
    // Moves at most one frame per call. With end times 0.1, 0.3 and 0.4, a deltaTime of 0.35 shows
    // the second frame now and the third at a later update, unless the total is passed first.
    if (frame != nullptr && deltaTime > frame->sectionTime) {
        ++playListSpriteIdx;
        if (playListSpriteIdx >= static_cast<int>(info->list.size())) {
            return;
        }
        curSpriteAnim_ = curInfo_;
        curSpriteFrame_ = playListSpriteIdx;
        eng::Sprite* sprite = info->list[playListSpriteIdx].sprite.Get();
        DrawFrame(sprite);
        if (OnChangeSprite) {
            OnChangeSprite(sprite);
        }
    }
    deltaTime += timeDelta;
}

// Waits half a second of real time. The callback is taken by value so that it lives in the
// coroutine across the wait.
eng::Routine SpriteAnimation::WaitOneFrame(std::function<void()> callback) {
    auto wait = eng::WaitForSecondsRealtime(0.5f);
    co_await wait;
    if (callback) {
        callback();
    }
}

float SpriteAnimation::GetAniPlayTime(std::string_view aniName) const {
    const int found = FindAnimation(aniName);
    if (found < 0) {
        return 0.f;
    }
    float total = 0.f;
    for (const AniSpriteInfo& frame : infos[found].list) {
        total += frame.frameTime;
    }
    return total;
}

// With curInfo_ cleared, PlayFrame only counts time. The first frame is recorded here, not drawn.
void SpriteAnimation::StopFirstSprite(std::string_view aniName) {
    const int found = FindAnimation(aniName);
    if (found >= 0 && !infos[found].list.empty()) {
        curSpriteAnim_ = found;
        curSpriteFrame_ = 0;
    }
    curInfo_ = -1;
}

void SpriteAnimation::SetSprite(std::string_view aniName, const std::vector<eng::Sprite*>& sprites) {
    const int found = FindAnimation(aniName);
    if (found < 0) {
        return;
    }
    for (eng::Sprite* sprite : sprites) {
        AniSpriteInfo frame;
        frame.frameTime = 0.1f;
        frame.sprite.asset = sprite;
        infos[found].list.push_back(std::move(frame));
    }
    // The new frames are appended to those already there, and their end times and the total are
    // still stale until this runs.
    Init();
}
