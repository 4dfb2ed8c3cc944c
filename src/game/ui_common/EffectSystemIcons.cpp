// The flying icons and goods hits of EffectSystem: plain UI images pooled under the main canvas's "Effect"
// holder, flown by tweens with the id "Effect".
#include "engine/assets/AssetService.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/SoundPlayer.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/Fx_GoodsHit.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

// Set on a canvas of the holder's own with overrideSorting, so the icons are ordered by this
// number and not by their place under the main canvas.
constexpr int kImageHolderSortingOrder = 30000;
constexpr const char* kImageHolderName = "Effect";
constexpr const char* kBackGroupName = "EffectBack";
constexpr int kBackGroupSortingOrder = 50;
constexpr const char* kGoodsHitAddress = "Fx_GoodsHit";

// A burst of custom icons.
constexpr float kPopSeconds = 0.1f;
constexpr float kPopStartScale = 0.1f;
// Icon i waits i times this long. The first lands after 0.1 + 0.3 + 0.7 = 1.1 seconds, and the
// fourth, 0.21 seconds behind it, after 1.31.
constexpr float kPopStagger = 0.07f;
constexpr float kScatterPixels = 80.f;
constexpr float kFlyDelay = 0.3f;
constexpr float kFlySeconds = 0.7f;

// The content-open icon.
constexpr float kSwellScale = 1.15f;
// Also the delay of the shrink and of the flight, so both begin as the swell ends and the icon
// lands after 0.25 + 0.5 = 0.75 seconds.
constexpr float kSwellSeconds = 0.25f;
constexpr float kShrinkScale = 0.6f;
constexpr float kShrinkSeconds = 0.5f;

// Curve icons.
constexpr float kBendMin = 0.15f;
constexpr float kBendMax = 0.5f;
// In canvas units; StartMoveCurveIcon multiplies it by the canvas scale.
constexpr float kLandingSpread = 20.f;

void PlaySound(std::string_view key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

// Drops the depth so that icons stay in the plane z = 0, whatever depth the caller's point has.
eng::Vector3 Flat(eng::Vector3 v) {
    return {v.x, v.y, 0.f};
}

} // namespace

// Takes the held holder, then a child of the main canvas with the right name, and builds one only
// if both are missing. Returns null while there is no main canvas, and holds nothing then, so a
// later call tries again.
eng::Transform* EffectSystem::GetImageParent() {
    if (eng::Transform* held = tr_EffImgParent.Get()) {
        return held;
    }
    GameRoot& root = Root();
    eng::Canvas* mainCanvas = root.GetMainCanvas();
    if (mainCanvas == nullptr) {
        return nullptr;
    }
    // Getting here means no live holder is held, so icons that flew under an earlier one may be
    // gone with it. Their entries are cleared before new flights are added.
    DropDeadFlyingImages();
    if (eng::GameObject* found = mainCanvas->gameObject()->FindChild(kImageHolderName)) {
        tr_EffImgParent = found->transform();
        return found->transform();
    }
    eng::GameObject* holder = eng::RectTransform::CreateObject(kImageHolderName);
    holder->transform()->SetParent(mainCanvas->transform(), true);
    auto* canvas = holder->AddComponent<eng::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = kImageHolderSortingOrder;
    // Set after attaching, because local values are relative to the parent.
    holder->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    holder->transform()->SetLocalScale({1.f, 1.f, 1.f});
    tr_EffImgParent = holder->transform();
    return holder->transform();
}

// The image is made inactive, and the flight methods switch it on only after giving it a sprite
// and a position, so a blank one is not seen.
eng::Image* EffectSystem::CreateImageObj() {
    eng::GameObject* object = eng::RectTransform::CreateObject("EffectImage");
    auto* image = object->AddComponent<eng::Image>();
    object->SetActive(false);
    // Flying icons never block a touch.
    image->raycastTarget = false;
    object->transform()->SetParent(GetImageParent(), true);
    object->transform()->SetLocalScale({1.f, 1.f, 1.f});
    return image;
}

// Takes the longest waiting pooled image, dropping entries whose object is gone, and creates one
// if none is left. The image is entered as in flight before it is returned, so each call needs a
// matching SetImagePool. list_EffImg and flyingIds_ share an index, and flyingAt_ maps an instance
// id to that index; the three must change together.
eng::Image* EffectSystem::GetImageObj() {
    eng::Image* image = nullptr;
    while (image == nullptr && !list_EffImgPool.empty()) {
        image = list_EffImgPool.front().Get();
        list_EffImgPool.pop_front();
    }
    if (image == nullptr) {
        image = CreateImageObj();
    }
    // In flight once, even if it was returned to the pool twice.
    if (flyingAt_.try_emplace(image->GetInstanceID(), list_EffImg.size()).second) {
        list_EffImg.emplace_back(image);
        flyingIds_.push_back(image->GetInstanceID());
    }
    return image;
}

