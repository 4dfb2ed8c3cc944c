/*
 * Decides whether a HUD package button may show and routes a tap to the matching offer screen.
 * Enabling the button reruns SetPacakge, which tests the table row, then purchase and subscription
 * state, then managed visibility or content unlock, and reports the answer through SetEligible.
 * Where that answer can still change, it leaves a subscription that calls SetEligible or
 * SetPacakge again. The answer goes to the bound HudPackageGroup if there is one, otherwise
 * straight to the button's own game object.
 */
#include "game/shop/screens/Hud_ItemPacakge.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/PopupLegendManagerPackage.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/HudPackageGroup.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/shop/screens/PopupSubscribePackage.h"
#include "game/shop/screens/ShopViews.h"
#include "game/world/rules/ContentsOpenSystem.h"

#include <string>

namespace {

constexpr int kLegendManagerPackage = 151;

// Ad-free packages count as subscriptions even with a _subscribe_time of 0, so a purchase record
// alone does not hide them in SetPacakge.
bool IsSubscription(const Shop_InfoData& row) {
    return row._subscribe_time >= 1 || ShopSystem::IsAdFreePackage(row._index);
}

} // namespace

void Hud_ItemPacakge::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("packageIdx", packageIdx);
    f.Field("img_Icon", img_Icon);
    f.Field("btn_Pack", btn_Pack);
}

void Hud_ItemPacakge::Awake() {
    ShopViews::Bind(btn_Pack, *this, [this] { OnClick_Pack(); });
}

void Hud_ItemPacakge::OnEnable() {
    SetPacakge(packageIdx);
}

// The subscriptions are released on destroy and not on disable, so a button hidden by its own
// check can still hear that it may return.
void Hud_ItemPacakge::OnDestroy() {
    _disposable.Dispose();
}

void Hud_ItemPacakge::BindGroup(HudPackageGroup* group) {
    _packageGroup = eng::Ref<HudPackageGroup>(group);
}

// With a group, the flag is stored before Refresh so that a group reading IsEligible sees the new
// value, and an unchanged answer triggers no refresh. Without a group, the visibility is applied
// on every call.
void Hud_ItemPacakge::SetEligible(bool eligible) {
    if (HudPackageGroup* group = _packageGroup.Get()) {
        const bool changed = eligible != _isEligible;
        _isEligible = eligible;
        if (changed) {
            group->Refresh();
        }
        return;
    }
    _isEligible = eligible;
    ApplyHudVisibility(eligible);
}

void Hud_ItemPacakge::ApplyHudVisibility(bool visible) {
    ShopViews::SetActive(gameObject(), visible);
}

void Hud_ItemPacakge::SetPacakge(int packIdx) {
    packageIdx = packIdx;
    // SetPacakge runs on each enable and on ad-free changes; without this, subscriptions of
    // earlier runs would pile up or act for an old index.
    _disposable.Clear();
    GameRoot& root = Root();
    const Shop_InfoData* row = ShopViews::Row(packIdx);
    if (row == nullptr) {
        SetEligible(false);
        return;
    }
    ShopSystem& shop = root.ShopSystem();
    ShopPackageSystem& packages = root.ShopPackageSystem();
    const bool subscription = IsSubscription(*row);
    // This has to come before the early returns below, so that an ad-free button hidden by them
    // still notices when the ad-free state changes.
    if (ShopSystem::IsAdFreePackage(packIdx)) {
        SubscribeAdFreeActive();
    }
    // A purchase record ends the offer for one-time packages only; subscriptions are judged by the
    // shop's current state in the next test.
    if (root.UserData().IsInappBuy(row->_product_id) && !subscription) {
        SetEligible(false);
        return;
    }
    if (subscription &&
        (!shop.IsSubscribePackageShow(packIdx) || (ShopSystem::IsAdFreePackage(packIdx) && shop.IsAdFreeActive()))) {
        SetEligible(false);
        return;
    }
    if (ShopPackageSystem::IsManagedPackage(packIdx)) {
        if (packages.IsPackageVisible(packIdx)) {
            SetEligible(true);
            return;
        }
        // Hidden until the package system reports the exposure. The callback runs later, so it
        // holds its own copy of the product id instead of the row pointer.
        SetEligible(false);
        const std::string productId = row->_product_id;
        packages.SubscribePackageExposed(packIdx, "Hud_ItemPacakge_" + std::to_string(packIdx),
                                         eng::BindToLife(*this, [this, productId] {
                                             GameRoot& r = Root();
                                             // The package may have been bought between
                                             // subscribing and being exposed, so the purchase is
                                             // tested again.
                                             if (!r.UserData().IsInappBuy(productId)) {
                                                 SetEligible(true);
                                             }
                                         }));
        return;
    }
    // A content of 0 or less means no unlock condition, so the button shows at once; a positive
    // one has to be open first.
    const int content = ShopPackageSystem::GetPackageContentsOpen(packIdx);
    if (content <= 0 || root.ContentsOpenSystem().IsContentsOpen(content)) {
        SetEligible(true);
        SubscribePackage();
        return;
    }
    SetEligible(false);
    // The key ends with the instance id, so two buttons for the same package subscribe under
    // different names.
    root.ContentsOpenSystem().SubscribeContentsOpen(static_cast<ConfigEnums::E_CONTENTS_OPEN>(content),
                                                    "Hud_ItemPacakge_" + std::to_string(packIdx) + "_" +
                                                        std::to_string(gameObject()->GetInstanceID()),
                                                    eng::BindToLife(*this, [this] {
                                                        SetEligible(true);
                                                        SubscribePackage();
                                                    }));
}

