/*
 * Chooses which package buttons the HUD shows. Init sets up each button with its package and then
 * calls Refresh, which collects the eligible listed buttons, sorts them by priority and lets the
 * first few show. Child buttons outside the list are set up too, but do not count towards the
 * limit. Refresh can be called again whenever eligibility may have changed.
 */
#include "game/shop/screens/HudPackageGroup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/shop/screens/Hud_ItemPacakge.h"

#include <algorithm>

void HudPackageGroup::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("list_Items", list_Items);
    f.Field("maxVisibleCount", maxVisibleCount);
}

void HudPackageGroup::Awake() {
    for (const eng::Ref<Hud_ItemPacakge>& item : list_Items) {
        if (Hud_ItemPacakge* button = item.Get()) {
            button->BindGroup(this);
        }
    }
}

// A lower number comes first. Package 101 gets 0 and 102 gets 3, while package 5 gets 1005 and so
// follows the four named ones; the rest keep the order of their indices.
int HudPackageGroup::GetPriority(int packageIdx) {
    switch (packageIdx) {
    case 101:
        return 0;
    case 123:
        return 1;
    case 122:
        return 2;
    case 102:
        return 3;
    default:
        return packageIdx + PriorityRestOffset;
    }
}

void HudPackageGroup::Init() {
    for (const eng::Ref<Hud_ItemPacakge>& item : list_Items) {
        if (Hud_ItemPacakge* button = item.Get()) {
            // Bound here as well as in Awake, so Init does not depend on Awake having run.
            button->BindGroup(this);
            button->SetPacakge(button->PackageIdx());
        }
    }
    // Buttons under the group that it does not list show themselves.
    for (Hud_ItemPacakge* child : gameObject()->GetComponentsInChildren<Hud_ItemPacakge>(true)) {
        const bool listed = std::any_of(list_Items.begin(), list_Items.end(),
                                        [child](const eng::Ref<Hud_ItemPacakge>& i) { return i.Get() == child; });
        if (!listed) {
            child->SetPacakge(child->PackageIdx());
        }
    }
    Refresh();
}

void HudPackageGroup::Refresh() {
    std::vector<Hud_ItemPacakge*> eligible;
    for (const eng::Ref<Hud_ItemPacakge>& item : list_Items) {
        if (Hud_ItemPacakge* button = item.Get(); button != nullptr && button->IsEligible()) {
            eligible.push_back(button);
        }
    }
    // The stable sort keeps the list order for buttons of equal priority, such as two with the
    // same package index.
    std::stable_sort(eligible.begin(), eligible.end(), [](const Hud_ItemPacakge* a, const Hud_ItemPacakge* b) {
        return GetPriority(a->PackageIdx()) < GetPriority(b->PackageIdx());
    });
    // A negative limit is raised to 0 before the cast, which would otherwise turn it into a huge
    // count and show everything. Five eligible buttons with a limit of 3 give 3; two give 2, which
    // keeps the iterators below in range.
    const std::size_t shown = std::min(eligible.size(), static_cast<std::size_t>(std::max(0, maxVisibleCount)));
    for (const eng::Ref<Hud_ItemPacakge>& item : list_Items) {
        if (Hud_ItemPacakge* button = item.Get()) {
            // Every listed button gets an answer, not just the eligible ones, so one that has lost
            // its eligibility is told to hide.
            const bool visible = std::find(eligible.begin(), eligible.begin() + static_cast<std::ptrdiff_t>(shown),
                                           button) != eligible.begin() + static_cast<std::ptrdiff_t>(shown);
            button->ApplyHudVisibility(visible);
        }
    }
}

// Empty when no listed button is active, so callers must test the result. Heights of 4, 2.5 and 3
// give 2.5, measured at the button's transform position and not at its lower edge.
std::optional<float> HudPackageGroup::GetBottomVisibleWorldY() const {
    std::optional<float> lowest;
    for (const eng::Ref<Hud_ItemPacakge>& item : list_Items) {
        const Hud_ItemPacakge* button = item.Get();
        if (button == nullptr || !button->gameObject()->activeInHierarchy()) {
            continue;
        }
        const float y = button->transform()->Position().y;
        lowest = lowest ? std::min(*lowest, y) : y;
    }
    return lowest;
}
