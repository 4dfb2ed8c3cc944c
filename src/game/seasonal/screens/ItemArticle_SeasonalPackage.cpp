/*
 * Turns one package reward into a card: a background, a picture, a header, a count and, for named
 * managers and facilities, the level before and after the cards. SetInfo first hides the optional
 * parts, then picks the look by reward type. The meaning of the index depends on that type: a
 * currency, a manager, a manager grade or a facility.
 */
#include "game/seasonal/screens/ItemArticle_SeasonalPackage.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using RT = ConfigEnums::RewardType;

void ItemArticle_SeasonalPackage::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Bg", img_Bg);
    f.Field("img_Header", img_Header);
    f.Field("text_Header", text_Header);
    f.Field("img_Product", img_Product);
    f.Field("text_Count", text_Count);
    f.Field("obj_Level", obj_Level);
    f.Field("text_Level", text_Level);
    f.Field("text_LevelNext", text_LevelNext);
    f.Field("obj_Badge", obj_Badge);
    f.Field("img_Badge", img_Badge);
}

void ItemArticle_SeasonalPackage::SetInfo(const SeasonalSystem::PackageRewardInfo& info) {
    SetInfo(info.type, info.index, info.value);
}

void ItemArticle_SeasonalPackage::SetInfo(int type, int index, const eng::BigInteger& value) {
    // The level and badge are hidden up front because only some types show them again; a card
    // refilled with another reward would otherwise keep the old ones.
    ShopViews::SetActive(obj_Level, false);
    ShopViews::SetActive(obj_Badge, false);
    ShopViews::SetText(text_Count, views::MultiplierText(value));
    // Without the seasonal system the card shows its count and nothing else is updated.
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    const int cards = value.ToInt32();
    switch (static_cast<RT>(type)) {
    case RT::Currency:
        SetBg("Seasonal_Bg_Card_Item");
        ShopViews::SetSprite(img_Product, ProjectUtility::GetCurrencyIcon(index));
        ShopViews::SetText(text_Header, ProjectUtility::GetCurrencyName(index));
        return;
    case RT::SeasonalManager: {
        // A manager reward without a valid index is drawn as a random manager of no particular
        // grade.
        if (index <= 0) {
            SetRandomManager(0);
            return;
        }
        const Seasonal_Manager_InfoData* info = seasons->GetManagerInfo(index);
        // An index with no manager row returns early, so the background, picture and header stay
        // as they were.
        if (info == nullptr) {
            return;
        }
        SetBg(info->_grade == 1 ? "Seasonal_Bg_Card_Rare" : "Seasonal_Bg_Card_Epic");
        ShopViews::SetSprite(img_Product, seasons->GetRewardIcon(type, index));
        ShopViews::SetText(text_Header, seasons->GetManagerRewardName(info));
        SetBadge(seasons->GetManagerStatIcon(info));
        // The second level is the one reached by adding this reward's cards to the manager, so the
        // card previews the gain before it is bought.
        SetLevel(seasons->GetManagerLevel(index), seasons->GetManagerLevelWithCard(index, cards));
        return;
    }
    case RT::SeasonalManagerRandom:
        SetRandomManager(0);
        return;
    case RT::SeasonalManagerGrade:
        // For this type the index carries the grade, not a manager.
        SetRandomManager(index);
        return;
    case RT::SeasonalFacility:
        // Set ahead of the lookup, so a facility with no row still gets the facility background.
        SetBg("Seasonal_Bg_Card_Facility");
        if (seasons->GetFacilityInfo(index) == nullptr) {
            return;
        }
        ShopViews::SetSprite(img_Product, seasons->GetRewardIcon(type, index));
        ShopViews::SetText(text_Header, ProjectUtility::GetLocalFormat("str_station_number", index));
        SetLevel(seasons->GetFacilityEnforceLevel(index), seasons->GetFacilityEnforceLevelWithCard(index, cards));
        return;
    case RT::SeasonalFacilityRandom:
        SetBg("Seasonal_Bg_Card_Facility");
        ShopViews::SetSprite(img_Product, views::DynamicSprite("Dynamic_Icon_Card_Facility"));
        ShopViews::SetText(text_Header, ProjectUtility::GetLocal("str_seasonal_random_faility"));
        return;
    default:
        return;
    }
}

// Grade 0 means any grade and takes the rare background with the general manager icon. Grade 1
// keeps that background and header but shows the normal card, while 2 and above switch all three
// to the epic look.
void ItemArticle_SeasonalPackage::SetRandomManager(int grade) {
    SetBg(grade > 1 ? "Seasonal_Bg_Card_Epic" : "Seasonal_Bg_Card_Rare");
    const char* image = grade <= 0  ? "Dynamic_Icon_Manager"
                        : grade > 1 ? "Dynamic_Icon_Card_Premium"
                                    : "Dynamic_Icon_Card_Normal";
    ShopViews::SetSprite(img_Product, views::DynamicSprite(image));
    ShopViews::SetText(text_Header, ProjectUtility::GetLocal(grade > 1 ? "str_seasonal_random_epic_manager"
                                                                       : "str_seasonal_random_faility_manager"));
}

void ItemArticle_SeasonalPackage::SetLevel(int level, int levelNext) {
    // A next level of 0 or less hides the whole block and leaves its texts untouched. Levels 3 and
    // 5 read as "Lv.3" and "5".
    ShopViews::SetActive(obj_Level, levelNext > 0);
    if (levelNext > 0) {
        ShopViews::SetText(text_Level, "Lv." + std::to_string(level));
        ShopViews::SetText(text_LevelNext, std::to_string(levelNext));
    }
}

void ItemArticle_SeasonalPackage::SetBg(std::string_view spriteName) {
    if (img_Bg.Get() != nullptr) {
        ShopViews::SetSprite(img_Bg, views::UISprite(spriteName));
    }
}

// A null badge hides the badge object, so a manager without a stat icon shows no empty frame.
void ItemArticle_SeasonalPackage::SetBadge(eng::Sprite* badge) {
    ShopViews::SetActive(obj_Badge, badge != nullptr);
    if (badge != nullptr) {
        ShopViews::SetSprite(img_Badge, badge);
    }
}

// SetInfo does not call this, so the header tint is up to the caller.
void ItemArticle_SeasonalPackage::SetHeaderColor(eng::Color color) {
    if (eng::Image* header = img_Header.Get()) {
        header->color = color;
    }
}
