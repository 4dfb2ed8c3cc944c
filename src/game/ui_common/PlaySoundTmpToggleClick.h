#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"

#include <string>

// Plays a sound whenever the dropdown list on its object changes its value.
class PlaySoundTmpToggleClick : public eng::Behaviour {
public:
    std::string keySound;

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
