/*
 * Shows rewarded and interstitial ads and turns each request into an answer for its caller. The ad
 * service's callbacks are posted onto one stream per unit, cross to the main thread there and end
 * in the two event handlers, while the load queue listens to the same streams. A rewarded request
 * is known by a serial and the ad on screen by a show number; late timers, loads and events are
 * dropped when these no longer match. Rewarded answers pass through RunRewardResult, which accepts
 * one per request. Init builds the units in steps, and loading starts after the game has loaded.
 */
#include "game/ads/rules/VsAdxProp.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/reactive/Observable.h"
#include "engine/routine/Routine.h"
#include "game/ads/rules/AdLoadScheduler.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/ABTestSystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/MainThreadDispatcher.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/ScreenRequests.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "sdk/Attribution.h"
#include "sdk/PlatformServices.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace {

using RC = ConfigEnums::RecordCountKeys;

enum EventKind { kLoaded, kLoadFailed, kShown, kClicked, kShowFailed, kReward, kClosed, kPaid };

// One shape for all events, so a single stream per unit can carry them in order. The info is
// filled in for loaded and paid events only.
struct AdEvent {
    int kind = kLoaded;
    // The show's number; the error code of a failed load.
    int showId = 0;
    sdk::AdInfo info;
};

constexpr int kWarningIcon = -1;
// The count has to exceed this, so the offer comes with the third watched ad: 1 and 2 pass, 3
// raises it and starts again from 0.
constexpr int kAdFreeOfferAfter = 2;

// The callback is taken by value because the routine outlives the call; a reference would dangle
// after the first wait. With 0 frames there is no wait at all.
eng::Routine WaitFramesThen(int frames, std::function<void()> then) {
    for (int i = 0; i < frames; ++i) {
        co_await eng::NextFrame();
    }
    then();
}

eng::Routine WaitLoadCompleteThen(std::function<void()> then) {
    co_await eng::WaitUntil([] { return GameRoot::LoadComplete(); });
    then();
}

// Takes its list by value, so a caller can move it in and the shared test parameters are only
// read.
std::vector<VsParameter> WithAB(std::vector<VsParameter> params) {
    const auto& ab = Root().ABTestSystem().ABTestParameters;
    params.insert(params.end(), ab.begin(), ab.end());
    return params;
}

// Counterpart of the busy indicator that ShowRewardAD raises; RunRewardResult calls it once the
// request is answered.
void HideLoading() {
    Root().ScreenRequests().Raise(BusyIndicatorRequest{false});
}

} // namespace

// Owned by VsAdxProp through a shared pointer. The unit's callbacks hold it weakly, so a late
// callback finds nothing instead of a destroyed stream.
struct VsAdxProp::Streams {
    eng::Subject<AdEvent> events;
};

VsAdxProp::VsAdxProp() = default;

// Subscriptions go first, so no handler runs while the rest is taken apart, and the load queue
// goes before the units its sources work with.
VsAdxProp::~VsAdxProp() {
    loadWait_.Dispose();
    subscriptions_.Dispose();
    adLoadScheduler.reset();
    // The units go before their streams: no event reaches a stream once its unit is gone.
    rewardedAd.reset();
    interstitialAd.reset();
}

VsAdxProp* VsAdxProp::Current() {
    // The one way in for the ad service's answers, queued work and tools, which may run after the root is
    // gone: no root, no ads. Everything reached through it runs under the root that owns it.
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? &root->PluginSystem().ADProp : nullptr;
}

