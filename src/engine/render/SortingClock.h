#pragma once

#include <cstdint>

namespace eng {

// Counts every change that can put one world object in front of or behind another: a sorting group or a
// world renderer made, copied or destroyed, or its order in layer changed. A cache of many objects' draw
// order keeps the count it was filled at and refills when the count moved. One clock for every engine
// (main thread), like the transforms' change clock.
uint64_t SortingChangeCount();
void NoteSortingChange();

// An order in layer that notes its changes on the sorting clock; it reads and writes like an int.
class SortingOrderValue {
public:
    SortingOrderValue() = default;
    explicit SortingOrderValue(int value) : value_(value) {}
    SortingOrderValue(const SortingOrderValue& other) = default;
    SortingOrderValue& operator=(const SortingOrderValue& other) { return *this = other.value_; }
    SortingOrderValue& operator=(int value) {
        if (value != value_) {
            value_ = value;
            NoteSortingChange();
        }
        return *this;
    }
    operator int() const { return value_; }

private:
    int value_ = 0;
};

} // namespace eng
