/*
 * Brings the platform services up and turns game timers into local notifications on pause. Init
 * sets the services going without waiting for them; the Firebase check, the social SDK and the ad
 * network answer through callbacks queued to the main thread, which then set the ready flags. The
 * ad network's answer starts the ad wrapper and attribution, then runs the actions InitAdx kept.
 * On pause the old notifications are cancelled, then timer, seasonal and daily ones are added, and
 * the days the seasonal step returns decide which daily morning pushes are left out.
 */
#include "game/platform/rules/PluginSystem.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/OpenUrl.h"
#include "engine/routine/Routine.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/LocalizeExtention.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/AppsflyerConversationObject.h"
#include "game/platform/rules/LocalNotification.h"
#include "game/platform/rules/PlatformSettings.h"
#include "game/platform/rules/UserSegmentSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/MainThreadDispatcher.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/rules/OfflineSystem.h"
#include "sdk/AdNetwork.h"
#include "sdk/AppServices.h"
#include "sdk/Attribution.h"
#include "sdk/PlatformServices.h"
#include "sdk/SignIn.h"
#include "sdk/StoreReview.h"

#include <algorithm>
#include <utility>

namespace {

using Push = ConfigEnums::E_LOCAL_PUSH;

// Null when there is no table set or no push table, as well as for a lookup that finds no row;
// callers then skip that push.
const LocalPushData* PushRow(int index) {
    const Tables* tables = Tables::Instance();
    const Table<LocalPushData>* table = tables != nullptr ? tables->GetTable<LocalPushData>() : nullptr;
    return table != nullptr ? table->GetData(index) : nullptr;
}

const Table<LocalizeData>* Texts() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<LocalizeData>() : nullptr;
}

// The given hour on that day, dropping its time of day: the 5th at 17:30 with hour 9 gives the 5th
// at 09:00. The result can lie before the input, which GetSeasonalPushTime corrects for.
eng::DateTime At(eng::DateTime day, int hour) {
    return day.Date().AddHours(hour);
}

// Asks the store for a review ticket a frame after start; answer(true) when one came.
eng::Routine ReviewInProgressBefore(std::function<void(bool)> answer) {
    auto frame = eng::NextFrame();
    co_await frame;
    sdk::PlatformServices::Review().RequestReviewFlow(std::move(answer));
}

// Shows the review flow with the ticket a frame later; failed() when the flow reports an error.
eng::Routine ReviewInProgressAfter(std::function<void()> failed) {
    auto frame = eng::NextFrame();
    co_await frame;
    sdk::PlatformServices::Review().LaunchReviewFlow([failed](bool ok) {
        if (!ok) {
            failed();
        }
    });
}

void OpenStorePage() {
    const std::string url = PlatformSettings::Load().googleStoreURL;
    if (!url.empty()) {
        eng::OpenUrl(url);
    }
}

eng::Routine EndReview(std::function<void()> done) {
    // Waits in real time, so a time scale of 0, as OnSocialHide sets, doesn't hold back the end of
    // the review period.
    auto wait = eng::WaitForSecondsRealtime(PluginSystem::kReviewSeconds);
    co_await wait;
    done();
}

} // namespace

VsAnalyticsProp* PluginSystem::AnalyticsProp() {
    return VsAnalyticsProp::Current();
}

// False only between Init and a good answer from the dependency check. With no root, or before
// Init, it says ready, so a caller isn't left waiting for a start that may not come.
bool PluginSystem::IsFirebaseReady() {
    // Static, so there is no system to ask: callers may run before the root exists or after it is gone.
    GameRoot* root = GameRoot::Instance();
    return root == nullptr || !root->PluginSystem().IsInit() || root->PluginSystem().IsInitFirebase();
}

bool PluginSystem::IsAppsflyerReady() {
    // Static, so there is no system to ask: callers may run before the root exists or after it is gone.
    GameRoot* root = GameRoot::Instance();
    return root == nullptr || !root->PluginSystem().IsInit() || root->PluginSystem().IsInitAppsflyer;
}

