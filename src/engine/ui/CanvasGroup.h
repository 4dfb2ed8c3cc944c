#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/ICanvasRaycastFilter.h"

#include <cstdint>

namespace eng {

class GameObject;

// Fades and blocks a whole subtree: alpha multiplies every graphic under it; interactable and
// blocksRaycasts switch input off for it. ignoreParentGroups stops the walk up at this group.
class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    float alpha = 1.f;
    bool blocksRaycasts = true;

    // Through setters: every selectable below caches what the groups allow and must hear of a change.
    bool interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool ignore);

    // Product of the alphas of the enabled groups on the object and above it (1 with none); the walk
    // stops after a group that ignores its parents.
    static float GroupAlpha(const GameObject* object);
    // False when an enabled group on the object or above it is not interactable.
    static bool GroupsAllowInteraction(const GameObject* object);
    // False when an enabled group on the object or above it lets raycasts through.
    static bool GroupsBlockRaycasts(const GameObject* object);
    // Counts every change that can turn what GroupsAllowInteraction answers for an object that stays where
    // it is: a group's interactable or ignore flag, a group enabled, disabled, added or removed (main
    // thread, one clock for every engine). Moves to another parent are counted by ParentChangeCount.
    static uint64_t InteractionClock();

    bool IsRaycastLocationValid(Vector2 /*screenPoint*/) const override { return blocksRaycasts; }

    void Serialize(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void DestroyDeferred() override;

private:
    bool interactable_ = true;
    bool ignoreParentGroups_ = false;
};

} // namespace eng
