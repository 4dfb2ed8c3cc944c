/*
 * Builds a playable stage from its template and answers questions about it during the battle. Set
 * does the setup in a fixed order: camera limits first, since the wall's height is read from them,
 * then the weapon before the player is measured, then enemies, hostages and barrels. Those last
 * three steps each rebuild a list, and the counts are taken from the lists on every call instead
 * of being stored. Update keeps the foreground wall moving with the camera.
 */
#include "game/sniper/stage/InGameSniperStage.h"

#include "engine/anim/Animator.h"
#include "engine/base/Random.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/stage/InGameSniperCameraPadding.h"
#include "game/sniper/stage/InGameSniperEnemy.h"
#include "game/sniper/stage/InGameSniperHostage.h"
#include "game/sniper/stage/SniperBomb.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/stage/InGameMode.h"

#include <algorithm>
#include <limits>

namespace {

// Enough for one head or body shot, or two tail shots.
constexpr int kHostageHP = 100;

} // namespace

// Copies the template fields alone. Lists, camera, measurements and the OnChangedCount callback
// start at their defaults, so a copy needs its own Set.
InGameSniperStage::InGameSniperStage(const InGameSniperStage& other)
    : eng::Behaviour(other), obj_BG(other.obj_BG), tr_PlayerWall(other.tr_PlayerWall), parent_Bombs(other.parent_Bombs),
      obj_EnemyRoot(other.obj_EnemyRoot), obj_BossRoot(other.obj_BossRoot), ani_Player(other.ani_Player),
      sp_Player_Weapon(other.sp_Player_Weapon), pos_Spark_1(other.pos_Spark_1), pos_Spark_2(other.pos_Spark_2) {}

void InGameSniperStage::Serialize(eng::Fields& f) {
    f.Field("obj_BG", obj_BG);
    f.Field("tr_PlayerWall", tr_PlayerWall);
    f.Field("parent_Bombs", parent_Bombs);
    f.Field("obj_EnemyRoot", obj_EnemyRoot);
    f.Field("obj_BossRoot", obj_BossRoot);
    f.Field("ani_Player", ani_Player);
    f.Field("sp_Player_Weapon", sp_Player_Weapon);
    f.Field("pos_Spark_1", pos_Spark_1);
    f.Field("pos_Spark_2", pos_Spark_2);
}

void InGameSniperStage::Set() {
    InGameSniperCameraPadding* padding = GetComponent<InGameSniperCameraPadding>();
    if (padding == nullptr) {
        padding = gameObject()->AddComponent<InGameSniperCameraPadding>();
    }
    cameraPadding = padding;
    padding->SetCamera();
    // The wall set in the template wins, then a PlayerWall found from the stage, then one found
    // from the background. If all fail, the reference stays null and Update does nothing.
    if (tr_PlayerWall.Get() == nullptr) {
        eng::Transform* wall = transform()->Find("PlayerWall");
        if (wall == nullptr && obj_BG.Get() != nullptr) {
            wall = obj_BG->transform()->Find("PlayerWall");
        }
        tr_PlayerWall = wall;
    }
    GameRoot& root = Root();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    cam_Main = mode != nullptr ? mode->MainCamera() : eng::Camera::main();
    // x comes from the wall's place in the template, y from the padding. Update adds the camera's
    // position to both, so they act as an offset from the camera.
    if (eng::Transform* wall = tr_PlayerWall.Get()) {
        const eng::Vector3 at = wall->Position();
        vec_InitPlayerWallPos = {at.x, padding->PlayerWall_Y, at.z};
    }
    InitPlayerWeapon();
    InitPlayerHead();
    InitEnemies();
    InitHostages();
    InitBombs();
}

void InGameSniperStage::Update() {
    eng::Camera* camera = cam_Main.Get();
    eng::Transform* wall = tr_PlayerWall.Get();
    if (camera == nullptr || wall == nullptr) {
        return;
    }
    const eng::Vector3 c = camera->transform()->Position();
    // With a stored x of 2 and the camera at x 3, the wall stands at 5. Its z is set to 0 whatever
    // the template held.
    wall->SetPosition({vec_InitPlayerWallPos.x + c.x, vec_InitPlayerWallPos.y + c.y, 0.f});
}

