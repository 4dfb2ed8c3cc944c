/*
 * Moves the game in and out of the battle area and runs the one-manager trial battles, including
 * trials begun from the seasonal mode. The code rarely acts on the world itself: it fires the
 * rules' subjects for camera, engine and doors, and raises screen requests for popups and pages.
 * StartTrialBattle records where the player came from before it changes any screen, and
 * EndTrialBattle reads those flags to go back the same way. A seasonal trial wraps this in a round
 * trip: the managerIdx waits in a field across the switch to the main mode, and a second field
 * carries it back to the seasonal HUD.
 */
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ScreenRequests.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/world/rules/OfflineSystem.h"

namespace {

// Does nothing when no sound player exists.
void PlayBGM(std::string_view key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlayBGM(key);
    }
}

} // namespace

// Entering may be repeated while already inside, as a trial started or ended in the battle scene
// does; each entry places the camera and asks a present engine for Init again.
void BattleSystem::SetBattleScene(bool isBattle) {
    GameRoot& root = Root();
    IsBattleScene = isBattle;
    if (isBattle) {
        CameraPlaceRequested.OnNext({Pos_BattleCameraInit.x, Pos_BattleCameraInit.y, BattleCameraSize});
        if (GetBattleManager() != nullptr) {
            EngineRequested.OnNext({.kind = BattleEngineRequest::Kind::Init});
        }
        SoundPlayer* sound = SoundPlayer::Instance();
        // A repeated entry must not restart music that is already playing.
        if (sound != nullptr && !sound->IsBGMPlaying("combat_bgm")) {
            sound->PlayBGM("combat_bgm", false);
        }
        root.ScreenRequests().Raise(MainHudShowRequest{.isShow = false, .isAni = false, .onlyAni = false});
        return;
    }
    CameraPlaceRequested.OnNext({Pos_BattleEntry.x, Pos_BattleEntry.y, BattleOutCameraSize});
    root.OfflineSystem().ShowBattleKeepOfflineTime();
    DungeonDoorsShutRequested.OnNext();
    root.ScreenRequests().Raise(MainHudShowRequest{.isShow = true, .isAni = true, .onlyAni = false});
}

// Puts the tried manager into the slot marked 0: with trialManagerIdx 12, {1, 2, 0, 7, 3} becomes
// {1, 2, 12, 7, 3}. Outside a trial the index is 0, so the marker stays.
std::vector<int> BattleSystem::GetTrialManagerDeck() const {
    std::vector<int> deck(TrialManagerDeck.begin(), TrialManagerDeck.end());
    auto it = std::find(deck.begin(), deck.end(), 0);
    if (it != deck.end()) {
        *it = trialManagerIdx;
    }
    return deck;
}

namespace {
// Bounds-checked lookup for the trial tables: slot 2 of TrialManagerAtk gives 1000, while slot -1
// or 5 gives 0.
template <size_t N>
eng::BigInteger At(const std::array<int, N>& values, int slot) {
    return slot >= 0 && static_cast<size_t>(slot) < N ? eng::BigInteger(values[static_cast<size_t>(slot)])
                                                      : eng::BigInteger(0);
}
} // namespace

eng::BigInteger BattleSystem::GetTrialManagerHp(int slot) const {
    return At(TrialManagerHp, slot);
}
eng::BigInteger BattleSystem::GetTrialManagerAtk(int slot) const {
    return At(TrialManagerAtk, slot);
}
std::vector<int> BattleSystem::GetTrialEnemyIdx() const {
    return {TrialEnemyIdx.begin(), TrialEnemyIdx.end()};
}
eng::BigInteger BattleSystem::GetTrialEnemyHp(int slot) const {
    return At(TrialEnemyHp, slot);
}
eng::BigInteger BattleSystem::GetTrialEnemyAtk(int slot) const {
    return At(TrialEnemyAtk, slot);
}

// When any of the guards refuses, returnAction is neither stored nor called, and no state or
// screen changes.
void BattleSystem::StartTrialBattle(int managerIdx, std::function<void()> returnAction) {
    GameRoot& root = Root();
    if (IsTrialBattle() || managerIdx <= 0) {
        return;
    }
    if (GetBattleManager() == nullptr) {
        return;
    }
    // A trial re-places every fighter: under a running battle routine that would pull the line-up away from
    // it, so a trial waits until the battle is over.
    bool running = false;
    // The answer is written through the pointer during OnNext; if nobody answers, running stays
    // false and the trial goes on.
    BattleRunningQueried.OnNext(&running);
    if (running) {
        eng::Log::Info("[BattleSystem] a trial cannot start while a battle runs");
        return;
    }
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    args.emplace_back("idx", static_cast<int64_t>(managerIdx));
    args.emplace_back(
        "shard",
        root.UserData().CurMode->StageData.GetCurrency(ConfigEnums::CurrencyID::Legend_Manager_Piece).ToString());
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_manager_trial", args);

    cb_TrialReturn = std::move(returnAction);
    trialManagerIdx = managerIdx;
    // These origin flags must be taken before the calls below: SetBattleScene(true) overwrites
    // IsBattleScene, the page is told to hide, and merge mode is switched off.
    isTrialFromBattleScene = IsBattleScene;
    bool fromPage = false;
    root.ScreenRequests().Raise(ManagerPageStateRequest{[&fromPage](bool open) { fromPage = open; }});
    isTrialFromPageManager = fromPage;
    isTrialFromMergeMode = root.MergeSystem().IsMergeMode.Value();

    root.UISystem().ClosePopupAll();
    root.ScreenRequests().Raise(ManagerPageHideRequest{});
    if (isTrialFromMergeMode) {
        root.MergeSystem().SetMergeMode(false, false, true);
    }
    SetBattleScene(true);
    // In the battle scene the loaded popup starts over where it stands; elsewhere (or without one) it opens
    // behind a fade.
    bool reshown = false;
    if (isTrialFromBattleScene) {
        // The callback has to run inside Raise, because reshown is a local that is tested right
        // after it.
        root.ScreenRequests().Raise(BattleReshowRequest{false, [&reshown] { reshown = true; }});
    }
    if (!reshown) {
        root.ScreenRequests().Raise(BattleRequest{});
        root.SetFadeInOut(true, 0.5f);
    }
}