void PluginSystem::Init() {
    // Set before any service starts: from here on the two static ready checks go by the real flags
    // and stop answering yes by default.
    init_ = true;
    GameRoot& root = Root();
    root.StartCoroutine(ProjectUtility::FetchCountryCodeByIP());
    InitAdx();
    // No ticket until the store gives one: a review asked for before that opens the store page.
    playReviewInfo_ = false;
    root.StartCoroutine(ReviewInProgressBefore(eng::BindToLife(*this, [this](bool ok) { playReviewInfo_ = ok; })));
    LocalNotification::Init();
    // The machine's cloud folder, before anything signs in or reaches a document.
    if (const std::string cloud = PlatformSettings::Load().cloudFolder; !cloud.empty()) {
        if (sdk::PlatformServices* services = sdk::PlatformServices::Current()) {
            services->SetCloudFolder(std::filesystem::path(cloud).is_absolute() ? std::filesystem::path(cloud)
                                                                                : eng::DataFolder::Path() / cloud);
        }
    }
    DataProp.Init();
    auto onChecked = eng::BindToLife(*this, [this](sdk::AppServices::Status status) {
        // Any status but Available leaves isInitFirebase_ false, so IsFirebaseReady keeps
        // answering no after a failed check.
        if (status != sdk::AppServices::Status::Available) {
            eng::Log::Error(
                "Could not resolve all Firebase dependencies: " +
                std::string(status == sdk::AppServices::Status::UnavailableOther ? "UnavailableOther" : "Unknown"));
            return;
        }
        isInitFirebase_ = true;
        VsAnalyticsProp::FirebaseSendReadyLog();
    });
    // The answer may come on another thread: the state changes on the main thread.
    sdk::PlatformServices::AppCheck().CheckDependencies([onChecked](sdk::AppServices::Status status) {
        MainThreadDispatcher::Enqueue([onChecked, status]() mutable { onChecked(status); });
    });
    StartSocial();
}

void PluginSystem::StartSocial() {
    sdk::SocialSdk& social = sdk::PlatformServices::Social();
    // The SDK may already be up when this runs; then it is activated at once and Init, with its
    // two callbacks, is skipped.
    if (social.IsInitialized()) {
        social.ActivateApp();
        isInitFacebook_ = true;
        return;
    }
    auto onInit = eng::BindToLife(*this, [this] {
        sdk::SocialSdk& started = sdk::PlatformServices::Social();
        // The init callback alone doesn't prove success, so the state is asked for again before
        // activating.
        if (started.IsInitialized()) {
            started.ActivateApp();
            isInitFacebook_ = true;
        }
    });
    auto onHide = eng::BindToLife(*this, [this](bool shown) { OnSocialHide(shown); });
    // Either may come on another thread: the state changes on the main thread.
    social.Init(
        [onInit]() mutable { MainThreadDispatcher::Enqueue([onInit]() mutable { onInit(); }); },
        [onHide](bool shown) mutable { MainThreadDispatcher::Enqueue([onHide, shown]() mutable { onHide(shown); }); });
}

void PluginSystem::OnSocialHide(bool shown) {
    if (!shown) {
        // Only the first hide stores the scale. A second one in a row would read the 0 set here,
        // and the game would stay frozen once shown again.
        if (!scaleBeforeHide_) {
            scaleBeforeHide_ = eng::Time::TimeScale();
        }
        eng::Time::SetTimeScale(0.f);
        return;
    }
    // Shown again: the scale from before the hide (a slowed battle stays slowed); a show without a hide
    // changes nothing.
    if (scaleBeforeHide_) {
        eng::Time::SetTimeScale(*scaleBeforeHide_);
        scaleBeforeHide_.reset();
    }
}

// There are three cases. Already up: the action runs within this call. Still starting: it joins
// the queue and nothing is started twice. Neither: it is queued and this call starts the network.
// OnAdxStarted empties the queue.
void PluginSystem::InitAdx(std::function<void()> InitAction) {
    if (initAdx) {
        if (InitAction) {
            InitAction();
        }
        return;
    }
    if (InitAction) {
        adxActions_.push_back(std::move(InitAction));
    }
    if (isInitAdxInProgress) {
        return;
    }
    isInitAdxInProgress = true;
    std::string appId;
    // Without an engine or readable settings appId stays empty, and the network is still started
    // with it.
    if (eng::Engine* engine = eng::Engine::Current()) {
        nlohmann::json json;
        std::string error;
        if (engine->Service<eng::AssetService>().TryLoadSettings("AdNetwork", json, error) && json.is_object()) {
            appId = json.value("appId", std::string());
        }
    }
    // The network answers on any thread.
    // The system's life is only read on the main thread.
    auto started = eng::BindToLife(*this, [this] { Root().PluginSystem().OnAdxStarted(); });
    sdk::PlatformServices::Ads().Start(appId, [started] { MainThreadDispatcher::Enqueue(started); });
}

