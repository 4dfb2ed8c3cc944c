/*
 * Shows the step rewards of a season at its close and grants them at the latest when the popup
 * hides. SetInfo takes the reward list once, and both the cells and the grant use that copy.
 * SetReward pays and marks the rewards as received; Hide calls it too, so leaving by any button
 * that ends there pays as well. The closing action is handed on together with the manager effect
 * instead of being run here.
 */
#include "game/seasonal/screens/PopupSeasonalClose.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;

void PopupSeasonalClose::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("obj_Content", obj_Content);
    f.Field("list_Rewards", list_Rewards);
    f.Field("obj_NoReward", obj_NoReward);
    f.Field("btn_Receive", btn_Receive);
    f.Field("btn_Confirm", btn_Confirm);
}

void PopupSeasonalClose::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Receive, *this, [this] { OnClick_Receive(); });
    ShopViews::Bind(btn_Confirm, *this, [this] { Hide(); });
    DontCloseInteraction = true;
}

void PopupSeasonalClose::SetInfo() {
    isRewardComplete = false;
    managerGetEffect.reset();
    SeasonalSystem* seasons = views::Seasons();
    list_Reward =
        seasons != nullptr ? seasons->GetClearStepRewardList() : std::vector<SeasonalSystem::StepRewardInfo>{};
    Redraw();
}

// An empty list swaps the reward cells and the receive button for the empty notice and a confirm
// button.
void PopupSeasonalClose::Redraw() {
    const bool empty = list_Reward.empty();
    ShopViews::SetActive(obj_NoReward, empty);
    ShopViews::SetActive(btn_Confirm, empty);
    ShopViews::SetActive(obj_Content, !empty);
    ShopViews::SetActive(btn_Receive, !empty);
    views::HideAll(list_Rewards);
    for (std::size_t i = 0; i < list_Reward.size(); ++i) {
        ItemArticle* cell = views::RowAt(list_Rewards, i);
        if (cell == nullptr) {
            break;
        }
        const SeasonalSystem::StepRewardInfo& reward = list_Reward[i];
        cell->SetInfo(reward.type, reward.index, reward.value);
        cell->SetToottipBtn(true);
        cell->gameObject()->SetActive(true);
    }
}

void PopupSeasonalClose::SetReward() {
    if (isRewardComplete) {
        return;
    }
    // Guards this opening, since OnClick_Receive and the Hide after it both come here;
    // HasUnreceivedReward guards across openings.
    isRewardComplete = true;
    SeasonalSystem* seasons = views::Seasons();
    GameRoot& root = Root();
    if (seasons == nullptr || !seasons->HasUnreceivedReward()) {
        return; // received already: a second opening grants nothing
    }
    // Prepared before the loop below changes the user data, and kept until Hide passes it on.
    managerGetEffect = seasons->GetManagerGetEffect(list_Reward);
    for (const SeasonalSystem::StepRewardInfo& reward : list_Reward) {
        root.UserData().SetReward(static_cast<ConfigEnums::RewardType>(reward.type), reward.index, reward.value, true);
    }
    seasons->SetRewardReceived();
}

void PopupSeasonalClose::OnClick_Receive() {
    SetReward();
    Hide();
}

void PopupSeasonalClose::Hide() {
    // A second call while the popup is hiding must not hand on the effect and the closing action
    // again.
    if (!IsOpen() || IsHiding()) {
        return;
    }
    SetReward();
    UIBase::Hide();
    std::optional<ManagerSystem::ManagerGetEffect> effect = std::move(managerGetEffect);
    // A moved-from optional still counts as filled, so it is emptied explicitly.
    managerGetEffect.reset();
    // Taken, so a later opening without an action of its own does not run this one again.
    std::function<void()> onClose = std::move(OnCloseAction);
    OnCloseAction = nullptr;
    Root().ManagerSystem().ShowManagerGetEffect(std::move(effect), std::move(onClose));
}
