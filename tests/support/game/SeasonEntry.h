#pragma once

#include "engine/base/DateTime.h"

class InGameSeasonalStage;
class UserDataSystem;

namespace gametest {

class GameHarness;

// The mid-game sample world of a chapter-4 player, whose seasonal button has opened and whose notice was seen.
void FillSeasonReadyWorld(UserDataSystem& data, eng::DateTime now);
// The loading cover is up no more (or there is none to wait for).
bool LoadingCoverDown(GameHarness& game);
// From the idle world: through the main HUD's seasonal button and the entry popup's Enter, as a finger would, until
// the season's stage with its upgrade panel and the season HUD are up and the cover is down. Null when a step
// never comes.
InGameSeasonalStage* EnterSeason(GameHarness& game);

} // namespace gametest
