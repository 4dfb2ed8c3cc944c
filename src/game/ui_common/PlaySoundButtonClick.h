#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

#include <string>

// Plays a sound on every click of the button on its object.
class PlaySoundButtonClick : public eng::Behaviour {
public:
    std::string keySound;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
