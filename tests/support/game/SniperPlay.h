#pragma once

#include "engine/base/Vector.h"
#include "support/game/GameHarness.h"

class InGameSniper;
class InGameSniperEnemy;

namespace eng {
class GameObject;
}

namespace gametest {

// The screen point of a UI object's pivot, through its canvas's camera.
eng::Vector2 UiScreenPoint(const eng::GameObject& object);

// The sniper mode while it runs, or null.
InGameSniper* SniperMode(GameHarness& game);

// From the idle world: the HUD's sniper button, then the entry's Enter, until the lobby stands with its
// stage and the loading cover is down. False (with a test failure) when a step never came.
bool EnterSniperLobby(GameHarness& game);

// Holds the aim button, drags until the enemy's head is under the crosshair and lets go, as a player would.
bool ShootAtHead(GameHarness& game, InGameSniperEnemy& enemy);

// Shoots the living enemies one by one, waiting out each recoil and reload, until the battle ends.
bool ClearSniperStage(GameHarness& game);

} // namespace gametest