// Wires one ad unit: service callback, post, stream, main thread, handler. The handler looks the
// owner up through Current() instead of capturing it, since an event may still be on its way when
// the owner is gone.
std::unique_ptr<sdk::AdUnit> VsAdxProp::MakeUnit(sdk::AdFormat format, const std::string& unitId,
                                                 const std::shared_ptr<Streams>& streams, bool rewarded) {
    // Any thread: each event only goes onto the stream, which hands it to the main thread.
    std::weak_ptr<Streams> weak = streams;
    auto post = [weak](int kind, int showId, sdk::AdInfo info = {}) {
        if (auto s = weak.lock()) {
            s->events.OnNext(AdEvent{kind, showId, std::move(info)});
        }
    };
    sdk::AdEvents events;
    events.onLoaded = [post](const sdk::AdInfo& info) { post(kLoaded, 0, info); };
    // The error code travels in the showId field; the load queue's loadFailed stream reads it back
    // from there.
    events.onLoadFailed = [post](int code) { post(kLoadFailed, code); };
    events.onShown = [post](int id) { post(kShown, id); };
    events.onClicked = [post](int id) { post(kClicked, id); };
    events.onShowFailed = [post](int id) { post(kShowFailed, id); };
    // Interstitials pay no reward, so that callback stays unset for them.
    if (rewarded) {
        events.onReward = [post](int id) { post(kReward, id); };
    }
    events.onClosed = [post](int id) { post(kClosed, id); };
    events.onPaid = [post](int id, const sdk::AdInfo& info) { post(kPaid, id, info); };
    // Subscribed before the unit is created, so an event posted during creation already has its
    // listener.
    subscriptions_.Add(streams->events.AsObservable().ObserveOnMainThread().Subscribe([rewarded](const AdEvent& e) {
        VsAdxProp* self = Current();
        if (self == nullptr) {
            return;
        }
        if (rewarded) {
            self->OnRewardedEvent(e.kind, e.showId, e.info);
        } else {
            self->OnInterstitialEvent(e.kind, e.showId, e.info);
        }
    }));
    return sdk::PlatformServices::Ads().CreateAd(format, unitId, std::move(events));
}

// Works once; later calls return at the guard. The rewarded unit is made here, the interstitial
// unit and the load queue some frames later.
void VsAdxProp::Init() {
    if (initStarted_) {
        return;
    }
    initStarted_ = true;
    GameRoot& root = Root();
    if (eng::Engine* engine = eng::Engine::Current()) {
        nlohmann::json json;
        std::string error;
        // Missing settings are not fatal: the units are still created, and the rest of the
        // start-up goes on.
        if (engine->Service<eng::AssetService>().TryLoadSettings("AdNetwork", json, error) && json.is_object()) {
            adxRewardedAdUnitId = json.value("rewardedAdUnitId", std::string());
            adxInterstitialAdUnitId = json.value("interstitialAdUnitId", std::string());
        } else {
            eng::Log::Warning("[VsAdxProp] no AdNetwork settings (" + error + "); ad units without ids");
        }
    }
    if (!rewardedAd) {
        rewardedStreams_ = std::make_shared<Streams>();
        rewardedAd = MakeUnit(sdk::AdFormat::Rewarded, adxRewardedAdUnitId, rewardedStreams_, true);
    }
    isRewardAdsinit = true;
    // Spreads the start-up over several frames. The callback asks Current() again because the root
    // may be gone by then.
    root.StartCoroutine(WaitFramesThen(kQueueDelayFrames, [] {
        if (VsAdxProp* self = Current()) {
            self->CreateInterstitialAndQueue();
        }
    }));
}

// Second half of Init. The queue needs both streams, so it can only be built after both units.
void VsAdxProp::CreateInterstitialAndQueue() {
    if (!interstitialAd) {
        interstitialStreams_ = std::make_shared<Streams>();
        interstitialAd = MakeUnit(sdk::AdFormat::Interstitial, adxInterstitialAdUnitId, interstitialStreams_, false);
    }
    isInterstitialAds = true;
    // Describes one unit to the load queue: how to ask whether it is loaded, how to start a load
    // and where the results arrive. The unit is looked up at call time, so the queue holds no
    // pointer that could go stale.
    auto source = [](bool rewarded, const std::shared_ptr<Streams>& streams) {
        auto events = streams->events.AsObservable().ObserveOnMainThread();
        AdLoadScheduler::AdSource s;
        s.isLoaded = [rewarded] {
            VsAdxProp* self = Current();
            return self != nullptr && (rewarded ? self->IsRewardedAd() : self->IsInterstitialAd());
        };
        s.load = [rewarded] {
            VsAdxProp* self = Current();
            sdk::AdUnit* unit = self == nullptr ? nullptr
                                : rewarded      ? self->rewardedAd.get()
                                                : self->interstitialAd.get();
            if (unit != nullptr) {
                unit->Load();
            }
        };
        // The queue has its own subscription beside the one in MakeUnit, so a loaded event reaches
        // both the queue and the event handler.
        s.loaded = events.Where([](const AdEvent& e) { return e.kind == kLoaded; }).Select([](const AdEvent& e) {
            return e.info;
        });
        s.loadFailed =
            events.Where([](const AdEvent& e) { return e.kind == kLoadFailed; }).Select([](const AdEvent& e) {
                return e.showId;
            });
        return s;
    };
    if (!adLoadScheduler) {
        adLoadScheduler =
            std::make_unique<AdLoadScheduler>(source(true, rewardedStreams_), source(false, interstitialStreams_));
    }
    // ScheduleAdLoad decides from shop and purchase data, so the first load waits until the game
    // has finished loading.
    Root().StartCoroutine(WaitLoadCompleteThen([] {
        if (VsAdxProp* self = Current()) {
            self->ScheduleAdLoad();
        }
    }));
}

