/*
 * Loads the two ad-skip settings from the Define table at Init, turning a negative entry into 0
 * with a warning that names the key.
 */
#include "game/ads/AdsSystem.h"

#include "engine/base/Log.h"
#include "game/framework/Tables.h"

#include <string>

namespace {

int NotNegative(const char* key, int value) {
    if (value >= 0) {
        return value;
    }
    eng::Log::Warning(std::string("[AdsSystem] Define ") + key + " is " + std::to_string(value) + "; 0 is used");
    return 0;
}

} // namespace

void AdsSystem::Init() {
    const Tables* tables = Tables::Instance();
    // Without tables both settings keep the values they had, 0 by default.
    if (tables == nullptr) {
        return;
    }
    rankup_ad_skip_count = NotNegative("rankup_ad_skip_count", tables->GetDefineValue("rankup_ad_skip_count", 0));
    rankup_ad_skip_value = NotNegative("rankup_ad_skip_value", tables->GetDefineValue("rankup_ad_skip_value", 0));
}
