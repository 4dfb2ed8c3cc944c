#pragma once

#include "engine/core/Component.h"

#include <functional>

// Passes an animation event of a facility model to whoever set OnEvent.
class ReceiveAniEvent_Facility : public eng::Component {
public:
    std::function<void()> OnEvent;

    void OnChange() {
        if (OnEvent) {
            OnEvent();
        }
    }
};
