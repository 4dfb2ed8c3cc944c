#pragma once

namespace eng {

// Implemented by components that want to know when a renderer on their object starts or stops being
// seen by the main camera (checked once per frame, in the render phase).
class IVisibilityReceiver {
public:
    virtual ~IVisibilityReceiver() = default;
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
};

} // namespace eng
