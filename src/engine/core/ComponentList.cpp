/*
 * Grows, shifts and empties the list; data_ points at the inline slots until the first Grow, then
 * at heap_.
 */
#include "engine/core/ComponentList.h"

#include <algorithm>

namespace eng {

ComponentList::~ComponentList() {
    while (size_ > 0) {
        pop_back();
    }
}

void ComponentList::Grow(size_t capacity) {
    auto grown = std::make_unique<value_type[]>(capacity);
    std::move(data_, data_ + size_, grown.get());
    // Frees any earlier heap array, so the components must have moved out first.
    heap_ = std::move(grown);
    data_ = heap_.get();
    capacity_ = static_cast<uint32_t>(capacity);
}

void ComponentList::Insert(size_t index, value_type component) {
    index = std::min<size_t>(index, size_);
    if (size_ == capacity_) {
        Grow(static_cast<size_t>(capacity_) * 2);
    }
    // Back to front, so none is overwritten: inserting at 1 of 3 moves slot 2 to 3, then 1 to 2.
    std::move_backward(data_ + index, data_ + size_, data_ + size_ + 1);
    data_[index] = std::move(component);
    ++size_;
}

ComponentList::value_type ComponentList::Take(size_t index) {
    value_type out = std::move(data_[index]);
    // Closing the gap leaves the old last slot null.
    std::move(data_ + index + 1, data_ + size_, data_ + index);
    --size_;
    return out;
}

} // namespace eng
