#include "engine/physics2d/Physics2DRegistry.h"

#include "engine/physics2d/Collider2D.h"

namespace eng {

void Physics2DRegistry::Add(Collider2D* collider) {
    if (collider == nullptr) {
        return;
    }
    if (collider->enableSequence_ == 0) {
        colliders_.emplace_back(collider);
    }
    collider->enableSequence_ = nextSequence_++;
}

void Physics2DRegistry::Remove(Collider2D* collider) {
    if (collider == nullptr) {
        return;
    }
    // Order in the list doesn't matter (queries sort by their own keys), so swap-and-pop; entries
    // whose collider is gone are dropped on the way.
    for (size_t i = 0; i < colliders_.size();) {
        Collider2D* c = colliders_[i].Get();
        if (c == collider || c == nullptr) {
            colliders_[i] = colliders_.back();
            colliders_.pop_back();
        } else {
            ++i;
        }
    }
    collider->enableSequence_ = 0;
}

void Physics2DRegistry::OnShutdown() {
    // The provider usually belongs to the render module, which may go before the scenes do.
    orderProvider_ = nullptr;
}

} // namespace eng
