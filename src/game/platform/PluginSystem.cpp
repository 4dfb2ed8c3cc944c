#include "game/platform/PluginSystem.h"

#include "game/platform/VsAnalyticsProp.h"

void PluginSystem::Init() {
    init_ = true;
}

void PluginSystem::InitAdx(std::function<void()> InitAction) {
    adxReady_ = true;
    if (InitAction) {
        InitAction();
    }
}

void PluginSystem::OnApplicationPause(bool /*value*/) {
    // Local notifications are scheduled here once the desktop shows any.
}

VsAnalyticsProp* PluginSystem::AnalyticsProp() {
    return VsAnalyticsProp::Current();
}
