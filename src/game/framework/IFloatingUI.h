#pragma once

namespace eng {
class Transform;
}

// A world-anchored widget (progress bars, bubbles, build and upgrade panels).
class IFloatingUI {
public:
    virtual ~IFloatingUI() = default;
    virtual void Init(eng::Transform* parent, bool isFixCameraScale, bool isIgnoreZ) = 0;
    virtual void Hide() = 0;
    // The widget's "Hide" animation has ended.
    virtual void CB_HideAni() = 0;
};
