/*
 * Shows one slot per possible star, up to maxCount, and marks those not yet earned.
 */
#include "game/managers/screens/ManagerStar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/VsUtility.h"

void ManagerStar::SetInfo(int count, int maxCount) {
    eng::Transform* row = transform();
    for (int i = 0; i < row->ChildCount(); ++i) {
        eng::Transform* slot = row->GetChild(i);
        VsUtility::SetActiveCheck(slot->gameObject(), i < maxCount);
        if (slot->ChildCount() > 0) {
            // With count 2 and maxCount 5, the first child shows in slots 2 to 4.
            VsUtility::SetActiveCheck(slot->GetChild(0)->gameObject(), i >= count);
        }
    }
}
