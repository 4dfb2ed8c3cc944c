#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// A seasonal facility's production panel: fills over the facility's cycle time, then pays the cycle's income
// (an automated facility at once, a manual one when the player claims it; a full manual panel waits).
class SeasonalFacilityUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"SeasonalFacilityUI", true};

    eng::Ref<eng::GameObject> obj_Progress;
    eng::Ref<eng::Image> img_Gauge;
    eng::Ref<eng::Image> img_FacilityIcon;
    eng::Ref<eng::GameObject> obj_Reddot;
    eng::Ref<eng::GameObject> obj_Claim;
    eng::Ref<eng::Button> btn_Claim;
    eng::Ref<eng::Image> img_ClaimIcon;
    eng::Ref<eng::Text> text_Claim;

    void SetInfo(int facilityIdx);
    void Redraw();
    void RedrawReddot();
    void OnClick_Claim();
    void Claim();

    int FacilityIdx() const { return facilityIdx; }
    bool IsFull() const { return isFull; }
    float ChargeTime() const { return chargeTime; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    int facilityIdx = -1;
    float chargeTime = 0.f;
    bool isFull = false;
};
