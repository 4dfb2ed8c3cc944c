/*
 * Shows one offer of the merge item shop and carries out its purchase. SetInfo stores the offer's
 * index and draws the fixed parts, Redraw adds the remaining count and sold-out state, and the two
 * button handlers open the item guide or buy. Only the index is kept between calls: Info() looks
 * the row up again each time. A purchase checks stock and gems, charges, grants, counts the buy,
 * plays the effects and finally runs the owner's callback.
 */
#include "game/merge/screens/Item_MergeItemShop.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PopupMergeItemGuide.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

// The offer index and the callback are not carried over, so a copy has to be given its offer
// through SetInfo.
Item_MergeItemShop::Item_MergeItemShop(const Item_MergeItemShop& other)
    : eng::Behaviour(other), text_Name(other.text_Name), img_Icon(other.img_Icon), text_Value(other.text_Value),
      img_PriceIcon(other.img_PriceIcon), text_Price(other.text_Price), text_RemainCount(other.text_RemainCount),
      obj_SoldOut(other.obj_SoldOut), btn_Info(other.btn_Info), btn_Buy(other.btn_Buy) {}

void Item_MergeItemShop::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("text_Name", text_Name);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
    f.Field("img_PriceIcon", img_PriceIcon);
    f.Field("text_Price", text_Price);
    f.Field("text_RemainCount", text_RemainCount);
    f.Field("obj_SoldOut", obj_SoldOut);
    f.Field("btn_Info", btn_Info);
    f.Field("btn_Buy", btn_Buy);
}

void Item_MergeItemShop::Awake() {
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
    ShopViews::Bind(btn_Buy, *this, [this] { OnClick_Buy(); });
}

// Looking the row up on each call means no pointer is held across a table reload. Index 0 stands
// for no offer and gives null, which every caller checks.
const Merge_Item_ShopData* Item_MergeItemShop::Info() const {
    GameRoot& root = Root();
    return _offerIdx > 0 ? root.MergeSystem().GetItemShopInfo(_offerIdx) : nullptr;
}

// Currencies and merge items take their names from different tables. Another reward type, or a
// missing row, gives an empty name.
std::string Item_MergeItemShop::GetRewardName() const {
    const Merge_Item_ShopData* info = Info();
    if (info == nullptr) {
        return {};
    }
    if (info->_reward_type == kCurrencyReward) {
        const CurrencyData* currency = MergeViews::Row<CurrencyData>(info->_reward_index);
        return currency != nullptr ? MergeViews::Loc(currency->_currency_name) : std::string();
    }
    if (info->_reward_type == kMergeItemReward) {
        const Merge_Item_InfoData* item = MergeViews::Row<Merge_Item_InfoData>(info->_reward_index);
        return item != nullptr ? MergeViews::Loc(item->_name) : std::string();
    }
    return {};
}

void Item_MergeItemShop::SetInfo(const Merge_Item_ShopData* info, std::function<void()> buyCB) {
    // Stored before anything is drawn, because GetRewardName and Redraw find the offer through
    // this index. A null offer sets it to 0, which also turns both buttons' handlers into no-ops,
    // while the widgets keep their content.
    _offerIdx = info != nullptr ? info->_index : 0;
    cb_Buy = std::move(buyCB);
    if (info == nullptr) {
        return;
    }
    ShopViews::SetSprite(img_Icon, ProjectUtility::GetRewardIcon(info->_reward_type, info->_reward_index));
    ShopViews::SetText(text_Name, GetRewardName());
    ShopViews::SetText(text_Value, eng::Format("x{0}", info->_reward_value));
    ShopViews::SetSprite(img_PriceIcon, ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Cash));
    ShopViews::SetText(text_Price, std::to_string(info->_gem_price));
    ShopViews::SetActive(obj_SoldOut.Get(), false);
    // The same test as in OnClick_Info: only merge items have a guide to open.
    ShopViews::SetActive(btn_Info, info->_reward_type == kMergeItemReward);
    Redraw();
}

