/*
 * Draws one shop row as a cell and carries its sale through from the click to the grant. SetInfo
 * keeps the row's index, and later steps fetch the row again through Info. The click handlers
 * check the price type, take the payment (a free timer, an ad, gems or a store purchase) and then
 * call SetReward, which hands out the goods. RedrawButton follows a completed claim and also runs
 * about once a second from Update, so cooldowns and daily counts stay current. Fixed index ranges
 * decide the icon, the info popup, the tags and the log place.
 */
#include "game/shop/screens/ItemShopCurrency.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalBoxInfo.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PopupTimeInfo.h"
#include "game/shop/screens/ShopViews.h"
#include "game/world/rules/OfflineSystem.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using PriceType = ConfigEnums::E_SHOP_PRICETYPE;
using CID = ConfigEnums::CurrencyID;
using RT = ConfigEnums::RewardType;

// Shop row indexes whose buttons depend on more than the price type: a timer for the free row, a
// daily count for the ad row, and both for the seasonal ad box.
constexpr int kFreeTimeRow = 10;
constexpr int kAdsTimeRow = 11;
constexpr int kSeasonalAdsBoxRow = 60;
constexpr int kGemPack5 = 5;

// Both ends belong to the range: In(6, 4, 6) is true and In(7, 4, 6) is false.
bool In(int idx, int first, int last) {
    return idx >= first && idx <= last;
}

PriceType PriceOf(const Shop_InfoData& row) {
    return static_cast<PriceType>(row._price_type);
}

} // namespace

// The index, the purchase callback and the timer are not copied, so a copy stays idle in Update
// until SetInfo gives it a row.
ItemShopCurrency::ItemShopCurrency(const ItemShopCurrency& other)
    : eng::Behaviour(other), img_Icon_Currency(other.img_Icon_Currency), img_Icon_Main(other.img_Icon_Main),
      text_Value(other.text_Value), btn_Info(other.btn_Info), btn_Purchase(other.btn_Purchase), btn_Ads(other.btn_Ads),
      btn_Free(other.btn_Free), btn_Gem(other.btn_Gem), obj_CoolTime(other.obj_CoolTime),
      text_CoolTime(other.text_CoolTime), text_Price(other.text_Price), text_Price_Gem(other.text_Price_Gem),
      text_Ads(other.text_Ads), obj_PromotionTag(other.obj_PromotionTag), obj_BonusTag(other.obj_BonusTag),
      text_BonusTag(other.text_BonusTag) {}

void ItemShopCurrency::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon_Currency", img_Icon_Currency);
    f.Field("img_Icon_Main", img_Icon_Main);
    f.Field("text_Value", text_Value);
    f.Field("btn_Info", btn_Info);
    f.Field("btn_Purchase", btn_Purchase);
    f.Field("btn_Ads", btn_Ads);
    f.Field("btn_Free", btn_Free);
    f.Field("btn_Gem", btn_Gem);
    f.Field("obj_CoolTime", obj_CoolTime);
    f.Field("text_CoolTime", text_CoolTime);
    f.Field("text_Price", text_Price);
    f.Field("text_Price_Gem", text_Price_Gem);
    f.Field("text_Ads", text_Ads);
    f.Field("obj_PromotionTag", obj_PromotionTag);
    f.Field("obj_BonusTag", obj_BonusTag);
    f.Field("text_BonusTag", text_BonusTag);
}

void ItemShopCurrency::Awake() {
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
    ShopViews::Bind(btn_Purchase, *this, [this] { OnClick_Purchase(); });
    ShopViews::Bind(btn_Ads, *this, [this] { OnClick_Ads(); });
    ShopViews::Bind(btn_Free, *this, [this] { OnClick_Free(); });
    ShopViews::Bind(btn_Gem, *this, [this] { OnClick_Gem(); });
}

