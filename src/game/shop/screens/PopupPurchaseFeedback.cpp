/*
 * Fills a receipt popup from a shop row and plays a sound once it is filled. SetInfo first draws
 * the plain form, one name and a price, and then replaces the name with feedback text for a few
 * known package indexes.
 */
#include "game/shop/screens/PopupPurchaseFeedback.h"

#include "engine//base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/ShopViews.h"

void PopupPurchaseFeedback::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("list_Names", list_Names);
    f.Field("text_Price", text_Price);
    f.Field("btn_OK", btn_OK);
}

void PopupPurchaseFeedback::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_OK, *this, [this] { Hide(); });
}

void PopupPurchaseFeedback::SetInfo(int packageIdx, bool isSubscribeAddTime) {
    const Shop_InfoData* row = ShopViews::Row(packageIdx);
    // An unknown package has nothing to show, so the popup closes before any label is touched or
    // the sound is played.
    if (row == nullptr) {
        Hide();
        return;
    }
    // Resets the labels to the single-name form, so lines switched on by an earlier battle package
    // do not remain.
    for (std::size_t i = 0; i < list_Names.size(); ++i) {
        ShopViews::SetActive(list_Names[i].Get(), i == 0);
    }
    if (!list_Names.empty()) {
        ShopViews::SetText(list_Names[0], ProjectUtility::GetLocal(row->_name));
    }
    ShopViews::SetText(text_Price, ProjectUtility::GetInappPrice(row->_product_id));
    if (packageIdx == kBattlePackage) {
        // Uses as many lines as the template has labels. With three labels the keys end in 1, 2
        // and 3; when time was added to a running subscription, the first ends in 1_1 instead and
        // the others stay the same.
        for (std::size_t i = 0; i < list_Names.size(); ++i) {
            const std::string key = i == 0 && isSubscribeAddTime
                                        ? std::string("str_pellorin_package_111_feedback_1_1")
                                        : eng::Format("str_pellorin_package_111_feedback_{0}", i + 1);
            ShopViews::SetText(list_Names[i], ProjectUtility::GetLocal(key));
            ShopViews::SetActive(list_Names[i].Get(), true);
        }
    } else if (!list_Names.empty() && (packageIdx == kAdFree7 || packageIdx == kAdFree30)) {
        // The index is part of the key, so package 124 reads str_pellorin_package_124_feedback.
        ShopViews::SetText(list_Names[0],
                           ProjectUtility::GetLocal(eng::Format("str_pellorin_package_{0}_feedback", packageIdx)));
    } else if (!list_Names.empty() && packageIdx == kAdsTicketPackage) {
        ShopViews::SetText(list_Names[0],
                           ProjectUtility::GetLocal(isSubscribeAddTime ? "str_pellorin_package_110_feedback_1"
                                                                       : "str_pellorin_package_110_feedback"));
    }
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("receipt");
    }
}
