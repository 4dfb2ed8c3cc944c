#pragma once

#include <string>

// Whether another of the maker's games is installed on the device.
class AppInstaller {
public:
    // False for an empty id and for one with characters outside [A-Za-z0-9._].
    static bool IsAppInstalled(const std::string& packageId);
    static bool CheckAndroidAppInstalled(const std::string& packageId);
};
