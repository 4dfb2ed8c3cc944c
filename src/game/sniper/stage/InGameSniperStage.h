/*
 * Declares the stage component and splits its data in two: template fields, which are serialized
 * and copied, and state, which Set fills in. Set has to run before the lists, the head position or
 * the camera padding mean anything. Other classes, such as a barrel looking for targets, read the
 * fighters through the list getters and report deaths with NotifyChangedCount.
 */
#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>
#include <vector>

class InGameSniperCameraPadding;
class InGameSniperEnemy;
class InGameSniperHostage;
class SniperBomb;

namespace eng {
class Animator;
class Camera;
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace eng

// The root of a sniper stage template: gathers the player figure, the foreground wall, the enemies and
// bosses the stage's row asks for, the hostages, the barrels and the camera limits.
class InGameSniperStage : public eng::Behaviour {
public:
    InGameSniperStage() = default;
    InGameSniperStage(const InGameSniperStage& other);

    // ---- template fields
    eng::Ref<eng::GameObject> obj_BG;
    eng::Ref<eng::Transform> tr_PlayerWall;
    eng::Ref<eng::Transform> parent_Bombs;
    eng::Ref<eng::GameObject> obj_EnemyRoot;
    eng::Ref<eng::GameObject> obj_BossRoot;
    eng::Ref<eng::Animator> ani_Player;
    eng::Ref<eng::SpriteRenderer> sp_Player_Weapon;
    eng::Ref<eng::Transform> pos_Spark_1;
    eng::Ref<eng::Transform> pos_Spark_2;

    // ---- state
    eng::Vector3 vec_PlayerHeadOffset;
    // Height of the player's visible sprites, or 1 until InitPlayerHead has measured them.
    float playerHitSize = 1.f;
    eng::Ref<InGameSniperCameraPadding> cameraPadding;
    // Holds just the enemies Set switched on. The dead stay in it, as GetEnemyDeadCount looks for
    // them here.
    std::vector<eng::Ref<InGameSniperEnemy>> list_Enemies;
    std::vector<eng::Ref<InGameSniperHostage>> list_Hostages;
    std::vector<eng::Ref<SniperBomb>> list_Bombs;
    // A single slot: assigning a new callback replaces the earlier one.
    std::function<void()> OnChangedCount;
    // x and y are kept relative to the camera; z is not used when the wall is moved.
    eng::Vector3 vec_InitPlayerWallPos;
    eng::Ref<eng::Camera> cam_Main;

    eng::Vector3 PlayerHeadPos() const;
    float PlayerHitSize() const { return playerHitSize; }
    bool HasSparkPos() const { return pos_Spark_1.Get() != nullptr && pos_Spark_2.Get() != nullptr; }
    // Null before Set and again after UnLoad.
    InGameSniperCameraPadding* CameraPadding() const { return cameraPadding.Get(); }

    void Set();
    void InitPlayerWeapon();
    void InitPlayerHead();
    void RefreshPlayerWeapon();
    void UnLoad();

    int GetEnemyCount() const;
    int GetEnemyDeadCount() const;
    int GetHostageDeadCount() const;
    // A reference to the live list, which the next Set clears and refills.
    const std::vector<eng::Ref<InGameSniperEnemy>>& GetEnemies() const { return list_Enemies; }
    const std::vector<eng::Ref<InGameSniperHostage>>& GetHostages() const { return list_Hostages; }
    const std::vector<eng::Ref<SniperBomb>>& GetBombs() const { return list_Bombs; }
    void NotifyChangedCount();
    eng::Vector3 GetSparkPos() const;
    void SetPlayerAni(const std::string& name);
    void SetPlayerAniSpeed(float speed);

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    void InitEnemies();
    void InitHostages();
    void InitBombs();
};
