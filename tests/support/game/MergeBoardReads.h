#pragma once

#include "engine/base/Vector.h"

namespace gametest {

class GameHarness;

// The merge board as a player's finger finds it, for tests that play the board through the real input.
// The screen point that shows a world position through the running mode's camera (pixels from the
// bottom-left); a test failure and the origin when there is no camera.
eng::Vector2 ScreenPointOf(GameHarness& game, eng::Vector3 worldPosition);
// A drag between two world points through the running mode's camera.
void DragWorld(GameHarness& game, eng::Vector3 from, eng::Vector3 to, int frames = 10);
// Where the merge board shows a cell, in the world; a test failure and the origin when the board or that
// cell is missing.
eng::Vector3 MergeTilePosition(eng::Vector3 fallback, int tileIdx);

} // namespace gametest
