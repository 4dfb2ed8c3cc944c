/*
 * Turns game indices into sprite names by three routes: a name column of a table row, a name built
 * from the index itself, or a fixed name. Table lookups go through Row and, for most seasonal
 * data, through Seasonal; both give null when their source is absent, and the callers turn that
 * into no picture. No state is kept between calls, so an answer depends on the arguments, the
 * tables and the seasonal system. A returned name does not prove that the atlas holds such a
 * sprite.
 */
#include "game/root/GameIconNames.h"

#include "engine/base/Format.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

using RewardType = ConfigEnums::RewardType;
using Grade = ConfigEnums::E_MANAGER_GRADE;
using CardBg = ConfigEnums::E_MANAGER_CARD_BGTYPE;

// The four seasonal box kinds, and the art names of their pictures, by box index - 1.
constexpr std::array<std::string_view, 4> kBoxKinds = {"Box_Free", "Box_Nor", "Box_Rare", "Box_Pre"};
// Must stay parallel to kBoxKinds: SeasonalBoxArt finds a position in that array and reads the art
// name at the same position here, so a kind added or moved in one has to be added or moved in the
// other.
constexpr std::array<std::string_view, 4> kBoxArt = {"AD", "Nor", "Rare", "Pre"};

// Null covers three cases alike: no Tables instance, no table of this type, and no row with this
// key. Callers need a single check, but cannot tell an unknown index from tables that are not
// there.
template <class T>
const T* Row(int key) {
    const Tables* tables = Tables::Instance();
    const Table<T>* table = tables != nullptr ? tables->GetTable<T>() : nullptr;
    return table != nullptr ? table->GetData(key) : nullptr;
}

// Icon names are looked up by tools and by screens built on their own too, without a root.
SeasonalSystem* Seasonal() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr ? &root->SeasonalSystem() : nullptr;
}

// A row's sprite column; a blank cell is no picture.
std::optional<SpriteName> Named(Atlas atlas, const std::string& name) {
    if (name.empty()) {
        return std::nullopt;
    }
    return SpriteName{atlas, name};
}

// Pads with a leading zero to two digits, so prefix "Dynamic_Icon_Facility_" with 3 gives
// "Dynamic_Icon_Facility_03" and with 12 gives "Dynamic_Icon_Facility_12".
std::string TwoDigits(std::string_view prefix, int number) {
    return std::string(prefix) + eng::Format("{0:D2}", number);
}

// The merge items a spawner's taps can make; null without a spawner row.
const IntList* TapItems(int spawnerIdx) {
    const Spawner_InfoData* spawner = Row<Spawner_InfoData>(spawnerIdx);
    return spawner != nullptr ? &spawner->_spawner_tap_creature_idx : nullptr;
}

} // namespace

