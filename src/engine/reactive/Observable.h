#pragma once

#include "engine/base/Log.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observer.h"
#include "engine/reactive/SchedulerState.h"
#include "engine/reactive/Unit.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

namespace eng {

template <class T>
class Observable;

namespace detail {

// Time comparisons allow for the rounding of summed frame steps (sixty 1/60 s steps make 1 s).
inline constexpr double kTimeEpsilon = 1e-9;

// Negative, NaN or infinite durations read as 0 with one warning.
double SanitizeSeconds(double seconds, const char* who);

// The sources that don't come from a value: Observable<>::Timer(2.0), Observable<>::EveryUpdate().
class ObservableFactories {
public:
    // Emits 0 once after the given seconds, then completes.
    static Observable<int64_t> Timer(double seconds, ObservableClock clock = ObservableClock::Scaled);
    // Emits 0, 1, 2, ... every period seconds, at most once per frame (a period shorter than a frame
    // emits once per frame). A period of 0 emits every frame, with a warning.
    static Observable<int64_t> Interval(double period, ObservableClock clock = ObservableClock::Scaled);
    // Emits 0, 1, 2, ... once per frame, from the next tick pass on (see ReactiveScheduler).
    static Observable<int64_t> EveryUpdate();
};

} // namespace detail

// A source of values built from a subscribe function: subscribing hands it an observer and gets back
// the handle that ends the subscription. Copies are cheap and share the function. The operators return
// new sources; nothing runs until Subscribe.
//   gold.AsObservable().Skip(1).Where([](const BigInteger& g) { return g > 0; }).Subscribe(...)
// Timed operators and factories need a running engine when subscribed (see ReactiveScheduler).
template <class T = Unit>
class Observable : public detail::ObservableFactories {
public:
    using ValueType = T;
    using SubscribeFunction = std::function<Disposable(Observer<T>)>;

    // Never emits.
    Observable() = default;
    explicit Observable(SubscribeFunction subscribe) : subscribe_(std::move(subscribe)) {}

    Disposable Subscribe(Observer<T> observer) const {
        if (!subscribe_) {
            return {};
        }
        return subscribe_(std::move(observer));
    }
    Disposable Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted = {}) const {
        return Subscribe(Observer<T>{std::move(onNext), std::move(onCompleted)});
    }

    // Drops the first count values.
    Observable Skip(int count) const {
        if (count < 0) {
            Log::Warning("Observable Skip: a negative count skips nothing");
            count = 0;
        }
        return Observable([source = *this, count](Observer<T> o) {
            auto left = std::make_shared<int>(count);
            return source.Subscribe(Observer<T>{[left, next = o.onNext](const T& v) {
                                                    if (*left > 0) {
                                                        --*left;
                                                    } else if (next) {
                                                        next(v);
                                                    }
                                                },
                                                o.onCompleted});
        });
    }

    // Passes only the values the predicate accepts.
    Observable Where(std::function<bool(const T&)> predicate) const {
        return Observable([source = *this, predicate = std::move(predicate)](Observer<T> o) {
            return source.Subscribe(Observer<T>{[predicate, next = o.onNext](const T& v) {
                                                    if ((!predicate || predicate(v)) && next) {
                                                        next(v);
                                                    }
                                                },
                                                o.onCompleted});
        });
    }

    // Maps each value.
    template <class F>
    auto Select(F map) const -> Observable<std::decay_t<std::invoke_result_t<F&, const T&>>> {
        using U = std::decay_t<std::invoke_result_t<F&, const T&>>;
        return Observable<U>([source = *this, map = std::move(map)](Observer<U> o) {
            return source.Subscribe(Observer<T>{[map, next = o.onNext](const T& v) mutable {
                                                    if (next) {
                                                        next(map(v));
                                                    }
                                                },
                                                o.onCompleted});
        });
    }

    // Passes the first value, completes and ends the upstream subscription.
    Observable First() const {
        return Observable([source = *this](Observer<T> o) {
            struct State {
                Observer<T> out;
                Disposable upstream;
                bool done = false;
            };
            auto st = std::make_shared<State>();
            st->out = std::move(o);
            Disposable up = source.Subscribe(Observer<T>{[st](const T& v) {
                                                             if (st->done) {
                                                                 return;
                                                             }
                                                             st->done = true;
                                                             st->out.OnNext(v);
                                                             st->out.OnCompleted();
                                                             st->upstream.Dispose();
                                                         },
                                                         [st] {
                                                             if (!st->done) {
                                                                 st->done = true;
                                                                 st->out.OnCompleted();
                                                             }
                                                         }});
            // A source that delivers at once (a property's current value) is done before its handle exists.
            st->upstream = up;
            if (st->done) {
                up.Dispose();
            }
            return Disposable([st] {
                st->done = true;
                st->upstream.Dispose();
            });
        });
    }

