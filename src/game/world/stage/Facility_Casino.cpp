/*
 * Starts, freezes and rewinds the slot machines and fires the win effects. Machines and effects
 * sit in separate lists, each checked against its own length, so one may be shorter than the
 * other.
 */
#include "game/world/stage/Facility_Casino.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

void Facility_Casino::Serialize(eng::Fields& f) {
    Facility_Base::Serialize(f);
    f.Field("list_SlotAnis", list_SlotAnis);
    f.Field("list_SlotEffs", list_SlotEffs);
}

void Facility_Casino::Start() {
    // Every machine stands still until a believer works it.
    for (int slot = 0; slot < static_cast<int>(list_SlotAnis.size()); ++slot) {
        StopSlotAni(slot);
    }
}

eng::Animator* Facility_Casino::GetSlotAnimator(int slotId) const {
    if (slotId < 0 || slotId >= static_cast<int>(list_SlotAnis.size())) {
        return nullptr;
    }
    return list_SlotAnis[static_cast<size_t>(slotId)].Get();
}

void Facility_Casino::PlaySlotAni(int slotId) {
    if (eng::Animator* machine = GetSlotAnimator(slotId)) {
        machine->speed = 1.f;
        machine->Play(SlotAniStateName, 0, 0.f);
    }
}

void Facility_Casino::StopSlotAni(int slotId) {
    if (eng::Animator* machine = GetSlotAnimator(slotId)) {
        // Play at time 0 rewinds to the first frame and speed 0 then holds it there. The speed
        // stays 0 until PlaySlotAni sets it back to 1.
        machine->Play(SlotAniStateName, 0, 0.f);
        machine->speed = 0.f;
    }
}

void Facility_Casino::ShowSlotEff(int id) {
    if (id < 0 || id >= static_cast<int>(list_SlotEffs.size())) {
        return;
    }
    if (eng::GameObject* effect = list_SlotEffs[static_cast<size_t>(id)].Get()) {
        // Switching off first gives an effect still active from an earlier win a new activation.
        effect->SetActive(false);
        effect->SetActive(true);
    }
}
