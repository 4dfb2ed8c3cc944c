// The battle and sniper effect pools of EffectSystem: instances by key, free exactly while inactive.
#include "engine/assets/AssetService.h"
#include "engine/base/Quaternion.h"
#include "engine/core/Engine.h"
#include "engine/render/TrailRenderer.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "game/ui_common/EffectSystem.h"

#include <utility>

namespace {

// The sniper shots and the bazooka's arrival hit take no scale from their caller, so their sizes
// are fixed here.
constexpr float kHeadShotScale = 1.f;
constexpr float kShotScale = 0.5f;
constexpr float kBazookaHitScale = 1.f;

// Linear scan for the first live, inactive instance. Switching an object off is therefore all it
// takes to return it to its pool. Entries whose object is gone read as null and are skipped, not
// removed; they stay until the pools are cleared.
eng::GameObject* FirstFree(std::vector<eng::Ref<eng::GameObject>>& pool) {
    for (const eng::Ref<eng::GameObject>& ref : pool) {
        eng::GameObject* instance = ref.Get();
        if (instance != nullptr && !instance->activeSelf()) {
            return instance;
        }
    }
    return nullptr;
}

// Run while the instance is still inactive, so a reused effect does not show for a moment where it
// was last used.
void Place(eng::GameObject* instance, eng::Vector3 worldPos, float scale) {
    instance->transform()->SetPosition(worldPos);
    instance->transform()->SetLocalScale({scale, scale, scale});
}

} // namespace

// Indexing makes an empty pool for a key that has none yet, so the Show methods check the key's
// range before they call this.
std::vector<eng::Ref<eng::GameObject>>& EffectSystem::GetOrCreateBattleEffectPool(BattleEffectKey key) {
    return battleEffectPools[key];
}

// The holder is kept as a Ref: once it is destroyed along with its scene, Get() returns null and
// the next call makes a new one.
eng::Transform* EffectSystem::GetIngameEffectParent() {
    if (eng::Transform* held = tr_IngameEffectParent.Get()) {
        return held;
    }
    // In the scene that is current now, so it goes with that scene.
    eng::GameObject* holder = eng::GameObject::Create("IngameEffect");
    holder->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    holder->transform()->SetLocalScale({1.f, 1.f, 1.f});
    tr_IngameEffectParent = holder->transform();
    return holder->transform();
}

// Reuses a free instance at once, or loads another. Calls made while a load is pending do not wait
// for it: two quick calls on an empty pool load two instances, so a pool grows to the number once
// needed together. Nothing here hides the effect; it counts as free only after its object has been
// switched off.
void EffectSystem::ShowBattleStaticEffect(BattleEffectKey key, eng::Vector3 worldPos, float scale) {
    const int index = static_cast<int>(key);
    // The index goes straight into kBattleEffectPaths, and a key outside the range would also
    // leave a stray pool behind.
    if (index < 0 || index >= kBattleEffectKeyCount) {
        return;
    }
    std::vector<eng::Ref<eng::GameObject>>& pool = GetOrCreateBattleEffectPool(key);
    if (eng::GameObject* instance = FirstFree(pool)) {
        Place(instance, worldPos, scale);
        instance->SetActive(true);
        return;
    }
    auto* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr) {
        return;
    }
    // The load can finish after this system is gone or after generation_ has moved on, so the
    // callback carries both marks to compare with.
    eng::Ref<eng::Object> anchor(anchor_.get());
    const uint64_t generation = generation_;
    assets->InstantiateAsync(std::string(kBattleEffectPaths[index]), worldPos, eng::Quaternion::Identity(),
                             GetIngameEffectParent(), [this, anchor, generation, key, scale](eng::GameObject* go) {
                                 if (go == nullptr) {
                                     return;
                                 }
                                 // The anchor has to be tested first: generation_ is read through
                                 // this, which may only be touched while the anchor is alive. An
                                 // instance from an older generation is released and never enters
                                 // a pool.
                                 if (anchor.Get() == nullptr || generation != generation_) {
                                     Release(go);
                                     return;
                                 }
                                 // Looked up again by key, because the pools may have been cleared
                                 // while the load was running and a reference taken before it
                                 // could dangle. The position was already given with the request,
                                 // so only the scale is left to set.
                                 GetOrCreateBattleEffectPool(key).emplace_back(go);
                                 go->transform()->SetLocalScale({scale, scale, scale});
                                 go->SetActive(true);
                             });
}

