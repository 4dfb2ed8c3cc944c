/*
 * Turns mouse or touch input into camera pans, zooms and clicks, and runs the camera's scripted
 * moves. Each update reads input, damps the leftover glide speed, moves the camera and then
 * samples its velocity for the next release. The camera step serves one mode at a time: a follow
 * comes before a focus glide, and that before the inertial glide. Starting a follow or a focus
 * clears the flags of the other modes, and they share focusSize, focusDeltaTime and the starting
 * size, so a new move replaces the running one.
 */
#include "game/ui_common/PanAndZoom.h"

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/RenderService.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RaycastResult.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/ClickCallback.h"
#include "game/world/rules/FacilitySystem.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The facility whose opening lets the player pan the idle world.
constexpr int kPanGateFacility = 1;
// Orthographic sizes below this can't be reached by CameraZoom.
constexpr float kMinZoomSize = 5.f;
// Kept strictly inside 0 to 180 degrees, since a perspective projection breaks down at both ends.
constexpr float kMinFieldOfView = 0.1f;
constexpr float kMaxFieldOfView = 179.9f;
// A drag step shorter than this (squared, pixels) is no drag.
constexpr float kMinSwipeSqr = 1e-10f;
// A pinch whose fingers are closer than this has no distance to scale by.
constexpr float kMinPinchDistance = 1.f;
// Tap durations are sums of frame times; this keeps "exactly the limit" a tap despite rounding.
constexpr double kTapTimeSlack = 1e-5;

// Release and glide.
constexpr float kReleaseVelocityFactor = -0.5f;
// The three factors chain: a camera moving at 5 units a second is sampled as 15, stored on release
// as -7.5, and glides at -7.5 * -0.15 = 1.125 units a second. The two minus signs cancel, so the
// glide keeps the camera's direction; changing one sign alone reverses it.
constexpr float kVelocitySampleFactor = 3.f;
constexpr float kGlideFactor = -0.15f;
// The braking builds up to its full strength over the first half second after release (0.5 * 2 =
// 1).
constexpr float kDampRampPerSecond = 2.f;
constexpr float kDampPerSecond = 300.f;
constexpr float kDampFullSpeed = 60.f;
// Below this speed no direction is computed, which avoids dividing by almost nothing.
constexpr float kStillSpeed = 1e-5f;

// The quartic ease-out of focus glides and follows.
float EaseOutQuart(float k) {
    const float m = k - 1.f;
    return 1.f - m * m * m * m;
}

// Braking strength over lost speed: the input is 0 at kDampFullSpeed or faster and 1 at rest, so
// braking is strongest at high speed and the end of a glide fades out gently.
eng::AnimationCurve DampCurve() {
    return eng::AnimationCurve({eng::Keyframe(0.f, 1.f, 0.f, 0.f), eng::Keyframe(0.7f, 0.9f, -0.5f, -0.5f),
                                eng::Keyframe(1.f, 0.01f, -0.85f, -0.85f)});
}

} // namespace

PanAndZoom::PanAndZoom() : autoScrollDampCurve(DampCurve()) {}

// Copies the settings but no running state: hide listeners, callbacks and any focus or follow in
// progress stay with the source. A new setting has to be added here as well as in Serialize, or
// clones lose it.
PanAndZoom::PanAndZoom(const PanAndZoom& other)
    : eng::Behaviour(other), maxDistanceForTap(other.maxDistanceForTap), maxDurationForTap(other.maxDurationForTap),
      useMouse(other.useMouse), mouseScrollSpeed(other.mouseScrollSpeed), enableZoom(other.enableZoom),
      controlCamera(other.controlCamera), cam(other.cam), ignoreUI(other.ignoreUI), useBounds(other.useBounds),
      blur(other.blur), boundMinX(other.boundMinX), boundMaxX(other.boundMaxX), boundMinY(other.boundMinY),
      boundMaxY(other.boundMaxY), focusSize(other.focusSize), focusMoveDuration(other.focusMoveDuration),
      zoomOutSizeDefault(other.zoomOutSizeDefault), allowMove(other.allowMove),
      autoScrollDampCurve(other.autoScrollDampCurve) {}

PanAndZoom::~PanAndZoom() = default;

