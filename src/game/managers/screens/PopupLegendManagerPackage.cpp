/*
 * Sells one fixed shop row and shows what is in it. SetInfo has to be called to give the popup its
 * row, its location and the purchase callback; Redraw then splits the row's rewards into the
 * manager, kept in _managerIdx, and the cells for the rest. The trial button uses that manager and
 * leads back to this popup after the battle, while the purchase button plays the currency effects,
 * hides the popup and runs the callback. Showing lowers the music and hiding brings it back.
 */
#include "game/managers/screens/PopupLegendManagerPackage.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/world/rules/FacilitySystem.h"

#include <utility>

namespace {

constexpr int kCurrencyReward = static_cast<int>(ConfigEnums::RewardType::Currency);
constexpr int kManagerReward = static_cast<int>(ConfigEnums::RewardType::Manager);

// Gives null when the tables, the shop table or the row is absent; SetInfo then hides the popup.
const Shop_InfoData* PackageRow() {
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    return shop != nullptr ? shop->GetData(PopupLegendManagerPackage::kShopIdx) : nullptr;
}

// The reward type, index and value lists are read side by side, so a list shorter than the types
// gives 0 here and not a read past its end.
int At(const std::vector<int>& list, size_t i) {
    return i < list.size() ? list[i] : 0;
}

} // namespace

// The row, location, callback and manager index are not copied; a copy has none of them until its
// own SetInfo.
PopupLegendManagerPackage::PopupLegendManagerPackage(const PopupLegendManagerPackage& other)
    : UIBase(other), text_Name(other.text_Name), btn_Try(other.btn_Try), btn_Purchase(other.btn_Purchase),
      text_Price(other.text_Price), text_Price_Before(other.text_Price_Before), obj_SaleTag(other.obj_SaleTag),
      text_SaleValue(other.text_SaleValue), list_Rewards(other.list_Rewards) {}

void PopupLegendManagerPackage::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Name", text_Name);
    f.Field("btn_Try", btn_Try);
    f.Field("btn_Purchase", btn_Purchase);
    f.Field("text_Price", text_Price);
    f.Field("text_Price_Before", text_Price_Before);
    f.Field("obj_SaleTag", obj_SaleTag);
    f.Field("text_SaleValue", text_SaleValue);
    f.Field("list_Rewards", list_Rewards);
}

void PopupLegendManagerPackage::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Purchase, *this, [this] { OnClick_Purchase(); });
    ManagerViews::Bind(btn_Try, *this, [this] { OnClick_Try(); });
}

void PopupLegendManagerPackage::OnShowBefore() {
    UIBase::OnShowBefore();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("manager_appear_207");
        // With a BGM_VOLUME of 0.8 the music goes to 0.4. The share is taken from BGM_VOLUME, the
        // same value Hide sets again.
        sound->SetBGMVolume(sound->BGM_VOLUME * kMusicShare, true);
    }
}

// Every way of closing has to come through here, or the music stays at its lowered volume.
void PopupLegendManagerPackage::Hide() {
    UIBase::Hide();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->SetBGMVolume(sound->BGM_VOLUME, true);
    }
}

void PopupLegendManagerPackage::SetInfo(InAppPurchaseLocation location, std::function<void()> purchaseCB) {
    _location = location;
    _purchaseCB = std::move(purchaseCB);
    _info = PackageRow();
    if (_info == nullptr) {
        Hide();
        return;
    }
    Redraw();
    // Reported after the row is known, because the event carries its index and product id.
    // Reopening after a trial battle calls SetInfo too and so reports again.
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    args.emplace_back("idx", _info->_index);
    args.emplace_back("place", InAppPurchaseLocationName(_location));
    args.emplace_back("product_id", _info->_product_id);
    args.emplace_back("is_purchased", 0);
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_purchase_popup_open", args);
}

