#pragma once

#include "engine/core/Ref.h"
#include "game/world/stage/InGameCharacter.h"

namespace eng {
class GameObject;
}

// The figure of the manager assigned to a facility: it loads the manager's model ("Manager_{idx}") under its
// character root and shows the equip effect. One model load at a time; a model that arrives for a manager no
// longer wanted is dropped and the wanted one loaded then.
class InGameManager : public InGameCharacter {
public:
    InGameManager() = default;
    InGameManager(const InGameManager& other)
        : InGameCharacter(other), obj_EquipEff(other.obj_EquipEff), obj_EquipEff_UP(other.obj_EquipEff_UP),
          obj_EquipEff_DOWN(other.obj_EquipEff_DOWN) {}

    // ---- template fields
    eng::Ref<eng::GameObject> obj_EquipEff;
    eng::Ref<eng::GameObject> obj_EquipEff_UP;
    eng::Ref<eng::GameObject> obj_EquipEff_DOWN;

    // The loaded model, and whether a load is in flight.
    eng::Ref<eng::GameObject> obj_Character;
    bool isCharacterLoaded = false;

    int ManagerIdx() const { return _managerIdx; }
    // The manager whose model is shown now (-1 while none is).
    int ModelIdx() const { return modelIdx_; }

    void LoadCharacter(int managerIdx);
    void ShowEquipEff(bool isActive, bool isUp);
    void Destroy() override;

    void Serialize(eng::Fields& f) override;

private:
    void StartModelLoad();
    void ReleaseModel();

    int _managerIdx = -1;
    int modelIdx_ = -1;
};
