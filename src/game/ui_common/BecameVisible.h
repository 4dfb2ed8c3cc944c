#pragma once

#include "engine/core/Behaviour.h"
#include "engine/render/IVisibilityReceiver.h"

#include <functional>

// Tells its callback when a camera starts (true) or stops (false) seeing its object's renderer.
class BecameVisible : public eng::Behaviour, public eng::IVisibilityReceiver {
public:
    std::function<void(bool)> cb_BecameVisible;

    void OnBecame(std::function<void(bool)> callback) { cb_BecameVisible = std::move(callback); }
    // Gives the object a sprite renderer when it has no renderer to be seen by.
    void Reset();

    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};
