/*
 * Flies a reward icon to its end point and retires the object after it lands. Set and SetPlayIcon
 * dress the icon and hand the path to TwoLegs, while SetCurveMove builds its own sequences for the
 * two axes and the scale. Both routes end in Arrive, which shows the hit effect, starts the
 * removal countdown through Remove and last runs the caller's OnEnd. Delayed callbacks hold an
 * eng::Ref to the flight and do nothing once it is gone. OnEnd is reached only through Arrive, so
 * a flight stopped before landing does not report it.
 */
#include "game/world/screens/Reward_Goods.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"
#include "game/world/stage/PanelHelpers.h"

#include <utility>

namespace {

constexpr int kCurrencyType = static_cast<int>(ConfigEnums::RewardType::Currency);
constexpr int kGems = static_cast<int>(ConfigEnums::CurrencyID::Cash);
// The curved flight: first a short swing away, then the run to the end, both axes done after 1 s.
constexpr float kSwingSeconds = 0.4f;
// Swing and run must add up to kAxisSeconds (0.4 + 0.6 = 1). One axis swings and then runs while
// the other makes a single one-second move, and landing is timed by the first alone.
constexpr float kRunSeconds = 0.6f;
constexpr float kAxisSeconds = 1.f;
constexpr float kSwingX = -50.f;
constexpr float kSwingY = -40.f;
constexpr float kPulseUp = 3.5f;
constexpr float kPulseDown = 0.3f;
constexpr float kHitParticleScale = 2.f;

// Moves a transform's world x (or y) keeping the other axes, with world z at 0.
eng::TweenHandle MoveWorldAxis(eng::Transform* t, bool xAxis, float target, float duration) {
    eng::Ref<eng::Transform> ref(t);
    // The start is read once, at the call. SetCurveMove therefore calls this from callbacks that
    // fire after the delay or the swing, when the position is the one to continue from.
    const float from = xAxis ? t->Position().x : t->Position().y;
    return eng::DOTween::To([from]() { return from; },
                            [ref, xAxis](float v) {
                                if (eng::Transform* tr = ref.Get()) {
                                    // The position is read afresh at each step and one component
                                    // replaced, so tweens on the two axes can run together without
                                    // undoing each other.
                                    eng::Vector3 p = tr->Position();
                                    (xAxis ? p.x : p.y) = v;
                                    p.z = 0.f;
                                    tr->SetPosition(p);
                                }
                            },
                            target, duration)
        .SetTarget(t);
}

eng::Sprite* NamedIcon(const std::string& name) {
    if (!AtlasManager::HasInstance()) {
        return nullptr;
    }
    AtlasManager* atlases = AtlasManager::Instance();
    // The first atlas that knows the name wins, so a name found in two of them resolves to the
    // earlier one. With no match the result is null, and SetPlayIcon passes that on to SetSprite.
    for (Atlas atlas : {Atlas::Atlas_UI_HUD, Atlas::Atlas_UI_Dynamic, Atlas::Atlas_UI_Common}) {
        if (eng::Sprite* sprite = atlases->GetSprite(atlas, name)) {
            return sprite;
        }
    }
    return nullptr;
}

// Arrive switches the object on before calling this, because the search is made without the flag
// that includes inactive children.
void PlayParticles(eng::GameObject* object) {
    if (auto* particles = object != nullptr ? object->GetComponentInChildren<eng::ParticleSystem>() : nullptr) {
        particles->Play();
    }
}

} // namespace

// Stores the template settings only; the running sequence and the countdown belong to one flight
// and are left out.
void Reward_Goods::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("icon", icon);
    f.Field("Bg", Bg);
    f.Field("Frame", Frame);
    f.Field("animator", animator);
    f.Field("firstMoveTime", firstMoveTime);
    f.Field("secondMoveTime", secondMoveTime);
    f.Field("firstEffectTime", firstEffectTime);
    f.Field("iconIdleScale", iconIdleScale);
    f.Field("itemCnt", itemCnt);
    f.Field("hitEffect", hitEffect);
    f.Field("titleText", titleText);
    f.Field("ClothEffect", ClothEffect);
}

