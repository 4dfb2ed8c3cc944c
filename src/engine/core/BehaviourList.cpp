/*
 * Keeps members sorted in items_ and collects joiners in pending_ until Prepare merges both at the
 * start of a pass. One integer in the behaviour tells which array holds it and where, so Add and
 * Remove need no search. Removal writes null rather than shifting, which keeps the indexes of a
 * running pass valid. The pointers are not owned, so a behaviour must be removed before it is
 * freed.
 */
#include "engine/core/BehaviourList.h"

#include "engine/core/Behaviour.h"

#include <algorithm>

namespace eng {
namespace {
// A behaviour's slot: >= 0 its place in items_, -1 not a member, <= -2 waiting at pending_[-slot - 2].
constexpr int kOut = -1;
// Index 0 gives -2 and index 3 gives -5, which PendingIndex turns back into 3; no index can give
// kOut.
int PendingSlot(size_t index) {
    return -static_cast<int>(index) - 2;
}
size_t PendingIndex(int slot) {
    return static_cast<size_t>(-slot - 2);
}
} // namespace

int& BehaviourList::SlotOf(Behaviour* b) const {
    return b->listSlot_[which_];
}

uint64_t BehaviourList::SequenceOf(const Behaviour* b) const {
    return b->registrationSequence_;
}

void BehaviourList::Add(Behaviour* b) {
    int& slot = SlotOf(b);
    if (slot != kOut) {
        return;
    }
    slot = PendingSlot(pending_.size());
    pending_.push_back(b);
    ++pendingCount_;
}

void BehaviourList::Remove(Behaviour* b) {
    int& slot = SlotOf(b);
    if (slot >= 0) {
        if (static_cast<size_t>(slot) < items_.size() && items_[slot] == b) {
            items_[slot] = nullptr;
            ++holes_;
        }
    } else if (slot != kOut) {
        if (const size_t i = PendingIndex(slot); i < pending_.size() && pending_[i] == b) {
            pending_[i] = nullptr;
            --pendingCount_;
            // Objects made and destroyed between passes (recycled rows) must not grow the list.
            while (!pending_.empty() && pending_.back() == nullptr) {
                pending_.pop_back();
            }
        }
    }
    slot = kOut;
}

void BehaviourList::Prepare() {
    // A pass started inside another skips the merge, because swapping items_ would shift members
    // under the outer loop's index.
    if (running_ > 0 || (pending_.empty() && holes_ == 0)) {
        return;
    }
    std::erase(pending_, nullptr);
    // Registration order, so enabling a behaviour again puts it back where it was.
    std::sort(pending_.begin(), pending_.end(),
              [this](const Behaviour* a, const Behaviour* b) { return SequenceOf(a) < SequenceOf(b); });
    merged_.clear();
    merged_.reserve(items_.size() - holes_ + pending_.size());
    auto p = pending_.begin();
    for (Behaviour* b : items_) {
        if (b == nullptr) {
            continue;
        }
        // With sequences 2, 5, 9 in items_ and 3, 12 pending, 3 goes in before 5, and 12 is left
        // for the insert after the loop.
        while (p != pending_.end() && SequenceOf(*p) < SequenceOf(b)) {
            merged_.push_back(*p++);
        }
        merged_.push_back(b);
    }
    merged_.insert(merged_.end(), p, pending_.end());
    // The old array becomes the buffer of the next merge, so its capacity is reused.
    items_.swap(merged_);
    for (size_t i = 0; i < items_.size(); ++i) {
        SlotOf(items_[i]) = static_cast<int>(i);
    }
    pending_.clear();
    pendingCount_ = 0;
    holes_ = 0;
}

} // namespace eng
