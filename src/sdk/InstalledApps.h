#pragma once

#include <string>

namespace sdk {

// Which other apps the device has installed, by package id.
class InstalledApps {
public:
    virtual ~InstalledApps() = default;
    virtual bool IsInstalled(const std::string& packageId) = 0;
};

// The desktop: an app is installed when a desktop entry "<package id>.desktop" is in one of the XDG
// applications folders ($XDG_DATA_HOME, else ~/.local/share; then $XDG_DATA_DIRS, else /usr/local/share and
// /usr/share).
class DesktopInstalledApps final : public InstalledApps {
public:
    bool IsInstalled(const std::string& packageId) override;
};

} // namespace sdk
