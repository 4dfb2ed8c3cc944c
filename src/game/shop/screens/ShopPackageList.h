#pragma once

#include "engine/core/Ref.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <memory>
#include <vector>

class ItemShopPackage;

namespace eng {
class Component;
class GameObject;
class Transform;
} // namespace eng

// The package cards of one shop place under a parent, right after an anchor: created from each package's
// template, re-bound on every redraw, released when their package leaves the place or is bought. Owned by a
// page; callbacks of creations still under way are dropped once the list is released or gone.
class ShopPackageList {
public:
    ShopPackageList(eng::Transform* parent, eng::Transform* anchor, int place, InAppPurchaseLocation location,
                    std::function<void()> refreshCB);
    ~ShopPackageList();
    ShopPackageList(const ShopPackageList&) = delete;
    ShopPackageList& operator=(const ShopPackageList&) = delete;

    void Redraw();
    bool IsSoldOut() const;
    void Release();
    void OnPurchase(int packageIdx);
    void Sort();

    // The live cards in their order.
    std::vector<ItemShopPackage*> Cards() const;
    std::size_t LoadingCount() const { return state_->loading.size(); }

    // The place's packages' sort key: the interstitial-free package first, then the legend manager's.
    static int SortKey(int packageIdx);

    // A package page's ad-free offer (shown while it is on sale, before or after it is bought) and its sold-out
    // sign, shown when neither the cards (none without a list) nor the offer is left.
    static void RedrawAdFreeAndSoldOut(const ShopPackageList* list, eng::Component* noAdsButton,
                                       eng::GameObject* noAdsBefore, eng::GameObject* noAdsAfter,
                                       eng::GameObject* soldOut);

private:
    struct State {
        std::vector<eng::Ref<ItemShopPackage>> cards;
        std::vector<int> loading;
        bool isReleased = false;
    };
    void Bind(ItemShopPackage& card);
    void Created(int packageIdx, eng::GameObject* object);
    static void ReleaseObject(eng::GameObject* object);

    eng::Ref<eng::Transform> _parent;
    eng::Ref<eng::Transform> _anchor;
    int _place = 1;
    InAppPurchaseLocation _location = InAppPurchaseLocation::none;
    std::function<void()> _refreshCB;
    std::shared_ptr<State> state_ = std::make_shared<State>();
};
