/*
 * Draws the current piggy bank row into a popup and runs its purchase. SetPlace records where the
 * popup was opened from, reports the opening and draws; OnShowBefore, a finished purchase and the
 * reward cells' callback draw again through the same Redraw, which reads the state from
 * PiggyBankSystem anew each time. The stored place is later passed to the store call and to the
 * purchase event, so it has to be set before the buy button is used. The price and product id come
 * from the shop row that the piggy bank row points to, and without that row nothing can be bought.
 */
#include "game/shop/screens/PopupPiggyBank.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/PiggyBankData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemPiggyBankReward.h"
#include "game/shop/screens/PagePiggyBankInfo.h"
#include "game/shop/screens/ShopViews.h"
#include "game/ui_common/EffectSystem.h"

#include <algorithm>

// Leaves out place_, so a copy starts at that field's default until SetPlace is called on it. A
// reference added to the class has to be added here as well as in Serialize, or copies lose it.
PopupPiggyBank::PopupPiggyBank(const PopupPiggyBank& other)
    : UIBase(other), text_Value(other.text_Value), text_Level(other.text_Level), text_MinGem(other.text_MinGem),
      text_MaxGem(other.text_MaxGem), slider_Value(other.slider_Value), tr_MinMarker(other.tr_MinMarker),
      text_Price(other.text_Price), text_Desc(other.text_Desc), btn_Buy(other.btn_Buy), btn_Info(other.btn_Info),
      obj_LevelReward(other.obj_LevelReward), text_CurMax(other.text_CurMax), obj_Arrow(other.obj_Arrow),
      text_NextMax(other.text_NextMax), list_Rewards(other.list_Rewards) {}

void PopupPiggyBank::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Value", text_Value);
    f.Field("text_Level", text_Level);
    f.Field("text_MinGem", text_MinGem);
    f.Field("text_MaxGem", text_MaxGem);
    f.Field("slider_Value", slider_Value);
    f.Field("tr_MinMarker", tr_MinMarker);
    f.Field("text_Price", text_Price);
    f.Field("text_Desc", text_Desc);
    f.Field("btn_Buy", btn_Buy);
    f.Field("btn_Info", btn_Info);
    f.Field("obj_LevelReward", obj_LevelReward);
    f.Field("text_CurMax", text_CurMax);
    f.Field("obj_Arrow", obj_Arrow);
    f.Field("text_NextMax", text_NextMax);
    f.Field("list_Rewards", list_Rewards);
}

void PopupPiggyBank::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Buy, *this, [this] { OnClick_Buy(); });
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
}

void PopupPiggyBank::OnShowBefore() {
    UIBase::OnShowBefore();
    Redraw();
}

void PopupPiggyBank::SetPlace(InAppPurchaseLocation location) {
    place_ = location;
    GameRoot& root = Root();
    // With no current row the event still goes out, with idx 0 and an empty product id. A row
    // whose shop row is missing keeps its idx and sends the empty product id.
    const Piggy_BankData* row = root.PiggyBankSystem().CurrentRow();
    const Shop_InfoData* shop = row != nullptr ? ShopViews::Row(row->_shop_index) : nullptr;
    std::vector<VsParameter> args;
    args.emplace_back("idx", row != nullptr ? row->_shop_index : 0);
    args.emplace_back("place", InAppPurchaseLocationName(location));
    args.emplace_back("product_id", shop != nullptr ? shop->_product_id : std::string());
    args.emplace_back("is_purchased", 0);
    VsAnalyticsProp::AllEvent("m_purchase_popup_open", args);
    Redraw();
}

