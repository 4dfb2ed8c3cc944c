/*
 * Connects a mode's scene to the game root: Awake registers the mode, gives the world canvas its
 * camera and calls the virtual Load.
 */
#include "game/world/InGameMode.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/world/InGameSystem.h"

void InGameMode::Awake() {
    if (!GameRoot::IsInit()) {
        // Opened without start-up: the root's own start-up switches to the saved mode later.
        return;
    }
    GameRoot* root = GameRoot::Instance();
    // Registration and the camera come before Load, so that code run by an overriding Load already
    // finds this mode through GetInGame.
    root->InGameSystem().RegisteInGame(this);
    if (eng::Canvas* world = root->UISystem().WorldCanvas()) {
        world->worldCamera = MainCamera();
    }
    Load();
}

void InGameMode::UnLoadUI(bool nextStage) {
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().UnLoadUIAll(nextStage);
    }
}

eng::Camera* InGameMode::MainCamera() const {
    return eng::Camera::main();
}

void InGameMode::HideLoadingCover() {
    GameRoot* root = GameRoot::Instance();
    if (root != nullptr && root->Loading() != nullptr) {
        root->Loading()->Hide(false, {});
    }
}
