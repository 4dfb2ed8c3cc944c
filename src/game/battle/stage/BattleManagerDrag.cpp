/*
 * Turns touch or mouse input into a request to swap two manager slots. On frames where
 * CanHandleManagerDrag agrees, Update sorts the input into press, move and release. A press picks
 * the fighter and its slot, moves carry it along, and the release either gets the swap accepted or
 * sends the fighter back. These steps share dragManagerChar, dragFromSlot and isDrag, which each
 * press sets anew and each release clears.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/stage/BattleManager.h"
#include "game/battle/stage/BattleTile.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"

#include <algorithm>

// Rearranging the deck before a battle: the player drags a manager from its tile onto another tile of the
// managers' side, and the battle service swaps the two slots.

namespace {

// Whether anything of the UI lies under the point, so the gesture belongs to it and not to the tiles.
bool IsOverUI(eng::Vector2 screenPos, int pointerId) {
    eng::EventSystem* events = eng::EventSystem::current();
    // Without an event system nothing can claim the point, so the gesture goes to the tiles.
    if (events == nullptr) {
        return false;
    }
    thread_local std::vector<eng::RaycastResult> hits;
    eng::PointerEventData data(events);
    data.position = screenPos;
    data.pointerId = pointerId;
    events->RaycastAll(data, hits);
    return !hits.empty();
}

} // namespace

// Dragging is open only in the battle scene, after loading, outside a trial battle and while no
// battle has started.
bool BattleManager::CanHandleManagerDrag() const {
    GameRoot& root = Root();
    if (isBattleStart || !GameRoot::LoadComplete()) {
        return false;
    }
    const BattleSystem& battles = root.BattleSystem();
    return battles.IsBattleScene && !battles.IsTrialBattle();
}

// Only forgets the gesture; the fighter is not moved. Anything that needs the fighter or its slot,
// such as ReturnDragCharToTile, must run before this.
void BattleManager::ResetManagerDragState() {
    dragManagerChar = nullptr;
    dragFromSlot = -1;
    isDrag = false;
    isPointerConsumedByUI = false;
}

void BattleManager::Update() {
    if (CanHandleManagerDrag()) {
        HandleManagerDragInput();
    }
}

void BattleManager::HandleManagerDragInput() {
    bool pressed = false;
    bool held = false;
    bool released = false;
    eng::Vector2 at{};
    int pointerId = -1;
    // Touch takes precedence over the mouse, and only the first touch is followed. A canceled
    // touch counts as a release, so the gesture still gets its ending.
    if (eng::Input::touchCount() > 0) {
        const eng::Touch touch = eng::Input::GetTouch(0);
        at = touch.position;
        pointerId = touch.fingerId;
        pressed = touch.phase == eng::TouchPhase::Began;
        held = touch.phase == eng::TouchPhase::Moved || touch.phase == eng::TouchPhase::Stationary;
        released = touch.phase == eng::TouchPhase::Ended || touch.phase == eng::TouchPhase::Canceled;
    } else {
        const eng::Vector3 mouse = eng::Input::mousePosition();
        at = {mouse.x, mouse.y};
        pressed = eng::Input::GetMouseButtonDown(0);
        released = eng::Input::GetMouseButtonUp(0);
        held = !pressed && !released && eng::Input::GetMouseButton(0);
    }
    if (pressed) {
        // Decided once at the press and kept for the whole gesture. One that began on the UI stays
        // ignored even after sliding onto a tile, and one that began on a tile goes on even over
        // the UI.
        isPointerConsumedByUI = IsOverUI(at, pointerId);
        if (!isPointerConsumedByUI) {
            OnDragPress(at);
        }
    } else if (held) {
        if (!isPointerConsumedByUI) {
            OnDragMove(at);
        }
    } else if (released) {
        if (!isPointerConsumedByUI) {
            OnDragRelease(at);
        } else {
            isPointerConsumedByUI = false;
        }
    }
}

// Clears what an earlier gesture left, then looks up the fighter under the pointer. The tile's
// index doubles as the deck slot; a slot past the deck's end or holding 0 or less has no manager,
// so nothing is picked up.
void BattleManager::OnDragPress(eng::Vector2 screenPos) {
    dragManagerChar = nullptr;
    dragFromSlot = -1;
    dragStartScreenPos = screenPos;
    isDrag = false;
    const int slot = FindManagerTileAt(screenPos);
    GameRoot& root = Root();
    if (slot < 0) {
        return;
    }
    const std::vector<int>& deck = root.BattleSystem().GetManagerDeck();
    const int managerIdx = static_cast<size_t>(slot) < deck.size() ? deck[static_cast<size_t>(slot)] : 0;
    if (managerIdx <= 0) {
        return;
    }
    for (const auto& fighter : list_ManagerChar) {
        if (fighter.Get() != nullptr && fighter->CharIdx == managerIdx) {
            dragManagerChar = fighter;
            dragFromSlot = slot;
            return;
        }
    }
}

void BattleManager::OnDragMove(eng::Vector2 screenPos) {
    InGameBattleChar* fighter = dragManagerChar.Get();
    if (fighter == nullptr) {
        return;
    }
    // Movement must exceed the slop, so with the default of 10 a shift of exactly 10 pixels is
    // still a tap. Once set, isDrag holds even if the pointer comes back to its start.
    if (!isDrag && eng::Vector2::Distance(screenPos, dragStartScreenPos) > dragStartSlopPixels) {
        isDrag = true;
    }
    eng::Camera* camera = GetBattleCam();
    if (!isDrag || camera == nullptr) {
        return;
    }
    eng::Transform* t = fighter->transform();
    const eng::Vector3 at = t->Position();
    // ScreenToWorldPoint takes its z as a distance from the camera. With the camera at z -10 and
    // the fighter at 0 the depth is 10, which puts the point on the fighter's plane; the fighter's
    // own z is then kept.
    const float depth = at.z - camera->transform()->Position().z;
    const eng::Vector3 world = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, depth});
    t->SetPosition({world.x, world.y, at.z});
}

// A press that never became a drag only resets the state. Dropping outside the managers' tiles, on
// the starting tile, or where the service refuses the swap sends the fighter back. The reset comes
// last because the return still reads the fighter and its slot.
void BattleManager::OnDragRelease(eng::Vector2 screenPos) {
    if (isDrag && dragManagerChar.Get() != nullptr) {
        const int toSlot = FindManagerTileAt(screenPos);
        GameRoot& root = Root();
        // An accepted swap places the line-up again, which puts the fighter on its new tile.
        const bool swapped =
            toSlot >= 0 && toSlot != dragFromSlot && root.BattleSystem().SwapManagerDeckSlot(dragFromSlot, toSlot);
        if (!swapped) {
            ReturnDragCharToTile();
        }
    }
    ResetManagerDragState();
}

void BattleManager::ReturnDragCharToTile() {
    InGameBattleChar* fighter = dragManagerChar.Get();
    if (fighter == nullptr || dragFromSlot < 0) {
        return;
    }
    // Ends any tween still running on the transform, which would otherwise compete with the new
    // move for its position.
    eng::DOKill(fighter->transform());
    eng::DOMove(fighter->transform(), GetPos_Manager(dragFromSlot), managerMoveTweenSpeed).SetEase(eng::Ease::OutQuad);
}

int BattleManager::FindManagerTileAt(eng::Vector2 screenPos) {
    eng::Camera* camera = GetBattleCam();
    if (camera == nullptr) {
        return -1;
    }
    const eng::Vector3 world = camera->ScreenToWorldPoint({screenPos.x, screenPos.y, 0.f});
    // A ray of zero direction works as a point test, giving the colliders that lie under the
    // point.
    for (const eng::RaycastHit2D& hit : eng::Physics2D::RaycastAll({world.x, world.y}, eng::Vector2{})) {
        const eng::Collider2D* collider = hit.collider.Get();
        BattleTile* tile = collider != nullptr ? collider->gameObject()->GetComponent<BattleTile>() : nullptr;
        if (tile == nullptr) {
            continue;
        }
        // Tiles outside the managers' list, such as the enemies', are passed over and the search
        // goes on to the next hit.
        const auto it = std::find_if(list_Manager_Tiles.begin(), list_Manager_Tiles.end(),
                                     [tile](const eng::Ref<BattleTile>& t) { return t.Get() == tile; });
        if (it != list_Manager_Tiles.end()) {
            return static_cast<int>(it - list_Manager_Tiles.begin());
        }
    }
    return -1;
}
