/*
 * Picks between two objects on enabling, by the AB test whose number is in abTestKey.
 */
#include "game/platform/screens/ABTest_ChangeObject.h"

#include "engine/core/Fields.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/ABTestSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"

void ABTest_ChangeObject::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("abTestKey", abTestKey);
    f.Field("originObject", originObject);
    f.Field("abObject", abObject);
}

void ABTest_ChangeObject::OnEnable() {
    GameRoot& root = Root();
    const bool isB = root.ABTestSystem().CheckABTest(static_cast<ABTestSystem::ABTest>(abTestKey));
    // Both objects are set from one flag on each enabling, so an earlier choice is undone.
    VsUtility::SetActiveCheck(abObject, isB);
    VsUtility::SetActiveCheck(originObject, !isB);
}
