#pragma once

#include "engine/core/Ref.h"
#include "game/world/stage/Facility_Base.h"

#include <vector>

namespace eng {
class Animator;
class GameObject;
} // namespace eng

// The LuckySlot: one slot machine per work slot, spinning while a believer works it (frozen on its first
// frame otherwise), and a win effect per slot at the end of each spin.
class Facility_Casino : public Facility_Base {
public:
    static constexpr const char* SlotAniStateName = "BG_SlotAni";

    Facility_Casino() = default;
    Facility_Casino(const Facility_Casino& other)
        : Facility_Base(other), list_SlotAnis(other.list_SlotAnis), list_SlotEffs(other.list_SlotEffs) {}

    // ---- template fields, by work slot id
    std::vector<eng::Ref<eng::Animator>> list_SlotAnis;
    std::vector<eng::Ref<eng::GameObject>> list_SlotEffs;

    // The machine of a slot; null for an id outside the list.
    eng::Animator* GetSlotAnimator(int slotId) const;
    void PlaySlotAni(int slotId);
    void StopSlotAni(int slotId);
    // Restarts the slot's win effect; an id outside the list is ignored.
    void ShowSlotEff(int id);

    void Serialize(eng::Fields& f) override;

protected:
    void Start() override;
};
