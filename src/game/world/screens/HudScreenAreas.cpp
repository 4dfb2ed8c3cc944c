#include "game/world/screens/HudScreenAreas.h"

#include "engine/core/FastCast.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderService.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ShownRects.h"

#include <algorithm>
#include <utility>

namespace {

eng::Rect Union(const eng::Rect& a, const eng::Rect& b) {
    if (a.width <= 0.f || a.height <= 0.f) {
        return b;
    }
    if (b.width <= 0.f || b.height <= 0.f) {
        return a;
    }
    return eng::Rect::MinMaxRect(std::min(a.XMin(), b.XMin()), std::min(a.YMin(), b.YMin()),
                                 std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax()));
}

bool Shown(const eng::GameObject* object) {
    return object != nullptr && object->activeInHierarchy();
}

// A widget on screen with its shown children; empty when it covers nothing.
eng::Rect AreaOf(const eng::RectTransform& widget) {
    eng::Rect area = eng::RectTransformUtility::ScreenRect(&widget, nullptr);
    eng::ForEachShownRect(widget, 1, [&area](const eng::RectTransform& part) {
        area = Union(area, eng::RectTransformUtility::ScreenRect(&part, nullptr));
    });
    return area;
}

// Calls f(group, isBar) for each shown bar, then each shown named widget.
template <typename F>
void ForEachShownGroup(std::initializer_list<const eng::GameObject*> bars,
                       std::initializer_list<const eng::GameObject*> widgets, F&& f) {
    for (const eng::GameObject* bar : bars) {
        if (Shown(bar)) {
            f(*bar, true);
        }
    }
    for (const eng::GameObject* widget : widgets) {
        if (Shown(widget)) {
            f(*widget, false);
        }
    }
}

} // namespace

void HudScreenAreas::SetOwner(eng::GameObject* hud) {
    owner_ = hud;
}

bool HudScreenAreas::Shown() const {
    return ::Shown(owner_.Get());
}

void HudScreenAreas::Refresh(std::initializer_list<const eng::GameObject*> bars,
                             std::initializer_list<const eng::GameObject*> widgets) {
    // Most frames nothing of the HUD moves: a look at the groups' stamps tells, without visiting a widget.
    const eng::RenderService* render = eng::RenderService::Current();
    const eng::Vector2Int screen = render != nullptr ? render->ScreenSize() : eng::Vector2Int{};
    std::vector<GroupSource>& groups = groupsScratch_;
    groups.clear();
    bool stamped = true;
    for (const std::initializer_list<const eng::GameObject*>& list : {bars, widgets}) {
        for (const eng::GameObject* group : list) {
            if (!::Shown(group)) {
                groups.push_back({});
                continue;
            }
            const auto* rect = eng::FastCast<const eng::RectTransform>(group->transform());
            // A group that is no rect keeps no stamp of what is under it: its areas are made every frame.
            stamped = stamped && rect != nullptr;
            groups.push_back(
                {true, group->transform()->WorldChangeStamp(), rect != nullptr ? rect->SubtreeChangeStamp() : 0});
        }
    }
    const bool known = stamped && groupsKnown_ && screen == screen_ && groups.size() == groups_.size();
    if (known && groups == groups_) {
        return;
    }
    // Only something under a group changed, often deeper than its widgets and their parts (a gauge filling): each
    // widget's and part's own stamp and rect tell whether the areas can have moved, without walking up the tree.
    const bool onlyBelowGroups = known && std::equal(groups.begin(), groups.end(), groups_.begin(),
                                                     [](const GroupSource& a, const GroupSource& b) {
                                                         return a.shown == b.shown && a.worldStamp == b.worldStamp;
                                                     });
    std::swap(groups_, groups);
    groupsKnown_ = stamped;
    screen_ = screen;
    std::vector<PartSource>& parts = partsScratch_;
    parts.clear();
    // Stamps are never shared, so the sequence also tells which rects show, in which order.
    auto note = [&parts](const eng::RectTransform& rect) { parts.push_back({rect.ChangeStamp(), rect.rect()}); };
    ForEachShownGroup(bars, widgets, [&parts, &note](const eng::GameObject& group, bool isBar) {
        if (!isBar) {
            if (const auto* rect = eng::FastCast<const eng::RectTransform>(group.transform())) {
                note(*rect);
            }
        }
        eng::ForEachShownRect(*group.transform(), isBar ? 2 : 1, note);
        parts.push_back({});
    });
    const bool partsAsBefore = parts == parts_;
    std::swap(parts_, parts);
    if (onlyBelowGroups && partsAsBefore) {
        return;
    }
    std::vector<eng::Rect>& areas = areasScratch_;
    areas.clear();
    auto add = [&areas](const eng::RectTransform& widget) {
        const eng::Rect area = AreaOf(widget);
        if (area.width > 0.f && area.height > 0.f) {
            areas.push_back(area);
        }
    };
    ForEachShownGroup(bars, widgets, [&add](const eng::GameObject& group, bool isBar) {
        if (isBar) {
            eng::ForEachShownRect(*group.transform(), 1, add);
        } else if (const auto* rect = eng::FastCast<const eng::RectTransform>(group.transform())) {
            add(*rect);
        }
    });
    // A move inside a widget, or one undone in the same frame, leaves the areas as they were: the panels that
    // compare the version need not look again.
    if (areas == areas_ && version_ != 0) {
        return;
    }
    std::swap(areas_, areas);
    ++version_;
}
