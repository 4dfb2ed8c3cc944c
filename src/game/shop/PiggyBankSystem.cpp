/*
 * Loads the piggy bank's five gem amounts from the Define values, with 0 as the fallback for each;
 * if there are no tables yet, the amounts keep their current values.
 */
#include "game/shop/PiggyBankSystem.h"

#include "game/framework/Tables.h"

void PiggyBankSystem::Init() {
    const Tables* tables = Tables::Instance();
    if (tables == nullptr) {
        return;
    }
    piggy_bank_gem_used_01 = tables->GetDefineValue("piggy_bank_gem_used_01", 0);
    piggy_bank_gem_used_02 = tables->GetDefineValue("piggy_bank_gem_used_02", 0);
    piggy_bank_gem_used_03 = tables->GetDefineValue("piggy_bank_gem_used_03", 0);
    piggy_bank_gem_used_04 = tables->GetDefineValue("piggy_bank_gem_used_04", 0);
    piggy_bank_gem_used_05 = tables->GetDefineValue("piggy_bank_gem_used_05", 0);
}
