#pragma once

#include <functional>
#include <utility>

namespace eng {

// What a subscriber hands to a source: called with each value, then once when the source ends.
// Either part may be empty.
template <class T>
struct Observer {
    std::function<void(const T&)> onNext;
    std::function<void()> onCompleted;

    void OnNext(const T& value) const {
        if (onNext) {
            onNext(value);
        }
    }
    void OnCompleted() const {
        if (onCompleted) {
            onCompleted();
        }
    }
};

} // namespace eng
