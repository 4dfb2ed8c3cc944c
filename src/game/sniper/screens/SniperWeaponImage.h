#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Image;
}

// An EPIC weapon drawn from its outline and its parts: the parts the player holds in full colour, the others
// as a dark silhouette. The weapon cards and the reward-box page build it from the weapon's drawing template.
class SniperWeaponImage : public eng::Behaviour {
public:
    static constexpr eng::Color color_Silhouette{0.f, 0.f, 0.f, 0.4f};

    SniperWeaponImage() = default;
    SniperWeaponImage(const SniperWeaponImage& other) = default;

    eng::Ref<eng::Image> img_Outline;
    std::vector<eng::Ref<eng::Image>> list_Parts;

    // Every part shown; the first activeCount in colour, the rest silhouetted; the outline only with isOutLine.
    void SetSilhouettePart(int activeCount, bool isOutLine);
    // An index outside the parts does nothing.
    void SetActivePart(int index, bool isActive);
    // Null for an index outside the parts.
    eng::Image* GetPart(int index) const;
    void SetActiveOutline(bool isActive);
    int PartCount() const { return static_cast<int>(list_Parts.size()); }

    void Serialize(eng::Fields& f) override;
};
