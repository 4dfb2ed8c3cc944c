/*
 * Tests observable chains, timed sources and delivery across threads. Plain operators are driven
 * by pushing values into a Subject. Timed sources need an Engine, and time passes for them by
 * calling Step, so results can be stated as exact frame numbers. ObserveOnMainThread queues values
 * from a worker until the main thread steps. Several tests end by asking the ReactiveScheduler
 * whether ticks or posts are left over.
 */
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/reactive/ReactiveScheduler.h"
#include "engine/reactive/Subject.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace eng {
namespace {

// One second is 60 steps, which is the basis of the expected frame numbers below.
constexpr double kStep = 1.0 / 60.0;

TEST(ObservableTest, OperatorsChain) {
    Subject<int> hits;
    std::vector<std::string> shown;
    bool completed = false;
    // Skip drops 1, Where then passes 2, 4 and 6, and Select turns them into text. Completion has
    // to travel through the same chain.
    hits.AsObservable()
        .Skip(1)
        .Where([](int v) { return v % 2 == 0; })
        .Select([](int v) { return "x" + std::to_string(v); })
        .Subscribe([&](const std::string& s) { shown.push_back(s); }, [&] { completed = true; });
    for (int v = 1; v <= 6; ++v) {
        hits.OnNext(v);
    }
    hits.OnCompleted();

    EXPECT_EQ(shown, (std::vector<std::string>{"x2", "x4", "x6"}));
    EXPECT_TRUE(completed);
}

TEST(ObservableTest, FirstReleasesItsSource) {
    Subject<int> s;
    std::vector<int> heard;
    // Where holds back the 1, so First takes the 2 and unsubscribes. The 3 then finds no listener,
    // even though the subject never completed.
    s.AsObservable().Where([](int v) { return v > 1; }).First().Subscribe([&](int v) { heard.push_back(v); });
    s.OnNext(1);
    s.OnNext(2);
    s.OnNext(3);
    EXPECT_EQ(heard, std::vector<int>{2});
    EXPECT_FALSE(s.HasObservers());
}

// Frames (Time::FrameCount) at which a timed source emits, stepping at 1/60 s from a fresh engine.
struct TimedCase {
    const char* name;
    // A factory and not a finished observable: the parameters are built when the suite is
    // instantiated, before the test has created its Engine.
    std::function<Observable<int64_t>()> make;
    float timeScale;
    int frames;
    // Matched by position with expectedValues: the first value is due in the first frame listed,
    // and so on.
    std::vector<int> expectedFrames;
    std::vector<int64_t> expectedValues;
};

void PrintTo(const TimedCase& c, std::ostream* os) {
    *os << c.name;
}

class TimedSourceTest : public ::testing::TestWithParam<TimedCase> {};

TEST_P(TimedSourceTest, EmitsOnTheExpectedFrames) {
    const TimedCase& c = GetParam();
    Engine engine;
    engine.SetTimeScale(c.timeScale);
    std::vector<int> frames;
    std::vector<int64_t> values;
    bool completed = false;
    Disposable sub = c.make().Subscribe(
        [&](int64_t v) {
            frames.push_back(Time::FrameCount());
            values.push_back(v);
        },
        [&] { completed = true; });
    for (int i = 0; i < c.frames; ++i) {
        engine.Step(kStep);
    }
    EXPECT_EQ(frames, c.expectedFrames);
    EXPECT_EQ(values, c.expectedValues);

    // A timer ends itself; everything else keeps its tick until disposed.
    auto& scheduler = engine.Service<ReactiveScheduler>();
    // One comparison covers both kinds of source. A finished timer must have completed and left no
    // tick, while an interval must not have completed and must still hold one.
    EXPECT_EQ(completed, scheduler.ActiveTicks() == 0);
    sub.Dispose();
    // An extra step after disposing: a source that was still running could add an emission here
    // and change the size.
    engine.Step(kStep);
    EXPECT_EQ(frames.size(), c.expectedFrames.size());
    EXPECT_EQ(scheduler.ActiveTicks(), 0u);
}

// Timer(1.0) fires in frame 60, or in frame 120 at half speed; the realtime clock still reaches
// frame 60 with a time scale of 0. Interval(0.5) fires every 30 frames, so 130 frames give four
// values. An interval shorter than a frame emits once per frame and doesn't catch up on the
// periods it missed. Skip(2) drops the values 0 and 1, so the first one heard is 2, in frame 3.
INSTANTIATE_TEST_SUITE_P(
    Reactive, TimedSourceTest,
    ::testing::Values(
        TimedCase{"TimerScaled", [] { return Observable<>::Timer(1.0); }, 1.f, 90, {60}, {0}},
        TimedCase{"TimerScaledAtHalfSpeed", [] { return Observable<>::Timer(1.0); }, 0.5f, 150, {120}, {0}},
        TimedCase{"TimerRealtimeIgnoresScale",
                  [] { return Observable<>::Timer(1.0, ObservableClock::Realtime); },
                  0.f,
                  90,
                  {60},
                  {0}},
        TimedCase{"TimerZeroFiresFirstFrame", [] { return Observable<>::Timer(0); }, 1.f, 3, {1}, {0}},
        TimedCase{"Interval", [] { return Observable<>::Interval(0.5); }, 1.f, 130, {30, 60, 90, 120}, {0, 1, 2, 3}},
        TimedCase{
            "IntervalShorterThanAFrame", [] { return Observable<>::Interval(0.001); }, 1.f, 3, {1, 2, 3}, {0, 1, 2}},
        TimedCase{"EveryUpdate", [] { return Observable<>::EveryUpdate(); }, 1.f, 3, {1, 2, 3}, {0, 1, 2}},
        TimedCase{"EveryUpdateWithSkip", [] { return Observable<>::EveryUpdate().Skip(2); }, 1.f, 4, {3, 4}, {2, 3}}),
    [](const ::testing::TestParamInfo<TimedCase>& param) { return std::string(param.param.name); });

TEST(ObservableTest, ThrottleEmitsTheLastValueAfterQuietTime) {
    Engine engine;
    Subject<int> taps;
    std::vector<std::pair<int, int>> emitted; // frame, value
    bool completed = false;
    taps.AsObservable().Throttle(0.25).Subscribe([&](int v) { emitted.emplace_back(Time::FrameCount(), v); },
                                                 [&] { completed = true; });
    // Values pushed after the given frame's Step; 0.25 s is 15 frames.
    const std::vector<std::pair<int, int>> pushes = {{1, 1}, {10, 2}, {40, 3}, {60, 4}};
    size_t next = 0;
    for (int frame = 1; frame <= 70; ++frame) {
        engine.Step(kStep);
        while (next < pushes.size() && pushes[next].first == frame) {
            taps.OnNext(pushes[next++].second);
        }
    }
    taps.OnCompleted(); // flushes the value still waiting

    // Value 1 is replaced by 2 after 9 frames, before its 15 are over, and is never emitted. 2
    // comes at 10 + 15 = 25 and 3 at 40 + 15 = 55. 4 would be due in frame 75, but completion in
    // frame 70 releases it early.
    EXPECT_EQ(emitted, (std::vector<std::pair<int, int>>{{25, 2}, {55, 3}, {70, 4}}));
    EXPECT_TRUE(completed);
    EXPECT_EQ(engine.Service<ReactiveScheduler>().ActiveTicks(), 0u);
}

TEST(ObservableTest, TimedSourcesWithoutAnEngineLogAndStaySilent) {
    // Covers both halves of the test: the error comes from subscribing without an engine, the
    // warning from the negative time.
    ScopedLogCapture capture;
    int heard = 0;
    Disposable d = Observable<>::Timer(0).Subscribe([&](int64_t) { ++heard; });
    EXPECT_TRUE(d.IsDisposed());
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    {
        Engine engine;
        // A negative time is still accepted and fires in the first step, like 0. This is the one
        // value heard in the test.
        Disposable negative = Observable<>::Timer(-1).Subscribe([&](int64_t) { ++heard; });
        engine.Step(kStep);
    }
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1);
    EXPECT_EQ(heard, 1);
}

