#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/world/stage/InGameAstar.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class CooltimeUI;

namespace eng {
class Animator;
class Transform;
} // namespace eng

// Everything that walks on a stage's grid: believers, the lord, followers and manager figures. It turns a
// destination into a path from the stage's path finder, walks it in the XY plane at the world's speed
// (times the ad speed buff), faces each step, plays animator states named after state and facing
// ("Move_Left", "Work_Back", "Wait") and runs an action on arrival. It also holds the character's gauge.
class InGameCharacter : public eng::Behaviour {
public:
    enum class E_CHARACTER_STATE : int { Idle = 0, Move = 1, Work = 2, Wait = 3, Death = 4 };
    enum class E_CHARACTER_DIR : int { Front = 0, Left = 1, Right = 2, Back = 3 };
    enum class E_WORK_TYPE : int {
        NONE = 0,
        MOVE_TO_PICKUP = 1,
        PICKUP = 2,
        PICKUP_WAIT = 3,
        MOVE_TO_WORKSLOT = 4,
        WORK = 5,
        MOVE_TO_DROP = 6,
        DROP = 7,
    };
    static std::string_view Name(E_CHARACTER_STATE state);
    static std::string_view Name(E_CHARACTER_DIR dir);

    // ---- template fields
    eng::Ref<eng::Animator> charAnim;
    eng::Ref<eng::Transform> charRoot;
    eng::Ref<eng::Transform> tr_UIRoot;

    // ---- state
    eng::Ref<InGameAstar> ingameAstar;
    // Nodes still to walk, as values.
    std::deque<InGameAstar::Node> MoveNodeList;
    std::optional<InGameAstar::Node> CurTargetNode;
    eng::Vector2 TargetPosition;
    E_CHARACTER_DIR curDir = E_CHARACTER_DIR::Front;
    E_CHARACTER_STATE curState = E_CHARACTER_STATE::Idle;
    // Run when the current move arrives.
    std::function<void()> nextAction;
    // When set, Destroy calls it instead of releasing the object.
    std::function<void()> onReturn;
    // Distance left over from the last step, carried into the next node.
    float moveProgress = 0.f;

    E_CHARACTER_STATE CurState() const { return curState; }
    eng::Transform* trans() { return transform(); }
    eng::Transform* GetCharRoot() const { return charRoot.Get(); }
    eng::Transform* GetUIRoot() const { return tr_UIRoot.Get(); }
    CooltimeUI* ui_Cooltime() const { return _ui_Cooltime.Get(); }
    CooltimeUI* GetCooltimeUI() const { return _ui_Cooltime.Get(); }
    // The world's walking speed in units per second.
    float MoveBaseSpeed() const;

    virtual void Init(InGameAstar* _Astar);
    // Walks to target (x, y) and then runs action; at the target already, runs it at once.
    void MoveToAction(eng::Vector3 target, std::function<void()> action, bool useSpreadPath);
    // Fills the move queue towards TargetPosition; false when there is no path and no node in hand.
    bool PathFind(bool useSpreadPath);
    void ClearMove();
    virtual void ChangeState(E_CHARACTER_STATE _state, bool isForce, bool isAni);
    virtual void SetAni(E_CHARACTER_STATE state, E_CHARACTER_DIR dir);
    // Plays a state by name: with isForce from its start even when it plays already.
    void SetAni(const std::string& aniName, bool isForce);
    void SetDir(E_CHARACTER_DIR dir) { curDir = dir; }
    static E_CHARACTER_DIR GetDir(eng::Vector3 curPos, eng::Vector3 nextPos);
    // Loads the gauge, anchors it over the character, hides it and hands it on; onFailed hears a gauge that
    // could not be loaded.
    void LoadUI(std::function<void(CooltimeUI*)> onSuccess, std::function<void()> onFailed = {});
    // onReturn when set, else back to the asset service (destroyed when it did not make the object).
    virtual void Destroy();

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;
    virtual void UpdateWork();
    virtual void UpdateMove();
    // The ad speed buff's factor (1 without it).
    static float GameSpeed();
    void SetAnimatorSpeed(float speed);

private:
    eng::Ref<CooltimeUI> _ui_Cooltime;
};
