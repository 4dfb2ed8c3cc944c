/*
 * Keeps the tweens that run on their own in roots_, gives them ids and steps them each frame.
 * Register puts a tween in a slot with a fresh serial, and an id resolves while slot and serial
 * both match. Update walks roots_ by index, so removals during the walk leave null holes and
 * killed tweens wait in graveyard_; Compact and FreeGraveyard tidy up once no step is running.
 * Adopt moves a tween out to a sequence, which then owns it. byTarget_ mirrors the targets of the
 * roots and has to change along with them.
 */
#include "engine/tween/TweenManager.h"

#include "engine/base/Log.h"
#include "engine/tween/TweenSequence.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {
namespace {
// Serials are global so an id kept past one engine can't alias a tween of the next.
std::uint64_t nextSerial = 1;
} // namespace

TweenManager::TweenManager() {
    // Slot 0 is never handed out, so a default TweenId resolves to nothing.
    slots_.push_back({});
}

TweenManager::~TweenManager() {
    Clear();
}

TweenManager* TweenManager::Current() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        Log::Error("Tweens need a running engine; nothing was tweened");
        return nullptr;
    }
    return &engine->Service<TweenManager>();
}

TweenManager* TweenManager::Find() {
    return Engine::FindCurrentService<TweenManager>();
}

void TweenManager::SetTimeScale(float scale) {
    // Zero passes and makes each step 0 long, which freezes the tweens. The isfinite test also
    // catches NaN, which the comparison with 0 would let through.
    if (!std::isfinite(scale) || scale < 0.0f) {
        Log::Warning("DOTween time scale must be a finite value >= 0; keeping " + std::to_string(timeScale_));
        return;
    }
    timeScale_ = scale;
}

void TweenManager::Register(std::unique_ptr<Tween> tween) {
    std::uint32_t slot = 0;
    // Freed slots are reused, last one first; the new serial keeps ids of the slot's earlier tween
    // from resolving to this one.
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    tween->id_ = {slot, nextSerial++};
    slots_[slot] = {tween.get(), tween->id_.serial};
    Engine* engine = Engine::Current();
    tween->createdFrame_ = engine != nullptr ? engine->FrameCount() : 0;
    // This is the index the push_back below gives the tween. Index needs the id set above, as it
    // passes over tweens in slot 0.
    tween->rootIndex_ = roots_.size();
    Index(*tween);
    roots_.push_back(std::move(tween));
}

void TweenManager::Index(const Tween& tween) {
    if (tween.target_ != nullptr && tween.parent_ == nullptr && tween.id_.slot != 0) {
        byTarget_[tween.target_].push_back(tween.id_);
    }
}

void TweenManager::Unindex(const Tween& tween) {
    if (tween.target_ == nullptr) {
        return;
    }
    auto it = byTarget_.find(tween.target_);
    if (it == byTarget_.end()) {
        return;
    }
    std::vector<TweenId>& ids = it->second;
    ids.erase(
        std::remove_if(ids.begin(), ids.end(),
                       [&](const TweenId& id) { return id.slot == tween.id_.slot && id.serial == tween.id_.serial; }),
        ids.end());
    if (ids.empty()) {
        byTarget_.erase(it);
    }
}

void TweenManager::Retarget(Tween& tween, const void* from) {
    if (!tween.active_ || tween.parent_ != nullptr || Resolve(tween.id_) != &tween) {
        return;
    }
    const void* to = tween.target_;
    // Unindex looks the tween up by target_, so the old target is put back for that call.
    tween.target_ = from;
    Unindex(tween);
    tween.target_ = to;
    Index(tween);
}

