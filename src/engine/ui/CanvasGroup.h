#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

namespace eng {

class GameObject;

// Fades and blocks a whole subtree: alpha multiplies every graphic under it; interactable and
// blocksRaycasts switch input off for it. ignoreParentGroups stops the walk up at this group.
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // Product of the alphas of the enabled groups on the object and above it (1 with none); the walk
    // stops after a group that ignores its parents.
    static float GroupAlpha(const GameObject* object);
    // False when an enabled group on the object or above it is not interactable.
    static bool GroupsAllowInteraction(const GameObject* object);
    // False when an enabled group on the object or above it lets raycasts through.
    static bool GroupsBlockRaycasts(const GameObject* object);

    bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const override { return blocksRaycasts; }

    void Serialize(Fields& fields) override;
};

} // namespace eng
