#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Transform;
}

// Keeps the audio listener over its target in the world plane, facing the screen.
class SpaceAudioListner : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> TargetTr;

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;
};
