/*
 * Drives an AdLoadScheduler with two fake ad kinds and an engine that is stepped by hand. A test
 * requests loads through Listen, steps frames until the fake's load callback is counted, then lets
 * the fake report success or failure and reads the results collected in heard. The fakes never
 * answer by themselves, so each test decides when a load ends.
 */
#include "game/ads/rules/AdLoadScheduler.h"
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

constexpr double kStep = 1.0 / 60.0;

// One kind of ad object: counts loads, answers when the test says.
struct FakeAd {
    bool loaded = false;
    int loads = 0;
    eng::Subject<sdk::AdInfo> onLoaded;
    eng::Subject<int> onFailed;

    // The lambdas capture this, so the fake must stay at its address and outlive the scheduler;
    // the fixture declares both fakes before queue, so they are destroyed after it.
    AdLoadScheduler::AdSource Source() {
        return {[this] { return loaded; }, [this] { ++loads; }, onLoaded.AsObservable(), onFailed.AsObservable()};
    }
    void Fill(double ecpm) {
        // Set before the event, so code that asks during the event already sees a loaded ad.
        loaded = true;
        onLoaded.OnNext(sdk::AdInfo{ecpm, "unit"});
    }
};

class AdLoadSchedulerTest : public ::testing::Test {
protected:
    eng::Engine engine;
    FakeAd rewarded;
    FakeAd interstitial;
    AdLoadScheduler queue{rewarded.Source(), interstitial.Source()};
    std::vector<AdLoadSchedulerResult> heard;

    // The streams of a test append to one list, so positions in heard show the order of arrival.
    void Listen(const eng::Observable<AdLoadSchedulerResult>& stream) {
        subscriptions.push_back(stream.Subscribe([this](const AdLoadSchedulerResult& r) { heard.push_back(r); }));
    }
    // Declared last, so it is destroyed before queue and before heard, which the callbacks write
    // to.
    std::vector<eng::Disposable> subscriptions;
    void Frame() { engine.Step(kStep); }
};

// The network is asked on the frame after the request, never inside the call that made it.
TEST_F(AdLoadSchedulerTest, TheNetworkIsAskedOnTheNextFrame) {
    Listen(queue.Schedule(AdType::Rewarded));
    EXPECT_TRUE(queue.IsLoading());
    EXPECT_EQ(rewarded.loads, 0) << "not within Schedule";
    Frame();
    EXPECT_EQ(rewarded.loads, 1);
    Frame();
    Frame();
    EXPECT_EQ(rewarded.loads, 1) << "asked once";
    rewarded.Fill(4.0);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].IsSuccess());
}

TEST_F(AdLoadSchedulerTest, MergedRequestsShareOneLoadAndOneResult) {
    // The interstitial is current; two rewarded requests wait as one.
    Listen(queue.Schedule(AdType::Interstitial));
    Listen(queue.Schedule(AdType::Rewarded));
    Listen(queue.Schedule(AdType::Rewarded));
    EXPECT_EQ(queue.WaitingCount(), 1);
    Frame();
    EXPECT_EQ(interstitial.loads, 1);
    EXPECT_EQ(rewarded.loads, 0) << "one load at a time";
    interstitial.Fill(3.0);
    EXPECT_TRUE(queue.IsLoading()) << "the next waiting request is current at once";
    Frame();
    EXPECT_EQ(rewarded.loads, 1);
    rewarded.Fill(7.0);
    // One result for the interstitial, then one for each of the two subscribers to the merged
    // rewarded request.
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].AdType(), AdType::Interstitial);
    for (int i = 1; i < 3; ++i) {
        EXPECT_TRUE(heard[i].IsSuccess());
        EXPECT_EQ(heard[i].AdType(), AdType::Rewarded);
        ASSERT_TRUE(heard[i].AdInfo().has_value());
        EXPECT_EQ(heard[i].AdInfo()->eCPM, 7.0);
    }
    EXPECT_FALSE(queue.IsLoading());
}

TEST_F(AdLoadSchedulerTest, ScheduleNowGoesFirstAndKeepsOneRequestPerKind) {
    Listen(queue.Schedule(AdType::Rewarded));        // current
    Listen(queue.Schedule(AdType::Interstitial));    // waiting
    Listen(queue.ScheduleNow(AdType::Interstitial)); // moved to the front, still one
    Listen(queue.ScheduleNow(AdType::Rewarded));     // the current one, unchanged
    EXPECT_EQ(queue.WaitingCount(), 1);
    EXPECT_EQ(queue.GetExistingRequest(AdType::Interstitial).AdType, AdType::Interstitial);
    Frame();
    rewarded.onFailed.OnNext(3);
    Frame();
    EXPECT_EQ(interstitial.loads, 1) << "the failure frees the queue for the next";
    // Schedule and ScheduleNow for rewarded joined one request, so its single failure is heard
    // twice; the interstitial adds two more below.
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_FALSE(heard[0].IsSuccess());
    EXPECT_EQ(heard[0].ErrorCode(), 3);
    EXPECT_FALSE(heard[0].AdInfo().has_value());
    interstitial.Fill(1.0);
    EXPECT_EQ(heard.size(), 4u);
}

TEST_F(AdLoadSchedulerTest, ALoadedAdNeedsNoLoad) {
    // Set directly instead of through Fill, so no event fires and the success carries no AdInfo.
    rewarded.loaded = true;
    Listen(queue.Schedule(AdType::Rewarded));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_TRUE(heard[0].IsSuccess());
    EXPECT_FALSE(heard[0].AdInfo().has_value());
    EXPECT_EQ(rewarded.loads, 0);
    EXPECT_FALSE(queue.IsLoading());
}

TEST_F(AdLoadSchedulerTest, ASilentLoadFreesTheQueueAfterItsLimit) {
    Listen(queue.Schedule(AdType::Rewarded));
    Listen(queue.Schedule(AdType::Interstitial));
    const int frames = static_cast<int>(AdLoadScheduler::kLoadTimeoutSeconds / kStep);
    // Stops 6 frames, 0.1 s, short of the limit. The 75 frames below are 1.25 s, so they end about
    // 1.15 s past it: room for the once-a-second check and for the frame on which the interstitial
    // is then asked.
    for (int i = 0; i < frames - 6; ++i) {
        engine.Step(kStep);
    }
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(interstitial.loads, 0);
    for (int i = 0; i < 75; ++i) { // the limit is checked once a second
        engine.Step(kStep);
    }
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_FALSE(heard[0].IsSuccess());
    EXPECT_EQ(heard[0].ErrorCode(), AdLoadScheduler::kTimeoutErrorCode);
    EXPECT_EQ(interstitial.loads, 1);
    // A late answer of the given-up load changes nothing.
    rewarded.Fill(2.0);
    EXPECT_EQ(heard.size(), 1u);
}

} // namespace
