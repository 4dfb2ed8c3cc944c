/*
 * Keeps the list of named handlers and delivers events to them, then to receiver components. An id
 * of 0 marks an entry as dead: Remove, Clear and Dispatch only mark, and Compact erases once no
 * delivery is running. Indexes therefore stay valid while handlers add, remove or raise further
 * events.
 */
#include "engine/anim/AnimationEventHandlers.h"

#include "engine/anim/IAnimationEventReceiver.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"

#include <algorithm>

namespace eng {

int AnimationEventHandlers::Add(std::string functionName, Handler handler, Object* owner) {
    if (!handler) {
        Log::Warning("Animation event handler for '" + functionName + "' is empty; ignored");
        return 0;
    }
    Entry e;
    e.id = nextId_++;
    e.name = std::move(functionName);
    e.handler = std::move(handler);
    e.owner = owner;
    // A null owner reference alone could mean either no owner or a destroyed one; this flag tells
    // them apart.
    e.hasOwner = owner != nullptr;
    entries_.push_back(std::move(e));
    return entries_.back().id;
}

void AnimationEventHandlers::Remove(int id) {
    for (Entry& e : entries_) {
        if (e.id == id && id != 0) {
            e.id = 0;
            dirty_ = true;
        }
    }
    Compact();
}

void AnimationEventHandlers::Clear() {
    for (Entry& e : entries_) {
        e.id = 0;
    }
    dirty_ = true;
    Compact();
}

void AnimationEventHandlers::Compact() {
    // Handlers may be removed while an event is being delivered; the list only shrinks between deliveries.
    if (depth_ > 0 || !dirty_) {
        return;
    }
    std::erase_if(entries_, [](const Entry& e) { return e.id == 0; });
    dirty_ = false;
}

bool AnimationEventHandlers::Dispatch(const AnimationEvent& event, Component& sender, std::string_view senderKind) {
    // Turns null if a handler destroys the sender. The early returns then skip depth_ and Compact,
    // since this object is gone with it.
    const Ref<Component> self(&sender);
    bool handled = false;
    // A count, not a flag: a nested Dispatch brings it from 2 back to 1, and the outer one still
    // holds off Compact.
    ++depth_;
    // Handlers added during delivery wait for the next event.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // Not used after the handler runs, because an Add from inside it can reallocate entries_.
        Entry& e = entries_[i];
        if (e.id == 0 || e.name != event.functionName) {
            continue;
        }
        if (e.hasOwner && !e.owner) {
            e.id = 0;
            dirty_ = true;
            continue;
        }
        handled = true;
        // Copy: the handler may remove itself (and its std::function) while it runs.
        Handler handler = e.handler;
        handler(event);
        if (!self) {
            return false;
        }
    }
    if (GameObject* go = sender.gameObject()) {
        // Collected as references before any call, because a receiver may destroy other
        // components; those then read as null and are skipped.
        std::vector<Ref<Component>> receivers;
        for (Component* c : go->GetComponents<Component>()) {
            if (dynamic_cast<IAnimationEventReceiver*>(c) != nullptr) {
                receivers.emplace_back(c);
            }
        }
        for (const Ref<Component>& r : receivers) {
            if (auto* receiver = dynamic_cast<IAnimationEventReceiver*>(r.Get())) {
                // The call stands left of ||, so a receiver gets the event even when an earlier
                // one has handled it.
                handled = receiver->OnAnimationEvent(event) || handled;
                if (!self) {
                    return false;
                }
            }
        }
    }
    --depth_;
    Compact();
    if (!handled && warned_.insert(event.functionName).second) {
        Log::Warning(std::string(senderKind) + " on '" + sender.Name() + "': animation event '" + event.functionName +
                     "' has no handler");
    }
    return true;
}

} // namespace eng
