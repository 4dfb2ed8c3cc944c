/*
 * Runs the sniper mode's lifecycle: loading a stage, opening the lobby, starting and ending a
 * battle, and returning to the lobby. Stage loads are asynchronous and numbered, and
 * OnStageArrived is where a result is accepted, installed or released. A battle requested during a
 * load is remembered in waitStartBattle and resumed from there. During a battle, count changes
 * reach CheckEnd, which hands a win or loss to EndBattle, and the result popup follows a second
 * later. Changing stage keeps the old one in prevStage until its replacement arrives.
 */
#include "game/sniper/stage/InGameSniper.h"

#include "engine/assets/AssetCatalogue.h"
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/HudSniper.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PopupSniperResult.h"
#include "game/sniper/stage/InGameSniperCameraPadding.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/InGameSystem.h"

namespace {

// Can be null, so callers check the result before using it.
eng::AssetService* Assets() {
    return eng::Engine::CurrentService<eng::AssetService>();
}

// Asked before opening a screen whose callback the flow depends on, so that a screen absent from
// the catalogue leads to a fallback instead of a wait.
template <class T>
bool HasTemplate() {
    eng::AssetService* assets = Assets();
    return assets != nullptr && assets->Catalogue().FindAddress(UISystem::GetUIPath<T>()) != nullptr;
}

} // namespace

void InGameSniper::Serialize(eng::Fields& f) {
    InGameMode::Serialize(f);
    f.Field("dragSpeed", dragSpeed);
    f.Field("aimDragSpeed", aimDragSpeed);
    f.Field("zoomDuration", zoomDuration);
    f.Field("recoilRate", recoilRate);
    f.Field("recoilUpTime", recoilUpTime);
    f.Field("recoilHoldTime", recoilHoldTime);
    f.Field("recoilReturnTime", recoilReturnTime);
    f.Field("hitShakeRate", hitShakeRate);
    f.Field("hitShakeTime", hitShakeTime);
    f.Field("battleBgmVolumeRate", battleBgmVolumeRate);
}

// rfind with position 0 matches only at the start of the string. The size test demands something
// after the prefix: "Sniper/Stage_7" passes, "Sniper/Stage_" alone does not.
bool InGameSniper::IsStageAddress(const std::string& address) {
    return address.rfind(kStagePrefix, 0) == 0 && address.size() > std::char_traits<char>::length(kStagePrefix);
}

// Instances go back through the asset service first; Destroy is the fallback when there is no
// service or it does not take the object back.
void InGameSniper::ReleaseObject(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    eng::AssetService* assets = Assets();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::Object::Destroy(object);
    }
}

// Takes the reference itself so it can clear the caller's field. Releasing an already empty
// reference does nothing, which lets UnLoad and OnDestroy both call this for the same fields.
void InGameSniper::ReleaseStage(eng::Ref<InGameSniperStage>& which) {
    if (InGameSniperStage* old = which.Get()) {
        old->UnLoad();
        ReleaseObject(old->gameObject());
    }
    which = nullptr;
}

// ---- mode life ----

void InGameSniper::Load() {
    InGameMode::Load();
    if (PanAndZoom* controller = IngameCamera()) {
        controller->SetEnabled(false); // the mode moves the camera itself
    }
    isAiming = false;
    if (eng::Camera* camera = MainCamera()) {
        camBasePos = camera->transform()->Position();
    }
    GameRoot& root = Root();
    // Zero or a negative cheat value leaves the serialized drag speed in place.
    if (root.SniperSystem().CheatAimDragSpeed > 0.f) {
        aimDragSpeed = root.SniperSystem().CheatAimDragSpeed;
    }
    state = E_SNIPER_STATE::LOBBY;
    LoadStage(eng::BindToLife(*this, [this] { OpenLobbyScreens(); }));
}

void InGameSniper::OpenLobbyScreens() {
    GameRoot& root = Root();
    if (HasTemplate<HudSniper>()) {
        // Loaded now so the battle opens without a wait; hidden until then.
        root.UISystem().OpenUI<HudSniper>(eng::BindToLife(*this, [this](HudSniper* hud) {
            // The HUD can arrive after a battle has begun; hiding it then would leave the battle
            // without its HUD.
            if (state == E_SNIPER_STATE::LOBBY) {
                hud->Hide();
            }
        }));
    }
    if (!HasTemplate<PageSniperMain>()) {
        // Without the lobby page the cover must still come down, or the player is stuck behind it.
        eng::Log::Warning("[InGameSniper] no lobby page template; the cover comes down at once");
        HideLoading();
        return;
    }
    root.UISystem().OpenUI<PageSniperMain>(eng::BindToLife(*this, [this](PageSniperMain*) { HideLoading(); }));
}