void PopupLegendManagerPackage::Redraw() {
    const Shop_InfoData* row = _info;
    if (row == nullptr) {
        return;
    }
    ManagerViews::SetText(text_Price, ProjectUtility::GetInappPrice(row->_product_id));
    ManagerViews::SetText(text_Price_Before,
                          ProjectUtility::GetInappPrice_Before(row->_product_id, row->_show_discount));
    const bool sale = row->_show_discount > 0;
    ManagerViews::SetActive(obj_SaleTag, sale);
    ManagerViews::SetActive(text_Price_Before, sale);
    // Without a discount the old percentage text is left as it is, since the tag was just switched
    // off.
    if (sale) {
        ManagerViews::SetText(text_SaleValue, eng::Format("{0}%", row->_show_discount));
    }
    for (const eng::Ref<ItemArticle>& cell : list_Rewards) {
        if (cell.Get() != nullptr) {
            cell->gameObject()->SetActive(false);
        }
    }
    // Cleared before the scan, so a row without a manager reward doesn't keep the manager of an
    // earlier draw.
    _managerIdx = 0;
    size_t used = 0;
    // The manager takes no cell: for the types manager, currency, currency, entry 0 sets
    // _managerIdx and entries 1 and 2 go to cells 0 and 1. That is why used is counted apart from
    // i. Should a row hold several managers, the last one counts.
    for (size_t i = 0; i < row->_reward_type.size(); ++i) {
        const int type = row->_reward_type[i];
        if (type <= 0) {
            continue;
        }
        if (type == kManagerReward) {
            _managerIdx = At(row->_reward_index, i);
            continue;
        }
        // Goes on instead of stopping when the cells run out, because a manager entry may still
        // follow.
        if (used >= list_Rewards.size()) {
            continue;
        }
        ItemArticle* cell = list_Rewards[used++].Get();
        if (cell == nullptr) {
            continue;
        }
        cell->SetInfo(type, At(row->_reward_index, i), eng::BigInteger(At(row->_reward_value, i)));
        cell->gameObject()->SetActive(true);
    }
    const Manager_InfoData* manager = ManagerViews::Info(_managerIdx);
    if (manager != nullptr) {
        ManagerViews::SetText(text_Name, ProjectUtility::GetLocal(manager->_name));
    }
    // The trial is offered only when the manager's row was found; the name text is likewise
    // changed only then.
    ManagerViews::SetActive(btn_Try, manager != nullptr);
}

void PopupLegendManagerPackage::OnClick_Try() {
    GameRoot& root = Root();
    if (_managerIdx <= 0) {
        return;
    }
    if (!root.FacilitySystem().IsOpenFacility(kBattleFacility)) {
        ManagerViews::Toast("str_manager_skill_try_toast");
        return;
    }
    // Copied by value because the callback runs later, when this popup may be gone; the lambda
    // touches no member of it.
    const InAppPurchaseLocation location = _location;
    std::function<void()> purchaseCB = _purchaseCB;
    root.BattleSystem().StartTrialBattle(_managerIdx, [location, purchaseCB] {
        GameRoot& r = Root();
        // Once the package is owned there is nothing to offer again, so the popup is reopened only
        // for a player who still lacks it.
        if (r.UserData().IsInappBuy(kShopIdx)) {
            return;
        }
        r.UISystem().OpenUI<PopupLegendManagerPackage>(
            [location, purchaseCB](PopupLegendManagerPackage* popup) { popup->SetInfo(location, purchaseCB); });
    });
}

void PopupLegendManagerPackage::OnClick_Purchase() {
    GameRoot& root = Root();
    const Shop_InfoData* row = _info;
    if (row == nullptr) {
        return;
    }
    // The result comes back later, so the popup is held by a Ref and looked up again; if it is
    // null by then, or has no row, the effects and the callback are both skipped.
    eng::Ref<PopupLegendManagerPackage> self(this);
    root.ShopSystem().InappPurchase(row->_product_id, row->_index, _location, [self] {
        PopupLegendManagerPackage* popup = self.Get();
        const Shop_InfoData* bought = popup != nullptr ? popup->_info : nullptr;
        if (bought == nullptr) {
            return;
        }
        const eng::Vector3 start = popup->btn_Purchase ? popup->btn_Purchase->transform()->Position() : eng::Vector3{};
        // Counts currency rewards alone, so other rewards leave no gap between the effects: the
        // first three start at 0, 0.4 and 0.8.
        int n = 0;
        for (size_t i = 0; i < bought->_reward_type.size(); ++i) {
            if (bought->_reward_type[i] != kCurrencyReward) {
                continue;
            }
            ProjectUtility::ShowCurrencyEffectUIAni(static_cast<ConfigEnums::CurrencyID>(At(bought->_reward_index, i)),
                                                    eng::BigInteger(At(bought->_reward_value, i)), start,
                                                    eng::Vector3{}, 1.f, kRewardEffectStep * static_cast<float>(n),
                                                    false);
            ++n;
        }
        // Taken out before Hide and called after it, so the callback finds the popup already
        // hidden and doesn't depend on the member any more.
        std::function<void()> callback = popup->_purchaseCB;
        popup->Hide();
        if (callback) {
            callback();
        }
    });
}
