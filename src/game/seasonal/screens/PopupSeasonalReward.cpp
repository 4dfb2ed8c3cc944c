/*
 * Shows the season's milestone steps on one page per tier and claims the reached ones together.
 * SetInfo opens the tier of the current step; after that the tab toggles and the final reward
 * bubble change curTier, and Redraw refreshes the score, the final reward and the page of that
 * tier. A row's button leads to OnClick_Receive, which claims, redraws, starts the flying rewards
 * and queues the box pages. Tiers count from 0 here but categories from 1 in the step table, so
 * the code converts at each crossing.
 */
#include "game/seasonal/screens/PopupSeasonalReward.h"

#include "engine/anim/Animator.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/screens/Item_SeasonalReward.h"
#include "game/seasonal/screens/SeasonalBoxQueue.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using RT = ConfigEnums::RewardType;

void PopupSeasonalReward::TierList::Serialize(eng::Fields& f) {
    f.Field("obj_Root", obj_Root);
    f.Field("scroll", scroll);
    f.Field("list_Items", list_Items);
    f.Field("item_LastReward", item_LastReward);
}

void PopupSeasonalReward::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Desc", text_Desc);
    f.Field("obj_FinalBubble", obj_FinalBubble);
    f.Field("item_FinalReward", item_FinalReward);
    f.Field("img_FinalManager", img_FinalManager);
    f.Field("btn_FinalBubble", btn_FinalBubble);
    f.Field("text_ScoreTitle", text_ScoreTitle);
    f.Field("img_Score", img_Score);
    f.Field("text_Score", text_Score);
    f.Field("list_Tabs", list_Tabs);
    f.Field("list_Tiers", list_Tiers);
    f.Field("btn_Confirm", btn_Confirm);
}

void PopupSeasonalReward::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Confirm, *this, [this] { Hide(); });
    ShopViews::Bind(btn_FinalBubble, *this, [this] { OnClick_FinalBubble(); });
    for (std::size_t i = 0; i < list_Tabs.size(); ++i) {
        if (eng::Toggle* tab = list_Tabs[i].Get()) {
            // Copied into the lambda, since the loop counter is gone by the time a tab is clicked.
            const int tier = static_cast<int>(i);
            tab->onValueChanged.AddListener(eng::BindToLife(*this, [this, tier](bool on) {
                // A tab going off is ignored; the one going on does the switch.
                if (on) {
                    OnClick_Tab(tier);
                }
            }));
        }
    }
}

void PopupSeasonalReward::OnShowBefore() {
    UIBase::OnShowBefore();
    RedrawTabState(true);
}

void PopupSeasonalReward::SetInfo() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    const Seasonal_StepData* step = seasons->GetCurStepInfo();
    // Category 3 becomes tier 2. Without a current step the first tier is opened.
    curTier = step != nullptr ? step->_category - 1 : 0;
    RedrawTabs();
    if (curTier >= 0 && curTier < static_cast<int>(list_Tabs.size())) {
        if (eng::Toggle* tab = list_Tabs[static_cast<std::size_t>(curTier)].Get()) {
            // Set without notifying, because the listener would run OnClick_Tab. The redraws it
            // would cause follow below and run even if the tab was on already.
            tab->SetIsOnWithoutNotify(true);
        }
    }
    RedrawTabState(true);
    Redraw();
}

// A tab needs both a category in the current balance group and a page to show. With 3 categories,
// 5 tabs and 4 pages, tabs 0 to 2 are shown. Without a seasonal system the count is 0 and all tabs
// are hidden.
void PopupSeasonalReward::RedrawTabs() {
    SeasonalSystem* seasons = views::Seasons();
    const int categories = seasons != nullptr ? seasons->GetCategoryCount(seasons->GetCurBalanceGroup()) : 0;
    for (std::size_t i = 0; i < list_Tabs.size(); ++i) {
        const bool shown = static_cast<int>(i) < categories && i < list_Tiers.size();
        ShopViews::SetActive(list_Tabs[i], shown);
    }
}

