#pragma once

#include "engine/base/Log.h"
#include "engine/reactive/CollectionEvents.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserveCount.h"
#include "engine/reactive/Subject.h"
#include "engine/reactive/Unit.h"

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace eng {

// A list that reports its changes. Each change is applied first, then the count (when it changed), then
// the change itself: Add/Insert -> CountChanged, Add; RemoveAt/Remove -> CountChanged, Remove;
// Set -> Replace; Clear -> Reset, CountChanged. A bad index is logged and changes nothing.
// Main thread only.
template <class T>
class ReactiveCollection {
public:
    using const_iterator = typename std::vector<T>::const_iterator;

    ReactiveCollection() : core_(std::make_shared<CoreData>()) {}
    explicit ReactiveCollection(std::vector<T> items) : ReactiveCollection() { core_->items = std::move(items); }
    // A copy holds the same items and no observers (components are copied by Instantiate).
    ReactiveCollection(const ReactiveCollection& other) : ReactiveCollection(other.Core()->items) {}
    ReactiveCollection& operator=(const ReactiveCollection&) = delete;
    // Moving keeps the subscriptions with the moved-to collection.
    ReactiveCollection(ReactiveCollection&& other) noexcept : core_(std::move(other.core_)) {}
    ReactiveCollection& operator=(ReactiveCollection&& other) noexcept {
        core_ = std::move(other.core_);
        return *this;
    }

    int Count() const { return Core()->Count(); }
    const std::vector<T>& Items() const { return Core()->items; }
    const_iterator begin() const { return Core()->items.begin(); }
    const_iterator end() const { return Core()->items.end(); }

    // Out of range: logged, and a default value.
    const T& operator[](int index) const {
        if (!InRange(index, "read")) {
            static const T fallback{};
            return fallback;
        }
        return Core()->items[static_cast<size_t>(index)];
    }

    int IndexOf(const T& value) const {
        const auto& items = Core()->items;
        auto it = std::find(items.begin(), items.end(), value);
        return it == items.end() ? -1 : static_cast<int>(it - items.begin());
    }
    bool Contains(const T& value) const { return IndexOf(value) >= 0; }

    void Add(T value) { Insert(Count(), std::move(value)); }

    void Insert(int index, T value) {
        auto core = Core();
        if (index < 0 || index > Count()) {
            Log::Error("ReactiveCollection: insert index " + std::to_string(index) + " is outside 0.." +
                       std::to_string(Count()));
            return;
        }
        core->items.insert(core->items.begin() + index, value);
        core->countChanged.OnNext(Count());
        core->add.OnNext(CollectionAddEvent<T>{index, std::move(value)});
    }

    void RemoveAt(int index) {
        auto core = Core();
        if (!InRange(index, "remove")) {
            return;
        }
        T old = std::move(core->items[static_cast<size_t>(index)]);
        core->items.erase(core->items.begin() + index);
        core->countChanged.OnNext(Count());
        core->remove.OnNext(CollectionRemoveEvent<T>{index, std::move(old)});
    }

    // Removes the first equal item; false when there is none.
    bool Remove(const T& value) {
        const int index = IndexOf(value);
        if (index < 0) {
            return false;
        }
        RemoveAt(index);
        return true;
    }

    // Replaces the item at index (reported even when equal, like any explicit store).
    void Set(int index, T value) {
        auto core = Core();
        if (!InRange(index, "replace")) {
            return;
        }
        T old = std::exchange(core->items[static_cast<size_t>(index)], value);
        core->replace.OnNext(CollectionReplaceEvent<T>{index, std::move(value), std::move(old)});
    }

    void Clear() {
        auto core = Core();
        const bool hadItems = !core->items.empty();
        core->items.clear();
        core->reset.OnNext(Unit{});
        if (hadItems) {
            core->countChanged.OnNext(0);
        }
    }

    Observable<CollectionAddEvent<T>> ObserveAdd() const { return Core()->add.AsObservable(); }
    Observable<CollectionRemoveEvent<T>> ObserveRemove() const { return Core()->remove.AsObservable(); }
    Observable<CollectionReplaceEvent<T>> ObserveReplace() const { return Core()->replace.AsObservable(); }
    Observable<Unit> ObserveReset() const { return Core()->reset.AsObservable(); }
    // With notifyCurrentCount, each subscriber first hears the count at the time it subscribes.
    Observable<int> ObserveCountChanged(bool notifyCurrentCount = false) const {
        return detail::ObserveCount(Core(), notifyCurrentCount);
    }

private:
    struct CoreData {
        std::vector<T> items;
        Subject<CollectionAddEvent<T>> add;
        Subject<CollectionRemoveEvent<T>> remove;
        Subject<CollectionReplaceEvent<T>> replace;
        Subject<Unit> reset;
        Subject<int> countChanged;

        int Count() const { return static_cast<int>(items.size()); }
    };

    bool InRange(int index, const char* what) const {
        if (index >= 0 && index < Count()) {
            return true;
        }
        Log::Error(std::string("ReactiveCollection: ") + what + " index " + std::to_string(index) + " is outside 0.." +
                   std::to_string(Count() - 1));
        return false;
    }

    // Only a moved-from collection lacks one; it gets a fresh, empty one when used again.
    const std::shared_ptr<CoreData>& Core() const {
        if (!core_) {
            core_ = std::make_shared<CoreData>();
        }
        return core_;
    }

    mutable std::shared_ptr<CoreData> core_;
};

} // namespace eng