void Hud_ItemPacakge::SubscribePackage() {
    _disposable.Clear();
    GameRoot& root = Root();
    if (packageIdx <= 0) {
        return;
    }
    // The Clear above also dropped the ad-free subscription made by SetPacakge, so it is made
    // again here.
    if (ShopSystem::IsAdFreePackage(packageIdx)) {
        SubscribeAdFreeActive();
    }
    ShopSystem& shop = root.ShopSystem();
    // Packages 101, 102 and 103 each have an effect flag that hides the button once it is on; any
    // other index gets null and no flag subscription.
    eng::ReactiveProperty<bool>* flag = packageIdx == 101   ? &shop.IsPackageCurrency2x
                                        : packageIdx == 102 ? &shop.IsPackageMergeMission2x
                                        : packageIdx == 103 ? &shop.IsPackageChapelSpeed2x
                                                            : nullptr;
    if (flag != nullptr) {
        _disposable.Add(flag->Subscribe(eng::BindToLife(*this, [this](const bool& on) {
            if (on) {
                SetEligible(false);
            }
        })));
    }
}

void Hud_ItemPacakge::SubscribeAdFreeActive() {
    GameRoot& root = Root();
    ShopSystem& shop = root.ShopSystem();
    // Remembers the state this evaluation was based on. The recheck compares against it, so adding
    // a subscription that leaves ad-free unchanged does not rerun SetPacakge.
    _lastAdFreeActive = shop.IsAdFreeActive();
    auto recheck = eng::BindToLife(*this, [this] {
        GameRoot& r = Root();
        if (r.ShopSystem().IsAdFreeActive() != _lastAdFreeActive) {
            SetPacakge(packageIdx);
        }
    });
    _disposable.Add(
        shop.IsSubscribePackageActive.ObserveAdd().Subscribe([recheck](const auto&) mutable { recheck(); }));
    _disposable.Add(
        shop.IsSubscribePackageActive.ObserveReplace().Subscribe([recheck](const auto&) mutable { recheck(); }));
}

void Hud_ItemPacakge::CB_Purchase() {
    SetEligible(false);
}

void Hud_ItemPacakge::OnClick_Pack() {
    GameRoot& root = Root();
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    if (row == nullptr) {
        return;
    }
    UISystem& ui = root.UISystem();
    // The popup can call back after this button is gone, so the callback goes through a Ref and
    // does nothing when it is empty.
    eng::Ref<Hud_ItemPacakge> self(this);
    auto bought = [self] {
        if (Hud_ItemPacakge* button = self.Get()) {
            button->CB_Purchase();
        }
    };
    const int idx = packageIdx;
    if (idx == kLegendManagerPackage) {
        ui.OpenUI<PopupLegendManagerPackage>(
            [bought](PopupLegendManagerPackage* popup) { popup->SetInfo(InAppPurchaseLocation::hud, bought); });
    } else if (ShopSystem::IsAdFreePackage(idx)) {
        // This branch precedes the _subscribe_time test, because an ad-free row with a time above
        // 0 would otherwise open the general subscription popup. With permanent ad-free a tap
        // opens nothing.
        if (!root.ShopSystem().IsAdFreePermanent()) {
            ui.OpenUI<PageAdsPackage>([](PageAdsPackage* page) { page->SetInfo(InAppPurchaseLocation::hud, {}); });
        }
    } else if (row->_subscribe_time > 0) {
        // Every subscription on one screen, the tapped one first.
        ui.OpenUI<PopupSubscribePackage>([idx](PopupSubscribePackage* popup) {
            popup->SetInfo(PopupSubscribePackage::kAllPackages, InAppPurchaseLocation::hud);
            popup->SortPackage(idx);
        });
    } else {
        ui.OpenUI<PopupPackage>(
            [idx, bought](PopupPackage* popup) { popup->SetPackage(idx, InAppPurchaseLocation::hud, bought); });
    }
}
