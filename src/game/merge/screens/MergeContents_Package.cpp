/*
 * Shows the merge page's packages and keeps the ad-free button and the sold-out sign in step with
 * them. InitContents builds the ShopPackageList on its first call and redraws that same list on
 * later ones. CheckSoldOut is the shared refresh, run after each redraw, from the list's callback
 * and from the one given to the ad-free page.
 */
#include "game/merge/screens/MergeContents_Package.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/shop/screens/ShopPackageList.h"
#include "game/shop/screens/ShopViews.h"

// Defined here because the header only forward-declares ShopPackageList, and unique_ptr needs the
// complete type to delete it.
MergeContents_Package::MergeContents_Package() = default;
MergeContents_Package::~MergeContents_Package() = default;

// The package list is not copied; a copy builds its own on its first InitContents.
MergeContents_Package::MergeContents_Package(const MergeContents_Package& other)
    : MergeContents(other), scroll(other.scroll), obj_SoldOut(other.obj_SoldOut),
      btn_NoAdsPackage(other.btn_NoAdsPackage), obj_NoAds_Before(other.obj_NoAds_Before),
      obj_NoAds_After(other.obj_NoAds_After) {}

void MergeContents_Package::Serialize(eng::Fields& f) {
    MergeContents::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("obj_SoldOut", obj_SoldOut);
    f.Field("btn_NoAdsPackage", btn_NoAdsPackage);
    f.Field("obj_NoAds_Before", obj_NoAds_Before);
    f.Field("obj_NoAds_After", obj_NoAds_After);
}

void MergeContents_Package::Awake() {
    ShopViews::Bind(btn_NoAdsPackage, *this, [this] { OnClick_NoAdsPackage(); });
}

void MergeContents_Package::OnDestroy() {
    // The list is null when InitContents never ran.
    if (_packageList) {
        _packageList->Release();
        _packageList.reset();
    }
    MergeContents::OnDestroy();
}

void MergeContents_Package::InitContents() {
    if (!_packageList) {
        eng::ScrollRect* view = scroll.Get();
        // Without a scroll view or its content, the cards go under this object's own transform.
        eng::Transform* content = view != nullptr && view->content.Get() != nullptr
                                      ? static_cast<eng::Transform*>(view->content.Get())
                                      : transform();
        eng::Transform* anchor = btn_NoAdsPackage.Get() != nullptr ? btn_NoAdsPackage->transform() : nullptr;
        _packageList = std::make_unique<ShopPackageList>(content, anchor, kShopPlace, InAppPurchaseLocation::merge,
                                                         eng::BindToLife(*this, [this] { CheckSoldOut(); }));
    }
    _packageList->Redraw();
    CheckSoldOut();
}

void MergeContents_Package::CheckSoldOut() {
    ShopPackageList::RedrawAdFreeAndSoldOut(_packageList.get(), btn_NoAdsPackage.Get(), obj_NoAds_Before.Get(),
                                            obj_NoAds_After.Get(), obj_SoldOut.Get());
}

void MergeContents_Package::OnClick_NoAdsPackage() {
    GameRoot& root = Root();
    // A player who is ad-free for good has nothing left to buy here, so the page is not opened.
    if (root.ShopSystem().IsAdFreePermanent()) {
        return;
    }
    // The callbacks hold this Ref instead of `this`, because the page may call back after the
    // panel is gone; the null test then skips the refresh.
    eng::Ref<MergeContents_Package> self(this);
    root.UISystem().OpenUI<PageAdsPackage>([self](PageAdsPackage* page) {
        page->SetInfo(InAppPurchaseLocation::merge, [self] {
            if (MergeContents_Package* panel = self.Get()) {
                panel->CheckSoldOut();
            }
        });
    });
}
