#include "game/merge/MergeSystem.h"

#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/world/Facility_Creatures.h"
#include "game/world/InGameBaseStage.h"
#include "game/world_ui/HUDTotal.h"

void MergeSystem::SetMergeMode(bool isMerge, bool /*isShowAds*/, bool isTrialBattle) {
    const bool changed = IsMergeMode.Value() != isMerge;
    IsMergeMode.SetValue(isMerge);
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    Facility_Creatures* creatures = stage != nullptr ? stage->GetFacility_Creatures() : nullptr;
    GameRoot* root = GameRoot::Instance();
    if (creatures == nullptr || root == nullptr || !changed) {
        return;
    }
    creatures->SetMergeMode(isMerge, isTrialBattle);
    if (isMerge) {
        root->UISystem().CloseUI<HUDTotal>();
    } else {
        root->UISystem().OpenUI<HUDTotal>();
    }
}
