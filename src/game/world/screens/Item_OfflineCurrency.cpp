/*
 * Fills one offline-reward row with a facility's income under two multipliers. SetInfo works out
 * the base income and hands it to SetAmounts, which callers can also use directly; both columns
 * share one icon and are formatted by AmountText.
 */
#include "game/world/screens/Item_OfflineCurrency.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/rules/FacilitySystem.h"

namespace {

constexpr int kChapel = static_cast<int>(FacilitySystem::FacilityType::Chapel);
constexpr int kCohesionCap = 100;

} // namespace

void Item_OfflineCurrency::Serialize(eng::Fields& f) {
    f.Field("img_Icon", img_Icon);
    f.Field("img_IconNext", img_IconNext);
    f.Field("obj_Arrow", obj_Arrow);
    f.Field("text_Value", text_Value);
    f.Field("text_ValueNext", text_ValueNext);
}

std::string Item_OfflineCurrency::AmountText(int facilityIdx, const eng::BigInteger& amount) {
    if (facilityIdx == kChapel) {
        // The cap affects only the text: 250 reads "100%" and 40 reads "40%".
        const eng::BigInteger shown = amount > kCohesionCap ? eng::BigInteger(kCohesionCap) : amount;
        return VsUtility::CalculateMoneyToStringKMBT(shown, true) + "%";
    }
    return VsUtility::CalculateMoneyToStringKMBT(amount, true);
}

void Item_OfflineCurrency::SetInfo(int facilityIdx, int diffTime, int rewardMultiple, int nextMultiple) {
    GameRoot& root = Root();
    SetAmounts(facilityIdx, root.FacilitySystem().GetValuePerSec(facilityIdx, diffTime, true), rewardMultiple,
               nextMultiple);
}

// Each multiplier applies to the uncapped base, so a Chapel base of 60 with multipliers 1 and 2
// shows "60%" and "100%". Missing images or texts are skipped one by one, and the facility index
// is stored either way.
void Item_OfflineCurrency::SetAmounts(int facilityIdx, const eng::BigInteger& base, int rewardMultiple,
                                      int nextMultiple) {
    facilityIdx_ = facilityIdx;
    eng::Sprite* icon = ProjectUtility::GetFacilityValueIcon(facilityIdx, false);
    if (eng::Image* image = img_Icon.Get()) {
        image->SetSprite(icon);
    }
    if (eng::Image* image = img_IconNext.Get()) {
        image->SetSprite(icon);
    }
    if (eng::Text* text = text_Value.Get()) {
        text->SetText(AmountText(facilityIdx, base * eng::BigInteger(rewardMultiple)));
    }
    if (eng::Text* text = text_ValueNext.Get()) {
        text->SetText(AmountText(facilityIdx, base * eng::BigInteger(nextMultiple)));
    }
}
