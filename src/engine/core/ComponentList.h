#pragma once

#include "engine/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <memory>

namespace eng {

// An object's components in the order they were added. Nearly every object has only a few, so the first
// ones live inside the object itself: making one costs no allocation for its list. More move to the heap.
class ComponentList {
public:
    using value_type = std::unique_ptr<Component>;
    using const_iterator = const value_type*;

    ComponentList() = default;
    ~ComponentList();
    ComponentList(const ComponentList&) = delete;
    ComponentList& operator=(const ComponentList&) = delete;

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const value_type& operator[](size_t index) const { return data_[index]; }
    const_iterator begin() const { return data_; }
    const_iterator end() const { return data_ + size_; }

    void push_back(value_type component) {
        if (size_ == capacity_) {
            Grow(static_cast<size_t>(capacity_) * 2);
        }
        data_[size_++] = std::move(component);
    }
    // Puts component at index, the later ones moving back by one.
    void Insert(size_t index, value_type component);
    // Takes the component at index out, the later ones moving up by one.
    value_type Take(size_t index);
    // Frees the last component; it has left the list by the time its destructor runs.
    void pop_back() { value_type last = std::move(data_[--size_]); }
    void reserve(size_t count) {
        if (count > capacity_) {
            Grow(count);
        }
    }

private:
    static constexpr uint32_t kInline = 4;
    void Grow(size_t capacity);

    value_type* data_ = inline_;
    uint32_t size_ = 0;
    uint32_t capacity_ = kInline;
    std::unique_ptr<value_type[]> heap_;
    value_type inline_[kInline];
};

} // namespace eng
