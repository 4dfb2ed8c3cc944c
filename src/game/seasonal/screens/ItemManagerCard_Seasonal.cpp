/*
 * Fills one reward card from a type, an index and an amount. Both SetInfo overloads end in the
 * three-argument one, which draws what the reward kinds share and then splits: a seasonal manager
 * goes on to SetManagerCard, while currency, facility and item cards are finished in place. Each
 * path switches the facility badge and the progress bar itself, so a card object can be filled
 * again with another kind of reward.
 */
#include "game/seasonal/screens/ItemManagerCard_Seasonal.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using RT = ConfigEnums::RewardType;

void ItemManagerCard_Seasonal::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Bg", img_Bg);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Count", text_Count);
    f.Field("obj_Ability", obj_Ability);
    f.Field("obj_FacilityBg", obj_FacilityBg);
    f.Field("img_Ability", img_Ability);
    f.Field("text_ManagerName", text_ManagerName);
    f.Field("obj_Progress", obj_Progress);
    f.Field("slider_Card", slider_Card);
    f.Field("text_CardCount", text_CardCount);
    f.Field("obj_Reddot", obj_Reddot);
    f.Field("obj_Lock", obj_Lock);
}

void ItemManagerCard_Seasonal::SetInfo(const SeasonalSystem::BoxRewardInfo& info) {
    SetInfo(info.type, info.index, info.value);
}

// Type and index are stored before the season system is looked up, so Type() and Index() already
// answer for the new reward when that lookup gives null and the icon, background and name stay as
// they were.
void ItemManagerCard_Seasonal::SetInfo(int rewardType, int rewardIndex, const eng::BigInteger& value) {
    type = rewardType;
    index = rewardIndex;
    ShopViews::SetActive(obj_Reddot, false);
    ShopViews::SetActive(obj_Lock, false);
    ShopViews::SetText(text_Count, views::MultiplierText(value));
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    if (type == static_cast<int>(RT::Currency)) {
        ShopViews::SetSprite(img_Icon, ProjectUtility::GetCurrencyIcon(index));
        ShopViews::SetSprite(img_Bg, seasons->GetItemCardBg());
    } else {
        ShopViews::SetSprite(img_Icon, ProjectUtility::GetRewardIcon(type, index));
        // Managers leave here because the common tail below would hide the progress bar and
        // overwrite the name that SetManagerCard has just set.
        if (type == static_cast<int>(RT::SeasonalManager)) {
            SetManagerCard();
            return;
        }
        ShopViews::SetSprite(img_Bg, type == static_cast<int>(RT::SeasonalFacility) ? seasons->GetFacilityCardBg()
                                                                                    : seasons->GetItemCardBg());
    }
    ShopViews::SetActive(obj_Ability, true);
    ShopViews::SetActive(obj_FacilityBg, false);
    ShopViews::SetActive(obj_Progress, false);
    // Kinds other than currency and facility keep the empty string, which wipes a name left by an
    // earlier reward.
    std::string name;
    if (type == static_cast<int>(RT::Currency)) {
        name = ProjectUtility::GetCurrencyName(index);
    } else if (type == static_cast<int>(RT::SeasonalFacility)) {
        name = ProjectUtility::GetLocalFormat("str_station_number", index);
    }
    ShopViews::SetText(text_ManagerName, name);
}

// Works on the index member, so SetInfo has to store it first. An index without a manager row
// returns before anything is drawn.
void ItemManagerCard_Seasonal::SetManagerCard() {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(index) : nullptr;
    if (info == nullptr) {
        return;
    }
    ShopViews::SetSprite(
        img_Bg, ProjectUtility::GetManagerCardGradeBG(info->_grade, false, ConfigEnums::E_MANAGER_CARD_BGTYPE::NORMAL));
    ShopViews::SetActive(obj_Ability, true);
    ShopViews::SetActive(obj_Progress, true);
    ShopViews::SetText(text_ManagerName, seasons->GetManagerRewardName(info));
    // A facility index of 0 or less means the manager belongs to no single facility: the badge is
    // hidden and no icon is looked up.
    ShopViews::SetActive(obj_FacilityBg, info->_facility_index > 0);
    if (info->_facility_index > 0) {
        ShopViews::SetSprite(img_Ability, seasons->GetFacilityIcon(info->_facility_index));
    }
    views::SetCardProgress(slider_Card.Get(), text_CardCount.Get(), index);
}
