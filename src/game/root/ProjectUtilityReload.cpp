#include "game/root/ProjectUtility.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/EffectSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"

// ---------------------------------------------------------------------------------------------------------------
// The reload of a downloaded save

namespace {

// The loading screen has this long to cover the game before the save is read again.
constexpr float kReloadCoverSeconds = 1.f;

// Runs as the root's own wait, so only under the root that asked.
void ReloadStep() {
    GameRoot* root = &Root();
    // The save loads into new player data (nothing of this run carries over); a reload never falls back to a
    // fresh game: when no file can be read the player's data stays as it is.
    if (!root->ReloadUserData()) {
        eng::Log::Error("UserData Load Fail - restore previous UserData");
    }
    root->InitGameSystem();
    root->ChangeGameType(root->UserData().LastMode, false,
                         eng::BindToLife(*root,
                                         [root] {
                                             if (root->Loading() != nullptr) {
                                                 root->Loading()->Hide(true, {});
                                             }
                                         }),
                         true);
}

} // namespace

void ProjectUtility::ReLoadGame(bool changeQuality) {
    GameRoot& root = Root();
    if (changeQuality) {
        // The quality switch would rebuild the loading screen in an empty scene first; no caller asks for
        // it, so the reload runs the ordinary way.
        eng::Log::Info("ProjectUtility: the reload's quality switch isn't supported; reloading as usual");
    }
    UserDataSystem& data = root.UserData();
    data.Save(true);
    VsUtility::SetActiveCheck(root.BasicDim, true);
    root.TutorialSystem().ClearTutorialForSceneChange();
    if (InGameMode* mode = root.InGameSystem().CurInGame.Get()) {
        mode->UnLoad(false);
    }
    // Only the game type goes back to none here. The data state stays "loaded", so that when the file
    // can't be read the kept data still saves (a data state of "not loaded" refuses every save).
    root.CurGameType = GameType::None;
    VsUtility::SetActiveCheck(root.BasicDim, false);
    if (::Loading* loading = root.Loading()) {
        loading->Show(true);
    }
    root.EffectSystem().Clear();
    root.UISystem().UnLoadUIAll(false);
    root.WaitTimeAndCallback(kReloadCoverSeconds, ReloadStep);
}