// Resumes after the setter that started it has returned, so the sprite and count text are in place
// when both are switched on.
eng::Routine Reward_Goods::ShowAtEndOfFrame() {
    co_await eng::WaitForEndOfFrame();
    panel::SetActive(icon, true);
    panel::SetActive(itemCnt, true);
}

void Reward_Goods::Set(eng::Vector3 worldStartPos, eng::Vector3 worldMiddlePos, eng::Vector3 worldEndPos, int goodsType,
                       int goodsIdx, const eng::BigInteger& goodsCnt, std::function<void()> OnEnd, float delay,
                       const std::string& viewText, bool /*isreward*/, const std::string& aniName) {
    StartCoroutine(ShowAtEndOfFrame());
    transform()->SetPosition({worldStartPos.x, worldStartPos.y, worldStartPos.z});
    panel::SetActive(ClothEffect, false);
    if (eng::Image* image = icon.Get()) {
        panel::SetActive(image->gameObject(), true);
        image->SetSprite(ProjectUtility::GetRewardIcon(goodsType, goodsIdx));
    }
    // A title does two things: it shows the text here and adds kTitleSeconds to the pause at the
    // middle point.
    const bool titled = !viewText.empty();
    if (eng::Text* title = titleText.Get()) {
        panel::SetActive(title->gameObject(), titled);
        if (titled) {
            title->SetText(viewText);
        }
    }
    if (eng::Text* count = itemCnt.Get()) {
        if (goodsType == kCurrencyType && goodsIdx == kGems) {
            count->SetText(VsUtility::CalculateMoneyToString(goodsCnt));
        } else {
            // A zero count leaves the label blank and 25 reads "25". Cash takes the branch above,
            // where zero goes through the money formatter too.
            count->SetText(goodsCnt.IsZero() ? std::string() : goodsCnt.ToString());
        }
    }
    if (eng::Animator* anim = animator.Get()) {
        // Layer 0 from time 0, so the state restarts even if the animator is already in it.
        anim->Play(aniName, 0, 0.f);
    }
    TwoLegs(worldMiddlePos, worldEndPos, delay, firstMoveTime, titled ? kTitleSeconds : 0.f, std::move(OnEnd));
}

// Differs from Set in taking the first leg's length from the caller instead of firstMoveTime,
// blanking the count and adding no title pause.
void Reward_Goods::SetPlayIcon(eng::Vector3 worldStartPos, eng::Vector3 worldMiddlePos, eng::Vector3 worldEndPos,
                               const std::string& Icon, std::function<void()> OnEnd, float delay,
                               const std::string& Ani, float firsttime) {
    panel::SetActive(ClothEffect, false);
    StartCoroutine(ShowAtEndOfFrame());
    transform()->SetPosition(worldStartPos);
    if (eng::Image* image = icon.Get()) {
        image->SetSprite(NamedIcon(Icon));
    }
    if (eng::Text* count = itemCnt.Get()) {
        count->SetText("");
    }
    if (eng::Animator* anim = animator.Get()) {
        anim->Play(Ani, 0, 0.f);
    }
    TwoLegs(worldMiddlePos, worldEndPos, delay, firsttime, 0.f, std::move(OnEnd));
}

