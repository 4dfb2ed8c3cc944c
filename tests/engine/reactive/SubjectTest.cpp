/*
 * Exercises the push side of the reactive code: a subject sending values to its observers, the
 * handles that end subscriptions, and the group that ends several together. The first two tests
 * change or destroy the subject from inside a running notification, and the third covers
 * completion. The group tests then check disposing, clearing, late additions and scope exit.
 * Captured locals record what arrived, so a subscription that outlives its handle or group shows
 * up as an extra entry or count.
 */
#include "engine/reactive/Subject.h"
#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace eng {
namespace {

// Observers that change the subscription list while a value is going out: the cases that break
// notification loops over a live vector.
TEST(SubjectTest, ObserversMayChangeSubscriptionsWhileNotified) {
    Subject<int> subject;
    std::vector<std::string> log;
    // The handles are declared ahead of the lambdas because the lambdas capture them by reference.
    // A handle that was never assigned reports itself disposed, which the check on late relies on.
    Disposable self;
    Disposable victim;
    Disposable late;

    self = subject.Subscribe([&](int v) {
        log.push_back("self " + std::to_string(v));
        self.Dispose();
    });
    subject.Subscribe([&](int v) {
        log.push_back("killer " + std::to_string(v));
        victim.Dispose();
        // True during value 1 and false during value 2, since late is live by then. Without the
        // check each value would add another observer.
        if (late.IsDisposed()) {
            late = subject.Subscribe([&](int x) { log.push_back("late " + std::to_string(x)); });
        }
    });
    victim = subject.Subscribe([&](int v) { log.push_back("victim " + std::to_string(v)); });

    subject.OnNext(1);
    subject.OnNext(2);

    // self heard only the first value; victim was disposed before its turn; late joined during the first
    // value and heard only the second.
    EXPECT_EQ(log, (std::vector<std::string>{"self 1", "killer 1", "killer 2", "late 2"}));
}

TEST(SubjectTest, ObserverMayDestroyTheSubjectWhileNotified) {
    auto subject = std::make_unique<Subject<int>>();
    std::vector<int> heard;
    subject->Subscribe([&](int v) {
        heard.push_back(v);
        // Destroys the subject in the middle of its own OnNext. The second observer must still get
        // this value, 1 * 10 = 10, so delivery cannot depend on the subject staying alive.
        subject.reset();
    });
    subject->Subscribe([&](int v) { heard.push_back(v * 10); });
    Disposable orphan = subject->Subscribe([](int) {});

    subject->OnNext(1);

    EXPECT_EQ(subject, nullptr);
    EXPECT_EQ(heard, (std::vector<int>{1, 10}));
    orphan.Dispose(); // the subject is gone: nothing to do, nothing to crash
    EXPECT_TRUE(orphan.IsDisposed());
}

TEST(SubjectTest, CompletionEndsTheStreamForCurrentAndLateObservers) {
    Subject<Unit> taps;
    int values = 0;
    int completions = 0;
    taps.Subscribe([&](const Unit&) { ++values; }, [&] { ++completions; });
    taps.OnNext();
    taps.OnCompleted();
    // Sent after completion, so it is dropped and values stays at 1.
    taps.OnNext();
    // Subscribing to a finished stream calls the completion handler straight away, which takes
    // completions to 2.
    taps.Subscribe([&](const Unit&) { ++values; }, [&] { ++completions; });

    EXPECT_EQ(values, 1);
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(taps.HasObservers());
}

TEST(CompositeDisposableTest, DisposingTheGroupEndsEverySubscription) {
    Subject<int> subject;
    ReactiveProperty<int> gold(5);
    std::vector<int> heard;
    CompositeDisposable group;
    subject.Subscribe([&](int v) { heard.push_back(v); }).AddTo(group);
    gold.Subscribe([&](int v) { heard.push_back(v); }).AddTo(group);
    // AddTo hands back the handle, so a member can still be ended by itself; the group's count
    // then falls from 3 to 2. The negated value would identify this observer if it were still
    // subscribed.
    Disposable counted = subject.AsObservable().Subscribe([&](int v) { heard.push_back(-v); }).AddTo(group);
    counted.Dispose();
    EXPECT_EQ(group.Count(), 2);

    group.Dispose();
    subject.OnNext(1);
    gold = 6;
    // The 5 is the property's replay on subscribing; neither the 1 nor the 6 may follow it.
    EXPECT_EQ(heard, std::vector<int>{5});
    EXPECT_FALSE(subject.HasObservers());
    EXPECT_FALSE(gold.HasObservers());
    EXPECT_EQ(group.Count(), 0);

    // Too late to join: ended on arrival.
    Disposable late = subject.Subscribe([&](int v) { heard.push_back(v); });
    group.Add(late);
    EXPECT_TRUE(late.IsDisposed());
    EXPECT_FALSE(subject.HasObservers());
}

TEST(CompositeDisposableTest, ClearKeepsTheGroupAndDestructionEndsWhatItHolds) {
    Subject<int> subject;
    int heard = 0;
    {
        CompositeDisposable group;
        group.Add(subject.Subscribe([&](int) { ++heard; }));
        // Ends the first subscription but leaves the group open for more. Had the first survived,
        // the OnNext(1) below would count 2 instead of 1.
        group.Clear();
        EXPECT_FALSE(group.IsDisposed());
        group.Add(subject.Subscribe([&](int) { ++heard; }));
        subject.OnNext(1);
        EXPECT_EQ(heard, 1);
    }
    // The group went out of scope at the brace above, and its destructor ended the second
    // subscription.
    subject.OnNext(2);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(subject.HasObservers());
}

} // namespace
} // namespace eng
