#pragma once

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/world/stage/Facility_Base.h"

#include <vector>

namespace eng {
class Transform;
}

// The Gate. Besides seating the believers that wait for work, it turns a camp follower into a believer: the
// initiation scene, in which the lord, the first believers and the camp's followers gather at the Gate and the
// chosen follower counts down into a new believer of the stage.
class Facility_Gate : public Facility_Base {
public:
    // The first initiation of a stage (no believer yet) counts down this long.
    static constexpr float kFirstCountdownSeconds = 3.f;

    Facility_Gate() = default;
    Facility_Gate(const Facility_Gate& other) : Facility_Base(other), list_Pos_Followers(other.list_Pos_Followers) {}

    // ---- template field: where the camp's followers line up, in order
    std::vector<eng::Ref<eng::Transform>> list_Pos_Followers;

    void Init() override;
    // The follower place of order, clamped (extra followers share the last place).
    eng::Transform* GetFollowerTrans(int order) const;
    // Starts the scene when InitiationCast::CanStart allows it; otherwise nothing starts and nothing is paid.
    bool StartInitiation();

    void Serialize(eng::Fields& f) override;

private:
    eng::Routine Coroutine_StartInitiation();
};
