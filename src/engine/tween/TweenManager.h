#pragma once

#include "engine/core/Engine.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTypes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace eng {

// Owns and advances every tween of one engine, in the Tweens phase of each frame: scaled tweens by
// the frame's delta time, unscaled ones by the unscaled delta, both times the global tween time scale
// and each tween's own. A tween made during a frame starts counting on the next frame, so its time
// always equals the engine time that passed since it was made. Reach it through DOTween and the
// handles; it is created on first use.
class TweenManager : public EngineService {
public:
    TweenManager();
    ~TweenManager() override;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The current engine's manager, made on first use; null (one log line) without an engine.
    static TweenManager* Current();
    // The current engine's manager if it exists already.
    static TweenManager* Find();

    // Makes a tween of type T (constructed as T(manager, args...)) that runs on its own.
    template <class T, class... Args>
    T* Create(Args&&... args) {
        auto tween = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T* raw = tween.get();
        Register(std::move(tween));
        return raw;
    }
    // The live tween with this id, or null.
    Tween* Resolve(TweenId id) const {
        if (id.slot == 0 || id.slot >= slots_.size() || slots_[id.slot].serial != id.serial) {
            return nullptr;
        }
        return slots_[id.slot].tween;
    }
    // Kills a tween that runs on its own: OnKill fires, handles read inactive at once, the memory goes at
    // the next safe point. Children of a sequence go with their sequence.
    void Kill(Tween* tween);
    // Hands a tween that runs on its own to a sequence; null when it is not one.
    std::unique_ptr<Tween> Adopt(Tween* tween);

    // Calls fn for every tween that runs on its own and matches key (every one for a null key);
    // returns how many matched.
    int ForEach(const TweenKey* key, const std::function<void(Tween&)>& fn);
    bool IsTweening(const TweenKey& key, bool playingOnly) const;
    int TotalActive() const;
    int TotalPlaying() const;

    // Defaults for tweens made from now on.
    Ease DefaultEase() const { return defaultEase_; }
    void SetDefaultEase(Ease ease) { defaultEase_ = ease; }
    bool DefaultAutoKill() const { return defaultAutoKill_; }
    void SetDefaultAutoKill(bool autoKill) { defaultAutoKill_ = autoKill; }
    // Multiplies every tween's step, scaled or not.
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale);

    // One step of every tween; the Tweens phase calls it with the frame's deltas.
    void Update(double scaledDt, double unscaledDt);

    // Tweens advance after the timers of the same phase.

    static constexpr int kFrameOrder = 600;

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    friend class Tween;
    friend class TweenSequence;

    struct Slot {
        Tween* tween = nullptr;
        std::uint64_t serial = 0;
    };

    void Register(std::unique_ptr<Tween> tween);
    // Keeps the index by target in step with a tween that runs on its own (Tween::SetTarget calls it).
    void Retarget(Tween& tween, const void* from);
    void Index(const Tween& tween);
    void Unindex(const Tween& tween);
    // The live tweens that run on its own and have this target, in the order the tweens run; only those
    // made before the first `before` roots.
    std::vector<Tween*> WithTarget(const void* target, std::size_t before) const;
    // Marks a tween and its children dead, releasing their ids; callbacks fire unless silent.
    void Despawn(Tween* tween, bool silent);
    void FreeGraveyard();
    void Compact();
    void Clear();

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::unique_ptr<Tween>> roots_;
    std::size_t holes_ = 0;
    std::vector<std::unique_ptr<Tween>> graveyard_;
    // Kills and completes by target find their tweens here instead of walking every tween.
    std::unordered_map<const void*, std::vector<TweenId>> byTarget_;
    int updateDepth_ = 0;

    Ease defaultEase_ = Ease::OutQuad;
    bool defaultAutoKill_ = true;
    float timeScale_ = 1.0f;
};

} // namespace eng
