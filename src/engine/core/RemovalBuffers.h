#pragma once

#include "engine/core/ChildList.h"
#include "engine/core/Engine.h"
#include "engine/core/Ref.h"

#include <memory>
#include <utility>
#include <vector>

namespace eng {

class GameObject;
class Object;

// The working lists of the end-of-frame destroys, kept by the engine from frame to frame. A long list emptied
// at once would otherwise allocate them afresh and hand large blocks back to the allocator each time, which
// makes it sweep every small block just freed with the objects. Users take a list out while they fill it
// (a destroy that runs another batch meanwhile finds a fresh one) and put it back emptied.
struct RemovalBuffers final : EngineService {
    std::vector<Ref<Object>> queue;
    std::vector<Ref<GameObject>> objects;
    std::vector<GameObject*> alive;
    std::vector<std::pair<ChildList*, GameObject*>> owners;
    std::vector<std::unique_ptr<GameObject>> dead;
};

// Takes a list out of the engine's buffers, emptied, and puts it back on going, emptied again.
template <class T>
class BorrowedList {
public:
    explicit BorrowedList(std::vector<T>& home) : home_(home), list_(std::move(home)) { list_.clear(); }
    ~BorrowedList() {
        list_.clear();
        home_ = std::move(list_);
    }
    BorrowedList(const BorrowedList&) = delete;
    BorrowedList& operator=(const BorrowedList&) = delete;
    std::vector<T>& operator*() { return list_; }
    std::vector<T>* operator->() { return &list_; }

private:
    std::vector<T>& home_;
    std::vector<T> list_;
};

} // namespace eng