// Does nothing until the queue exists. Each kind is tested by itself, so a player who bought only
// the interstitial removal still gets rewarded ads loaded.
void VsAdxProp::ScheduleAdLoad() {
    if (!adLoadScheduler) {
        return;
    }
    if (!IsRewardedAdBlocked()) {
        adLoadScheduler->Schedule(AdType::Rewarded);
    }
    if (!IsInterstitialAdBlocked()) {
        adLoadScheduler->Schedule(AdType::Interstitial);
    }
}

bool VsAdxProp::IsRewardedAd() const {
    return rewardedAd != nullptr && rewardedAd->IsLoaded();
}

bool VsAdxProp::IsInterstitialAd() const {
    return interstitialAd != nullptr && interstitialAd->IsLoaded();
}

// Blocks loading only: an ad-free player's request is still paid by ShowRewardAD, without an ad.
bool VsAdxProp::IsRewardedAdBlocked() const {
    return Root().ShopSystem().IsAdFreeActive();
}

bool VsAdxProp::IsInterstitialAdBlocked() const {
    GameRoot& root = Root();
    ShopSystem& shop = root.ShopSystem();
    return root.UserData().IsInappBuy(static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_INTERSTITIAL_FREE)) ||
           shop.IsAdFreeActive() || shop.IsLegacyAdsTicketActive();
}

// Tests the rules, not the unit; ShowInterstitialAD checks separately that an ad is loaded. A
// maximum of 0 or less turns the type off. With a maximum of 3, a count of 3 is refused, and with
// a cool-down of 60 s an ad is refused at 59.5 s and allowed at 60.
bool VsAdxProp::IsInterstitialAdReady(AdInterType type) const {
    if (IsInterstitialAdBlocked()) {
        return false;
    }
    ShopSystem& shop = Root().ShopSystem();
    const int kind = static_cast<int>(type);
    const int max = shop.GetInterstitialAdMaxCount(kind);
    if (max <= 0 || shop.GetInterstitialAdCount(kind) >= max) {
        return false;
    }
    const double since = (TimeSystem::GetCurTime() - Root().UserData().Shopdata.Interstitialadshowtime).TotalSeconds();
    return since >= shop.Interstitial_ad_cooltime;
}

// Returns the number to hand to RemoveRewardedAdEvent; 0 means the callback was empty and nothing
// was added. Listeners hear true when a rewarded ad has loaded and false when one is about to be
// used.
int VsAdxProp::AddRewardedAdEvent(std::function<void(bool)> cb) {
    if (!cb) {
        return 0;
    }
    listenerRewardedAd.emplace_back(++nextListenerId_, std::move(cb));
    return nextListenerId_;
}

// An unknown number, 0 included, matches no entry and changes nothing.
void VsAdxProp::RemoveRewardedAdEvent(int id) {
    listenerRewardedAd.erase(std::remove_if(listenerRewardedAd.begin(), listenerRewardedAd.end(),
                                            [id](const auto& entry) { return entry.first == id; }),
                             listenerRewardedAd.end());
}

namespace {

void TellListeners(const std::vector<std::pair<int, std::function<void(bool)>>>& listeners, bool ready) {
    // A listener may leave while it is told.
    const auto copy = listeners;
    // Walking the copy keeps the loop valid when a callback adds or removes entries. One removed
    // during the round is still told in this round.
    for (const auto& [id, cb] : copy) {
        cb(ready);
    }
}

} // namespace

