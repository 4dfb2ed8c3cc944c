/*
 * Answers name, tag and transform queries through the owning object, with fallbacks when there is
 * none, and ends a component's life in two ways. DestroyDeferred marks it and queues it with the
 * engine, while DestroyNow runs the closing callbacks and frees it before returning. A Transform
 * is refused by both, except that DestroyNow accepts it once its object is pending destruction.
 */
#include "engine/core/Component.h"

#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

#include <algorithm>

namespace eng {

Transform* Component::transform() const {
    return gameObject_ != nullptr ? gameObject_->transform() : nullptr;
}

const std::string& Component::Name() const {
    // Static because a reference is returned, which must outlive the call.
    static const std::string empty;
    return gameObject_ != nullptr ? gameObject_->Name() : empty;
}

const std::string& Component::Tag() const {
    static const std::string untagged = "Untagged";
    return gameObject_ != nullptr ? gameObject_->Tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const {
    return Tag() == tag;
}

void Component::Serialize(Fields& /*fields*/) {}

std::unique_ptr<Component> Component::Clone() const {
    if (cloner_ == nullptr) {
        return nullptr;
    }
    return cloner_(*this);
}

void Component::DestroyDeferred() {
    if (dynamic_cast<Transform*>(this) != nullptr) {
        Log::Warning("Destroy: a Transform can't be removed from '" + Name() + "'; destroy the object instead");
        return;
    }
    if (pendingDestroy_) {
        return;
    }
    // Marks the component so that a second request is not queued again.
    pendingDestroy_ = true;
    if (Engine* e = Engine::Current()) {
        e->QueueDestroy(this);
    }
}

void Component::DestroyNow() {
    if (gameObject_ == nullptr) {
        return;
    }
    if (dynamic_cast<Transform*>(this) != nullptr && !gameObject_->IsPendingDestroy()) {
        Log::Warning("DestroyImmediate: a Transform can't be removed from '" + Name() + "'");
        return;
    }
    GameObject* owner = gameObject_;
    if (Behaviour* b = asBehaviour_) {
        // OnDisable() comes before OnDestroy(), and both run while the component is still in its
        // object's list.
        b->RunDisable();
        b->RunDestroy();
    }
    auto& list = owner->components_;
    // Searched after the callbacks, since they may add or remove components and make an earlier
    // index stale.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == this; });
    if (it != list.end()) {
        // Nothing after this block may touch a member, because this no longer exists.
        std::unique_ptr<Component> self = list.Take(static_cast<size_t>(it - list.begin()));
        // self goes out of scope here: the component is freed.
    }
}

} // namespace eng
