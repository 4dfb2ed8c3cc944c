/*
 * Walks a character from node to node and picks the animation for its state and facing.
 * MoveToAction stores the destination and the arrival action, PathFind turns the destination into
 * CurTargetNode plus a queue, and UpdateMove uses these up frame by frame until the queue is empty
 * and the action runs. Walking advances only while curState is Move and a node is in hand, so both
 * must be set for a walk to go on. An arrival action may start the next walk, which is why
 * position and node are settled before it is called.
 */
#include "game/world/stage/InGameCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/stage/CooltimeUI.h"

#include <utility>

namespace {

// Squared distance below which a character stands at its point.
constexpr float kArrived = 0.001f;
// A clear step upward faces the back.
constexpr float kUpStep = 0.1f;
// Used only while the speed buff is exactly 2; at other values Work and Move animations play at
// speed 1.
constexpr float kBuffedAnimationSpeed = 1.5f;

// Stays squared so that comparing with kArrived needs no root: 0.001 squared means a distance of
// about 0.032 units.
float SqrDistanceXY(eng::Vector3 a, eng::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Moves along x and y only, never past the target.
eng::Vector3 TowardsXY(eng::Vector3 from, eng::Vector3 to, float distance) {
    const eng::Vector2 next = eng::Vector2::MoveTowards({from.x, from.y}, {to.x, to.y}, distance);
    return {next.x, next.y, from.z};
}

} // namespace

// These words become parts of animator state names in SetAni, so they must match the names in the
// animator.
std::string_view InGameCharacter::Name(E_CHARACTER_STATE state) {
    switch (state) {
    case E_CHARACTER_STATE::Idle:
        return "Idle";
    case E_CHARACTER_STATE::Move:
        return "Move";
    case E_CHARACTER_STATE::Work:
        return "Work";
    case E_CHARACTER_STATE::Wait:
        return "Wait";
    case E_CHARACTER_STATE::Death:
        return "Death";
    }
    return "Idle";
}

std::string_view InGameCharacter::Name(E_CHARACTER_DIR dir) {
    switch (dir) {
    case E_CHARACTER_DIR::Front:
        return "Front";
    case E_CHARACTER_DIR::Left:
        return "Left";
    case E_CHARACTER_DIR::Right:
        return "Right";
    case E_CHARACTER_DIR::Back:
        return "Back";
    }
    return "Front";
}

void InGameCharacter::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("charAnim", charAnim);
    f.Field("charRoot", charRoot);
    f.Field("tr_UIRoot", tr_UIRoot);
}

float InGameCharacter::MoveBaseSpeed() const {
    GameRoot& root = Root();
    return root.CharacterSystem().vesk_move_speed;
}

float InGameCharacter::GameSpeed() {
    GameRoot& root = Root();
    return root.AdsSystem().BuffGameSpeed;
}

void InGameCharacter::SetAnimatorSpeed(float speed) {
    if (eng::Animator* animator = charAnim.Get()) {
        animator->speed = speed;
    }
}

// Without a path finder PathFind gets no route, and a character with no step under way is then put
// straight on its target by MoveToAction.
void InGameCharacter::Init(InGameAstar* _Astar) {
    ingameAstar = _Astar;
}

// ---- walking ----

void InGameCharacter::MoveToAction(eng::Vector3 target, std::function<void()> action, bool useSpreadPath) {
    TargetPosition = {target.x, target.y};
    nextAction = std::move(action);
    if (SqrDistanceXY(transform()->Position(), target) < kArrived) {
        // Runs from a copy, because the action may call MoveToAction or ClearMove and so replace
        // nextAction while it is still executing.
        std::function<void()> arrive = nextAction;
        if (arrive) {
            arrive();
        }
        return;
    }
    // The path comes before the state change, so curDir already faces the first step when
    // ChangeState picks the animation. A character already in Move gets its new facing from
    // PathFind itself, as the unforced ChangeState then returns early.
    const bool walking = PathFind(useSpreadPath);
    ChangeState(E_CHARACTER_STATE::Move, false, true);
    if (!walking) {
        // No route and no step under way: rather than stand in Move for ever, the character is put on the
        // target's cell and arrives there.
        eng::Vector3 place{target.x, target.y, 0.f};
        if (InGameAstar* astar = ingameAstar.Get()) {
            if (std::optional<InGameAstar::Node> cell = astar->WorldToNode(target)) {
                place = {cell->WorldPos.x, cell->WorldPos.y, 0.f};
            }
        }
        transform()->SetPosition(place);
        // The action is taken out and the member cleared before the call; clearing afterwards
        // would wipe the action of a walk started from inside it.
        std::function<void()> arrive = std::move(nextAction);
        nextAction = nullptr;
        if (arrive) {
            arrive();
        }
    }
}

