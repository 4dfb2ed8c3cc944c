/*
 * Loads a character's art, plays the clip for its state and direction, and walks it over the
 * stage. MoveTo picks a grid route or a straight line, UpdateMove advances it each time a subclass
 * calls it, and Arrive ends the walk and runs the caller's callback. State and direction are
 * remembered even while there is no animator, so art that finishes loading later is brought up to
 * date at once. Movement touches x and y only; z stays as it was.
 */
#include "game/seasonal/stage/SeasonalCharacter.h"

#include "engine/anim/Animator.h"
#include "engine/assets/AssetService.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <cmath>

namespace {

// A squared distance, to spare a square root: 0.001 means within about 0.032 units of the point.
constexpr float kArriveSqr = 0.001f;
constexpr float kVerticalThreshold = 0.1f;

float PlanarSqr(eng::Vector3 a, eng::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Keeps the z of from, so a target on another depth does not shift the character's own.
// MoveTowards stops at the target, so a long frame cannot overshoot it.
eng::Vector3 TowardsXY(eng::Vector3 from, eng::Vector3 to, float distance) {
    const eng::Vector2 next = eng::Vector2::MoveTowards({from.x, from.y}, {to.x, to.y}, distance);
    return {next.x, next.y, from.z};
}

// Instances made by the asset service go back to it; anything it does not accept, or any object
// when there is no service, is destroyed directly.
void ReleaseObject(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    auto* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::Object::Destroy(object);
    }
}

} // namespace

void SeasonalCharacter::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("charRoot", charRoot);
    f.Field("moveSpeed", moveSpeed);
    f.Field("charAnim", charAnim);
    f.Field("artAddress", artAddress);
}

void SeasonalCharacter::Awake() {
    if (charAnim.Get() == nullptr && charRoot.Get() != nullptr) {
        charAnim = charRoot->gameObject()->GetComponentInChildren<eng::Animator>(true);
    }
}

void SeasonalCharacter::OnDestroy() {
    UnLoadArt();
}

std::string SeasonalCharacter::AniName(E_CHARACTER_STATE state, E_CHARACTER_DIR dir) {
    if (state == E_CHARACTER_STATE::Wait) {
        return "Wait";
    }
    return std::string(InGameCharacter::Name(state)) + "_" + std::string(InGameCharacter::Name(dir));
}

eng::Transform* SeasonalCharacter::ArtParent() {
    return charRoot.Get() != nullptr ? charRoot.Get() : transform();
}

// onComplete runs at once if this art is already there, otherwise when the load ends. It does not
// run for an empty address, without an asset service, or while another load is under way. It does
// run when the load yields null, so it must not count on Art().
void SeasonalCharacter::LoadArt(const std::string& address, std::function<void()> onComplete) {
    if (address.empty()) {
        return;
    }
    if (address == artAddress && obj_Art.Get() != nullptr) {
        if (onComplete) {
            onComplete();
        }
        return;
    }
    if (isArtLoading) {
        return; // the first request wins
    }
    auto* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr) {
        return;
    }
    // Has to come before artAddress is set, because unloading clears that field.
    UnLoadArt();
    artAddress = address;
    isArtLoading = true;
    // The load can outlast the character, so the callback holds a reference it can test and not a
    // bare this. If the character is gone, nobody else would own the new instance, so the callback
    // releases it.
    eng::Ref<SeasonalCharacter> self(this);
    assets->InstantiateAsync(address, ArtParent(), [self, onComplete = std::move(onComplete)](eng::GameObject* art) {
        SeasonalCharacter* character = self.Get();
        if (character == nullptr) {
            ReleaseObject(art);
            return;
        }
        character->isArtLoading = false;
        character->obj_Art = art;
        character->charAnim = art != nullptr ? art->GetComponentInChildren<eng::Animator>(true) : nullptr;
        // State or direction may have changed during the load, when SetAni had no animator to play
        // on. This catches up with the latest pair.
        character->SetAni(character->curState, character->curDir);
        if (onComplete) {
            onComplete();
        }
    });
}

void SeasonalCharacter::UnLoadArt() {
    // Without loaded art nothing is touched, so an animator set in the template stays in use.
    if (eng::GameObject* art = obj_Art.Get()) {
        ReleaseObject(art);
        obj_Art = nullptr;
        charAnim = nullptr;
        artAddress.clear();
    }
}

// isForce replays through SetAni even if the state is unchanged, which is useful after a clip that
// was played outside the state, such as the jump.
void SeasonalCharacter::ChangeState(E_CHARACTER_STATE state, bool isForce) {
    if (isForce || state != curState) {
        curState = state;
        SetAni(state, curDir);
    }
}

void SeasonalCharacter::SetAni(E_CHARACTER_STATE state, E_CHARACTER_DIR dir) {
    eng::Animator* anim = charAnim.Get();
    if (anim == nullptr) {
        return;
    }
    const std::string name = AniName(state, dir);
    // Playing a clip that is already running would restart it from its first frame, so it is left
    // alone.
    if (!anim->GetCurrentAnimatorStateInfo(0).IsName(name)) {
        anim->Play(name, 0, 0.f);
        anim->speed = 1.f;
    }
}

