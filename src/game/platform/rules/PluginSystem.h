#pragma once

#include "engine/base/DateTime.h"
#include "engine/reactive/Subject.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/platform/rules/VsFirebaseDataProp.h"
#include "game/platform/rules/VsPlatformLoginProp.h"
#include "game/root/GameSystem.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class VsAnalyticsProp;

// Starts the platform services (ads, attribution, analytics, notifications), forwards the frame to sign-in, asks
// for store reviews and turns the running timers into local notifications when the game goes to the background.
class PluginSystem : public GameSystem {
public:
    // Pushes nearer than this are not worth a notification.
    static constexpr int kMinPushSeconds = 10;
    // The morning and evening hours of the daily and seasonal notifications, on the game clock.
    static constexpr int kMorningHour = 9;
    static constexpr int kEveningHour = 18;
    static constexpr double kReviewSeconds = 120.0;

    // Start-up, from the root's start routine (not one of InitGameSystem's).
    void Init() override;
    // Starts the ad network (its consent step) and runs InitAction once it is up: at once when it is up
    // already. Requests made while it starts are kept and run then too, in order.
    void InitAdx(std::function<void()> InitAction = {});
    bool IsAdxReady() const { return initAdx; }
    // Per frame, from the root.
    void Update() {
        LoginProp.Update();
        DataProp.Update();
    }
    // Both directions, from the root's pause handler: going away schedules the notifications.
    void OnApplicationPause(bool pause) override;
    // Asks for a store review: the in-app flow with the ticket from start-up, else the store page.
    void StartReview();

    bool IsInit() const { return init_; }
    // The store gave a review ticket at start that no review has used yet.
    bool HasReviewTicket() const { return playReviewInfo_; }
    bool IsInitFacebook() const { return isInitFacebook_; }
    bool IsInitFirebase() const { return isInitFirebase_; }
    bool IsInitAppsflyer = false;
    bool onReview = false;
    // Every pause (true) and resume (false) once start-up has finished: screens waiting for the player's
    // return from another app listen here.
    eng::Subject<bool> ApplicationPauseChanged;

    // The attribution service answered a request.
    void AppsFlyerOnRequestResponse(int statusCode);

    // The notification steps of the pause, on the game clock.
    std::vector<eng::DateTime> RegisterSeasonalPush();
    void RegisterDailyPush(const std::vector<eng::DateTime>& seasonalDates);
    eng::DateTime GetSeasonalPushTime(int pushType, int seasonIdx) const;
    // The timer rows (1 to 7): each row's remaining seconds as its source gives them (index = row).
    struct TimerPushSources {
        std::array<int64_t, 8> remainSeconds{};
        int tradeBuyItemCount = 0;
    };
    TimerPushSources GetTimerPushSources() const;
    void RegisterTimerPush(const TimerPushSources& sources);

    // Whether events may go straight to each analytics back end. Before the platform start (tools, tests
    // without a start-up) nothing is waited for.
    static bool IsFirebaseReady();
    static bool IsAppsflyerReady();

    VsPlatformLoginProp LoginProp;
    // The cloud save document.
    VsFirebaseDataProp DataProp;
    // Rewarded and interstitial ads.
    VsAdxProp ADProp;
    // The analytics wrapper of the running engine (null without one).
    static VsAnalyticsProp* AnalyticsProp();

private:
    // On the main thread once the network's consent step is done: the ad wrapper, then attribution.
    void OnAdxStarted();
    void StartAttribution();
    // The social SDK's start; its hide callback pauses the game while the SDK covers it.
    void StartSocial();
    void OnSocialHide(bool shown);
    void SchedulePushAt(int index, eng::DateTime when, eng::DateTime now, const std::string& title,
                        const std::string& desc);

    bool init_ = false;
    bool initAdx = false;
    bool isInitAdxInProgress = false;
    bool isInitFirebase_ = false;
    bool isInitFacebook_ = false;
    bool playReviewInfo_ = false;
    // The time scale from before the social SDK covered the game; put back when it is shown again.
    std::optional<float> scaleBeforeHide_;
    std::vector<std::function<void()>> adxActions_;
};
