/*
 * Keeps a panel on its anchor, at its intended size and clear of the HUD, and remembers the inputs
 * of each step so that quiet frames cost little more than comparing stamps. Init settles isWorld
 * and the anchor first, because placement, scaling and the HUD check all depend on them. Update
 * moves the panel; LateUpdate then scales it before testing it against the HUD, so the test sees
 * the size just set. Placement on screen canvases and the HUD check share the camera view from
 * ViewOf, whose version number tells each of them when the view has changed.
 */
#include "game/world/stage/InGameFloatingUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ShownRects.h"
#include "engine/ui/UICast.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HudScreenAreas.h"
#include "game/world/stage/InGameMode.h"

#include <algorithm>

#include <utility>

void InGameFloatingUI::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("Ani", Ani);
    f.Field("TrackingPos", TrackingPos);
    f.Field("TrackingOffset", TrackingOffset);
}

eng::Camera* InGameFloatingUI::MainCamera() {
    GameRoot& root = Root();
    InGameMode* mode = root.InGameSystem().CurInGame.Get();
    return mode != nullptr ? mode->MainCamera() : nullptr;
}

void InGameFloatingUI::CacheDefaultScale() {
    // Captured once only: by a later Init the transform may already carry a camera-dependent
    // scale, which must not become the new default.
    if (!isCachedDefaultScale) {
        defaultLocalScale = transform()->LocalScale();
        isCachedDefaultScale = true;
    }
}

void InGameFloatingUI::Init(eng::Transform* parent, bool fixCameraScale, bool ignoreZ) {
    const eng::Canvas* canvas = gameObject()->GetComponentInParent<eng::Canvas>(true);
    isWorld = canvas != nullptr && canvas->EffectiveRenderMode() == eng::RenderMode::WorldSpace;
    isFixCameraScale = fixCameraScale;
    CacheDefaultScale();
    FollowTrans = parent;
    IsIgnoreZ = ignoreZ;
    if (parent != nullptr) {
        UpdatePos();
    }
    if (isFixCameraScale && isWorld) {
        // The zoom at Init is the one at which the panel shows at its own scale.
        isCachedDefaultCameraOrthographicSize = false;
        ApplyFixedCameraScale();
    }
}

void InGameFloatingUI::UpdatePos() {
    eng::Transform* anchor = FollowTrans.Get();
    if (anchor == nullptr) {
        return;
    }
    eng::Transform* self = transform();
    // Trackers ask every frame, most of them about an anchor that stands still.
    const uint64_t anchorStamp = anchor->WorldChangeStamp();
    if (isWorld) {
        if (PlacedAsBefore(*anchor, anchorStamp)) {
            return;
        }
        const eng::Vector3 at = anchor->Position();
        self->SetPosition(IsIgnoreZ ? eng::Vector3{at.x, at.y, self->Position().z} : at);
        RememberPlace(*anchor, anchorStamp);
        return;
    }
    const eng::Camera* camera = MainCamera();
    // Must run before cache_.parentRect and cache_.canvas are read, as it is what fills them.
    RefreshHierarchy();
    eng::RectTransform* parentRect = cache_.parentRect.Get();
    if (camera == nullptr || parentRect == nullptr) {
        return;
    }
    // Has to come before PlacedAsBefore: ViewOf raises viewVersion when the camera changed, and
    // that check compares against it.
    const eng::CameraView& view = ViewOf(*camera);
    const eng::Canvas* canvas = cache_.canvas.Get();
    const eng::Canvas* rootCanvas = canvas != nullptr ? canvas->rootCanvas() : nullptr;
    // Only a canvas drawn through a camera needs one for the conversion below; for other modes it
    // stays null.
    const eng::Camera* uiCamera =
        rootCanvas != nullptr && rootCanvas->EffectiveRenderMode() == eng::RenderMode::ScreenSpaceCamera
            ? rootCanvas->worldCamera.Get()
            : nullptr;
    // A canvas camera of its own is not watched: such panels are placed afresh every time.
    if (uiCamera == nullptr && PlacedAsBefore(*anchor, anchorStamp)) {
        return;
    }
    // The anchor's screen point, in the plane of the panel's canvas.
    const eng::Vector3 screen = view.WorldToScreenPoint(anchor->Position());
    eng::Vector2 local;
    if (!eng::RectTransformUtility::ScreenPointToLocalPointInRectangle(parentRect, {screen.x, screen.y}, uiCamera,
                                                                       local)) {
        return;
    }
    // The point found is local to the parent's rect, while SetPosition takes world coordinates, so
    // it is converted back.
    const eng::Vector3 p = parentRect->TransformPoint({local.x, local.y, 0.f});
    self->SetPosition(IsIgnoreZ ? eng::Vector3{p.x, p.y, self->Position().z} : p + TrackingOffset);
    RememberPlace(*anchor, anchorStamp);
}

