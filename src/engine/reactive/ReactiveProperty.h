#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserverList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace eng {

template <class T>
class ReadOnlyReactiveProperty;

namespace detail {

template <class T>
struct PropertyCore : ObserverList<T> {
    PropertyCore() = default;
    explicit PropertyCore(T initial) : value(std::move(initial)) {}

    Disposable Subscribe(Observer<T> observer, bool skipCurrent) {
        // Registered before the current value goes out, so a change the observer makes while reading it
        // reaches the observer too.
        auto [handle, entry] = this->AddEntry(std::move(observer));
        if (entry && !skipCurrent) {
            const T current = value;
            entry->observer.OnNext(current);
        }
        return handle;
    }

    // The caller holds a shared_ptr to this core: an observer may destroy the property.
    void Publish() {
        const uint64_t mine = ++version;
        // A copy, so observers see a stable value even if one of them sets the property again.
        const T current = value;
        this->ForEach([&](const Observer<T>& o) {
            o.OnNext(current);
            // An observer set a newer value, and that notification already reached everyone: the rest of
            // this one would only hand out a stale value.
            return version == mine;
        });
    }

    T value{};
    uint64_t version = 0;
};

} // namespace detail

// A value that tells its observers when it changes (currencies, timers, counts, badge flags).
// Subscribing delivers the current value at once (unless skipped), then each change; setting a value
// equal (operator==) to the current one notifies nobody. Main thread only.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() : core_(std::make_shared<detail::PropertyCore<T>>()) {}
    explicit ReactiveProperty(T initial) : core_(std::make_shared<detail::PropertyCore<T>>(std::move(initial))) {}
    // A copy holds the same value and no observers (components are copied by Instantiate).
    ReactiveProperty(const ReactiveProperty& other) : ReactiveProperty(other.Value()) {}
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    // Moving keeps the subscriptions with the moved-to property.
    ReactiveProperty(ReactiveProperty&& other) noexcept : core_(std::move(other.core_)) {}
    ReactiveProperty& operator=(ReactiveProperty&& other) noexcept {
        core_ = std::move(other.core_);
        return *this;
    }

    const T& Value() const { return Core()->value; }

    void SetValue(const T& value) {
        auto core = Core();
        if (core->value == value) {
            return;
        }
        core->value = value;
        core->Publish();
    }
    ReactiveProperty& operator=(const T& value) {
        SetValue(value);
        return *this;
    }
    // Notifies even when the value is unchanged (re-broadcasting after a load).
    void SetValueAndForceNotify(const T& value) {
        auto core = Core();
        core->value = value;
        core->Publish();
    }

    // Delivers the current value at once unless skipCurrent, then every change.
    Disposable Subscribe(std::function<void(const T&)> onNext, bool skipCurrent = false) {
        return Subscribe(Observer<T>{std::move(onNext), {}}, skipCurrent);
    }
    Disposable Subscribe(Observer<T> observer, bool skipCurrent = false) {
        auto core = Core();
        return core->Subscribe(std::move(observer), skipCurrent);
    }

    bool HasObservers() const { return Core()->HasObservers(); }

    // Completes every observer; the value can still be read and set, but nobody hears it.
    void Dispose() { Core()->Complete(); }
    bool IsDisposed() const { return Core()->IsCompleted(); }

    // For operators; subscribing delivers the current value first, so .Skip(1) means "changes only".
    // It refers to the property weakly: once the property is gone it never emits.
    Observable<T> AsObservable() const { return MakeObservable(Core()); }

    ReadOnlyReactiveProperty<T> ToReadOnly() const;

private:
    friend class ReadOnlyReactiveProperty<T>;

    static Observable<T> MakeObservable(const std::shared_ptr<detail::PropertyCore<T>>& core) {
        std::weak_ptr<detail::PropertyCore<T>> weak = core;
        return Observable<T>([weak](Observer<T> o) -> Disposable {
            if (auto c = weak.lock()) {
                return c->Subscribe(std::move(o), false);
            }
            return {};
        });
    }

    // Only a moved-from property lacks one; it gets a fresh (default) one when used again.
    const std::shared_ptr<detail::PropertyCore<T>>& Core() const {
        if (!core_) {
            core_ = std::make_shared<detail::PropertyCore<T>>();
        }
        return core_;
    }

    mutable std::shared_ptr<detail::PropertyCore<T>> core_;
};

// A read-only view of a property, for systems that publish a value others may only watch. It shares the
// property's state: it reads the live value and keeps working if the property is moved.
template <class T>
class ReadOnlyReactiveProperty {
public:
    ReadOnlyReactiveProperty() : core_(std::make_shared<detail::PropertyCore<T>>()) {}
    ReadOnlyReactiveProperty(const ReactiveProperty<T>& source) : core_(source.Core()) {}

    const T& Value() const { return core_->value; }
    Disposable Subscribe(std::function<void(const T&)> onNext, bool skipCurrent = false) const {
        return Subscribe(Observer<T>{std::move(onNext), {}}, skipCurrent);
    }
    Disposable Subscribe(Observer<T> observer, bool skipCurrent = false) const {
        auto core = core_;
        return core->Subscribe(std::move(observer), skipCurrent);
    }
    bool HasObservers() const { return core_->HasObservers(); }
    Observable<T> AsObservable() const { return ReactiveProperty<T>::MakeObservable(core_); }

private:
    std::shared_ptr<detail::PropertyCore<T>> core_;
};

template <class T>
ReadOnlyReactiveProperty<T> ReactiveProperty<T>::ToReadOnly() const {
    return ReadOnlyReactiveProperty<T>(*this);
}

} // namespace eng
