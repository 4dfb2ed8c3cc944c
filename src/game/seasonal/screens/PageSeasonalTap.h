#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"

class SeasonalContents_Currency;
class SeasonalContents_Manager;
class SeasonalContents_Modify;

// The seasonal tab page: the manager list, the enforcement list or the seasonal shop, one at a time.
class PageSeasonalTap : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageSeasonalTap"};
    using E_SEASONAL_TAP = HudSeasonalBottom::E_SEASONAL_TAP;

    eng::Ref<SeasonalContents_Manager> contents_Manager;
    eng::Ref<SeasonalContents_Modify> contents_Modify;
    eng::Ref<SeasonalContents_Currency> contents_Currency;

    void SetOpenPage(E_SEASONAL_TAP page);
    void Redraw();
    // Only on the shop tab: brings the asked-for part of the shop into view.
    void SetShopFocus(int focus);
    E_SEASONAL_TAP CurPage() const { return curPage; }

    void Serialize(eng::Fields& f) override;

private:
    E_SEASONAL_TAP curPage = E_SEASONAL_TAP::MANAGER;
};