// As for a static effect, but the instance then flies to endPos. The flight starts when the
// instance is ready, so a first use arrives later than duration after the call. onArrive is not
// called if the key is out of range, there is no asset service, the load yields nothing or its
// result is discarded; game logic must not depend on it alone.
void EffectSystem::ShowBattleProjectileEffect(BattleEffectKey key, eng::Vector3 worldPos, eng::Vector3 endPos,
                                              float duration, float scale, float hideTime,
                                              std::function<void()> onArrive, float endScale) {
    const int index = static_cast<int>(key);
    if (index < 0 || index >= kBattleEffectKeyCount) {
        return;
    }
    std::vector<eng::Ref<eng::GameObject>>& pool = GetOrCreateBattleEffectPool(key);
    if (eng::GameObject* instance = FirstFree(pool)) {
        Place(instance, worldPos, scale);
        instance->SetActive(true);
        PlayBattleProjectileMove(instance, endPos, duration, scale, hideTime, std::move(onArrive), endScale);
        return;
    }
    auto* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr) {
        return;
    }
    // The same two marks as in ShowBattleStaticEffect, since this callback also uses members after
    // a wait.
    eng::Ref<eng::Object> anchor(anchor_.get());
    const uint64_t generation = generation_;
    assets->InstantiateAsync(
        std::string(kBattleEffectPaths[index]), worldPos, eng::Quaternion::Identity(), GetIngameEffectParent(),
        [this, anchor, generation, key, worldPos, endPos, duration, scale, hideTime, onArrive = std::move(onArrive),
         endScale](eng::GameObject* go) mutable {
            if (go == nullptr) {
                return;
            }
            if (anchor.Get() == nullptr || generation != generation_) {
                Release(go);
                return;
            }
            GetOrCreateBattleEffectPool(key).emplace_back(go);
            Place(go, worldPos, scale);
            go->SetActive(true);
            PlayBattleProjectileMove(go, endPos, duration, scale, hideTime, std::move(onArrive), endScale);
        });
}

// Starts one flight from wherever the instance now stands. An endScale above 0 makes the body and
// its trails grow or shrink towards it over duration; 0 or less leaves the body at the scale it
// was placed with.
void EffectSystem::PlayBattleProjectileMove(eng::GameObject* inst, eng::Vector3 endPos, float duration, float scale,
                                            float hideTime, std::function<void()> onArrive, float endScale) {
    if (inst == nullptr) {
        return;
    }
    eng::Transform* t = inst->transform();
    // The move, the scale and the hide timer all target the transform, so one kill stops a whole flight
    // (the next flight of this instance, or the pools being cleared).
    eng::DOKill(t);
    // The instance has just jumped from the end of its last flight to a new start; trail points
    // kept from before would draw a streak between the two. This call also records the trail
    // widths before the next line changes them.
    ClearBattleEffectTrail(inst);
    PlayBattleEffectTrailWidth(inst, scale, endScale, duration);
    if (endScale > 0.f) {
        eng::DOScale(t, endScale, duration).SetEase(eng::Ease::InQuad);
    }
    eng::Ref<eng::GameObject> instance(inst);
    eng::DOMove(t, endPos, duration, false).OnComplete([instance, hideTime, onArrive = std::move(onArrive)] {
        // The tween holds a Ref and not the raw pointer, since the object can be destroyed before
        // it arrives.
        if (instance.Get() == nullptr) {
            return;
        }
        if (onArrive) {
            onArrive();
        }
        // Fetched again because onArrive may run any code, including code that destroys this
        // instance.
        eng::GameObject* arrived = instance.Get();
        if (arrived == nullptr) {
            return;
        }
        // With 0 the instance is free again on arrival. With 0.5 it stays active for another half
        // second, and FirstFree passes over it until then.
        if (hideTime <= 0.f) {
            arrived->SetActive(false);
            return;
        }
        eng::DOTween::DelayedCall(
            hideTime,
            [instance] {
                if (eng::GameObject* go = instance.Get()) {
                    go->SetActive(false);
                }
            },
            false)
            .SetTarget(arrived->transform());
    });
}

