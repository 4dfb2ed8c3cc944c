#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace eng {

class Behaviour;

// The behaviours one frame phase (Update or LateUpdate) calls: only those that are active and enabled and
// have the callback, in the order they were registered, so a frame costs what is live, not what exists.
// Behaviours join once started and whenever enabled again (at the next pass, merged in registration order)
// and leave when disabled, destroyed or found to have no callback; a hole is left while a pass runs and
// closed afterwards.
class BehaviourList {
public:
    // which: the slot in Behaviour::listSlot_ this list keeps its positions in.
    explicit BehaviourList(int which) : which_(which) {}
    BehaviourList(const BehaviourList&) = delete;
    BehaviourList& operator=(const BehaviourList&) = delete;

    void Add(Behaviour* b);
    void Remove(Behaviour* b);

    // Calls fn for each member as of the start of the pass (members added meanwhile wait for the next).
    template <class Fn>
    void Run(Fn&& fn) {
        Prepare();
        const size_t count = items_.size();
        ++running_;
        for (size_t i = 0; i < count; ++i) {
            if (Behaviour* b = items_[i]) {
                fn(b);
            }
        }
        --running_;
    }

    // Members, holes not counted.
    size_t Size() const { return items_.size() - holes_ + pendingCount_; }

private:
    // Merges the behaviours enabled since the last pass and closes the holes.
    void Prepare();
    int& SlotOf(Behaviour* b) const;
    uint64_t SequenceOf(const Behaviour* b) const;

    int which_;
    std::vector<Behaviour*> items_;
    std::vector<Behaviour*> pending_;
    std::vector<Behaviour*> merged_;
    size_t holes_ = 0;
    size_t pendingCount_ = 0;
    int running_ = 0;
};

} // namespace eng
