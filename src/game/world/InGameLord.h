#pragma once

#include "game/world/InGameCharacter.h"

#include <string>

// The lord of the idle world. His lines and tutorial speech come with the lord's own rules; for now he
// stands at his place.
class InGameLord : public InGameCharacter {
public:
    void InitLord() { ChangeState(E_CHARACTER_STATE::Idle, true, true); }
    void ShowSpeechBubble(const std::string& /*key*/) {}
    void HideSpeechBubble() {}
    void RefreshAllSpeech() {}
};
