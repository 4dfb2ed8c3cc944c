/*
 * Binds a building's anchors and model objects to named template fields and works out which way a
 * worker at a given slot faces. The facing is not kept on the link: it is read on each call from a
 * CharacterDirInfo component on the work position itself.
 */
#include "game/world/stage/Facility_BaseLink.h"

#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/world/stage/BuildingOpenEffect.h"
#include "game/world/stage/CharacterDirInfo.h"

InGameCharacter::E_CHARACTER_DIR Facility_BaseLink::GetWorkDir(int slotID) const {
    const int count = static_cast<int>(list_Pos_Work.size());
    if (slotID < 0 || count == 0) {
        return InGameCharacter::E_CHARACTER_DIR::Left;
    }
    // Slots wrap around the list: with 3 positions, slot 4 gives 4 % 3 = 1. The early return has
    // ruled out a zero divisor and a negative remainder. An empty reference or a position without
    // the component ends in Left.
    const eng::Transform* pos = list_Pos_Work[static_cast<size_t>(slotID % count)].Get();
    const CharacterDirInfo* info = pos != nullptr ? pos->GetComponent<CharacterDirInfo>() : nullptr;
    return info != nullptr ? info->workDir : InGameCharacter::E_CHARACTER_DIR::Left;
}

void Facility_BaseLink::Serialize(eng::Fields& f) {
    eng::Component::Serialize(f);
    f.Field("tr_Pos_UI", tr_Pos_UI);
    f.Field("tr_Pos_UnlockUI", tr_Pos_UnlockUI);
    f.Field("tr_Pos_ChapterUI", tr_Pos_ChapterUI);
    f.Field("tr_Pos_Load", tr_Pos_Load);
    f.Field("tr_Pos_Manager", tr_Pos_Manager);
    f.Field("obj_Model", obj_Model);
    f.Field("obj_Model_Disable", obj_Model_Disable);
    f.Field("obj_Model_Active", obj_Model_Active);
    f.Field("obj_Model_Chapter", obj_Model_Chapter);
    f.Field("obj_Model_MergeLock", obj_Model_MergeLock);
    f.Field("obj_Manager", obj_Manager);
    f.Field("obj_Manager_Empty", obj_Manager_Empty);
    f.Field("obj_Manager_Reddot", obj_Manager_Reddot);
    f.Field("obj_Manager_Alarm", obj_Manager_Alarm);
    f.Field("obj_FxBuild", obj_FxBuild);
    f.Field("fx_BuildingOpen", fx_BuildingOpen);
    f.Field("obj_Lock", obj_Lock);
    f.Field("obj_Unlock", obj_Unlock);
    f.Field("obj_TouchArea", obj_TouchArea);
    f.Field("list_Pos_Work", list_Pos_Work);
    f.Field("list_Pos_Currency", list_Pos_Currency);
}
