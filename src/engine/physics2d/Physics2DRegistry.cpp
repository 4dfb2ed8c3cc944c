#include "engine/physics2d/Physics2DRegistry.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformChangeLog.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/ShapeValues.h"

#include <cmath>

namespace eng {

Physics2DRegistry::Physics2DRegistry() : shapesSeen_(ShapeChangeCount()) {}

void Physics2DRegistry::Add(Collider2D* collider) {
    if (collider == nullptr) {
        return;
    }
    if (collider->enableSequence_ == 0) {
        collider->registryIndex_ = colliders_.size();
        Entry entry;
        entry.ref = collider;
        entry.slot = collider->HandleSlot();
        entry.generation = collider->HandleGeneration();
        if (const GameObject* go = collider->gameObject()) {
            entry.objectSlot = go->HandleSlot();
            entry.objectGeneration = go->HandleGeneration();
            ++MarkOf(entry.objectSlot, entry.objectGeneration).colliders;
        }
        if (collider->WatchesOwnShape()) {
            entry.flags |= kWatchShape;
            ++watchingShapes_;
        }
        colliders_.push_back(entry);
        stale_.push_back(static_cast<uint32_t>(colliders_.size() - 1));
    }
    collider->enableSequence_ = nextSequence_++;
    colliders_[collider->registryIndex_].sequence = collider->enableSequence_;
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

Physics2DRegistry::ObjectMark& Physics2DRegistry::MarkOf(uint32_t slot, uint32_t generation) {
    if (slot >= objects_.size()) {
        objects_.resize(slot + 1);
    }
    ObjectMark& mark = objects_[slot];
    if (mark.generation != generation) {
        mark = {generation, 0, 0}; // the slot's earlier object is gone, and its colliders with it
    }
    return mark;
}

void Physics2DRegistry::Remove(Collider2D* collider) {
    if (collider == nullptr) {
        return;
    }
    // Order in the list doesn't matter (queries sort by their own keys): swap-and-pop, so clearing a
    // stage of many colliders costs one step each.
    const size_t at = IndexOf(*collider);
    if (at < colliders_.size()) {
        const Entry& leaving = colliders_[at];
        if ((leaving.flags & kWatchShape) != 0) {
            --watchingShapes_;
        }
        if (leaving.objectSlot < objects_.size()) {
            ObjectMark& mark = objects_[leaving.objectSlot];
            if (mark.generation == leaving.objectGeneration && mark.colliders > 0) {
                --mark.colliders;
            }
        }
        if (at + 1 != colliders_.size()) {
            colliders_[at] = colliders_.back();
            if (Collider2D* moved = colliders_[at].ref.Get()) {
                moved->registryIndex_ = at;
            }
            if ((colliders_[at].flags & kStale) != 0) {
                stale_.push_back(static_cast<uint32_t>(at)); // its old index is past the end now
            }
        }
        colliders_.pop_back();
    }
    collider->enableSequence_ = 0;
}

void Physics2DRegistry::MakeStale(size_t index) {
    Entry& entry = colliders_[index];
    if ((entry.flags & kStale) == 0) {
        entry.flags |= kStale;
        stale_.push_back(static_cast<uint32_t>(index));
    }
}

// Every collider at or below a transform that moved. A sync walks each object once: a subtree already walked
// (under another moved transform) is skipped whole.
void Physics2DRegistry::MarkMovedBelow(Transform& moved) {
    walk_.clear();
    walk_.push_back(&moved);
    while (!walk_.empty()) {
        Transform* t = walk_.back();
        walk_.pop_back();
        GameObject* go = t->gameObject();
        if (go == nullptr) {
            continue;
        }
        ObjectMark& mark = MarkOf(go->HandleSlot(), go->HandleGeneration());
        if (mark.walked == syncs_) {
            continue;
        }
        mark.walked = syncs_;
        if (mark.colliders > 0) {
            for (Collider2D* c : go->GetComponents<Collider2D>()) {
                if (c->enableSequence_ != 0) {
                    if (const size_t at = IndexOf(*c); at < colliders_.size()) {
                        MakeStale(at);
                    }
                }
            }
        }
        for (int i = t->ChildCount() - 1; i >= 0; --i) {
            walk_.push_back(t->GetChild(i));
        }
    }
}

void Physics2DRegistry::Refresh(Entry& entry) {
    entry.flags &= static_cast<uint8_t>(~(kStale | kHasExtent | kAxisBox));
    const Collider2D* c = entry.ref.Get();
    if (c == nullptr) {
        return;
    }
    c->RefreshWorldShape();
    entry.min = c->worldMin_;
    entry.max = c->worldMax_;
    entry.z = std::isfinite(c->worldZ_) ? c->worldZ_ : 0.f;
    if (c->hasExtent_) {
        entry.flags |= kHasExtent;
    }
    if (c->axisBox_) {
        entry.flags |= kAxisBox;
    }
}

void Physics2DRegistry::Sync() {
    ++syncs_;
    // The log starts with the first sync: every entry is stale until its first refresh anyway.
    TransformChangeLog& log = Engine::Get().Service<TransformChangeLog>();
    // Past this many moved transforms, refreshing everything costs no more than walking what moved.
    const bool complete = log.Take(moved_, 1024 + 2 * colliders_.size());
    const uint64_t shapes = ShapeChangeCount();
    if (!complete || shapes != shapesSeen_) {
        shapesSeen_ = shapes;
        for (size_t i = 0; i < colliders_.size(); ++i) {
            MakeStale(i);
        }
    } else {
        for (const Ref<Transform>& ref : moved_) {
            if (Transform* t = ref.Get()) {
                MarkMovedBelow(*t);
            }
        }
    }
    moved_.clear();
    for (const uint32_t at : stale_) {
        if (at < colliders_.size() && (colliders_[at].flags & kStale) != 0) {
            Refresh(colliders_[at]);
        }
    }
    stale_.clear();
    // Values the clock doesn't see are looked at every time; the collider's own key check makes that cheap.
    if (watchingShapes_ > 0) {
        for (Entry& entry : colliders_) {
            if ((entry.flags & kWatchShape) != 0) {
                Refresh(entry);
            }
        }
    }
}

void Physics2DRegistry::OnShutdown() {
    // The provider usually belongs to the render module, which may go before the scenes do.
    orderProvider_ = nullptr;
}

} // namespace eng