void Reward_Goods::TwoLegs(eng::Vector3 middle, eng::Vector3 end, float delay, float firstLeg, float titlePause,
                           std::function<void()> OnEnd) {
    // A new two-leg flight replaces the stored one; without this two sequences would pull the same
    // transform to different places.
    sequence.Kill();
    eng::Ref<Reward_Goods> self(this);
    eng::SequenceHandle seq = eng::DOTween::Sequence();
    // With the default times and no delay, an untitled flight reaches the middle at 0.5 s, leaves
    // at 1.2 s and lands at 2.7 s. A title moves the last two to 2.7 s and 4.2 s.
    seq.AppendInterval(delay);
    seq.Append(eng::DOMove(transform(), middle, firstLeg).SetEase(eng::Ease::InQuart));
    seq.AppendInterval(firstEffectTime);
    if (titlePause > 0.f) {
        seq.AppendInterval(titlePause);
    }
    seq.AppendCallback([self] {
        Reward_Goods* flight = self.Get();
        if (eng::Animator* anim = flight != nullptr ? flight->animator.Get() : nullptr) {
            anim->Play("Hide", 0, 0.f);
        }
    });
    seq.Append(eng::DOMove(transform(), end, secondMoveTime).SetEase(eng::Ease::InQuart));
    // The lambda is mutable so that OnEnd can be moved on to Arrive; it is good for one landing.
    seq.AppendCallback([self, OnEnd = std::move(OnEnd)]() mutable {
        if (Reward_Goods* flight = self.Get()) {
            flight->Arrive(std::move(OnEnd), false);
        }
    });
    // Ties the sequence to the object, so destroying the object ends the tween as well.
    seq.SetLink(gameObject());
    sequence = seq;
}

void Reward_Goods::SetCurveMove(eng::Vector3 worldStartPos, eng::Vector3 worldEndPos, int goodsType, int goodsIdx,
                                int /*goodsRegion*/, std::function<void()> OnEnd, float delay) {
    if (eng::Animator* anim = animator.Get()) {
        // Keeps the animator from writing to the object while the tweens drive its position and
        // scale.
        anim->SetEnabled(false);
    }
    panel::SetActive(ClothEffect, true);
    if (eng::GameObject* hit = hitEffect.Get()) {
        // The true flag also finds a particle system that is still inactive, as the hit effect may
        // be until Arrive shows it.
        if (auto* particles = hit->GetComponentInChildren<eng::ParticleSystem>(true)) {
            particles->transform()->SetLocalScale({kHitParticleScale, kHitParticleScale, kHitParticleScale});
        }
    }
    StartCoroutine(ShowAtEndOfFrame());
    transform()->SetPosition(worldStartPos);
    // Scale zero keeps the icon unseen through the delay; the pulse below brings it up.
    transform()->SetLocalScale({0.f, 0.f, 0.f});
    if (eng::Image* image = icon.Get()) {
        image->SetSprite(ProjectUtility::GetRewardIcon(goodsType, goodsIdx));
    }
    if (eng::Text* count = itemCnt.Get()) {
        count->SetText("");
    }
    GameRoot& root = Root();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    const eng::Camera* camera = mode != nullptr ? mode->MainCamera() : nullptr;
    const float width = camera != nullptr ? static_cast<float>(camera->pixelWidth()) : 0.f;
    eng::Ref<Reward_Goods> self(this);
    auto arrive = [self, OnEnd = std::move(OnEnd)]() mutable {
        if (Reward_Goods* flight = self.Get()) {
            flight->Arrive(std::move(OnEnd), true);
        }
    };
    eng::Transform* t = transform();
    // The starting half picks the axis that swings first. With a width of 1080, a start at x 700
    // swings along x, while 300 or exactly 540 swings along y. Without a camera the width is 0, so
    // the test becomes x > 0.
    if (worldStartPos.x > width * 0.5f) {
        sequence.Kill();
        eng::SequenceHandle seq = eng::DOTween::Sequence();
        seq.AppendInterval(delay);
        seq.Append(eng::DOLocalMoveX(t, kSwingX, kSwingSeconds).SetEase(eng::Ease::OutQuad));
        seq.AppendCallback([self, end = worldEndPos.x] {
            if (Reward_Goods* flight = self.Get()) {
                MoveWorldAxis(flight->transform(), true, end, kRunSeconds).SetEase(eng::Ease::InCubic);
            }
        });
        // The callback above starts the run and returns at once, so this interval holds the
        // landing back until the run is over.
        seq.AppendInterval(kRunSeconds);
        seq.AppendCallback(std::move(arrive));
        seq.SetLink(gameObject());
        sequence = seq;
        eng::SequenceHandle other = eng::DOTween::Sequence();
        other.AppendInterval(delay);
        other.AppendCallback([self, end = worldEndPos.y] {
            if (Reward_Goods* flight = self.Get()) {
                MoveWorldAxis(flight->transform(), false, end, kAxisSeconds).SetEase(eng::Ease::InQuad);
            }
        });
        other.SetLink(gameObject());
    } else {
        // Not stored: it does not end a flight already running on this object.
        eng::SequenceHandle seq = eng::DOTween::Sequence();
        seq.AppendInterval(delay);
        seq.Append(eng::DOLocalMoveY(t, kSwingY, kSwingSeconds).SetEase(eng::Ease::OutQuad));
        seq.AppendCallback([self, end = worldEndPos.y] {
            if (Reward_Goods* flight = self.Get()) {
                MoveWorldAxis(flight->transform(), false, end, kRunSeconds).SetEase(eng::Ease::InCubic);
            }
        });
        seq.AppendInterval(kRunSeconds);
        seq.AppendCallback(std::move(arrive));
        seq.SetLink(gameObject());
        eng::SequenceHandle other = eng::DOTween::Sequence();
        other.AppendInterval(delay);
        other.AppendCallback([self, end = worldEndPos.x] {
            if (Reward_Goods* flight = self.Get()) {
                MoveWorldAxis(flight->transform(), true, end, kAxisSeconds).SetEase(eng::Ease::InQuad);
            }
        });
        other.SetLink(gameObject());
    }
    // Grows from 0 to 3.5 during the swing and shrinks to 0.3 during the run, ending together with
    // the landing.
    eng::SequenceHandle pulse = eng::DOTween::Sequence();
    pulse.AppendInterval(delay);
    pulse.Append(eng::DOScale(t, kPulseUp, kSwingSeconds).SetEase(eng::Ease::OutExpo));
    pulse.Append(eng::DOScale(t, kPulseDown, kRunSeconds).SetEase(eng::Ease::InExpo));
    pulse.SetLink(gameObject());
}