void PanAndZoom::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("maxDistanceForTap", maxDistanceForTap);
    f.Field("maxDurationForTap", maxDurationForTap);
    f.Field("useMouse", useMouse);
    f.Field("mouseScrollSpeed", mouseScrollSpeed);
    f.Field("enableZoom", enableZoom);
    f.Field("controlCamera", controlCamera);
    f.Field("cam", cam);
    f.Field("ignoreUI", ignoreUI);
    f.Field("useBounds", useBounds);
    f.Field("blur", blur);
    f.Field("boundMinX", boundMinX);
    f.Field("boundMaxX", boundMaxX);
    f.Field("boundMinY", boundMinY);
    f.Field("boundMaxY", boundMaxY);
    f.Field("focusSize", focusSize);
    f.Field("focusMoveDuration", focusMoveDuration);
    f.Field("zoomOutSizeDefault", zoomOutSizeDefault);
}

// Falls back to the main camera when none is set or the stored one is gone, and keeps that choice
// in cam. The result can still be null, so callers check it.
eng::Camera* PanAndZoom::Camera() {
    if (cam.Get() == nullptr) {
        cam = eng::Camera::main();
    }
    return cam.Get();
}

// Returns the id that RemoveClickHideUI takes, or 0 with nothing stored for an empty listener. The
// owner bounds the listener's life: with a null or destroyed owner the entry is dropped at the
// next raise without being called.
int PanAndZoom::AddClickHideUI(eng::Object* owner, std::function<void()> listener) {
    if (!listener) {
        return 0;
    }
    const int id = nextHideId_++;
    clickHideUI_.push_back({id, eng::Ref<eng::Object>(owner), std::move(listener)});
    return id;
}

void PanAndZoom::RemoveClickHideUI(int id) {
    std::erase_if(clickHideUI_, [id](const HideListener& l) { return l.id == id; });
}

// Runs after a click and on each swipe step, so a listener can be called many times during one
// drag and has to tolerate that.
void PanAndZoom::RaiseClickHideUI() {
    std::erase_if(clickHideUI_, [](const HideListener& l) { return l.owner.Get() == nullptr; });
    // A listener may remove itself (or others) while it runs.
    const std::vector<HideListener> listeners = clickHideUI_;
    // Because the round walks a copy, a listener added meanwhile waits for the next raise, and one
    // removed meanwhile still runs if its owner lives.
    for (const HideListener& l : listeners) {
        // Checked again since an earlier listener in this round may have destroyed the owner.
        if (l.owner.Get() != nullptr) {
            l.listener();
        }
    }
}

// ---- life cycle

void PanAndZoom::Awake() {
    // The serialised bounds are offsets from the controller: a boundMinX of -10 with the
    // controller at x = 3 becomes -7.
    defaltCenter_ = transform()->Position();
    // The mode writes absolute bounds later; until then they sit around the controller.
    boundMinX += defaltCenter_.x;
    boundMaxX += defaltCenter_.x;
    boundMinY += defaltCenter_.y;
    boundMaxY += defaltCenter_.y;
}

void PanAndZoom::Start() {
    canUseMouse = eng::Input::mousePresent();
    if (eng::Camera* camera = Camera()) {
        // Both zoom limits start at the camera's initial size; they must be set before SetFixX,
        // which lowers zoomOutMax from there.
        zoomInMax = camera->orthographicSize;
        zoomOutMax = camera->orthographicSize;
        // Gives the first velocity sample a real starting point instead of a jump from wherever
        // the field stood.
        posLastFrame = camera->transform()->Position();
    }
    SetFixX();
}

void PanAndZoom::Update() {
    // A desktop whose mouse had not reported yet when the scene started still gets the mouse path.
    if (!canUseMouse && eng::Input::mousePresent()) {
        canUseMouse = true;
    }
    if (useMouse && canUseMouse) {
        UpdateWithMouse();
    } else {
        UpdateWithTouch();
    }
    // The order matters: a release in the input step sets the glide speed, damping then clears
    // moving if that speed is zero, the camera moves, and the sample comes last so that it
    // includes all of this frame's movement.
    DampInertia();
    CameraInBounds();
    SampleVelocity();
}

// ---- input

void PanAndZoom::StartTouch(eng::Vector2 position) {
    touch0StartPosition = position;
    touch0LastPosition = position;
    touch0StartTime = eng::Time::TimeSinceStart();
    moving = false;
    isTouching_ = true;
}