// Tries the cheapest way first: ad-free players are paid at once, then a ticket is spent, and only
// then is an ad shown. An accepted request must end in RunRewardResult, which calls back, frees
// the slot and hides the busy indicator; a new path that skips it would leave all three undone.
void VsAdxProp::ShowRewardAD(AdRewardType type, std::function<void(bool)> onSuccess) {
    GameRoot& root = Root();
    if (OnRewardResult) {
        // One request at a time: the first caller keeps its answer, this one hears false and pays nothing.
        eng::Log::Warning("[VsAdxProp] a rewarded ad is already asked for; this request is refused");
        // Queued like the real answers, so the caller isn't called back from inside its own
        // request.
        MainThreadDispatcher::Enqueue([cb = std::move(onSuccess)] {
            if (cb) {
                cb(false);
            }
        });
        return;
    }
    root.ScreenRequests().Raise(BusyIndicatorRequest{true});
    // A set OnRewardResult also marks a request as open, so an empty callback is replaced by one
    // that does nothing.
    OnRewardResult = onSuccess ? std::move(onSuccess) : [](bool) {};
    adType = type;
    // Timers and callbacks capture this serial and compare it later. It grows with each request,
    // and 0 in rewardSerial_ means none is open.
    const int serial = rewardSerial_ = ++serialCounter_;
    UserDataSystem& data = root.UserData();
    if (root.ShopSystem().IsAdFreeActive()) {
        onRewardResult(true, true, serial);
        auto params = VsAnalyticsProp::GetBaseParam();
        params.emplace_back("idx", GetAdLogIdx(type));
        VsAnalyticsProp::AllEvent("m_no_ads_reward", params);
        return;
    }
    // Stands after the ad-free check, so ad-free players keep their tickets. Without a current
    // mode there is no ticket to read and the request goes on to an ad.
    if (data.CurMode != nullptr &&
        data.CurMode->StageData.GetCurrency(ConfigEnums::CurrencyID::Ads_Ticket) >= eng::BigInteger(1)) {
        data.SetReward(ConfigEnums::CurrencyID::Ads_Ticket, eng::BigInteger(-1));
        onRewardResult(true, true, serial);
        auto params = VsAnalyticsProp::GetBaseParam();
        params.emplace_back("idx", GetAdLogIdx(type));
        VsAnalyticsProp::AllEvent("m_ad_ticket_reward", params);
        return;
    }
    PluginSystem& plugin = root.PluginSystem();
    // This limit covers the network's start only. ShowStep cancels it and sets a new one of the
    // same length for loading, so a request can wait up to two limits before its ad is shown.
    if (!plugin.IsAdxReady()) {
        // The network is still starting (its consent step): wait for it within the load limit.
        limitCo_ = root.WaitTimeAndCallback(REWARDED_AD_LOAD_TIMEOUT_SECONDS, [serial] {
            VsAdxProp* self = Current();
            if (self != nullptr && self->rewardSerial_ == serial && self->rewardShowId_ == 0) {
                eng::Log::Warning("[VsAdxProp] the ad network did not start in time");
                // The timer has fired, so its handle is dropped; otherwise StopWaits would later
                // stop a routine that is already ending.
                self->limitCo_ = {};
                self->onRewardResult(false, false, serial);
            }
        });
    }
    // May answer after the limit above has closed the request; ShowStep then sees another serial
    // and returns.
    plugin.InitAdx([serial] {
        if (VsAdxProp* self = Current()) {
            self->ShowStep(serial);
        }
    });
}

// Second step, once the network is ready. It goes on only for the request that is still open and
// while no show number is set.
void VsAdxProp::ShowStep(int serial) {
    if (serial != rewardSerial_ || rewardShowId_ != 0) {
        return;
    }
    // Ends the start-up limit before the load gets its own.
    StopWaits();
    if (IsRewardedAd()) {
        ShowLoaded(serial);
        return;
    }
    // The queue is made some frames after Init, so a very early request can find none and is
    // answered with false.
    if (!adLoadScheduler) {
        onRewardResult(false, false, serial);
        return;
    }
    // Asks for the rewarded load now instead of waiting for its turn. Whichever comes first, this
    // result or the limit below, cancels the other.
    loadWait_.Add(adLoadScheduler->ScheduleNow(AdType::Rewarded).Subscribe([serial](const AdLoadSchedulerResult& r) {
        VsAdxProp* self = Current();
        if (self == nullptr || self->rewardSerial_ != serial) {
            return;
        }
        self->StopWaits();
        if (r.IsSuccess()) {
            self->ShowLoaded(serial);
        } else {
            self->onRewardResult(false, false, serial);
        }
    }));
    // A load that finishes after this limit no longer belongs to the request, but the ad stays in
    // the unit for the next one.
    limitCo_ = Root().WaitTimeAndCallback(REWARDED_AD_LOAD_TIMEOUT_SECONDS, [serial] {
        VsAdxProp* self = Current();
        if (self != nullptr && self->rewardSerial_ == serial && self->rewardShowId_ == 0) {
            self->limitCo_ = {};
            self->loadWait_.Clear();
            self->onRewardResult(false, false, serial);
        }
    });
}

