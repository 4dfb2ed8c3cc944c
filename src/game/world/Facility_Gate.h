#pragma once

#include "game/world/Facility_Base.h"

// The Gate's own behaviour (its initiation and special panels) comes with its rules; for now it is a
// facility like the others.
class Facility_Gate : public Facility_Base {};
