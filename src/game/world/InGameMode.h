#pragma once

#include "engine/core/Behaviour.h"

// Base of the scene component at the root of each mode's scene.
class InGameMode : public eng::Behaviour {};
