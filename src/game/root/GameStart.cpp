/*
 * Opens the first scene and hands over to the game root when that scene starts. LoadFirstScene
 * logs a missing engine or a scene that won't load and returns false; Start calls GameRoot::Load.
 */
#include "game/root/GameStart.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/root/GameRoot.h"

bool GameStart::LoadFirstScene() {
    eng::Engine* engine = eng::Engine::Current();
    if (engine == nullptr) {
        eng::Log::Error("[GameStart] no engine to open the first scene in");
        return false;
    }
    if (engine->Service<eng::AssetService>().LoadScene(kFirstScene) == nullptr) {
        eng::Log::Error(std::string("[GameStart] the first scene '") + kFirstScene + "' could not be loaded");
        return false;
    }
    return true;
}

void GameStart::Start() {
    GameRoot::Load();
}
