/*
 * Reads the picture size and language from the environment and applies them to the offscreen
 * renderer and the booted game.
 */
#include "ShotSettings.h"

#include "GameHarness.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UISystem.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/LocalizeString.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace gametest {

eng::SdlRenderer::Options ShotRendererOptions() {
    eng::SdlRenderer::Options options;
    options.mode = eng::SdlRenderer::Mode::Offscreen;
    if (const char* size = std::getenv("PELLORIN_SCREENSHOT_SCREEN"); size != nullptr) {
        int w = 0, h = 0;
        // Both numbers must parse and be positive: "720x1280" sets the size, while "720" or
        // "0x960" leaves the renderer's default.
        if (std::sscanf(size, "%dx%d", &w, &h) == 2 && w > 0 && h > 0) {
            options.size = {w, h};
        }
    }
    return options;
}

void UseShotLanguage(GameHarness& game) {
    const char* name = std::getenv("PELLORIN_SCREENSHOT_LANGUAGE");
    if (name == nullptr || *name == '\0') {
        return;
    }
    UseLanguage(game, name);
}

void UseLanguage(GameHarness& game, const char* name) {
    const auto language = ConfigEnums::LanguageFromName(name);
    GameRoot& root = game.Root();
    // The stored language and the fallback order change before the two refresh calls, so texts are
    // redrawn with both in place. Without a Config the fallback step is skipped.
    root.UserData().Language = static_cast<int>(language);
    ProjectUtility::Init();
    if (Config* config = Config::Instance()) {
        config->UpdateFallbackOrder(language);
    }
    LocalizeString::RefreshAll();
    root.UISystem().RefreshLocalizeText();
}

} // namespace gametest
