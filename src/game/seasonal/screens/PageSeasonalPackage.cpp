/*
 * Sells one shop row: it draws the row's price, rewards and remaining time, and hands a tap on the
 * button to the shared purchase helper. SetInfo stores the row index that the other methods read,
 * so it has to come first. While the time display is visible, Update refreshes it about once a
 * second. A completed purchase runs the caller's callback and then hides the page.
 */
#include "game/seasonal/screens/PageSeasonalPackage.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/ItemArticle_SeasonalPackage.h"
#include "game/seasonal/screens/SeasonalPackageViews.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

namespace views = SeasonalScreenViews;

void PageSeasonalPackage::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("obj_Remain", obj_Remain);
    f.Field("text_Remain", text_Remain);
    f.Field("list_Items", list_Items);
    f.Field("btn_Purchase", btn_Purchase);
    f.Field("text_Price", text_Price);
    f.Field("text_Price_Before", text_Price_Before);
    f.Field("obj_SaleTag", obj_SaleTag);
    f.Field("text_SaleValue", text_SaleValue);
}

void PageSeasonalPackage::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Purchase, *this, [this] { OnClick_Purchase(); });
}

void PageSeasonalPackage::SetInfo(int idx, std::function<void()> cb, InAppPurchaseLocation where) {
    shopIdx = idx;
    purchaseCB = std::move(cb);
    location = where;
    // The index and location are stored before this point because both the drawing and the log
    // entry below read them.
    Redraw();
    if (SeasonalSystem* seasons = views::Seasons()) {
        seasons->LogPackagePopupOpen(shopIdx, location);
    }
}

void PageSeasonalPackage::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    const Shop_InfoData* row = seasons != nullptr ? seasons->GetShopInfo(shopIdx) : nullptr;
    // Without a shop row nothing is redrawn, neither the price nor the time or the cards.
    if (row == nullptr) {
        return;
    }
    SeasonalPackageViews::DrawPrice({text_Price, text_Price_Before, obj_SaleTag, text_SaleValue}, *row);
    RedrawRemainTime();
    RedrawItems();
}

void PageSeasonalPackage::RedrawRemainTime() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    const int seconds = seasons->GetPackageRemainTime(shopIdx);
    // The time display is shown only while time is left. Hiding it also stops the refresh in
    // Update, which checks whether this object is active.
    ShopViews::SetActive(obj_Remain, seconds > 0);
    ShopViews::SetText(text_Remain, ProjectUtility::GetTimeStringFormattingShort(std::max(seconds, 0)));
}

void PageSeasonalPackage::RedrawItems() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    // Cards are switched off first, so a package with fewer rewards than the last one leaves no
    // old cards visible.
    views::HideAll(list_Items);
    const auto rewards = seasons->GetPackageRewardList(shopIdx);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        ItemArticle_SeasonalPackage* card = views::RowAt(list_Items, i);
        // Rewards past the last available card are not shown.
        if (card == nullptr) {
            break;
        }
        card->gameObject()->SetActive(true);
        card->SetInfo(rewards[i]);
    }
}

void PageSeasonalPackage::OnClick_Purchase() {
    // The callback uses this page, so it is tied to the page's life. The caller's callback is
    // optional and runs before the page hides.
    SeasonalPackageViews::Purchase(shopIdx, location, eng::BindToLife(*this, [this] {
                                       if (purchaseCB) {
                                           purchaseCB();
                                       }
                                       Hide();
                                   }));
}

void PageSeasonalPackage::Update() {
    eng::GameObject* remain = obj_Remain.Get();
    if (remain == nullptr || !remain->activeSelf()) {
        return;
    }
    timer += eng::Time::DeltaTime();
    // The timer restarts from 0 rather than keeping the excess: reaching 1.02 s triggers one
    // redraw and drops the 0.02 s.
    if (timer >= 1.f) {
        timer = 0.f;
        RedrawRemainTime();
    }
}
