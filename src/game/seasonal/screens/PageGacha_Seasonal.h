#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <vector>

class ItemManagerCard_Seasonal;

namespace eng {
class Animator;
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace eng

// Shows what a seasonal box gave: the box opens on a tap and reveals its best card and every result. The box
// was rolled and granted before the page opened; several boxes queue in SeasonalBoxQueue.
class PageGacha_Seasonal : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageGacha_Seasonal"};

    eng::Ref<eng::Animator> anim;
    eng::Ref<eng::Button> btn_Open;
    eng::Ref<eng::Image> img_BoxTop;
    eng::Ref<eng::Image> img_BoxTopOpen;
    eng::Ref<eng::Image> img_BoxBottom;
    eng::Ref<ItemManagerCard_Seasonal> card_Single;
    eng::Ref<eng::Text> text_Grade;
    eng::Ref<eng::ScrollRect> scroll_Result;
    std::vector<eng::Ref<ItemManagerCard_Seasonal>> list_ResultCards;
    eng::Ref<eng::Button> btn_Confirm;

    void SetInfo(int boxIdx, const std::vector<SeasonalSystem::BoxRewardInfo>& results);
    void OnClick_Open();
    bool IsOpened() const { return isOpened; }
    const std::vector<SeasonalSystem::BoxRewardInfo>& Rewards() const { return list_Reward; }

    // The reward to feature: the best manager grade, else a facility card, else the first; the first on ties.
    static int FeaturedIndex(const std::vector<SeasonalSystem::BoxRewardInfo>& rewards);

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    // The cards, the open lid and the confirm button show once the box has opened.
    void ShowResult(bool isShow);

    std::vector<SeasonalSystem::BoxRewardInfo> list_Reward;
    bool isOpened = false;
};
