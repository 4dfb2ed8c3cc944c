#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ObserverList.h"
#include "engine/reactive/Unit.h"

#include <concepts>
#include <functional>
#include <memory>

namespace eng {

// A source the owner pushes values into: every current observer hears each value, in subscription
// order. After OnCompleted it stays silent and completes late subscribers at once.
// OnNext may be called from a worker thread when the observers are made for it (ObserveOnMainThread);
// everything else is for the main thread.
template <class T>
class Subject {
public:
    Subject() : core_(std::make_shared<detail::ObserverList<T>>()) {}
    // A copy is a new subject with no observers (components are copied by Instantiate).
    Subject(const Subject&) : Subject() {}
    Subject& operator=(const Subject&) = delete;
    // Moving keeps the subscriptions with the moved-to subject.
    Subject(Subject&& other) noexcept : core_(std::move(other.core_)) {}
    Subject& operator=(Subject&& other) noexcept {
        core_ = std::move(other.core_);
        return *this;
    }

    void OnNext(const T& value) {
        // Held locally: an observer may destroy this subject.
        auto core = Core();
        core->Notify(value);
    }
    void OnNext() requires std::same_as<T, Unit> { OnNext(Unit{}); }
    void OnCompleted() {
        auto core = Core();
        core->Complete();
    }

    Disposable Subscribe(Observer<T> observer) { return Core()->Add(std::move(observer)); }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    bool HasObservers() const { return core_ && core_->HasObservers(); }
    bool IsCompleted() const { return core_ && core_->IsCompleted(); }

    // A view for operators. It refers to the subject weakly: once the subject is gone it never emits.
    Observable<T> AsObservable() const {
        std::weak_ptr<detail::ObserverList<T>> weak = Core();
        return Observable<T>([weak](Observer<T> o) -> Disposable {
            if (auto core = weak.lock()) {
                return core->Add(std::move(o));
            }
            return {};
        });
    }

private:
    // Only a moved-from subject lacks one; it gets a fresh one when used again.
    const std::shared_ptr<detail::ObserverList<T>>& Core() const {
        if (!core_) {
            core_ = std::make_shared<detail::ObserverList<T>>();
        }
        return core_;
    }

    mutable std::shared_ptr<detail::ObserverList<T>> core_;
};

} // namespace eng
