#pragma once

#include "engine/base/Rect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalCoinSupply.h"
#include "game/seasonal/screens/HUD_Btn_SeasonalSupply.h"
#include "game/seasonal/screens/HUD_ItemPackage_Seasonal.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/HudSeasonalBottom.h"
#include "game/seasonal/screens/SeasonalMission.h"
#include "game/world/screens/HUDTotal.h"

#include <algorithm>
#include <vector>

namespace gametest {

// The HUD slides its bars away with its guide layer hidden, and back with the layer shown.
inline bool HudShown(const HUDTotal& hud) {
    return hud.gameObject()->activeSelf() && hud.parent_Guide.Get() != nullptr && hud.parent_Guide->activeSelf();
}

// A shown widget on screen with its shown parts, added to out unless it covers nothing.
inline void AddWidgetArea(std::vector<eng::Rect>& out, const eng::Transform* transform) {
    const auto* widget = dynamic_cast<const eng::RectTransform*>(transform);
    if (widget == nullptr || !widget->gameObject()->activeInHierarchy()) {
        return;
    }
    eng::Rect area = eng::RectTransformUtility::ScreenRect(widget, nullptr);
    for (int j = 0; j < widget->ChildCount(); ++j) {
        const auto* part = dynamic_cast<const eng::RectTransform*>(widget->GetChild(j));
        if (part == nullptr || !part->gameObject()->activeSelf()) {
            continue;
        }
        const eng::Rect r = eng::RectTransformUtility::ScreenRect(part, nullptr);
        area = area.width <= 0.f
                   ? r
                   : eng::Rect::MinMaxRect(std::min(area.XMin(), r.XMin()), std::min(area.YMin(), r.YMin()),
                                           std::max(area.XMax(), r.XMax()), std::max(area.YMax(), r.YMax()));
    }
    if (area.width > 0.f && area.height > 0.f) {
        out.push_back(area);
    }
}

// What the HUD covers, made afresh from its widgets: every shown widget directly under a bar, with its shown
// parts (the chapter strip's gauge stands out of its holder).
inline std::vector<eng::Rect> HudAreasFromWidgets(const HUDTotal& hud) {
    std::vector<eng::Rect> out;
    for (const eng::GameObject* bar :
         {hud.parent_Top.Get(), hud.parent_TopL.Get(), hud.parent_TopR.Get(), hud.parent_Bottom.Get()}) {
        if (bar == nullptr || !bar->activeInHierarchy()) {
            continue;
        }
        for (int i = 0; i < bar->transform()->ChildCount(); ++i) {
            AddWidgetArea(out, bar->transform()->GetChild(i));
        }
    }
    return out;
}

// What the season's HUD covers, made afresh from its widgets: the top bar's money, coins and milestone, the mission
// rows, the package buttons and supply offers that show, and the tab bar.
inline std::vector<eng::Rect> HudAreasFromWidgets(HudSeasonal& hud) {
    std::vector<eng::Rect> out;
    if (!hud.gameObject()->activeInHierarchy()) {
        return out;
    }
    if (const eng::Transform* top = hud.transform()->Find("Top")) {
        for (int i = 0; i < top->ChildCount(); ++i) {
            AddWidgetArea(out, top->GetChild(i));
        }
    }
    auto add = [&out](const eng::Component* widget) {
        AddWidgetArea(out, widget != nullptr ? widget->transform() : nullptr);
    };
    for (const auto& row : hud.list_MissionItems) {
        add(row.Get());
    }
    for (const auto& package : hud.list_Packages) {
        add(package.Get());
    }
    add(hud.btn_MoneySupply.Get());
    add(hud.btn_CoinSupply.Get());
    add(hud.GetHudSeasonalBottom());
    return out;
}

} // namespace gametest
