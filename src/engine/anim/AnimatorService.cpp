/*
 * Keeps an ordered list of clients and, in the Animators phase, steps those whose owner is active
 * and enabled. A client stores its own index in the list, so adding and removing need no search.
 * Removal blanks the entry and counts a hole; Compact later closes the gaps and rewrites the
 * stored indices, but not while a pass is walking the list.
 */
#include "engine/anim/AnimatorService.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

AnimatorService::Entry* AnimatorService::Find(const Client* client) {
    const size_t slot = client->slot_;
    // The slot is only a hint: the entry must also point back at this client, so a stale slot
    // gives null, and kNoSlot fails the size test.
    if (slot < entries_.size() && entries_[slot].client == client) {
        return &entries_[slot];
    }
    return nullptr;
}

void AnimatorService::Add(Behaviour* owner, Client* client) {
    if (owner == nullptr || client == nullptr) {
        return;
    }
    if (Entry* e = Find(client)) {
        if (e->owner) {
            return;
        }
        // Its owner died without leaving: the client starts over at the back.
        e->client = nullptr;
        ++holes_;
    }
    client->slot_ = entries_.size();
    entries_.push_back({Ref<Behaviour>(owner), client});
}

void AnimatorService::Remove(Client* client) {
    if (client == nullptr) {
        return;
    }
    Entry* e = Find(client);
    if (e == nullptr) {
        return;
    }
    e->client = nullptr;
    e->owner = nullptr;
    client->slot_ = Client::kNoSlot;
    ++holes_;
    // With four entries the second hole triggers the sweep (2 * 2 >= 4). During a pass it waits,
    // because shifted entries would make the index loop skip clients.
    if (!iterating_ && holes_ * 2 >= entries_.size()) {
        Compact();
    }
}

size_t AnimatorService::Count() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.client != nullptr && e.owner; }));
}

void AnimatorService::Compact() {
    size_t kept = 0;
    for (Entry& e : entries_) {
        if (e.client == nullptr) {
            continue;
        }
        if (!e.owner) {
            // The owner is gone: so is the client, which may not be touched.
            continue;
        }
        e.client->slot_ = kept;
        // kept never runs ahead of e, so a move only overwrites an entry already dealt with.
        if (&entries_[kept] != &e) {
            entries_[kept] = std::move(e);
        }
        ++kept;
    }
    entries_.resize(kept);
    holes_ = 0;
}

void AnimatorService::OnPhase(FramePhase phase) {
    if (phase != FramePhase::Animators) {
        return;
    }
    const float dt = Time::DeltaTime();
    const float unscaled = Time::UnscaledDeltaTime();
    iterating_ = true;
    bool orphans = false;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // Read by index each time: a callback may enable another component, which appends.
        Behaviour* owner = entries_[i].owner.Get();
        Client* client = entries_[i].client;
        if (client == nullptr) {
            continue;
        }
        if (owner == nullptr) {
            orphans = true;
        } else if (owner->isActiveAndEnabled()) {
            client->AdvanceFrame(dt, unscaled);
        }
    }
    iterating_ = false;
    if (holes_ > 0 || orphans) {
        Compact();
    }
}

} // namespace eng
