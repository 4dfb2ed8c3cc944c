#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"

#include <functional>

// The controller of a world scene's orthographic camera. For now only the focus glide that other code
// asks for: the camera slides to a point and a size over the focus duration and then reports the end.
// Pans, pinches, bounds and following come with the camera work.
class PanAndZoom : public eng::Behaviour {
public:
    // The controlled camera; the scene's main camera when none is set.
    eng::Ref<eng::Camera> cam;
    // Seconds of a focus glide asked for with no duration of its own.
    float focusMoveDuration = 0.5f;
    // The size saved by the last focus with isbackup, for the way back.
    float backupCamSize = 0.f;

    // Glides to the x and y of pos (the camera keeps its z) and to _focusSize over duration seconds
    // (focusMoveDuration for 0 or less), then runs endCB. A new focus replaces the running one, whose
    // callback then never runs.
    void FocusPosition(eng::Vector3 pos, float _focusSize, bool isbackup, std::function<void()> endCB = {},
                       float duration = 0.f);
    void FocusPositionImmediately(eng::Vector3 pos, float _focusSize);
    // Ends a glide without its callback.
    void StopFocusPosition();
    bool IsFocusing() const { return focusing_; }

    eng::Camera* Camera();

    void Serialize(eng::Fields& f) override;

protected:
    void LateUpdate() override;

private:
    bool focusing_ = false;
    float elapsed_ = 0.f;
    float duration_ = 0.f;
    eng::Vector3 startPos_;
    float startSize_ = 0.f;
    eng::Vector3 targetPos_;
    float targetSize_ = 0.f;
    std::function<void()> onFocusEnd_;
};
