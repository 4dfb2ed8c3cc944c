/*
 * Shows the package offered for one manager and starts its purchase. SetInfo must come first: it
 * stores the manager and the callback, looks up the matching package and calls Redraw. Redraw adds
 * up the package's rewards by kind, then fills in the manager's level and income preview, the
 * reward totals and the price. The buy button reuses the package index found by SetInfo.
 */
#include "game/seasonal/screens/ItemBannerPackage_Seasonal.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/VsUtility.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using RT = ConfigEnums::RewardType;
using CID = ConfigEnums::CurrencyID;

namespace {
// Gives the object directly above an icon, so that hiding it takes the icon and its neighbours
// away together. The icons must therefore sit straight under their group in the layout. A missing
// icon or one without a parent gives null.
eng::GameObject* GroupOf(const eng::Component* part) {
    eng::Transform* parent = part != nullptr ? part->transform()->Parent() : nullptr;
    return parent != nullptr ? parent->gameObject() : nullptr;
}
} // namespace

void ItemBannerPackage_Seasonal::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Character", img_Character);
    f.Field("text_Count", text_Count);
    f.Field("obj_Value", obj_Value);
    f.Field("text_Value", text_Value);
    f.Field("text_Level", text_Level);
    f.Field("text_LevelNext", text_LevelNext);
    f.Field("img_Income", img_Income);
    f.Field("text_Income", text_Income);
    f.Field("text_IncomeNext", text_IncomeNext);
    f.Field("img_Coin", img_Coin);
    f.Field("text_Coin", text_Coin);
    f.Field("img_ManagerCard", img_ManagerCard);
    f.Field("text_ManagerCard", text_ManagerCard);
    f.Field("img_FacilityCard", img_FacilityCard);
    f.Field("text_FacilityCard", text_FacilityCard);
    f.Field("btn_Buy", btn_Buy);
    f.Field("text_Buy", text_Buy);
}

void ItemBannerPackage_Seasonal::Awake() {
    ShopViews::Bind(btn_Buy, *this, [this] { OnClick_Buy(); });
}

void ItemBannerPackage_Seasonal::SetInfo(int idx, std::function<void()> cb) {
    managerIdx = idx;
    purchaseCB = std::move(cb);
    SeasonalSystem* seasons = views::Seasons();
    // Without the seasonal system the index becomes -1, and Redraw then hides the banner.
    shopIdx = seasons != nullptr ? seasons->GetManagerBannerPackageIdx(managerIdx) : -1;
    Redraw();
}