void InGameSniper::UnLoad(bool nextStage) {
    InGameMode::UnLoad(nextStage);
    isAiming = false;
    ReleaseStage(stage);
    ReleaseStage(prevStage);
}

void InGameSniper::OnDestroy() {
    ReleaseStage(stage);
    ReleaseStage(prevStage);
}

void InGameSniper::ShowLoading() {
    GameRoot& root = Root();
    if (root.Loading() != nullptr) {
        root.Loading()->Show(false);
    }
}

void InGameSniper::HideLoading() {
    GameRoot& root = Root();
    ::Loading* loading = root.Loading();
    if (loading != nullptr && loading->gameObject()->activeInHierarchy()) {
        loading->Hide(false, {});
    }
}

// ---- stages ----

bool InGameSniper::CanEnterBattle() const {
    if (state != E_SNIPER_STATE::LOBBY || waitStartBattle) {
        return false;
    }
    // While a load is running, stage may be empty, so the answer comes from stageUnplayable, which
    // LoadStage clears on accepting a template. StartBattle can then wait for the arrival.
    if (!isStageLoading) {
        return stage.Get() != nullptr;
    }
    return !stageUnplayable;
}

void InGameSniper::LoadStage(std::function<void()> onComplete) {
    GameRoot& root = Root();
    eng::AssetService* assets = Assets();
    // A missing table row yields an empty address, which fails IsStageAddress and takes the
    // refusal path.
    const Sniper_Stage_InfoData* row = root.SniperSystem().GetStageInfo(root.SniperSystem().GetStage());
    const std::string address = row != nullptr ? row->_prefab : std::string();
    // Each call takes a new number, which makes any load still in flight outdated.
    const uint64_t request = ++stageRequest;
    const bool accepted =
        IsStageAddress(address) && assets != nullptr && assets->Catalogue().FindAddress(address) != nullptr;
    if (!accepted) {
        if (!warnedBadAddress) {
            warnedBadAddress = true;
            eng::Log::Error("[InGameSniper] stage template '" + address + "' refused: not a sniper stage address");
        }
        stageUnplayable = true;
        isStageLoading = false;
        // Still one frame later, as an arrival would be, so callers see the same order.
        OnStageArrived(request, nullptr, std::move(onComplete));
        return;
    }
    stageUnplayable = false;
    isStageLoading = true;
    // The second callback captures nothing and only releases the object, so it does not need this
    // mode to exist.
    assets->InstantiateAsync(address, nullptr,
                             eng::BindToLife(
                                 *this,
                                 [this, request, onComplete = std::move(onComplete)](eng::GameObject* made) mutable {
                                     OnStageArrived(request, made, std::move(onComplete));
                                 },
                                 [](eng::GameObject* made) { ReleaseObject(made); }));
}

// The order matters: the new stage is installed, the old ones are released, the view is reset, and
// only then do onComplete and a waiting battle run, so both see the final stage.
void InGameSniper::OnStageArrived(uint64_t request, eng::GameObject* made, std::function<void()> onComplete) {
    // If request 3 lands after request 4 was made, 3 is released here and isStageLoading stays
    // true, because 4 is still on its way.
    if (request != stageRequest) {
        ReleaseObject(made); // a newer request replaced this one while it was on its way
        return;
    }
    isStageLoading = false;
    GameRoot& root = Root();
    // Another mode has taken over: nothing is installed and onComplete is not run.
    if (root.InGameSystem().CurInGame.Get() != this) {
        ReleaseObject(made);
        return;
    }
    InGameSniperStage* loaded = made != nullptr ? made->GetComponent<InGameSniperStage>() : nullptr;
    if (made != nullptr && loaded == nullptr) {
        if (!warnedBadAddress) {
            warnedBadAddress = true;
            eng::Log::Error("[InGameSniper] stage template '" + made->Name() + "' has no InGameSniperStage; released");
        }
        ReleaseObject(made);
    }
    // Covers both failures: no object at all, and an object without the stage component.
    stageUnplayable = loaded == nullptr;
    // Copied before the assignment below, which would otherwise drop the reference needed to
    // release the old stage.
    eng::Ref<InGameSniperStage> old = stage;
    stage = loaded;
    if (loaded != nullptr) {
        loaded->Set();
        loaded->OnChangedCount = eng::BindToLife(*this, [this] { RedrawCount(); });
    }
    ReleaseStage(prevStage);
    if (old.Get() != loaded) {
        ReleaseStage(old);
    }
    SetNormalState();
    if (onComplete) {
        onComplete();
    }
    if (waitStartBattle) {
        // Cleared before StartBattle so that a later arrival does not start the battle a second
        // time.
        waitStartBattle = false;
        if (stage.Get() != nullptr) {
            StartBattle();
        } else {
            // The ticket went on a stage that turned out unplayable: it comes back.
            root.SniperSystem().AddTicket(1);
            eng::Log::Warning("[InGameSniper] the stage arrived without a battle; the ticket is returned");
        }
        HideLoading();
    }
}

