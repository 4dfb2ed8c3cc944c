#pragma once

#include "engine/core/Ref.h"
#include "game/world/stage/Facility_Base.h"

namespace eng {
class GameObject;
}

// The Chapel, where believers pray for Cohesion. Its sign tells the player it can be built once the stage has
// a believer; the facility panel shows it while the Chapel cannot be built yet.
class Facility_Chapel : public Facility_Base {
public:
    Facility_Chapel() = default;
    Facility_Chapel(const Facility_Chapel& other) : Facility_Base(other), obj_Panel(other.obj_Panel) {}

    // ---- template field
    eng::Ref<eng::GameObject> obj_Panel;

    void Init() override;
    void ShowPanel(bool isShow);

    void Serialize(eng::Fields& f) override;
};