void InGameSniperStage::InitPlayerWeapon() {
    GameRoot& root = Root();
    eng::SpriteRenderer* weapon = sp_Player_Weapon.Get();
    if (weapon == nullptr) {
        return;
    }
    SniperSystem& sniper = root.SniperSystem();
    // Without a sprite for the equipped weapon, the one already on the renderer stays.
    if (eng::Sprite* sprite = sniper.GetWeaponSprite(sniper.GetEquipWeaponIdx())) {
        weapon->SetSprite(sprite);
    }
}

// Measures the box around the player's enabled sprites and puts the head 12 percent of its height
// below the top. For a figure standing at y -1 whose sprites reach from -1 to 1.5, the height is
// 2.5, the head is at 1.5 - 0.3 = 1.2 and the stored y offset is 2.2.
void InGameSniperStage::InitPlayerHead() {
    eng::Animator* player = ani_Player.Get();
    if (player == nullptr) {
        return;
    }
    bool any = false;
    float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
    for (eng::SpriteRenderer* r : player->GetComponentsInChildren<eng::SpriteRenderer>(false)) {
        if (!r->enabled()) {
            continue;
        }
        const eng::Bounds b = r->bounds();
        const eng::Vector3 lo = b.center - b.extents;
        const eng::Vector3 hi = b.center + b.extents;
        // The first sprite sets the box outright; growing it from the zero start values would
        // wrongly pull in the world origin.
        if (!any) {
            minX = lo.x, maxX = hi.x, minY = lo.y, maxY = hi.y;
            any = true;
        } else {
            minX = std::min(minX, lo.x), maxX = std::max(maxX, hi.x);
            minY = std::min(minY, lo.y), maxY = std::max(maxY, hi.y);
        }
    }
    // With nothing visible the earlier size and offset stay, at first a size of 1 and a zero
    // offset.
    if (!any) {
        return;
    }
    const eng::Vector3 at = player->transform()->Position();
    const float height = maxY - minY;
    playerHitSize = height;
    // The z offset cancels the player's own z, so PlayerHeadPos lands on z 0 as long as that z
    // doesn't change.
    vec_PlayerHeadOffset = {(minX + maxX) * 0.5f - at.x, maxY - 0.12f * height - at.y, -at.z};
}

// The head must be measured after the sprite changes, because a weapon drawn under the player's
// figure counts towards the box.
void InGameSniperStage::RefreshPlayerWeapon() {
    InitPlayerWeapon();
    InitPlayerHead();
}

void InGameSniperStage::UnLoad() {
    cameraPadding = nullptr;
}

// The offset is added to the player's current position, so the result follows the figure when it
// moves. Without a player it is the zero vector.
eng::Vector3 InGameSniperStage::PlayerHeadPos() const {
    const eng::Animator* player = ani_Player.Get();
    if (player == nullptr) {
        return {};
    }
    return player->transform()->Position() + vec_PlayerHeadOffset;
}