void PopupPiggyBank::Redraw() {
    GameRoot& root = Root();
    const Piggy_BankData* row = root.PiggyBankSystem().CurrentRow();
    // Returning here leaves the widgets as they were last drawn.
    if (row == nullptr) {
        return;
    }
    const PiggyBankSystem& piggy = root.PiggyBankSystem();
    const int value = piggy.GetPiggyBankValue();
    ShopViews::SetText(text_Value, std::to_string(value));
    ShopViews::SetText(text_Level, ProjectUtility::GetLocalFormat("str_lv", piggy.GetPiggyBankLevel()));
    ShopViews::SetText(text_MinGem, std::to_string(row->_min_gem));
    ShopViews::SetText(text_MaxGem, std::to_string(row->_max_gem));
    // A capacity of 0 draws as full instead of dividing by zero.
    const float fill = row->_max_gem > 0 ? std::clamp(static_cast<float>(value) / row->_max_gem, 0.f, 1.f) : 1.f;
    // 150 gems in a capacity of 600 fill 0.25 of the bar, and 700 would be clamped to 1. The value
    // is set without notifying because this is a display change, not a drag by the player.
    if (eng::Slider* slider = slider_Value.Get()) {
        slider->SetValueWithoutNotify(fill);
    }
    if (eng::RectTransform* marker = tr_MinMarker.Get()) {
        // Both horizontal anchors get the same fraction, so the marker keeps its place on the bar
        // at any width: a minimum of 300 in a capacity of 600 sits at 0.5. The vertical anchors
        // are written back unchanged.
        const float at =
            row->_max_gem > 0 ? std::clamp(static_cast<float>(row->_min_gem) / row->_max_gem, 0.f, 1.f) : 0.f;
        marker->SetAnchorMin(eng::Vector2(at, marker->anchorMin().y));
        marker->SetAnchorMax(eng::Vector2(at, marker->anchorMax().y));
    }
    const Shop_InfoData* shop = ShopViews::Row(row->_shop_index);
    ShopViews::SetText(text_Price, shop != nullptr ? ProjectUtility::GetInappPrice(shop->_product_id) : std::string());
    // At or above the capacity the second text shows. A capacity of 0 lands there too, which
    // agrees with the full bar.
    ShopViews::SetText(
        text_Desc, ProjectUtility::GetLocal(value < row->_max_gem ? "str_piggy_bank_desc_1" : "str_piggy_bank_desc_2"));
    ShopViews::SetInteractable(btn_Buy, piggy.IsBuyAvailable());

    const std::vector<const Piggy_BankData*> rewards = piggy.GetLevelRewardList();
    ShopViews::SetActive(obj_LevelReward.Get(), !rewards.empty());
    // No row for the next level means there is no larger capacity to announce, so the arrow and
    // the next value are hidden.
    const Piggy_BankData* next = ShopViews::PiggyRow(row->_level + 1);
    ShopViews::SetText(text_CurMax, std::to_string(row->_max_gem));
    ShopViews::SetActive(obj_Arrow.Get(), next != nullptr);
    ShopViews::SetActive(text_NextMax, next != nullptr);
    if (next != nullptr) {
        ShopViews::SetText(text_NextMax, std::to_string(next->_max_gem));
    }
    // Cells past the end of the rewards get null: with 5 cells and 3 rewards, cells 3 and 4 do.
    // The callback redraws the whole popup, not just the one cell.
    for (std::size_t i = 0; i < list_Rewards.size(); ++i) {
        if (ItemPiggyBankReward* cell = list_Rewards[i].Get()) {
            cell->SetInfo(i < rewards.size() ? rewards[i] : nullptr, eng::BindToLife(*this, [this] { Redraw(); }));
        }
    }
}

void PopupPiggyBank::OnClick_Buy() {
    GameRoot& root = Root();
    PiggyBankSystem& piggy = root.PiggyBankSystem();
    const Piggy_BankData* row = piggy.CurrentRow();
    const Shop_InfoData* shop = row != nullptr ? ShopViews::Row(row->_shop_index) : nullptr;
    // The button's state dates from the last Redraw, so availability is asked again at the click.
    // A missing piggy bank row leaves shop null, so this test covers both lookups.
    if (!piggy.IsBuyAvailable() || shop == nullptr) {
        return;
    }
    // What the bank holds now is what the purchase pays, whatever arrives while the store is open.
    const int rewardGem = piggy.GetPiggyBankValue();
    // Level and place are captured by value like the amount, so the event describes the click even
    // if the purchase or a later SetPlace changes them.
    const int level = piggy.GetPiggyBankLevel();
    const InAppPurchaseLocation place = place_;
    root.ShopSystem().InappPurchase(
        shop->_product_id, shop->_index, place, eng::BindToLife(*this, [this, rewardGem, level, place] {
            GameRoot& r = Root();
            // Comes before the Redraw below, which has to read the bank as the purchase left it.
            r.PiggyBankSystem().PurchasePiggyBank(rewardGem);
            // The icon count is for show and does not affect the payout: 3 gems fly 3 icons, 500
            // fly 5, and 0 would still fly one.
            r.EffectSystem().StartMoveCustomIcon(ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Cash),
                                                 ShopViews::CanvasPos(), ShopViews::GemCounterPos(0),
                                                 std::clamp(rewardGem, 1, kMaxIcons), kFlightScale, true);
            std::vector<VsParameter> args;
            args.emplace_back("place", InAppPurchaseLocationName(place));
            args.emplace_back("gem_value", rewardGem);
            args.emplace_back("piggy_lv", level);
            VsAnalyticsProp::AllEvent("m_piggy_bank", args);
            Redraw();
        }));
}

void PopupPiggyBank::OnClick_Info() {
    if (UISystem* ui = ShopViews::UI()) {
        ui->OpenUI<PagePiggyBankInfo>();
    }
}
