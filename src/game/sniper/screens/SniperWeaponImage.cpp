/*
 * Shows a weapon as an outline plus an ordered list of part images, where a part's place in the
 * list decides whether it is coloured or dark.
 */
#include "game/sniper/screens/SniperWeaponImage.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/framework/VsUtility.h"

void SniperWeaponImage::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Outline", img_Outline);
    f.Field("list_Parts", list_Parts);
}

// With five parts and activeCount 2, parts 0 and 1 turn white and 2 to 4 turn dark. Zero darkens
// them all, and a count above the list size colours them all.
void SniperWeaponImage::SetSilhouettePart(int activeCount, bool isOutLine) {
    SetActiveOutline(isOutLine);
    for (int i = 0; i < PartCount(); ++i) {
        eng::Image* part = list_Parts[static_cast<size_t>(i)].Get();
        if (part == nullptr) {
            continue;
        }
        // Brings back a part that SetActivePart had hidden earlier.
        VsUtility::SetActiveCheck(part, true);
        part->color = i < activeCount ? eng::Color::White() : color_Silhouette;
    }
}

void SniperWeaponImage::SetActivePart(int index, bool isActive) {
    VsUtility::SetActiveCheck(GetPart(index), isActive);
}

eng::Image* SniperWeaponImage::GetPart(int index) const {
    if (index < 0 || index >= PartCount()) {
        return nullptr;
    }
    return list_Parts[static_cast<size_t>(index)].Get();
}

void SniperWeaponImage::SetActiveOutline(bool isActive) {
    VsUtility::SetActiveCheck(img_Outline, isActive);
}