// Both limits are inclusive. The distance is measured straight from the start point, not along the
// path, so a quick drag that returns to its start still counts as a tap.
bool PanAndZoom::IsTap(eng::Vector2 position) const {
    const double held = eng::Time::TimeSinceStart() - touch0StartTime;
    const float travelled = (position - touch0StartPosition).Magnitude();
    return held <= static_cast<double>(maxDurationForTap) + kTapTimeSlack && travelled <= maxDistanceForTap;
}

// The callback runs while isTouching_ is still true. Releasing also turns cameraControlEnabled
// back on, so switching it off lasts no longer than the current touch.
void PanAndZoom::EndTouch(eng::Vector2 position) {
    if (onEndTouch) {
        onEndTouch(position);
    }
    isTouching_ = false;
    cameraControlEnabled = true;
    CheckMoveTarget(position, true);
}

void PanAndZoom::UpdateWithMouse() {
    const eng::Vector3 mouse = eng::Input::mousePosition();
    const eng::Vector2 pointer{mouse.x, mouse.y};
    if (eng::Input::GetMouseButtonDown(0)) {
        if (IsTouchFollowEnd && follow) {
            EndFollow();
        }
        // While a focus glide runs, or over UI, the press is not taken; isTouching_ then stays as
        // it was and StartTouch records nothing. ignoreUI bypasses both conditions.
        if (ignoreUI || (!focusing && !IsPointerOverUIObject(pointer))) {
            StartTouch(pointer);
            if (onStartTouch) {
                onStartTouch(pointer);
            }
        }
    } else if (eng::Input::GetMouseButton(0) && isTouching_) {
        const eng::Vector2 delta = pointer - touch0LastPosition;
        touch0LastPosition = pointer;
        if (delta.SqrMagnitude() >= kMinSwipeSqr) {
            OnSwipe(delta);
            RaiseClickHideUI();
        }
    }
    // Separate from the chain above, so a press and release reported in the same frame still make
    // a click.
    if (eng::Input::GetMouseButtonUp(0) && isTouching_) {
        // The click is handled before EndTouch, which clears the touch and starts the glide.
        if (IsTap(pointer)) {
            OnClick(pointer);
        }
        EndTouch(pointer);
    }
    const float scroll = eng::Input::mouseScrollDelta().y;
    // A scroll speed of 0 or less has no zoom step to give.
    if (scroll != 0.f && enableZoom && !TouchLocked() && mouseScrollSpeed > 0.f) {
        // The wheel is passed on as a pinch from distance 1. With a speed of 2, scrolling down
        // gives 1 / 0.5 = 2 and doubles the view size, and scrolling up gives 1 / 2 and halves it,
        // before the limits apply.
        OnPinch(pointer, 1.f, scroll < 0.f ? 1.f / mouseScrollSpeed : mouseScrollSpeed);
    }
}

void PanAndZoom::UpdateWithTouch() {
    const std::vector<eng::Touch>& touches = eng::Input::touches();
    // Exactly two fingers pinch and exactly one drags or taps; with none, or three and more,
    // nothing happens.
    if (touches.size() == 2) {
        const eng::Touch& t0 = touches[0];
        const eng::Touch& t1 = touches[1];
        if (t0.phase == eng::TouchPhase::Ended || t1.phase == eng::TouchPhase::Ended) {
            return;
        }
        isTouching_ = true;
        // Subtracting each finger's delta gives last frame's positions, so no pinch state has to
        // be kept between frames. Fingers going from 100 to 200 pixels apart give a ratio of 0.5,
        // which zooms in.
        const float oldDistance = ((t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition)).Magnitude();
        const float newDistance = (t0.position - t1.position).Magnitude();
        // Fingers on the same pixel give no ratio to zoom by.
        if (oldDistance < kMinPinchDistance || newDistance < kMinPinchDistance) {
            return;
        }
        if (oldDistance != newDistance && enableZoom && !TouchLocked()) {
            OnPinch((t0.position + t1.position) * 0.5f, oldDistance, newDistance, t0.deltaPosition);
        }
        return;
    }
    if (touches.size() != 1) {
        return;
    }
    const eng::Touch& touch = touches[0];
    switch (touch.phase) {
    case eng::TouchPhase::Began:
        if (ignoreUI || (!focusing && !IsPointerOverUIObject(touch.position))) {
            StartTouch(touch.position);
        }
        if (IsTouchFollowEnd && follow) {
            EndFollow();
        }
        break;
    case eng::TouchPhase::Moved:
        touch0LastPosition = touch.position;
        // isTouching_ is false when the touch began on UI and was refused, so such a drag doesn't
        // move the world.
        if (touch.deltaPosition.SqrMagnitude() >= kMinSwipeSqr && isTouching_) {
            OnSwipe(touch.deltaPosition);
            RaiseClickHideUI();
        }
        break;
    case eng::TouchPhase::Ended:
        if (isTouching_ && IsTap(touch.position)) {
            OnClick(touch.position);
        }
        EndTouch(touch.position);
        break;
    case eng::TouchPhase::Stationary:
    case eng::TouchPhase::Canceled:
        break;
    }
}