void ItemShopCurrency::Update() {
    // Index 0 means that no row is set, so an empty cell does no periodic work.
    if (_index <= 0) {
        return;
    }
    timer += eng::Time::DeltaTime();
    if (timer >= kRedrawPeriod) {
        // The timer restarts from zero instead of keeping the remainder, so redraws come at least
        // kRedrawPeriod apart and can drift by up to a frame each time.
        timer = 0.f;
        RedrawButton();
        // The seasonal skip-time shows what its time yields now, which grows as the season's facilities do.
        if (IsSeasonalTime()) {
            if (const Shop_InfoData* row = Info()) {
                ShopViews::SetText(text_Value, SeasonalSkipValue(*row));
            }
        }
    }
}

// The row's first reward value is an amount of skipped time, not money. SeasonalSystem turns it
// into the money it is worth at this moment, and the text shows that sum.
std::string ItemShopCurrency::SeasonalSkipValue(const Shop_InfoData& row) {
    GameRoot& root = Root();
    return ShopViews::Money(root.SeasonalSystem().GetSkipTimeMoney(ShopViews::FirstRewardValue(row)));
}

// Starts from the season's common parameters and adds the box type, with 0 when the box index
// finds no box entry. It is sent for ad boxes as well as for boxes bought with gems.
void ItemShopCurrency::SendBoxEvent() const {
    GameRoot& root = Root();
    const SeasonalSystem& seasonal = root.SeasonalSystem();
    std::vector<VsParameter> params = seasonal.GetLogParam();
    const Seasonal_Box_RatioData* box = seasonal.GetBoxInfo(GetSeasonalBoxIdx());
    params.emplace_back("box", box != nullptr ? box->_box_type : 0);
    seasonal.AddLogSpecParam(params);
    VsAnalyticsProp::AllEvent("m_seasonal_box_pull", params);
}

// Returns null both for an unset cell and for an index the table no longer holds, so callers have
// to test the result each time.
const Shop_InfoData* ItemShopCurrency::Info() const {
    return _index > 0 ? ShopViews::Row(_index) : nullptr;
}

void ItemShopCurrency::SetInfo(const Shop_InfoData* shopInfo,
                               std::function<void(const Shop_InfoData&)> inappPurchaseCB) {
    // A null row resets the index, callback and timer but leaves the visuals as they were; the
    // cell is not hidden here.
    _index = shopInfo != nullptr ? shopInfo->_index : 0;
    _inappPurchaseCB = std::move(inappPurchaseCB);
    timer = 0.f;
    if (shopInfo == nullptr) {
        return;
    }
    SetFace(*shopInfo);
    // Just the store and gem buttons carry a price text. Free and ad rows need none.
    if (PriceOf(*shopInfo) == PriceType::INAPP) {
        ShopViews::SetText(text_Price, ProjectUtility::GetInappPrice(shopInfo->_product_id));
    } else if (PriceOf(*shopInfo) == PriceType::GEM) {
        ShopViews::SetText(text_Price_Gem, ShopViews::Money(eng::BigInteger(shopInfo->_price)));
    }
    RedrawButton();
    RedrawTag();
}

// Picks the icon, the value text and the info button by index range. It reads _index through
// GetSeasonalBoxIdx, so SetInfo must store the index before calling it.
void ItemShopCurrency::SetFace(const Shop_InfoData& row) {
    const int idx = row._index;
    const std::string value = ShopViews::Money(eng::BigInteger(ShopViews::FirstRewardValue(row)));
    if (const auto faceName = GameIconNames::ShopCurrencyFace(idx)) {
        ShopViews::SetSprite(img_Icon_Main, ShopViews::ShopSprite(faceName->name));
    }
    bool showInfo = false;
    bool showValue = true;
    // Rows 10 to 17 hide the value text and offer the info popup instead.
    if (In(idx, 10, 17)) {
        showValue = false;
        showInfo = true;
    } else if (In(idx, 60, 63)) {
        // Set after the general face, so the icon of the box in the current row wins over any
        // sprite chosen by index.
        ShopViews::SetSprite(img_Icon_Main, ProjectUtility::GetSeasonalBoxIcon(GetSeasonalBoxIdx()));
        showInfo = true;
    } else if (In(idx, 70, 72)) {
        ShopViews::SetSprite(img_Icon_Currency, ProjectUtility::GetCurrencyIcon(CID::Seasonal_Money));
    }
    ShopViews::SetActive(text_Value, showValue);
    // Rows 70 to 72 show money worked out from the skip time, the same text that Update refreshes
    // later. Other rows show the plain first reward value.
    ShopViews::SetText(text_Value, In(idx, 70, 72) ? SeasonalSkipValue(row) : value);
    ShopViews::SetActive(btn_Info, showInfo);
}

