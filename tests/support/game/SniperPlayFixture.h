#pragma once

#include "engine/core/GameObject.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Image.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/samples/WorldSampleSave.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/HudSniper.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/sniper/stage/InGameSniperEnemy.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"
#include "support/game/SniperPlay.h"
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

// A player at chapter 2 of the idle world, where the sniper mode opens, with the hand that plays it (the
// shared sniper play steps) and a few reads of the mode.
class SniperPlayFixture : public ::testing::Test {
protected:
    // options.dataFolder is set here. A renderer (which must outlive the game) draws the frames.
    void Start(HarnessOptions options = {}, eng::Renderer* renderer = nullptr) {
        ASSERT_TRUE(WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime now) {
            WorldSampleSave::Fill(data, now);
            data.CurMode->StageData.Missiondata.Chapter.SetValue(2);
        }));
        options.dataFolder = folder.Path();
        game = std::make_unique<GameHarness>(options);
        if (renderer != nullptr) {
            game->Engine().Service<eng::RenderService>().SetRenderer(renderer);
        }
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return loading != nullptr && !loading->gameObject()->activeSelf() &&
                   game->Root().UISystem().GetUI<HUDTotal>() != nullptr;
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

    void EnterLobby() { ASSERT_TRUE(EnterSniperLobby(*game)); }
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

    // A shot at the sky: the battle's first shot wakes the enemies.
    void ShootAtNothing() {
        HudSniper* hud = Open<HudSniper>();
        ASSERT_NE(hud, nullptr);
        game->PointerDown(UiScreenPoint(*hud->img_Aim->gameObject()));
        ASSERT_TRUE(game->StepUntil([this] { return Mode()->IsAimReady(); }, 60));
        game->PointerUp();
        game->Step();
    }
    void ClearStage() { ASSERT_TRUE(ClearSniperStage(*game)); }

    eng::TempDir folder;
    std::unique_ptr<GameHarness> game;
};

} // namespace gametest
