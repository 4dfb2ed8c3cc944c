#pragma once

#include "engine/base/AnimationCurve.h"
#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {
class Collider2D;
class Texture2D;
class Transform;
struct RaycastResult;
} // namespace eng

// The controller of a world scene's orthographic camera: one-finger drags (or the held left button) pan
// with a damped glide after release, pinches (or the wheel) zoom about the gesture centre within limits,
// short presses tap the world object under them, the view stays inside world bounds, and other code runs
// focus glides, jumps, zoom-only moves and follows. Positions the gesture events carry are screen pixels;
// camera positions, bounds and sizes are world units, "size" being the orthographic size.
class PanAndZoom : public eng::Behaviour {
public:
    enum class FollowType : int { All = 0, OnlyY = 1, MinMax = 2 };

    PanAndZoom();
    PanAndZoom(const PanAndZoom& other);
    ~PanAndZoom() override;

    // ---- settings (the scene's camera object sets them)
    float maxDistanceForTap = 60.f;
    float maxDurationForTap = 0.4f;
    bool useMouse = true;
    float mouseScrollSpeed = 2.f;
    bool enableZoom = true;
    bool controlCamera = true;
    eng::Ref<eng::Camera> cam;
    bool ignoreUI = false;
    bool useBounds = false;
    // A full-screen blur switched on only while a blurred screenshot is taken.
    eng::Ref<eng::Behaviour> blur;
    float boundMinX = -150.f;
    float boundMaxX = 150.f;
    float boundMinY = -150.f;
    float boundMaxY = 150.f;
    float focusSize = 15.f;
    float focusMoveDuration = 2.f;
    float zoomOutSizeDefault = 20.f;
    // Closest and widest view the player can zoom to; the camera's size when the controller first updates.
    float zoomInMax = 0.f;
    float zoomOutMax = 0.f;
    bool allowMove = true;

    // ---- events
    std::function<void(eng::Vector2)> onStartTouch;
    std::function<void(eng::Vector2)> onEndTouch;
    std::function<void(eng::Vector2)> onSwipe;
    std::function<void(float, float)> onPinch;
    // Runs once when a focus glide finishes.
    std::function<void()> OnFoucusEnd;
    // Told after every drag step and every tap (world widgets hide then). A listener lives as long as its
    // owner; the id removes it sooner.
    int AddClickHideUI(eng::Object* owner, std::function<void()> listener);
    void RemoveClickHideUI(int id);

    // ---- state
    bool follow = false;
    bool IsTouchFollowEnd = false;
    eng::Ref<eng::Transform> followTrans;
    FollowType followType = FollowType::All;
    bool focusing = false;
    bool moving = false;
    eng::Vector3 focusTargetPos;
    eng::Vector3 focusOriginPos;
    float focusOriginCameraSize = 0.f;
    float focusDeltaTime = 0.f;
    float curFocusDuration = 0.f;
    eng::Vector2 touch0StartPosition;
    eng::Vector2 touch0LastPosition;
    double touch0StartTime = 0.0;
    bool cameraControlEnabled = true;
    bool canUseMouse = false;
    double timeRealDragStop = 0.0;
    eng::Vector3 cameraScrollVelocity;
    eng::AnimationCurve autoScrollDampCurve;
    eng::Vector3 camVelocity;
    eng::Vector3 posLastFrame;
    float backupCamSize = 0.f;

    eng::Vector2 touchPosition() const { return touch0LastPosition; }
    bool isTouching() const { return isTouching_; }
    bool IsFocusing() const { return focusing; }
    bool IsZoomOutOver();
    eng::Vector3 DefaltCenter() const { return defaltCenter_; }

    // ---- camera moves for other code
    void FocusPosition(eng::Vector3 pos, float _focusSize, bool isbackup, std::function<void()> endCB = {},
                       float duration = 0.f);
    void FocusPositionImmediately(eng::Vector3 pos, float _focusSize);
    void StopFocusPosition();
    void FollowCameraPos(eng::Transform* worldTrans, float _focusSize, FollowType _followType);
    void EndFollow();
    void FocusOrigin();
    void FocusOut();
    void FocusOutBackup();
    void CancelCamera() { cameraControlEnabled = false; }
    void SetAllowMove(bool allow) { allowMove = allow; }
    void SetFixX();
    void CameraZoom(eng::Vector3 centre, float zoomSize);
    void GetCameraMoveRange(float& minX, float& maxX, float& minY, float& maxY);
    eng::Vector2 RandomPointInBounds() const;
    bool IsPointerOverUIObject(eng::Vector2 screenPosition);
    bool IsClickInGameObject(eng::Vector2 screenPosition);
    bool IsBattleCameraUnrestricted() const;
    // The camera's view now, screen-sized (a quarter of each side with _blur); the caller owns it.
    std::unique_ptr<eng::Texture2D> TakeScreenShot(bool _blur);
    float EvaluateAutoScrollDampCurve(float t) const;

    // ---- gesture steps
    void OnSwipe(eng::Vector2 delta);
    void OnPinch(eng::Vector2 centre, float oldDistance, float newDistance, eng::Vector2 touchDelta = {});
    void OnClick(eng::Vector2 position);
    void CheckMoveTarget(eng::Vector2 input = {}, bool touch = false);

    // The controlled camera; the scene's main camera (kept from then on) when none is set.
    eng::Camera* Camera();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void UpdateWithMouse();
    void UpdateWithTouch();
    void StartTouch(eng::Vector2 position);
    void EndTouch(eng::Vector2 position);
    bool IsTap(eng::Vector2 position) const;
    void DampInertia();
    void CameraInBounds();
    void ClampToBounds();
    void SampleVelocity();
    void StartZoomGlide(float targetSize);
    void RaiseClickHideUI();
    bool PanAllowed() const;
    bool TouchLocked() const;
    // The first 2D collider under a screen point, or null.
    eng::Collider2D* ColliderAt(eng::Vector2 screenPosition);
    // The world point under a screen point, at depth 0.
    eng::Vector3 ScreenToWorld(eng::Vector2 screen);
    eng::Vector2 ScreenSize() const;

    struct HideListener {
        int id;
        eng::Ref<eng::Object> owner;
        std::function<void()> listener;
    };

    bool isTouching_ = false;
    eng::Vector3 defaltCenter_;
    std::vector<HideListener> clickHideUI_;
    int nextHideId_ = 1;
    // Reused for every UI test at a press or tap.
    std::vector<eng::RaycastResult> uiHits_;
};
