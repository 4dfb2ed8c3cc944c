/*
 * Declares the milestone popup, with its scene references, its redraw steps and the claim. The
 * public methods share curTier, which picks the entry of list_Tiers to show. SetInfo prepares the
 * whole view for the current step, and the narrower Redraw methods refresh parts of it from the
 * seasonal system without changing the tier.
 */
#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <optional>
#include <vector>

class Item_SeasonalReward;
class ItemArticle;
struct Seasonal_StepData;

namespace eng {
class GameObject;
class Image;
class ScrollRect;
class Text;
class Toggle;
} // namespace eng

// The season's milestone steps in tiers, with one claim for every step reached.
class PopupSeasonalReward : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalReward"};
    // The flying texts of one claim start this far apart.
    static constexpr float kEffectInterval = 0.2f;
    static constexpr float kEffectScale = 0.7f;

    // One tier's page.
    struct TierList {
        eng::Ref<eng::GameObject> obj_Root;
        eng::Ref<eng::ScrollRect> scroll;
        // Holds the tier's steps except the last, which has its own item below.
        std::vector<eng::Ref<Item_SeasonalReward>> list_Items;
        eng::Ref<Item_SeasonalReward> item_LastReward;
        void Serialize(eng::Fields& f);
    };

    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::GameObject> obj_FinalBubble;
    eng::Ref<ItemArticle> item_FinalReward;
    eng::Ref<eng::Image> img_FinalManager;
    eng::Ref<eng::Button> btn_FinalBubble;
    eng::Ref<eng::Text> text_ScoreTitle;
    eng::Ref<eng::Image> img_Score;
    eng::Ref<eng::Text> text_Score;
    // Tabs and tiers are matched by index; a tab beyond the end of list_Tiers is hidden.
    std::vector<eng::Ref<eng::Toggle>> list_Tabs;
    std::vector<TierList> list_Tiers;
    eng::Ref<eng::Button> btn_Confirm;

    void SetInfo();
    void RedrawTabs();
    void RedrawTabState(bool isImmediate);
    void Redraw();
    void RedrawScore();
    void RedrawFinalReward();
    void RedrawItems();
    // Expects the steps of one category in display order, as the final entry is treated as the
    // tier's last reward.
    void RedrawTier(TierList& tier, const std::vector<const Seasonal_StepData*>& steps);
    void OnClick_Tab(int tierIdx);
    void OnClick_FinalBubble();
    void OnClick_Receive(eng::Vector3 startPos);
    void ShowRewardEffect(const std::vector<SeasonalSystem::StepRewardInfo>& rewards, eng::Vector3 startPos);
    int CurTier() const { return curTier; }

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    void SelectTab(int tierIdx);

    // Counts from 0, one less than the step table's category.
    int curTier = 0;
};
