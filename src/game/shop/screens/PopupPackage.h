#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <memory>
#include <vector>

class ItemShopPackage;

namespace eng {
class GameObject;
class Transform;
} // namespace eng

// A package offer: one package's card, or a set of cards side by side. It stays open through a close-all;
// buying the single card (or the set's last) closes it.
class PopupPackage : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupPackage"};

    PopupPackage() = default;
    PopupPackage(const PopupPackage& other) : UIBase(other), tr_Contents(other.tr_Contents) {}

    eng::Ref<eng::Transform> tr_Contents;

    // One offer at a purchase place; purchaseCB runs after its purchase.
    void SetPackage(int packageIdx, InAppPurchaseLocation location, std::function<void()> purchaseCB = {});
    // Several offers at once (those bought or without a card are left out).
    void SetPackages(const std::vector<int>& packageIdxs, InAppPurchaseLocation location);

    const std::vector<int>& Packages() const { return packages_; }
    InAppPurchaseLocation Location() const { return location_; }
    // The cards made so far, in their order.
    std::vector<ItemShopPackage*> Cards() const;

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

protected:
    void OnDestroy() override;

private:
    void ReleaseCards();
    void Create(int packageIdx, std::function<void(ItemShopPackage&)> bind);
    void OnSetCardBought(int packageIdx);
    // Sizes the panel to the cards made so far.
    void FitPanel();
    // A requested card has arrived (or failed): the last one fits the panel and shows it.
    void OnCardArrived();
    void ShowPanel(bool shown);
    static void SendOpen(int packageIdx, InAppPurchaseLocation location);

    std::vector<int> packages_;
    InAppPurchaseLocation location_ = InAppPurchaseLocation::none;
    std::function<void()> _purchaseCB;
    eng::Ref<ItemShopPackage> _itemShopPackage;
    std::vector<eng::Ref<ItemShopPackage>> list_ItemShopPackages;
    // Cards requested and not yet arrived; the panel stays hidden until they are all in.
    int waiting_ = 0;
    // Creations that finish after a newer request (or after the popup is gone) are dropped.
    std::shared_ptr<int> generation_ = std::make_shared<int>(0);
};
