#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Checks a value once per frame and reports it on every change, as widgets watch flags that have no change
// event of their own (a button's interactable flag, a child's active flag). With reportFirst the value of
// the first check is reported too; without, the value when subscribing is the one changes are told from.
template <class T>
eng::Disposable ObserveEveryValueChanged(std::function<T()> read, std::function<void(const T&)> report,
                                         bool reportFirst = true) {
    auto last = std::make_shared<std::optional<T>>();
    if (!reportFirst) {
        *last = read();
    }
    return eng::Observable<>::EveryUpdate().Subscribe(
        [read = std::move(read), report = std::move(report), last, reportFirst](const int64_t&) {
            const T now = read();
            const bool first = !last->has_value();
            if (first || **last != now) {
                *last = now;
                if (!first || reportFirst) {
                    report(now);
                }
            }
        });
}
