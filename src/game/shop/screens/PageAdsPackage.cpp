/*
 * Shows the price, duration and sale mark of two ad-free packages from their shop rows and sells
 * them through ShopSystem. SetInfo stores the place and callback and draws the whole page; Update
 * then refreshes only the remaining time, about once a second. A click starts a purchase whose
 * result comes back into the page, which closes if ad-free has become permanent and redraws
 * otherwise. The ad-free state stays in ShopSystem and is asked for anew at each step.
 */
#include "game/shop/screens/PageAdsPackage.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ShopViews.h"

#include <utility>

namespace {

// A missing row gives an empty text and a negative time means for good. Zero and above go through
// the short time format with a "+" in front.
std::string DaysText(const Shop_InfoData* row) {
    if (row == nullptr) {
        return {};
    }
    if (row->_subscribe_time < 0) {
        return ProjectUtility::GetLocal("str_permanence");
    }
    return "+" + ProjectUtility::GetTimeStringFormattingShort(row->_subscribe_time);
}

} // namespace

PageAdsPackage::PageAdsPackage(const PageAdsPackage& other)
    : UIBase(other), btn_Purchase_7(other.btn_Purchase_7), btn_Purchase_30(other.btn_Purchase_30),
      text_Price_7(other.text_Price_7), text_Price_30(other.text_Price_30),
      text_Price_30_Before(other.text_Price_30_Before), text_Day_7(other.text_Day_7), text_Day_30(other.text_Day_30),
      obj_SaleTag_30(other.obj_SaleTag_30), text_SaleValue_30(other.text_SaleValue_30), obj_Remain(other.obj_Remain),
      text_Remain(other.text_Remain) {}

void PageAdsPackage::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Purchase_7", btn_Purchase_7);
    f.Field("btn_Purchase_30", btn_Purchase_30);
    f.Field("text_Price_7", text_Price_7);
    f.Field("text_Price_30", text_Price_30);
    f.Field("text_Price_30_Before", text_Price_30_Before);
    f.Field("text_Day_7", text_Day_7);
    f.Field("text_Day_30", text_Day_30);
    f.Field("obj_SaleTag_30", obj_SaleTag_30);
    f.Field("text_SaleValue_30", text_SaleValue_30);
    f.Field("obj_Remain", obj_Remain);
    f.Field("text_Remain", text_Remain);
}

void PageAdsPackage::Awake() {
    UIBase::Awake();
    // Both buttons share one handler; the captured package index (124 or 125) tells them apart.
    ShopViews::Bind(btn_Purchase_7, *this, [this] { OnClick_Purchase(kAdFreePackage); });
    ShopViews::Bind(btn_Purchase_30, *this, [this] { OnClick_Purchase(kAdFreeSubscription); });
}

void PageAdsPackage::Update() {
    GameRoot& root = Root();
    // Nothing counts down while ad-free is off or permanent, so the timer stands still too.
    if (!root.ShopSystem().IsAdFreeActive() || root.ShopSystem().IsAdFreePermanent()) {
        return;
    }
    // Unscaled time keeps the refresh going when the game's time scale is zero.
    timer += eng::Time::UnscaledDeltaTime();
    if (timer >= kRedrawPeriod) {
        // The overshoot is dropped: a single frame of 2.5 seconds causes one redraw, not two.
        timer = 0.f;
        RedrawRemain();
    }
}

void PageAdsPackage::SetInfo(InAppPurchaseLocation location, std::function<void()> purchaseCB) {
    // Both values are kept for later, since OnClick_Purchase reads them only when a purchase is
    // made.
    _location = location;
    _purchaseCB = std::move(purchaseCB);
    Redraw();
    std::vector<VsParameter> args;
    args.emplace_back("idx", kAdFreePackage);
    args.emplace_back("place", InAppPurchaseLocationName(location));
    VsAnalyticsProp::AllEvent("m_purchase_popup_open", args);
}

void PageAdsPackage::Redraw() {
    GameRoot& root = Root();
    const Shop_InfoData* week = ShopViews::Row(kAdFreePackage);
    const Shop_InfoData* lasting = ShopViews::Row(kAdFreeSubscription);
    ShopViews::SetText(text_Price_7, week != nullptr ? ProjectUtility::GetInappPrice(week->_product_id) : "");
    ShopViews::SetText(text_Day_7, DaysText(week));
    ShopViews::SetText(text_Price_30, lasting != nullptr ? ProjectUtility::GetInappPrice(lasting->_product_id) : "");
    ShopViews::SetText(text_Day_30, DaysText(lasting));
    const bool permanent = root.ShopSystem().IsAdFreePermanent();
    // A missing row has nothing to sell.
    ShopViews::SetInteractable(btn_Purchase_7, !permanent && week != nullptr);
    ShopViews::SetInteractable(btn_Purchase_30, !permanent && lasting != nullptr);
    // Both sale objects follow this flag. A discount of 30 shows "30%" and the earlier price
    // worked out from the same 30; zero or a missing row hides them.
    const bool sale = lasting != nullptr && lasting->_show_discount > 0;
    ShopViews::SetActive(obj_SaleTag_30.Get(), sale);
    ShopViews::SetActive(text_Price_30_Before, sale);
    if (sale) {
        ShopViews::SetText(text_SaleValue_30, eng::Format("{0}%", lasting->_show_discount));
        ShopViews::SetText(text_Price_30_Before,
                           ProjectUtility::GetInappPrice_Before(lasting->_product_id, lasting->_show_discount));
    }
    RedrawRemain();
}

void PageAdsPackage::RedrawRemain() {
    GameRoot& root = Root();
    const ShopSystem& shop = root.ShopSystem();
    const bool active = shop.IsAdFreeActive();
    ShopViews::SetActive(obj_Remain.Get(), active);
    if (!active) {
        // The hidden text keeps its old content; it is written again before it matters, on the
        // next active redraw.
        return;
    }
    // Permanence is tested first, because a permanent right has no remaining time worth
    // formatting.
    const std::string left = shop.IsAdFreePermanent()
                                 ? ProjectUtility::GetLocal("str_permanence")
                                 : ProjectUtility::GetTimeStringFormattingAdjacent(shop.GetAdFreeRemainTime());
    ShopViews::SetText(text_Remain, eng::Format(ProjectUtility::GetLocal("str_shop_remaining_effect_time"), left));
}

void PageAdsPackage::OnClick_Purchase(int packageIdx) {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    GameRoot& root = Root();
    // Tested again at the click, since the buttons' state dates from the last Redraw.
    if (row == nullptr || root.ShopSystem().IsAdFreePermanent()) {
        return;
    }
    // The result may come back later and the lambda uses this, so it is bound to the page's life.
    root.ShopSystem().InappPurchase(row->_product_id, packageIdx, _location, eng::BindToLife(*this, [this] {
                                        if (_purchaseCB) {
                                            // Run from a copy: a callback that calls SetInfo
                                            // replaces _purchaseCB, which would otherwise destroy
                                            // the function while it runs.
                                            auto callback = _purchaseCB;
                                            callback();
                                        }
                                        GameRoot& r = Root();
                                        // Read after the callback, so the choice rests on the
                                        // state the purchase left behind.
                                        if (r.ShopSystem().IsAdFreePermanent()) {
                                            Hide();
                                        } else {
                                            Redraw();
                                        }
                                    }));
}