// The record is built on an instance's first flight and kept by instance id. Its widths are the
// ones found before any tween touched them, so later flights scale from the same base and not from
// what the last flight left. trails and widths share an index; trails added to the object later
// are not picked up.
BattleEffectTrail& EffectSystem::GetBattleEffectTrail(eng::GameObject* inst) {
    const int id = inst->GetInstanceID();
    if (auto it = battleEffectTrails.find(id); it != battleEffectTrails.end()) {
        return it->second;
    }
    BattleEffectTrail record;
    for (eng::TrailRenderer* trail : inst->GetComponentsInChildren<eng::TrailRenderer>(true)) {
        record.trails.emplace_back(trail);
        record.widths.push_back(trail->widthMultiplier);
    }
    return battleEffectTrails.emplace(id, std::move(record)).first->second;
}

void EffectSystem::ClearBattleEffectTrail(eng::GameObject* inst) {
    if (inst == nullptr) {
        return;
    }
    for (const eng::Ref<eng::TrailRenderer>& ref : GetBattleEffectTrail(inst).trails) {
        if (eng::TrailRenderer* trail = ref.Get()) {
            trail->Clear();
        }
    }
}

// Scales each trail's width along with the body. For a base width of 0.4, scale 0.5 and endScale
// 2, the width runs from 0.2 to 0.8. With endScale 0 it is simply 0.4, whatever scale is.
void EffectSystem::PlayBattleEffectTrailWidth(eng::GameObject* inst, float scale, float endScale, float duration) {
    if (inst == nullptr) {
        return;
    }
    const BattleEffectTrail& record = GetBattleEffectTrail(inst);
    for (size_t i = 0; i < record.trails.size(); ++i) {
        eng::TrailRenderer* trail = record.trails[i].Get();
        if (trail == nullptr) {
            continue;
        }
        const float base = record.widths[i];
        // Width tweens target the trail and not the transform, so the kill at the start of a
        // flight does not reach them.
        eng::DOKill(trail);
        if (endScale <= 0.f) {
            trail->widthMultiplier = base;
            continue;
        }
        trail->widthMultiplier = base * scale;
        eng::DOTween::ToProperty<float>(
            trail, [](const eng::TrailRenderer& r) { return r.widthMultiplier; },
            [](eng::TrailRenderer& r, float w) { r.widthMultiplier = w; }, base * endScale, duration)
            .SetEase(eng::Ease::InQuad);
    }
}

// Stops and releases the pooled instances, busy or free. Loads still pending have nothing in the
// pools yet; their callbacks compare generation_ when they finish.
void EffectSystem::ClearBattleEffectPools() {
    for (auto& [key, pool] : battleEffectPools) {
        for (const eng::Ref<eng::GameObject>& ref : pool) {
            if (eng::GameObject* instance = ref.Get()) {
                // A flight in progress must not arrive or hide an instance that is going.
                eng::DOKill(instance->transform());
                // The width tweens have targets of their own and must be stopped separately,
                // before the renderers go.
                for (eng::TrailRenderer* trail : instance->GetComponentsInChildren<eng::TrailRenderer>(true)) {
                    eng::DOKill(trail);
                }
                Release(instance);
            }
        }
        pool.clear();
    }
    battleEffectPools.clear();
    // The records are keyed by the ids of instances that were just released, so they are dropped
    // together with the pools.
    battleEffectTrails.clear();
}

// ---- the named shots

void EffectSystem::ShowBattleHitEffect(eng::Vector3 worldPos, float scale) {
    ShowBattleStaticEffect(BattleEffectKey::Hit, worldPos, scale);
}

