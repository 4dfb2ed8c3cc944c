#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace eng {
class GraphicRaycaster;
}

// Lets a button on the world canvas behind a screen button take the click: the screen button's own
// click listeners from the template run only when there is no live world button under the pointer.
class UIClickRaycastFilter : public eng::Behaviour {
public:
    UIClickRaycastFilter() = default;
    // The taken-over click event belongs to the original's button.
    UIClickRaycastFilter(const UIClickRaycastFilter& other)
        : eng::Behaviour(other), worldRaycaster(other.worldRaycaster) {}

    // The world canvas's raycaster; found through the UI system when the template leaves it out.
    eng::Ref<eng::GraphicRaycaster> worldRaycaster;

    // The click handler installed on the button.
    void OnClick_Button();
    // The first touch's screen position when there is a touch, else the mouse position.
    static eng::Vector2 GetCurrentPointerScreenPos();
    // Whether the world canvas has a button under the point, and that button.
    bool TryGetBehindWorldButton(eng::Vector2 screenPoint, eng::Button*& button);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Start() override;

private:
    eng::Ref<eng::Button> btn;
    // The click event the button carried from its template.
    eng::Button::ButtonClickedEvent btnEvents;
    bool hasBtnEvents = false;
    // Reused for every click; only used inside one click.
    std::vector<eng::RaycastResult> results;
};
