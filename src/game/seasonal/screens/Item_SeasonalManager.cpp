/*
 * Draws one manager of the season list and opens the manager popup when it is pressed. SetInfo
 * stores the index and the owner's callback, then Redraw reads level, cards and cost from the
 * season system. The name is drawn by RefreshText, which Redraw shares with the UI system's
 * language refresh. Awake signs the row up for that refresh and OnDestroy takes it off again, so
 * the two must stay paired.
 */
#include "game/seasonal/screens/Item_SeasonalManager.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/Config.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalManager.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using RT = ConfigEnums::RewardType;
using CID = ConfigEnums::CurrencyID;

void Item_SeasonalManager::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Info", btn_Info);
    f.Field("img_Bg", img_Bg);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Name", text_Name);
    f.Field("obj_Active", obj_Active);
    f.Field("obj_Lock", obj_Lock);
    f.Field("obj_FacilityBg", obj_FacilityBg);
    f.Field("img_FacilityBg", img_FacilityBg);
    f.Field("img_Facility", img_Facility);
    f.Field("slider_Value", slider_Value);
    f.Field("text_Count", text_Count);
    f.Field("text_Level", text_Level);
    f.Field("obj_LevelUpArrow", obj_LevelUpArrow);
    f.Field("obj_Reddot", obj_Reddot);
}

void Item_SeasonalManager::Awake() {
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
    // Registers this row by raw pointer, which is why OnDestroy has to remove it before the object
    // goes.
    Root().UISystem().AddLocalizeRefresh(this);
}

void Item_SeasonalManager::OnDestroy() {
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
    eng::Behaviour::OnDestroy();
}

// Rewrites just the name, the one text here looked up by a localization key. It can be called
// before SetInfo: if no row is found for the index, nothing changes.
void Item_SeasonalManager::RefreshText() {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(managerIdx) : nullptr;
    if (info != nullptr) {
        ShopViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    }
}

void Item_SeasonalManager::SetInfo(int idx, std::function<void()> onUpgradeCB) {
    managerIdx = idx;
    // Stored before Redraw and kept for later clicks; an empty function is allowed and is skipped
    // when the popup reports back.
    onUpgrade = std::move(onUpgradeCB);
    Redraw();
}

void Item_SeasonalManager::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(managerIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    const bool open = seasons->IsOpenManager(managerIdx);
    RefreshText();
    ShopViews::SetSprite(
        img_Bg, ProjectUtility::GetManagerCardGradeBG(info->_grade, !open, ConfigEnums::E_MANAGER_CARD_BGTYPE::NORMAL));
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(ProjectUtility::GetRewardIcon(static_cast<int>(RT::SeasonalManager), managerIdx));
        const Config* config = Config::Instance();
        // The material is written on every redraw, not just for a closed manager: the empty Ref
        // for an open one removes the gray look left from before it was opened. Without a Config
        // the icon also falls back to the empty Ref.
        icon->material.asset = !open && config != nullptr ? config->ImgGrayMat : eng::Ref<eng::Material>();
    }
    ShopViews::SetActive(obj_FacilityBg, true);
    ShopViews::SetSprite(img_FacilityBg, seasons->GetManagerStatBg(info));
    ShopViews::SetSprite(img_Facility, seasons->GetManagerStatIcon(info));
    ShopViews::SetActive(obj_Lock, !open);
    ShopViews::SetActive(obj_Active, open);
    // The size tag wraps "Lv" alone, so the number on the second line keeps the text's own size.
    ShopViews::SetText(text_Level, "<size=19>Lv</size>\n" + std::to_string(seasons->GetManagerLevel(managerIdx)));
    views::SetCardProgress(slider_Value.Get(), text_Count.Get(), managerIdx);
    // A missing cost row counts as not ready. Otherwise both cards and coins must reach the need,
    // and an exact match is enough: for a need of 10 cards and 500 coins, 10 and 500 are ready,
    // while 9 cards with any amount of coins are not.
    const Seasonal_Manager_UpgradeData* cost = seasons->GetManagerUpgradeCost(managerIdx);
    const bool ready = cost != nullptr && seasons->GetManagerCardCount(managerIdx) >= cost->_need_card &&
                       seasons->GetCurrency(CID::Seasonal_Coin) >= eng::BigInteger(cost->_need_bribe);
    // The red dot follows the cost alone, while the arrow also wants the manager to be open. A
    // closed manager whose cost is covered therefore shows the dot without the arrow.
    ShopViews::SetActive(obj_Reddot, ready);
    ShopViews::SetActive(obj_LevelUpArrow, ready && open);
}

// The first callback fills the popup from a copied index and does not need this row. The second
// uses the row's own onUpgrade, so it is bound to the row's life.
void Item_SeasonalManager::OnClick_Info() {
    GameRoot& root = Root();
    if (managerIdx < 0) {
        return;
    }
    const int idx = managerIdx;
    root.UISystem().OpenUI<PopupSeasonalManager>([idx](PopupSeasonalManager* popup) { popup->SetInfo(idx); },
                                                 eng::BindToLife(*this, [this] {
                                                     // Read at the time of the call, so a callback
                                                     // replaced by a later SetInfo is the one that runs.
                                                     if (onUpgrade) {
                                                         onUpgrade();
                                                     }
                                                 }));
}