// Swaps the whole button area for a countdown. Nothing here brings the buttons back; that happens
// when RedrawButton gets past its cooldown checks.
void ItemShopCurrency::ShowCoolTime(int seconds) {
    for (eng::Button* b : {btn_Ads.Get(), btn_Free.Get(), btn_Gem.Get(), btn_Purchase.Get()}) {
        ShopViews::SetActive(b, false);
    }
    ShopViews::SetActive(obj_CoolTime.Get(), true);
    ShopViews::SetText(text_CoolTime, ProjectUtility::GetTimeStringFormattingShort(seconds));
}

// The rows with a timer or a daily limit are tested first, and each one that is not ready shows
// its countdown and returns. Only a row that can be claimed reaches the end, where the price type
// picks the button and the countdown is hidden.
void ItemShopCurrency::RedrawButton() {
    const Shop_InfoData* row = Info();
    GameRoot& root = Root();
    if (row == nullptr) {
        return;
    }
    ShopSystem& shop = root.ShopSystem();
    // Cleared first, so a cell reused for a row without a daily count does not keep the old "3/5".
    ShopViews::SetText(text_Ads, "");
    if (row->_index == kFreeTimeRow && !shop.IsFree1mRewardRecycleTime()) {
        ShowCoolTime(shop.GetFree1mRewardRecycleRemainTime());
        return;
    }
    if (row->_index == kAdsTimeRow) {
        const int count = shop.GetAds2mRewardCount();
        const int limit = row->_daily_limit;
        // Once the day's ads are used up, the countdown runs to the next daily reset. With a limit
        // of 5 and 2 watched, the text below reads "3/5".
        if (count >= limit) {
            ShowCoolTime(ProjectUtility::GetNextResetRemainTime(TimeSystem::GetCurTime()));
            return;
        }
        ShopViews::SetText(text_Ads, eng::Format("{0}/{1}", limit - count, limit));
    }
    if (row->_index == kSeasonalAdsBoxRow) {
        SeasonalSystem& seasonal = root.SeasonalSystem();
        if (!seasonal.IsBoxAdsTime()) {
            ShowCoolTime(seasonal.GetBoxAdsRemainTime());
            return;
        }
        const int limit = seasonal.GetBoxAdsDailyLimit();
        // Clamped at zero: with a limit of 3 and a count of 4 the text is "0/3", not "-1/3".
        ShopViews::SetText(text_Ads, eng::Format("{0}/{1}", std::max(limit - seasonal.GetBoxAdsCount(), 0), limit));
    }
    // The price type has a single value, so at most one of the four buttons is shown, and the
    // other three are hidden in the same pass.
    const PriceType price = PriceOf(*row);
    ShopViews::SetActive(btn_Ads, price == PriceType::ADS);
    ShopViews::SetActive(btn_Free, price == PriceType::FREE);
    ShopViews::SetActive(btn_Gem, price == PriceType::GEM);
    ShopViews::SetActive(btn_Purchase, price == PriceType::INAPP);
    ShopViews::SetActive(obj_CoolTime.Get(), false);
}

bool ItemShopCurrency::IsBonusIndex() const {
    return In(_index, 4, 6);
}

// The bonus applies to rows 4 to 6 with a positive bonus, and only until the product counts as
// bought. The answer therefore changes with the purchase, and whoever needs it for the grant must
// ask beforehand.
bool ItemShopCurrency::IsBonusAvailable() const {
    const Shop_InfoData* row = Info();
    GameRoot& root = Root();
    return row != nullptr && IsBonusIndex() && row->_bonus > 0 && !root.UserData().IsInappBuy(row->_product_id);
}

