#include "engine/physics2d/Physics2DRegistry.h"

#include "engine/physics2d/Collider2D.h"

namespace eng {

void Physics2DRegistry::Add(Collider2D* collider) {
    if (collider == nullptr) {
        return;
    }
    if (collider->enableSequence_ == 0) {
        collider->registryIndex_ = colliders_.size();
        colliders_.push_back({Ref<Collider2D>(collider), collider->HandleSlot(), collider->HandleGeneration()});
    }
    collider->enableSequence_ = nextSequence_++;
}

size_t Physics2DRegistry::IndexOf(const Collider2D& collider) const {
    const auto same = [&collider](const Entry& e) {
        return e.slot == collider.HandleSlot() && e.generation == collider.HandleGeneration();
    };
    const size_t at = collider.registryIndex_;
    if (at < colliders_.size() && same(colliders_[at])) {
        return at;
    }
    // A stale index (its neighbour left while already destroyed): look it up once.
    for (size_t i = 0; i < colliders_.size(); ++i) {
        if (same(colliders_[i])) {
            return i;
        }
    }
    return colliders_.size();
}

void Physics2DRegistry::Remove(Collider2D* collider) {
    if (collider == nullptr) {
        return;
    }
    // Order in the list doesn't matter (queries sort by their own keys): swap-and-pop, so clearing a
    // stage of many colliders costs one step each.
    const size_t at = IndexOf(*collider);
    if (at < colliders_.size()) {
        if (at + 1 != colliders_.size()) {
            colliders_[at] = colliders_.back();
            if (Collider2D* moved = colliders_[at].ref.Get()) {
                moved->registryIndex_ = at;
            }
        }
        colliders_.pop_back();
    }
    collider->enableSequence_ = 0;
}

void Physics2DRegistry::OnShutdown() {
    // The provider usually belongs to the render module, which may go before the scenes do.
    orderProvider_ = nullptr;
}

} // namespace eng
