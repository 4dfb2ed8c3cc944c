/*
 * Shows one trade offer, sold for Cash, and carries out its purchase. SetInfo ties the row to an
 * offer by two numbers, the table index and the position in the player's Tradelist; both must
 * still match the stock before anything is paid. RedrawInfo and OnClick_Purchase apply that same
 * test, so a row that shows sold out can't be bought. A purchase runs in a fixed order: checks,
 * payment, bought mark, reward, flight effect, redraw and analytics.
 */
#include "game/shop/screens/Item_CurrencyTrade.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Log.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ShopData.h"
#include "game/data/StageData.h"
#include "game/data/UserDataMode.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/merge/screens/PopupMergeGuideInfo.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/ShopViews.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Gives null when the tables or this one table aren't there, so callers need a single null check.
template <class T>
const T* TableRow(int idx) {
    const Tables* tables = Tables::Instance();
    const Table<T>* table = tables != nullptr ? tables->GetTable<T>() : nullptr;
    return table != nullptr ? table->GetData(idx) : nullptr;
}

// An empty result means the currency has no name for analytics; OnClick_Purchase relies on that to
// skip the currency event.
std::string CurrencyName(int currencyIdx) {
    if (currencyIdx == Item_CurrencyTrade::kEmerald) {
        return "emerald";
    }
    return currencyIdx == Item_CurrencyTrade::kRuby ? "ruby" : "";
}

} // namespace

// Only the view references are stored. The offer and its position come from SetInfo.
void Item_CurrencyTrade::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("btn_Purchase", btn_Purchase);
    f.Field("btn_Info", btn_Info);
    f.Field("text_Value", text_Value);
    f.Field("img_PriceIcon", img_PriceIcon);
    f.Field("text_Price", text_Price);
    f.Field("obj_Active", obj_Active);
    f.Field("obj_SoldOut", obj_SoldOut);
}

void Item_CurrencyTrade::Awake() {
    ShopViews::Bind(btn_Purchase, *this, [this] { OnClick_Purchase(); });
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
}

void Item_CurrencyTrade::OnClick_Info() {
    // Only a spawner reward has a chain worth showing.
    const Trade_InfoData* info = Info();
    // _reward_index means a merge item only under kMergeItemReward; for a currency the same number
    // is a CurrencyID, so the type has to be tested before the lookup.
    const Merge_Item_InfoData* item = info != nullptr && info->_reward_type == kMergeItemReward
                                          ? TableRow<Merge_Item_InfoData>(info->_reward_index)
                                          : nullptr;
    GameRoot& root = Root();
    if (item == nullptr || item->_type != kSpawnerType) {
        return;
    }
    // The lambda captures the plain number rather than the row pointer, so it doesn't depend on
    // the table row staying in place.
    const int itemIdx = item->_index;
    root.UISystem().OpenUI<PopupMergeGuideInfo>([itemIdx](PopupMergeGuideInfo* popup) { popup->SetInfo(itemIdx); });
}

// Zero or less stands for "no offer", the state SetInfo(nullptr) leaves. The row is looked up on
// each call instead of being kept.
const Trade_InfoData* Item_CurrencyTrade::Info() const {
    return _tradeIdx > 0 ? TableRow<Trade_InfoData>(_tradeIdx) : nullptr;
}

// Picks the picture by amount: up to 9 the plain currency icon, 10 to 19 the "01" picture, from 20
// the "02" one. 15 emeralds give "Dynamic_Icon_Emerald01". An empty name for other currencies
// tells SetInfo to keep the icon it already set.
std::string Item_CurrencyTrade::BigCurrencySpriteName(int currencyIdx, int amount) {
    if (currencyIdx != kEmerald && currencyIdx != kRuby) {
        return {};
    }
    if (amount <= 9) {
        return currencyIdx == kEmerald ? "Dynamic_Icon_Currency_07" : "Dynamic_Icon_Currency_08";
    }
    return std::string(currencyIdx == kEmerald ? "Dynamic_Icon_Emerald" : "Dynamic_Icon_Ruby") +
           (amount < 20 ? "01" : "02");
}

