// What the seasonal HUD hears from the seasonal rules, and the places and tabs it lends them.
#include "engine/core/BindToLife.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalMissionSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/screens/PageSeasonalTap.h"
#include "game/shop/screens/PageShop.h"

void HudSeasonal::ListenToRules() {
    GameRoot& root = Root();
    rulesWatch_.Clear();
    rulesWatch_.Add(root.SeasonalMissionSystem().MissionChanged.Subscribe(
        eng::BindToLife(*this, [this](const eng::Unit&) { RedrawMission(); })));
    rulesWatch_.Add(root.SeasonalSystem().PackageGuideRequested.Subscribe(
        eng::BindToLife(*this, [this](const int& shopIdx) { ShowPackageGuide(shopIdx); })));
    HudSystem& huds = root.HudSystem();
    huds.SetSeasonalTabPosition(eng::BindToLife(*this, [this](HudSystem::SeasonalTab tab) {
        return GetTabPosition(tab == HudSystem::SeasonalTab::Modify ? E_TAB::MODIFY : E_TAB::MANAGER);
    }));
    // The seasonal stage sells gems on this HUD's shop tab, while it is open.
    huds.SetSeasonalGemShop(eng::BindToLife(*this, [this] {
        HudSeasonalBottom* bar = IsOpen() ? GetHudSeasonalBottom() : nullptr;
        if (bar == nullptr) {
            return false;
        }
        bar->MoveTap(HudSeasonalBottom::E_SEASONAL_TAP::SHOP,
                     [](PageSeasonalTap* page) { page->SetShopFocus(static_cast<int>(PageShop::E_SHOP_FOCUS::GEM)); });
        return true;
    }));
}
