#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "game/world/stage/InGameMode.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class HudSniper;

namespace eng {
class Camera;
class Collider2D;
class GameObject;
} // namespace eng

// The sniper mode, root component of the scene "SniperScene". In the lobby the current stage stands behind
// the lobby page; in a battle the mode runs the player's side: the zoomed scope, dragging the view, the
// magazine, reloading, recoil, hit shake and hit points, and decides win and loss. It moves the camera
// itself (the scene's pan-and-zoom controller stays off).
class InGameSniper : public InGameMode {
public:
    enum class E_SNIPER_STATE : int { LOBBY = 0, BATTLE = 1 };

    // ---- tuning (the scene object may carry other values)
    float dragSpeed = 0.6f;
    float aimDragSpeed = 1.3f;
    float zoomDuration = 0.15f;
    float recoilRate = 0.12f;
    float recoilUpTime = 0.08f;
    float recoilHoldTime = 0.06f;
    float recoilReturnTime = 0.3f;
    float hitShakeRate = 0.07f;
    float hitShakeTime = 0.35f;
    float battleBgmVolumeRate = 0.7f;

    // Stage templates live under this address prefix; the stage table can be rewritten by AB tests, so
    // nothing else is ever instantiated from it.
    static constexpr const char* kStagePrefix = "Sniper/Stage_";

    InGameSniperStage* Stage() const { return stage.Get(); }
    E_SNIPER_STATE State() const { return state; }
    bool IsAiming() const { return isAiming; }
    bool IsAimReady() const { return isAimReady; }
    bool IsRecoiling() const { return isRecoiling; }
    bool IsReloading() const { return isReloading; }
    bool IsBattleEnd() const { return isBattleEnd; }
    bool IsStageLoading() const { return isStageLoading; }
    bool IsWaitStartBattle() const { return waitStartBattle; }
    bool CanRevive() const { return !isUsedRevive; }
    bool IsUsedRevive() const { return isUsedRevive; }
    bool IsEnemyAttackActive() const { return state == E_SNIPER_STATE::BATTLE && isEnemyAttackStart && !isBattleEnd; }
    bool IsPlayerVulnerable() const { return isAiming || isRecoiling; }
    float ReloadProgressTime() const { return reloadTime; }
    eng::Vector3 CamBasePos() const { return camBasePos; }
    // True when the lobby may spend a ticket on a battle: in the lobby, no start pending, and a stage that
    // can be won (loaded, or on its way from an accepted template of an existing row).
    bool CanEnterBattle() const;

    void Load() override;
    void UnLoad(bool nextStage) override;
    void StartBattle();
    void ExitBattle();
    void Revive();
    void RefreshLobbyStage();

    // ---- input
    void OnDragArea(eng::Vector2 delta);
    void OnAimDown();
    void OnAimDrag(eng::Vector2 delta);
    void OnAimUp();
    void OnAimCancel();

    void SetPlayerDamage(int damage, eng::Vector3 enemyPos);
    void RedrawCount();
    HudSniper* GetHud() const;

    // ---- camera
    void SetCameraPos(eng::Vector3 pos);
    // The clamped camera point for an orthographic size and aspect inside bounds (minX, maxX, minY, maxY).
    static eng::Vector3 ClampCamera(eng::Vector3 pos, float size, float aspect, float minX, float maxX, float minY,
                                    float maxY);

    // ---- the shot's pick: the front-most of the colliders under the scope
    struct SortInfo {
        int order = 0;
        float y = 0.f;
    };
    static bool GetSortInfo(const eng::Collider2D& collider, SortInfo& out);
    static eng::Collider2D* PickFrontMost(const std::vector<eng::Collider2D*>& colliders);
    // The shot's choice among every collider under a world point: the same as PickFrontMost over the
    // point query's colliders in its order.
    static eng::Collider2D* PickUnder(eng::Vector2 point);
    // True when the address may be instantiated as a stage.
    static bool IsStageAddress(const std::string& address);

    void Serialize(eng::Fields& f) override;

    eng::Ref<InGameSniperStage> stage;
    eng::Ref<InGameSniperStage> prevStage;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void LoadStage(std::function<void()> onComplete);
    void OnStageArrived(uint64_t request, eng::GameObject* made, std::function<void()> onComplete);
    static void ReleaseStage(eng::Ref<InGameSniperStage>& which);
    static void ReleaseObject(eng::GameObject* object);
    void OpenLobbyScreens();
    void SetMusicVolume();
    void SetNormalState();
    void ResetBattleState();
    void ResetBattleHud();
    void RedrawCounts(bool checkEnd);
    void DragCamera(eng::Vector2 delta, float speed);
    void Zoom(bool zoomIn);
    void Fire();
    void PlayRecoil();
    void EndRecoil();
    void StartReload();
    void UpdateReload();
    void EndReload();
    void UpdateShake();
    void StopShake();
    void CheckEnd();
    void EndBattle(bool isWin);
    void ShowLoading();
    void HideLoading();
    void SetPlayerAni(const std::string& name);
    void SetPlayerAniSpeed(float speed);

    bool isStageLoading = false;
    bool waitStartBattle = false;
    bool isAiming = false;
    bool isAimReady = false;
    bool isRecoiling = false;
    bool isBattleEnd = false;
    bool isEnemyAttackStart = false;
    bool isUsedRevive = false;
    bool isReloading = false;
    float reloadTime = 0.f;
    eng::Vector3 camBasePos;
    eng::Vector3 camShakeOffset;
    float curShakeTime = 0.f;
    E_SNIPER_STATE state = E_SNIPER_STATE::LOBBY;
    // Only the newest stage request's arrival is kept; older ones are released when they land.
    uint64_t stageRequest = 0;
    // The stage of the newest request was refused or missing: a battle on it could not be won.
    bool stageUnplayable = false;
    bool warnedBadAddress = false;
    // True while a shot is being resolved: its recoil's end runs the end check.
    bool inShot = false;
};
