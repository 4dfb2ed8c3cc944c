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
    if (tables == nullptr) {
        return;
    }
    rankup_ad_skip_count = NotNegative("rankup_ad_skip_count", tables->GetDefineValue("rankup_ad_skip_count", 0));
    rankup_ad_skip_value = NotNegative("rankup_ad_skip_value", tables->GetDefineValue("rankup_ad_skip_value", 0));
    auto read = [tables](const char* key) { return NotNegative(key, tables->GetDefineValue(key, 0)); };
    currency_contract_ad_apply_1_value = read("currency_contract_ad_apply_1_value");
    currency_facility_ad_apply_1_value = read("currency_facility_ad_apply_1_value");
    currency_facility_ad_apply_chapter_a = read("currency_facility_ad_apply_chapter_a");
    currency_facility_ad_apply_chapter_a_value = read("currency_facility_ad_apply_chapter_a_value");
    currency_facility_ad_apply_chapter_b = read("currency_facility_ad_apply_chapter_b");
    currency_facility_ad_apply_chapter_b_value = read("currency_facility_ad_apply_chapter_b_value");
}
