/*
 * Shows one step of the season's reward track and hands a press on it to the owner. SetInfo keeps
 * the step row and the callback, and Redraw turns the step's state into overlays, button and red
 * dot. Nothing is granted here: the callback gets the position of the reward and does the rest,
 * after which a Redraw is needed to show the new state.
 */
#include "game/seasonal/screens/Item_SeasonalReward.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/VsUtility.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using StepState = SeasonalSystem::E_STEP_STATE;

void Item_SeasonalReward::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Receive", btn_Receive);
    f.Field("img_Bg", img_Bg);
    f.Field("img_Stage", img_Stage);
    f.Field("text_Stage", text_Stage);
    f.Field("obj_Lock", obj_Lock);
    f.Field("obj_Clear", obj_Clear);
    f.Field("img_Score", img_Score);
    f.Field("text_Need", text_Need);
    f.Field("obj_ClearBubble", obj_ClearBubble);
    f.Field("item_Reward", item_Reward);
    f.Field("obj_Reddot", obj_Reddot);
}

void Item_SeasonalReward::Awake() {
    ShopViews::Bind(btn_Receive, *this, [this] { OnClick_Receive(); });
}

// Gives 0 while no step is set.
int Item_SeasonalReward::StageIdx() const {
    return info != nullptr ? info->_step : 0;
}

// The row is kept by pointer, not copied, so the table data must outlive this item or be replaced
// by another SetInfo.
void Item_SeasonalReward::SetInfo(const Seasonal_StepData* step, std::function<void(eng::Vector3)> receive) {
    info = step;
    onReceive = std::move(receive);
    Redraw();
}

void Item_SeasonalReward::Redraw() {
    SeasonalSystem* seasons = views::Seasons();
    if (info == nullptr || seasons == nullptr) {
        return;
    }
    ShopViews::SetText(text_Stage, std::to_string(info->_step));
    ShopViews::SetText(text_Need, VsUtility::CalculateMoneyToStringKMBT(info->_step_target_value, true));
    if (ItemArticle* reward = item_Reward.Get()) {
        reward->SetInfo(info->_step_reward_type, seasons->GetStepRewardIdx(*info), info->_step_reward_value);
        // Comes after the reward's own SetInfo so that this setting of the merge frame is the last
        // one.
        ShopViews::SetActive(reward->obj_Frame_MergeItem, false);
    }
    // The three outcomes exclude each other: LOCK shows the lock, RECEIVED the clear mark and
    // bubble, RECEIVABLE the red dot and a usable button. Any other state shows none of these and
    // keeps the button off.
    const StepState state = seasons->GetStepState(info);
    SetState(state == StepState::LOCK, state == StepState::RECEIVED);
    const bool receivable = state == StepState::RECEIVABLE;
    ShopViews::SetInteractable(btn_Receive, receivable);
    ShopViews::SetActive(obj_Reddot, receivable);
}

void Item_SeasonalReward::SetState(bool isLock, bool isClear) {
    ShopViews::SetActive(obj_Lock, isLock);
    ShopViews::SetActive(obj_Clear, isClear);
    ShopViews::SetActive(obj_ClearBubble, isClear);
}

void Item_SeasonalReward::SetBgColor(eng::Color color) {
    if (eng::Image* bg = img_Bg.Get()) {
        bg->color = color;
    }
}

// Does not look at the step state; it relies on Redraw having enabled the button for a receivable
// step alone.
void Item_SeasonalReward::OnClick_Receive() {
    if (info == nullptr || !onReceive) {
        return;
    }
    // Without a reward item the owner gets a default vector as the position.
    const eng::Vector3 pos = item_Reward.Get() != nullptr ? item_Reward->transform()->Position() : eng::Vector3{};
    // Called through a local copy because the callback may lead back to SetInfo, which would
    // replace onReceive while it is still running.
    const auto receive = onReceive;
    receive(pos);
}
