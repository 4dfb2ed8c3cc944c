#include "game/ui_common/PanAndZoom.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include <cmath>
#include <utility>

eng::Camera* PanAndZoom::Camera() {
    if (cam.Get() == nullptr) {
        cam = eng::Ref<eng::Camera>(eng::Camera::main());
    }
    return cam.Get();
}

void PanAndZoom::FocusPosition(eng::Vector3 pos, float _focusSize, bool isbackup, std::function<void()> endCB,
                               float duration) {
    eng::Camera* camera = Camera();
    if (camera == nullptr) {
        return;
    }
    focusing_ = true;
    elapsed_ = 0.f;
    duration_ = duration > 0.f && std::isfinite(duration) ? duration : focusMoveDuration;
    startPos_ = camera->transform()->Position();
    startSize_ = camera->orthographicSize;
    targetPos_ = {pos.x, pos.y, startPos_.z};
    targetSize_ = _focusSize;
    onFocusEnd_ = std::move(endCB);
    if (isbackup) {
        backupCamSize = camera->orthographicSize;
    }
}

void PanAndZoom::FocusPositionImmediately(eng::Vector3 pos, float _focusSize) {
    if (eng::Camera* camera = Camera()) {
        camera->orthographicSize = _focusSize;
        const eng::Vector3 at = camera->transform()->Position();
        camera->transform()->SetPosition({pos.x, pos.y, at.z});
    }
}

void PanAndZoom::StopFocusPosition() {
    focusing_ = false;
    elapsed_ = 0.f;
    onFocusEnd_ = nullptr;
}

void PanAndZoom::LateUpdate() {
    if (!focusing_) {
        return;
    }
    eng::Camera* camera = Camera();
    if (camera == nullptr) {
        StopFocusPosition();
        return;
    }
    elapsed_ += eng::Time::DeltaTime();
    const float t = duration_ > 0.f ? std::min(elapsed_ / duration_, 1.f) : 1.f;
    camera->transform()->SetPosition(startPos_ + (targetPos_ - startPos_) * t);
    camera->orthographicSize = startSize_ + (targetSize_ - startSize_) * t;
    if (t >= 1.f) {
        focusing_ = false;
        // Moved out first: the callback may start the next focus.
        std::function<void()> end = std::move(onFocusEnd_);
        onFocusEnd_ = nullptr;
        if (end) {
            end();
        }
    }
}

void PanAndZoom::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("cam", cam);
    f.Field("focusMoveDuration", focusMoveDuration);
}