// Besides the inputs, the panel's own stamp is compared, so a panel that something else moved is
// placed again even though its anchor stood still. The view counts only on a screen canvas, since
// a world position does not depend on the camera.
bool InGameFloatingUI::PlacedAsBefore(const eng::Transform& anchor, uint64_t anchorStamp) const {
    const Cache& c = cache_;
    return c.placed && c.placedAnchor.Get() == &anchor && c.placedAnchorStamp == anchorStamp &&
           c.placedWorld == isWorld && c.placedIgnoreZ == IsIgnoreZ && c.placedOffset == TrackingOffset &&
           (isWorld || c.placedViewVersion == c.viewVersion) && c.placedSelfStamp == transform()->WorldChangeStamp();
}

void InGameFloatingUI::RememberPlace(eng::Transform& anchor, uint64_t anchorStamp) {
    Cache& c = cache_;
    c.placed = true;
    c.placedAnchor = &anchor;
    c.placedAnchorStamp = anchorStamp;
    c.placedWorld = isWorld;
    c.placedIgnoreZ = IsIgnoreZ;
    c.placedOffset = TrackingOffset;
    c.placedViewVersion = c.viewVersion;
    // Read after the panel was moved. A stamp taken before the move would differ on the next call,
    // and the placement would never be skipped.
    c.placedSelfStamp = transform()->WorldChangeStamp();
}

void InGameFloatingUI::RefreshHierarchy() {
    eng::Transform* parent = transform()->Parent();
    // A reparent anywhere up the chain stamps the moved transform, so the parent's world stamp tells.
    const uint64_t parentStamp = parent != nullptr ? parent->WorldChangeStamp() : 0;
    Cache& c = cache_;
    // An empty canvas Ref with canvasFound set means the canvas has gone, which forces a new
    // search. A panel that never had a canvas is not searched for again on every call.
    if (c.hierarchyKnown && c.parent.Get() == parent && c.parentStamp == parentStamp &&
        (c.canvas.Get() != nullptr || !c.canvasFound)) {
        return;
    }
    eng::Canvas* canvas = gameObject()->GetComponentInParent<eng::Canvas>(true);
    c.canvas = canvas;
    c.canvasFound = canvas != nullptr;
    // Null when the parent is not a RectTransform; UpdatePos then leaves a screen panel where it
    // is.
    c.parentRect = dynamic_cast<eng::RectTransform*>(parent);
    c.parent = parent;
    c.parentStamp = parentStamp;
    c.hierarchyKnown = true;
}

const eng::CameraView& InGameFloatingUI::ViewOf(const eng::Camera& camera) {
    const eng::Transform* t = camera.transform();
    const uint64_t stamp = t != nullptr ? t->WorldChangeStamp() : 0;
    const eng::Rect pixels = camera.pixelRect();
    Cache& c = cache_;
    // The lens values are compared one by one because they are plain fields of the camera, apart
    // from the transform whose stamp reports movement.
    if (c.camera.Get() != &camera || stamp != c.cameraStamp || !(pixels == c.pixels) ||
        camera.orthographic != c.orthographic || camera.orthographicSize != c.orthographicSize ||
        camera.fieldOfView != c.fieldOfView || camera.nearClipPlane != c.nearClipPlane ||
        camera.farClipPlane != c.farClipPlane) {
        c.view = camera.View();
        c.camera = const_cast<eng::Camera*>(&camera);
        c.cameraStamp = stamp;
        c.pixels = pixels;
        c.orthographic = camera.orthographic;
        c.orthographicSize = camera.orthographicSize;
        c.fieldOfView = camera.fieldOfView;
        c.nearClipPlane = camera.nearClipPlane;
        c.farClipPlane = camera.farClipPlane;
        // A counter rather than a flag: the placement and the HUD check each remember the version
        // they last used, so one of them noticing a change does not hide it from the other.
        ++c.viewVersion;
    }
    return c.view;
}

