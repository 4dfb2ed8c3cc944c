/*
 * Keeps one HUD button in step with whichever of its packages the season's rules pick. Redraw asks
 * for the record, keeps its index and switches the whole object on or off; a tap opens the package
 * by that index. There is no clock here, so the time left moves on only as Redraw is called again.
 */
#include "game/seasonal/screens/HUD_ItemPackage_Seasonal.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/SeasonalData.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/rules/InAppPurchaseLocation.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

namespace views = SeasonalScreenViews;

void HUD_ItemPackage_Seasonal::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("list_ShopIdx", list_ShopIdx);
    f.Field("btn_Pack", btn_Pack);
    f.Field("obj_RemainTime", obj_RemainTime);
    f.Field("text_RemainTime", text_RemainTime);
}

void HUD_ItemPackage_Seasonal::Awake() {
    ShopViews::Bind(btn_Pack, *this, [this] { OnClick_Pack(); });
}

bool HUD_ItemPackage_Seasonal::HasShopIdx(int idx) const {
    return std::find(list_ShopIdx.begin(), list_ShopIdx.end(), idx) != list_ShopIdx.end();
}

void HUD_ItemPackage_Seasonal::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    // No season is handled like no package on sale: both give null and hide the button.
    SeasonalPackageData* record = seasons != nullptr ? seasons->GetShowPackageData(list_ShopIdx) : nullptr;
    // 0 marks no package, and OnClick_Pack refuses to open it.
    shopIdx = record != nullptr ? record->Idx : 0;
    // The button switches off its own object, so it takes a Redraw from outside to bring it back.
    gameObject()->SetActive(record != nullptr);
    if (record == nullptr) {
        return;
    }
    const int remaining = seasons->GetPackageRemainTime(record);
    // A package with no time left to count still shows, just without the time label.
    ShopViews::SetActive(obj_RemainTime, remaining > 0);
    if (remaining > 0) {
        ShopViews::SetText(text_RemainTime, ProjectUtility::GetTimeStringFormattingShort(remaining));
    }
}

void HUD_ItemPackage_Seasonal::OnClick_Pack() {
    GameRoot& root = Root();
    if (shopIdx == 0) {
        return;
    }
    const HudSeasonal* hud = root.UISystem().GetUI<HudSeasonal>();
    // While the package guide is up the tap counts as tutorial; otherwise, or without a HUD, as
    // hud.
    const InAppPurchaseLocation location =
        hud != nullptr && hud->IsPackageGuideShow() ? InAppPurchaseLocation::tutorial : InAppPurchaseLocation::hud;
    eng::Ref<HUD_ItemPackage_Seasonal> self(this);
    root.SeasonalSystem().OpenPackage(
        shopIdx,
        [self] {
            // The callback may come after the button is gone.
            if (HUD_ItemPackage_Seasonal* button = self.Get()) {
                button->Redraw();
            }
        },
        location);
}
