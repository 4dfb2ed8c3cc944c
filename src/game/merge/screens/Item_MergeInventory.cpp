/*
 * Draws one storage slot and handles its click, both by comparing the slot id with the number of
 * open slots. RedrawInfo picks one of three looks from that comparison: item, purchase or lock.
 * OnClick_Inven makes the same comparison afresh, then takes the item out or buys the slot, and
 * runs the owner's callback so the screen can be redrawn. SetInfo has to come first, since a
 * negative slot id makes both do nothing.
 */
#include "game/merge/screens/Item_MergeInventory.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

#include <string>

// The slot id and callback are not copied, so a copy ignores redraws and clicks until its own
// SetInfo.
Item_MergeInventory::Item_MergeInventory(const Item_MergeInventory& other)
    : eng::Behaviour(other), btn_Inven(other.btn_Inven), obj_Item(other.obj_Item), img_ItemIcon(other.img_ItemIcon),
      img_ItemCheck(other.img_ItemCheck), text_ItemLevel(other.text_ItemLevel), obj_Purchase(other.obj_Purchase),
      text_PurchasePrice(other.text_PurchasePrice), obj_Lock(other.obj_Lock) {}

void Item_MergeInventory::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Inven", btn_Inven);
    f.Field("obj_Item", obj_Item);
    f.Field("img_ItemIcon", img_ItemIcon);
    f.Field("img_ItemCheck", img_ItemCheck);
    f.Field("text_ItemLevel", text_ItemLevel);
    f.Field("obj_Purchase", obj_Purchase);
    f.Field("text_PurchasePrice", text_PurchasePrice);
    f.Field("obj_Lock", obj_Lock);
}

// One handler serves every look of the slot; OnClick_Inven works out which case applies at the
// time of the click.
void Item_MergeInventory::Awake() {
    ShopViews::Bind(btn_Inven, *this, [this] { OnClick_Inven(); });
}

// The slot id must be stored before RedrawInfo, which reads it to choose the look.
void Item_MergeInventory::SetInfo(int slotId, std::function<void()> rewardCB) {
    _slotId = slotId;
    _rewardCB = std::move(rewardCB);
    RedrawInfo();
}

void Item_MergeInventory::SetLock() {
    ShopViews::SetActive(obj_Item.Get(), false);
    ShopViews::SetActive(obj_Purchase.Get(), false);
    ShopViews::SetActive(obj_Lock.Get(), true);
}

void Item_MergeInventory::SetPurchase() {
    ShopViews::SetActive(obj_Item.Get(), false);
    ShopViews::SetActive(obj_Lock.Get(), false);
    ShopViews::SetActive(obj_Purchase.Get(), true);
    ShopViews::SetText(text_PurchasePrice, std::to_string(Root().MergeSystem().GetMergeInventorySlotPrice()));
}

void Item_MergeInventory::RedrawInfo() {
    GameRoot& root = Root();
    if (_slotId < 0) {
        return;
    }
    MergeSystem& rules = root.MergeSystem();
    const int open = rules.GetMergeInventoryOpenSlotCount();
    // Cleared before the branches, because the purchase, lock and empty cases return without
    // touching the check mark.
    ShopViews::SetActive(img_ItemCheck, false);
    // Slot ids count from 0, so the open count is also the id of the first closed slot. With 5
    // open, slots 0 to 4 hold items, 5 is for sale and 6 onwards are locked.
    if (_slotId == open) {
        SetPurchase();
        return;
    }
    if (_slotId > open) {
        SetLock();
        return;
    }
    ShopViews::SetActive(obj_Lock.Get(), false);
    ShopViews::SetActive(obj_Purchase.Get(), false);
    const int itemIdx = rules.GetMergeInventoryItemIdx(_slotId);
    // An item index of 0 or below means an open but empty slot: the item part is hidden and
    // nothing more is drawn.
    ShopViews::SetActive(obj_Item.Get(), itemIdx > 0);
    const Merge_Item_InfoData* item = itemIdx > 0 ? MergeViews::Row<Merge_Item_InfoData>(itemIdx) : nullptr;
    if (item == nullptr) {
        return;
    }
    ShopViews::SetSprite(img_ItemIcon, MergeViews::MergeSprite(item->_icon));
    // Counted items use the level label for their stack size, hidden for a single one; a missing
    // record counts as 0. Other items show their level there.
    if (rules.IsMergeCountItem(itemIdx)) {
        const MergeTileData* record = rules.GetMergeInventoryItem(_slotId);
        const int count = record != nullptr ? record->Itemcount : 0;
        ShopViews::SetText(text_ItemLevel, std::to_string(count));
        ShopViews::SetActive(text_ItemLevel, count > 1);
    } else {
        ShopViews::SetText(text_ItemLevel, eng::Format("Lv.{0}", item->_level));
        ShopViews::SetActive(text_ItemLevel, item->_level > 0);
    }
    ShopViews::SetActive(img_ItemCheck, rules.IsMissionNeedItemRemain(itemIdx, -1, MergeSystem::MissionType::NORMAL));
}

void Item_MergeInventory::OnClick_Inven() {
    GameRoot& root = Root();
    if (_slotId < 0) {
        return;
    }
    MergeSystem& rules = root.MergeSystem();
    const int open = rules.GetMergeInventoryOpenSlotCount();
    // An open slot with nothing in it fails this test and the next one, so the click ends without
    // running the callback.
    if (_slotId < open && rules.GetMergeInventoryItemIdx(_slotId) > 0) {
        // A failed removal shows the toast and returns before the callback, since nothing has
        // changed to redraw.
        if (!rules.RemoveMergeInventorySlotItem(_slotId)) {
            ShopViews::Toast(ProjectUtility::GetLocal("str_toast_no_merge_space"));
            return;
        }
    } else if (_slotId == open) {
        // Read once, before the slot is opened, so the amount checked, charged and logged is the
        // same even if opening a slot changes the price.
        const int64_t price = rules.GetMergeInventorySlotPrice();
        if (!ProjectUtility::CheckCost(1, 1, eng::BigInteger(price))) {
            ShopViews::Toast(ProjectUtility::GetToastCostText(ConfigEnums::CurrencyID::Cash));
            return;
        }
        // Spending is a reward of a negative amount: a price of 50 grants -50 of the currency.
        root.UserData().SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(ConfigEnums::CurrencyID::Cash),
                                  eng::BigInteger(-price), true);
        rules.SetMergeInventorySlotPurchase();
        ProjectUtility::LogCash(LogCashPlaceType::Use_Merge_Inventory_Add, static_cast<int>(price));
    } else {
        return;
    }
    if (_rewardCB) {
        // The callback may call SetInfo on this very cell and replace _rewardCB while it runs; the
        // local copy keeps the running function alive.
        std::function<void()> redraw = _rewardCB;
        redraw();
    }
}
