#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/ui/UIEvent.h"

#include <string>
#include <string_view>

// Passes taps on a 2D collider to game code: the camera controller calls Click with the tapped object's tag
// and the touch's screen position; the tutorial calls TutorialClick.
class ClickCallback : public eng::Component {
public:
    // Raised with the screen position of the tap.
    using ColliderClickedEvent = eng::UIEvent<eng::Vector2>;

    ClickCallback() = default;
    // Listeners belong to whoever added them on the original; a copy starts without any.
    ClickCallback(const ClickCallback& other) : eng::Component(other), targetTagName(other.targetTagName) {}

    // Empty: any tag.
    std::string targetTagName;
    ColliderClickedEvent OnCallback;

    // Raises OnCallback when the tag matches (or no tag is asked for).
    void Click(std::string_view clickedTag, eng::Vector2 touchPosition);
    // Raises OnCallback at the current mouse position, without the tag check.
    void TutorialClick();

    void Serialize(eng::Fields& f) override;
};
