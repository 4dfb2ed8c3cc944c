#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

#include <string>

// Plays a sound (or, with BGM, a music track in place of the current one) a moment after being enabled;
// a music track hands the music back when disabled. The wait runs on game time and plays even when the
// component has been disabled meanwhile.
class PlaySoundEnable : public eng::Behaviour {
public:
    std::string keySound;
    bool BGM = false;
    float delay = 0.f;

    void Serialize(eng::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
