#pragma once

#include "engine/core/Behaviour.h"

// A marker on a seasonal facility's art; it has no behaviour of its own.
class SeasonalFacility_Base : public eng::Behaviour {};
