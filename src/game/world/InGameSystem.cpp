/*
 * Switches between game modes and runs the step that follows a mode's loading. ChangeMode unloads
 * the running mode, drops scene subscriptions and resets its flags, then hands over to StartGame,
 * which shows the loading cover and requests the scene. InitPopups later takes that cover down and
 * ends the start-up queue. The flags set along the way tell a fresh mode change from a finished
 * set-up.
 */
#include "game/world/InGameSystem.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/SceneSystem.h"
#include "game/seasonal/InGameSeasonal.h"
#include "game/seasonal/SeasonalSystem.h"
#include "game/shop/ShopPackageSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/ui_common/GameNotificationSystem.h"
#include "game/world/CharacterSystem.h"
#include "game/world/FacilitySystem.h"
#include "game/world_ui/ContentsOpenSystem.h"

void InGameSystem::ChangeMode(GameType type, std::function<void()> _action) {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        eng::Log::Error("[InGameSystem] no game root; the mode change is dropped");
        return;
    }
    root->TutorialSystem().ClearTutorialForSceneChange();
    // Worked out while CurInGame still holds the old mode; after the reset below the lookup would
    // return null and the flag would never become true.
    isReturnFromSeasonal_ = type == GameType::Main && GetInGame<InGameSeasonal>() != nullptr;
    if (InGameMode* running = CurInGame.Get()) {
        // Passing false marks a move to another mode, so the world widgets are released along with
        // the cached screens.
        running->UnLoad(false);
    }
    CurInGame = nullptr;

    root->ContentsOpenSystem().ClearContentsOpenSubscribe();
    root->FacilitySystem().ClearFacilityOpenSubscribe();
    root->ShopPackageSystem().ClearPackageExposedSubscribe();
    root->CharacterSystem().IsFollowerChanging = false;
    // Nothing the old scene subscribed to may outlive it.
    if (root->UserData().CurMode != nullptr) {
        root->UserData().CurMode->StageData.ClearSceneSubscribe();
    }
    root->SeasonalSystem().ClearSceneSubscribe();
    root->GameNotification().Create();

    NextActionClear = nullptr;
    firstInit_ = false;
    // The caller's action is moved into the callback because it has to outlive this call. Once
    // loading is done it runs first, if there is one, and the mode's music starts after it.
    StartGame(type,
              eng::BindToLife(*this,
                              [this, type, action = std::move(_action)] {
                                  if (action) {
                                      action();
                                  }
                                  if (SoundPlayer* sound = SoundPlayer::Instance()) {
                                      sound->PlayBGM(GetSceneBGM(type), false);
                                  }
                              }),
              false);
}

void InGameSystem::StartGame(GameType type, std::function<void()> loadCallback, bool /*nextStage*/) {
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr) {
        return;
    }
    if (::Loading* loading = root->Loading()) {
        // The cover goes up before the scene change is requested, so the switch happens behind it.
        loading->Show(true);
    }
    root->SceneSystem().ChangeScene(type, std::move(loadCallback));
}

std::string InGameSystem::GetSceneBGM(GameType type) const {
    switch (type) {
    case GameType::Sniper:
        return "sniper_bgm";
    case GameType::Seasonal: {
        GameRoot* root = GameRoot::Instance();
        const Seasonal_ThemeData* theme = root != nullptr ? root->SeasonalSystem().GetCurThemeInfo() : nullptr;
        const SoundPlayer* sound = SoundPlayer::Instance();
        // The theme's own track is used only when it is named and the player has that sound;
        // otherwise the seasonal mode falls back to the common track.
        if (theme != nullptr && !theme->_bgm.empty() && sound != nullptr && sound->HasSound(theme->_bgm)) {
            return theme->_bgm;
        }
        return "bgm";
    }
    case GameType::Main:
    case GameType::None:
        break;
    }
    return "bgm";
}

void InGameSystem::InitPopups() {
    inInitPopups_ = true;
    NextActionClear = eng::BindToLife(*this, [this] { inInitPopups_ = false; });
    // The queue is empty until its popups and tutorials exist: its end comes once the cover is down.
    auto next = eng::BindToLife(*this, [this] {
        inInitPopups_ = false;
        NextActionClear = nullptr;
    });
    GameRoot* root = GameRoot::Instance();
    ::Loading* loading = root != nullptr ? root->Loading() : nullptr;
    // With a visible cover, the end of the queue is handed to Hide as its callback. With no root,
    // no cover or an inactive one, it runs right here, so inInitPopups_ is already false when this
    // function returns.
    if (loading != nullptr && loading->gameObject()->activeSelf()) {
        loading->Hide(false, next);
    } else {
        next();
    }
    // The return from the seasonal mode counts for one set-up only.
    isReturnFromSeasonal_ = false;
    firstInit_ = true;
}
