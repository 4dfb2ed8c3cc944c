#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <cstdint>

namespace eng {
class Button;
}

// The merge board's HUD, in its plain form: a back button that leaves the board. Its panels and tutorial
// guides come with the merge mode.
class HudMerge : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HudMerge", true, false};

    HudMerge() = default;
    HudMerge(const HudMerge& other) : UIBase(other), btn_Back(other.btn_Back) {}

    eng::Ref<eng::Button> btn_Back;

    // Re-evaluates the HUD's tutorial finger guides.
    void RefreshAllMergeTutorialGuides() {}
    // Panels that follow the rules: the two reward boxes, the mission panel and its effects.
    void RedrawReward() {}
    void RedrawItemReward() {}
    void RedrawMissionInfo() {}
    void ShowMissionCompleteEff() {}
    void ShowMissionGuideEff(bool /*isShow*/) {}
    void StartMissionRewardEff(int64_t /*reward*/) {}
    void OnClick_Back();

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;
};