// Ends a flight and puts the image back, switched off. Null is ignored, so callers can pass the
// result of Ref::Get() without a check.
void EffectSystem::SetImagePool(eng::Image* image) {
    if (image == nullptr) {
        return;
    }
    // The last icon in flight takes the landed one's place: many land in the same frame late in a game.
    if (const auto it = flyingAt_.find(image->GetInstanceID()); it != flyingAt_.end()) {
        const size_t at = it->second;
        flyingAt_.erase(it);
        // With five in flight and the image at 1, the entry from slot 4 moves to slot 1 and its
        // stored index becomes 1; then the last slot is dropped. If the image is itself the last,
        // the move must be skipped, as it would put the index just erased back into flyingAt_.
        if (at + 1 != list_EffImg.size()) {
            list_EffImg[at] = std::move(list_EffImg.back());
            flyingIds_[at] = flyingIds_.back();
            flyingAt_[flyingIds_[at]] = at;
        }
        list_EffImg.pop_back();
        flyingIds_.pop_back();
    } else if (std::any_of(list_EffImgPool.begin(), list_EffImgPool.end(),
                           [image](const eng::Ref<eng::Image>& r) { return r.Get() == image; })) {
        // Returned twice: listed twice, it would fly in two flights at once.
        return;
    }
    list_EffImgPool.emplace_back(image);
    image->gameObject()->SetActive(false);
}

// Closes the gaps left by destroyed images and keeps the order: from A, dead, C the lists become
// A, C, and C's stored index goes from 2 to 1.
void EffectSystem::DropDeadFlyingImages() {
    if (std::none_of(list_EffImg.begin(), list_EffImg.end(),
                     [](const eng::Ref<eng::Image>& r) { return r == nullptr; })) {
        return;
    }
    size_t kept = 0;
    for (size_t i = 0; i < list_EffImg.size(); ++i) {
        if (list_EffImg[i] == nullptr) {
            // A dead reference can no longer tell its instance id, which is why the ids are kept
            // in a list of their own.
            flyingAt_.erase(flyingIds_[i]);
            continue;
        }
        list_EffImg[kept] = std::move(list_EffImg[i]);
        flyingIds_[kept] = flyingIds_[i];
        flyingAt_[flyingIds_[kept]] = kept;
        ++kept;
    }
    list_EffImg.resize(kept);
    flyingIds_.resize(kept);
}

// Pops count icons out around the start, one after another, then flies each to the end point.
// onComplete runs once, on the first landing, while later icons are still in the air. With a count
// of 0 the sound plays but nothing lands, so onComplete is not called.
void EffectSystem::StartMoveCustomIcon(eng::Sprite* sprite, eng::Vector3 wStartPos, eng::Vector3 wEndPos, int count,
                                       float scale, bool /*isRefreshHud*/, std::function<void()> onComplete) {
    PlaySound("currency_get");
    eng::Ref<eng::Object> anchor(anchor_.get());
    // The first arrival completes the call; shared by this call's icons only.
    auto done = std::make_shared<bool>(false);
    // Held once and shared, so the callback is not copied for each icon.
    auto complete = std::make_shared<std::function<void()>>(std::move(onComplete));
    for (int i = 0; i < count; ++i) {
        eng::Image* image = GetImageObj();
        image->SetSprite(sprite);
        // Has to follow SetSprite: a pooled image still has the size of the last sprite it showed.
        image->SetNativeSize();
        eng::Transform* t = image->transform();
        t->SetPosition(Flat(wStartPos));
        image->gameObject()->SetActive(true);

        const float delay = static_cast<float>(i) * kPopStagger;
        t->SetLocalScale({kPopStartScale, kPopStartScale, kPopStartScale});
        eng::DOScale(t, scale, kPopSeconds).SetDelay(delay).SetId(kFlightTweenId);
        // Read after the world position is set, because the scatter is an offset in the holder's
        // local units: up to 80 either way on each axis, which fills a square around the start.
        const eng::Vector3 local = t->LocalPosition();
        const float rx = eng::Random::Range(-kScatterPixels, kScatterPixels);
        const float ry = eng::Random::Range(-kScatterPixels, kScatterPixels);
        eng::Ref<eng::Image> flying(image);
        eng::DOLocalMove(t, {local.x + rx, local.y + ry, 0.f}, kPopSeconds)
            .SetDelay(delay)
            .SetId(kFlightTweenId)
            .OnComplete([this, anchor, flying, wEndPos, done, complete] {
                eng::Image* img = flying.Get();
                if (anchor.Get() == nullptr || img == nullptr) {
                    return;
                }
                // Started only when the pop has ended, so the icon leaves from its scattered
                // place. The target is a world point here, while the pop moved in local space.
                eng::DOMove(img->transform(), Flat(wEndPos), kFlySeconds)
                    .SetDelay(kFlyDelay)
                    .SetEase(eng::Ease::InCubic)
                    .SetId(kFlightTweenId)
                    .OnComplete([this, anchor, flying, done, complete] {
                        if (anchor.Get() == nullptr) {
                            return;
                        }
                        // The image goes back before the callback runs, so a new flight started
                        // there can already reuse it. An image destroyed on the way does not hold
                        // up the completion.
                        SetImagePool(flying.Get());
                        if (!*done) {
                            *done = true;
                            if (*complete) {
                                (*complete)();
                            }
                        }
                    });
            });
    }
}