void BattleSystem::EndTrialBattle() {
    GameRoot& root = Root();
    if (!IsTrialBattle()) {
        return;
    }
    const int m = trialManagerIdx;
    // Cleared before any engine or screen request, so whatever reacts to them already sees
    // IsTrialBattle as false; m keeps the index for the return popup.
    trialManagerIdx = 0;
    const bool hasEngine = GetBattleManager() != nullptr;
    if (isTrialFromBattleScene) {
        if (hasEngine) {
            EngineRequested.OnNext({.kind = BattleEngineRequest::Kind::StopBattle});
        }
        SetBattleScene(true);
        // Raised after SetBattleScene(true), so the popup is shown again with the camera and
        // engine already set for the battle area.
        root.ScreenRequests().Raise(BattleReshowRequest{true, {}});
    } else {
        if (hasEngine) {
            EngineRequested.OnNext({.kind = BattleEngineRequest::Kind::BattleOut});
        } else {
            root.ScreenRequests().Raise(BattleHideRequest{});
        }
        SetBattleScene(false);
        PlayBGM("bgm");
        if (isTrialFromMergeMode) {
            root.MergeSystem().SetMergeMode(true, false, true);
        }
    }
    // The callback is taken out of the field before it runs, so an action that starts another
    // trial can store its own without it being cleared afterwards.
    std::function<void()> action = std::move(cb_TrialReturn);
    cb_TrialReturn = {};
    if (!action) {
        const bool fromPage = isTrialFromPageManager;
        // The default return opens the tried manager's info. It may run later, from a page
        // request, so it captures copies and is bound to this object's life.
        action = eng::BindToLife(*this, [this, m, fromPage] {
            Root().ScreenRequests().Raise(ManagerInfoRequest{m, fromPage});
        });
    }
    // Without a manager page to restore, the action runs at once; otherwise it is handed to the
    // page request, the battle scene having its own kind of page.
    if (!isTrialFromPageManager) {
        action();
        return;
    }
    if (!isTrialFromBattleScene) {
        root.ScreenRequests().Raise(ManagerPageRequest{action});
    } else {
        root.ScreenRequests().Raise(BattleManagerPageRequest{action});
    }
}

void BattleSystem::StartSeasonalTrialBattle(int managerIdx) {
    GameRoot& root = Root();
    if (IsPendingSeasonalTrial() || managerIdx <= 0 || root.UserData().CurMode == nullptr) {
        return;
    }
    // Set before the mode change, because IsPendingSeasonalTrial is how the wait for
    // StartPendingSeasonalTrial is known; it also turns away a second call.
    seasonalTrialManagerIdx = managerIdx;
    // The idle world's own stamp: its offline clock has run since the player left it for the season.
    seasonalTrialLastLoginTime = root.UserData().mainData.LastLoginTime;
    root.UISystem().ClosePopupAll();
    root.ChangeGameType(GameType::Main);
}

void BattleSystem::StartPendingSeasonalTrial() {
    const int m = seasonalTrialManagerIdx;
    // Cleared first, so the pending trial is tried once, even if StartTrialBattle refuses it.
    seasonalTrialManagerIdx = 0;
    if (m <= 0) {
        return;
    }
    StartTrialBattle(m, [this, m] { ReturnSeasonalAfterTrial(m); });
}

// The way back depends on the season's state now, which may have changed during the trial: the
// seasonal mode is re-entered only on CONTINUE, and the other states stay in the main mode.
void BattleSystem::ReturnSeasonalAfterTrial(int managerIdx) {
    GameRoot& root = Root();
    using State = SeasonalSystem::E_ENTRY_STATE;
    switch (root.SeasonalSystem().GetEntryState()) {
    case State::CONTINUE: {
        seasonalReturnManagerIdx = managerIdx;
        // The switch stamps the idle world's clock with now; the short visit must not restart its offline
        // income, so the stamp from before the trip goes back on the idle world's record and is saved.
        const eng::DateTime stamp = seasonalTrialLastLoginTime;
        root.ChangeGameType(GameType::Seasonal);
        root.UserData().mainData.LastLoginTime = stamp;
        root.UserData().Save(true);
        break;
    }
    case State::REWARD:
        root.ScreenRequests().Raise(
            SeasonalCloseRequest{eng::BindToLife(*this, [this] { Root().OfflineSystem().CheckOfflinePopup(); })});
        break;
    default:
        root.OfflineSystem().CheckOfflinePopup();
        break;
    }
}

void BattleSystem::OpenSeasonalTrialReturnUI(HudSeasonal* /*hud*/) {
    GameRoot& root = Root();
    if (seasonalReturnManagerIdx <= 0) {
        return;
    }
    const int m = seasonalReturnManagerIdx;
    // Reset before the request, so a later call does not open the same popup again.
    seasonalReturnManagerIdx = 0;
    // The seasonal reward popup comes with the seasonal HUD; the detail popup opens directly until then.
    root.ScreenRequests().Raise(ManagerInfoRequest{m, std::nullopt});
}
