#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "engine/reactive/Subject.h"
#include "engine/routine/Routine.h"
#include "sdk/AdNetwork.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AdLoadScheduler;

// The game's one gateway to the ad network: whether an ad is needed at all (ad-free, tickets, the
// interstitial-free package), the load queue, the shows, and one main-thread answer per request, a frame
// after the network's event. It counts watches, nudges the ad-free offer, feeds the piggy bank and reports
// impressions and revenue.
class VsAdxProp {
public:
    enum class AdRewardType : int {
        None = -1,
        Boost_Currency = 1,
        Boost_Speed = 2,
        Boost_Workman = 3,
        Offline_2x = 4,
        Offline_3x = 5,
        Spawners_Recharge = 6,
        Merge_Multiply = 7,
        Facility_Time_Skip = 8,
        Followercamp_Skip = 9,
        Shop_Ads_Gem = 10,
        Shop_Ads_2m = 11,
        AdSupply_Currency = 12,
        Battle_Reward_2x = 13,
        AdSupply_Contract = 14,
        Battle_Sweep = 15,
        Merge_Bubble = 16,
        Sniper_Reward_2x = 17,
        Sniper_Ticket_Recharge = 18,
        Sniper_Parts_key = 19,
        Sniper_Revival = 20,
        Seasonal_MoneySupply = 21,
        Seasonal_CoinSupply = 22,
        Seasonal_Box = 23,
    };
    enum class AdInterType : int { None = -1, Chapter_Clear = 0, Merge_Exit = 1, Sniper_Win = 2, Max = 3 };

    static constexpr float REWARDED_AD_LOAD_TIMEOUT_SECONDS = 15.f;
    static constexpr float AD_RELOAD_DELAY_SECONDS = 1.f;
    // A show that neither starts nor fails is given up after this long.
    static constexpr float kShowWatchdogSeconds = 10.f;
    // Frames from Init to the interstitial unit and the load queue.
    static constexpr int kQueueDelayFrames = 60;
    // Above this an eCPM from the network is not believed.
    static constexpr double kMaxECPM = 10000.0;

    VsAdxProp();
    ~VsAdxProp();
    VsAdxProp(const VsAdxProp&) = delete;
    VsAdxProp& operator=(const VsAdxProp&) = delete;

    // The wrapper of the running game (null without a root).
    static VsAdxProp* Current();

    // Once the network has started (its consent step done).
    void Init();
    // onSuccess hears true when the reward is earned (or granted without an ad), false otherwise: once, on the
    // main thread, a frame after the outcome. A request while another is pending is refused (false) and
    // spends nothing.
    void ShowRewardAD(AdRewardType adType, std::function<void(bool)> onSuccess);
    // onClosed (may be empty) hears false at once when nothing is shown, else true or false when the ad ends.
    void ShowInterstitialAD(AdInterType interType, std::function<void(bool)> onClosed = {});
    void ScheduleAdLoad();

    bool IsRewardedAd() const;
    bool IsInterstitialAd() const;
    bool IsRewardedAdBlocked() const;
    bool IsInterstitialAdBlocked() const;
    bool IsInterstitialAdReady(AdInterType interType) const;
    bool IsInterstitialAds() const { return isInterstitialAds; }
    bool IsRewardAdsInit() const { return isRewardAdsinit; }
    bool IsRewardPending() const { return static_cast<bool>(OnRewardResult); }

    // Told true when a rewarded ad has loaded and false when a loaded one is about to show. Answers the id that
    // RemoveRewardedAdEvent takes.
    int AddRewardedAdEvent(std::function<void(bool)> cb);
    void RemoveRewardedAdEvent(int id);

    static std::string GetAdLogIdx(AdRewardType adType);
    static std::string GetInterstitialLogIdx(AdInterType interType);
    // An eCPM that is not finite or outside 0 to kMaxECPM counts as 0 (one log line).
    static double SafeECPM(double ecpm);

    void SendAdRevenueLog(const sdk::AdInfo& adInfo, const std::string& adFormat, const std::string& adUnitId);
    void Check_m_Rev(int addRev);

    bool ShowingAd = false;
    eng::Subject<bool> OnRewardResultBroadcast;
    AdRewardType adType = AdRewardType::None;
    AdInterType interType = AdInterType::None;
    std::string adxRewardedAdUnitId;
    std::string adxInterstitialAdUnitId;
    std::string adxBannerAdUnitId;

    AdLoadScheduler* Scheduler() const { return adLoadScheduler.get(); }

private:
    struct Streams;

    void OnRewardedEvent(int kind, int showId, const sdk::AdInfo& info);
    void OnInterstitialEvent(int kind, int showId, const sdk::AdInfo& info);
    void ShowStep(int serial);
    void ShowLoaded(int serial);
    void onRewardResult(bool value, bool isSkip, int serial);
    void RunRewardResult(bool value, bool isSkip, int serial);
    void onInterstitialResult(bool value);
    void CreateInterstitialAndQueue();
    void StopWatchdog();
    void StopWaits();
    std::unique_ptr<sdk::AdUnit> MakeUnit(sdk::AdFormat format, const std::string& unitId,
                                          const std::shared_ptr<Streams>& streams, bool rewarded);

    std::function<void(bool)> OnRewardResult;
    std::function<void(bool)> OnInterstitialClosed;
    bool isShowingInterstitial = false;
    bool isInterstitialAds = false;
    bool isRewardAdsinit = false;
    eng::RoutineHandle waitCo;
    // The 15-s limit of the pending request (SDK start, then load).
    eng::RoutineHandle limitCo_;
    std::unique_ptr<sdk::AdUnit> rewardedAd;
    std::unique_ptr<sdk::AdUnit> interstitialAd;
    std::shared_ptr<Streams> rewardedStreams_;
    std::shared_ptr<Streams> interstitialStreams_;
    std::unique_ptr<AdLoadScheduler> adLoadScheduler;
    std::vector<std::pair<int, std::function<void(bool)>>> listenerRewardedAd;
    int nextListenerId_ = 0;
    // Ties answers to their request and events to their show.
    int rewardSerial_ = 0;
    int serialCounter_ = 0;
    int rewardShowId_ = 0;
    int interShowId_ = 0;
    bool initStarted_ = false;
    eng::CompositeDisposable subscriptions_;
    eng::CompositeDisposable loadWait_;
};
