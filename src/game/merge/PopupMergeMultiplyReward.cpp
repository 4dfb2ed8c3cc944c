/*
 * Closing the popup passes 1 to the pending mission reward's grant, after the base hide.
 */
#include "game/merge/PopupMergeMultiplyReward.h"

#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"

void PopupMergeMultiplyReward::OnHideBefore() {
    UIBase::OnHideBefore();
    if (GameRoot* root = GameRoot::Instance()) {
        root->MergeSystem().GrantPendingMissionReward(1);
    }
}