TEST(ObservableTest, ObserveOnMainThreadDeliversDuringTheNextStep) {
    Engine engine;
    Subject<int> results;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> heard;
    bool completed = false;
    bool offMainThread = false;
    results.AsObservable().ObserveOnMainThread().Subscribe(
        [&](int v) {
            // Gathers the answer over the calls, so a single delivery on the wrong thread is
            // enough to fail the check below.
            offMainThread |= std::this_thread::get_id() != mainThread;
            heard.push_back(v);
        },
        [&] { completed = true; });
    Subject<int> ignored;
    int ignoredCount = 0;
    Disposable dropped = ignored.AsObservable().ObserveOnMainThread().Subscribe([&](int) { ++ignoredCount; });

    std::thread worker([&] {
        for (int i = 1; i <= 3; ++i) {
            results.OnNext(i);
            ignored.OnNext(i);
        }
        results.OnCompleted();
    });
    // After the join the posts are complete, and the main thread can read heard without a lock. It
    // must still be empty, since nothing may be delivered from the worker.
    worker.join();
    EXPECT_TRUE(heard.empty());
    dropped.Dispose(); // values already queued for it are not delivered

    engine.Step(kStep);
    EXPECT_EQ(heard, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(completed);
    EXPECT_FALSE(offMainThread);
    EXPECT_EQ(ignoredCount, 0);
    // Posts for the disposed subscription must leave the queue too, not just go undelivered.
    EXPECT_EQ(engine.Service<ReactiveScheduler>().PendingPosts(), 0u);
}

TEST(ObservableTest, ObserveOnMainThreadKeepsOrderWhileTheMainThreadSteps) {
    Engine engine;
    Subject<int> results;
    std::vector<int> heard;
    // No lock is needed on heard: the worker just posts, and the callback that appends runs within
    // Step on the main thread.
    results.AsObservable().ObserveOnMainThread().Subscribe([&](int v) { heard.push_back(v); });
    constexpr int kCount = 2000;
    std::thread worker([&] {
        for (int i = 0; i < kCount; ++i) {
            results.OnNext(i);
        }
    });
    // Frames run while the worker posts; how many land in each frame varies, the order may not.
    for (int frame = 0; frame < 50; ++frame) {
        engine.Step(kStep);
    }
    worker.join();
    // The 50 frames may end before the worker does. This step, after the join, delivers whatever
    // is still queued.
    engine.Step(kStep);

    ASSERT_EQ(heard.size(), static_cast<size_t>(kCount));
    for (int i = 0; i < kCount; ++i) {
        // ASSERT stops at the first value out of place instead of reporting up to 2000 failures
        // that follow from it.
        ASSERT_EQ(heard[static_cast<size_t>(i)], i);
    }
}

} // namespace
} // namespace eng
