#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/world/stage/InGameCharacter.h"

#include <vector>

class BuildingOpenEffect;

namespace eng {
class GameObject;
class Transform;
} // namespace eng

// The anchors and model objects of one facility building, set in the stage template.
class Facility_BaseLink : public eng::Component {
public:
    eng::Ref<eng::Transform> tr_Pos_UI;
    eng::Ref<eng::Transform> tr_Pos_UnlockUI;
    eng::Ref<eng::Transform> tr_Pos_ChapterUI;
    eng::Ref<eng::Transform> tr_Pos_Load;
    eng::Ref<eng::Transform> tr_Pos_Manager;
    eng::Ref<eng::GameObject> obj_Model;
    eng::Ref<eng::GameObject> obj_Model_Disable;
    eng::Ref<eng::GameObject> obj_Model_Active;
    eng::Ref<eng::GameObject> obj_Model_Chapter;
    eng::Ref<eng::GameObject> obj_Model_MergeLock;
    eng::Ref<eng::GameObject> obj_Manager;
    eng::Ref<eng::GameObject> obj_Manager_Empty;
    eng::Ref<eng::GameObject> obj_Manager_Reddot;
    eng::Ref<eng::GameObject> obj_Manager_Alarm;
    eng::Ref<eng::GameObject> obj_FxBuild;
    eng::Ref<BuildingOpenEffect> fx_BuildingOpen;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::GameObject> obj_Unlock;
    eng::Ref<eng::GameObject> obj_TouchArea;
    // Their count is the number of work slots.
    std::vector<eng::Ref<eng::Transform>> list_Pos_Work;
    std::vector<eng::Ref<eng::Transform>> list_Pos_Currency;

    // The facing of work position slotID modulo their count; Left when there is none or it says nothing.
    InGameCharacter::E_CHARACTER_DIR GetWorkDir(int slotID) const;

    void Serialize(eng::Fields& f) override;
};
