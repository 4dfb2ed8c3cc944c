/*
 * Shows the possible contents of a seasonal box with their counts and chances, and passes a
 * purchase on to the caller's callback. SetInfo takes the box index from the shop row, and Redraw
 * checks it before the box's table row is split in two: currencies go to fixed slots, everything
 * else to a list. The price step then picks the buy or the ad button from the row's price type.
 * Both buttons end in OnClick_Buy, which closes the popup and runs the callback; nothing is paid
 * or granted here.
 */
#include "game/seasonal/screens/PopupSeasonalBoxInfo.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/VsUtility.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/Item_BoxReward.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

namespace views = SeasonalScreenViews;
using RT = ConfigEnums::RewardType;
using CID = ConfigEnums::CurrencyID;

namespace {
// The values of a shop row's _price_type that RedrawPrice tells apart; any other value is shown as
// free.
constexpr int kAdsPriceType = -1;
constexpr int kGemPriceType = 1;
constexpr int kStorePriceType = 2;
// Matches the image and text pairs of the popup and sizes the arrays in RedrawCurrencies, so a
// higher number also needs more fields there.
constexpr int kMaxCurrencySlots = 2;
} // namespace

void PopupSeasonalBoxInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("img_BoxTop", img_BoxTop);
    f.Field("img_BoxBottom", img_BoxBottom);
    f.Field("img_Currency_1", img_Currency_1);
    f.Field("text_Currency_1", text_Currency_1);
    f.Field("img_Currency_2", img_Currency_2);
    f.Field("text_Currency_2", text_Currency_2);
    f.Field("obj_CurrencyLine", obj_CurrencyLine);
    f.Field("list_Rewards", list_Rewards);
    f.Field("btn_Buy", btn_Buy);
    f.Field("img_Price", img_Price);
    f.Field("text_Price", text_Price);
    f.Field("btn_Ads", btn_Ads);
}

void PopupSeasonalBoxInfo::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Buy, *this, [this] { OnClick_Buy(); });
    ShopViews::Bind(btn_Ads, *this, [this] { OnClick_Buy(); });
    // The ticket component is looked up once, on the ad button's own object; RedrawPrice skips the
    // counter text if there is none.
    if (eng::Button* ads = btn_Ads.Get()) {
        buttonAdsTicket = ads->GetComponent<ButtonAdsTicket>();
    }
}

void PopupSeasonalBoxInfo::SetInfo(const Shop_InfoData* info, std::function<void()> buy) {
    shopInfo = info;
    onBuy = std::move(buy);
    // Only the first reward of the row counts as the box: a reward list of 3, 7 shows box 3. A
    // null row or an empty list gives -1, and Redraw then leaves everything as it was.
    boxIdx = info != nullptr && !info->_reward_index.empty() ? info->_reward_index.front() : -1;
    Redraw();
}

void PopupSeasonalBoxInfo::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    // RedrawCurrencies and RedrawRewards use the seasonal system and the box row without a check
    // of their own, so they rely on this test and must not be called without it.
    if (boxIdx < 0 || seasons == nullptr || seasons->GetBoxInfo(boxIdx) == nullptr) {
        return;
    }
    ShopViews::SetText(text_Title, seasons->GetBoxName(boxIdx));
    if (eng::Sprite* top = ProjectUtility::GetSeasonalBoxArt(boxIdx, "Top_1")) {
        ShopViews::SetSprite(img_BoxTop, top);
    }
    if (eng::Sprite* bottom = ProjectUtility::GetSeasonalBoxArt(boxIdx, "Bottom")) {
        ShopViews::SetSprite(img_BoxBottom, bottom);
    }
    RedrawCurrencies();
    RedrawRewards();
    RedrawPrice();
}

std::string PopupSeasonalBoxInfo::CountText(int type, int index, int min, int max) {
    // A maximum below the minimum is raised to it, so 5 and 0 read "5~5" and never a falling
    // range.
    max = std::max(min, max);
    SeasonalSystem* seasons = views::Seasons();
    if (type == static_cast<int>(RT::Currency) && index == static_cast<int>(CID::Seasonal_Money) &&
        seasons != nullptr) {
        // For seasonal money the two counts are seconds: 60 and 120 show the automated income of
        // one and of two minutes, so the text changes as that income does.
        return VsUtility::CalculateMoneyToStringKMBT(seasons->GetAutoIncomeForSeconds(min), true) + "~" +
               VsUtility::CalculateMoneyToStringKMBT(seasons->GetAutoIncomeForSeconds(max), true);
    }
    return std::to_string(min) + "~" + std::to_string(max);
}

