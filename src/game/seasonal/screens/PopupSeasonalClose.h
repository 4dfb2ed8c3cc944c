#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/seasonal/rules/SeasonalSystem.h"

#include <functional>
#include <optional>
#include <vector>

class ItemArticle;

namespace eng {
class GameObject;
} // namespace eng

// The end of a season: the step rewards reached and not yet taken. Closing it in any way grants them, once;
// the back key and the close-all of popups pass it by.
class PopupSeasonalClose : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalClose"};

    eng::Ref<eng::GameObject> obj_Content;
    std::vector<eng::Ref<ItemArticle>> list_Rewards;
    eng::Ref<eng::GameObject> obj_NoReward;
    eng::Ref<eng::Button> btn_Receive;
    eng::Ref<eng::Button> btn_Confirm;

    // Runs once the popup (and the new managers' effect after it) has closed; set by the opener.
    std::function<void()> OnCloseAction;

    // Called by the opener after loading: a new offer of the rewards waiting.
    void SetInfo();
    void Redraw();
    void SetReward();
    void OnClick_Receive();
    void Hide() override;

    const std::vector<SeasonalSystem::StepRewardInfo>& RewardList() const { return list_Reward; }
    bool IsRewardComplete() const { return isRewardComplete; }

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    bool isRewardComplete = false;
    std::vector<SeasonalSystem::StepRewardInfo> list_Reward;
    std::optional<ManagerSystem::ManagerGetEffect> managerGetEffect;
};
