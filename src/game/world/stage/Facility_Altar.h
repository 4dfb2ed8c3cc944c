#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/world/stage/Facility_Base.h"

#include <vector>

namespace eng {
class Animator;
class SortingGroup;
class Transform;
} // namespace eng

// The Altar: its initiation turns a camp follower into Meat, by the Altar's gain value. The scene gathers the
// lord, the first believers and the camp's followers; the chosen one counts down, the lord laughs, the drum
// beats and flies off as the shark bites, and the Meat floats up.
class Facility_Altar : public Facility_Base {
public:
    Facility_Altar() = default;
    Facility_Altar(const Facility_Altar& other)
        : Facility_Base(other), list_Pos_Followers(other.list_Pos_Followers), ani_Shark(other.ani_Shark),
          ani_Drum(other.ani_Drum), parent_Drum(other.parent_Drum), sortingGroup_Drum(other.sortingGroup_Drum) {}

    // ---- template fields
    std::vector<eng::Ref<eng::Transform>> list_Pos_Followers;
    eng::Ref<eng::Animator> ani_Shark;
    eng::Ref<eng::Animator> ani_Drum;
    eng::Ref<eng::Transform> parent_Drum;
    eng::Ref<eng::SortingGroup> sortingGroup_Drum;
    // The drum's resting place under its parent, taken by Init.
    eng::Vector3 vec_DrumPos;

    void Init() override;
    eng::Transform* GetFollowerTrans(int order) const;
    // Starts the scene when InitiationCast::CanStart allows it; otherwise nothing starts and nothing is paid.
    bool StartInitiation();

    void Serialize(eng::Fields& f) override;

private:
    eng::Routine Coroutine_StartInitiation();
    // The drum back at rest, seen and sorted as before the show.
    void ResetDrum();
};
