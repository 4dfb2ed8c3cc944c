#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

#include <string>

// Plays a sound by key when a template-bound event calls PlaySoundDirect.
class PlaySound : public eng::Behaviour {
public:
    std::string soundKey;

    void PlaySoundDirect();

    void Serialize(eng::Fields& f) override;
};