void InGameFloatingUI::Update() {
    if (TrackingPos && FollowTrans.Get() != nullptr) {
        UpdatePos();
    }
}

void InGameFloatingUI::LateUpdate() {
    // Scaling comes first, because a new scale changes the rect that the HUD check measures.
    ApplyFixedCameraScale();
    KeepClearOfHud();
}

namespace {

constexpr double kPartsRecheckSeconds = 0.1;

} // namespace

void InGameFloatingUI::KeepClearOfHud() {
    if (!isWorld) {
        return;
    }
    const eng::Camera* camera = MainCamera();
    const auto* rect = eng::FastCast<const eng::RectTransform>(transform());
    if (camera == nullptr || rect == nullptr) {
        return;
    }
    InGameMode* mode = Root().InGameSystem().CurInGame.Get();
    const HudScreenAreas* hud = mode != nullptr ? mode->HudAreas() : nullptr;
    const bool hudShown = hud != nullptr && hud->Shown();
    const eng::CameraView& view = ViewOf(*camera);
    const uint64_t stamp = rect->WorldChangeStamp();
    const uint64_t areasVersion = hudShown ? hud->Version() : 0;
    const eng::Vector2 size = rect->rect().Size();
    Cache& c = cache_;
    // What the panel draws reaches past its own rect (the camp's timer hangs below it, a badge stands out of a
    // button): its shown parts count too, and only a change among them makes the check run again.
    const uint64_t partsStamp = rect->SubtreeChangeStamp();
    // Everything except the shown parts. A change in any of these leads to a new check at once,
    // while a change in the parts alone can be held back below.
    const bool restUnchanged = c.hudChecked && c.hudViewVersion == c.viewVersion && c.hudPanelStamp == stamp &&
                               c.hudMode.Get() == mode && c.hudAreasVersion == areasVersion && c.hudPanelSize == size;
    if (restUnchanged && c.hudPartsStamp == partsStamp) {
        return;
    }
    // A part that changes every frame (a gauge filling, a badge bobbing) barely moves the panel's outline: such
    // changes are looked at a few times a second, not on every frame they happen.
    const double now = eng::Time::UnscaledTime();
    // The new parts stamp is not stored on this way out, so the change stays pending: after a
    // check at 5.00 s, a part changing at 5.04 s is looked at on the first frame from about 5.10
    // s. Unscaled time keeps this interval independent of the time scale.
    if (restUnchanged && now - c.hudPartsCheckedAt < kPartsRecheckSeconds) {
        return;
    }
    c.hudPartsCheckedAt = now;
    c.hudChecked = true;
    c.hudViewVersion = c.viewVersion;
    c.hudPanelStamp = stamp;
    c.hudMode = mode;
    c.hudAreasVersion = areasVersion;
    c.hudPanelSize = size;
    c.hudPartsStamp = partsStamp;
    // With no HUD on show nothing can cover the panel, so an earlier fade is undone here.
    if (!hudShown) {
        SetCoveredByHud(false);
        return;
    }
    const eng::Rect onScreen = DrawnScreenRect(*rect, view);
    const std::vector<eng::Rect>& areas = hud->Rects();
    SetCoveredByHud(std::any_of(areas.begin(), areas.end(),
                                [&onScreen](const eng::Rect& area) { return area.Overlaps(onScreen); }));
}

bool InGameFloatingUI::RecheckHudCover() {
    // Clearing hudChecked makes the stored state count as changed, which gets past both early
    // returns, the time limit included. A screen canvas panel, or one without a camera, just gets
    // the last answer back.
    cache_.hudChecked = false;
    KeepClearOfHud();
    return isCoveredByHud;
}

