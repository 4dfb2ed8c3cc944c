#pragma once

#include "engine/base/Rect.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/world/screens/HUDTotal.h"

#include <algorithm>
#include <vector>

namespace gametest {

// The HUD slides its bars away with its guide layer hidden, and back with the layer shown.
inline bool HudShown(const HUDTotal& hud) {
    return hud.gameObject()->activeSelf() && hud.parent_Guide.Get() != nullptr && hud.parent_Guide->activeSelf();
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
            const auto* widget = dynamic_cast<const eng::RectTransform*>(bar->transform()->GetChild(i));
            if (widget == nullptr || !widget->gameObject()->activeSelf()) {
                continue;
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
    }
    return out;
}

} // namespace gametest
