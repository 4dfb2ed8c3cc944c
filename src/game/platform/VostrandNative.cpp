/*
 * Passes on the platform's locale code and cuts the build number from the app version.
 */
#include "game/platform/VostrandNative.h"

#include "engine/platform/DeviceInfo.h"
#include "sdk/DeviceLocale.h"
#include "sdk/PlatformServices.h"

std::string VostrandNative::getLocaleCode() {
    return sdk::PlatformServices::Locale().GetLocaleCode();
}

std::string VostrandNative::getBuildNumber() {
    const std::string version = eng::DeviceInfo::AppVersion();
    // "1.4.27" gives "27"; a version without a dot gives an empty string.
    const size_t dot = version.rfind('.');
    return dot == std::string::npos ? std::string() : version.substr(dot + 1);
}
