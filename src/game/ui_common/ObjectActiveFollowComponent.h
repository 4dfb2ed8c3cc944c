#pragma once

#include "engine/core/Behaviour.h"

// Writes to the log whenever its object is switched on or off (for hunting down who toggles it).
class ObjectActiveFollowComponent : public eng::Behaviour {
protected:
    void OnEnable() override;
    void OnDisable() override;
};