// ---- battle flow ----

void InGameSniper::StartBattle() {
    // A second call during a battle is ignored, so it cannot reset hit points or the magazine
    // midway.
    if (state == E_SNIPER_STATE::BATTLE) {
        return;
    }
    if (isStageLoading) {
        // OnStageArrived picks this flag up, calls StartBattle again and takes the loading cover
        // down.
        waitStartBattle = true;
        ShowLoading();
        return;
    }
    GameRoot& root = Root();
    // Set before the calls below because SetMusicVolume and the HUD callback from Load both read
    // the state.
    state = E_SNIPER_STATE::BATTLE;
    SetMusicVolume();
    root.UISystem().CloseUI<PageSniperMain>();
    if (HasTemplate<HudSniper>()) {
        root.UISystem().OpenUI<HudSniper>(eng::BindToLife(*this, [this](HudSniper*) {
            // The HUD may arrive after the reset below: draw it once it is there.
            ResetBattleHud();
        }));
    }
    SetNormalState();
    if (InGameSniperStage* current = stage.Get()) {
        current->RefreshPlayerWeapon();
    }
    ResetBattleState();
    SniperSystem& sniper = root.SniperSystem();
    VsAnalyticsProp::AllEvent("m_sniper_stage_start", sniper.GetBattleLogParam(sniper.GetStage()));
}

void InGameSniper::SetMusicVolume() {
    SoundPlayer* sound = SoundPlayer::Instance();
    if (sound == nullptr) {
        return;
    }
    // The volume is worked out from the table's base every time, so repeated battles do not make
    // it quieter step by step. A base of 0.5 with a rate of 0.7 plays at 0.35 and returns to 0.5
    // in the lobby. Without a table entry the base is 1.
    auto entry = sound->SoundDataDic.find("sniper_bgm");
    const float base = entry != sound->SoundDataDic.end() ? entry->second.Volume : 1.f;
    sound->SetBGMVolume(state == E_SNIPER_STATE::BATTLE ? base * battleBgmVolumeRate : base, false);
}

void InGameSniper::ResetBattleState() {
    GameRoot& root = Root();
    // Runs before ResetBattleHud so the HUD draws the fresh battle values.
    root.SniperSystem().InitBattle();
    reloadTime = 0.f;
    isBattleEnd = false;
    isEnemyAttackStart = false;
    isUsedRevive = false;
    isReloading = false;
    SetPlayerAniSpeed(1.f);
    ResetBattleHud();
}

// Can run twice for one battle, from ResetBattleState and from the HUD's arrival; it only redraws
// current values, so the repeat changes nothing.
void InGameSniper::ResetBattleHud() {
    if (HudSniper* hud = GetHud()) {
        hud->ShowReload(isReloading);
        hud->RedrawBullet();
        hud->RedrawPlayerHP();
        hud->ShowScope(isAiming);
    }
    // Passes false because drawing the opening counts must not decide the battle.
    RedrawCounts(false);
}

void InGameSniper::RedrawCount() {
    RedrawCounts(true);
}

void InGameSniper::RedrawCounts(bool checkEnd) {
    InGameSniperStage* current = stage.Get();
    if (HudSniper* hud = GetHud()) {
        hud->RedrawEnemyCount(current != nullptr ? current->GetEnemyDeadCount() : 0,
                              current != nullptr ? current->GetEnemyCount() : 0);
        hud->RedrawHostageCount(current != nullptr ? current->GetHostageDeadCount() : 0);
    }
    // A barrel chain can kill the last enemy after the recoil's own check; a count change outside a shot
    // and its recoil checks then, or the battle would run on with everyone dead.
    if (checkEnd && !inShot && !isRecoiling) {
        CheckEnd();
    }
}

// A HUD that exists but is not open counts as absent, so callers need just the null check.
HudSniper* InGameSniper::GetHud() const {
    GameRoot& root = Root();
    HudSniper* hud = root.UISystem().GetUI<HudSniper>();
    return hud != nullptr && hud->IsOpen() ? hud : nullptr;
}

// Loss is tested before win: if the player is at 0 hit points and the last enemy is also dead, the
// battle is lost. The isBattleEnd guard keeps one outcome from being handled twice.
void InGameSniper::CheckEnd() {
    if (state != E_SNIPER_STATE::BATTLE || isBattleEnd) {
        return;
    }
    GameRoot& root = Root();
    if (root.SniperSystem().PlayerHP <= 0) {
        EndBattle(false);
        return;
    }
    InGameSniperStage* current = stage.Get();
    // Without the count test a stage with no enemies would be won at once, since 0 dead of 0
    // satisfies the comparison.
    if (current != nullptr && current->GetEnemyCount() > 0 &&
        current->GetEnemyDeadCount() >= current->GetEnemyCount()) {
        EndBattle(true);
    }
}

