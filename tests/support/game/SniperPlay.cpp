/*
 * Plays the sniper mode through taps, holds and drags on the harness. EnterSniperLobby goes from
 * the main HUD to the lobby, ShootAtHead makes one aimed shot, and ClearSniperStage repeats it
 * until the battle ends. Screens and the mode are looked up afresh at each stage, because they
 * come and go as the game steps. Failed steps mostly record a test failure before returning false.
 */
#include "support/game/SniperPlay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/sniper/screens/HudSniper.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PopupSniperEnter.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/sniper/stage/InGameSniperEnemy.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"

#include <gtest/gtest.h>

namespace gametest {
namespace {

template <class T>
T* OpenScreen(GameHarness& game) {
    T* screen = game.Root().UISystem().GetUI<T>();
    return screen != nullptr && screen->IsOpen() ? screen : nullptr;
}

} // namespace

eng::Vector2 UiScreenPoint(const eng::GameObject& object) {
    const eng::Canvas* canvas = object.GetComponentInParent<eng::Canvas>(true);
    // An overlay canvas, or no canvas at all, passes a null camera; other canvases use their own
    // world camera.
    const eng::Camera* camera = canvas != nullptr && canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay
                                    ? canvas->worldCamera.Get()
                                    : nullptr;
    return eng::RectTransformUtility::WorldToScreenPoint(camera, object.transform()->Position());
}

InGameSniper* SniperMode(GameHarness& game) {
    return game.Root().InGameSystem().GetInGame<InGameSniper>();
}

bool EnterSniperLobby(GameHarness& game) {
    HUDTotal* hud = game.Root().UISystem().GetUI<HUDTotal>();
    if (hud == nullptr || hud->btn_Sniper.Get() == nullptr || !game.Tap(hud->btn_Sniper->gameObject())) {
        ADD_FAILURE() << "the HUD's sniper button took no tap";
        return false;
    }
    if (!game.StepUntil([&game] { return OpenScreen<PopupSniperEnter>(game) != nullptr; })) {
        ADD_FAILURE() << "the sniper entry never opened";
        return false;
    }
    game.Step(30);
    // Fetched again after the 30 steps, as the popup may have closed in the meantime.
    PopupSniperEnter* entry = OpenScreen<PopupSniperEnter>(game);
    if (entry == nullptr || !game.Tap(entry->btn_Enter->gameObject())) {
        ADD_FAILURE() << "the entry's Enter took no tap";
        return false;
    }
    if (!game.StepUntil([&game] {
            const ::Loading* loading = game.Root().Loading();
            InGameSniper* mode = SniperMode(game);
            // The lobby counts as reached only with page, stage and lowered cover together; a null
            // Loading keeps the wait going.
            return mode != nullptr && OpenScreen<PageSniperMain>(game) != nullptr && mode->Stage() != nullptr &&
                   loading != nullptr && !loading->gameObject()->activeSelf();
        })) {
        ADD_FAILURE() << "the sniper lobby never stood";
        return false;
    }
    game.Step(30);
    return true;
}

bool ShootAtHead(GameHarness& game, InGameSniperEnemy& enemy) {
    HudSniper* hud = OpenScreen<HudSniper>(game);
    InGameSniper* mode = SniperMode(game);
    eng::Transform* head = enemy.transform()->Find("Hit_Head");
    if (hud == nullptr || mode == nullptr || head == nullptr) {
        ADD_FAILURE() << "no scope HUD, no battle or no head to aim at";
        return false;
    }
    const eng::Vector2 button = UiScreenPoint(*hud->img_Aim->gameObject());
    game.PointerDown(button);
    if (!game.StepUntil([mode] { return mode->IsAimReady(); }, 60)) {
        // Lift the finger on this path too, or the press would stay held for whatever the test
        // does next.
        game.PointerUp();
        ADD_FAILURE() << "the scope never came up";
        return false;
    }
    eng::Camera* camera = mode->MainCamera();
    eng::Vector2 finger = button;
    // Each pass measures the gap that is left and corrects it, so a head that moves or a drag that
    // lands short is followed up to four times.
    for (int pass = 0; pass < 4; ++pass) {
        const eng::Vector2 scope = hud->GetAimScreenPos();
        const eng::Vector3 under = camera->ScreenToWorldPoint({scope.x, scope.y, 0.f});
        const eng::Vector3 target = head->Position();
        // World units the aim travels per pixel of finger. The orthographic size is half the view
        // height, so size 5, 1000 pixels and drag speed 2 give 0.02, and a gap of 0.5 needs 25
        // pixels. A drag speed of zero would divide by zero below.
        const float perPixel =
            2.f * camera->orthographicSize / static_cast<float>(camera->pixelHeight()) * mode->aimDragSpeed;
        // Added to the last finger position, not to the crosshair, because the drag moves the aim
        // relative to the finger.
        finger = {finger.x + (target.x - under.x) / perPixel, finger.y + (target.y - under.y) / perPixel};
        game.PointerMove(finger, 4);
    }
    game.PointerUp();
    game.Step();
    // True means the gesture ran through, not that it hit.
    return true;
}

bool ClearSniperStage(GameHarness& game) {
    // A miss costs one of the 40 rounds, and the same enemy is picked again while it lives.
    for (int shots = 0; shots < 40; ++shots) {
        InGameSniper* mode = SniperMode(game);
        // The end check follows the recoil: wait for it (and for a reload) before the next shot.
        if (mode == nullptr || !game.StepUntil([mode] { return !mode->IsReloading() && !mode->IsRecoiling(); }, 600)) {
            ADD_FAILURE() << "the battle went or a recoil never ended";
            return false;
        }
        // Checked before the search, since a won battle may have no living enemy and would
        // otherwise be reported as a failure.
        if (mode->IsBattleEnd()) {
            return true;
        }
        InGameSniperEnemy* target = nullptr;
        for (const auto& enemy : mode->Stage()->GetEnemies()) {
            if (enemy.Get() != nullptr && enemy->IsAlive()) {
                target = enemy.Get();
                break;
            }
        }
        if (target == nullptr) {
            ADD_FAILURE() << "enemies " << mode->Stage()->GetEnemyCount() << " dead "
                          << mode->Stage()->GetEnemyDeadCount() << " stage " << mode->Stage()->Name();
            return false;
        }
        if (!ShootAtHead(game, *target)) {
            return false;
        }
    }
    // After the last round there is no further wait; the result is whether the battle has ended by
    // now, with no failure recorded here.
    InGameSniper* mode = SniperMode(game);
    return mode != nullptr && mode->IsBattleEnd();
}

} // namespace gametest
