#pragma once

#include "engine/core/Behaviour.h"

// The offer-wall network's scene object; the game shows no offer wall, so it holds nothing and does nothing.
class VsTapjoyProp : public eng::Behaviour {};