// The bonus is a percentage and the division drops the fraction: 500 with a bonus of 20 gives 100,
// and 55 with a bonus of 10 gives 5. The result is the extra part alone, without the base value.
int ItemShopCurrency::GetBonusValue(int value) const {
    const Shop_InfoData* row = Info();
    // 64-bit: a large pack times a large bonus must not wrap.
    return row != nullptr ? static_cast<int>(static_cast<int64_t>(value) * row->_bonus / 100) : 0;
}

bool ItemShopCurrency::IsSeasonalTime() const {
    return In(_index, 70, 72);
}

// For a box row the first reward index names the box. -1 stands for no box when there is no row or
// no reward entry.
int ItemShopCurrency::GetSeasonalBoxIdx() const {
    const Shop_InfoData* row = Info();
    return row != nullptr ? ShopViews::At(row->_reward_index, 0, -1) : -1;
}

void ItemShopCurrency::RedrawTag() {
    // Tags belong to rows 1 to 6. For any other index both tag objects are left exactly as they
    // are.
    if (!In(_index, 1, 6)) {
        return;
    }
    const Shop_InfoData* row = Info();
    const bool bonus = IsBonusAvailable();
    ShopViews::SetActive(obj_BonusTag.Get(), bonus);
    if (bonus && row != nullptr) {
        ShopViews::SetText(text_BonusTag, eng::Format("+{0}", GetBonusValue(ShopViews::FirstRewardValue(*row))));
    }
    // Row 5 shows its promotion tag only while it has no bonus to offer, so the two tags are never
    // on together.
    ShopViews::SetActive(obj_PromotionTag.Get(), _index == kGemPack5 && !bonus);
}

// Grants each reward entry of the row and starts its effect. It checks no price, limit or timer,
// so the caller must have settled the payment first.
void ItemShopCurrency::SetReward(bool isBonus) {
    const Shop_InfoData* found = Info();
    GameRoot& root = Root();
    if (found == nullptr) {
        return;
    }
    const Shop_InfoData row = *found; // a grant may reload the tables
    const eng::Vector3 from = ShopViews::PosOf(this);
    const std::size_t count = ShopViews::RewardCount(row);
    for (std::size_t i = 0; i < count; ++i) {
        const int type = row._reward_type[i];
        const int idx = row._reward_index[i];
        int64_t amount = row._reward_value[i];
        if (isBonus) {
            // The bonus is added on top of the base in 64 bits: 1200 with a bonus of 50 becomes
            // 1800. The same percentage applies to every entry, including skip time.
            amount += amount * row._bonus / 100;
        }
        // Skip time goes to OfflineSystem as an amount of time, and the ordinary grant below is
        // passed over so it is not given twice.
        if (type == static_cast<int>(RT::SkipTime)) {
            root.OfflineSystem().SetSkipTimeReward(static_cast<int>(amount), transform());
            continue;
        }
        if (type == static_cast<int>(RT::SeasonalSkipTime)) {
            // The time is turned into money at the moment of the grant, so the player gets the
            // current yield even if the text on the cell is up to a redraw period old.
            const eng::BigInteger money = root.SeasonalSystem().GetSkipTimeMoney(static_cast<int>(amount));
            root.UserData().SetReward(CID::Seasonal_Money, money, true);
            ProjectUtility::ShowCurrencyEffectUIAni(CID::Seasonal_Money, money, from, ShopViews::GemCounterPos(0),
                                                    kFlightScale);
            continue;
        }
        if (type <= 0) {
            continue;
        }
        root.UserData().SetReward(static_cast<RT>(type), idx, eng::BigInteger(amount), true);
        if (type == static_cast<int>(RT::Currency)) {
            const auto currency = static_cast<CID>(idx);
            ProjectUtility::ShowCurrencyEffectUIAni(currency, eng::BigInteger(amount), from,
                                                    ShopViews::GemCounterPos(0), kFlightScale);
            // Only gems bought in the store are logged as gained here. Gems from a free or ad row
            // would be granted without this entry.
            if (currency == CID::Cash && PriceOf(row) == PriceType::INAPP) {
                ProjectUtility::LogCash(LogCashPlaceType::Get_Shop_Inapp_Gem, static_cast<int>(amount));
            }
        }
    }
}

