#pragma once

#include "engine/core/Behaviour.h"

// Sets the global shader state that bends the world: the bending keywords and amount every world
// material reads. Changing the amount at run time reaches the shaders at the next update.
class BendingManager : public eng::Behaviour {
public:
    static constexpr const char* BENDING_FEATURE = "ENABLE_BENDING";
    static constexpr const char* PLANET_FEATURE = "ENABLE_BENDING_PLANET";
    static constexpr const char* BENDING_AMOUNT = "_BendingAmount";
    static constexpr float kMinAmount = 0.005f;
    static constexpr float kMaxAmount = 0.1f;

    bool enablePlanet = false;
    float bendingAmount = 0.015f;

    void UpdateBendingAmount();
    // The amount last pushed to the shaders.
    float PushedAmount() const { return _prevAmount; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    float _prevAmount = 0.f;
};
