/*
 * Switches the game from one mode to another and runs the chain of popups that greets the player
 * in the idle world. ChangeMode takes down the running mode and its scene's subscriptions, then
 * lets StartGame load the new scene with a callback that runs the caller's action and starts the
 * music. InitPopups later decides which steps apply and queues them; each step is responsible for
 * calling next, which leads to RunNextPopup and so to the following step. Two flags link the
 * halves: isReturnFromSeasonal_ remembers where the switch came from, and firstInit_ stays false
 * until the queue has been started.
 */
#include "game/world/rules/InGameSystem.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/platform/DeviceInfo.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/Root.h"
#include "game/root/SceneSystem.h"
#include "game/root/ScreenRequests.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/OfflineSystem.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

void InGameSystem::ChangeMode(GameType type, std::function<void()> _action) {
    GameRoot& root = Root();
    root.TutorialSystem().ClearTutorialForSceneChange();
    // Has to be worked out before the running mode is dropped below, because GetInGame looks at
    // CurInGame.
    isReturnFromSeasonal_ = type == GameType::Main && GetInGame<InGameSeasonal>() != nullptr;
    if (InGameMode* running = CurInGame.Get()) {
        running->UnLoad(false);
    }
    // From here until the new scene's mode registers itself, GetInGame returns null for every
    // type.
    CurInGame = nullptr;

    root.ContentsOpenSystem().ClearContentsOpenSubscribe();
    root.FacilitySystem().ClearFacilityOpenSubscribe();
    root.ShopPackageSystem().ClearPackageExposedSubscribe();
    // A follower change cut off by the switch would otherwise leave this flag set in the next
    // scene.
    root.CharacterSystem().IsFollowerChanging = false;
    // Nothing the old scene subscribed to may outlive it.
    if (root.UserData().CurMode != nullptr) {
        root.UserData().CurMode->StageData.ClearSceneSubscribe();
    }
    root.SeasonalSystem().ClearSceneSubscribe();
    root.GameNotification().Create();

    // The old queue's abandon hook goes with its scene; InitPopups installs a new one.
    NextActionClear = nullptr;
    firstInit_ = false;
    StartGame(type,
              eng::BindToLife(*this,
                              [this, type, action = std::move(_action)] {
                                  if (action) {
                                      action();
                                  }
                                  // The music is chosen after the load and the caller's action, so
                                  // a seasonal theme is looked up as it stands then and not as it
                                  // was when the switch began.
                                  if (SoundPlayer* sound = SoundPlayer::Instance()) {
                                      sound->PlayBGM(GetSceneBGM(type), false);
                                  }
                              }),
              false);
}

void InGameSystem::StartGame(GameType type, std::function<void()> loadCallback, bool /*nextStage*/) {
    GameRoot& root = Root();
    // The cover goes up before the scene change begins. In the idle world InitPopups takes it down
    // again and ties the first popup to that.
    if (::Loading* loading = root.Loading()) {
        loading->Show(true);
    }
    root.SceneSystem().ChangeScene(type, std::move(loadCallback));
}