void ItemShopCurrency::OnClick_Free() {
    const Shop_InfoData* row = Info();
    GameRoot& root = Root();
    // All conditions are checked again, since the button may have been drawn before the timer
    // changed. Only the free row at index 10 gets through.
    if (row == nullptr || row->_index != kFreeTimeRow || PriceOf(*row) != PriceType::FREE ||
        !root.ShopSystem().IsFree1mRewardRecycleTime()) {
        return;
    }
    SetReward(false);
    // The timer restarts before the redraw, so RedrawButton finds the row on cooldown and shows
    // the countdown at once.
    root.ShopSystem().SetFree1mRewardRecycleTime();
    RedrawButton();
}

void ItemShopCurrency::OnClick_Ads() {
    const Shop_InfoData* row = Info();
    GameRoot& root = Root();
    if (row == nullptr || PriceOf(*row) != PriceType::ADS) {
        return;
    }
    // The limits are tested before the ad starts, so a player with nothing left to claim is not
    // made to watch one.
    if (row->_index == kAdsTimeRow && root.ShopSystem().GetAds2mRewardCount() >= row->_daily_limit) {
        return;
    }
    if (row->_index == kSeasonalAdsBoxRow && !root.SeasonalSystem().IsBoxAdsTime()) {
        return;
    }
    // The index is kept by value because the ad ends later, when the row pointer may no longer be
    // valid.
    const int idx = row->_index;
    const VsAdxProp::AdRewardType kind = idx == kAdsTimeRow          ? VsAdxProp::AdRewardType::Shop_Ads_2m
                                         : idx == kSeasonalAdsBoxRow ? VsAdxProp::AdRewardType::Seasonal_Box
                                                                     : VsAdxProp::AdRewardType::None;
    root.PluginSystem().ADProp.ShowRewardAD(kind, eng::BindToLife(*this, [this, idx](bool success) {
                                                GameRoot& r = Root();
                                                if (!success) {
                                                    return;
                                                }
                                                // The daily count goes up only after a successful
                                                // ad; a failed or cancelled one leaves both the
                                                // count and the goods untouched.
                                                if (idx == kAdsTimeRow) {
                                                    r.ShopSystem().AddAds2mRewardCount();
                                                }
                                                SetReward(false);
                                                if (idx == kSeasonalAdsBoxRow) {
                                                    // Marked as received before the redraw, which reads
                                                    // the box timer and count again and switches the
                                                    // cell to its countdown if needed.
                                                    r.SeasonalSystem().SetBoxAdsReceived();
                                                    SendBoxEvent();
                                                }
                                                RedrawButton();
                                            }));
}

void ItemShopCurrency::OnClick_Gem() {
    const Shop_InfoData* row = Info();
    GameRoot& root = Root();
    if (row == nullptr || PriceOf(*row) != PriceType::GEM) {
        return;
    }
    // The balance is checked before anything changes, so a player who is short of gems gets a
    // toast and no deduction.
    if (!ProjectUtility::CheckCost(static_cast<int>(RT::Currency), static_cast<int>(CID::Cash),
                                   eng::BigInteger(row->_price))) {
        ShopViews::Toast(ProjectUtility::GetToastCostText(CID::Cash));
        return;
    }
    // Index and price are read out before the deduction, because changing user data may reload the
    // tables and row is not used after that.
    const int idx = row->_index;
    const int price = row->_price;
    // Spending is a negative grant of Cash: a price of 300 is booked as -300. It is widened before
    // the sign is flipped so the negation cannot overflow.
    root.UserData().SetReward(CID::Cash, eng::BigInteger(-static_cast<int64_t>(price)), true);
    // Rows outside the ranges below are logged under the general gem place. The ranges do not
    // overlap, so their order does not matter.
    LogCashPlaceType place = LogCashPlaceType::Use_Shop_Gem;
    if (In(idx, 10, 17)) {
        place = LogCashPlaceType::Use_Shop_TimeSkip;
    } else if (In(idx, 20, 21)) {
        place = LogCashPlaceType::Use_Shop_Key;
    } else if (In(idx, 30, 33)) {
        place = LogCashPlaceType::Use_Shop_LuckyCoin;
    } else if (In(idx, 70, 72)) {
        place = LogCashPlaceType::Use_Seasonal_Shop_Money;
    } else if (In(idx, 80, 82)) {
        place = LogCashPlaceType::Use_Seasonal_Shop_Coin;
    } else if (In(idx, 61, 63)) {
        place = LogCashPlaceType::Use_Seasonal_Box;
    }
    ProjectUtility::LogCash(place, price);
    // Rows 61 to 63 are the boxes paid with gems. Row 60 is the ad box and sends its event from
    // the ad callback.
    if (In(idx, 61, 63)) {
        SendBoxEvent();
    }
    SetReward(false);
    RedrawButton();
}

