#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {
class RectTransform;
} // namespace eng

// The dim around the mask's hole: four screen-anchored panels that follow the hole's anchors (as the steps
// place and shrink it) and take every tap that misses it. Hidden while the hole is.
class TutorialMaskDim : public eng::Behaviour {
public:
    TutorialMaskDim() = default;
    TutorialMaskDim(const TutorialMaskDim& other)
        : eng::Behaviour(other), hole(other.hole), top(other.top), bottom(other.bottom), left(other.left),
          right(other.right) {}

    eng::Ref<eng::RectTransform> hole;
    eng::Ref<eng::RectTransform> top;
    eng::Ref<eng::RectTransform> bottom;
    eng::Ref<eng::RectTransform> left;
    eng::Ref<eng::RectTransform> right;

    // Places the panels around the hole as it stands now.
    void Follow();

    void Serialize(eng::Fields& f) override;

protected:
    void LateUpdate() override { Follow(); }
};
