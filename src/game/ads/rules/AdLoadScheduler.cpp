#include "game/ads/rules/AdLoadScheduler.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"

#include <string>

AdLoadScheduler::AdLoadRequest AdLoadScheduler::NewRequest(::AdType adType) {
    // The stream and its answer live and die together: one allocation for both.
    struct Both {
        eng::Subject<AdLoadSchedulerResult> subject;
        std::optional<AdLoadSchedulerResult> result;
    };
    auto both = std::make_shared<Both>();
    return AdLoadRequest{adType, std::shared_ptr<eng::Subject<AdLoadSchedulerResult>>(both, &both->subject),
                         std::shared_ptr<std::optional<AdLoadSchedulerResult>>(both, &both->result)};
}

eng::Observable<AdLoadSchedulerResult> AdLoadScheduler::ReadOnly(const AdLoadRequest& request) {
    std::weak_ptr<eng::Subject<AdLoadSchedulerResult>> subject = request.Subject;
    auto result = request.Result;
    return eng::Observable<AdLoadSchedulerResult>([subject, result](eng::Observer<AdLoadSchedulerResult> o) {
        if (result->has_value()) {
            o.OnNext(**result);
            o.OnCompleted();
            return eng::Disposable();
        }
        if (auto s = subject.lock()) {
            return s->Subscribe(std::move(o));
        }
        return eng::Disposable();
    });
}

AdLoadScheduler::AdLoadScheduler(AdSource rewarded, AdSource interstitial)
    : rewardedAd(std::move(rewarded)), interstitialAd(std::move(interstitial)) {
    std::weak_ptr<bool> alive = alive_;
    // One watch for every load: a load still unanswered after its limit fails, and the queue goes on.
    subscriptions_.Add(
        eng::Observable<>::Interval(1.0, eng::ObservableClock::Realtime).Subscribe([this, alive](const int64_t&) {
            if (alive.expired() || !currentRequest.Subject ||
                eng::Time::RealtimeSinceStartup() - loadStartedAt_ < kLoadTimeoutSeconds) {
                return;
            }
            eng::Log::Warning("[AdLoadScheduler] load unanswered after " +
                              std::to_string(static_cast<int>(kLoadTimeoutSeconds)) + " s");
            Complete(AdLoadSchedulerResult::Failure(currentRequest.AdType, kTimeoutErrorCode));
        }));
    subscriptions_.Add(scheduler.ObserveAdd().Subscribe([this, alive](const auto&) {
        if (!alive.expired() && !currentRequest.Subject) {
            LoadNextAd();
        }
    }));
    // The answers of both ad objects are watched for the queue's whole life and count only for the load in
    // flight of their kind: no subscribing and disposing per load.
    for (const ::AdType kind : {::AdType::Rewarded, ::AdType::Interstitial}) {
        auto onResult = [this, alive, kind](const AdLoadSchedulerResult& result) {
            if (!alive.expired() && loading_ && currentRequest.Subject && currentRequest.AdType == kind) {
                Complete(result);
            }
        };
        auto [loaded, failed] = GetAdObservables(kind);
        subscriptions_.Add(loaded.Subscribe(onResult));
        subscriptions_.Add(failed.Subscribe(onResult));
    }
}

AdLoadScheduler::~AdLoadScheduler() {
    alive_.reset();
    pendingLoad_.Dispose();
    subscriptions_.Dispose();
}

eng::Observable<AdLoadSchedulerResult> AdLoadScheduler::Schedule(::AdType adType) {
    eng::Observable<AdLoadSchedulerResult> current;
    if (TryGetCurrentRequestObservable(adType, current)) {
        return current;
    }
    if (AdLoadRequest waiting = GetExistingRequest(adType); waiting.Subject) {
        return ReadOnly(waiting);
    }
    AdLoadRequest request = NewRequest(adType);
    auto stream = ReadOnly(request);
    scheduler.Add(request);
    return stream;
}

eng::Observable<AdLoadSchedulerResult> AdLoadScheduler::ScheduleNow(::AdType adType) {
    eng::Observable<AdLoadSchedulerResult> current;
    if (TryGetCurrentRequestObservable(adType, current)) {
        return current;
    }
    AdLoadRequest request = GetExistingRequest(adType);
    if (request.Subject) {
        scheduler.RemoveAt(scheduler.IndexOf(request));
    } else {
        request = NewRequest(adType);
    }
    auto stream = ReadOnly(request);
    scheduler.Insert(0, request);
    return stream;
}