void PluginSystem::OnAdxStarted() {
    // A repeated answer must not start attribution twice.
    if (initAdx) {
        return;
    }
    // The wrapper and attribution are started while initAdx is still false, so IsAdxReady turns
    // true only when both have been set going, and the kept actions run after them.
    ADProp.Init();
    StartAttribution();
    initAdx = true;
    isInitAdxInProgress = false;
    // The queue is moved out before it runs. An action may call InitAdx again, and with initAdx
    // already true that runs at once and never touches the list being walked.
    auto actions = std::move(adxActions_);
    adxActions_.clear();
    for (auto& action : actions) {
        action();
    }
}

void PluginSystem::StartAttribution() {
    const PlatformSettings settings = PlatformSettings::Load();
    GameRoot& root = Root();
    eng::Transform* found = root.transform()->Find("AppsflyerCallback");
    AppsflyerConversationObject* receiver = nullptr;
    // Conversion data needs the AppsflyerCallback child under the root. Its component is added
    // when absent and reused when present.
    if (found != nullptr) {
        receiver = found->gameObject()->GetComponent<AppsflyerConversationObject>();
        if (receiver == nullptr) {
            receiver = found->gameObject()->AddComponent<AppsflyerConversationObject>();
        }
        receiver->UserSegmentAction = eng::BindToLife(
            *this, [this](const ConversionInfo& info) { Root().UserSegmentSystem().SetConversion(&info); });
    }
    sdk::AttributionStart start;
    start.devKey = settings.appsflyerDevKey;
    start.appId = settings.appsflyerAppId;
    start.inviteTemplateId = settings.inviteTemplateId;
    start.withConversionData = receiver != nullptr;
    start.onRequestResponse = eng::BindToLife(*this, [this](int status) { AppsFlyerOnRequestResponse(status); });
    if (receiver != nullptr) {
        start.onConversionDataSuccess = eng::BindToLife(
            *receiver, [receiver](const std::string& json) { receiver->onConversionDataSuccess(json); });
        start.onConversionDataFail =
            eng::BindToLife(*receiver, [receiver](const std::string& error) { receiver->onConversionDataFail(error); });
    } else {
        // With no receiver nothing waits for the service's answer: attribution counts as ready
        // straight away.
        IsInitAppsflyer = true;
    }
    sdk::PlatformServices::InstallAttribution().Start(std::move(start));
}

void PluginSystem::AppsFlyerOnRequestResponse(int statusCode) {
    eng::Log::Info("[Attribution] AppsFlyerOnRequestResponse status code " + std::to_string(statusCode));
    if (statusCode == 200) {
        IsInitAppsflyer = true;
        VsAnalyticsProp::AppsflyerSendReadyLog();
    }
}

void PluginSystem::StartReview() {
    // Goes up before either path is chosen, so the 120 seconds cover the store page as well as the
    // in-app flow.
    onReview = true;
    GameRoot& root = Root();
    root.StartCoroutine(EndReview(eng::BindToLife(*this, [this] { onReview = false; })));
    if (!playReviewInfo_) {
        OpenStorePage();
        return;
    }
    // The ticket serves one flow: a second request in this run opens the store page.
    playReviewInfo_ = false;
    root.StartCoroutine(ReviewInProgressAfter([] { OpenStorePage(); }));
}

// ---- pause ----

void PluginSystem::OnApplicationPause(bool pause) {
    // Listeners hear of both directions before any of the checks below, so they are told even when
    // no notification gets scheduled.
    ApplicationPauseChanged.OnNext(pause);
    if (!pause) {
        return;
    }
    GameRoot& root = Root();
    if (!GameRoot::LoadComplete()) {
        return;
    }
    if (root.UserData().CurMode == nullptr) {
        eng::Log::Warning("CurMode is Null");
        return;
    }
    // Scheduling adds and never replaces, so without this each pause would leave another copy of
    // the pushes still waiting.
    LocalNotification::AllClearNotification();
    RegisterTimerPush(GetTimerPushSources());
    // The seasonal step has to run first, since the days it returns steer the daily one.
    RegisterDailyPush(RegisterSeasonalPush());
}