eng::Sprite* PopupSeasonalBoxInfo::RewardIcon(int type, int index) {
    switch (static_cast<RT>(type)) {
    case RT::Currency:
        return ProjectUtility::GetCurrencyIcon(index);
    case RT::SeasonalManagerGrade:
        // A grade above 1 gets the premium card, grade 1 and below the normal one. RewardName
        // splits at the same point, so change both together.
        return views::CommonSprite(index > 1 ? "Common_Icon_Card_Premium" : "Common_Icon_Card_Normal");
    case RT::SeasonalManagerRandom:
        return views::CommonSprite("Common_Icon_Card_Normal");
    case RT::SeasonalFacilityRandom:
        return views::CommonSprite("Common_Icon_Card_Job");
    default:
        return ProjectUtility::GetRewardIcon(type, index);
    }
}

std::string PopupSeasonalBoxInfo::RewardName(int type, int index) {
    SeasonalSystem* seasons = views::Seasons();
    switch (static_cast<RT>(type)) {
    case RT::Currency:
        return ProjectUtility::GetCurrencyName(index);
    case RT::SeasonalManager:
        return seasons != nullptr ? seasons->GetManagerRewardName(seasons->GetManagerInfo(index)) : std::string();
    case RT::SeasonalManagerGrade:
        return ProjectUtility::GetLocal(index > 1 ? "str_seasonal_random_epic_manager"
                                                  : "str_seasonal_random_faility_manager");
    case RT::SeasonalManagerRandom:
        return ProjectUtility::GetLocal("str_seasonal_random_faility_manager");
    case RT::SeasonalFacility:
        return ProjectUtility::GetLocalFormat("str_station_number", index);
    case RT::SeasonalFacilityRandom:
        return ProjectUtility::GetLocal("str_seasonal_random_faility");
    default:
        // A type without a name of its own gives an empty text, while RewardIcon still falls back
        // to the general reward icon.
        return {};
    }
}

void PopupSeasonalBoxInfo::RedrawCurrencies() {
    const Seasonal_Box_RatioData* box = views::Seasons()->GetBoxInfo(boxIdx);
    const eng::Ref<eng::Image>* images[kMaxCurrencySlots] = {&img_Currency_1, &img_Currency_2};
    const eng::Ref<eng::Text>* texts[kMaxCurrencySlots] = {&text_Currency_1, &text_Currency_2};
    int filled = 0;
    // i walks the table entries and filled the slots on screen. With the types currency, card,
    // currency, entries 0 and 2 land in slots 0 and 1. The loop stops when both slots are taken,
    // so a third currency is not shown.
    for (std::size_t i = 0; i < box->_box_ratio_type.size() && filled < kMaxCurrencySlots; ++i) {
        const int type = box->_box_ratio_type[i];
        if (type != static_cast<int>(RT::Currency)) {
            continue;
        }
        const int index = SeasonalSystem::GetBoxListValue(box->_box_ratio_index, static_cast<int>(i));
        const int min = SeasonalSystem::GetBoxListValue(box->_reward_count_min, static_cast<int>(i));
        const int max = SeasonalSystem::GetBoxListValue(box->_reward_count_max, static_cast<int>(i));
        ShopViews::SetSprite(*images[filled], ProjectUtility::GetCurrencyIcon(index));
        ShopViews::SetText(*texts[filled],
                           ProjectUtility::GetCurrencyName(index) + "\n" + CountText(type, index, min, max));
        ++filled;
    }
    // A slot is switched through the parent of its text, which hides everything under that parent
    // at once. The dividing line is needed only between two filled slots.
    auto group = [](const eng::Ref<eng::Text>& text) -> eng::GameObject* {
        eng::Transform* parent = text.Get() != nullptr ? text->transform()->Parent() : nullptr;
        return parent != nullptr ? parent->gameObject() : nullptr;
    };
    ShopViews::SetActive(group(text_Currency_1), filled >= 1);
    ShopViews::SetActive(group(text_Currency_2), filled >= 2);
    ShopViews::SetActive(obj_CurrencyLine, filled >= 2);
}

