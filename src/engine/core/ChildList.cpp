/*
 * Stores the owned objects in one vector whose first front_ places are empty. Each object's place_
 * is its position in that vector with the gap counted, while callers pass and receive indexes that
 * start after the gap. Every operation that shifts objects must therefore renumber those it moved,
 * or IndexOf and Take would no longer find them. A list that becomes empty drops its gap.
 */
#include "engine/core/ChildList.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace eng {

// Defined here, where GameObject is a complete type, because destroying the unique_ptr members
// needs it.
ChildList::ChildList() = default;

ChildList::~ChildList() = default;

int ChildList::IndexOf(const GameObject* member) const {
    if (member == nullptr) {
        return -1;
    }
    const size_t place = member->place_;
    // place_ may come from another list, so it counts only if this member is really stored there.
    // With front_ 2, place 5 is index 3.
    if (place < front_ || place >= items_.size() || items_[place].get() != member) {
        return -1;
    }
    return static_cast<int>(place - front_);
}

void ChildList::Renumber(size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) {
        items_[i]->place_ = i;
    }
}

void ChildList::CloseFrontGap() {
    // With 8 places, a gap of 3 stays and a gap of 4 is closed. Waiting for half means that no
    // more members are moved than places are won back.
    if (front_ == 0 || front_ * 2 < items_.size()) {
        return;
    }
    std::move(items_.begin() + static_cast<std::ptrdiff_t>(front_), items_.end(), items_.begin());
    items_.resize(items_.size() - front_);
    front_ = 0;
    Renumber(0, items_.size());
}

void ChildList::PushBack(std::unique_ptr<GameObject> object) {
    if (items_.size() == items_.capacity()) {
        CloseFrontGap(); // instead of growing the storage, when half of it is gap
    }
    // Read after the gap may have closed, since that changes the size.
    object->place_ = items_.size();
    items_.push_back(std::move(object));
}

void ChildList::Insert(size_t index, std::unique_ptr<GameObject> object) {
    const size_t count = size();
    if (index >= count) {
        PushBack(std::move(object));
        return;
    }
    // With front_ 2 and 6 members, inserting at index 1 moves the member at place 2 to place 1 and
    // puts the new one at place 2. Those behind keep their places, so only places 1 and 2 are
    // renumbered.
    if (front_ > 0 && index < count / 2 + 1) {
        // Into the gap: the members before the new one step forward by one.
        const size_t first = front_ - 1;
        std::move(items_.begin() + static_cast<std::ptrdiff_t>(front_),
                  items_.begin() + static_cast<std::ptrdiff_t>(front_ + index),
                  items_.begin() + static_cast<std::ptrdiff_t>(first));
        front_ = first;
        items_[front_ + index] = std::move(object);
        Renumber(front_, front_ + index + 1);
        return;
    }
    const size_t at = front_ + index;
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), std::move(object));
    Renumber(at, items_.size());
}

std::unique_ptr<GameObject> ChildList::Take(const GameObject* member) {
    if (member != nullptr && member->place_ + 1 == items_.size() && items_.back().get() == member) {
        // The last one, as when the newest object goes again: nothing moves.
        std::unique_ptr<GameObject> out = std::move(items_.back());
        items_.pop_back();
        if (empty()) {
            items_.clear();
            front_ = 0;
        }
        return out;
    }
    const int found = IndexOf(member);
    if (found < 0) {
        return nullptr;
    }
    const size_t index = static_cast<size_t>(found);
    const size_t place = front_ + index;
    std::unique_ptr<GameObject> out = std::move(items_[place]);
    // With front_ 1 and 6 members, taking index 2 empties place 3; the members at places 1 and 2
    // move to 2 and 3, and front_ becomes 2. For index 0 the moved range is empty.
    if (index < size() / 2) {
        // The shorter side is in front: it steps back by one and the gap grows.
        std::move_backward(items_.begin() + static_cast<std::ptrdiff_t>(front_),
                           items_.begin() + static_cast<std::ptrdiff_t>(place),
                           items_.begin() + static_cast<std::ptrdiff_t>(place + 1));
        ++front_;
        Renumber(front_, place + 1);
    } else {
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(place));
        Renumber(place, items_.size());
    }
    if (empty()) {
        items_.clear();
        front_ = 0;
    }
    return out;
}

void ChildList::Move(size_t from, size_t to) {
    const size_t count = size();
    if (from >= count || to >= count || from == to) {
        return;
    }
    auto at = [this](size_t index) { return items_.begin() + static_cast<std::ptrdiff_t>(front_ + index); };
    // From A B C D, Move(0, 2) gives B C A D and Move(2, 0) gives C A B D: to is the index the
    // member has afterwards. Only the span between the two indexes changes, so only that is
    // renumbered.
    if (from < to) {
        std::rotate(at(from), at(from + 1), at(to + 1));
    } else {
        std::rotate(at(to), at(from), at(from + 1));
    }
    Renumber(front_ + std::min(from, to), front_ + std::max(from, to) + 1);
}

void ChildList::TakeRemoving(Storage& out) {
    // keep is the next place to fill. If B and D of A B C D are being removed, they go to out, C
    // moves from place 2 to 1, and the resize cuts off the emptied tail.
    size_t keep = front_;
    for (size_t i = front_; i < items_.size(); ++i) {
        if (items_[i]->removing_) {
            out.push_back(std::move(items_[i]));
            continue;
        }
        if (keep != i) {
            items_[keep] = std::move(items_[i]);
            items_[keep]->place_ = keep;
        }
        ++keep;
    }
    items_.resize(keep);
    if (empty()) {
        items_.clear();
        front_ = 0;
    }
}

void ChildList::Reserve(size_t count) {
    // The gap takes up storage too, so it is added to the number of members wanted.
    items_.reserve(front_ + count);
}

void ChildList::Clear() {
    items_.clear();
    front_ = 0;
}

} // namespace eng
