#pragma once

#include "engine/core/Behaviour.h"

// The battle scene's controller, held by the Dungeon. The battles come with their own rules; until then it
// stands in the Dungeon's template doing nothing.
class BattleManager : public eng::Behaviour {};
