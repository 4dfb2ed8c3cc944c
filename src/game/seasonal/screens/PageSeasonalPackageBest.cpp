/*
 * Shows several packages side by side, where each card knows its own shop row and reports its
 * purchase back to the page. One shared countdown displays the shortest time left among the cards.
 * After a purchase the page either redraws or, once no card has an unbought package, hides itself.
 */
#include "game/seasonal/screens/PageSeasonalPackageBest.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/ItemPackage_SeasonalBest.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;

void PageSeasonalPackageBest::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("obj_Remain", obj_Remain);
    f.Field("text_Remain", text_Remain);
    f.Field("list_Cards", list_Cards);
}

void PageSeasonalPackageBest::SetInfo(int /*shopIdx*/, std::function<void()> cb, InAppPurchaseLocation where) {
    purchaseCB = std::move(cb);
    // The location must be set before Redraw, which passes it on to each card.
    location = where;
    Redraw();
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    for (const auto& card : list_Cards) {
        // Opening is logged once per package still for sale, so a page with three cards, one of
        // them bought, writes two entries.
        if (card.Get() != nullptr && !seasons->IsPackageBought(card->ShopIdx())) {
            seasons->LogPackagePopupOpen(card->ShopIdx(), location);
        }
    }
}

void PageSeasonalPackageBest::Redraw() {
    for (const auto& card : list_Cards) {
        if (ItemPackage_SeasonalBest* item = card.Get()) {
            // The cards receive a callback that uses this page, so it is tied to the page's life.
            item->SetInfo(eng::BindToLife(*this, [this](int idx) { OnPurchase(idx); }), location);
        }
    }
    RedrawRemainTime();
}

int PageSeasonalPackageBest::SmallestRemainTime() const {
    SeasonalSystem* seasons = views::Seasons();
    int smallest = 0;
    if (seasons == nullptr) {
        return smallest;
    }
    for (const auto& card : list_Cards) {
        const int remain = card.Get() != nullptr ? seasons->GetPackageRemainTime(card->ShopIdx()) : 0;
        // Here 0 doubles as "none found yet", so cards without time left are skipped instead of
        // winning as the minimum. Times of 0, 7200 and 3600 seconds give 3600.
        if (remain > 0 && (smallest == 0 || remain < smallest)) {
            smallest = remain;
        }
    }
    return smallest;
}

void PageSeasonalPackageBest::RedrawRemainTime() {
    const int remain = SmallestRemainTime();
    ShopViews::SetActive(obj_Remain, remain > 0);
    if (remain > 0) {
        ShopViews::SetText(text_Remain, ProjectUtility::GetTimeStringFormattingShort(remain));
    }
}

void PageSeasonalPackageBest::OnPurchase(int /*shopIdx*/) {
    // The caller is told of every purchase, not just the last one, and before the page decides
    // whether to close.
    if (purchaseCB) {
        purchaseCB();
    }
    SeasonalSystem* seasons = views::Seasons();
    // Without the seasonal system nothing can be confirmed as bought, so this starts false and the
    // page stays open. Missing cards do not keep the page open.
    bool allBought = seasons != nullptr;
    for (const auto& card : list_Cards) {
        if (card.Get() != nullptr && seasons != nullptr && !seasons->IsPackageBought(card->ShopIdx())) {
            allBought = false;
        }
    }
    if (allBought) {
        Hide();
    } else {
        Redraw();
    }
}

void PageSeasonalPackageBest::Update() {
    eng::GameObject* remain = obj_Remain.Get();
    // When no package has time left the display is hidden and the countdown rests until a Redraw
    // shows it again.
    if (remain == nullptr || !remain->activeSelf()) {
        return;
    }
    timer += eng::Time::DeltaTime();
    if (timer >= 1.f) {
        timer = 0.f;
        RedrawRemainTime();
    }
}
