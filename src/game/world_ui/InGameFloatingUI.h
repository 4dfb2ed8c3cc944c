#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/IFloatingUI.h"

namespace eng {
class Animator;
class Transform;
} // namespace eng

// The base of the world-anchored widgets (facility, build, upgrade and chapter panels, gauges, bubbles).
// Init anchors the widget to a transform and places it at once: on a world canvas at the anchor's position
// (keeping its own z with IsIgnoreZ), on a screen canvas at the anchor's screen point plus TrackingOffset.
// With isFixCameraScale on a world canvas it keeps its size on screen whatever the camera's zoom. While
// TrackingPos is set it follows the anchor every frame.
class InGameFloatingUI : public eng::Behaviour, public IFloatingUI {
public:
    // The camera size at which a widget with a fixed camera scale shows at its own scale.
    static constexpr float kReferenceCameraSize = 10.f;

    eng::Ref<eng::Animator> Ani;
    bool TrackingPos = true;
    eng::Vector3 TrackingOffset;
    bool isFixCameraScale = false;
    eng::Ref<eng::Transform> FollowTrans;
    eng::Vector3 defaultLocalScale{1.f, 1.f, 1.f};
    bool isWorld = true;
    bool IsIgnoreZ = false;

    void Init(eng::Transform* parent, bool isFixCameraScale, bool isIgnoreZ) override;
    // Places the widget again.
    void UpdatePos();
    // Activates it and plays "Show".
    virtual void Show();
    // Plays "Hide"; deactivates at once without an animator or when inactive.
    void Hide() override;
    void CB_HideAni() override;
    // The default scale as a factor of the one the template gave.
    void SetChangeDefaultScale(float scale);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    eng::Vector3 cachedScale_{1.f, 1.f, 1.f};
    bool scaleCached_ = false;
};