void Reward_Goods::Arrive(std::function<void()> OnEnd, bool curved) {
    if (eng::GameObject* hit = hitEffect.Get()) {
        panel::SetActive(hit, true);
        if (eng::Image* image = icon.Get()) {
            image->transform()->SetLocalScale(iconIdleScale);
        }
        panel::SetActive(itemCnt, false);
        if (curved) {
            PlayParticles(hit);
        }
    }
    if (curved) {
        panel::SetActive(icon, false);
    }
    panel::SetActive(Bg, false);
    panel::SetActive(Frame, false);
    panel::PlaySound("effect_get_reward");
    // The countdown is armed before OnEnd runs, so the object is still there for the callback and
    // its removal does not depend on what the callback does.
    Remove();
    if (OnEnd) {
        OnEnd();
    }
}

void Reward_Goods::Remove() {
    GameRoot& root = Root();
    eng::Ref<Reward_Goods> self(this);
    // The tick handler is left empty and the work sits in the completion handler. The subscription
    // is kept in countDown_ so that OnDestroy can cancel it.
    countDown_ = root.TimeSystem()
                     .CreateCountDownObservable(kRemoveAfterSeconds)
                     .Subscribe(eng::Observer<float>{
                         {}, [self] {
                             Reward_Goods* flight = self.Get();
                             if (flight == nullptr) {
                                 return;
                             }
                             flight->countDown_.Dispose();
                             eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
                             // The asset service gets the first chance to take the instance back;
                             // plain destruction covers a missing service or a refused release.
                             if (assets == nullptr || !assets->ReleaseInstance(flight->gameObject())) {
                                 Destroy(flight->gameObject());
                             }
                         }});
}

void Reward_Goods::OnDestroy() {
    countDown_.Dispose();
}