eng::Rect InGameFloatingUI::DrawnScreenRect(const eng::RectTransform& rect, const eng::CameraView& view) {
    // The box starts inside out, so the first corner sets both ends: corners at x 100 and 180 give
    // lo 100 and hi 180. The panel's own rect is always added, so the box is never left in this
    // state.
    eng::Vector2 lo{1e30f, 1e30f};
    eng::Vector2 hi{-1e30f, -1e30f};
    auto cover = [&view, &lo, &hi](const eng::RectTransform& part) {
        eng::Vector3 corners[4];
        part.GetWorldCorners(corners);
        for (const eng::Vector3& corner : corners) {
            const eng::Vector3 p = view.WorldToScreenPoint(corner);
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
        }
    };
    cover(rect);
    eng::ForEachShownRect(rect, eng::kAllShownLevels, cover);
    return eng::Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

void InGameFloatingUI::SetCoveredByHud(bool covered) {
    // This also protects the saved values: covering a panel twice would store the faded alpha of 0
    // as its normal one, and uncovering would then leave it invisible.
    if (covered == isCoveredByHud) {
        return;
    }
    isCoveredByHud = covered;
    Cache& c = cache_;
    eng::CanvasGroup* group = c.group.Get();
    if (covered) {
        // The group is looked up or added only when a panel is first covered, so panels that never
        // meet the HUD get no extra component.
        if (group == nullptr) {
            group = gameObject()->GetComponent<eng::CanvasGroup>();
            if (group == nullptr) {
                group = gameObject()->AddComponent<eng::CanvasGroup>();
            }
            c.group = group;
        }
        // Saved afresh at each covering, so values the owner set in the meantime are the ones that
        // come back.
        c.groupAlpha = group->alpha;
        c.groupBlocksRaycasts = group->blocksRaycasts;
        c.groupInteractable = group->interactable();
        group->alpha = 0.f;
        group->blocksRaycasts = false;
        group->SetInteractable(false);
        return;
    }
    if (group != nullptr) {
        group->alpha = c.groupAlpha;
        group->blocksRaycasts = c.groupBlocksRaycasts;
        group->SetInteractable(c.groupInteractable);
    }
}

void InGameFloatingUI::ApplyFixedCameraScale() {
    if (!isFixCameraScale || !isWorld) {
        return;
    }
    CacheDefaultScale();
    const eng::Camera* camera = MainCamera();
    if (camera == nullptr) {
        return;
    }
    if (!isCachedDefaultCameraOrthographicSize) {
        // A camera not sized yet (0) tells nothing; the next frame tries again.
        if (camera->orthographicSize <= 0.f) {
            return;
        }
        defaultCameraOrthographicSize = camera->orthographicSize;
        isCachedDefaultCameraOrthographicSize = true;
    }
    // Multiplies the default scale rather than the current one, so repeated frames do not add up.
    // With a reference size of 10, a camera at 15 gives 1.5 times the default and one at 6 gives
    // 0.6 times.
    transform()->SetLocalScale(defaultLocalScale * (camera->orthographicSize / defaultCameraOrthographicSize));
}

void InGameFloatingUI::SetChangeDefaultScale(float scale) {
    // Only the stored default changes here; a panel with a fixed camera scale takes it over at its
    // next late frame.
    if (isCachedDefaultScale) {
        defaultLocalScale = {scale, scale, scale};
    }
}

void InGameFloatingUI::Show() {
    // Cleared first so that the next Hide is not taken for a repeated one.
    isHide = false;
    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
    }
    if (eng::Animator* animator = Ani.Get()) {
        animator->Play("Show", 0, 0.f);
    }
}

void InGameFloatingUI::Hide() {
    if (isHide) {
        return;
    }
    isHide = true;
    eng::Animator* animator = Ani.Get();
    if (animator != nullptr) {
        animator->Rebind();
    }
    // activeInHierarchy also covers an active panel under an inactive parent. "Hide" is played
    // only on a panel that is really active, since the switch-off waits for the end of that
    // animation.
    if (animator != nullptr && gameObject()->activeInHierarchy()) {
        animator->Play("Hide", 0, 0.f);
        return;
    }
    gameObject()->SetActive(false);
}

// The callback is taken by value, so the coroutine owns a copy that outlives the caller's while it
// waits.
eng::Routine InGameFloatingUI::WaitOneFrame(std::function<void()> callback) {
    co_await eng::WaitForEndOfFrame();
    if (callback) {
        callback();
    }
}
