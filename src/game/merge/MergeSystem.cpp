/*
 * Reads the merge state out of the current mode's save and switches the world between the merge
 * board and the normal view. Each accessor looks the save up afresh, so it follows a change of
 * mode and falls back to a default when no mode is loaded. SetMergeMode drives the facilities and
 * the main HUD from one flag.
 */
#include "game/merge/MergeSystem.h"

#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/world/FacilitySystem.h"
#include "game/world/Facility_Creatures.h"
#include "game/world/InGameBaseStage.h"
#include "game/world_ui/HUDTotal.h"

namespace {

MergeData* CurMerge() {
    GameRoot* root = GameRoot::Instance();
    return root != nullptr && root->UserData().CurMode != nullptr ? &root->UserData().CurMode->StageData.Mergedata
                                                                  : nullptr;
}

constexpr int kDungeon = static_cast<int>(FacilitySystem::FacilityType::Dungeon);

} // namespace

void MergeSystem::Init() {
    const MergeData* merge = CurMerge();
    CurTileCount = merge != nullptr ? merge->Tilecount : 0;
}

void MergeSystem::SetMergeMode(bool isMerge, bool /*isShowAds*/, bool isTrialBattle) {
    // Compared before the flag is written; afterwards the old value is gone. Facilities are set on
    // every call, but the HUD is opened or closed only on a real change.
    const bool changed = IsMergeMode.Value() != isMerge;
    IsMergeMode.SetValue(isMerge);
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    if (stage == nullptr) {
        return;
    }
    if (Facility_Creatures* creatures = stage->GetFacility_Creatures()) {
        creatures->SetMergeMode(isMerge, isTrialBattle);
    }
    stage->SetActiveFacility(kDungeon, !isMerge);
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr || !changed) {
        return;
    }
    if (isMerge) {
        root->UISystem().CloseUI<HUDTotal>();
    } else {
        root->UISystem().OpenUI<HUDTotal>();
    }
}

int MergeSystem::GetMergeLevel() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? merge->Level.Value() : 1;
}

int MergeSystem::GetMergeExp() const {
    const MergeData* merge = CurMerge();
    return merge != nullptr ? merge->Exp.Value() : 0;
}

MergeTileData* MergeSystem::GetTileData(int tileIdx, bool create) {
    MergeData* merge = CurMerge();
    if (merge == nullptr) {
        return nullptr;
    }
    if (MergeTileData* tile = merge->Tiledatas.Find(tileIdx)) {
        return tile;
    }
    if (!create) {
        return nullptr;
    }
    MergeTileData& tile = merge->Tiledatas.GetOrAdd(tileIdx);
    // A record made here must carry its own index. The pointer returned leads into the save, so
    // writes through it change the save.
    tile.Idx = tileIdx;
    return &tile;
}