void EffectSystem::ShowBattleCriticalHitEffect(eng::Vector3 worldPos, float scale) {
    ShowBattleStaticEffect(BattleEffectKey::CriticalHit, worldPos, scale);
}

void EffectSystem::ShowBattleBombEffect(eng::Vector3 worldPos, float scale) {
    ShowBattleStaticEffect(BattleEffectKey::Bomb, worldPos, scale);
}

void EffectSystem::ShowBattleBazookaHitEffect(eng::Vector3 worldPos, float scale) {
    ShowBattleStaticEffect(BattleEffectKey::BazookaHit, worldPos, scale);
}

void EffectSystem::ShowBattleSnipeHitEffect(eng::Vector3 worldPos, float scale) {
    ShowBattleStaticEffect(BattleEffectKey::SnipeHit, worldPos, scale);
}

void EffectSystem::ShowSniperBombEffect(eng::Vector3 worldPos, float scale) {
    ShowBattleStaticEffect(BattleEffectKey::SniperBomb, worldPos, scale);
}

void EffectSystem::ShowSniperSparkEffect(eng::Vector3 worldPos, float scale) {
    ShowBattleStaticEffect(BattleEffectKey::SniperSpark, worldPos, scale);
}

void EffectSystem::ShowSniperShotEffect(eng::Vector3 worldPos, bool isHeadShot) {
    ShowBattleStaticEffect(isHeadShot ? BattleEffectKey::SniperHeadShot : BattleEffectKey::SniperShot, worldPos,
                           isHeadShot ? kHeadShotScale : kShotScale);
}

// The empty callback and the endScale of 0 mean that nothing happens on arrival and that the size
// stays constant; the rifle and the snipe bullet do the same.
void EffectSystem::ShowBattleMachineGunEffect(eng::Vector3 worldPos, eng::Vector3 endPos, float duration, float scale,
                                              float hideTime) {
    ShowBattleProjectileEffect(BattleEffectKey::MachineGun, worldPos, endPos, duration, scale, hideTime, {}, 0.f);
}

void EffectSystem::ShowBattleRifleEffect(eng::Vector3 worldPos, eng::Vector3 endPos, float duration, float scale,
                                         float hideTime) {
    ShowBattleProjectileEffect(BattleEffectKey::Rifle, worldPos, endPos, duration, scale, hideTime, {}, 0.f);
}

void EffectSystem::ShowBattleSnipeBulletEffect(eng::Vector3 worldPos, eng::Vector3 endPos, float duration, float scale,
                                               float hideTime) {
    ShowBattleProjectileEffect(BattleEffectKey::SnipeBullet, worldPos, endPos, duration, scale, hideTime, {}, 0.f);
}

// The hit effect is started from onArrive, so it appears at endPos before the rocket is hidden,
// and not at all if the rocket never flew.
void EffectSystem::ShowBattleBazookaEffect(eng::Vector3 worldPos, eng::Vector3 endPos, float duration, float scale,
                                           float hideTime) {
    eng::Ref<eng::Object> anchor(anchor_.get());
    ShowBattleProjectileEffect(
        BattleEffectKey::Bazooka, worldPos, endPos, duration, scale, hideTime,
        [this, anchor, endPos] {
            // The flight can outlast this system, and the hit is shown through this.
            if (anchor.Get() != nullptr) {
                ShowBattleStaticEffect(BattleEffectKey::BazookaHit, endPos, kBazookaHitScale);
            }
        },
        0.f);
}

// Here endScale comes before hideTime, while ShowBattleProjectileEffect takes hideTime first and
// endScale last. Both are floats, so a swap would compile without a word.
void EffectSystem::ShowSniperEnemyBulletEffect(eng::Vector3 worldPos, eng::Vector3 endPos, float duration, float scale,
                                               float endScale, float hideTime, std::function<void()> onArrive) {
    ShowBattleProjectileEffect(BattleEffectKey::SnipeBullet2, worldPos, endPos, duration, scale, hideTime,
                               std::move(onArrive), endScale);
}
