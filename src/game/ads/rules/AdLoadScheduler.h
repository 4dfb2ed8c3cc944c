#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Observable.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/Subject.h"
#include "game/ads/rules/AdLoadSchedulerResult.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The ad network must never load two ads at once: a serial queue of loads, one request per kind, whose
// waiters all hear the same result (one value, then completion).
class AdLoadScheduler {
public:
    // A load the network never answers gives up after this long, so one silent load can't stall every ad.
    static constexpr double kLoadTimeoutSeconds = 30.0;
    // The error code of such a load.
    static constexpr int kTimeoutErrorCode = -1001;

    // One kind of ad as the queue sees it: asks and answers of the network's ad object, the answers already
    // on the main thread.
    struct AdSource {
        std::function<bool()> isLoaded;
        std::function<void()> load;
        eng::Observable<sdk::AdInfo> loaded;
        eng::Observable<int> loadFailed;
    };

    struct AdLoadRequest {
        ::AdType AdType = ::AdType::Rewarded;
        std::shared_ptr<eng::Subject<AdLoadSchedulerResult>> Subject;
        // Kept for waiters who subscribe after the load ended (an ad loaded already ends it at once).
        std::shared_ptr<std::optional<AdLoadSchedulerResult>> Result;
        bool operator==(const AdLoadRequest& other) const { return Subject == other.Subject; }
    };

    AdLoadScheduler(AdSource rewardedAd, AdSource interstitialAd);
    ~AdLoadScheduler();
    AdLoadScheduler(const AdLoadScheduler&) = delete;
    AdLoadScheduler& operator=(const AdLoadScheduler&) = delete;

    eng::Observable<AdLoadSchedulerResult> Schedule(::AdType adType);
    // As Schedule, but the request goes to the front of the queue.
    eng::Observable<AdLoadSchedulerResult> ScheduleNow(::AdType adType);

    bool TryGetCurrentRequestObservable(::AdType adType, eng::Observable<AdLoadSchedulerResult>& stream) const;
    // The first waiting request of the kind; empty Subject when there is none.
    AdLoadRequest GetExistingRequest(::AdType adType) const;
    bool IsAdReady(::AdType adType) const;
    void Load(::AdType adType);
    // The kind's loaded and failed-to-load answers as results.
    std::pair<eng::Observable<AdLoadSchedulerResult>, eng::Observable<AdLoadSchedulerResult>>
    GetAdObservables(::AdType adType) const;

    int WaitingCount() const { return scheduler.Count(); }
    bool IsLoading() const { return static_cast<bool>(currentRequest.Subject); }

private:
    void LoadNextAd();
    void Complete(const AdLoadSchedulerResult& result);
    const AdSource* Source(::AdType adType) const;
    static AdLoadRequest NewRequest(::AdType adType);
    static eng::Observable<AdLoadSchedulerResult> ReadOnly(const AdLoadRequest& request);

    AdSource rewardedAd;
    AdSource interstitialAd;
    eng::ReactiveCollection<AdLoadRequest> scheduler;
    AdLoadRequest currentRequest;
    // A load of the current request is in flight (an ad loaded already completes without one).
    bool loading_ = false;
    eng::CompositeDisposable subscriptions_;
    // The network's load of the current request, waiting for the next frame.
    eng::Disposable pendingLoad_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    double loadStartedAt_ = 0.0;
    // The load to ask the network for once the frame it was chosen on is over.
    ::AdType askKind_ = ::AdType::Rewarded;
    int askedOnFrame_ = 0;
    bool askPending_ = false;
    bool watchingFrames_ = false;
};