bool InGameCharacter::PathFind(bool useSpreadPath) {
    // Only the queue is dropped here. CurTargetNode survives a failed search, so a character
    // between two nodes still ends its step on a node.
    MoveNodeList.clear();
    InGameAstar* astar = ingameAstar.Get();
    InGameAstar::Path path =
        astar != nullptr
            ? astar->FindPath(transform()->Position(), {TargetPosition.x, TargetPosition.y, 0.f}, useSpreadPath)
            : nullptr;
    if (path == nullptr || path->empty()) {
        // A character walking towards a node finishes that step and then arrives.
        return CurTargetNode.has_value();
    }
    astar->RegisterPathUsage(path);
    MoveNodeList.assign(path->begin(), path->end());
    // The first node of a longer path is skipped, but a path of one node keeps it so that there is
    // something to walk to. Nodes A, B, C give target B and queue C; A alone gives target A and an
    // empty queue.
    if (MoveNodeList.size() > 1) {
        MoveNodeList.pop_front();
    }
    CurTargetNode = MoveNodeList.front();
    MoveNodeList.pop_front();
    curDir = GetDir(transform()->Position(), CurTargetNode->WorldPos);
    SetAni(E_CHARACTER_STATE::Move, curDir);
    return true;
}

void InGameCharacter::ClearMove() {
    nextAction = nullptr;
    MoveNodeList.clear();
    CurTargetNode.reset();
    moveProgress = 0.f;
}

void InGameCharacter::Update() {
    switch (curState) {
    case E_CHARACTER_STATE::Work:
        UpdateWork();
        break;
    case E_CHARACTER_STATE::Move:
        UpdateMove();
        break;
    default:
        break;
    }
}

void InGameCharacter::UpdateWork() {
    SetAnimatorSpeed(GameSpeed() == 2.f ? kBuffedAnimationSpeed : 1.f);
}

void InGameCharacter::UpdateMove() {
    if (!CurTargetNode) {
        return;
    }
    // One look-up of the root for both factors: every walker asks every frame.
    GameRoot& root = Root();
    const float buff = root.AdsSystem().BuffGameSpeed;
    // Buff times seconds times units per second: with buff 2, a frame of 0.02 s and speed 3 the
    // step is 0.12 units.
    const float step = buff * eng::Time::DeltaTime() * root.CharacterSystem().vesk_move_speed;
    SetAnimatorSpeed(buff == 2.f ? kBuffedAnimationSpeed : 1.f);
    eng::Vector3 pos = transform()->Position();
    const eng::Vector3 node = CurTargetNode->WorldPos;
    const float d = std::sqrt(SqrDistanceXY(pos, node));
    // A step longer than the way left lands exactly on the node and keeps the rest: step 0.12 with
    // 0.05 to go leaves 0.07 for the next stretch.
    if (step > d) {
        pos = {node.x, node.y, pos.z};
        moveProgress = step - d;
    } else {
        pos = TowardsXY(pos, node, step + moveProgress);
        moveProgress = 0.f;
    }
    // Still on the way to the node. The position is written with z 0, whatever depth the character
    // had before.
    if (SqrDistanceXY(pos, node) >= kArrived) {
        transform()->SetPosition({pos.x, pos.y, 0.f});
        return;
    }
    // The last node is reached. The state stays Move, and with no node in hand UpdateMove does
    // nothing until a new walk or state is set.
    if (MoveNodeList.empty()) {
        CurTargetNode.reset();
        // Written before the arrival: the action may start the next walk from here.
        transform()->SetPosition({pos.x, pos.y, 0.f});
        if (nextAction) {
            std::function<void()> arrive = nextAction;
            arrive();
        }
        return;
    }
    CurTargetNode = MoveNodeList.front();
    MoveNodeList.pop_front();
    // The rest of the step is spent towards the next node within the same frame, so corners cost
    // no speed. It stops at that node at the latest.
    pos = TowardsXY(pos, CurTargetNode->WorldPos, moveProgress);
    curDir = GetDir(pos, CurTargetNode->WorldPos);
    SetAni(E_CHARACTER_STATE::Move, curDir);
    moveProgress = 0.f;
    transform()->SetPosition({pos.x, pos.y, 0.f});
}

