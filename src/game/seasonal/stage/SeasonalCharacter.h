#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/world/stage/InGameAstar.h"
#include "game/world/stage/InGameCharacter.h"

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace eng {
class Animator;
class GameObject;
class Transform;
} // namespace eng

// Common base of the seasonal stage's characters: art loaded by address under charRoot, animator states
// named "{state}_{dir}" ("Wait" alone), and walking on the stage's grid (straight when it has no path).
class SeasonalCharacter : public eng::Behaviour {
public:
    using E_CHARACTER_STATE = InGameCharacter::E_CHARACTER_STATE;
    using E_CHARACTER_DIR = InGameCharacter::E_CHARACTER_DIR;

    // ---- template fields
    eng::Ref<eng::Transform> charRoot;
    float moveSpeed = 2.f;
    eng::Ref<eng::Animator> charAnim;
    std::string artAddress;

    void LoadArt(const std::string& address, std::function<void()> onComplete);
    void UnLoadArt();
    void ChangeState(E_CHARACTER_STATE state, bool isForce);
    virtual void SetAni(E_CHARACTER_STATE state, E_CHARACTER_DIR dir);
    void SetDir(E_CHARACTER_DIR dir);
    void SetJumpAni();
    void SetAstar(InGameAstar* astar) { ingameAstar = astar; }
    void MoveTo(eng::Vector3 target, std::function<void()> onArrive);
    void StopMove();
    void SetDirByPos(eng::Vector3 nextPos);
    void UpdateMove();

    E_CHARACTER_STATE CurState() const { return curState; }
    E_CHARACTER_DIR CurDir() const { return curDir; }
    bool IsMoving() const { return isStraight || curNode.has_value(); }
    bool IsStraight() const { return isStraight; }
    eng::GameObject* Art() const { return obj_Art.Get(); }
    bool IsArtLoading() const { return isArtLoading; }
    // The clip name of a state and direction: "Wait" for Wait, else "Move_Left" and the like.
    static std::string AniName(E_CHARACTER_STATE state, E_CHARACTER_DIR dir);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void Arrive();
    void ClearMove();
    bool FindPath();
    eng::Transform* ArtParent();

    eng::Ref<eng::GameObject> obj_Art;
    bool isArtLoading = false;
    E_CHARACTER_STATE curState = E_CHARACTER_STATE::Idle;
    E_CHARACTER_DIR curDir = E_CHARACTER_DIR::Front;
    eng::Ref<InGameAstar> ingameAstar;
    std::deque<InGameAstar::Node> moveNodes;
    std::optional<InGameAstar::Node> curNode;
    eng::Vector3 targetPos{};
    std::function<void()> cb_Arrive;
    bool isStraight = false;
};