// The type decides what rewardIdx means: a currency, a table key, a seasonal index or, for skipped
// time, nothing at all. The cast accepts numbers outside the enum, and those end in the default
// case with no picture.
std::optional<SpriteName> GameIconNames::RewardIcon(int rewardType, int rewardIdx) {
    switch (static_cast<RewardType>(rewardType)) {
    case RewardType::Currency:
        return CurrencyIcon(rewardIdx);
    case RewardType::MergeItem:
        if (const auto* item = Row<Merge_Item_InfoData>(rewardIdx)) {
            return Named(Atlas::Atlas_UI_Merge, item->_icon);
        }
        return std::nullopt;
    case RewardType::MergeUnlock:
        if (const auto* unlock = Row<Merge_Unlock_InfoData>(rewardIdx)) {
            return Named(Atlas::Atlas_UI_Merge, unlock->_image);
        }
        return std::nullopt;
    case RewardType::Manager:
        if (const auto* manager = Row<Manager_InfoData>(rewardIdx)) {
            // The row is needed for its grade: managers share two card pictures here instead of
            // showing their own portrait, and every grade other than RARE takes the premium one.
            return SpriteName{Atlas::Atlas_UI_Dynamic, manager->_grade == static_cast<int>(Grade::RARE)
                                                           ? "Dynamic_Icon_Card_Normal"
                                                           : "Dynamic_Icon_Card_Premium"};
        }
        return std::nullopt;
    case RewardType::SeasonalManager:
        if (SeasonalSystem* seasonal = Seasonal()) {
            if (const Seasonal_Manager_InfoData* manager = seasonal->GetManagerInfo(rewardIdx)) {
                return Named(Atlas::Atlas_UI_Manager, manager->_icon);
            }
        }
        return std::nullopt;
    case RewardType::SeasonalFacility:
        // No row is looked up, so any index yields a name. The number is not padded: facility 3
        // gives "Dynamic_Icon_Seasonal_Facility_3", unlike the two-digit names of FacilityIcon.
        return SpriteName{Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Seasonal_Facility_" + std::to_string(rewardIdx)};
    case RewardType::SeasonalBox:
        if (SeasonalSystem* seasonal = Seasonal()) {
            // Two steps lead to the picture: the box's ratio row gives its type, and the type's
            // row gives the icon. A break at either step, or a blank icon, leaves the reward
            // without a picture.
            if (const Seasonal_Box_RatioData* box = seasonal->GetBoxInfo(rewardIdx)) {
                if (const auto* type = Row<Seasonal_Box_TypeData>(box->_box_type)) {
                    return Named(Atlas::Atlas_UI_DynamicShop, type->_icon);
                }
            }
        }
        return std::nullopt;
    case RewardType::SkipTime:
    case RewardType::SeasonalSkipTime:
        // Time given is drawn as a clock: a reward cell must never show an empty frame.
        return SpriteName{Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Time"};
    default:
        // Sniper weapons come as sprites from the sniper system; trades and the random seasonal rewards have
        // no picture of their own.
        return std::nullopt;
    }
}

std::optional<SpriteName> GameIconNames::CurrencyIcon(int currencyIdx) {
    if (currencyIdx <= 0) {
        return std::nullopt;
    }
    if (currencyIdx == static_cast<int>(ConfigEnums::CurrencyID::Cash)) {
        return SpriteName{Atlas::Atlas_UI_Common, "Common_Icon_Goods_Gem"};
    }
    // Only the sign of the index was checked, not whether such a currency exists. Currency 3
    // becomes "Dynamic_Icon_Currency_03".
    return SpriteName{Atlas::Atlas_UI_Dynamic, TwoDigits("Dynamic_Icon_Currency_", currencyIdx)};
}

SpriteName GameIconNames::FacilityIcon(int facilityIdx) {
    return {Atlas::Atlas_UI_Dynamic, TwoDigits("Dynamic_Icon_Facility_", facilityIdx)};
}

// Facilities with a fixed picture are answered first, without a table; the rest show the currency
// named in their row. isChangeImg matters only for kChapel and kLuckySlot, and all other
// facilities ignore it.
std::optional<SpriteName> GameIconNames::FacilityValueIcon(int facilityIdx, bool isChangeImg) {
    constexpr int kGate = 1;
    constexpr int kChapel = 2;
    constexpr int kCreatures = 4;
    constexpr int kLuckySlot = 10;
    switch (facilityIdx) {
    case kGate:
        return SpriteName{Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Vesk"};
    case kChapel:
        return SpriteName{Atlas::Atlas_UI_Dynamic, isChangeImg ? "Dynamic_Icon_Vesk" : "Dynamic_Icon_Currency_02"};
    case kCreatures:
        return SpriteName{Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Currency_03"};
    case kLuckySlot:
        if (isChangeImg) {
            return SpriteName{Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Time"};
        }
        // Without isChangeImg the slot has no special picture and goes on to the table lookup
        // below, like any ordinary facility.
        break;
    default:
        break;
    }
    const auto* facility = Row<Facility_InfoData>(facilityIdx);
    // Two things end in no picture here: a facility without a row, and a row whose gained currency
    // is 0 or below, which CurrencyIcon refuses.
    return facility != nullptr ? CurrencyIcon(facility->_gain_currency_idx) : std::nullopt;
}

SpriteName GameIconNames::FeedIcon() {
    return {Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Feed"};
}

std::optional<SpriteName> GameIconNames::SkillIcon(int skillIdx) {
    const auto* skill = Row<Manager_Skill_InfoData>(skillIdx);
    return skill != nullptr ? Named(Atlas::Atlas_UI_Dynamic, skill->_icon) : std::nullopt;
}

SpriteName GameIconNames::SkillTypeBg(int skillType) {
    // Critical damage wears the critical-rate tag.
    const int tag = skillType == static_cast<int>(ConfigEnums::E_SKILL_TYPE::BUFF_CRIT_DAMAGE)
                        ? static_cast<int>(ConfigEnums::E_SKILL_TYPE::BUFF_CRIT_RATE)
                        : skillType;
    return {Atlas::Atlas_UI_Dynamic, TwoDigits("Dynamic_Icon_SkillTag_", tag)};
}

SpriteName GameIconNames::ManagerIcon(int managerIdx) {
    return {Atlas::Atlas_UI_Manager, "Manager_Character_" + std::to_string(managerIdx)};
}

// The lock is tested before the grade, so a locked card gets a background even when its grade is
// unknown. An unlocked card's name is "Manager_Card", an infix for the place and a suffix for the
// grade: POPUP with EPIC gives "Manager_CardPopup_Epic".
std::optional<SpriteName> GameIconNames::ManagerCardGradeBG(int grade, bool isLock, int bgType) {
    if (isLock) {
        return SpriteName{Atlas::Atlas_UI_Manager, bgType == static_cast<int>(CardBg::POPUP) ? "Manager_CardPopup_Blank"
                                                                                             : "Manager_Card_Disable"};
    }
    std::string_view suffix;
    switch (static_cast<Grade>(grade)) {
    case Grade::RARE:
        suffix = "_Rare";
        break;
    case Grade::EPIC:
        suffix = "_Epic";
        break;
    case Grade::LEGEND:
        suffix = "_Legend";
        break;
    default:
        // An unknown grade has no background at all, whereas an unknown bgType below is accepted.
        return std::nullopt;
    }
    std::string_view infix;
    switch (static_cast<CardBg>(bgType)) {
    case CardBg::POPUP:
        infix = "Popup";
        break;
    case CardBg::LIST:
        infix = "List";
        break;
    case CardBg::BATTLE:
        infix = "Battle";
        break;
    default:
        // The infix stays empty for other background types, which gives the plain card: grade RARE
        // becomes "Manager_Card_Rare".
        break;
    }
    return SpriteName{Atlas::Atlas_UI_Manager, "Manager_Card" + std::string(infix) + std::string(suffix)};
}

namespace {

// Shared by both tag styles, which differ only in the prefix: EPIC gives "Manager_GradeTag_Epic"
// or "Manager_GradeTag02_Epic". A grade outside the three has no tag.
std::optional<SpriteName> GradeTag(int grade, std::string_view prefix) {
    std::string_view name;
    switch (static_cast<Grade>(grade)) {
    case Grade::RARE:
        name = "Rare";
        break;
    case Grade::EPIC:
        name = "Epic";
        break;
    case Grade::LEGEND:
        name = "Legend";
        break;
    default:
        return std::nullopt;
    }
    return SpriteName{Atlas::Atlas_UI_Manager, std::string(prefix) + std::string(name)};
}

} // namespace

std::optional<SpriteName> GameIconNames::ManagerGradeTag(int grade) {
    return GradeTag(grade, "Manager_GradeTag_");
}

std::optional<SpriteName> GameIconNames::ManagerInfoGradeTag(int grade) {
    return GradeTag(grade, "Manager_GradeTag02_");
}

SpriteName GameIconNames::ManagerCardIcon(int grade) {
    switch (static_cast<Grade>(grade)) {
    case Grade::LEGEND:
        return {Atlas::Atlas_UI_Common, "Common_Icon_Card_Legend"};
    case Grade::RARE:
        return {Atlas::Atlas_UI_Common, "Common_Icon_Card_Normal"};
    // EPIC lands here together with any unknown grade, so this function always has a name to
    // return, unlike the grade tags.
    default:
        return {Atlas::Atlas_UI_Common, "Common_Icon_Card_Premium"};
    }
}

std::optional<SpriteName> GameIconNames::SeasonalBoxFallbackIcon(int boxIdx) {
    // The bounds are checked before boxIdx - 1 is used as a position. Box 1 gives
    // "DynamicShop_Icon_Box_Free" and box 4 "DynamicShop_Icon_Box_Pre".
    if (boxIdx < 1 || boxIdx > static_cast<int>(kBoxKinds.size())) {
        return std::nullopt;
    }
    return SpriteName{Atlas::Atlas_UI_DynamicShop, "DynamicShop_Icon_" + std::string(kBoxKinds[boxIdx - 1])};
}

std::optional<SpriteName> GameIconNames::SeasonalBoxArt(int boxIdx, std::string_view partName) {
    // The starting guess is that boxes are numbered by kind. It stands when there is no seasonal
    // system, no row for the box or no icon on its type; otherwise the icon's ending replaces it.
    // Box 7 whose type icon ends in "Box_Rare" becomes kind 2, and with partName "Top" the result
    // is "Box_Rare_Top".
    int kind = boxIdx - 1;
    if (SeasonalSystem* seasonal = Seasonal()) {
        if (const Seasonal_Box_RatioData* box = seasonal->GetBoxInfo(boxIdx)) {
            const Seasonal_Box_TypeData* type = seasonal->GetBoxTypeInfo(box->_box_type);
            if (type != nullptr && !type->_icon.empty()) {
                // The picture's name says which kind the box is.
                kind = -1;
                for (size_t i = 0; i < kBoxKinds.size(); ++i) {
                    if (std::string_view(type->_icon).ends_with(kBoxKinds[i])) {
                        kind = static_cast<int>(i);
                        break;
                    }
                }
            }
        }
    }
    // Catches both an icon that ends in none of the known kinds, where kind was left at -1, and a
    // guessed kind from a box index outside 1 to 4.
    if (kind < 0 || kind >= static_cast<int>(kBoxArt.size())) {
        return std::nullopt;
    }
    return SpriteName{Atlas::Atlas_UI_Dynamic,
                      "Box_" + std::string(kBoxArt[static_cast<size_t>(kind)]) + "_" + std::string(partName)};
}

std::optional<std::vector<SpriteName>> GameIconNames::SpawnerCreatureIcons(int spawnerIdx) {
    const IntList* taps = TapItems(spawnerIdx);
    if (taps == nullptr) {
        return std::nullopt;
    }
    // Collects the distinct families in the order met, because a set would sort them. Taps 203,
    // 201 and 105 give families 2 and 1. The linear search costs little as long as a spawner has
    // few families.
    std::vector<int> families;
    for (int item : *taps) {
        const int family = item / 100;
        if (std::find(families.begin(), families.end(), family) == families.end()) {
            families.push_back(family);
        }
    }
    std::vector<SpriteName> out;
    for (int family : families) {
        // A family's items are numbered family*100 + 0..4; the first level-1 item is its face.
        for (int k = 0; k <= 4; ++k) {
            const auto* item = Row<Merge_Item_InfoData>(family * 100 + k);
            if (item == nullptr) {
                // The first missing number ends the search, so a family whose family * 100 row is
                // absent adds no picture. The result can therefore hold fewer entries than there
                // are families, and positions must not be matched to them.
                break;
            }
            if (item->_level != 1) {
                continue;
            }
            out.push_back({Atlas::Atlas_UI_Merge, item->_icon});
            break;
        }
    }
    return out;
}

std::optional<std::vector<SpriteName>> GameIconNames::SpawnerTapCreatureIcons(int spawnerIdx) {
    const IntList* taps = TapItems(spawnerIdx);
    if (taps == nullptr) {
        return std::nullopt;
    }
    std::map<int, int> lowestByBase;
    // Dividing and multiplying back drops the last two digits, so 203 and 201 both have base 200.
    // The first item of a base is stored by emplace, and a later one replaces it only when it is
    // lower. Taps 203, 201 and 105 leave 105 under 100 and 201 under 200, and the map then yields
    // them in ascending order of base.
    for (int item : *taps) {
        const int base = item / 100 * 100;
        auto [it, added] = lowestByBase.emplace(base, item);
        if (!added && item < it->second) {
            it->second = item;
        }
    }
    std::vector<SpriteName> out;
    for (const auto& [base, item] : lowestByBase) {
        // An item without a row is skipped and not replaced by the family's next lowest. A spawner
        // whose items all lack rows gives an empty list, which differs from the nullopt for a
        // missing spawner.
        if (const auto* row = Row<Merge_Item_InfoData>(item)) {
            out.push_back({Atlas::Atlas_UI_Merge, row->_icon});
        }
    }
    return out;
}

std::optional<SpriteName> GameIconNames::ShopCurrencyFace(int shopIdx) {
    struct Range {
        int first;
        int last;
        std::string_view pattern;
    };
    // Both ends of a range are included and the first match wins, so ranges must not overlap. The
    // numbers between them, such as 18 and 19, have no face.
    static constexpr Range kFaces[] = {
        {1, 6, "DynamicShop_Icon_Gem{0:D2}"},         {10, 17, "DynamicShop_Icon_Time{0:D2}"},
        {20, 21, "DynamicShop_Icon_Fedora{0:D2}"},    {30, 33, "DynamicShop_Icon_LuckyCoin{0:D2}"},
        {50, 52, "DynamicShop_Icon_AdsTicket{0:D2}"}, {70, 72, "DynamicShop_Icon_Money_{0:D2}"},
        {80, 82, "DynamicShop_Icon_Bribe{0:D2}"},
    };
    for (const Range& r : kFaces) {
        if (shopIdx >= r.first && shopIdx <= r.last) {
            // The position within the range starts at 1: shop index 12 falls in 10 to 17, and 12 -
            // 10 + 1 = 3 gives "DynamicShop_Icon_Time03".
            return SpriteName{Atlas::Atlas_UI_DynamicShop, eng::Format(r.pattern, shopIdx - r.first + 1)};
        }
    }
    return std::nullopt;
}