    // Emits the latest value once the source has been quiet for the given seconds; each new value
    // restarts the wait. When the source completes, a waiting value is emitted first.
    Observable Throttle(double seconds, ObservableClock clock = ObservableClock::Scaled) const {
        seconds = detail::SanitizeSeconds(seconds, "Observable Throttle");
        return Observable([source = *this, seconds, clock](Observer<T> o) -> Disposable {
            std::shared_ptr<detail::SchedulerState> scheduler =
                detail::SchedulerState::ForCurrentEngine("Observable Throttle");
            if (!scheduler) {
                return {};
            }
            struct State {
                Observer<T> out;
                std::weak_ptr<detail::SchedulerState> scheduler;
                std::optional<T> pending;
                double due = 0;
                bool done = false;
                Disposable upstream;
                Disposable tick;
            };
            auto st = std::make_shared<State>();
            st->out = std::move(o);
            st->scheduler = scheduler;
            // The tick is registered only while a value waits, so quiet streams cost nothing per frame.
            auto onTick = [st, clock](const bool&) {
                auto sched = st->scheduler.lock();
                if (st->done || !st->pending || !sched) {
                    return false;
                }
                if (sched->Now(clock) + detail::kTimeEpsilon < st->due) {
                    return true;
                }
                T value = std::move(*st->pending);
                st->pending.reset();
                st->out.OnNext(value);
                return false;
            };
            st->upstream = source.Subscribe(Observer<T>{[st, seconds, clock, onTick](const T& v) {
                                                            auto sched = st->scheduler.lock();
                                                            if (st->done || !sched) {
                                                                return;
                                                            }
                                                            const bool waiting = st->pending.has_value();
                                                            st->pending = v;
                                                            st->due = sched->Now(clock) + seconds;
                                                            if (!waiting) {
                                                                st->tick.Dispose();
                                                                st->tick = sched->AddTick(onTick);
                                                            }
                                                        },
                                                        [st] {
                                                            if (st->done) {
                                                                return;
                                                            }
                                                            st->done = true;
                                                            st->tick.Dispose();
                                                            if (st->pending) {
                                                                T value = std::move(*st->pending);
                                                                st->pending.reset();
                                                                st->out.OnNext(value);
                                                            }
                                                            st->out.OnCompleted();
                                                        }});
            return Disposable([st] {
                st->done = true;
                st->tick.Dispose();
                st->upstream.Dispose();
            });
        });
    }

    // Delivers values and completion on the main thread, in the Input phase of the next Step, whatever
    // thread the source emits on. Disposing stops queued values that haven't been delivered yet.
    Observable ObserveOnMainThread() const {
        return Observable([source = *this](Observer<T> o) -> Disposable {
            std::shared_ptr<detail::SchedulerState> scheduler =
                detail::SchedulerState::ForCurrentEngine("Observable ObserveOnMainThread");
            if (!scheduler) {
                return {};
            }
            std::weak_ptr<detail::SchedulerState> weak = scheduler;
            auto alive = std::make_shared<std::atomic<bool>>(true);
            // Shared, so the worker thread only copies pointers, never the observer's functions.
            auto out = std::make_shared<const Observer<T>>(std::move(o));
            Disposable up = source.Subscribe(Observer<T>{[weak, alive, out](const T& v) {
                                                             if (auto s = weak.lock(); s && alive->load()) {
                                                                 s->Post([alive, out, v] {
                                                                     if (alive->load()) {
                                                                         out->OnNext(v);
                                                                     }
                                                                 });
                                                             }
                                                         },
                                                         [weak, alive, out] {
                                                             if (auto s = weak.lock(); s && alive->load()) {
                                                                 s->Post([alive, out] {
                                                                     if (alive->exchange(false)) {
                                                                         out->OnCompleted();
                                                                     }
                                                                 });
                                                             }
                                                         }});
            return Disposable([alive, up]() mutable {
                alive->store(false);
                up.Dispose();
            });
        });
    }

private:
    SubscribeFunction subscribe_;
};

} // namespace eng