bool AdLoadScheduler::TryGetCurrentRequestObservable(::AdType adType,
                                                     eng::Observable<AdLoadSchedulerResult>& stream) const {
    if (currentRequest.Subject && currentRequest.AdType == adType) {
        stream = ReadOnly(currentRequest);
        return true;
    }
    return false;
}

AdLoadScheduler::AdLoadRequest AdLoadScheduler::GetExistingRequest(::AdType adType) const {
    for (const AdLoadRequest& request : scheduler) {
        if (request.AdType == adType) {
            return request;
        }
    }
    return {};
}

const AdLoadScheduler::AdSource* AdLoadScheduler::Source(::AdType adType) const {
    switch (adType) {
    case ::AdType::Rewarded:
        return &rewardedAd;
    case ::AdType::Interstitial:
        return &interstitialAd;
    }
    return nullptr;
}

bool AdLoadScheduler::IsAdReady(::AdType adType) const {
    const AdSource* source = Source(adType);
    return source != nullptr && source->isLoaded && source->isLoaded();
}

void AdLoadScheduler::Load(::AdType adType) {
    const AdSource* source = Source(adType);
    if (source != nullptr && source->load) {
        source->load();
    }
}

std::pair<eng::Observable<AdLoadSchedulerResult>, eng::Observable<AdLoadSchedulerResult>>
AdLoadScheduler::GetAdObservables(::AdType adType) const {
    const AdSource* source = Source(adType);
    if (source == nullptr) {
        // Only the two kinds exist; a cast value gets streams that never answer.
        eng::Log::Error("Unsupported ad type: " + std::to_string(static_cast<int>(adType)));
        return {eng::Observable<AdLoadSchedulerResult>(), eng::Observable<AdLoadSchedulerResult>()};
    }
    return {
        source->loaded.Select(
            [adType](const sdk::AdInfo& info) { return AdLoadSchedulerResult::Success(adType, info); }),
        source->loadFailed.Select([adType](const int& code) { return AdLoadSchedulerResult::Failure(adType, code); })};
}

void AdLoadScheduler::LoadNextAd() {
    if (scheduler.Count() == 0) {
        eng::Log::Error("[AdLoadScheduler] No ad to load");
        return;
    }
    if (currentRequest.Subject) {
        eng::Log::Error("[AdLoadScheduler] Ad already loading");
        return;
    }
    currentRequest = scheduler[0];
    scheduler.RemoveAt(0);
    const ::AdType kind = currentRequest.AdType;
    if (IsAdReady(kind)) {
        Complete(AdLoadSchedulerResult::Success(kind, std::nullopt));
        return;
    }
    loading_ = true;
    loadStartedAt_ = eng::Time::RealtimeSinceStartup();
    // The network is asked on the next frame, never inside the caller's own call: a caller that schedules and
    // then subscribes hears the answer, and a frame's worth of requests settle first. One frame watch serves
    // every load of a busy frame; it ends itself on the first frame with nothing to ask.
    askKind_ = kind;
    askedOnFrame_ = eng::Time::FrameCount();
    askPending_ = true;
    if (watchingFrames_) {
        return;
    }
    watchingFrames_ = true;
    std::weak_ptr<bool> alive = alive_;
    pendingLoad_ = eng::Observable<>::EveryUpdate().Subscribe([this, alive](const int64_t&) {
        if (alive.expired() || (askPending_ && eng::Time::FrameCount() <= askedOnFrame_)) {
            return;
        }
        // Copied first: disposing ends this very subscription and its captures.
        AdLoadScheduler* self = this;
        if (self->askPending_) {
            self->askPending_ = false;
            if (self->loading_ && self->currentRequest.AdType == self->askKind_) {
                self->Load(self->askKind_);
            }
        }
        // A load answered at once may have asked for the next one.
        if (!self->askPending_) {
            self->watchingFrames_ = false;
            self->pendingLoad_.Dispose();
        }
    });
}

void AdLoadScheduler::Complete(const AdLoadSchedulerResult& result) {
    if (!currentRequest.Subject) {
        return;
    }
    // Only the first answer of a load counts: the request and its watches end here.
    AdLoadRequest done = std::move(currentRequest);
    currentRequest = {};
    loading_ = false;
    askPending_ = false;
    *done.Result = result;
    done.Subject->OnNext(result);
    done.Subject->OnCompleted();
    if (scheduler.Count() > 0 && !currentRequest.Subject) {
        LoadNextAd();
    }
}