void InGameSniper::EndBattle(bool isWin) {
    GameRoot& root = Root();
    // Set first, so a CheckEnd reached from the steps below returns at once.
    isBattleEnd = true;
    SniperSystem& sniper = root.SniperSystem();
    // Read before AddStage moves the progress on; the popup has to show the stage that was just
    // played.
    const int clearedStage = sniper.GetStage();
    InGameSniperStage* current = stage.Get();
    const int enemyDead = current != nullptr ? current->GetEnemyDeadCount() : 0;
    const int hostageDead = current != nullptr ? current->GetHostageDeadCount() : 0;
    if (isWin) {
        sniper.StageClear(clearedStage, hostageDead);
        sniper.AddStage();
    }
    OnAimCancel();
    isReloading = false;
    reloadTime = 0.f;
    if (HudSniper* hud = GetHud()) {
        hud->ShowReload(false);
    }
    SetPlayerAniSpeed(1.f);
    SetPlayerAni("Init");
    if (!isWin) {
        SetPlayerAni("Death_Right");
    }
    root.WaitTimeAndCallback(1.f, eng::BindToLife(*this, [this, isWin, clearedStage, enemyDead, hostageDead] {
                                 GameRoot& r = Root();
                                 // The battle may have been left during the one-second delay, in
                                 // which case no result is shown.
                                 if (state != E_SNIPER_STATE::BATTLE) {
                                     return;
                                 }
                                 if (!HasTemplate<PopupSniperResult>()) {
                                     // Nothing to show the result on: leave the battle rather than wait for a popup
                                     // that never comes.
                                     eng::Log::Warning("[InGameSniper] no result popup template; back to the lobby");
                                     ExitBattle();
                                     return;
                                 }
                                 r.UISystem().OpenUI<PopupSniperResult>(
                                     [isWin, clearedStage, enemyDead, hostageDead](PopupSniperResult* p) {
                                         p->SetInfo(isWin, clearedStage, enemyDead, hostageDead);
                                     });
                             }));
}

// Allowed once per battle; ResetBattleState restores the right. The stage is not reloaded, so its
// dead enemies and hostages still count.
void InGameSniper::Revive() {
    if (state != E_SNIPER_STATE::BATTLE || isUsedRevive) {
        return;
    }
    isUsedRevive = true;
    GameRoot& root = Root();
    root.SniperSystem().InitBattle();
    // Reopens the decision, letting CheckEnd end the battle again.
    isBattleEnd = false;
    isReloading = false;
    reloadTime = 0.f;
    SetPlayerAniSpeed(1.f);
    if (HudSniper* hud = GetHud()) {
        hud->ShowReload(false);
        hud->RedrawBullet();
        hud->RedrawPlayerHP();
    }
    SetPlayerAni("Init");
}

void InGameSniper::ExitBattle() {
    if (state != E_SNIPER_STATE::BATTLE) {
        return;
    }
    state = E_SNIPER_STATE::LOBBY;
    isAiming = false;
    SetMusicVolume();
    GameRoot& root = Root();
    root.UISystem().CloseUI<HudSniper>();
    if (HasTemplate<PageSniperMain>()) {
        root.UISystem().OpenUI<PageSniperMain>();
    }
    // The old stage stays on screen until the next one has arrived.
    ReleaseStage(prevStage);
    prevStage = stage;
    // With stage empty, the arrival finds no old stage there and releases the former one through
    // prevStage.
    stage = nullptr;
    LoadStage({});
}

// Swaps in the stage SniperSystem currently names, using the same hand-over as ExitBattle. During
// a battle it does nothing, so the stage being played is not replaced.
void InGameSniper::RefreshLobbyStage() {
    if (state != E_SNIPER_STATE::LOBBY) {
        return;
    }
    ReleaseStage(prevStage);
    prevStage = stage;
    stage = nullptr;
    LoadStage({});
    GameRoot& root = Root();
    if (PageSniperMain* page = root.UISystem().GetUI<PageSniperMain>(); page != nullptr && page->IsOpen()) {
        page->RedrawStages();
    }
}

// The shake is updated every frame, in the lobby as well; reloading costs nothing unless it is
// under way.
void InGameSniper::Update() {
    UpdateShake();
    if (isReloading) {
        UpdateReload();
    }
}

// Does nothing while no stage is loaded, such as between ExitBattle and the next arrival.
void InGameSniper::SetPlayerAni(const std::string& name) {
    if (InGameSniperStage* current = stage.Get()) {
        current->SetPlayerAni(name);
    }
}

void InGameSniper::SetPlayerAniSpeed(float speed) {
    if (InGameSniperStage* current = stage.Get()) {
        current->SetPlayerAniSpeed(speed);
    }
}
