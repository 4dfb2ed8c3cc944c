/*
 * Only logs that the player stays signed out.
 */
#include "game/platform/VsPlatformLoginProp.h"

#include "engine/base/Log.h"

void VsPlatformLoginProp::InitPlatformLogin() {
    eng::Log::Info("[Login] no platform account on this device; playing signed out");
}
