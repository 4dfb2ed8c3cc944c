#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Checks a value once per frame and reports it at the first check and on every change after, as widgets
// watch flags that have no change event of their own (a button's interactable flag).
template <class T>
eng::Disposable ObserveEveryValueChanged(std::function<T()> read, std::function<void(const T&)> report) {
    auto last = std::make_shared<std::optional<T>>();
    return eng::Observable<>::EveryUpdate().Subscribe(
        [read = std::move(read), report = std::move(report), last](const int64_t&) {
            const T now = read();
            if (!last->has_value() || **last != now) {
                *last = now;
                report(now);
            }
        });
}
