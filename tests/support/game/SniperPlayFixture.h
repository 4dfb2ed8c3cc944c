#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/samples/WorldSampleSave.h"
#include "game/sniper/HudSniper.h"
#include "game/sniper/InGameSniper.h"
#include "game/sniper/InGameSniperEnemy.h"
#include "game/sniper/InGameSniperStage.h"
#include "game/sniper/PageSniperMain.h"
#include "game/sniper/PopupSniperEnter.h"
#include "game/sniper/SniperSystem.h"
#include "game/world/InGameSystem.h"
#include "game/world_ui/HUDTotal.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <memory>

namespace gametest {

// The screen of T while it is open, else null.
template <class T>
T* OpenScreen(GameHarness& game) {
    T* screen = game.Root().UISystem().GetUI<T>();
    return screen != nullptr && screen->IsOpen() ? screen : nullptr;
}

// The screen point of a UI object's centre.
inline eng::Vector2 ScreenPointOf(const eng::GameObject& object) {
    const eng::Canvas* canvas = object.GetComponentInParent<eng::Canvas>(true);
    const eng::Camera* camera = canvas != nullptr && canvas->renderMode != eng::RenderMode::ScreenSpaceOverlay
                                    ? canvas->worldCamera.Get()
                                    : nullptr;
    return eng::RectTransformUtility::WorldToScreenPoint(camera, object.transform()->Position());
}

// A player at chapter 2 of the idle world, where the sniper mode opens, with the hand that plays it: the
// HUD's sniper button and Enter into the lobby, the aim button held while a head is dragged under the
// crosshair.
class SniperPlayFixture : public ::testing::Test {
protected:
    // options.dataFolder is set here; edit runs on the save before the first boot.
    void Start(HarnessOptions options = {}) {
        ASSERT_TRUE(WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime now) {
            WorldSampleSave::Fill(data, now);
            data.CurMode->StageData.Missiondata.Chapter.SetValue(2);
        }));
        options.dataFolder = folder.Path();
        game = std::make_unique<GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return loading != nullptr && !loading->gameObject()->activeSelf() && game->Root().HudTotal() != nullptr;
        }));
        game->Root().UISystem().ClosePopupAll();
        game->Step(30);
    }

    InGameSniper* Mode() { return game->Root().InGameSystem().GetInGame<InGameSniper>(); }
    SniperSystem& Sniper() { return game->Root().SniperSystem(); }
    StageData& Stage() { return game->Data().CurMode->StageData; }
    template <class T>
    T* Open() {
        return OpenScreen<T>(*game);
    }

    void EnterLobby() {
        HUDTotal* hud = game->Root().HudTotal();
        ASSERT_NE(hud, nullptr);
        ASSERT_TRUE(game->Tap(hud->btn_Sniper->gameObject()));
        ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSniperEnter>() != nullptr; }));
        game->Step(30);
        ASSERT_TRUE(game->Tap(Open<PopupSniperEnter>()->btn_Enter->gameObject()));
        ASSERT_TRUE(game->StepUntil([this] { return InLobby(); }));
        game->Step(30);
    }
    bool InLobby() {
        const ::Loading* loading = game->Root().Loading();
        return Mode() != nullptr && Open<PageSniperMain>() != nullptr && Mode()->Stage() != nullptr &&
               loading != nullptr && !loading->gameObject()->activeSelf();
    }
    // Enter in the lobby, until the battle HUD shows.
    void StartBattle() {
        PageSniperMain* lobby = Open<PageSniperMain>();
        ASSERT_NE(lobby, nullptr);
        ASSERT_TRUE(game->Tap(lobby->btn_Enter->gameObject()));
        ASSERT_TRUE(game->StepUntil([this] { return Open<HudSniper>() != nullptr && Mode()->Stage() != nullptr; }));
        game->Step(5);
    }

    // Holds the aim button, drags the head under the crosshair and lets go.
    void Shoot(InGameSniperEnemy& enemy) {
        HudSniper* hud = Open<HudSniper>();
        ASSERT_NE(hud, nullptr);
        const eng::Vector2 button = ScreenPointOf(*hud->img_Aim->gameObject());
        game->PointerDown(button);
        ASSERT_TRUE(game->StepUntil([this] { return Mode()->IsAimReady(); }, 60));
        eng::Camera* camera = Mode()->MainCamera();
        eng::Transform* head = enemy.transform()->Find("Hit_Head");
        ASSERT_NE(head, nullptr);
        eng::Vector2 finger = button;
        for (int pass = 0; pass < 4; ++pass) {
            const eng::Vector2 scope = hud->GetAimScreenPos();
            const eng::Vector3 under = camera->ScreenToWorldPoint({scope.x, scope.y, 0.f});
            const eng::Vector3 target = head->Position();
            const float perPixel =
                2.f * camera->orthographicSize / static_cast<float>(camera->pixelHeight()) * Mode()->aimDragSpeed;
            finger = {finger.x + (target.x - under.x) / perPixel, finger.y + (target.y - under.y) / perPixel};
            game->PointerMove(finger, 4);
        }
        game->PointerUp();
        game->Step();
    }
    // A shot at the sky: the battle's first shot wakes the enemies.
    void ShootAtNothing() {
        HudSniper* hud = Open<HudSniper>();
        ASSERT_NE(hud, nullptr);
        game->PointerDown(ScreenPointOf(*hud->img_Aim->gameObject()));
        ASSERT_TRUE(game->StepUntil([this] { return Mode()->IsAimReady(); }, 60));
        game->PointerUp();
        game->Step();
    }
    void ClearStage() {
        for (int shots = 0; shots < 40; ++shots) {
            // The end check follows the recoil: wait for it (and for a reload) before the next shot.
            ASSERT_TRUE(game->StepUntil([this] { return !Mode()->IsReloading() && !Mode()->IsRecoiling(); }, 600));
            if (Mode()->IsBattleEnd()) {
                break;
            }
            InGameSniperEnemy* target = nullptr;
            for (const auto& enemy : Mode()->Stage()->GetEnemies()) {
                if (enemy.Get() != nullptr && enemy->IsAlive()) {
                    target = enemy.Get();
                    break;
                }
            }
            ASSERT_NE(target, nullptr);
            Shoot(*target);
        }
    }

    eng::TempDir folder;
    std::unique_ptr<GameHarness> game;
};

} // namespace gametest