void Item_CurrencyTrade::SetInfo(const Trade_InfoData* info, int order) {
    // With a null info the index becomes 0, so Info() returns null and both click handlers do
    // nothing.
    _tradeIdx = info != nullptr ? info->_index : 0;
    _order = order;
    if (info == nullptr) {
        return;
    }
    // The general reward icon goes in first; the amount-based sprite below replaces it only when
    // there is a name and an atlas to take it from.
    ShopViews::SetSprite(img_Icon, ProjectUtility::GetRewardIcon(info->_reward_type, info->_reward_index));
    ShopViews::SetText(text_Value, VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger(info->_reward_value), true));
    ShopViews::SetSprite(img_PriceIcon, ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Cash));
    ShopViews::SetText(text_Price, std::to_string(info->_gem));
    // Hidden before the type is looked at, so a row reused for a currency doesn't keep the info
    // button of an earlier spawner.
    ShopViews::SetActive(btn_Info, false);
    if (info->_reward_type == kCurrencyReward) {
        const std::string big = BigCurrencySpriteName(info->_reward_index, info->_reward_value);
        AtlasManager* atlases = AtlasManager::Instance();
        if (!big.empty() && atlases != nullptr) {
            ShopViews::SetSprite(img_Icon, atlases->GetSprite(Atlas::Atlas_UI_Dynamic, big));
        }
    } else if (info->_reward_type == kMergeItemReward) {
        // For a merge item the level replaces the amount written above: a level 3 item reads
        // "Lv.3". If the item's row isn't found, the amount stays and the info button stays
        // hidden.
        if (const Merge_Item_InfoData* item = TableRow<Merge_Item_InfoData>(info->_reward_index)) {
            ShopViews::SetActive(btn_Info, item->_type == kSpawnerType);
            ShopViews::SetText(text_Value, "Lv." + std::to_string(item->_level));
        }
    }
    RedrawInfo();
}

// Compares by position, not by search. With _order 2 and _tradeIdx 14, a stock of {3, 9, 14}
// matches; after a restock to {5, 14, 8} it doesn't, even though 14 is still on offer in another
// place.
bool Item_CurrencyTrade::IsStillInStock() const {
    GameRoot& root = Root();
    if (_order < 0) {
        return false;
    }
    const std::vector<int>& stock = root.UserData().Shopdata.Tradelist;
    // The size test must come first: a new stock may be shorter than the position this row was
    // drawn for.
    return static_cast<std::size_t>(_order) < stock.size() && stock[static_cast<std::size_t>(_order)] == _tradeIdx;
}

void Item_CurrencyTrade::RedrawInfo() {
    GameRoot& root = Root();
    // A row left from before a restock is no offer any more: it shows sold out until its list is rebuilt.
    const bool sold = _order >= 0 && (root.ShopSystem().IsTradeBuyItem(_order) || !IsStillInStock());
    ShopViews::SetActive(obj_SoldOut.Get(), sold);
    ShopViews::SetActive(obj_Active.Get(), !sold);
}

