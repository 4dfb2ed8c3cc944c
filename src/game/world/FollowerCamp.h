#pragma once

#include "engine/core/Behaviour.h"

// The stage's follower camp. Its places and followers come with the camp's rules.
class FollowerCamp : public eng::Behaviour {
public:
    void Init() {}
};