void ItemBannerPackage_Seasonal::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    const Shop_InfoData* row = seasons != nullptr ? seasons->GetShopInfo(shopIdx) : nullptr;
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(managerIdx) : nullptr;
    // The banner needs both a shop row and a manager row, and hides itself if either is absent. A
    // later Redraw that finds both brings it back.
    gameObject()->SetActive(row != nullptr && info != nullptr);
    if (row == nullptr || info == nullptr) {
        return;
    }
    // The totals start from zero on each redraw. With 10 cards of this manager at grade 2 and 20
    // random cards of grade 1, ownCards is 10, managerCards is 30, and both epic and rare are set.
    eng::BigInteger coins;
    int ownCards = 0;
    int managerCards = 0;
    int facilityCards = 0;
    bool epic = false;
    bool rare = false;
    for (const SeasonalSystem::PackageRewardInfo& reward : seasons->GetPackageRewardList(shopIdx)) {
        const int count = reward.value.ToInt32();
        switch (static_cast<RT>(reward.type)) {
        case RT::Currency:
            // Other currencies in the package are left out of the banner.
            if (reward.index == static_cast<int>(CID::Seasonal_Coin)) {
                coins += reward.value;
            }
            break;
        case RT::SeasonalManager: {
            // Only cards that name this manager count towards the level preview. Random cards
            // might go to another manager, so they add to the overall total alone.
            if (reward.index == managerIdx) {
                ownCards += count;
            }
            managerCards += count;
            const Seasonal_Manager_InfoData* card = seasons->GetManagerInfo(reward.index);
            // A card whose manager has no row is counted as rare.
            if (card != nullptr && card->_grade > 1) {
                epic = true;
            } else {
                rare = true;
            }
            break;
        }
        case RT::SeasonalManagerGrade:
            managerCards += count;
            (reward.index > 1 ? epic : rare) = true;
            break;
        case RT::SeasonalManagerRandom:
            managerCards += count;
            // A card of any grade can turn out either way, so it marks both and leads to the mixed
            // icon below.
            epic = rare = true;
            break;
        case RT::SeasonalFacility:
        case RT::SeasonalFacilityRandom:
            facilityCards += count;
            break;
        default:
            break;
        }
    }
    ShopViews::SetSprite(img_Character,
                         ProjectUtility::GetRewardIcon(static_cast<int>(RT::SeasonalManager), managerIdx));
    ShopViews::SetText(text_Count, "x" + std::to_string(ownCards));
    if (obj_Value.Get() != nullptr && text_Value.Get() != nullptr) {
        // An efficiency of 0 hides the label; 300 shows as "300%".
        ShopViews::SetActive(obj_Value, row->_show_efficiency > 0);
        ShopViews::SetText(text_Value, std::to_string(row->_show_efficiency) + "%");
    }
    const int level = seasons->GetManagerLevel(managerIdx);
    // Uses ownCards and not managerCards, so the preview promises only the level that the named
    // cards reach.
    const int levelNext = seasons->GetManagerLevelWithCard(managerIdx, ownCards);
    ShopViews::SetText(text_Level, views::LevelText(level));
    ShopViews::SetText(text_LevelNext, views::LevelText(levelNext));
    ShopViews::SetSprite(img_Income, seasons->GetManagerStatIcon(info));
    const Seasonal_Manager_UpgradeData* current = seasons->GetManagerUpgradeInfo(managerIdx, level);
    // A level without an upgrade row counts as a multiplier of 1.
    const eng::BigInteger now = current != nullptr ? current->_value : eng::BigInteger(1);
    const Seasonal_Manager_UpgradeData* next = seasons->GetManagerUpgradeInfo(managerIdx, levelNext);
    ShopViews::SetText(text_Income, views::MultiplierText(now));
    // If the next level has no row, the current value is repeated, so the preview shows no change.
    ShopViews::SetText(text_IncomeNext, views::MultiplierText(next != nullptr ? next->_value : now));

    // Each reward group disappears when its total is zero, so the banner lists only what the
    // package holds.
    ShopViews::SetActive(GroupOf(img_Coin.Get()), coins > eng::BigInteger(0));
    ShopViews::SetSprite(img_Coin, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Coin));
    ShopViews::SetText(text_Coin, VsUtility::CalculateMoneyToStringKMBT(coins, true));
    ShopViews::SetActive(GroupOf(img_ManagerCard.Get()), managerCards > 0);
    // Both grades together use the general manager icon. Otherwise the card icon is for grade 2 if
    // epic and grade 1 if not; a package without manager cards also lands on 1, but its group is
    // hidden by then.
    ShopViews::SetSprite(img_ManagerCard, epic && rare ? views::DynamicSprite("Dynamic_Icon_Manager")
                                                       : seasons->GetManagerCardIcon(epic ? 2 : 1));
    ShopViews::SetText(text_ManagerCard, std::to_string(managerCards));
    ShopViews::SetActive(GroupOf(img_FacilityCard.Get()), facilityCards > 0);
    ShopViews::SetSprite(img_FacilityCard, views::DynamicSprite("Dynamic_Icon_Card_Facility"));
    ShopViews::SetText(text_FacilityCard, std::to_string(facilityCards));
    ShopViews::SetText(text_Buy, ProjectUtility::GetInappPrice(row->_product_id));
}

void ItemBannerPackage_Seasonal::OnClick_Buy() {
    SeasonalSystem* seasons = views::Seasons();
    // The row is looked up again at the click, because the button can only open a package that the
    // shop table still knows.
    if (seasons == nullptr || seasons->GetShopInfo(shopIdx) == nullptr) {
        return;
    }
    seasons->OpenPackage(shopIdx,
                         eng::BindToLife(*this,
                                         [this] {
                                             // The callback is read when this runs, not when the
                                             // button was clicked, so a SetInfo in between
                                             // replaces it. It may be empty.
                                             if (purchaseCB) {
                                                 purchaseCB();
                                             }
                                         }),
                         InAppPurchaseLocation::banner);
}
