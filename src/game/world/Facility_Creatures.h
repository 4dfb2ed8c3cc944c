#pragma once

#include "game/world/Facility_Base.h"

// The merge board's facility. The board, its camera and speech character come with the merge rules.
class Facility_Creatures : public Facility_Base {
public:
    void SetMergeMode(bool /*isMerge*/, bool /*isTrialBattle*/) {}
    void ShowActiveSpeechCharacter() {}
    void HideActiveSpeechCharacter() {}
    void ShowSpeechBubble() {}
    void HideSpeechBubble() {}
};
