#pragma once

#include "engine/sdl/SdlRenderer.h"

namespace gametest {

class GameHarness;

// The window and the language of the screenshot tests' pictures, so a person can look at them as a player of
// another language on another phone would see them: PELLORIN_SCREENSHOT_SCREEN (WxH, 540x960 unless given)
// and PELLORIN_SCREENSHOT_LANGUAGE (en, ko, es, ja, ru, vi; the game's own unless given).
eng::SdlRenderer::Options ShotRendererOptions();
// Switches the booted game to the language asked for, the way the options popup does; nothing when none is.
void UseShotLanguage(GameHarness& game);
// Switches the booted game to the named language (en, ko, es, ja, ru, vi), the way the options popup does.
void UseLanguage(GameHarness& game, const char* name);

} // namespace gametest
