#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <optional>
#include <vector>

class Hud_ItemPacakge;

// A HUD's package buttons: at most maxVisibleCount of the eligible ones show, in a fixed priority order.
class HudPackageGroup : public eng::Behaviour {
public:
    static constexpr int PriorityRestOffset = 1000;

    HudPackageGroup() = default;
    HudPackageGroup(const HudPackageGroup& other)
        : eng::Behaviour(other), list_Items(other.list_Items), maxVisibleCount(other.maxVisibleCount) {}

    std::vector<eng::Ref<Hud_ItemPacakge>> list_Items;
    int maxVisibleCount = 3;

    void Init();
    void Refresh();
    std::optional<float> GetBottomVisibleWorldY() const;
    static int GetPriority(int packageIdx);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
