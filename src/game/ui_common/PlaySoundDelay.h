#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

#include <string>

// Plays a sound a moment after PlaySound is called. The wait runs on game time and plays even when the
// component has gone meanwhile.
class PlaySoundDelay : public eng::Behaviour {
public:
    float delay = 0.f;
    std::string soundKey;

    void PlaySound();

    void Serialize(eng::Fields& f) override;
};
