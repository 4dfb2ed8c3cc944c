#pragma once

#include "engine/core/Behaviour.h"

// The stage's follower camp. Its figures and widget come with the camp's scene; until then the count lives
// in the save only and these redraws have nothing to show.
class FollowerCamp : public eng::Behaviour {
public:
    void Init() {}
    // The figures follow the camp's count.
    void RefreshFollower() {}
    // The camp widget redraws the time to the next follower.
    void RefreshTime() {}
};
