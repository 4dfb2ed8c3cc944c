#pragma once

#include "engine/core/Ref.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class Item_MergeLevelReward;
class MergeReward_Gauge;

namespace eng {
class Button;
class Text;
} // namespace eng

// The rewards of a finished merge level (the rules granted them already), or a preview of the next level's
// from the gauge. A finished level may offer one shop package as it closes.
class PopupMergeReward : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeReward"};

    PopupMergeReward() = default;
    PopupMergeReward(const PopupMergeReward& other)
        : UIBase(other), text_Title(other.text_Title), mergeReward_Gauge(other.mergeReward_Gauge),
          list_ItemReward(other.list_ItemReward), btn_OK(other.btn_OK), text_btnOK(other.text_btnOK) {}

    eng::Ref<eng::Text> text_Title;
    eng::Ref<MergeReward_Gauge> mergeReward_Gauge;
    std::vector<eng::Ref<Item_MergeLevelReward>> list_ItemReward;
    eng::Ref<eng::Button> btn_OK;
    eng::Ref<eng::Text> text_btnOK;

    void SetInfo(const std::vector<int>& list_RewardType, const std::vector<int>& list_RewardIdx, int mergeLevel,
                 bool isPreview);
    int MergeLevel() const { return mergeLevel_; }
    const std::vector<int>& RewardIdxs() const { return rewardIdxs_; }
    bool IsPreview() const { return _isPreview; }
    bool IsOpenPackage() const { return isOpenPackage; }

    void OnCreate() override;
    void Hide() override;
    void Serialize(eng::Fields& f) override;

private:
    void CheckPackagePopupOpen(ConfigEnums::E_CONTENTS_OPEN content);

    std::vector<int> rewardIdxs_;
    int mergeLevel_ = 0;
    bool _isPreview = false;
    // One package offer per opening: set by the first offer, cleared when the popup is filled again.
    bool isOpenPackage = false;
    bool closeHandled_ = true;
};