void ItemShopCurrency::OnClick_Purchase() {
    const Shop_InfoData* row = Info();
    GameRoot& root = Root();
    if (row == nullptr || PriceOf(*row) != PriceType::INAPP) {
        return;
    }
    // Decided before the store opens: once the product counts as bought, IsBonusAvailable turns
    // false and the first-purchase bonus would be lost.
    const bool isBonus = IsBonusAvailable();
    const int idx = row->_index;
    // Copied into the callback because the store answers later, when the row may have been
    // replaced by a table reload.
    const std::string productId = row->_product_id;
    root.ShopSystem().InappPurchase(
        productId, idx, InAppPurchaseLocation::shop, eng::BindToLife(*this, [this, isBonus, idx, productId] {
            SetReward(isBonus);
            if (isBonus) {
                std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam();
                args.emplace_back("idx", idx);
                args.emplace_back("place", "shop");
                args.emplace_back("product_id", productId);
                VsAnalyticsProp::AllEvent("m_purchase_gembonus", args);
            }
            if (_inappPurchaseCB) {
                // Fetched again after the grant, which may have swapped the tables, so the
                // callback receives a current row or is not called at all.
                if (const Shop_InfoData* bought = Info()) {
                    auto callback = _inappPurchaseCB; // the callback may set the cell up again
                    callback(*bought);
                }
            }
            RedrawButton();
            // The tags are redrawn too, since a first purchase ends the bonus: the bonus tag goes
            // away, and on row 5 the promotion tag takes its place.
            RedrawTag();
        }));
}

void ItemShopCurrency::OnClick_Info() {
    if (In(_index, SeasonalSystem::kShopFreeBox, 63)) {
        // A seasonal box: what it holds, and this cell's own purchase from the popup.
        if (UISystem* ui = ShopViews::UI(); ui != nullptr && Info() != nullptr) {
            const Shop_InfoData* row = Info();
            // The popup gets a way back into this cell, so a purchase made there passes the same
            // checks and grants as one made on the cell.
            auto buy = eng::BindToLife(*this, [this] { OnClick_BuyBox(); });
            ui->OpenUI<PopupSeasonalBoxInfo>([row, buy](PopupSeasonalBoxInfo* popup) { popup->SetInfo(row, buy); });
        }
        // Returns even when no popup could be opened, so a box row never falls through to the time
        // popup below.
        return;
    }
    if (!In(_index, 10, 17)) {
        return;
    }
    const int idx = _index;
    if (UISystem* ui = ShopViews::UI()) {
        ui->OpenUI<PopupTimeInfo>([idx](PopupTimeInfo* popup) { popup->SetInfo(idx); });
    }
}

// Routes the popup's buy button to the handler for the row's price type. The handlers repeat their
// own checks, so none are needed here. A store-priced row does nothing.
void ItemShopCurrency::OnClick_BuyBox() {
    const Shop_InfoData* row = Info();
    if (row == nullptr) {
        return;
    }
    switch (PriceOf(*row)) {
    case PriceType::FREE:
        OnClick_Free();
        break;
    case PriceType::GEM:
        OnClick_Gem();
        break;
    case PriceType::ADS:
        OnClick_Ads();
        break;
    case PriceType::INAPP:
        break;
    }
}
