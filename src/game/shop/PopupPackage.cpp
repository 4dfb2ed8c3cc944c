/*
 * Lists the names of the offered packages in one text, one per line. Both setters replace the
 * whole offer and then call Redraw, which reads nothing but packages_.
 */
#include "game/shop/PopupPackage.h"

#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/root/ProjectUtility.h"

#include <utility>

void PopupPackage::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Desc", text_Desc);
}

void PopupPackage::SetPackage(int packageIdx, InAppPurchaseLocation location, std::function<void()> purchaseCB) {
    packages_ = {packageIdx};
    location_ = location;
    purchaseCB_ = std::move(purchaseCB);
    Redraw();
}

void PopupPackage::SetPackages(const std::vector<int>& packageIdxs, InAppPurchaseLocation location) {
    packages_ = packageIdxs;
    location_ = location;
    // Drops the callback of an earlier SetPackage, which belonged to another offer.
    purchaseCB_ = nullptr;
    Redraw();
}

void PopupPackage::Redraw() {
    eng::Text* desc = text_Desc.Get();
    if (desc == nullptr) {
        return;
    }
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    std::string lines;
    for (int idx : packages_) {
        const Shop_InfoData* row = shop != nullptr ? shop->GetData(idx) : nullptr;
        if (row == nullptr || row->_name.empty()) {
            continue;
        }
        // The break goes before every name but the first, so skipped rows leave no blank line: A,
        // a missing row and B give A and B on two lines.
        if (!lines.empty()) {
            lines += "\n";
        }
        lines += ProjectUtility::GetLocal(row->_name);
    }
    desc->SetText(std::move(lines));
}
