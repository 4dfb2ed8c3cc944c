/*
 * Looks things up for the screens by their index: pictures, names, the currency a facility or
 * merge item stands for, what the player can afford or has bought, and store prices. Pictures take
 * two steps, a name from GameIconNames and then the sprite from GetSprite, except sniper weapons,
 * which the root's SniperSystem supplies. Table rows come from Row and TableOf, the player's
 * holdings from Data, and prices from the root's store. A missing root, row or player data is met
 * with a fallback value, such as null, an empty string or 0, rather than an error.
 */
#include "game/root/ProjectUtility.h"

#include "game/framework/AtlasManager.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtilityLookups.h"
#include "game/root/Root.h"
#include "game/root/StorePrice.h"
#include "game/shop/rules/InAppPurchaseManager.h"
#include "game/sniper/rules/SniperSystem.h"

#include <algorithm>
#include <charconv>
#include <optional>

using project_utility::Data;
using project_utility::Row;
using project_utility::TableOf;

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

// The facilities whose yield is fixed whatever their row says.
constexpr int kGateFacility = 1;
constexpr int kChapelFacility = 2;
constexpr int kCreaturesFacility = 4;
constexpr int kAltarFacility = 5;
constexpr int kLuckySlotFacility = 10;
// The "no value" mark of a skill's level lists.
constexpr int kNoValue = -1;