void PopupSeasonalBoxInfo::RedrawRewards() {
    const Seasonal_Box_RatioData* box = views::Seasons()->GetBoxInfo(boxIdx);
    // All rows are hidden first, so a box with fewer entries leaves no rows of the previous one
    // visible.
    views::HideAll(list_Rewards);
    std::size_t row = 0;
    for (std::size_t i = 0; i < box->_box_ratio_type.size(); ++i) {
        const int type = box->_box_ratio_type[i];
        if (type == static_cast<int>(RT::Currency)) {
            continue;
        }
        // Rows are counted apart from the table entries, so skipped currencies leave no gaps. When
        // no further row is available the remaining entries are left out.
        Item_BoxReward* item = views::RowAt(list_Rewards, row++);
        if (item == nullptr) {
            break;
        }
        const int at = static_cast<int>(i);
        const int index = SeasonalSystem::GetBoxListValue(box->_box_ratio_index, at);
        item->SetInfo(RewardIcon(type, index), RewardName(type, index),
                      CountText(type, index, SeasonalSystem::GetBoxListValue(box->_reward_count_min, at),
                                SeasonalSystem::GetBoxListValue(box->_reward_count_max, at)),
                      std::to_string(SeasonalSystem::GetBoxListValue(box->_box_ratio, at)) + " %");
        item->gameObject()->SetActive(true);
    }
}

void PopupSeasonalBoxInfo::RedrawPrice() {
    const bool isAds = shopInfo != nullptr && shopInfo->_price_type == kAdsPriceType;
    // Without a callback both buttons are hidden and the popup is for information only.
    ShopViews::SetActive(btn_Buy, shopInfo != nullptr && !isAds && onBuy != nullptr);
    ShopViews::SetActive(btn_Ads, onBuy != nullptr && isAds);
    if (shopInfo == nullptr) {
        return;
    }
    if (!isAds) {
        // The icon belongs to gem prices alone; store prices and free boxes consist of text only.
        ShopViews::SetActive(img_Price, shopInfo->_price_type == kGemPriceType);
        if (shopInfo->_price_type == kGemPriceType) {
            ShopViews::SetSprite(img_Price, ProjectUtility::GetCurrencyIcon(CID::Cash));
            ShopViews::SetText(text_Price,
                               VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger(shopInfo->_price), true));
        } else if (shopInfo->_price_type == kStorePriceType) {
            ShopViews::SetText(text_Price, ProjectUtility::GetInappPrice(shopInfo->_product_id));
        } else {
            ShopViews::SetText(text_Price, ProjectUtility::GetLocal("str_free"));
        }
        ShopViews::SetInteractable(btn_Buy, IsBuyable());
        return;
    }
    SeasonalSystem* seasons = views::Seasons();
    if (ButtonAdsTicket* ticket = buttonAdsTicket.Get(); ticket != nullptr && seasons != nullptr) {
        const int limit = seasons->GetBoxAdsDailyLimit();
        // Shows the ads left today out of the daily limit: a limit of 3 with 1 watched gives
        // "2/3".
        ticket->SetAdsText(std::to_string(limit - seasons->GetBoxAdsCount()) + "/" + std::to_string(limit), false);
    }
    ShopViews::SetInteractable(btn_Ads, IsBuyable());
}

bool PopupSeasonalBoxInfo::IsBuyable() const {
    if (shopInfo == nullptr) {
        return false;
    }
    SeasonalSystem* seasons = views::Seasons();
    // Only the free box depends on the ad timing. The gem balance is not compared with the price
    // here, so a gem box keeps its button enabled whatever the player owns.
    if (shopInfo->_index == SeasonalSystem::kShopFreeBox) {
        return seasons != nullptr && seasons->IsBoxAdsTime();
    }
    return true;
}

void PopupSeasonalBoxInfo::OnClick_Buy() {
    // Asked again at the click, since the free box's availability may have changed after the
    // button was drawn.
    if (!IsBuyable()) {
        return;
    }
    // The popup closes first: the purchase may open the box's page.
    const auto buy = onBuy;
    Hide();
    if (buy) {
        buy();
    }
}
