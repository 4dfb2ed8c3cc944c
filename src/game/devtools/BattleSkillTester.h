#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "game/framework/ConfigEnums.h"

#include <array>
#include <string>
#include <vector>

namespace eng {
class Animator;
class Camera;
class GameObject;
class Transform;
} // namespace eng

class CharacterParts;
class Item_SignatureCutIn;
class SignatureSkillFx;

// The skill-effect preview, the only script of the developer scene "Dev/SkillPreview": a designer watches one
// signature effect on a caster, enemies and allies standing on battle slots. The scene starts no game root. With
// no inspector, the scene file sets the fields and keys change them while it runs: [ and ] step through the
// shipped effects, +/- the enemy count (with Shift the allies'), T the target type, C the cut-in, Space plays;
// the mouse drags characters between slots.
class BattleSkillTester : public eng::Behaviour {
public:
    using E_SKILL_TARGET_TYPE = ConfigEnums::E_SKILL_TARGET_TYPE;

    struct TestChar {
        eng::Ref<eng::Transform> tr;
        int slot = 0;
        bool isEnemy = false;
        eng::Ref<eng::Animator> anim;
        eng::Ref<CharacterParts> parts;
        eng::Ref<eng::GameObject> model;
    };

    // The order in which free slots are filled: the middle first, then outwards.
    static constexpr std::array<int, 5> SlotFillOrder{2, 1, 3, 0, 4};
    static constexpr const char* kEffectPrefix = "Effect/Signature_";
    static constexpr float kModelScale = 0.85f;
    static constexpr float kPickRadius = 0.8f;

    // ---- scene fields
    eng::Ref<eng::Transform> tr_BattleRoot;
    eng::Ref<eng::Camera> battleCam;
    std::vector<eng::Ref<eng::Transform>> list_ManagerSlot;
    std::vector<eng::Ref<eng::Transform>> list_EnemySlot;
    int skillIdx = 0;
    E_SKILL_TARGET_TYPE targetType = E_SKILL_TARGET_TYPE::ALL_ENEMY;
    // Templates by address (the scene names them): the effect and the three models.
    std::string pf_Fx;
    std::string pf_CasterModel;
    std::string casterAttackAniName = "Attack_Rifle_Right";
    int casterIdx = 0;
    std::string casterName;
    std::string skillName;
    std::string skillSound;
    std::string signatureSound;
    bool isShowCutIn = true;
    eng::Ref<Item_SignatureCutIn> item_CutIn;
    std::string pf_EnemyModel;
    int enemyCount = 3;
    std::string pf_AllyModel;
    int allyCount = 0;

    // ---- read by tools and tests
    eng::Transform* BattleRoot() const;
    eng::Camera* BattleCam() const;
    const std::vector<eng::Ref<eng::Transform>>& ManagerSlots() const { return list_ManagerSlot; }
    const std::vector<eng::Ref<eng::Transform>>& EnemySlots() const { return list_EnemySlot; }
    int SkillIdx() const { return skillIdx; }
    Item_SignatureCutIn* CutIn() const;
    void SetCutIn(Item_SignatureCutIn* cutIn);

    const TestChar* Caster() const { return caster.tr.Get() != nullptr ? &caster : nullptr; }
    const std::vector<TestChar>& Enemies() const { return list_Enemy; }
    const std::vector<TestChar>& Allies() const { return list_Ally; }
    eng::GameObject* CurFx() const { return curFx.Get(); }
    eng::GameObject* CurAura() const { return curAura.Get(); }
    bool IsPlaying() const { return playing; }

    // Starts (or restarts) the preview.
    void Play();
    // The positions the effect aims at for the current target type, in the documented order.
    std::vector<eng::Vector3> ResolveTargets() const;
    // Steps to the next or previous shipped signature effect (with its owner's model, names and sounds).
    void StepEffect(int direction);
    // Cycles the target type through NONE .. DEAD_ALLY.
    void NextTargetType();

    // ---- mouse dragging, in world positions
    bool PickAt(eng::Vector3 world);
    void DragTo(eng::Vector3 world);
    void DropAt(eng::Vector3 world);

    void Serialize(eng::Fields& f) override;

protected:
    void Start() override;
    void Update() override;

private:
    TestChar CreateChar(const std::string& model, bool isEnemy, int slot, const char* idle);
    void DestroyChar(TestChar& c);
    void BuildCaster();
    void RedrawChars(std::vector<TestChar>& list, const std::string& model, bool isEnemy);
    void RedrawCharCount(std::vector<TestChar>& list, int count, bool isEnemy);
    eng::Vector3 SlotPosition(bool isEnemy, int slot) const;
    int SlotCount(bool isEnemy) const;
    bool IsOccupied(const std::vector<TestChar>& list, bool isEnemy, int slot) const;
    TestChar* FindChar(eng::Transform* tr);
    void HandleKeys();
    void HandleMouse();
    void Shake(float duration, float strength);
    void SetCasterVisible(bool visible);
    eng::Routine PlayRoutine(eng::Ref<SignatureSkillFx> fx);

    TestChar caster;
    std::vector<TestChar> list_Enemy;
    std::vector<TestChar> list_Ally;
    eng::Ref<eng::Transform> tr_CharRoot;
    std::string curCasterModel;
    std::string curEnemyModel;
    std::string curAllyModel;
    eng::Ref<eng::Transform> dragged;
    eng::Vector3 dragOffset{};
    int dragFromSlot = -1;
    eng::Ref<eng::GameObject> curFx;
    eng::Ref<eng::GameObject> curAura;
    eng::RoutineHandle playRoutine;
    bool playing = false;
    // Where the camera stood before the first of overlapping shakes.
    bool isShaking = false;
    eng::Vector3 camRestPos{};
    bool started = false;
};
