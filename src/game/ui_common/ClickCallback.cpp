/*
 * Both click paths end in OnCallback with a screen point; only Click filters by tag, and
 * TutorialClick drops the z of the mouse position.
 */
#include "game/ui_common/ClickCallback.h"

#include "engine/input/Input.h"

void ClickCallback::Serialize(eng::Fields& f) {
    eng::Component::Serialize(f);
    f.Field("targetTagName", targetTagName);
}

void ClickCallback::Click(std::string_view clickedTag, eng::Vector2 touchPosition) {
    if (targetTagName.empty() || targetTagName == clickedTag) {
        OnCallback.Invoke(touchPosition);
    }
}

void ClickCallback::TutorialClick() {
    const eng::Vector3 mouse = eng::Input::mousePosition();
    OnCallback.Invoke({mouse.x, mouse.y});
}
