#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace eng {
class GameObject;
}

// The screen rects (pixels from the bottom-left) a HUD covers, which the world's floating panels keep out of. Each
// shown widget directly under one of the HUD's bars counts, and each widget named on its own, both with their shown
// children (a strip's gauge stands out of its holder's rect). Made again only when one of them moved, resized,
// showed or hid, or the window changed size.
class HudScreenAreas {
public:
    // The HUD these areas belong to: while it is hidden it covers nothing.
    void SetOwner(eng::GameObject* hud);
    bool Shown() const;
    void Refresh(std::initializer_list<const eng::GameObject*> bars,
                 std::initializer_list<const eng::GameObject*> widgets = {});
    const std::vector<eng::Rect>& Rects() const { return areas_; }
    // Changes when Rects does, and only then, so readers compare it instead of the rects.
    uint64_t Version() const { return version_; }

private:
    // Per bar or named widget: whether it shows, the stamp of its pose (the HUD itself moving) and the stamp of
    // everything under it (a widget or part moved, resized, shown or hidden).
    struct GroupSource {
        bool shown = false;
        uint64_t worldStamp = 0;
        uint64_t subtreeStamp = 0;
        bool operator==(const GroupSource&) const = default;
    };
    // Per shown widget and part, in order (an empty entry closes each group): its own stamp and local rect.
    struct PartSource {
        uint64_t stamp = 0;
        eng::Rect rect;
        bool operator==(const PartSource&) const = default;
    };
    eng::Ref<eng::GameObject> owner_;
    eng::Vector2Int screen_;
    std::vector<GroupSource> groups_;
    std::vector<GroupSource> groupsScratch_;
    bool groupsKnown_ = false;
    std::vector<PartSource> parts_;
    std::vector<PartSource> partsScratch_;
    std::vector<eng::Rect> areas_;
    std::vector<eng::Rect> areasScratch_;
    uint64_t version_ = 0;
};
