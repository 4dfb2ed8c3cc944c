#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"

#include <vector>

class Item_MergeReward;
struct Merge_LevelData;

namespace eng {
class Button;
class Image;
class Slider;
class Text;
class Transform;
} // namespace eng

// The merge level's exp gauge, with the level's rewards along it. The HUD's follows the stored exp and level;
// the level reward popup's shows a finished level or the live state.
class MergeReward_Gauge : public eng::Behaviour {
public:
    MergeReward_Gauge() = default;
    MergeReward_Gauge(const MergeReward_Gauge& other)
        : eng::Behaviour(other), img_Icon(other.img_Icon), btn_Gauge(other.btn_Gauge), slider_Gauge(other.slider_Gauge),
          text_Level(other.text_Level), parent_ItemRewards(other.parent_ItemRewards),
          item_LastReward(other.item_LastReward), list_ItemRewards(other.list_ItemRewards),
          img_GaugeGuide(other.img_GaugeGuide), text_NeedExp(other.text_NeedExp) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Button> btn_Gauge;
    eng::Ref<eng::Slider> slider_Gauge;
    eng::Ref<eng::Text> text_Level;
    eng::Ref<eng::Transform> parent_ItemRewards;
    eng::Ref<Item_MergeReward> item_LastReward;
    std::vector<eng::Ref<Item_MergeReward>> list_ItemRewards;
    eng::Ref<eng::Image> img_GaugeGuide;
    eng::Ref<eng::Text> text_NeedExp;

    void Init();
    void RedrawInfo();
    void SetLevelInfo(int level);
    void SetRewardItems(int level);
    static int GetMiddleRewardCount(const Merge_LevelData& row);

    // fill: where the preview of a dragged feed ends, as a share of the level's need.
    void ShowGaugeGuide(bool isShow, float fillAmount);
    bool IsGaugeGuideShown() const;
    float GaugeGuideFill() const;
    eng::Vector3 GetGaugeIconPos() const;

    void OnClick_Gauge();
    int LaidOutLevel() const { return _level; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void PlaceRewards(int count);
    Item_MergeReward* RewardAt(int i);
    void HideRewards();

    int _level = 0;
    eng::CompositeDisposable disposable;
};