void PopupSeasonalReward::RedrawTabState(bool isImmediate) {
    for (std::size_t i = 0; i < list_Tabs.size(); ++i) {
        eng::Toggle* tab = list_Tabs[i].Get();
        auto* animator = tab != nullptr ? tab->GetComponent<eng::Animator>() : nullptr;
        if (animator == nullptr) {
            continue;
        }
        // The last argument is the normalized start time: 1 jumps to the end of the state, so an
        // opening popup shows its tabs settled, while 0 plays the change from its start after a
        // click.
        animator->Play(static_cast<int>(i) == curTier ? "Selected" : "Normal", 0, isImmediate ? 1.f : 0.f);
    }
}

void PopupSeasonalReward::Redraw() {
    RedrawScore();
    RedrawFinalReward();
    RedrawItems();
}

void PopupSeasonalReward::RedrawScore() {
    if (SeasonalSystem* seasons = views::Seasons()) {
        ShopViews::SetText(text_Score, VsUtility::CalculateMoneyToStringKMBT(seasons->GetMilestoneScore(), true));
    }
}

// The bubble advertises the last step of the whole balance group, whichever tier is open. Without
// such a step it is hidden and its contents are left alone.
void PopupSeasonalReward::RedrawFinalReward() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    const Seasonal_StepData* last = seasons->GetLastStepInfo(seasons->GetCurBalanceGroup());
    ShopViews::SetActive(obj_FinalBubble, last != nullptr);
    if (last == nullptr) {
        return;
    }
    const int index = seasons->GetStepRewardIdx(*last);
    if (ItemArticle* item = item_FinalReward.Get()) {
        item->SetInfo(last->_step_reward_type, index, last->_step_reward_value);
    }
    const bool isManager = last->_step_reward_type == static_cast<int>(RT::Manager);
    // The manager picture is switched off for other reward types, or one from an earlier redraw
    // would stay visible.
    ShopViews::SetActive(img_FinalManager, isManager);
    if (isManager) {
        ShopViews::SetSprite(img_FinalManager, ProjectUtility::GetManagerIcon(index));
    }
}

void PopupSeasonalReward::RedrawItems() {
    SeasonalSystem* seasons = views::Seasons();
    if (seasons == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < list_Tiers.size(); ++i) {
        // This runs before the range check, so a curTier without a page leaves all pages hidden.
        ShopViews::SetActive(list_Tiers[i].obj_Root, static_cast<int>(i) == curTier);
    }
    if (curTier < 0 || curTier >= static_cast<int>(list_Tiers.size())) {
        return;
    }
    RedrawTier(list_Tiers[static_cast<std::size_t>(curTier)],
               seasons->GetCategoryStepList(seasons->GetCurBalanceGroup(), curTier + 1));
}

// The last step goes to item_LastReward and the ones before it to the list. Four steps fill rows 0
// to 2 and put steps[3] in the last item; a single step fills the last item alone.
void PopupSeasonalReward::RedrawTier(TierList& tier, const std::vector<const Seasonal_StepData*>& steps) {
    views::HideAll(tier.list_Items);
    auto receive = eng::BindToLife(*this, [this](eng::Vector3 pos) { OnClick_Receive(pos); });
    // Written as i + 1 < size because size() - 1 would wrap to a huge number for an empty list.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        Item_SeasonalReward* row = views::RowAt(tier.list_Items, i);
        if (row == nullptr) {
            break;
        }
        row->SetInfo(steps[i], receive);
        row->gameObject()->SetActive(true);
    }
    if (Item_SeasonalReward* last = tier.item_LastReward.Get()) {
        last->gameObject()->SetActive(!steps.empty());
        if (!steps.empty()) {
            last->SetInfo(steps.back(), receive);
        }
    }
    if (eng::ScrollRect* scroll = tier.scroll.Get()) {
        // Rebuilt after the rows are switched on or off, since their number decides the height of
        // the content.
        views::Rebuild(scroll->content.Get());
    }
}

void PopupSeasonalReward::OnClick_Tab(int tierIdx) {
    // Returning early for the open tier also makes the second call from SelectTab harmless when
    // the toggle's listener has already switched.
    if (tierIdx == curTier) {
        return;
    }
    // Must be set before the redraws, which read it to choose the animation and the page.
    curTier = tierIdx;
    RedrawTabState(false);
    Redraw();
    if (curTier >= 0 && curTier < static_cast<int>(list_Tiers.size())) {
        if (eng::ScrollRect* scroll = list_Tiers[static_cast<std::size_t>(curTier)].scroll.Get()) {
            // A page newly switched to starts at its top, 1 being the upper end.
            scroll->SetVerticalNormalizedPosition(1.f);
        }
    }
}

