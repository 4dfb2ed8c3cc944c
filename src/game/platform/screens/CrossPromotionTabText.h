#pragma once

#include "engine/base/Color.h"
#include "engine/core/Behaviour.h"

// The label of a cross-promotion tab: its name, in the unselected or the selected colour.
class CrossPromotionTabText : public eng::Behaviour {
public:
    // A PageCrossPromotion::CPTab value.
    int tab = 0;
    bool isNormal = true;
    eng::Color toggleWhiteColor{0.32156864f, 0.5058824f, 0.3137255f, 1.f};
    eng::Color toggleHoverColor{1.f, 0.99607843f, 0.9529412f, 1.f};

    void Set(int tabValue, bool normal);
    void Apply();
    void Serialize(eng::Fields& f) override;

protected:
    void Start() override { Apply(); }
};
