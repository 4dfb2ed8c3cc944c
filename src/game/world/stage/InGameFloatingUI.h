#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/CameraView.h"
#include "engine/routine/Routine.h"
#include "game/framework/IFloatingUI.h"

#include <functional>

class InGameMode;

namespace eng {
class Animator;
class Camera;
class Canvas;
class CanvasGroup;
class RectTransform;
class Transform;
} // namespace eng

// The base of the world-anchored panels (facility, build and upgrade panels, the chapter bubble, the guide
// pointer, gauges and bubbles of other screens). Init binds the panel to an anchor and places it once: on a
// world canvas at the anchor's position (keeping the panel's own z with IsIgnoreZ), on a screen canvas at the
// anchor's screen point plus TrackingOffset. While TrackingPos is set it follows the anchor every frame.
//
// With isFixCameraScale on a world canvas the panel keeps its size on screen whatever the zoom: the camera's
// orthographic size at Init is the reference, and every late frame scales defaultLocalScale by the current
// size over that reference. A camera of size 0 leaves the scale alone until a later frame finds a real size.
//
// A world panel whose drawn rect (its own with its shown parts) runs into one of the areas of the running mode's
// HUD fades out and stops taking taps until it is clear again: half of it peeking out from under a bar reads as a
// fault. It is looked at again only when the camera's view, the panel's own place or size, one of its shown parts,
// or the HUD's areas changed.
class InGameFloatingUI : public eng::Behaviour, public IFloatingUI {
public:
    // ---- template fields
    eng::Ref<eng::Animator> Ani;
    bool TrackingPos = false;
    eng::Vector3 TrackingOffset;

    // ---- state
    bool isFixCameraScale = false;
    eng::Ref<eng::Transform> FollowTrans;
    // Under the HUD: faded out and not tappable.
    bool isCoveredByHud = false;
    eng::Vector3 defaultLocalScale{1.f, 1.f, 1.f};
    float defaultCameraOrthographicSize = 0.f;
    bool isCachedDefaultScale = false;
    bool isCachedDefaultCameraOrthographicSize = false;
    bool isHide = false;
    bool isWorld = true;
    bool IsIgnoreZ = false;

    void Init(eng::Transform* parent, bool isFixCameraScale, bool isIgnoreZ) override;
    // Places the panel on its anchor once (owners call it after moving the anchor).
    virtual void UpdatePos();
    void SetTrackingPos(bool isTracking) { TrackingPos = isTracking; }
    // Replaces the captured default scale with (scale, scale, scale); before the first capture it does nothing.
    void SetChangeDefaultScale(float scale);
    // Activates the panel and plays "Show" from its start.
    virtual void Show();
    void CB_HideAni() override {}
    // Plays "Hide" (the state hook switches the panel off when it ends); without an animator, or on an
    // inactive panel, switches it off at once. A second Hide before the next Show does nothing.
    void Hide() override;

    // Looks at the HUD's areas now rather than at the next late frame (a panel just placed would otherwise keep
    // the last fade for a frame) and answers whether the panel runs under them.
    bool RecheckHudCover();

    // The camera the panels follow: the running mode's camera controller's camera; null outside a mode.
    static eng::Camera* MainCamera();

    void Serialize(eng::Fields& f) override;

protected:
    // Nothing: the default scale is captured at the first Init. Kept for subclasses that chain it.
    void Awake() override {}
    // Follows the anchor while TrackingPos is set. Subclasses with their own per-frame work call it first.
    void Update() override;
    // The constant on-screen size.
    void LateUpdate() override;
    // Runs callback at the end of the current frame.
    eng::Routine WaitOneFrame(std::function<void()> callback);

private:
    void CacheDefaultScale();
    void ApplyFixedCameraScale();
    // The canvas above and the parent's rect, looked up again only after this panel's own chain of parents
    // changed (a reparent or a move anywhere along it); panels elsewhere moving do not count.
    void RefreshHierarchy();
    // Whether the last placement still stands: the same anchor, unmoved, the panel where it was put, and
    // (on a screen canvas) the same camera view.
    bool PlacedAsBefore(const eng::Transform& anchor, uint64_t anchorStamp) const;
    void RememberPlace(eng::Transform& anchor, uint64_t anchorStamp);
    // The camera's view, made again only when the camera moved or changed.
    const eng::CameraView& ViewOf(const eng::Camera& camera);
    void KeepClearOfHud();
    // What a world panel draws, on screen as the view shows it: its own rect with its shown parts.
    static eng::Rect DrawnScreenRect(const eng::RectTransform& rect, const eng::CameraView& view);
    void SetCoveredByHud(bool covered);

    // A copy (a cloned panel) starts with nothing cached: it has a hierarchy of its own.
    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) { return *this; }

        eng::Ref<eng::Canvas> canvas;
        bool canvasFound = false;
        eng::Ref<eng::RectTransform> parentRect;
        eng::Ref<eng::Transform> parent;
        uint64_t parentStamp = 0;
        bool hierarchyKnown = false;
        eng::Ref<eng::Camera> camera;
        uint64_t cameraStamp = 0;
        eng::Rect pixels;
        float orthographicSize = 0.f;
        float fieldOfView = 0.f;
        float nearClipPlane = 0.f;
        float farClipPlane = 0.f;
        bool orthographic = true;
        eng::CameraView view;
        uint64_t viewVersion = 0;
        // What the last placement was made from, and the panel's stamp right after it.
        bool placed = false;
        eng::Ref<eng::Transform> placedAnchor;
        uint64_t placedAnchorStamp = 0;
        uint64_t placedSelfStamp = 0;
        uint64_t placedViewVersion = 0;
        eng::Vector3 placedOffset;
        bool placedIgnoreZ = false;
        bool placedWorld = true;
        // What the HUD check last looked at.
        bool hudChecked = false;
        uint64_t hudViewVersion = 0;
        uint64_t hudPanelStamp = 0;
        // Whose HUD: each mode has its own areas, counting their versions apart.
        eng::Ref<InGameMode> hudMode;
        uint64_t hudAreasVersion = 0;
        eng::Vector2 hudPanelSize;
        uint64_t hudPartsStamp = 0;
        double hudPartsCheckedAt = -1e9;
        // The group that fades the panel, and what it showed before the HUD covered it.
        eng::Ref<eng::CanvasGroup> group;
        float groupAlpha = 1.f;
        bool groupBlocksRaycasts = true;
        bool groupInteractable = true;
    };
    Cache cache_;
};
