#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// Shows one of two objects by the player's AB group: abObject for group B, originObject otherwise.
class ABTest_ChangeObject : public eng::Behaviour {
public:
    // An ABTestSystem::ABTest value.
    int abTestKey = 8;
    eng::Ref<eng::GameObject> originObject;
    eng::Ref<eng::GameObject> abObject;

    void Serialize(eng::Fields& f) override;

protected:
    void OnEnable() override;
};
