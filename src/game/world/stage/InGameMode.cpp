/*
 * Ties a mode's scene to the game root and controls its camera. Awake records the camera's pixel
 * size, registers the mode, listens for the battle's camera placement, gives the world canvas its
 * camera and then calls Load, which by default leads to LoadUI. Without an initialised root it
 * stops after the pixel size. The camera setters write into the PanAndZoom controller and do
 * nothing when there is none.
 */
#include "game/world/stage/InGameMode.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/Root.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudScreenAreas.h"

void InGameMode::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("ingameCamera", ingameCamera);
}

void InGameMode::Awake() {
    if (eng::Camera* camera = MainCamera()) {
        CamPixelWidth = static_cast<float>(camera->pixelWidth());
        CamPixelHeight = static_cast<float>(camera->pixelHeight());
    }
    if (!GameRoot::IsInit()) {
        // Opened without start-up: the root's own start-up switches to the saved mode later.
        return;
    }
    GameRoot& root = Root();
    root.InGameSystem().RegisteInGame(this);
    // The battle rules place the running mode's camera.
    root.BattleSystem()
        .CameraPlaceRequested
        .Subscribe(eng::BindToLife(*this,
                                   [this](const BattleCameraPlacement& at) {
                                       // A mode that is alive but not current ignores the request,
                                       // so its camera is not moved for another mode's battle. The
                                       // root is fetched through Instance and checked, since it
                                       // may be gone by then.
                                       GameRoot* r = GameRoot::Instance();
                                       eng::Camera* camera = MainCamera();
                                       if (r == nullptr || r->InGameSystem().CurInGame.Get() != this ||
                                           camera == nullptr) {
                                           return;
                                       }
                                       eng::Transform* t = camera->transform();
                                       const eng::Vector3 local = t->LocalPosition();
                                       // Only x and y come from the request; the local z is kept
                                       // so the camera's depth does not change.
                                       t->SetLocalPosition({at.x, at.y, local.z});
                                       camera->orthographicSize = at.size;
                                   }))
        .AddTo(this);
    if (eng::Canvas* world = root.UISystem().WorldCanvas()) {
        world->worldCamera = MainCamera();
    }
    // Comes last, so an overriding Load starts with the mode registered and the world canvas
    // already pointed at its camera.
    Load();
}

void InGameMode::UnLoadUI(bool nextStage) {
    GameRoot& root = Root();
    root.UISystem().UnLoadUIAll(nextStage);
}

// The fallback covers both a missing controller and a controller that has no camera. The result
// can still be null, which Awake and the placement callback check for.
eng::Camera* InGameMode::MainCamera() const {
    if (PanAndZoom* controller = ingameCamera.Get()) {
        if (eng::Camera* camera = controller->Camera()) {
            return camera;
        }
    }
    return eng::Camera::main();
}

const HudScreenAreas* InGameMode::HudAreas() const {
    GameRoot& root = Root();
    const HUDTotal* hud = root.UISystem().GetUI<HUDTotal>();
    // The pointer refers into the HUD object itself, so it should be fetched when needed and not
    // kept beyond the HUD's life.
    return hud != nullptr ? &hud->Areas() : nullptr;
}

void InGameMode::SetCameraZoom(float zoomOut, float startZoom, float zoomOutMax, bool isSet) {
    PanAndZoom* controller = ingameCamera.Get();
    if (controller == nullptr) {
        return;
    }
    controller->zoomOutSizeDefault = startZoom;
    controller->zoomInMax = zoomOut;
    // Exactly 0 selects the default: zoomOut 8 gives an upper limit of 13, while a zoomOutMax of
    // 10 is taken as 10.
    controller->zoomOutMax = zoomOutMax == 0.f ? zoomOut + 5.f : zoomOutMax;
    // Without isSet the camera keeps its present size, and only the limits and the default change.
    if (isSet) {
        if (eng::Camera* camera = controller->Camera()) {
            camera->orthographicSize = startZoom;
        }
    }
    controller->SetFixX();
}

// Stores the limits as given; the camera itself is not moved here. The two methods below change a
// single edge and keep the other three.
void InGameMode::SetCameraBound(float min_x, float min_y, float max_x, float max_y) {
    if (PanAndZoom* controller = ingameCamera.Get()) {
        controller->boundMinX = min_x;
        controller->boundMinY = min_y;
        controller->boundMaxX = max_x;
        controller->boundMaxY = max_y;
    }
}

void InGameMode::SetCameraBoundMinY(float value) {
    if (PanAndZoom* controller = ingameCamera.Get()) {
        controller->boundMinY = value;
    }
}

void InGameMode::SetCameraBoundMaxY(float value) {
    if (PanAndZoom* controller = ingameCamera.Get()) {
        controller->boundMaxY = value;
    }
}

void InGameMode::HideLoadingCover() {
    GameRoot& root = Root();
    if (root.Loading() != nullptr) {
        root.Loading()->Hide(false, {});
    }
}