// Upward movement is tested first and wins over sideways: a step of (0.5, 0.2) faces Back, (0.5,
// 0.05) faces Right, and (0, -0.5) faces Front.
InGameCharacter::E_CHARACTER_DIR InGameCharacter::GetDir(eng::Vector3 curPos, eng::Vector3 nextPos) {
    if (nextPos.y - curPos.y > kUpStep) {
        return E_CHARACTER_DIR::Back;
    }
    if (nextPos.x > curPos.x) {
        return E_CHARACTER_DIR::Right;
    }
    if (nextPos.x < curPos.x) {
        return E_CHARACTER_DIR::Left;
    }
    return E_CHARACTER_DIR::Front;
}

// ---- state and animation ----

void InGameCharacter::ChangeState(E_CHARACTER_STATE _state, bool isForce, bool isAni) {
    // Asking for the current state again does nothing unless forced, so callers may repeat a
    // request without restarting anything.
    if (!isForce && _state == curState) {
        return;
    }
    curState = _state;
    if (isAni) {
        SetAni(_state, curDir);
    }
}

void InGameCharacter::SetAni(E_CHARACTER_STATE state, E_CHARACTER_DIR dir) {
    eng::Animator* animator = charAnim.Get();
    if (animator == nullptr) {
        return;
    }
    // Wait is the one state without a facing in its name; the others read like "Move_Left".
    const std::string name = state == E_CHARACTER_STATE::Wait ? std::string(Name(state))
                                                              : std::string(Name(state)) + "_" + std::string(Name(dir));
    // Leaving a state that plays already alone keeps a walk cycle running across nodes with the
    // same facing.
    if (animator->GetCurrentAnimatorStateInfo(0).IsName(name)) {
        return;
    }
    animator->Play(name, 0, 0.f);
    // A buffed Work or Move may have left the animator at 1.5, so each newly started state begins
    // at normal speed.
    animator->speed = 1.f;
}

void InGameCharacter::SetAni(const std::string& aniName, bool isForce) {
    eng::Animator* animator = charAnim.Get();
    if (animator == nullptr) {
        return;
    }
    if (isForce) {
        animator->Play(aniName, 0, 0.f);
    } else if (!animator->GetCurrentAnimatorStateInfo(0).IsName(aniName)) {
        animator->Play(aniName, 0);
    }
}

// ---- gauge and release ----

void InGameCharacter::LoadUI(std::function<void(CooltimeUI*)> onSuccess, std::function<void()> onFailed) {
    GameRoot& root = Root();
    // The callback holds a Ref and checks it, so a load that ends after the character is gone runs
    // neither onSuccess nor onFailed.
    eng::Ref<InGameCharacter> self(this);
    root.UISystem().LoadFloatingUI<CooltimeUI>(
        [self, onSuccess = std::move(onSuccess), onFailed = std::move(onFailed)](CooltimeUI* ui) {
            InGameCharacter* character = self.Get();
            if (character == nullptr) {
                return;
            }
            if (ui == nullptr) {
                if (onFailed) {
                    onFailed();
                }
                return;
            }
            character->_ui_Cooltime = ui;
            ui->Init(character->tr_UIRoot.Get(), false, false);
            ui->Hide();
            if (onSuccess) {
                onSuccess(ui);
            }
        },
        false, 1.f);
}

void InGameCharacter::Destroy() {
    // The pending arrival is dropped first, so a character handed back through onReturn does not
    // carry the old action along.
    nextAction = nullptr;
    if (onReturn) {
        onReturn();
        return;
    }
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(gameObject())) {
        eng::Object::Destroy(gameObject());
    }
}