PluginSystem::TimerPushSources PluginSystem::GetTimerPushSources() const {
    TimerPushSources out;
    GameRoot& root = Root();
    // Slots carry the push table's _index, which is how RegisterTimerPush reads them back; slot 0
    // is unused and stays 0.
    out.remainSeconds[1] = root.FacilitySystem().GetLocalPushRemainTime();
    out.remainSeconds[2] = root.FollowerCampSystem().GetLocalPushRemainTime();
    out.remainSeconds[3] = root.ShopSystem().GetAdsGemRecycleRemainTime();
    out.remainSeconds[4] = root.ShopSystem().GetFree1mRewardRecycleRemainTime();
    out.remainSeconds[5] = root.ShopSystem().GetTradeRecycleRemainTime();
    out.remainSeconds[6] = root.OfflineSystem().GetOfflineMaxRemainTime();
    out.remainSeconds[7] = root.SniperSystem().GetLocalPushRemainTime();
    out.tradeBuyItemCount = root.ShopSystem().GetTradeBuyItemCount();
    return out;
}

void PluginSystem::SchedulePushAt(int index, eng::DateTime when, eng::DateTime now, const std::string& title,
                                  const std::string& desc) {
    // Fire times are game-clock times handed over as delays, so a device clock set wrong moves nothing.
    LocalNotification::CallNotification(index, (when - now).TotalSeconds(), title, desc);
}

