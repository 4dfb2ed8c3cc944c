#include "engine/anim/AnimatorService.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

void AnimatorService::Add(Behaviour* owner, Client* client) {
    if (owner == nullptr || client == nullptr) {
        return;
    }
    for (const Entry& e : entries_) {
        if (e.client == client && e.owner) {
            return;
        }
    }
    entries_.push_back({Ref<Behaviour>(owner), client});
}

void AnimatorService::Remove(Client* client) {
    for (Entry& e : entries_) {
        if (e.client == client) {
            e.client = nullptr;
            e.owner = nullptr;
            holes_ = true;
        }
    }
    if (!iterating_ && holes_) {
        std::erase_if(entries_, [](const Entry& e) { return e.client == nullptr || !e.owner; });
        holes_ = false;
    }
}

size_t AnimatorService::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.client != nullptr && e.owner; }));
}

void AnimatorService::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Animators) {
        return;
    }
    const float dt = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    iterating_ = true;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time: a callback may enable another component, which appends.
        Behaviour* owner = entries_[i].owner.Get();
        Client* client = entries_[i].client;
        if (owner != nullptr && client != nullptr && owner->isActiveAndEnabled()) {
            client->AdvanceFrame(dt, unscaled);
        }
    }
    iterating_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.client == nullptr || !e.owner; });
    holes_ = false;
}

} // namespace eng
