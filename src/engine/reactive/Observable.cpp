/*
 * Builds time-driven sources that do nothing until subscribed. Each subscription finds the current
 * engine's scheduler, registers a tick that owns the observer and its own progress, and returns
 * the handle from that registration. With no scheduler, the subscriber gets an empty handle and
 * hears nothing, not even completion. A tick returns true to keep running and false to finish.
 */
#include "engine/reactive/Observable.h"

#include <cmath>
#include <string>

namespace eng {
namespace detail {

double SanitizeSeconds(double seconds, const char* who) {
    // NaN < 0 is false, so the isfinite test is what catches NaN. An infinite due time would never
    // be reached.
    if (!std::isfinite(seconds) || seconds < 0) {
        Log::Warning(std::string(who) + ": the duration must be a finite number >= 0; using 0");
        return 0;
    }
    return seconds;
}

Observable<int64_t> ObservableFactories::Timer(double seconds, ObservableClock clock) {
    seconds = SanitizeSeconds(seconds, "Observable Timer");
    return Observable<int64_t>([seconds, clock](Observer<int64_t> o) -> Disposable {
        std::shared_ptr<SchedulerState> scheduler = SchedulerState::ForCurrentEngine("Observable Timer");
        if (!scheduler) {
            return {};
        }
        // Measured from the subscription, so two subscribers to one Timer each wait the full time.
        const double due = scheduler->Now(clock) + seconds;
        // The tick owns the observer; the scheduler is reached weakly so the tick can't keep it alive.
        std::weak_ptr<SchedulerState> weak = scheduler;
        return scheduler->AddTick([weak, due, clock, o = std::move(o)](const bool& subscribed) {
            auto s = weak.lock();
            if (!s || s->Now(clock) + kTimeEpsilon < due) {
                return true;
            }
            o.OnNext(0);
            // The observer may dispose its own subscription inside OnNext; the flag is a reference
            // read afterwards, so completion is then withheld.
            if (subscribed) {
                o.OnCompleted();
            }
            return false;
        });
    });
}

Observable<int64_t> ObservableFactories::Interval(double period, ObservableClock clock) {
    period = SanitizeSeconds(period, "Observable Interval");
    if (period == 0) {
        Log::Warning("Observable Interval: a period of 0 emits every frame");
    }
    return Observable<int64_t>([period, clock](Observer<int64_t> o) -> Disposable {
        std::shared_ptr<SchedulerState> scheduler = SchedulerState::ForCurrentEngine("Observable Interval");
        if (!scheduler) {
            return {};
        }
        std::weak_ptr<SchedulerState> weak = scheduler;
        double due = scheduler->Now(clock) + period;
        int64_t count = 0;
        return scheduler->AddTick([weak, due, count, period, clock, o = std::move(o)](const bool&) mutable {
            auto s = weak.lock();
            if (!s) {
                return true;
            }
            const double now = s->Now(clock);
            if (now + kTimeEpsilon < due) {
                return true;
            }
            // Stay on the period's grid; ticks missed inside one long frame are dropped, not burst.
            do {
                // With period 1 and due 1, a frame at 3.5 moves due to 4 and emits once. For
                // period 0 the loop must stop after one pass, since due never advances.
                due += period;
            } while (period > 0 && due <= now + kTimeEpsilon);
            // Counts emissions, not elapsed periods, so dropped ticks leave no gap in the numbers.
            o.OnNext(count++);
            return true;
        });
    });
}

Observable<int64_t> ObservableFactories::EveryUpdate() {
    return Observable<int64_t>([](Observer<int64_t> o) -> Disposable {
        std::shared_ptr<SchedulerState> scheduler = SchedulerState::ForCurrentEngine("Observable EveryUpdate");
        if (!scheduler) {
            return {};
        }
        int64_t count = 0;
        return scheduler->AddTick([count, o = std::move(o)](const bool&) mutable {
            o.OnNext(count++);
            return true;
        });
    });
}

} // namespace detail
} // namespace eng
