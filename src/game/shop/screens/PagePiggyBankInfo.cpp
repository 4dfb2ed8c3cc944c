/*
 * Writes the six fill amounts of PiggyBankSystem into the page's texts, reading them anew before
 * each show.
 */
#include "game/shop/screens/PagePiggyBankInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/screens/ShopViews.h"

#include <string>

void PagePiggyBankInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("list_Values", list_Values);
}

void PagePiggyBankInfo::OnShowBefore() {
    UIBase::OnShowBefore();
    GameRoot& root = Root();
    const PiggyBankSystem& piggy = root.PiggyBankSystem();
    const int values[] = {piggy.piggy_bank_gem_used_01, piggy.piggy_bank_gem_used_02, piggy.piggy_bank_gem_used_03,
                          piggy.piggy_bank_gem_used_04, piggy.piggy_bank_gem_used_05, piggy.piggy_bank_gem_used_06};
    // The shorter list sets the end: four texts take the first four amounts, and with eight the
    // last two stay as they were. An amount of 5 reads "+5".
    for (std::size_t i = 0; i < list_Values.size() && i < std::size(values); ++i) {
        ShopViews::SetText(list_Values[i], "+" + std::to_string(values[i]));
    }
}