void SeasonalCharacter::SetDir(E_CHARACTER_DIR dir) {
    if (dir != curDir) {
        curDir = dir;
        SetAni(curState, dir);
    }
}

void SeasonalCharacter::SetJumpAni() {
    // Plays over the current clip without changing curState. A later unforced ChangeState to that
    // same state will therefore not end the jump.
    if (eng::Animator* anim = charAnim.Get()) {
        anim->Play("Character_Manager_Jump", 0, 0.f);
    }
}

// Upward movement beyond 0.1 wins over sideways: an offset of (3, 0.2) faces Back, while (3, 0.05)
// faces Right. Moving down with any sideways part faces that side, and Front needs dx to be
// exactly 0. With no offset the direction is kept.
void SeasonalCharacter::SetDirByPos(eng::Vector3 nextPos) {
    const eng::Vector3 at = transform()->Position();
    const float dx = nextPos.x - at.x;
    const float dy = nextPos.y - at.y;
    E_CHARACTER_DIR dir = curDir;
    if (std::fabs(dy) > kVerticalThreshold) {
        if (dy > 0.f) {
            dir = E_CHARACTER_DIR::Back;
        } else if (dx > 0.f) {
            dir = E_CHARACTER_DIR::Right;
        } else if (dx < 0.f) {
            dir = E_CHARACTER_DIR::Left;
        } else {
            dir = E_CHARACTER_DIR::Front;
        }
    } else if (dx > 0.f) {
        dir = E_CHARACTER_DIR::Right;
    } else if (dx < 0.f) {
        dir = E_CHARACTER_DIR::Left;
    }
    SetDir(dir);
}

// onArrive can run inside this very call when the character is already there. Callers must set
// their own state before calling, or they would overwrite what the callback set.
void SeasonalCharacter::MoveTo(eng::Vector3 target, std::function<void()> onArrive) {
    targetPos = target;
    cb_Arrive = std::move(onArrive);
    if (PlanarSqr(transform()->Position(), target) < kArriveSqr) {
        Arrive();
        return;
    }
    if (!FindPath()) {
        // No route on the grid (or no grid): walk straight rather than stand still.
        isStraight = true;
        SetDirByPos(target);
    }
    if (curState != E_CHARACTER_STATE::Move) {
        ChangeState(E_CHARACTER_STATE::Move, false);
    }
}

bool SeasonalCharacter::FindPath() {
    // The old route goes first, so a failed search leaves no nodes behind from an earlier walk.
    moveNodes.clear();
    curNode.reset();
    InGameAstar* astar = ingameAstar.Get();
    if (astar == nullptr) {
        return false;
    }
    InGameAstar::Path path = astar->FindPath(transform()->Position(), targetPos, true);
    if (path == nullptr || path->empty()) {
        return false;
    }
    astar->RegisterPathUsage(path);
    moveNodes.assign(path->begin(), path->end());
    // For a path of cells A, B, C this drops A, makes B the current node and leaves C queued. A
    // path of one cell keeps it, so front() below always has an element.
    if (moveNodes.size() > 1) {
        moveNodes.pop_front(); // the character's own cell
    }
    curNode = moveNodes.front();
    moveNodes.pop_front();
    SetDirByPos(curNode->WorldPos);
    return true;
}

void SeasonalCharacter::Arrive() {
    // Taken out before ClearMove, which empties cb_Arrive. It is called last because it may start
    // the next MoveTo, and clearing after that would wipe the new walk.
    std::function<void()> arrived = std::move(cb_Arrive);
    ClearMove();
    if (curState != E_CHARACTER_STATE::Idle) {
        ChangeState(E_CHARACTER_STATE::Idle, false);
    }
    if (arrived) {
        arrived();
    }
}

// Abandons the walk: the pending arrival callback is dropped without being called.
void SeasonalCharacter::StopMove() {
    ClearMove();
    ChangeState(E_CHARACTER_STATE::Idle, false);
}

void SeasonalCharacter::ClearMove() {
    moveNodes.clear();
    curNode.reset();
    cb_Arrive = nullptr;
    isStraight = false;
}

void SeasonalCharacter::UpdateMove() {
    eng::Transform* t = transform();
    // Distance for this frame: a speed of 2 and a frame of 0.05 s give 0.1 units. At most one node
    // is reached per call, and what is left of the step is not carried over to the next node.
    const float step = moveSpeed * eng::Time::DeltaTime();
    if (isStraight) {
        t->SetPosition(TowardsXY(t->Position(), targetPos, step));
        if (PlanarSqr(t->Position(), targetPos) < kArriveSqr) {
            Arrive();
        }
        return;
    }
    if (!curNode.has_value()) {
        return;
    }
    t->SetPosition(TowardsXY(t->Position(), curNode->WorldPos, step));
    if (PlanarSqr(t->Position(), curNode->WorldPos) < kArriveSqr) {
        if (moveNodes.empty()) {
            Arrive();
            return;
        }
        curNode = moveNodes.front();
        moveNodes.pop_front();
        SetDirByPos(curNode->WorldPos);
    }
}
