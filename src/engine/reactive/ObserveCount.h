#pragma once

#include "engine/reactive/Observable.h"
#include "engine/reactive/Observer.h"

#include <memory>
#include <utility>

namespace eng::detail {

// The count stream of a reactive container's core (a struct with a Subject<int> countChanged and an
// int Count()). With notifyCurrentCount each subscriber first hears the count at the time it
// subscribes. The stream holds the core weakly, so it never keeps a container's data alive.
template <class Core>
Observable<int> ObserveCount(const std::shared_ptr<Core>& core, bool notifyCurrentCount) {
    Observable<int> changes = core->countChanged.AsObservable();
    if (!notifyCurrentCount) {
        return changes;
    }
    std::weak_ptr<Core> weak = core;
    return Observable<int>([weak, changes](Observer<int> o) -> Disposable {
        auto live = weak.lock();
        if (!live) {
            return {};
        }
        o.OnNext(live->Count());
        return changes.Subscribe(std::move(o));
    });
}

} // namespace eng::detail