// A list entry as the skill texts show it: empty for a missing entry or the "no value" mark -1.
template <class List>
std::string Entry(const List& list, size_t i) {
    if (i >= list.size() || list[i] == kNoValue) {
        return {};
    }
    return eng::Format("{0}", list[i]);
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// Pictures

eng::Sprite* ProjectUtility::GetSprite(const std::optional<SpriteName>& name) {
    // Asking the manager before start-up made one would create an empty one that never loads.
    if (!name || name->name.empty() || !AtlasManager::HasInstance()) {
        return nullptr;
    }
    return AtlasManager::Instance()->GetSprite(name->atlas, name->name);
}

eng::Sprite* ProjectUtility::GetRewardIcon(int rewardType, int rewardIdx) {
    // Weapon icons skip GameIconNames and GetSprite, so they depend on the root being there and
    // not on the AtlasManager check.
    if (rewardType == static_cast<int>(RewardType::SniperWeapon)) {
        // A look-up: screens built on their own and tools ask for pictures without a root, and get none.
        GameRoot* root = GameRoot::Instance();
        return root != nullptr ? root->SniperSystem().GetWeaponIcon(rewardIdx) : nullptr;
    }
    return GetSprite(GameIconNames::RewardIcon(rewardType, rewardIdx));
}

eng::Sprite* ProjectUtility::GetCurrencyIcon(int currencyIdx) {
    return GetSprite(GameIconNames::CurrencyIcon(currencyIdx));
}

eng::Sprite* ProjectUtility::GetFacilityIcon(int facilityIdx) {
    return GetSprite(GameIconNames::FacilityIcon(facilityIdx));
}

eng::Sprite* ProjectUtility::GetFacilityValueIcon(int facilityIdx, bool isChangeImg) {
    return GetSprite(GameIconNames::FacilityValueIcon(facilityIdx, isChangeImg));
}

eng::Sprite* ProjectUtility::GetFeedIcon() {
    return GetSprite(GameIconNames::FeedIcon());
}

eng::Sprite* ProjectUtility::GetSkillIcon(int skillIdx) {
    return GetSprite(GameIconNames::SkillIcon(skillIdx));
}

eng::Sprite* ProjectUtility::GetSkillTypeBg(int skillType) {
    return GetSprite(GameIconNames::SkillTypeBg(skillType));
}

eng::Sprite* ProjectUtility::GetManagerIcon(int managerIdx) {
    return GetSprite(GameIconNames::ManagerIcon(managerIdx));
}

eng::Sprite* ProjectUtility::GetManagerCardGradeBG(int grade, bool isLock, E_MANAGER_CARD_BGTYPE bgType) {
    return GetSprite(GameIconNames::ManagerCardGradeBG(grade, isLock, static_cast<int>(bgType)));
}

eng::Sprite* ProjectUtility::GetManagerGradeTag(int grade) {
    return GetSprite(GameIconNames::ManagerGradeTag(grade));
}

eng::Sprite* ProjectUtility::GetManagerInfoGradeTag(int grade) {
    return GetSprite(GameIconNames::ManagerInfoGradeTag(grade));
}

eng::Sprite* ProjectUtility::GetManagerCardIcon(int grade) {
    return GetSprite(GameIconNames::ManagerCardIcon(grade));
}

eng::Sprite* ProjectUtility::GetSeasonalBoxIcon(int boxIdx) {
    // The box's own picture wins, and the fallback is asked for only when none came back. The
    // fallback needs the AtlasManager as well, so the result can still be null.
    if (eng::Sprite* own = GetRewardIcon(RewardType::SeasonalBox, boxIdx)) {
        return own;
    }
    return GetSprite(GameIconNames::SeasonalBoxFallbackIcon(boxIdx));
}

eng::Sprite* ProjectUtility::GetSeasonalBoxArt(int boxIdx, std::string_view partName) {
    return GetSprite(GameIconNames::SeasonalBoxArt(boxIdx, partName));
}

namespace {

// Turns a list of names into sprites of the same count and order. A picture that can't be found
// stays in the list as null, so positions still match the names and callers must check each entry.
// No list at all gives an empty vector.
std::vector<eng::Sprite*> Sprites(const std::optional<std::vector<SpriteName>>& names) {
    std::vector<eng::Sprite*> out;
    if (names) {
        for (const SpriteName& name : *names) {
            out.push_back(ProjectUtility::GetSprite(name));
        }
    }
    return out;
}

} // namespace

std::vector<eng::Sprite*> ProjectUtility::GetSpawnerCreatureIcon(int spawnerIdx) {
    return Sprites(GameIconNames::SpawnerCreatureIcons(spawnerIdx));
}

std::vector<eng::Sprite*> ProjectUtility::GetSpawnerTapCreatureIcons(int spawnerIdx) {
    return Sprites(GameIconNames::SpawnerTapCreatureIcons(spawnerIdx));
}

// ---------------------------------------------------------------------------------------------------------------
// Names

std::string ProjectUtility::GetCurrencyName(int currencyID) {
    const CurrencyData* row = Row<CurrencyData>(currencyID);
    return row != nullptr ? GetLocal(row->_currency_name) : std::string();
}

std::string ProjectUtility::GetFacilityName(int facilityIdx) {
    const Facility_InfoData* row = Row<Facility_InfoData>(facilityIdx);
    return row != nullptr ? GetLocal(row->_facility_title) : std::string();
}

std::string ProjectUtility::GetSkillTypeName(int skillType) {
    // The key is built from the number: type 3 reads str_skill_type_3, so a new skill type needs a
    // string under that pattern.
    return GetLocal("str_skill_type_" + std::to_string(skillType));
}

// Fills the skill's pattern by position: {0} is the apply time, {1} the percent and {2} the value
// at the given level. The translated patterns rely on this order, so it can't change without them.
std::string ProjectUtility::GetSkillDesc(int skillIdx, int skillLevel, bool isShort) {
    const Manager_Skill_InfoData* skill = Row<Manager_Skill_InfoData>(skillIdx);
    if (skill == nullptr) {
        return {};
    }
    // Levels past either end of the table read its first or last level.
    const int last = std::max(static_cast<int>(skill->_value.size()) - 1, 0);
    // Levels count from 1 and entries from 0: with five values, level 1 reads entry 0 and level 9
    // is held at entry 4. The length of _value sets the limit for all three lists; where another
    // list is shorter, Entry writes an empty text. An empty _value gives a last index of 0, not
    // -1, because std::clamp needs its lower bound to be no greater than its upper one.
    const size_t i = static_cast<size_t>(std::clamp(skillLevel - 1, 0, last));
    return GetLocalFormat(isShort ? skill->_desc_short : skill->_desc,
                          {Entry(skill->_apply_time, i), Entry(skill->_percent, i), Entry(skill->_value, i)});
}

std::string ProjectUtility::GetToastCostText(int currencyIdx) {
    return GetLocalFormat("str_toast_no_cost", {GetCurrencyName(currencyIdx)});
}

// ---------------------------------------------------------------------------------------------------------------
// Currencies of things

ProjectUtility::CurrencyID ProjectUtility::GetFacilityCurrencyID(int facilityIdx) {
    // The fixed facilities are settled before the table is touched, so their answer holds even
    // when no row is loaded, and editing their _gain_currency_idx doesn't change it.
    switch (facilityIdx) {
    case kGateFacility:
    case kChapelFacility:
        return CurrencyID::Cohesion;
    case kCreaturesFacility:
    case kAltarFacility:
        return CurrencyID::Contract;
    case kLuckySlotFacility:
        return CurrencyID::LuckyCoin;
    default:
        break;
    }
    const Facility_InfoData* row = Row<Facility_InfoData>(facilityIdx);
    return row != nullptr ? static_cast<CurrencyID>(row->_gain_currency_idx) : CurrencyID::None;
}

// Goes from a currency to a facility: returns the _idx of the first row, in table order, that
// yields the currency, or -1 when there is none. It reads the rows alone, so the fixed yields in
// GetFacilityCurrencyID play no part here.
int ProjectUtility::GetCurrencyIdxByFacilityIdx(int currencyID) {
    if (const Table<Facility_InfoData>* table = TableOf<Facility_InfoData>()) {
        for (const Facility_InfoData& row : table->mDataList) {
            if (row._gain_currency_idx == currencyID) {
                return row._idx;
            }
        }
    }
    return -1;
}

ProjectUtility::CurrencyID ProjectUtility::GetMergeItemCurrencyID(int mergeItemType) {
    switch (static_cast<ConfigEnums::E_MERGE_ITEM_TYPE>(mergeItemType)) {
    case ConfigEnums::E_MERGE_ITEM_TYPE::EMERALD:
        return CurrencyID::Emerald;
    case ConfigEnums::E_MERGE_ITEM_TYPE::RUBY:
        return CurrencyID::Ruby;
    // The merge item called a gem is held as Cash, the same currency CheckCost counts as gems.
    case ConfigEnums::E_MERGE_ITEM_TYPE::GEM:
        return CurrencyID::Cash;
    default:
        return CurrencyID::None;
    }
}

// Follows the mapping above: an item type given a currency there counts as a jewel here with no
// further change.
bool ProjectUtility::IsMergeItemJewel(int mergeItemType) {
    return GetMergeItemCurrencyID(mergeItemType) != CurrencyID::None;
}

// ---------------------------------------------------------------------------------------------------------------
// Costs and the shop

bool ProjectUtility::CheckCost(int costType, int costIdx, const eng::BigInteger& costValue) {
    constexpr int kCurrencyCost = 1;
    // Any other kind of cost is refused, whatever the player holds. This is a check alone: nothing
    // is deducted.
    if (costType != kCurrencyCost) {
        return false;
    }
    UserDataSystem* data = Data();
    if (costIdx == static_cast<int>(CurrencyID::Cash)) {
        // Gems sit on the player data itself, while the other currencies belong to the current
        // mode's stage data, so gems can be checked with no mode running.
        const int32_t gems = data != nullptr ? data->Cash.Value() : 0;
        // Compared as big integers, so a cost beyond the 32-bit range isn't cut down before the
        // comparison.
        return eng::BigInteger(gems) >= costValue;
    }
    // A currency the mode doesn't hold (or no loaded data at all) counts as 0.
    const eng::BigInteger held =
        data != nullptr && data->CurMode != nullptr ? data->CurMode->StageData.GetCurrency(costIdx) : eng::BigInteger();
    // A cost of 0 passes even with nothing loaded, since 0 >= 0.
    return held >= costValue;
}

// Picks the smallest gem pack that covers the need. If the packs held 100, 500 and 1200 gems, a
// need of 300 would skip the first, take the 500 and keep it, since 1200 isn't smaller. When no
// pack is big enough, or no row is loaded, the answer is the fallback pack.
int ProjectUtility::FindGemShopIdx(int needGem) {
    constexpr int kFirstGemPack = 1;
    constexpr int kLastGemPack = 6;
    constexpr int kFallbackPack = 4;
    int best = kFallbackPack;
    int bestGems = 0;
    bool found = false;
    for (int key = kFirstGemPack; key <= kLastGemPack; ++key) {
        const Shop_InfoData* row = Row<Shop_InfoData>(key);
        // A pack without a reward has no gem count to read, and front() on an empty list is
        // undefined.
        if (row == nullptr || row->_reward_value.empty()) {
            continue;
        }
        const int gems = row->_reward_value.front();
        // The strict comparison keeps the earlier pack when two hold the same number of gems, and
        // no order by size is needed in the table.
        if (gems >= needGem && (!found || gems < bestGems)) {
            found = true;
            best = row->_index;
            bestGems = gems;
        }
    }
    return best;
}

int ProjectUtility::GetBuyInappCount(std::string_view product_id) {
    // Without loaded player data nothing counts as bought, so IsBuyInappCheck answers false as
    // well.
    UserDataSystem* data = Data();
    return data != nullptr ? data->GetInappBuy(product_id) : 0;
}

int ProjectUtility::GetBuyInappCount(int shopIdx) {
    UserDataSystem* data = Data();
    return data != nullptr ? data->GetInappBuy(shopIdx) : 0;
}

bool ProjectUtility::IsBuyInappCheck(std::string_view product_id) {
    return GetBuyInappCount(product_id) > 0;
}

// Answers by the row's product id, not by the count kept under the shop index. An entry without a
// product id therefore never counts as bought.
bool ProjectUtility::IsBuyInappCheck(int packageIdx) {
    const Shop_InfoData* row = Row<Shop_InfoData>(packageIdx);
    return row != nullptr && !row->_product_id.empty() && IsBuyInappCheck(row->_product_id);
}

// ---------------------------------------------------------------------------------------------------------------
// Store prices

namespace {

// What the store says about a product.
struct StoreProduct {
    std::string localizedPriceString; // "$4.99"
    std::string localizedPrice;       // the price as a decimal number, "4.99"
};

// Through the root's store, once it is connected and knows the product.
std::optional<StoreProduct> FindProduct(std::string_view product_id) {
    // A look-up: prices are also written without a root (no store, the table's price).
    GameRoot* root = GameRoot::Instance();
    InAppPurchaseManager* store = root != nullptr ? root->InAppPurchaseManager() : nullptr;
    // A missing root, a missing store and an unknown product all end in the same empty answer, so
    // callers have one case to handle.
    const std::optional<sdk::StoreProduct> product =
        store != nullptr ? store->GetProduct(std::string(product_id)) : std::nullopt;
    if (!product) {
        return std::nullopt;
    }
    char text[32];
    // std::to_chars ignores the locale, so the decimal mark is a point on every device. It writes
    // no closing zero, which is why the string is built from the start and end pointers.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, product->localizedPrice);
    // The end pointer marks a finished text only when the conversion succeeded, so a failure falls
    // back to "0".
    return StoreProduct{product->localizedPriceString, ec == std::errc() ? std::string(text, end) : std::string("0")};
}

} // namespace

// The store's own text is passed on unchanged. An empty string means there is no store price, and
// the caller has to choose what to show instead.
std::string ProjectUtility::GetInappPrice(std::string_view product_id) {
    const std::optional<StoreProduct> product = FindProduct(product_id);
    return product ? product->localizedPriceString : std::string();
}

// Works out the price before the discount in two steps: StorePrice::BeforeSale starts from the
// plain decimal price and the percentage, then StorePrice::ShownLike dresses the result like the
// store's text. The arithmetic never has to read a number out of "$4.99".
std::string ProjectUtility::GetInappPrice_Before(std::string_view product_id, int salePercent) {
    const std::optional<StoreProduct> product = FindProduct(product_id);
    if (!product) {
        return {};
    }
    // Beside the price the store shows, in the store's own way of writing it (its currency sign and marks).
    const std::string before = StorePrice::BeforeSale(product->localizedPrice, salePercent);
    // An empty result from BeforeSale is returned as it is, so ShownLike is given a number to
    // write each time it is called.
    return before.empty() ? before : StorePrice::ShownLike(product->localizedPriceString, before);
}
