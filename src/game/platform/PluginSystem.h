#pragma once

#include "game/ads/VsAdxProp.h"
#include "game/platform/VsPlatformLoginProp.h"
#include "game/root/GameSystem.h"

#include <functional>
#include <vector>

class VsAnalyticsProp;

// Starts and forwards to the platform services (analytics, sign-in, ads, notifications, cloud save).
class PluginSystem : public GameSystem {
public:
    // Start-up: starts the platform services, from the root's start routine (it is not one of InitGameSystem's).
    // On the desktop only analytics and sign-in exist.
    void Init() override;
    // Starts the ad network (its consent step) and runs InitAction once it is up: at once when it is up
    // already. Requests made while it starts are kept and run then too, in order.
    void InitAdx(std::function<void()> InitAction = {});
    bool IsAdxReady() const { return initAdx; }
    // Per frame, from the root.
    void Update() { LoginProp.Update(); }
    // Both directions, from the root's pause handler; on pause the local notifications would be scheduled.
    void OnApplicationPause(bool value) override;

    bool IsInit() const { return init_; }

    VsPlatformLoginProp LoginProp;
    // Rewarded and interstitial ads.
    VsAdxProp ADProp;
    // The analytics wrapper of the running engine (null without one).
    static VsAnalyticsProp* AnalyticsProp();

private:
    // On the main thread once the network's consent step is done.
    void OnAdxStarted();

    bool init_ = false;
    bool initAdx = false;
    bool isInitAdxInProgress = false;
    std::vector<std::function<void()>> adxActions_;
};