// Needs a loaded unit; both callers come here only after seeing that. Listeners hear false first,
// because showing uses the ad up.
void VsAdxProp::ShowLoaded(int serial) {
    TellListeners(listenerRewardedAd, false);
    StopWatchdog();
    const int showId = rewardedAd->Show();
    // A show number of 0 means the unit refused, so no event will follow and the request is
    // answered here.
    if (showId == 0) {
        onRewardResult(false, false, serial);
        return;
    }
    rewardShowId_ = showId;
    // Show only asks for the ad; the shown event confirms it by setting ShowingAd. If that has not
    // come when the time is up, the request is given up, so the player isn't left behind the busy
    // indicator.
    waitCo = Root().WaitTimeAndCallback(kShowWatchdogSeconds, [serial, showId] {
        VsAdxProp* self = Current();
        if (self == nullptr) {
            return;
        }
        self->waitCo = {};
        if (!self->ShowingAd && self->rewardShowId_ == showId) {
            // Given up: nobody should sit through it, and nothing it does later counts.
            eng::Log::Warning("[VsAdxProp] the rewarded ad did not start in time");
            // Cleared before Close, so the events that closing brings no longer count as the
            // current show and can't answer the request a second time.
            self->rewardShowId_ = 0;
            if (self->rewardedAd) {
                self->rewardedAd->Close(showId);
            }
            self->onRewardResult(false, false, serial);
        }
    });
}

void VsAdxProp::StopWatchdog() {
    if (waitCo) {
        Root().StopCoroutine(waitCo);
        waitCo = {};
    }
}

// Ends both waits before a show: the time limit and the load subscription. The watchdog is kept
// apart because it guards the show itself.
void VsAdxProp::StopWaits() {
    if (limitCo_) {
        Root().StopCoroutine(limitCo_);
        limitCo_ = {};
    }
    loadWait_.Clear();
}

// Only events of the current show may change the request; show number 0 never matches. Loads,
// revenue and the reload after closing are handled whichever show they belong to.
void VsAdxProp::OnRewardedEvent(int kind, int showId, const sdk::AdInfo& info) {
    const bool current = showId != 0 && showId == rewardShowId_;
    switch (kind) {
    case kLoaded: {
        TellListeners(listenerRewardedAd, true);
        const double ecpm = SafeECPM(info.eCPM);
        UserDataSystem& data = Root().UserData();
        // Sent once per player: the saved record count stops a repeat. eCPM is the price of a
        // thousand views, so 2.5 is sent as 0.0025 for one.
        if (ecpm > 0.0 && data.GetRecordCount(RC::SendFirstECPM) == 0) {
            VsAnalyticsProp::AllEvent("first_ecpm", {VsParameter("ecpm", ecpm / 1000.0)});
            data.AddRecordCount(RC::SendFirstECPM, 1);
            data.Save(false);
        }
        break;
    }
    case kLoadFailed:
        eng::Log::Info("---------------OnRewardedAdFailedEvent : " + std::to_string(showId));
        break;
    case kShown:
        if (current) {
            ShowingAd = true;
        }
        eng::Log::Info("---------------OnRewardedAdDisplayedEvent");
        break;
    case kClicked:
        eng::Log::Info("---------------OnRewardedAdClickedEvent");
        break;
    case kShowFailed:
        // The show number is cleared first, so a later event of this failed show finds no match.
        if (current) {
            StopWatchdog();
            rewardShowId_ = 0;
            onRewardResult(false, false, rewardSerial_);
        }
        eng::Log::Info("---------------OnRewardedAdFailedToDisplayEvent");
        break;
    case kReward:
        // adType goes back to None once the request is answered, so a repeated reward event pays
        // nothing more. The show number stays until the ad closes.
        if (current && adType != AdRewardType::None) {
            auto params = VsAnalyticsProp::GetBaseParam();
            params.emplace_back("idx", GetAdLogIdx(adType));
            VsAnalyticsProp::AllEvent("m_ads_reward", WithAB(std::move(params)));
            onRewardResult(true, false, rewardSerial_);
        }
        eng::Log::Info("---------------OnRewardedAdReceivedRewardEvent");
        break;
    case kClosed: {
        if (current) {
            StopWatchdog();
            ShowingAd = false;
            rewardShowId_ = 0;
            // Closed without its reward: the request ends as a failure (after a reward this answer is dropped).
            onRewardResult(false, false, rewardSerial_);
        }
        // Queues the next load for closed events of given-up shows as well. Those skip the block
        // above, so the delayed call clears ShowingAd, unless another show has started meanwhile.
        Root().WaitTimeAndCallback(AD_RELOAD_DELAY_SECONDS, [] {
            if (VsAdxProp* self = Current()) {
                self->ScheduleAdLoad();
                if (self->rewardShowId_ == 0) {
                    self->ShowingAd = false;
                }
            }
        });
        break;
    }
    case kPaid:
        // Has no test for the current show, so revenue is reported even when the request has
        // already been answered.
        SendAdRevenueLog(info, "REWARDED", adxRewardedAdUnitId);
        break;
    default:
        break;
    }
}