std::vector<Tween*> TweenManager::WithTarget(const void* target, std::size_t before) const {
    std::vector<Tween*> found;
    const auto it = byTarget_.find(target);
    if (it == byTarget_.end()) {
        return found;
    }
    for (const TweenId& id : it->second) {
        Tween* t = Resolve(id);
        // An entry counts only while the tween still sits at its own index in roots_; before keeps
        // out those registered after a pass began.
        if (t != nullptr && t->active_ && t->parent_ == nullptr && t->rootIndex_ < before &&
            t->rootIndex_ < roots_.size() && roots_[t->rootIndex_].get() == t) {
            found.push_back(t);
        }
    }
    // The order of a walk over every tween, whatever order the targets were set in.
    std::sort(found.begin(), found.end(), [](const Tween* a, const Tween* b) { return a->rootIndex_ < b->rootIndex_; });
    return found;
}

std::unique_ptr<Tween> TweenManager::Adopt(Tween* tween) {
    if (tween == nullptr || !tween->active_ || tween->parent_ != nullptr) {
        return nullptr;
    }
    const std::size_t i = tween->rootIndex_;
    if (i >= roots_.size() || roots_[i].get() != tween) {
        return nullptr;
    }
    // The null left in roots_ keeps the other indices valid until Compact. The slot stays taken,
    // so handles to the tween still resolve inside the sequence.
    ++holes_;
    // A sequence's children are reached through their sequence only.
    Unindex(*tween);
    return std::move(roots_[i]);
}

void TweenManager::Despawn(Tween* tween, bool silent) {
    if (!tween->active_) {
        return;
    }
    if (tween->parent_ == nullptr) {
        Unindex(*tween);
    }
    // Marked dead before anything is called back, so a Kill from inside OnKill returns at once.
    tween->active_ = false;
    tween->playing_ = false;
    Slot& slot = slots_[tween->id_.slot];
    // Emptying the slot sets its serial to 0, so old ids stop resolving. The reference isn't used
    // past this block, because callbacks may register tweens and make slots_ reallocate.
    if (slot.tween == tween) {
        slot = {};
        freeSlots_.push_back(tween->id_.slot);
    }
    // A kill also ends a wait for completion, so both waiter lists fire here, after OnKill.
    if (!silent) {
        tween->Fire(tween->callbacks_.onKill);
        tween->FireWaiters(tween->completionWaiters_);
        tween->FireWaiters(tween->killWaiters_);
    }
    if (auto* sequence = dynamic_cast<TweenSequence*>(tween)) {
        sequence->DespawnChildren(silent);
    }
}

void TweenManager::Kill(Tween* tween) {
    if (tween == nullptr || !tween->active_ || tween->parent_ != nullptr) {
        return;
    }
    Despawn(tween, false);
    const std::size_t i = tween->rootIndex_;
    if (i < roots_.size() && roots_[i].get() == tween) {
        // Kept until FreeGraveyard, since this may be the tween whose callback is running.
        graveyard_.push_back(std::move(roots_[i]));
        ++holes_;
    }
}

int TweenManager::ForEach(const TweenKey* key, const std::function<void(Tween&)>& fn) {
    int count = 0;
    // Tweens made by callbacks during the pass are left for the next one.
    const std::size_t n = roots_.size();
    if (key != nullptr && key->GetKind() == TweenKey::Kind::Target) {
        if (key->Target() == nullptr) {
            return 0;
        }
        std::vector<TweenId> ids;
        for (const Tween* t : WithTarget(key->Target(), n)) {
            ids.push_back(t->id_);
        }
        for (const TweenId& id : ids) {
            // An earlier call may have killed it or given it another target.
            Tween* t = Resolve(id);
            if (t != nullptr && t->active_ && t->parent_ == nullptr && t->Matches(*key)) {
                ++count;
                fn(*t);
            }
        }
        return count;
    }
    // A Kill from fn leaves a null in place, so the indices still to come hold.
    for (std::size_t i = 0; i < n && i < roots_.size(); ++i) {
        Tween* t = roots_[i].get();
        if (t == nullptr || !t->active_ || (key != nullptr && !t->Matches(*key))) {
            continue;
        }
        ++count;
        fn(*t);
    }
    return count;
}

