#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"

// The merge HUD's level gauge. Its bar and rewards come with the merge screens; the board already asks it
// for the exp preview of a dragged creature and for the point feed icons fly to.
class MergeReward_Gauge : public eng::Behaviour {
public:
    // fill: where the preview ends, as a share of the level's need (1 when hiding).
    void ShowGaugeGuide(bool isShow, float fill) {
        isGuide_ = isShow;
        guideFill_ = fill;
    }
    bool IsGaugeGuideShown() const { return isGuide_; }
    float GaugeGuideFill() const { return guideFill_; }
    eng::Vector3 GetGaugeIconPos() const;

private:
    bool isGuide_ = false;
    float guideFill_ = 1.f;
};