// Switches on as many gunmen and bosses as the sniper system asks for, and switches the rest off.
// Candidates are taken in order, the enemy root before the boss root: with 3 gunmen wanted and 5
// in the template, the first 3 fight. If the template holds fewer than wanted, all of them fight.
void InGameSniperStage::InitEnemies() {
    list_Enemies.clear();
    GameRoot& root = Root();
    const SniperSystem* sniper = &root.SniperSystem();
    const int others = sniper != nullptr ? sniper->GetEnemyValue(false) : 0;
    const int bosses = sniper != nullptr ? sniper->GetEnemyValue(true) : 0;
    const int otherHP = sniper != nullptr ? sniper->GetEnemyHP(false) : 0;
    const int bossHP = sniper != nullptr ? sniper->GetEnemyHP(true) : 0;
    std::vector<InGameSniperEnemy*> candidates;
    for (eng::GameObject* holder : {obj_EnemyRoot.Get(), obj_BossRoot.Get()}) {
        if (holder != nullptr) {
            for (InGameSniperEnemy* enemy : holder->GetComponentsInChildren<InGameSniperEnemy>(true)) {
                candidates.push_back(enemy);
            }
        }
    }
    int activeOthers = 0;
    int activeBosses = 0;
    for (InGameSniperEnemy* enemy : candidates) {
        // The enemy's own boss flag picks the counter and the cap, not the root it was found
        // under. count is a reference, so the increment below reaches the right counter.
        int& count = enemy->IsBoss() ? activeBosses : activeOthers;
        const int cap = enemy->IsBoss() ? bosses : others;
        if (count >= cap) {
            enemy->gameObject()->SetActive(false);
            continue;
        }
        ++count;
        enemy->gameObject()->SetActive(true);
        enemy->InitSniperEnemy(enemy->IsBoss() ? bossHP : otherHP);
        list_Enemies.emplace_back(enemy);
    }
}

void InGameSniperStage::InitHostages() {
    list_Hostages.clear();
    for (InGameSniperHostage* hostage : GetComponentsInChildren<InGameSniperHostage>(true)) {
        // A hostage switched off in the template takes no part: it gets no hit points and is
        // missing from the dead count.
        if (hostage->gameObject()->activeInHierarchy()) {
            hostage->InitSniperEnemy(kHostageHP);
            list_Hostages.emplace_back(hostage);
        }
    }
}

void InGameSniperStage::InitBombs() {
    list_Bombs.clear();
    // Without a holder for the barrels the whole stage is searched.
    eng::Transform* holder = parent_Bombs.Get() != nullptr ? parent_Bombs.Get() : transform();
    for (SniperBomb* bomb : holder->gameObject()->GetComponentsInChildren<SniperBomb>(false)) {
        // Each barrel is given the stage, through whose lists its blast finds its targets.
        bomb->InitBomb(this);
        list_Bombs.emplace_back(bomb);
    }
}

int InGameSniperStage::GetEnemyCount() const {
    return static_cast<int>(
        std::count_if(list_Enemies.begin(), list_Enemies.end(), [](const auto& e) { return e.Get() != nullptr; }));
}

// Entries whose reference has gone null are skipped here and in GetEnemyCount alike, so the dead
// never outnumber the total.
int InGameSniperStage::GetEnemyDeadCount() const {
    return static_cast<int>(std::count_if(list_Enemies.begin(), list_Enemies.end(),
                                          [](const auto& e) { return e.Get() != nullptr && !e->IsAlive(); }));
}

int InGameSniperStage::GetHostageDeadCount() const {
    return static_cast<int>(std::count_if(list_Hostages.begin(), list_Hostages.end(),
                                          [](const auto& h) { return h.Get() != nullptr && !h->IsAlive(); }));
}

void InGameSniperStage::NotifyChangedCount() {
    if (OnChangedCount) {
        OnChangedCount();
    }
}

// x is random between the two markers, y comes from the first one alone. A missing marker gives
// the zero vector, which looks like a real position, so ask HasSparkPos first.
eng::Vector3 InGameSniperStage::GetSparkPos() const {
    if (!HasSparkPos()) {
        return {};
    }
    const eng::Vector3 a = pos_Spark_1->Position();
    const eng::Vector3 b = pos_Spark_2->Position();
    return {eng::Random::Range(a.x, b.x), a.y, 0.f};
}

void InGameSniperStage::SetPlayerAni(const std::string& name) {
    eng::Animator* player = ani_Player.Get();
    // A state that is already playing is left running, so repeated calls with the same name don't
    // restart it.
    if (player == nullptr || player->GetCurrentAnimatorStateInfo(0).IsName(name)) {
        return;
    }
    player->Play(name, 0);
}

void InGameSniperStage::SetPlayerAniSpeed(float speed) {
    if (eng::Animator* player = ani_Player.Get()) {
        player->speed = speed;
    }
}