void Item_MergeItemShop::Redraw() {
    GameRoot& root = Root();
    const Merge_Item_ShopData* info = Info();
    if (info == nullptr) {
        return;
    }
    const MergeSystem& rules = root.MergeSystem();
    if (text_RemainCount.Get() != nullptr) {
        const int limit = MergeSystem::GetItemShopLimit(info);
        // A limit of -1 means there is none, so the count is hidden. Otherwise it reads remaining
        // over limit, such as 2/5.
        ShopViews::SetActive(text_RemainCount, limit != -1);
        ShopViews::SetText(text_RemainCount, eng::Format("{0}/{1}", rules.GetItemShopRemainCount(info->_index), limit));
    }
    const bool soldOut = rules.IsItemShopSoldOut(info->_index);
    if (btn_Buy.Get() != nullptr) {
        ShopViews::SetInteractable(btn_Buy, !soldOut);
        ShopViews::SetActive(obj_SoldOut.Get(), soldOut);
    }
}

void Item_MergeItemShop::OnClick_Info() {
    GameRoot& root = Root();
    const Merge_Item_ShopData* info = Info();
    if (info == nullptr || info->_reward_type != kMergeItemReward) {
        return;
    }
    // The lambda takes the index by value, so it does not depend on the table row when the popup
    // runs it.
    const int itemIdx = info->_reward_index;
    root.UISystem().OpenUI<PopupMergeItemGuide>([itemIdx](PopupMergeItemGuide* popup) { popup->SetInfo(itemIdx); });
}

void Item_MergeItemShop::OnClick_Buy() {
    GameRoot& root = Root();
    const Merge_Item_ShopData* info = Info();
    if (info == nullptr) {
        return;
    }
    MergeSystem& rules = root.MergeSystem();
    // The button reflects the last Redraw, so the stock is asked again at the moment of the click.
    if (rules.IsItemShopSoldOut(info->_index)) {
        return;
    }
    // A negative price becomes 0. Without this, a price of -10 would be negated below and add 10
    // gems instead of charging.
    const int price = std::max(info->_gem_price, 0);
    // Nothing has been charged or granted yet, so a player short of gems is sent to the shop with
    // no change to undo.
    if (!ProjectUtility::CheckCost(1, 1, eng::BigInteger(price))) {
        ProjectUtility::CostGoToShop(ConfigEnums::CurrencyID::Cash, true, false);
        return;
    }
    // A copy: granting may reload what the row points at, and the callback rebuilds this row.
    const Merge_Item_ShopData offer = *info;
    UserDataSystem& user = root.UserData();
    user.SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(ConfigEnums::CurrencyID::Cash),
                   eng::BigInteger(-price), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Merge_Item_Shop, price);
    user.SetReward(static_cast<ConfigEnums::RewardType>(offer._reward_type), offer._reward_index,
                   eng::BigInteger(offer._reward_value), true);
    // Must come before the sold-out question further down and before the callback, as both depend
    // on this purchase being counted.
    rules.AddItemShopBuyCount(offer._index);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("merge_reward_get");
    }
    // The effect starts at the icon, or at the cell itself when no icon is wired. The casts give
    // both branches one common type.
    const eng::Vector3 from = ShopViews::PosOf(img_Icon.Get() != nullptr ? static_cast<eng::Component*>(img_Icon.Get())
                                                                         : static_cast<eng::Component*>(this));
    // Currencies use the overload that takes a currency id and amount; other rewards pass their
    // icon and an "x3" style text.
    if (offer._reward_type == kCurrencyReward) {
        ProjectUtility::ShowCurrencyEffectUIAni(static_cast<ConfigEnums::CurrencyID>(offer._reward_index),
                                                eng::BigInteger(offer._reward_value), from, eng::Vector3(), 0.7f, 0.f,
                                                false);
    } else {
        ProjectUtility::ShowCurrencyEffectUIAni(ProjectUtility::GetRewardIcon(offer._reward_type, offer._reward_index),
                                                eng::Format("x{0}", offer._reward_value), from, eng::Vector3(), 0.7f,
                                                0.f, false);
    }
    if (offer._reward_type == kMergeItemReward) {
        // 1 only when the offer is not weekly and this purchase used up its stock. With a limit of
        // 3, the first two buys log 0 and the third logs 1; a weekly offer logs 0 each time.
        const int dailyLimit = !MergeSystem::IsItemShopWeekly(&offer) && rules.IsItemShopSoldOut(offer._index) ? 1 : 0;
        ProjectUtility::LogMergeItemGet(offer._reward_index, "gem", dailyLimit);
    }
    if (cb_Buy) {
        // The callback may give this cell a new offer and so replace cb_Buy while it runs; the
        // copy keeps it alive. This handler does not call Redraw itself, so refreshing the count
        // and sold-out state is left to the callback.
        std::function<void()> done = cb_Buy;
        done();
    }
}