// Moves the toggle and the page together for a tier chosen in code. An index without a tab is
// ignored.
void PopupSeasonalReward::SelectTab(int tierIdx) {
    if (tierIdx < 0 || tierIdx >= static_cast<int>(list_Tabs.size())) {
        return;
    }
    if (eng::Toggle* tab = list_Tabs[static_cast<std::size_t>(tierIdx)].Get()) {
        tab->SetIsOn(true);
    }
    // A tab that was on already raises nothing; the tier still has to show.
    OnClick_Tab(tierIdx);
}

void PopupSeasonalReward::OnClick_FinalBubble() {
    SeasonalSystem* seasons = views::Seasons();
    const Seasonal_StepData* last =
        seasons != nullptr ? seasons->GetLastStepInfo(seasons->GetCurBalanceGroup()) : nullptr;
    if (last != nullptr) {
        // Jumps to the tier holding the final step: category 4 selects tab 3.
        SelectTab(last->_category - 1);
    }
}

// Claims all that ReceiveStepReward hands out, not just the clicked row; startPos serves the
// effects alone. The redraw comes after the claim so that rows and score show the new state.
void PopupSeasonalReward::OnClick_Receive(eng::Vector3 startPos) {
    SeasonalSystem* seasons = views::Seasons();
    GameRoot& root = Root();
    if (seasons == nullptr) {
        return;
    }
    std::optional<ManagerSystem::ManagerGetEffect> managerGetEffect;
    std::vector<std::vector<SeasonalSystem::BoxRewardInfo>> boxResults;
    const std::vector<SeasonalSystem::StepRewardInfo> rewards =
        seasons->ReceiveStepReward(managerGetEffect, &boxResults);
    Redraw();
    ShowRewardEffect(rewards, startPos);
    views::PlaySound("currency_get");

    // The boxes were rolled and granted with the claim; their pages only show what they gave, one after another.
    SeasonalBoxQueue* queue = SeasonalBoxQueue::Of(&root);
    // Counts box rewards alone, to pair them with boxResults. For currency, box, manager, box, the
    // two boxes take results 0 and 1, although they stand at 1 and 3 in rewards.
    std::size_t box = 0;
    for (const SeasonalSystem::StepRewardInfo& reward : rewards) {
        if (reward.type != static_cast<int>(RT::SeasonalBox)) {
            continue;
        }
        if (box < boxResults.size() && queue != nullptr) {
            queue->Push(reward.index, std::move(boxResults[box]));
        }
        // Advances even when nothing was queued, so later boxes keep their own results.
        ++box;
    }
    auto showManagers = [effect = std::move(managerGetEffect)]() mutable {
        Root().ManagerSystem().ShowManagerGetEffect(std::move(effect));
    };
    if (queue != nullptr) {
        // Queued behind the box pages so that the manager effect does not cover them. Without a
        // queue it runs at once.
        queue->Then(std::move(showManagers));
    } else {
        showManagers();
    }
}

void PopupSeasonalReward::ShowRewardEffect(const std::vector<SeasonalSystem::StepRewardInfo>& rewards,
                                           eng::Vector3 startPos) {
    float delay = 0.f;
    for (const SeasonalSystem::StepRewardInfo& reward : rewards) {
        // Boxes have their own pages and managers their own effect, both started by
        // OnClick_Receive.
        if (reward.type == static_cast<int>(RT::SeasonalBox) || reward.type == static_cast<int>(RT::Manager)) {
            continue;
        }
        if (reward.type == static_cast<int>(RT::Currency)) {
            ProjectUtility::ShowCurrencyEffectUIAni(static_cast<ConfigEnums::CurrencyID>(reward.index), reward.value,
                                                    startPos, startPos, kEffectScale, delay);
        } else {
            ProjectUtility::ShowCurrencyEffectUIAni(ProjectUtility::GetRewardIcon(reward.type, reward.index),
                                                    reward.value.ToString(), startPos, startPos, kEffectScale, delay);
        }
        // Grows only for rewards that fly, so skipped ones leave no gap: three shown effects start
        // at 0, 0.2 and 0.4 seconds.
        delay += kEffectInterval;
    }
}
