#pragma once

#include "game/world/InGameCharacter.h"

// A follower of the camp. Its initiation walk comes with the camp's rules.
class InGameFollower : public InGameCharacter {};
