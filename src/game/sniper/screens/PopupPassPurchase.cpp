/*
 * Fills the purchase popup for one pass track and sends the buy press to the shop. SetInfo must
 * run first: it stores the track and the caller's action, which the press and the purchase answer
 * read later. Whether the track is open, and which shop row sells it, is asked of the pass system
 * both when drawing and when buying.
 */
#include "game/sniper/screens/PopupPassPurchase.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/InAppPurchaseLocation.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemArticle.h"

void PopupPassPurchase::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("obj_Vip", obj_Vip);
    f.Field("list_Rewards", list_Rewards);
    f.Field("btn_Buy_Premium", btn_Buy_Premium);
    f.Field("text_Price_Premium", text_Price_Premium);
    f.Field("btn_Buy_Vip", btn_Buy_Vip);
    f.Field("text_Price_Vip", text_Price_Vip);
}

void PopupPassPurchase::OnCreate() {
    UIBase::OnCreate();
    // Both buttons share one handler, because the stored track, not the button pressed, decides
    // what is bought.
    for (const auto& button : {btn_Buy_Premium, btn_Buy_Vip}) {
        if (eng::Button* b = button.Get()) {
            b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Buy(); }));
        }
    }
}

void PopupPassPurchase::SetInfo(Track shown, std::function<void()> onBought) {
    // Any value other than VIP becomes PREMIUM, so the rest of the class has only two cases to
    // handle.
    track = shown == Track::VIP ? Track::VIP : Track::PREMIUM;
    callback = std::move(onBought);
    GameRoot& root = Root();
    const SniperPassSystem& pass = root.SniperPassSystem();
    const bool vip = track == Track::VIP;
    if (eng::Text* t = text_Title.Get()) {
        t->SetText(ProjectUtility::GetLocal(vip ? "str_sniper_pass_vip" : "str_sniper_pass_premium"));
    }
    VsUtility::SetActiveCheck(obj_Vip, vip);
    const std::vector<SniperPassSystem::PassRewardInfo> rewards = pass.GetTrackRewardList(track);
    // Walks the cells rather than the rewards, so cells left over from a longer list are hidden: 3
    // rewards over 5 cells fill cells 0 to 2 and hide 3 and 4.
    for (size_t i = 0; i < list_Rewards.size(); ++i) {
        ItemArticle* cell = list_Rewards[i].Get();
        if (cell == nullptr) {
            continue;
        }
        const bool shownCell = i < rewards.size();
        VsUtility::SetActiveCheck(cell, shownCell);
        if (shownCell) {
            cell->SetInfo(rewards[i].type, rewards[i].index, rewards[i].value);
        }
    }
    const bool open = pass.IsTrackOpen(track);
    const Shop_InfoData* row = pass.GetTrackShopInfo(track);
    // A track without a shop row gets an empty price text.
    const std::string price = row != nullptr ? ProjectUtility::GetInappPrice(row->_product_id) : std::string();
    // At most one buy button shows: the one for this track while it is closed, and neither once it
    // is open.
    VsUtility::SetActiveCheck(btn_Buy_Premium, !vip && !open);
    VsUtility::SetActiveCheck(btn_Buy_Vip, vip && !open);
    if (eng::Text* t = (vip ? text_Price_Vip : text_Price_Premium).Get()) {
        t->SetText(price);
    }
}

void PopupPassPurchase::OnClick_Buy() {
    GameRoot& root = Root();
    // Asked again at the press, since the track may have opened after the buttons were drawn.
    if (root.SniperPassSystem().IsTrackOpen(track)) {
        return;
    }
    const Shop_InfoData* row = root.SniperPassSystem().GetTrackShopInfo(track);
    if (row == nullptr) {
        return;
    }
    root.ShopSystem().InappPurchase(row->_product_id, row->_index, InAppPurchaseLocation::popup,
                                    eng::BindToLife(*this, [this] {
                                        // Runs a local copy, so an action that calls SetInfo on
                                        // this popup, and so replaces the stored callback, does
                                        // not destroy the function while it runs. An empty
                                        // callback is skipped.
                                        if (std::function<void()> done = callback) {
                                            done();
                                        }
                                        Hide();
                                    }));
}