// ---- gestures

bool PanAndZoom::IsBattleCameraUnrestricted() const {
    GameRoot& root = Root();
    return root.BattleSystem().IsBattleScene;
}

// Outside battle, panning also needs allowMove and the gate facility to be open, unless the root's
// flag stands in for the facility.
bool PanAndZoom::PanAllowed() const {
    if (!allowMove || IsBattleCameraUnrestricted()) {
        return false;
    }
    GameRoot& root = Root();
    return (root.FacilitySystem().IsOpenFacility(kPanGateFacility) || root.IsIOS_IAP_Review);
}

// Read by the wheel and the two-finger zoom before they call OnPinch.
bool PanAndZoom::TouchLocked() const {
    GameRoot& root = Root();
    return root.TutorialSystem().IsTouchLocked;
}

// Returns the zero vector when there is no camera, so a caller that can't accept that point has to
// check Camera() itself.
eng::Vector3 PanAndZoom::ScreenToWorld(eng::Vector2 screen) {
    eng::Camera* camera = Camera();
    return camera != nullptr ? camera->ScreenToWorldPoint({screen.x, screen.y, 0.f}) : eng::Vector3{};
}

// Reads 0 by 0 without a render service. Screen centre and corner then coincide, and the half
// extents derived from them are 0.
eng::Vector2 PanAndZoom::ScreenSize() const {
    eng::RenderService* render = eng::RenderService::Current();
    const eng::Vector2Int size = render != nullptr ? render->ScreenSize() : eng::Vector2Int{0, 0};
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

void PanAndZoom::OnSwipe(eng::Vector2 delta) {
    if (!PanAllowed()) {
        return;
    }
    // A new drag cancels the glide of the previous one.
    moving = false;
    if (onSwipe) {
        onSwipe(delta);
    }
    // The callback above has already run, so listeners hear of the swipe even when this class
    // doesn't steer the camera.
    if (!controlCamera || !cameraControlEnabled) {
        return;
    }
    eng::Camera* camera = Camera();
    if (camera == nullptr) {
        return;
    }
    // The world point under the finger stays under the finger.
    const eng::Vector3 step = ScreenToWorld(delta) - ScreenToWorld({0.f, 0.f});
    eng::Transform* t = camera->transform();
    const eng::Vector3 at = t->Position();
    t->SetPosition({at.x - step.x, at.y - step.y, at.z});
}

void PanAndZoom::OnPinch(eng::Vector2 centre, float oldDistance, float newDistance, eng::Vector2 /*touchDelta*/) {
    if (!enableZoom || !allowMove || IsBattleCameraUnrestricted()) {
        return;
    }
    const float ratio = oldDistance / newDistance;
    // Written as a negation so that NaN fails too; a new distance of 0 gives infinity or NaN and
    // is dropped here.
    if (!(ratio > 0.f) || !std::isfinite(ratio)) {
        return;
    }
    moving = false;
    if (onPinch) {
        onPinch(oldDistance, newDistance);
    }
    if (!controlCamera || !cameraControlEnabled) {
        return;
    }
    eng::Camera* camera = Camera();
    if (camera == nullptr) {
        return;
    }
    // A perspective camera scales its field of view and is not re-centred on the pinch point.
    if (!camera->orthographic) {
        camera->fieldOfView = std::clamp(camera->fieldOfView * ratio, kMinFieldOfView, kMaxFieldOfView);
        return;
    }
    // Must be read before the size changes. If the point under the fingers was x = 8 and reads 4
    // after zooming, the camera moves by +4 and the point is 8 again.
    const eng::Vector3 before = ScreenToWorld(centre);
    const float size = camera->orthographicSize;
    const float target = std::max(zoomInMax, size * ratio);
    // At the widest view a widening pinch changes nothing, not even the position.
    if (!(target < zoomOutMax || size < zoomOutMax)) {
        return;
    }
    // The upper limit is raised to at least zoomInMax, because std::clamp is undefined when its
    // limits cross, which happens once SetFixX has lowered zoomOutMax below zoomInMax.
    camera->orthographicSize = std::clamp(target, zoomInMax, std::max(zoomInMax, zoomOutMax));
    const eng::Vector3 after = ScreenToWorld(centre);
    eng::Transform* t = camera->transform();
    const eng::Vector3 at = t->Position();
    t->SetPosition({at.x - (after.x - before.x), at.y - (after.y - before.y), at.z});
}

void PanAndZoom::OnClick(eng::Vector2 position) {
    if (IsTouchFollowEnd && follow) {
        EndFollow();
    }
    // World objects get no click during a focus glide, under UI or with ignoreUI set. The relay
    // has to sit on the same object as the collider.
    if (!ignoreUI && !focusing && !IsPointerOverUIObject(position)) {
        if (eng::Collider2D* hit = ColliderAt(position)) {
            eng::GameObject* object = hit->gameObject();
            if (ClickCallback* relay = object->GetComponent<ClickCallback>()) {
                relay->Click(object->Tag(), position);
            }
        }
    }
    RaiseClickHideUI();
}

eng::Collider2D* PanAndZoom::ColliderAt(eng::Vector2 screenPosition) {
    if (Camera() == nullptr) {
        return nullptr;
    }
    const eng::Vector3 world = ScreenToWorld(screenPosition);
    return eng::Physics2D::OverlapPoint({world.x, world.y});
}

bool PanAndZoom::IsClickInGameObject(eng::Vector2 screenPosition) {
    eng::Collider2D* hit = ColliderAt(screenPosition);
    return hit != nullptr && hit->gameObject()->CompareTag("Facility");
}

// Without an event system nothing counts as UI, so touches reach the world. The hit list is a
// member that is reused between calls.
bool PanAndZoom::IsPointerOverUIObject(eng::Vector2 screenPosition) {
    eng::EventSystem* events = eng::EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    uiHits_.clear();
    events->RaycastAll(screenPosition, uiHits_);
    return !uiHits_.empty();
}

// Starts the glide from the velocity sampled at the end of the previous frame, since this frame's
// sample is taken after input.
void PanAndZoom::CheckMoveTarget(eng::Vector2 /*input*/, bool /*touch*/) {
    timeRealDragStop = eng::Time::RealtimeSinceStartup();
    moving = true;
    cameraScrollVelocity = camVelocity * kReleaseVelocityFactor;
}

// ---- per frame

float PanAndZoom::EvaluateAutoScrollDampCurve(float t) const {
    return autoScrollDampCurve.Length() == 0 ? 1.f : autoScrollDampCurve.Evaluate(t);
}

void PanAndZoom::DampInertia() {
    eng::Vector3& v = cameraScrollVelocity;
    if (!(v.SqrMagnitude() > std::numeric_limits<float>::denorm_min())) {
        moving = false;
        return;
    }
    const float dt = eng::Time::DeltaTime();
    const float ramp = std::clamp(
        static_cast<float>(eng::Time::RealtimeSinceStartup() - timeRealDragStop) * kDampRampPerSecond, 0.f, 1.f);
    const float speed = v.Magnitude();
    const eng::Vector3 dir = speed > kStillSpeed ? v / speed : eng::Vector3{};
    // Example at speed 18 with the ramp complete: 1 - 18 / 60 = 0.7, where the default curve gives
    // 0.9. A 0.02 second frame then removes 300 * 0.02 * 0.9 = 5.4, leaving 12.6.
    const float k = EvaluateAutoScrollDampCurve(std::clamp(1.f - speed / kDampFullSpeed, 0.f, 1.f));
    const eng::Vector3 dv = dir * (ramp * kDampPerSecond * dt * k);
    // Stops at zero instead of overshooting, which would send the glide backwards.
    if (dv.SqrMagnitude() < v.SqrMagnitude()) {
        v = v - dv;
    } else {
        v = {};
    }
}

void PanAndZoom::CameraInBounds() {
    eng::Camera* camera = Camera();
    // This check must precede the follow branch, which dereferences followTrans.
    if (follow && followTrans.Get() == nullptr) {
        // The followed object is gone: there is nothing left to follow.
        EndFollow();
    }
    if (follow && camera != nullptr) {
        const float s0 = focusOriginCameraSize;
        const float q = focusMoveDuration > 0.f ? EaseOutQuart(focusDeltaTime / focusMoveDuration) : 1.f;
        camera->orthographicSize = s0 + (focusSize - s0) * std::clamp(q, 0.f, 1.f);
        const eng::Vector3 target = followTrans->Position();
        float x = target.x;
        float y = target.y;
        // The x position is pinned to 0, so the camera tracks the object vertically.
        if (followType == FollowType::OnlyY) {
            x = 0.f;
        } else if (followType == FollowType::MinMax && !IsBattleCameraUnrestricted()) {
            float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
            GetCameraMoveRange(minX, maxX, minY, maxY);
            x = std::clamp(x, minX, std::max(minX, maxX));
            y = std::clamp(y, minY, std::max(minY, maxY));
        }
        // The position jumps to the object at once; the size alone eases. This branch returns
        // before ClampToBounds, so the bounds apply here through MinMax alone.
        eng::Transform* t = camera->transform();
        t->SetPosition({x, y, t->Position().z});
        if (focusDeltaTime < focusMoveDuration) {
            focusDeltaTime += eng::Time::DeltaTime();
        } else {
            // Sets the exact size, covering the last step's overshoot, where the easing has passed
            // its peak and dips below 1.
            camera->orthographicSize = focusSize;
        }
        return;
    }
    if (focusing && camera != nullptr) {
        if (focusDeltaTime >= curFocusDuration) {
            // Cleared before the callback runs, so a focus started from inside it isn't switched
            // off again.
            focusing = false;
            camera->orthographicSize = focusSize;
            // Taken out first: the callback may start the next focus with a callback of its own.
            std::function<void()> end = std::move(OnFoucusEnd);
            OnFoucusEnd = nullptr;
            if (end) {
                end();
            }
            return;
        }
        moving = false;
        const float t = std::clamp(EaseOutQuart(focusDeltaTime / curFocusDuration), 0.f, 1.f);
        eng::Transform* tr = camera->transform();
        tr->SetPosition({focusOriginPos.x + (focusTargetPos.x - focusOriginPos.x) * t,
                         focusOriginPos.y + (focusTargetPos.y - focusOriginPos.y) * t, tr->Position().z});
        camera->orthographicSize = focusOriginCameraSize + (focusSize - focusOriginCameraSize) * t;
        focusDeltaTime += eng::Time::DeltaTime();
        ClampToBounds();
        return;
    }
    if (moving && camera != nullptr) {
        // Entering battle during a glide ends it and drops its speed, so it can't resume later.
        if (IsBattleCameraUnrestricted()) {
            moving = false;
            cameraScrollVelocity = {};
        } else {
            const float dt = eng::Time::DeltaTime();
            const eng::Vector2 step{cameraScrollVelocity.x * dt * kGlideFactor,
                                    cameraScrollVelocity.y * dt * kGlideFactor};
            eng::Transform* t = camera->transform();
            const eng::Vector3 at = t->Position();
            t->SetPosition({at.x + step.x, at.y + step.y, at.z});
            // A glide reports its steps in world units, whereas a finger swipe reports pixels.
            if (onSwipe) {
                onSwipe(step);
            }
        }
    }
    ClampToBounds();
}

void PanAndZoom::ClampToBounds() {
    eng::Camera* camera = cam.Get();
    if (!controlCamera || !useBounds || IsBattleCameraUnrestricted() || camera == nullptr || !camera->orthographic) {
        return;
    }
    float minX = 0.f, maxX = 0.f, minY = 0.f, maxY = 0.f;
    GetCameraMoveRange(minX, maxX, minY, maxY);
    eng::Transform* t = camera->transform();
    const eng::Vector3 at = t->Position();
    const float x = std::clamp(at.x, minX, maxX);
    const float y = std::clamp(at.y, minY, maxY);
    // Writes the transform just when the clamp changed something.
    if (x != at.x || y != at.y) {
        t->SetPosition({x, y, at.z});
    }
}

// Measures whatever moved the camera since the last frame, including focus, follow and outside
// code.
void PanAndZoom::SampleVelocity() {
    eng::Camera* camera = cam.Get();
    if (camera == nullptr) {
        return;
    }
    const eng::Vector3 at = camera->transform()->Position();
    const float dt = eng::Time::DeltaTime();
    // A frame without time (time scale 0) has no velocity to measure: the last one stands.
    if (dt > 0.f) {
        camVelocity = (at - posLastFrame) * (kVelocitySampleFactor / dt);
    }
    posLastFrame = at;
}

// ---- camera moves for other code

void PanAndZoom::FocusPosition(eng::Vector3 pos, float _focusSize, bool isbackup, std::function<void()> endCB,
                               float duration) {
    // Without a camera the request is dropped whole: nothing is stored and endCB is not called.
    eng::Camera* camera = Camera();
    if (camera == nullptr) {
        return;
    }
    focusing = true;
    moving = false;
    follow = false;
    focusOriginPos = camera->transform()->Position();
    focusTargetPos = {pos.x, pos.y, focusOriginPos.z};
    focusOriginCameraSize = camera->orthographicSize;
    focusDeltaTime = 0.f;
    // A zero, negative or non-finite duration selects the default one.
    curFocusDuration = duration > 0.f && std::isfinite(duration) ? duration : focusMoveDuration;
    focusSize = _focusSize;
    // Replaces a callback still waiting from an earlier focus without calling it.
    OnFoucusEnd = std::move(endCB);
    if (isbackup) {
        // Remembers the size before this focus so that FocusOutBackup can return to it.
        backupCamSize = camera->orthographicSize;
    }
}

// Leaves the modes alone: a follow or focus glide in progress overwrites this on the next update,
// so stop it first if the jump is to last.
void PanAndZoom::FocusPositionImmediately(eng::Vector3 pos, float _focusSize) {
    if (eng::Camera* camera = Camera()) {
        camera->orthographicSize = _focusSize;
        eng::Transform* t = camera->transform();
        t->SetPosition({pos.x, pos.y, t->Position().z});
    }
}

// Freezes the camera where it is and discards the end callback uncalled.
void PanAndZoom::StopFocusPosition() {
    focusing = false;
    moving = false;
    follow = false;
    focusDeltaTime = 0.f;
    OnFoucusEnd = nullptr;
}

// A null transform ends the follow at the next camera step. With no camera yet, the starting size
// equals the target, so no easing takes place.
void PanAndZoom::FollowCameraPos(eng::Transform* worldTrans, float _focusSize, FollowType _followType) {
    eng::Camera* camera = Camera();
    follow = true;
    focusing = false;
    moving = false;
    followTrans = worldTrans;
    followType = _followType;
    focusSize = _focusSize;
    focusDeltaTime = 0.f;
    focusOriginCameraSize = camera != nullptr ? camera->orthographicSize : _focusSize;
}

// Clears IsTouchFollowEnd too, so a caller that wants the next follow to end on touch has to set
// it again.
void PanAndZoom::EndFollow() {
    follow = false;
    IsTouchFollowEnd = false;
}

void PanAndZoom::StartZoomGlide(float targetSize) {
    eng::Camera* camera = Camera();
    if (camera == nullptr) {
        return;
    }
    focusing = true;
    moving = false;
    follow = false;
    focusOriginPos = camera->transform()->Position();
    // Start and target are the same point, so this glide changes the size; the bounds may still
    // push the camera inwards as the view widens.
    focusTargetPos = focusOriginPos;
    focusOriginCameraSize = camera->orthographicSize;
    focusSize = targetSize;
    focusDeltaTime = 0.f;
    curFocusDuration = focusMoveDuration;
}

void PanAndZoom::FocusOrigin() {
    StartZoomGlide(zoomOutSizeDefault);
}

void PanAndZoom::FocusOut() {
    StartZoomGlide(zoomInMax);
}

// Needs an earlier FocusPosition with isbackup set, which is what records backupCamSize.
void PanAndZoom::FocusOutBackup() {
    StartZoomGlide(backupCamSize);
}

bool PanAndZoom::IsZoomOutOver() {
    eng::Camera* camera = Camera();
    return camera != nullptr && camera->orthographicSize > zoomInMax;
}

// Can lower zoomOutMax but not raise it: after the bounds grow, set zoomOutMax anew before
// calling. The half width comes from the current camera, so its size matters at the time of the
// call.
void PanAndZoom::SetFixX() {
    eng::Camera* camera = Camera();
    if (camera == nullptr) {
        return;
    }
    const eng::Vector2 screen = ScreenSize();
    const eng::Vector3 centre = ScreenToWorld({screen.x * 0.5f, screen.y * 0.5f});
    const eng::Vector3 corner = ScreenToWorld({0.f, 0.f});
    const float hw = centre.x - corner.x;
    if (boundMaxX > boundMinX) {
        zoomOutMax = std::min(zoomOutMax, (hw + (boundMaxX - boundMinX)) * 0.5f);
    }
    const float hh = (boundMaxY + std::fabs(boundMinY)) * 0.5f;
    zoomOutMax = std::min(zoomOutMax, hh);
}

void PanAndZoom::CameraZoom(eng::Vector3 /*centre*/, float zoomSize) {
    if (!controlCamera || !cameraControlEnabled) {
        return;
    }
    eng::Camera* camera = Camera();
    if (camera == nullptr) {
        return;
    }
    if (camera->orthographic) {
        const float size = std::max(zoomSize, kMinZoomSize);
        // Too small a size is raised to the minimum, but one at or above zoomOutMax is ignored,
        // not clamped: with a limit of 12, asking for 3 gives 5 and asking for 15 changes nothing.
        if (size < zoomOutMax) {
            camera->orthographicSize = size;
        }
    } else {
        camera->fieldOfView = std::clamp(zoomSize, kMinFieldOfView, kMaxFieldOfView);
    }
}

// Shrinks the bounds by half the visible area, so the view's edges rather than its centre stay
// inside. Bounds of -10 to 10 with a half width of 4 allow -6 to 6.
void PanAndZoom::GetCameraMoveRange(float& minX, float& maxX, float& minY, float& maxY) {
    const eng::Vector2 screen = ScreenSize();
    const eng::Vector3 centre = ScreenToWorld({screen.x * 0.5f, screen.y * 0.5f});
    const eng::Vector3 corner = ScreenToWorld({0.f, 0.f});
    const float hw = centre.x - corner.x;
    const float hh = centre.y - corner.y;
    minX = boundMinX + hw;
    maxX = boundMaxX - hw;
    // A view wider than the bounds crosses the limits (half width 12 gives 2 and -2), so both
    // become the middle. Callers rely on min not exceeding max when they clamp.
    if (maxX < minX) {
        minX = maxX = (boundMinX + boundMaxX) * 0.5f;
    }
    minY = boundMinY + hh;
    maxY = boundMaxY - hh;
    if (maxY < minY) {
        minY = maxY = (boundMinY + boundMaxY) * 0.5f;
    }
}

eng::Vector2 PanAndZoom::RandomPointInBounds() const {
    // Insets the sides by a tenth and the top and bottom by a fifth: x bounds of -10 to 10 give -8
    // to 8, and y bounds of -5 to 5 give -3 to 3.
    const float m = 0.1f * (std::fabs(boundMinX) + std::fabs(boundMaxX));
    const float n = 0.2f * (std::fabs(boundMinY) + std::fabs(boundMaxY));
    return {eng::Random::Range(boundMinX + m, boundMaxX - m), eng::Random::Range(boundMinY + n, boundMaxY - n)};
}

// Returns a picture the caller owns, or null without a render service or camera.
std::unique_ptr<eng::Texture2D> PanAndZoom::TakeScreenShot(bool _blur) {
    eng::RenderService* render = eng::RenderService::Current();
    eng::Camera* camera = Camera();
    if (render == nullptr || camera == nullptr) {
        return nullptr;
    }
    // The blur component is on just for this render and is left off afterwards, even if it was on
    // before.
    eng::Behaviour* blurEffect = _blur ? blur.Get() : nullptr;
    if (blurEffect != nullptr) {
        blurEffect->SetEnabled(true);
    }
    eng::Vector2Int size = render->ScreenSize();
    // A quarter of each side leaves a sixteenth of the pixels: 1920 by 1080 becomes 480 by 270.
    // This follows the argument, even when no blur component is set.
    if (_blur) {
        size.x /= 4;
        size.y /= 4;
    }
    std::unique_ptr<eng::Texture2D> shot = render->RenderToTexture(render->RenderCamera(*camera, size.x, size.y));
    if (blurEffect != nullptr) {
        blurEffect->SetEnabled(false);
    }
    return shot;
}