// Hands the answer to the main-thread queue with its serial, so the caller is not called from
// inside an ad event. The queue's order matters: a reward and the close after it may both be
// waiting, and the reward has to run first.
void VsAdxProp::onRewardResult(bool value, bool isSkip, int serial) {
    MainThreadDispatcher::Enqueue([value, isSkip, serial] {
        if (VsAdxProp* self = Current()) {
            self->RunRewardResult(value, isSkip, serial);
        }
    });
}

void VsAdxProp::RunRewardResult(bool value, bool isSkip, int serial) {
    // The gate that gives each request one answer. The first clears OnRewardResult and the serial,
    // so a second, such as the false sent on closing after a reward, stops here.
    if (!OnRewardResult || serial != rewardSerial_) {
        return;
    }
    GameRoot& root = Root();
    UserDataSystem& data = root.UserData();
    if (value) {
        data.AddRecordCount(RC::AdWatchCount, 1);
        // Skipped ads, whether ad-free or by ticket, get their own count and never lead to the
        // ad-free offer.
        if (isSkip) {
            data.AddRecordCount(RC::NoAdsRewardCount, 1);
        } else {
            ShopSystem& shop = root.ShopSystem();
            constexpr int kAdFree7 = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_AD_FREE_7);
            if (shop.IsSubscribePackageShow(kAdFree7) && root.ShopPackageSystem().IsPackageContentsOpen(kAdFree7)) {
                ++shop.RewardAdsShowCount;
                if (shop.RewardAdsShowCount > kAdFreeOfferAfter) {
                    shop.RewardAdsShowCount = 0;
                    root.ScreenRequests().Raise(AdsPackageRequest{InAppPurchaseLocation::popup});
                }
            }
        }
        // Filled by each success, with or without an ad.
        root.PiggyBankSystem().AddPiggyBankValue(root.PiggyBankSystem().piggy_bank_gem_used_05);
    } else {
        const std::string text = ProjectUtility::GetLocal("str_toast_no_ads");
        root.ScreenRequests().Raise(ToastRequest{"", text, kWarningIcon, 0.f});
    }
    // The answer may come while a timer is still running; left alone, it would go on into the next
    // request.
    StopWaits();
    StopWatchdog();
    // The slot is emptied before the call, so a ShowRewardAD from inside the callback is not
    // refused as a second request. A moved-from std::function has no defined content, hence the
    // explicit null.
    auto cb = std::move(OnRewardResult);
    OnRewardResult = nullptr;
    rewardSerial_ = 0;
    adType = AdRewardType::None;
    cb(value);
    OnRewardResultBroadcast.OnNext(value);
    HideLoading();
}

