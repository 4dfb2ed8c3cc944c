/*
 * Shows subscription cards in a scroll view, either the whole set or a single one, and can move a
 * chosen card to the front. The order of list_Packages is the display order: SortPackage
 * rearranges the list, copies that order to the sibling indexes, and Cards returns it. Showing,
 * binding and sorting each end in Relayout, which puts the view back at the top.
 */
#include "game/shop/screens/PopupSubscribePackage.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/shop/screens/ItemShopPackage_Subscribe.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

void PopupSubscribePackage::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("scrollRect", scrollRect);
    f.Field("list_Packages", list_Packages);
}

void PopupSubscribePackage::OnShowBefore() {
    UIBase::OnShowBefore();
    Relayout();
}

void PopupSubscribePackage::SetInfo(int targetPackageIdx, InAppPurchaseLocation location) {
    for (const eng::Ref<ItemShopPackage_Subscribe>& ref : list_Packages) {
        ItemShopPackage_Subscribe* card = ref.Get();
        if (card == nullptr) {
            continue;
        }
        if (targetPackageIdx == kAllPackages) {
            card->SetPacakge(location, {});
        } else if (card->GetPackageIdx() == targetPackageIdx) {
            card->SetPacakge(location, {});
        } else {
            ShopViews::SetActive(card->gameObject(), false);
        }
    }
    Relayout();
}

void PopupSubscribePackage::SortPackage(int packageIdx) {
    // The partition is stable, so the other cards keep their relative order: A, B, C with C asked
    // for becomes C, A, B. Empty references count as not matching, and an index no card has leaves
    // the list as it was.
    std::stable_partition(list_Packages.begin(), list_Packages.end(),
                          [packageIdx](const eng::Ref<ItemShopPackage_Subscribe>& ref) {
                              return ref.Get() != nullptr && ref->GetPackageIdx() == packageIdx;
                          });
    int sibling = 0;
    for (const eng::Ref<ItemShopPackage_Subscribe>& ref : list_Packages) {
        if (ItemShopPackage_Subscribe* card = ref.Get()) {
            // The counter advances only for cards that exist, so empty references leave no gaps in
            // the sibling order.
            card->transform()->SetSiblingIndex(sibling++);
        }
    }
    Relayout();
}

// Cards that SetInfo has hidden are included, as only empty references are skipped.
std::vector<ItemShopPackage_Subscribe*> PopupSubscribePackage::Cards() const {
    std::vector<ItemShopPackage_Subscribe*> out;
    for (const eng::Ref<ItemShopPackage_Subscribe>& ref : list_Packages) {
        if (ItemShopPackage_Subscribe* card = ref.Get()) {
            out.push_back(card);
        }
    }
    return out;
}

void PopupSubscribePackage::Relayout() {
    eng::ScrollRect* view = scrollRect.Get();
    if (view == nullptr) {
        return;
    }
    // The layout is rebuilt before the scroll position is set, because that position is relative
    // to the content's height, which changes when cards are hidden.
    if (eng::RectTransform* content = view->content.Get()) {
        eng::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    }
    view->SetVerticalNormalizedPosition(1.f);
}