void Item_CurrencyTrade::OnClick_Purchase() {
    const Trade_InfoData* info = Info();
    GameRoot& root = Root();
    if (info == nullptr || _order < 0) {
        return;
    }
    ShopSystem& shop = root.ShopSystem();
    // A bought offer waits for the next restock, and a row drawn before a restock no longer matches its
    // position: neither pays nor grants. Redrawn, the row shows the player why.
    if (shop.IsTradeBuyItem(_order) || !IsStillInStock()) {
        RedrawInfo();
        return;
    }
    UserDataSystem& user = root.UserData();
    // A negative price counts as free. Without this, the negated amount below would add Cash
    // instead of taking it.
    const int gem = std::max(info->_gem, 0);
    if (user.Cash.Value() < gem) {
        ShopViews::Toast(ProjectUtility::GetToastCostText(ConfigEnums::CurrencyID::Cash));
        UISystem& ui = root.UISystem();
        // Short of Cash, the player gets the toast and then one of three outcomes: an open shop
        // turns to its GEM page, a closed but unlocked shop is opened on it, and a locked shop
        // leaves just the toast.
        if (PageShop* page = ui.GetUI<PageShop>(); page != nullptr && page->IsOpen()) {
            page->SetOpenPage(PageShop::E_SHOP_PAGE::GEM, false, false);
        } else if (root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::SHOP)) {
            ui.OpenUI<PageShop>([](PageShop* p) { p->SetOpenPage(PageShop::E_SHOP_PAGE::GEM, false, false); });
            // The merge page would stay under the shop with rows of a stock the shop may restock.
            ui.CloseUI<PageMergeTap>();
        }
        return;
    }
    // Payment is a reward with a negative amount: a price of 30 grants -30 Cash. The log takes the
    // positive figure.
    user.SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(ConfigEnums::CurrencyID::Cash),
                   eng::BigInteger(-gem), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Merge_Trade, gem);
    // Marked before the reward is granted, so a redraw or a second click from here on already
    // finds the position bought.
    shop.SetTradeBuyItem(_order);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("merge_reward_get");
    }
    user.SetReward(static_cast<ConfigEnums::RewardType>(info->_reward_type), info->_reward_index,
                   eng::BigInteger(info->_reward_value), true);
    const eng::Vector3 from = ShopViews::PosOf(this);
    if (info->_reward_type == kMergeItemReward) {
        // A merge item has no CurrencyID, so the flight borrows the sprite and text this row is
        // showing; an unset reference gives no sprite or an empty text.
        ProjectUtility::ShowCurrencyEffectUIAni(img_Icon ? img_Icon->sprite() : nullptr,
                                                text_Value ? text_Value->text() : std::string(), from, eng::Vector3(),
                                                1.f, 0.f, false);
    } else if (info->_reward_type == kCurrencyReward) {
        ProjectUtility::ShowCurrencyEffectUIAni(static_cast<ConfigEnums::CurrencyID>(info->_reward_index),
                                                eng::BigInteger(info->_reward_value), from, eng::Vector3(), 1.f, 0.f,
                                                false);
    }
    MergeSystem& merge = root.MergeSystem();
    // Worked out once, because it decides which event goes out below and is also a parameter of
    // the closing m_merge_trade event.
    const std::string currency = info->_reward_type == kCurrencyReward ? CurrencyName(info->_reward_index) : "";
    // A spawner sends m_merge_buy_item, emerald or ruby sends m_merge_get_currency, and other
    // rewards send neither. m_merge_trade follows in all three cases.
    if (info->_reward_type == kMergeItemReward && merge.IsMergeItemSpawner(info->_reward_index)) {
        std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam();
        args.emplace_back("lv", merge.GetMergeLevel());
        args.emplace_back("idx", info->_reward_index);
        args.emplace_back("currency_type", "gem");
        args.emplace_back("currency_spent", gem);
        args.emplace_back("type", "gem");
        VsAnalyticsProp::AllEvent("m_merge_buy_item", args);
    } else if (!currency.empty()) {
        std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam();
        args.emplace_back("lv", merge.GetMergeLevel());
        args.emplace_back("currency_type", currency);
        args.emplace_back("currency_value", info->_reward_value);
        args.emplace_back("type", "gem");
        VsAnalyticsProp::AllEvent("m_merge_get_currency", args);
    }
    RedrawInfo();
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam();
    args.emplace_back("idx", info->_index);
    args.emplace_back("currency_type", currency);
    // The balance is read after the grant, so it includes what was just bought: 40 emeralds held
    // plus 15 bought report 55. It stays "0" for a reward without a currency name or when there is
    // no current mode.
    std::string held = "0";
    if (!currency.empty() && user.CurMode != nullptr) {
        held =
            user.CurMode->StageData.GetCurrency(static_cast<ConfigEnums::CurrencyID>(info->_reward_index)).ToString();
    }
    args.emplace_back("currency_value", held);
    VsAnalyticsProp::AllEvent("m_merge_trade", args);
}