// A refusal calls back with false right away, inside this call. Once Show has been asked, the
// answer arrives through the queue instead.
void VsAdxProp::ShowInterstitialAD(AdInterType type, std::function<void(bool)> onClosed) {
    auto tellFalse = [&onClosed] {
        if (onClosed) {
            onClosed(false);
        }
    };
    if (IsInterstitialAdBlocked() || ShowingAd || isShowingInterstitial || !IsInterstitialAdReady(type)) {
        tellFalse();
        return;
    }
    // This chance is lost, but a load is queued so that a later one can find an ad.
    if (!IsInterstitialAd()) {
        tellFalse();
        ScheduleAdLoad();
        return;
    }
    // Callback, type and flag are set before Show, because onInterstitialResult reads the first
    // two when the answer is handled.
    OnInterstitialClosed = std::move(onClosed);
    interType = type;
    isShowingInterstitial = true;
    auto params = VsAnalyticsProp::GetBaseParam();
    params.emplace_back("idx", GetInterstitialLogIdx(type));
    VsAnalyticsProp::AllEvent("m_ads_inter", WithAB(std::move(params)));
    interShowId_ = interstitialAd->Show();
    // No show number means no closed event will come, so the flag is cleared and the next load
    // queued here.
    if (interShowId_ == 0) {
        isShowingInterstitial = false;
        onInterstitialResult(false);
        ScheduleAdLoad();
    }
}

// Loaded and failed loads need nothing here; the load queue follows them through its own
// subscription.
void VsAdxProp::OnInterstitialEvent(int kind, int showId, const sdk::AdInfo& info) {
    const bool current = showId != 0 && showId == interShowId_;
    GameRoot& root = Root();
    switch (kind) {
    case kShown:
        if (current) {
            // The cool-down counts from the moment the ad appears, not from its closing. Saving at
            // once keeps it when the game is quit during the ad.
            root.UserData().Shopdata.Interstitialadshowtime = TimeSystem::GetCurTime();
            root.UserData().Save(true);
        }
        break;
    case kShowFailed:
        if (current) {
            interShowId_ = 0;
            isShowingInterstitial = false;
            onInterstitialResult(false);
            ScheduleAdLoad();
        }
        break;
    case kClosed:
        if (current) {
            interShowId_ = 0;
            onInterstitialResult(true);
            isShowingInterstitial = false;
            root.WaitTimeAndCallback(AD_RELOAD_DELAY_SECONDS, [] {
                if (VsAdxProp* self = Current()) {
                    self->ScheduleAdLoad();
                }
            });
        }
        break;
    case kPaid:
        SendAdRevenueLog(info, "INTERSTITIAL", adxInterstitialAdUnitId);
        break;
    default:
        break;
    }
}

// Queued like the rewarded answers. Only an ad that was shown and closed counts towards the type's
// maximum, which IsInterstitialAdReady tests; a failed show costs nothing.
void VsAdxProp::onInterstitialResult(bool value) {
    MainThreadDispatcher::Enqueue([value] {
        VsAdxProp* self = Current();
        if (self == nullptr) {
            return;
        }
        if (value && self->interType != AdInterType::None) {
            Root().ShopSystem().AddInterstitialAdCount(static_cast<int>(self->interType));
            Root().UserData().Save(true);
        }
        // Emptied before the call, so a new interstitial asked for inside the callback keeps its
        // own callback and type.
        auto cb = std::move(self->OnInterstitialClosed);
        self->OnInterstitialClosed = nullptr;
        self->interType = AdInterType::None;
        if (cb) {
            cb(value);
        }
    });
}

// Keeps broken numbers out of the revenue reports: negative, infinite, NaN or above kMaxECPM all
// become 0. The isfinite test is needed for NaN, which passes both comparisons.
double VsAdxProp::SafeECPM(double ecpm) {
    if (!std::isfinite(ecpm) || ecpm < 0.0 || ecpm > kMaxECPM) {
        eng::Log::Warning("[VsAdxProp] eCPM from the network out of range (" + std::to_string(ecpm) + "); 0 used");
        return 0.0;
    }
    return ecpm;
}

