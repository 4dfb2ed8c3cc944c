/*
 * Answers the locale query with the engine's device language, passed on unchanged.
 */
#include "sdk/DeviceLocale.h"

#include "engine/platform/DeviceInfo.h"

namespace sdk {

std::string SystemDeviceLocale::GetLocaleCode() {
    return eng::DeviceInfo::Language();
}

} // namespace sdk
