#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <cstdint>

class MergeReward_Gauge;

namespace eng {
class Button;
class Transform;
} // namespace eng

// The merge board's HUD, in its plain form: the two reward boxes (level rewards, item rewards), the level
// gauge the board previews exp on, and a back button that leaves the board. Its panels and tutorial guides
// come with the merge screens; the finger guides keep only what they point at.
class HudMerge : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HudMerge", true, false};

    HudMerge() = default;
    HudMerge(const HudMerge& other)
        : UIBase(other), btn_Back(other.btn_Back), btn_Reward(other.btn_Reward), btn_ItemReward(other.btn_ItemReward),
          mergeRewardGauge(other.mergeRewardGauge), img_ManagerKey_Gauge(other.img_ManagerKey_Gauge) {}

    eng::Ref<eng::Button> btn_Back;
    eng::Ref<eng::Button> btn_Reward;
    eng::Ref<eng::Button> btn_ItemReward;
    eng::Ref<MergeReward_Gauge> mergeRewardGauge;
    eng::Ref<eng::Transform> img_ManagerKey_Gauge;

    MergeReward_Gauge* Gauge() const { return mergeRewardGauge.Get(); }

    // Re-evaluates the HUD's tutorial finger guides.
    void RefreshAllMergeTutorialGuides() {}
    // The reward boxes show while they hold something.
    void RedrawReward();
    void RedrawItemReward();
    void RedrawMissionInfo() {}
    void ShowMissionCompleteEff() {}
    void ShowMissionGuideEff(bool /*isShow*/) {}
    void StartMissionRewardEff(int64_t /*reward*/) {}
    void RedrawManagerBox() {}
    void ShowManagerKeyGuideEff(bool /*isShow*/) {}
    void ShowManagerKeyEff() {}
    void SetActive_InventoryBtn(bool isActive) { inventoryBtnShown_ = isActive; }
    bool IsInventoryBtnShown() const { return inventoryBtnShown_; }

    // UI points the board's effects fly from and to.
    eng::Vector3 GetRewardIconPos() const;
    eng::Vector3 GetManagerKeyGaugePos() const;
    eng::Vector3 GetHudGoodsIconPos(ConfigEnums::CurrencyID currency) const;

    // The tap finger (at a UI point) and the drag finger (carrying an icon), shown by the board's guides.
    void ShowTutorialGuide(bool isShow, eng::Vector3 uiPos);
    void ShowTutorialGuideDrag(bool isShow, eng::Sprite* icon, eng::Vector3 uiPos);
    bool IsTutorialGuideShown() const { return tapGuideShown_; }
    bool IsTutorialGuideDragShown() const { return dragGuideShown_; }
    eng::Vector3 TutorialGuidePos() const { return guidePos_; }
    eng::Sprite* TutorialGuideDragIcon() const { return dragIcon_.Get(); }

    void OnClick_Back();
    void OnClick_Reward();
    void OnClick_ItemReward();

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    bool inventoryBtnShown_ = false;
    bool tapGuideShown_ = false;
    bool dragGuideShown_ = false;
    eng::Vector3 guidePos_{};
    eng::Ref<eng::Sprite> dragIcon_;
};