// Reports one view to analytics, attribution and the revenue log. An eCPM of 12.3456 is a revenue
// of 0.0123456: analytics gets it cut to four decimals, 0.0123, attribution gets the full value,
// and the log gets 123 ten-thousandths.
void VsAdxProp::SendAdRevenueLog(const sdk::AdInfo& adInfo, const std::string& adFormat, const std::string& adUnitId) {
    const double ecpm = SafeECPM(adInfo.eCPM);
    const double revenue = ecpm / 1000.0;
    auto params = VsAnalyticsProp::GetBaseParam();
    params.emplace_back("ad_source", "AD(X)");
    params.emplace_back("ad_format", adFormat);
    params.emplace_back("value", std::trunc(revenue * 10000.0) / 10000.0);
    params.emplace_back("currency", "USD");
    params.emplace_back("device_name", eng::DeviceInfo::DeviceName());
    VsAnalyticsProp::AllEvent("ad_impression", WithAB(std::move(params)));
    const std::string country = ProjectUtility::GetDeviceCountryCode();
    sdk::AdRevenue report;
    report.networkName = "AD(X)";
    report.mediation = sdk::MediationNetwork::Custom;
    report.currency = "USD";
    report.revenue = revenue;
    report.extra = {{"country", country},     {"ad_unit", adUnitId},  {"ad_type", adFormat},        {"placement", ""},
                    {"ad_platform", "AD(X)"}, {"ad_source", "AD(X)"}, {"ad_country_code", country}, {"currency", "USD"},
                    {"af_currency", "USD"}};
    sdk::PlatformServices::InstallAttribution().LogAdRevenue(report);
    const double units = revenue * 10000.0;
    // Converting a double beyond the int range is undefined, so larger amounts are left out of the
    // log. The bound lies just under the largest int.
    if (units < 2147483642.0) {
        Check_m_Rev(static_cast<int>(units));
    }
}

void VsAdxProp::Check_m_Rev(int addRev) {
    ProjectUtility::RevLog(addRev);
}

// These strings are the idx values in the analytics events, so changing one splits its history.
// They don't always follow the enumerator's name, as Seasonal_MoneySupply shows. There is no
// default label: a type not listed falls through to its number.
std::string VsAdxProp::GetAdLogIdx(AdRewardType type) {
    switch (type) {
    case AdRewardType::Seasonal_MoneySupply:
        return "seasonaladsupply_money";
    case AdRewardType::Seasonal_CoinSupply:
        return "seasonaladsupply_coin";
    case AdRewardType::Seasonal_Box:
        return "seasonal_box";
    case AdRewardType::None:
        return "none";
    case AdRewardType::Boost_Currency:
        return "boost_currency";
    case AdRewardType::Boost_Speed:
        return "boost_speed";
    case AdRewardType::Boost_Workman:
        return "boost_workman";
    case AdRewardType::Offline_2x:
        return "offline_2x";
    case AdRewardType::Offline_3x:
        return "offline_3x";
    case AdRewardType::Spawners_Recharge:
        return "spawners_recharge";
    case AdRewardType::Merge_Multiply:
        return "merge_multiply";
    case AdRewardType::Facility_Time_Skip:
        return "facility_time_skip";
    case AdRewardType::Followercamp_Skip:
        return "followercamp_skip";
    case AdRewardType::Shop_Ads_Gem:
        return "shop_ads_gem";
    case AdRewardType::Shop_Ads_2m:
        return "shop_ads_2m";
    case AdRewardType::AdSupply_Currency:
        return "adsupply_currency";
    case AdRewardType::Battle_Reward_2x:
        return "battle_reward_2x";
    case AdRewardType::AdSupply_Contract:
        return "adsupply_contract";
    case AdRewardType::Battle_Sweep:
        return "battle_sweep";
    case AdRewardType::Merge_Bubble:
        return "merge_bubble";
    case AdRewardType::Sniper_Reward_2x:
        return "sniper_reward_2x";
    case AdRewardType::Sniper_Ticket_Recharge:
        return "sniper_ticket_recharge";
    case AdRewardType::Sniper_Parts_key:
        return "sniper_parts_key";
    case AdRewardType::Sniper_Revival:
        return "sniper_revival";
    }
    return std::to_string(static_cast<int>(type));
}

// Same scheme for interstitials; here Sniper_Win is logged as sniper_clear.
std::string VsAdxProp::GetInterstitialLogIdx(AdInterType type) {
    switch (type) {
    case AdInterType::Chapter_Clear:
        return "chapter_clear";
    case AdInterType::Merge_Exit:
        return "merge_exit";
    case AdInterType::Sniper_Win:
        return "sniper_clear";
    case AdInterType::None:
        return "none";
    case AdInterType::Max:
        return "max";
    }
    return std::to_string(static_cast<int>(type));
}
