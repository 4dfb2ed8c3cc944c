/*
 * Starts the ad network once and holds callers' actions until it is up. InitAdx runs an action,
 * queues it or begins the start, depending on two flags; OnAdxStarted then sets the flags and
 * empties the queue.
 */
#include "game/platform/PluginSystem.h"

#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "game/platform/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/MainThreadDispatcher.h"
#include "sdk/AdNetwork.h"
#include "sdk/PlatformServices.h"

#include <string>
#include <utility>

void PluginSystem::Init() {
    init_ = true;
}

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
    // Checked after queuing, so a caller who arrives during the start is still served by it.
    if (isInitAdxInProgress) {
        return;
    }
    isInitAdxInProgress = true;
    std::string appId;
    if (eng::Engine* engine = eng::Engine::Current()) {
        nlohmann::json json;
        std::string error;
        if (engine->Service<eng::AssetService>().TryLoadSettings("AdNetwork", json, error) && json.is_object()) {
            appId = json.value("appId", std::string());
        }
    }
    // The network answers on any thread.
    sdk::PlatformServices::Ads().Start(appId, [] {
        // The flags and the queue have no lock, so the answer moves to the main thread first. The
        // root is looked up there, as it may be gone by then.
        MainThreadDispatcher::Enqueue([] {
            if (GameRoot* root = GameRoot::Instance()) {
                root->PluginSystem().OnAdxStarted();
            }
        });
    });
}

void PluginSystem::OnAdxStarted() {
    if (initAdx) {
        return;
    }
    ADProp.Init();
    initAdx = true;
    isInitAdxInProgress = false;
    // Moved out before the loop: an action may call InitAdx again without touching the list being
    // walked.
    auto actions = std::move(adxActions_);
    adxActions_.clear();
    for (auto& action : actions) {
        action();
    }
}

void PluginSystem::OnApplicationPause(bool /*value*/) {
    // Local notifications are scheduled here once the desktop shows any.
}

VsAnalyticsProp* PluginSystem::AnalyticsProp() {
    return VsAnalyticsProp::Current();
}
