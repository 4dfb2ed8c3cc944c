/*
 * Shows one gem pack as a banner and passes a click on its buy button to the shop system. SetInfo
 * keeps the row index and the callback and fills the texts, or hides the banner when there is no
 * valid row. The click looks the row up again from the kept index, so SetInfo has to come first
 * for it to do anything.
 */
#include "game/shop/ItemBannerPackage_Gem.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/ShopSystem.h"

#include <utility>

namespace {

const Shop_InfoData* Row(int shopIdx) {
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    return shop != nullptr ? shop->GetData(shopIdx) : nullptr;
}

} // namespace

void ItemBannerPackage_Gem::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("text_Count", text_Count);
    f.Field("text_Price", text_Price);
    f.Field("btn_Buy", btn_Buy);
}

void ItemBannerPackage_Gem::Awake() {
    if (eng::Button* buy = btn_Buy.Get()) {
        buy->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Buy(); }));
    }
}

void ItemBannerPackage_Gem::SetInfo(int shopIdx, std::function<void(const Shop_InfoData*)> purchaseCB) {
    // The range is checked before the table, so an index outside the gem packs is treated like a
    // missing row.
    const Shop_InfoData* row = shopIdx >= kFirstGemPack && shopIdx <= kLastGemPack ? Row(shopIdx) : nullptr;
    if (row == nullptr) {
        // 0 marks an empty banner: OnClick_Buy looks up positive indexes only.
        shopIdx_ = 0;
        purchaseCB_ = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    shopIdx_ = shopIdx;
    purchaseCB_ = std::move(purchaseCB);
    if (eng::Text* count = text_Count.Get()) {
        // A first reward value of 500 shows "x500". An empty list shows "x0", since front() must
        // not be called on it.
        count->SetText(eng::Format("x{0}", row->_reward_value.empty() ? 0 : row->_reward_value.front()));
    }
    if (eng::Text* price = text_Price.Get()) {
        price->SetText(ProjectUtility::GetInappPrice(row->_product_id));
    }
    gameObject()->SetActive(true);
}

void ItemBannerPackage_Gem::OnClick_Buy() {
    GameRoot* root = GameRoot::Instance();
    const Shop_InfoData* row = shopIdx_ > 0 ? Row(shopIdx_) : nullptr;
    if (root == nullptr || row == nullptr) {
        return;
    }
    // Copied so that the callback gets the row that was bought, even if SetInfo changes shopIdx_
    // before the purchase ends.
    const int shopIdx = shopIdx_;
    root->ShopSystem().InappPurchase(row->_product_id, shopIdx, InAppPurchaseLocation::banner,
                                     eng::BindToLife(*this, [this, shopIdx] {
                                         if (purchaseCB_) {
                                             // A copy: the callback may set the banner up again.
                                             auto callback = purchaseCB_;
                                             callback(Row(shopIdx));
                                         }
                                     }));
}