void PluginSystem::RegisterTimerPush(const TimerPushSources& sources) {
    const Tables* tables = Tables::Instance();
    const Table<LocalPushData>* table = tables != nullptr ? tables->GetTable<LocalPushData>() : nullptr;
    if (table == nullptr) {
        return;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    for (size_t i = 0; i < table->RowCount(); ++i) {
        const auto* row = static_cast<const LocalPushData*>(table->RowAt(i));
        const int index = row->_index;
        // Just rows 1 to 7 have a timer source. The check also keeps the lookup below inside the
        // eight-slot array.
        if (index < 1 || index > 7) {
            continue;
        }
        if (index == static_cast<int>(Push::TRADE_RESTOCK) && sources.tradeBuyItemCount <= 0) {
            continue;
        }
        const int64_t remain = sources.remainSeconds[static_cast<size_t>(index)];
        // Drops finished timers too, as 0 or less is below the minimum: 9 seconds is skipped, 10
        // is scheduled.
        if (remain < kMinPushSeconds) {
            continue;
        }
        const std::string title = LocalizeExtention::GetString(Texts(), row->_title);
        const std::string desc = LocalizeExtention::GetString(Texts(), row->_desc);
        LocalNotification::CallNotification(index, static_cast<double>(remain), title, desc);
        // The offline push repeats on the two mornings after the day the limit is reached: paused
        // Monday 14:00 with 3 hours left, it fires Monday 17:00, Tuesday 09:00 and Wednesday
        // 09:00.
        if (index == static_cast<int>(Push::OFFLINE_MAX)) {
            const eng::DateTime full = now.AddSeconds(static_cast<double>(remain));
            SchedulePushAt(index, At(full.AddDays(1), kMorningHour), now, title, desc);
            SchedulePushAt(index, At(full.AddDays(2), kMorningHour), now, title, desc);
        }
    }
}

eng::DateTime PluginSystem::GetSeasonalPushTime(int pushType, int seasonIdx) const {
    GameRoot& root = Root();
    const eng::DateTime startDate = root.SeasonalSystem().GetStartDate(seasonIdx);
    const eng::DateTime endDate = root.SeasonalSystem().GetEndDate(seasonIdx);
    eng::DateTime start = At(startDate, kMorningHour);
    // Finds the first 09:00 inside the season. A start at 00:00 on the 5th gives the 5th at 09:00;
    // a start at 12:00 gives the 6th.
    if (start < startDate) {
        start = start.AddDays(1);
    }
    eng::DateTime end = At(endDate, kMorningHour);
    // Finds the last 09:00 strictly before the end: an end at 00:00 or exactly 09:00 on the 20th
    // gives the 19th, an end at 12:00 the 20th.
    if (end >= endDate) {
        end = end.AddDays(-1);
    }
    switch (static_cast<Push>(pushType)) {
    case Push::SEASONAL_START:
        return start;
    case Push::SEASONAL_SECOND_DAY:
        return start.AddDays(1);
    case Push::SEASONAL_END:
        return end;
    default:
        // The earliest date there is lies below the allowed fire times, so RegisterSeasonalPush
        // would drop it.
        return eng::DateTime::MinValue();
    }
}

std::vector<eng::DateTime> PluginSystem::RegisterSeasonalPush() {
    std::vector<eng::DateTime> dates;
    GameRoot& root = Root();
    const Tables* tables = Tables::Instance();
    if (tables == nullptr || !root.SeasonalSystem().IsContentsOpen()) {
        return dates;
    }
    const Table<Seasonal_DateData>* seasons = tables->GetTable<Seasonal_DateData>();
    if (seasons == nullptr) {
        return dates;
    }
    const eng::DateTime now = TimeSystem::GetCurTime();
    const eng::DateTime earliestAllowed = now.AddSeconds(kMinPushSeconds);
    // Each type gets at most one push: the nearest allowed time over all seasons. Times already
    // past fail the earliest-time test, and on a tie the first row stays.
    for (const Push type : {Push::SEASONAL_START, Push::SEASONAL_SECOND_DAY, Push::SEASONAL_END}) {
        const LocalPushData* row = PushRow(static_cast<int>(type));
        if (row == nullptr) {
            continue;
        }
        bool found = false;
        eng::DateTime best;
        int bestSeason = 0;
        for (size_t i = 0; i < seasons->RowCount(); ++i) {
            const auto* season = static_cast<const Seasonal_DateData*>(seasons->RowAt(i));
            const eng::DateTime when = GetSeasonalPushTime(static_cast<int>(type), season->_index);
            if (when >= earliestAllowed && (!found || when < best)) {
                found = true;
                best = when;
                bestSeason = season->_index;
            }
        }
        if (!found) {
            continue;
        }
        const Seasonal_ThemeData* theme = root.SeasonalSystem().GetSeasonThemeInfo(bestSeason);
        const std::string themeName = theme != nullptr ? LocalizeExtention::GetString(Texts(), theme->_name) : "";
        const std::string title = LocalizeExtention::GetFormat(Texts(), row->_title, {eng::FormatArg(themeName)});
        SchedulePushAt(row->_index, best, now, title, LocalizeExtention::GetString(Texts(), row->_desc));
        // Stored without the time of day, because RegisterDailyPush compares whole dates.
        dates.push_back(best.Date());
    }
    return dates;
}

void PluginSystem::RegisterDailyPush(const std::vector<eng::DateTime>& seasonalDates) {
    const eng::DateTime now = TimeSystem::GetCurTime();
    const LocalPushData* morning = PushRow(static_cast<int>(Push::DAILY_MORNING));
    const LocalPushData* evening = PushRow(static_cast<int>(Push::DAILY_EVENING));
    // Begins with tomorrow, so even just before midnight the nearest push is over nine hours off
    // and no minimum check is needed.
    for (int day = 1; day <= 3; ++day) {
        const eng::DateTime date = now.Date().AddDays(day);
        const bool seasonal = std::find(seasonalDates.begin(), seasonalDates.end(), date) != seasonalDates.end();
        // Only the morning push gives way, since the seasonal one fires at the same 09:00. Paused
        // on the 4th with a seasonal push on the 5th, the evening pushes go out on the 5th, 6th
        // and 7th, the morning ones on the 6th and 7th.
        if (morning != nullptr && !seasonal) {
            SchedulePushAt(morning->_index, At(date, kMorningHour), now,
                           LocalizeExtention::GetString(Texts(), morning->_title),
                           LocalizeExtention::GetString(Texts(), morning->_desc));
        }
        if (evening != nullptr) {
            SchedulePushAt(evening->_index, At(date, kEveningHour), now,
                           LocalizeExtention::GetString(Texts(), evening->_title),
                           LocalizeExtention::GetString(Texts(), evening->_desc));
        }
    }
}
