#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace eng

// One reward in a list of rewards (packages, passes, results): its icon, amount, optional name, frame and bonus
// badge, and a tooltip. At most one article's tooltip is open at a time.
class ItemArticle : public eng::Behaviour {
public:
    static constexpr int kLegendGrade = 2;
    static constexpr int kFirstDescribedMergeItem = 50000;
    static constexpr int kLastDescribedMergeItem = 59999;

    ItemArticle() = default;
    ItemArticle(const ItemArticle& other);

    eng::Ref<eng::Image> img_BG;
    eng::Ref<eng::Image> img_BG_Weapon;
    eng::Ref<eng::Image> img_BG_MergeItem;
    eng::Ref<eng::Image> img_BG_LegendManager;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Button> btn_Tooltip;
    eng::Ref<eng::GameObject> obj_TooltipIcon;
    eng::Ref<eng::Button> btn_Info_Legend;
    eng::Ref<eng::GameObject> obj_Tooltip;
    eng::Ref<eng::Text> text_Tooltip;
    eng::Ref<eng::GameObject> obj_BonusReward;
    eng::Ref<eng::Text> text_BonusRewardValue;
    eng::Ref<eng::GameObject> obj_Reddot;
    eng::Ref<eng::GameObject> obj_Frame_Weapon;
    eng::Ref<eng::GameObject> obj_Frame_MergeItem;
    eng::Ref<eng::GameObject> obj_Frame_Legend;

    void SetInfo(int rewardType, int rewardIdx, const eng::BigInteger& rewardValue);
    void SetInfo(ConfigEnums::CurrencyID currencyID, const eng::BigInteger& rewardValue);
    void ShowBonusReward(bool isShow, int bonusRewardValue);
    void SetToottipBtn(bool isShow);
    void SetReddot(bool isShow);
    void SetMergeItemFrame(bool isShow);
    void SetIcon(eng::Sprite* sprite);
    void SetTooltip();
    void ToggleTooltip();
    void OnClick_Tooltip();

    int RewardType() const { return _rewardType; }
    int RewardIdx() const { return _rewardIdx; }
    bool IsTooltipOpen() const;
    // The article whose tooltip is open now, or null.
    static ItemArticle* OpenTooltipArticle();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void HideFrames();

    int _rewardType = 0;
    int _rewardIdx = 0;
};