std::string InGameSystem::GetSceneBGM(GameType type) const {
    switch (type) {
    case GameType::Sniper:
        return "sniper_bgm";
    case GameType::Seasonal: {
        GameRoot& root = Root();
        const Seasonal_ThemeData* theme = root.SeasonalSystem().GetCurThemeInfo();
        const SoundPlayer* sound = SoundPlayer::Instance();
        // The theme's own music is used only when the row names one and the player has that sound;
        // otherwise the season plays the common music.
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

namespace {

constexpr int kFirstPlayTutorial = 1;
constexpr int kManagerTutorial = 4;
constexpr int kSeasonalTutorial = 8;
constexpr int kSniperTutorial = 11;

// A version string as four numbers: a missing fourth part, or a part that is no number, counts as 0.
std::array<long long, 4> VersionParts(const std::string& version) {
    std::array<long long, 4> parts{};
    size_t begin = 0;
    // The bound on begin ends the loop after the last part: for "1.2", begin is 4 after two parts,
    // past the length of 3, and a piece must not be cut from there. A fifth part is ignored.
    for (size_t i = 0; i < parts.size() && begin <= version.size(); ++i) {
        // With no further dot, find returns npos, and the minimum turns that into the end of the
        // string.
        const size_t end = std::min(version.find('.', begin), version.size());
        const std::string_view piece(version.data() + begin, end - begin);
        long long value = 0;
        const auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece has to be digits: "3b" counts as 0, not as 3.
        parts[i] = ec == std::errc() && ptr == piece.data() + piece.size() ? value : 0;
        begin = end + 1;
    }
    return parts;
}

} // namespace

// Asking has a side effect: an update is written to the save before true is returned, so the same
// update gives true only once.
bool InGameSystem::CheckVersion() {
    GameRoot& root = Root();
    UserDataSystem& data = root.UserData();
    const std::string app = eng::DeviceInfo::AppVersion();
    const int sessions = data.GetRecordCount(Config::RecordCountKeys::GameSessionCount);
    if (sessions <= 1) {
        // The first session stores a new version silently.
        if (data.Version != app) {
            data.Version = app;
            data.Save(false);
        }
        return false;
    }
    // Compared as numbers from left to right, since as text "1.10" would sort before "1.9".
    const auto now = VersionParts(app);
    const auto saved = VersionParts(data.Version);
    // An older app leaves the higher saved version in place, so going back and then returning to
    // that version does not count as an update.
    if (now <= saved) {
        return false;
    }
    data.Version = app;
    data.Save(false);
    return true;
}

void InGameSystem::RunNextPopup() {
    if (popupQueue_.empty()) {
        inInitPopups_ = false;
        return;
    }
    // The step is moved out and removed before it runs. It may call next at once, which re-enters
    // this method, or clear the queue, which would destroy a function still running inside it.
    std::function<void()> step = std::move(popupQueue_.front());
    popupQueue_.pop_front();
    step();
}

void InGameSystem::InitPopups() {
    GameRoot& root = Root();
    popupQueue_.clear();
    inInitPopups_ = true;
    // A popup that is open at this moment may still call next afterwards; it then finds an empty
    // queue and only ends it.
    NextActionClear = eng::BindToLife(*this, [this] {
        inInitPopups_ = false;
        popupQueue_.clear();
    });
    const std::function<void()> next = eng::BindToLife(*this, [this] { RunNextPopup(); });
    // Through the root, so a step that runs after the game is gone does nothing.
    const eng::Ref<GameRoot> owner(&root);
    using Open = ConfigEnums::E_CONTENTS_OPEN;
    ::ContentsOpenSystem& contents = root.ContentsOpenSystem();
    ::TutorialSystem& tutorials = root.TutorialSystem();
    // 1: the first-play tutorial, forced, while the Gate is not open.
    if (!root.FacilitySystem().IsOpenFacility(static_cast<int>(FacilitySystem::FacilityType::Gate))) {
        popupQueue_.push_back([owner, next] {
            if (GameRoot* r = owner.Get()) {
                r->TutorialSystem().StartTutorial(kFirstPlayTutorial, next, true);
            }
        });
    }
    // 2: the reward for installing a new version.
    if (CheckVersion()) {
        popupQueue_.push_back([owner, next] {
            if (GameRoot* r = owner.Get()) {
                r->ScreenRequests().Raise(UpdateRewardRequest{next});
            }
        });
    }
    // 3: the end of a season whose reward waits, on the way back from it: the close popup pays, then the
    // queue goes on.
    if (isReturnFromSeasonal_ && root.SeasonalSystem().GetEntryState() == SeasonalSystem::E_ENTRY_STATE::REWARD) {
        popupQueue_.push_back([owner, next] {
            if (GameRoot* r = owner.Get()) {
                r->ScreenRequests().Raise(SeasonalCloseRequest{next});
            }
        });
    }
    // 4: offline income. When its popup opens, the queue goes on once that popup has closed.
    if (contents.IsContentsOpen(Open::OFFLINE)) {
        popupQueue_.push_back([owner, next] {
            GameRoot* r = owner.Get();
            if (r == nullptr) {
                return;
            }
            // Asked when the step's turn comes, not when it is queued. On false there is no popup
            // whose closing could continue the queue, so the step does it itself.
            if (!r->OfflineSystem().CheckOfflinePopup()) {
                next();
                return;
            }
            r->ScreenRequests().Raise(AfterOfflineRewardsRequest{next});
        });
    }
    // 5: the manager tutorial once managers are unlocked.
    if (root.ManagerSystem().IsManagerContentsOpen() && !tutorials.IsClearTuto(kManagerTutorial)) {
        popupQueue_.push_back([owner, next] {
            if (GameRoot* r = owner.Get()) {
                r->TutorialSystem().StartTutorial(kManagerTutorial, next, false);
            }
        });
    }
    // 6: the seasonal event's unlock notice or tutorial.
    if (contents.IsContentsOpen(Open::SEASONAL) && !tutorials.IsClearTuto(kSeasonalTutorial)) {
        popupQueue_.push_back([owner, next] {
            if (GameRoot* r = owner.Get()) {
                // A player who has already had the unlock notice gets the tutorial; otherwise the
                // notice is checked first.
                if (r->ContentsOpenSystem().IsUnlockNotified(Open::SEASONAL)) {
                    r->ScreenRequests().Raise(ContentTutorialRequest{Open::SEASONAL});
                } else {
                    r->ContentsOpenSystem().CheckSeasonalUnlockNotify(false);
                }
            }
            // The requests above carry no callback, so the queue moves on at once instead of
            // waiting for them. The package and sniper steps below work the same way.
            next();
        });
    }
    // 7: back from the season, the legend manager package.
    if (isReturnFromSeasonal_) {
        isReturnFromSeasonal_ = false;
        popupQueue_.push_back([owner, next] {
            if (GameRoot* r = owner.Get()) {
                r->ShopPackageSystem().CheckLegendManagerPackagePopup();
            }
            next();
        });
    }
    // 8: the sniper mode's tutorial once it is unlocked.
    if (contents.IsContentsOpen(Open::SNIPER) && !tutorials.IsClearTuto(kSniperTutorial)) {
        popupQueue_.push_back([owner, next] {
            if (GameRoot* r = owner.Get()) {
                r->ScreenRequests().Raise(ContentTutorialRequest{Open::SNIPER});
            }
            next();
        });
    }
    // With this flag the steps gathered so far are dropped, but a waiting trial battle below still
    // gets its place.
    if (root.IsIOS_IAP_Review) {
        popupQueue_.clear();
    }
    // A seasonal trial battle waiting to start replaces everything else.
    if (root.BattleSystem().IsPendingSeasonalTrial()) {
        // Done after the other steps are queued, because it throws them all away.
        popupQueue_.clear();
        popupQueue_.push_back([owner, next] {
            if (GameRoot* r = owner.Get()) {
                r->BattleSystem().StartPendingSeasonalTrial();
            }
            next();
        });
    }
    ::Loading* loading = root.Loading();
    // When the cover is up, the first step is handed to its hiding. When it is not, nothing else
    // would call next, so the queue is started directly.
    if (loading != nullptr && loading->gameObject()->activeSelf()) {
        loading->Hide(false, next);
    } else {
        next();
    }
    isReturnFromSeasonal_ = false;
    // Says only that the queue has been started; popups may still be waiting, which inInitPopups
    // tells. Without a cover, the first step has already run before this is set.
    firstInit_ = true;
}