// Flies a single icon that swells in place, then shrinks while it travels. At scale 2 it grows to
// 2.3 and lands at 1.2.
void EffectSystem::StartMoveContentOpenIcon(eng::Sprite* targetIcon, eng::Vector3 wStartPos, eng::Vector3 wEndPos,
                                            float scale, std::function<void()> onComplete) {
    eng::Image* image = GetImageObj();
    image->SetSprite(targetIcon);
    image->SetNativeSize();
    eng::Transform* t = image->transform();
    t->SetPosition(Flat(wStartPos));
    t->SetLocalScale({scale, scale, scale});
    image->gameObject()->SetActive(true);

    eng::DOScale(t, scale * kSwellScale, kSwellSeconds).SetEase(eng::Ease::OutQuad).SetId(kFlightTweenId);
    // The delay equals the length of the swell, so the two scale tweens on this transform follow
    // each other and do not compete.
    eng::DOScale(t, scale * kShrinkScale, kShrinkSeconds)
        .SetDelay(kSwellSeconds)
        .SetEase(eng::Ease::InQuad)
        .SetId(kFlightTweenId);
    eng::Ref<eng::Object> anchor(anchor_.get());
    eng::Ref<eng::Image> flying(image);
    eng::DOMove(t, Flat(wEndPos), kShrinkSeconds)
        .SetDelay(kSwellSeconds)
        .SetEase(eng::Ease::InCubic)
        .SetId(kFlightTweenId)
        .OnComplete([this, anchor, flying, wEndPos, onComplete = std::move(onComplete)] {
            if (anchor.Get() == nullptr) {
                return;
            }
            SetImagePool(flying.Get());
            // The burst has its own fixed size and does not follow the icon's scale.
            ShowGoodsHitEffect({wEndPos.x, wEndPos.y}, 1.f);
            if (onComplete) {
                onComplete();
            }
        });
}

