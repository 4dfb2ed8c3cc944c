#include "game/platform/rules/AppInstaller.h"

#include "sdk/InstalledApps.h"
#include "sdk/PlatformServices.h"

#include <algorithm>

bool AppInstaller::IsAppInstalled(const std::string& packageId) {
    if (packageId.empty()) {
        return false;
    }
    return CheckAndroidAppInstalled(packageId);
}

bool AppInstaller::CheckAndroidAppInstalled(const std::string& packageId) {
    // The id names a file on the desktop: nothing that could leave the applications folder gets that far.
    const bool plain = !packageId.empty() && std::all_of(packageId.begin(), packageId.end(), [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
    return plain && sdk::PlatformServices::Apps().IsInstalled(packageId);
}
