#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace eng {

class GameObject;

// What an object or a scene owns, in sibling order: an object's children or a scene's roots. Every member
// knows its place in the list, so finding one is a read instead of a search. Taking out the first or the last
// member moves nothing (the list keeps a gap at its front that inserts near the front fill again), one from
// the middle moves the shorter side; so emptying a list from either end, as teardowns do, is linear.
class ChildList {
public:
    using Storage = std::vector<std::unique_ptr<GameObject>>;
    using const_iterator = Storage::const_iterator;

    ChildList();
    ~ChildList();
    ChildList(const ChildList&) = delete;
    ChildList& operator=(const ChildList&) = delete;

    size_t size() const { return items_.size() - front_; }
    bool empty() const { return items_.size() == front_; }
    GameObject* operator[](size_t index) const { return items_[front_ + index].get(); }
    GameObject* back() const { return items_.back().get(); }
    const_iterator begin() const { return items_.begin() + static_cast<std::ptrdiff_t>(front_); }
    const_iterator end() const { return items_.end(); }

    // The member's index (0 first), or -1 when it is not in this list.
    int IndexOf(const GameObject* member) const;
    // Puts object at index; an index past the end appends.
    void Insert(size_t index, std::unique_ptr<GameObject> object);
    void PushBack(std::unique_ptr<GameObject> object);
    // Takes the member out, the others keeping their order; null when it is not in this list.
    std::unique_ptr<GameObject> Take(const GameObject* member);
    // Moves the member at index from to index to, the others keeping their order.
    void Move(size_t from, size_t to);
    // Moves every member that is being removed (GameObject::removing_) to out, in list order, in one pass.
    void TakeRemoving(Storage& out);
    void Reserve(size_t count);
    // Frees every member, first to last.
    void Clear();

private:
    // Writes their places into the members stored in [from, to).
    void Renumber(size_t from, size_t to);
    // Drops the front gap, when it is at least half of the storage, so a list filled at the back and emptied
    // at the front reuses its room rather than growing without end.
    void CloseFrontGap();

    Storage items_;
    // Empty places before the first member.
    size_t front_ = 0;
};

} // namespace eng
