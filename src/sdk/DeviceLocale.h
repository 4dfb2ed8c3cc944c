#pragma once

#include <string>

namespace sdk {

// The device's language, as the phone's native bridge reports it ("en", "ko", ...).
class DeviceLocale {
public:
    virtual ~DeviceLocale() = default;
    // A lower-case language code; may be anything the device says, so callers check it.
    virtual std::string GetLocaleCode() = 0;
};

// The desktop locale: the language part of LC_ALL / LC_MESSAGES / LANG.
class SystemDeviceLocale final : public DeviceLocale {
public:
    std::string GetLocaleCode() override;
};

} // namespace sdk
