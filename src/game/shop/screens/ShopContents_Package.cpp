/*
 * Runs the package tab around one ShopPackageList, which InitContents creates on its first call
 * and OnDestroy releases. Redrawing the cards and refreshing the ad-free offer and sold-out sign
 * are separate steps, so callers run Redraw first and CheckSoldOut after it. The list also calls
 * CheckSoldOut itself when a card finishes loading or is bought.
 */
#include "game/shop/screens/ShopContents_Package.h"

#include "engine//core/BindToLife.h"
#include "engine//ui/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/shop/screens/ShopPackageList.h"
#include "game/shop/screens/ShopViews.h"

// _packageList is left out on purpose of ownership: it is a unique_ptr, so a copied panel starts
// without a list and builds its own in InitContents.
ShopContents_Package::ShopContents_Package(const ShopContents_Package& other)
    : ShopContents(other), obj_SoldOut(other.obj_SoldOut), btn_NoAdsPackage(other.btn_NoAdsPackage),
      obj_NoAds_Before(other.obj_NoAds_Before), obj_NoAds_After(other.obj_NoAds_After), scroll(other.scroll) {}

ShopContents_Package::ShopContents_Package() = default;
// Defined here rather than in the header because destroying the unique_ptr needs the complete
// ShopPackageList type, which the header only forward declares.
ShopContents_Package::~ShopContents_Package() = default;

void ShopContents_Package::Serialize(eng::Fields& f) {
    ShopContents::Serialize(f);
    f.Field("obj_SoldOut", obj_SoldOut);
    f.Field("btn_NoAdsPackage", btn_NoAdsPackage);
    f.Field("obj_NoAds_Before", obj_NoAds_Before);
    f.Field("obj_NoAds_After", obj_NoAds_After);
    f.Field("scroll", scroll);
}

void ShopContents_Package::Awake() {
    ShopViews::Bind(btn_NoAdsPackage, *this, [this] { OnClick_NoAdsPackage(); });
}

void ShopContents_Package::OnDestroy() {
    if (_packageList) {
        _packageList->Release();
        _packageList.reset();
    }
}

void ShopContents_Package::InitContents() {
    // Built once and kept, so opening the tab again reuses the cards. Without a scroll view or its
    // content, the cards go under the panel's own transform.
    if (!_packageList) {
        eng::ScrollRect* view = scroll.Get();
        eng::Transform* content = view != nullptr && view->content.Get() != nullptr
                                      ? static_cast<eng::Transform*>(view->content.Get())
                                      : transform();
        eng::Transform* anchor = btn_NoAdsPackage.Get() != nullptr ? btn_NoAdsPackage->transform() : nullptr;
        _packageList = std::make_unique<ShopPackageList>(content, anchor, kShopPlace, InAppPurchaseLocation::shop,
                                                         eng::BindToLife(*this, [this] { CheckSoldOut(); }));
    }
    _packageList->Redraw();
    CheckSoldOut();
}

void ShopContents_Package::CheckSoldOut() {
    ShopPackageList::RedrawAdFreeAndSoldOut(_packageList.get(), btn_NoAdsPackage.Get(), obj_NoAds_Before.Get(),
                                            obj_NoAds_After.Get(), obj_SoldOut.Get());
}

// Reads the sign itself, so the answer is as fresh as the last CheckSoldOut; a panel without a
// sign reports false.
bool ShopContents_Package::IsSoldOut() const {
    return obj_SoldOut.Get() != nullptr && obj_SoldOut->activeSelf();
}

void ShopContents_Package::OnClick_NoAdsPackage() {
    GameRoot& root = Root();
    if (root.ShopSystem().IsAdFreePermanent()) {
        return;
    }
    // The page can call back long after this click, so the callbacks hold a Ref instead of a bare
    // this and look the panel up again before touching it.
    eng::Ref<ShopContents_Package> self(this);
    root.UISystem().OpenUI<PageAdsPackage>([self](PageAdsPackage* page) {
        page->SetInfo(InAppPurchaseLocation::shop, [self] {
            if (ShopContents_Package* panel = self.Get()) {
                if (panel->_packageList) {
                    panel->_packageList->Redraw();
                }
                panel->CheckSoldOut();
            }
        });
    });
}