bool TweenManager::IsTweening(const TweenKey& key, bool playingOnly) const {
    if (key.GetKind() == TweenKey::Kind::Target) {
        for (const Tween* t : WithTarget(key.Target(), roots_.size())) {
            if (t->Matches(key) && (!playingOnly || t->playing_)) {
                return true;
            }
        }
        return false;
    }
    for (const auto& t : roots_) {
        if (t != nullptr && t->active_ && t->Matches(key) && (!playingOnly || t->playing_)) {
            return true;
        }
    }
    return false;
}

// A sequence counts as one; its children aren't in roots_.
int TweenManager::TotalActive() const {
    int n = 0;
    for (const auto& t : roots_) {
        n += t != nullptr && t->active_ ? 1 : 0;
    }
    return n;
}

int TweenManager::TotalPlaying() const {
    int n = 0;
    for (const auto& t : roots_) {
        n += t != nullptr && t->active_ && t->playing_ ? 1 : 0;
    }
    return n;
}

void TweenManager::Update(double scaledDt, double unscaledDt) {
    if (updateDepth_ > 0) {
        Log::Warning("Tweens can't be stepped from inside a tween callback");
        return;
    }
    FreeGraveyard();
    // While this is above 0, Compact and FreeGraveyard do nothing, so indices and raw pointers
    // stay valid through callbacks.
    ++updateDepth_;
    Engine* engine = Engine::Current();
    const int frame = engine != nullptr ? engine->FrameCount() : 0;
    const std::size_t n = roots_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Tween* t = roots_[i].get();
        if (t == nullptr || !t->active_ || t->createdFrame_ == frame) {
            continue;
        }
        if (t->TargetLost()) {
            Kill(t);
            continue;
        }
        if (!t->CheckLink() || !t->playing_) {
            continue;
        }
        // For example, a delta of 0.02 with a manager scale of 0.5 and a tween scale of 3 gives
        // 0.02 * 0.5 * 3 = 0.03.
        const double dt = (t->unscaled_ ? unscaledDt : scaledDt) * timeScale_ * t->timeScale_;
        t->Advance(dt);
        // A callback during Advance may have killed the tween, so active_ is read again;
        // graveyard_ still holds the object then.
        if (t->active_ && t->complete_ && t->autoKill_) {
            Kill(t);
        }
    }
    --updateDepth_;
    Compact();
    FreeGraveyard();
}

void TweenManager::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Tweens) {
        Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    }
}

void TweenManager::OnShutdown() {
    Clear();
}

void TweenManager::FreeGraveyard() {
    if (updateDepth_ > 0) {
        return;
    }
    // Freeing can run destructors of captured state that kill or make tweens; take the list first.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        graveyard_.clear();
        dead.clear();
    }
}

void TweenManager::Compact() {
    if (holes_ == 0 || updateDepth_ > 0) {
        return;
    }
    std::size_t w = 0;
    // Survivors slide down in order and take their new index: A, null, B becomes A, B, and B's
    // rootIndex_ goes from 2 to 1.
    for (std::size_t r = 0; r < roots_.size(); ++r) {
        if (roots_[r] != nullptr) {
            roots_[r]->rootIndex_ = w;
            if (w != r) {
                roots_[w] = std::move(roots_[r]);
            }
            ++w;
        }
    }
    roots_.resize(w);
    holes_ = 0;
}

void TweenManager::Clear() {
    // At shutdown nothing is called back: the objects the callbacks knew are about to go.
    for (auto& t : roots_) {
        if (t != nullptr) {
            Despawn(t.get(), true);
        }
    }
    // Both lists move to locals before their tweens are destroyed, so destructors that reach back
    // into the manager don't touch a vector being cleared.
    auto roots = std::move(roots_);
    roots_.clear();
    byTarget_.clear();
    holes_ = 0;
    roots.clear();
    auto dead = std::move(graveyard_);
    graveyard_.clear();
    dead.clear();
}

} // namespace eng
