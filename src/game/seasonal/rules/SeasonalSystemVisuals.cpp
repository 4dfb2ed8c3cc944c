// The small visual helpers every seasonal screen uses to show a reward and fly it to the HUD.
#include "engine/ui/RectTransform.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/IHud.h"
#include "game/root/ProjectUtility.h"
#include "game/root/ScreenRequests.h"
#include "game/seasonal/rules/SeasonalSystem.h"

using RewardType = ConfigEnums::RewardType;

namespace {

// Gives null while there is no atlas manager, so callers must accept a missing sprite.
eng::Sprite* Sprite(Atlas atlas, const std::string& name) {
    AtlasManager* atlases = AtlasManager::Instance();
    return atlases != nullptr ? atlases->GetSprite(atlas, name) : nullptr;
}

} // namespace

eng::Sprite* SeasonalSystem::GetItemCardBg() const {
    return Sprite(Atlas::Atlas_UI_Manager, "Manager_Card_Item");
}

eng::Sprite* SeasonalSystem::GetFacilityCardBg() const {
    return Sprite(Atlas::Atlas_UI_Manager, "Manager_Card_Facility");
}

// Grades below 2 get the normal card and all others the premium one.
eng::Sprite* SeasonalSystem::GetManagerCardIcon(int grade) const {
    return Sprite(Atlas::Atlas_UI_Dynamic, grade < 2 ? "Dynamic_Icon_Card_Normal" : "Dynamic_Icon_Card_Premium");
}

// What index means depends on type: a currency id, a manager index or, for SeasonalManagerGrade,
// the grade itself. Types not listed here have no icon and give null.
eng::Sprite* SeasonalSystem::GetRewardIcon(int type, int index) const {
    switch (static_cast<RewardType>(type)) {
    case RewardType::Currency:
        return ProjectUtility::GetCurrencyIcon(index);
    case RewardType::SeasonalManager:
        // The index is tested before the lookup; a manager that is not given or not found falls
        // through to the general manager icon.
        if (const Seasonal_Manager_InfoData* info = index > 0 ? GetManagerInfo(index) : nullptr) {
            return GetManagerCardIcon(info->_grade);
        }
        return Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Manager");
    case RewardType::SeasonalManagerGrade:
        return GetManagerCardIcon(index);
    case RewardType::SeasonalManagerRandom:
        return Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Manager");
    case RewardType::SeasonalFacility:
    case RewardType::SeasonalFacilityRandom:
        return Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Card_Facility");
    default:
        return nullptr;
    }
}

// A manager tied to a facility shows that facility's icon. Otherwise the stat type becomes part of
// the sprite name, so type 3 asks for Dynamic_Icon_Seasonal_Type3 and a new stat type needs a
// sprite of that name.
eng::Sprite* SeasonalSystem::GetManagerStatIcon(const Seasonal_Manager_InfoData* info) const {
    if (info == nullptr) {
        return nullptr;
    }
    if (info->_facility_index > 0) {
        return GetFacilityIcon(info->_facility_index);
    }
    return Sprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Seasonal_Type" + std::to_string(info->_manager_stat_type));
}

// A null info is allowed and gets the same background as a manager without a facility.
eng::Sprite* SeasonalSystem::GetManagerStatBg(const Seasonal_Manager_InfoData* info) const {
    const bool facility = info != nullptr && info->_facility_index > 0;
    return Sprite(Atlas::Atlas_UI_Manager, facility ? "Manager_Bg_CurrencyTag" : "Manager_Bg_CurrencyTag02");
}

// Managers of a facility are named by its number through the station text; the others use their
// own name.
std::string SeasonalSystem::GetManagerRewardName(const Seasonal_Manager_InfoData* info) const {
    if (info == nullptr) {
        return {};
    }
    if (info->_facility_index <= 0) {
        return ProjectUtility::GetLocal(info->_name);
    }
    return ProjectUtility::GetLocalFormat("str_station_number", info->_facility_index);
}

// Falls back to a default vector when there is no main canvas.
eng::Vector3 SeasonalSystem::GetScreenCenterUIPos() const {
    GameRoot& root = Root();
    eng::RectTransform* canvas = root.GetMainCanvasTR();
    return canvas != nullptr ? canvas->Position() : eng::Vector3();
}

// Sends icons from uiStartPos towards the place where the reward is kept: the HUD counter for
// currency, or the matching tab for facility and manager cards. This is display alone; the reward
// itself must be granted elsewhere.
void SeasonalSystem::ShowRewardMoveEffect(int type, int index, const eng::BigInteger& value, eng::Vector3 uiStartPos) {
    GameRoot& root = Root();
    if (index <= 0) {
        return;
    }
    // One icon per unit, at most five: 3 gives 3 and a million gives 5. The size is compared
    // before ToInt32, so a huge value is never narrowed.
    const int count = value > eng::BigInteger(5) ? 5 : (value > eng::BigInteger(0) ? value.ToInt32() : 0);
    if (count <= 0) {
        return;
    }
    if (type == static_cast<int>(RewardType::Currency)) {
        IHud* hud = root.HudSystem().GetHud(static_cast<ConfigEnums::CurrencyID>(index), E_HudGoodsScope::Seasonal);
        if (hud != nullptr) {
            root.ScreenRequests().Raise(
                IconFlightRequest{GetRewardIcon(type, index), uiStartPos, hud->GetIconPos(), count, 0.5f, true});
        }
        // Currency ends here even without a HUD counter, so it never flies to a tab.
        return;
    }
    // Stays empty for other reward types and for a manager index with no row, in which case no
    // flight is requested.
    std::optional<eng::Vector3> target;
    if (type == static_cast<int>(RewardType::SeasonalFacility)) {
        target = root.HudSystem().SeasonalTabPosition(HudSystem::SeasonalTab::Modify);
    } else if (type == static_cast<int>(RewardType::SeasonalManager) && GetManagerInfo(index) != nullptr) {
        target = root.HudSystem().SeasonalTabPosition(HudSystem::SeasonalTab::Manager);
    }
    if (target) {
        root.ScreenRequests().Raise(
            IconFlightRequest{GetRewardIcon(type, index), uiStartPos, *target, count, 0.8f, true});
    }
}
