#pragma once

#include "sdk/InstalledApps.h"

#include <set>
#include <string>

namespace gametest {

// The apps a test says are installed.
class FakeInstalledApps final : public sdk::InstalledApps {
public:
    bool IsInstalled(const std::string& packageId) override { return installed.count(packageId) != 0; }
    std::set<std::string> installed;
};

} // namespace gametest
