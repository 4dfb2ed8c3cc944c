#pragma once

#include "game/world/Facility_Base.h"

// The LuckySlot. Its machines' animations and win effects come with its rules.
class Facility_Casino : public Facility_Base {
public:
    void PlaySlotAni(int /*slot*/) {}
    void StopSlotAni(int /*slot*/) {}
    void ShowSlotEff(int /*slot*/) {}
};
