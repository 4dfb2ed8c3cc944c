#pragma once

#include <string>
#include <vector>

class TutorialEntityClickWait;

namespace gametest {
class GameHarness;
} // namespace gametest

// What the scenario walk checks on a tap step's screen, in whatever language the player reads.
namespace tutorialwalk {

// What a player saw walking through one scenario.
struct Walk {
    // "tap N" for each highlighted target (its TutorialIdent), "facility N" for each highlighted building.
    std::vector<std::string> taps;
    // Every tap outside a hole left its step waiting.
    bool missesIgnored = true;
    // Each highlighted target that lay outside the window when its finger showed.
    std::vector<std::string> unreachable;
    // Each step text that lay over its target or over a text of the screen the target is on.
    std::vector<std::string> covering;
    // Each step whose text names its button otherwise than the button reads.
    std::vector<std::string> misnamed;
    // Each step that showed the finger with nothing for it to point at.
    std::vector<std::string> strayFingers;
    // Why the walk stopped before the scenario's end, or empty.
    std::string stuck;
};

// The step's text reads clear of its hole, of every text on the page, popup or world panel the target is on (its
// title, its description, the names on its cards), the target's own label aside; the hole lights no other button.
void CheckTextClear(gametest::GameHarness& game, TutorialEntityClickWait& tap, Walk& walk);
// Whatever the scenario or the world says meanwhile (the step's tip and hints, the lord's and the board's speech
// bubbles) reads clear of every text the shown HUD shows: a count under a bubble is lost to the player. `when` names
// the moment in the walk.
void CheckWordsClearOfHud(gametest::GameHarness& game, const std::string& when, Walk& walk);
// A step's text that points at a labelled button names it with the words on it, in the player's language.
void CheckNamesItsButton(TutorialEntityClickWait& tap, Walk& walk);

} // namespace tutorialwalk