// Flies icons along bent paths between two points of the game world, each starting interval
// seconds after the one before. Without a main canvas nothing is started.
void EffectSystem::StartMoveCurveIcon(eng::Sprite* sprite, eng::Vector3 worldStartPos, eng::Vector3 worldEndPos,
                                      int count, float scale, float duration, float interval) {
    GameRoot& root = Root();
    eng::Canvas* mainCanvas = root.GetMainCanvas();
    if (mainCanvas == nullptr) {
        return;
    }
    eng::Transform* back = GetOrCreateUIGroupParent(mainCanvas->transform(), kBackGroupName, kBackGroupSortingOrder);
    const float canvasScale = mainCanvas->transform()->LossyScale().x;
    eng::Ref<eng::Object> anchor(anchor_.get());
    for (int i = 0; i < count; ++i) {
        eng::Image* image = GetImageObj();
        eng::Transform* t = image->transform();
        // Images rest under the "Effect" holder; for this flight they move to the back group, and
        // land moves them back.
        t->SetParent(back, false);
        image->SetSprite(sprite);
        image->SetNativeSize();
        t->SetPosition(ProjectUtility::worldToUISpace(worldStartPos));
        // Keeps the icon invisible while it waits for its delay; the size curve also starts from
        // 0.
        t->SetLocalScale({0.f, 0.f, 0.f});
        // Successive icons bend to opposite sides and land scattered around the target.
        float bend = eng::Random::Range(kBendMin, kBendMax);
        if (i % 2 == 1) {
            bend = -bend;
        }
        // Brings the landing radius from canvas units to world units: with a canvas scale of 0.01
        // it is 0.2.
        const eng::Vector2 spread = eng::Random::InsideUnitCircle() * (kLandingSpread * canvasScale);
        image->gameObject()->SetActive(true);

        eng::Ref<eng::Image> flying(image);
        // The step function must be able to kill its own tween, whose handle exists only after To
        // has returned, so both share this slot.
        auto handle = std::make_shared<eng::TweenHandle>();
        // Used both for a normal arrival and for a flight broken off early.
        auto land = [this, anchor, flying] {
            eng::Image* img = flying.Get();
            if (anchor.Get() == nullptr || img == nullptr) {
                return;
            }
            // The other flights do not set a parent, so an image pooled under the back group would
            // later fly there.
            img->transform()->SetParent(GetImageParent(), false);
            SetImagePool(img);
        };
        *handle = eng::DOTween::To(
                      [flying, handle, land, worldStartPos, worldEndPos, spread, bend, scale](float k) {
                          eng::Image* img = flying.Get();
                          if (img == nullptr) {
                              return;
                          }
                          // Without a world camera the path has no screen to follow: the icon goes back.
                          if (eng::Camera::main() == nullptr) {
                              // Killed before landing, or the tween would go on moving an image
                              // that is already in the pool and may have been taken for another
                              // flight.
                              handle->Kill();
                              land();
                              return;
                          }
                          // Both ends are projected anew at each step, so the path stays on its
                          // world points when the camera moves.
                          const eng::Vector3 s = ProjectUtility::worldToUISpace(worldStartPos);
                          eng::Vector3 e = ProjectUtility::worldToUISpace(worldEndPos);
                          // Added after the projection, so the scatter on screen does not depend
                          // on how far away the target is.
                          e.x += spread.x;
                          e.y += spread.y;
                          const eng::Vector2 m{(s.x + e.x) * 0.5f, (s.y + e.y) * 0.5f};
                          const eng::Vector2 d{e.x - s.x, e.y - s.y};
                          // The control point is the middle of the path, pushed sideways by bend
                          // times the path's length. From (0, 0) to (10, 0) with bend 0.3 it is
                          // (5, 3), and the curve passes through (5, 1.5) at k = 0.5. A negative
                          // bend mirrors it to the other side.
                          const eng::Vector2 c{m.x - bend * d.y, m.y + bend * d.x};
                          const float u = 1.f - k;
                          img->transform()->SetPosition({u * u * s.x + 2.f * u * k * c.x + k * k * e.x,
                                                         u * u * s.y + 2.f * u * k * c.y + k * k * e.y, 0.f});
                          // The size rises from 0 to 0.5 at mid-path and falls to 0.2 at the end:
                          // k = 0.25 gives 0.25 and k = 0.75 gives 0.35. With scale 2 the icon
                          // peaks at 1 and lands at 0.4. k is already eased by OutQuad, so the
                          // peak comes after about 29% of the duration.
                          const float h = k < 0.5f ? 0.5f * eng::Mathf::Clamp01(2.f * k)
                                                   : 0.5f - 0.3f * eng::Mathf::Clamp01(2.f * k - 1.f);
                          const float size = h * scale;
                          img->transform()->SetLocalScale({size, size, size});
                      },
                      0.f, 1.f, duration)
                      .SetDelay(static_cast<float>(i) * interval)
                      .SetEase(eng::Ease::OutQuad)
                      .SetId(kFlightTweenId)
                      .SetTarget(t)
                      .OnComplete(land);
    }
}

// Reuses a burst that has switched itself off, or loads another one. While all are still playing,
// each call adds one to the list.
void EffectSystem::ShowGoodsHitEffect(eng::Vector2 pos, float scale) {
    for (const eng::Ref<Fx_GoodsHit>& ref : list_EffGoodsHit) {
        Fx_GoodsHit* fx = ref.Get();
        if (fx != nullptr && !fx->gameObject()->activeSelf()) {
            fx->transform()->SetPosition({pos.x, pos.y, 0.f});
            fx->transform()->SetLocalScale({scale, scale, scale});
            fx->ShowFx();
            return;
        }
    }
    auto* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr) {
        return;
    }
    eng::Ref<eng::Object> anchor(anchor_.get());
    assets->InstantiateAsync(kGoodsHitAddress, GetImageParent(), false,
                             [this, anchor, pos, scale](eng::GameObject* go) {
                                 if (go == nullptr) {
                                     return;
                                 }
                                 Fx_GoodsHit* fx = go->GetComponent<Fx_GoodsHit>();
                                 // An object without the component could not be shown or reused,
                                 // so it is released like one that arrives too late.
                                 if (anchor.Get() == nullptr || fx == nullptr) {
                                     Release(go);
                                     return;
                                 }
                                 // Needed once per instance, since reuse keeps the callback.
                                 // Without it nothing would switch the burst off when its
                                 // particles end, and it would never be free again.
                                 fx->InitEndCB();
                                 fx->transform()->SetPosition({pos.x, pos.y, 0.f});
                                 fx->transform()->SetLocalScale({scale, scale, scale});
                                 fx->ShowFx();
                                 list_EffGoodsHit.emplace_back(fx);
                             });
}
