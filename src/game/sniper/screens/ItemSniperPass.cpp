/*
 * Draws one step of the sniper pass and handles presses on its reward cells. SetInfo stores the
 * step and two callbacks, then Redraw reads the table row and the claim state from
 * SniperPassSystem. A press leads to one of three outcomes: the purchase callback for a closed
 * track, the reward callback and its effect for a claimable one, or a tooltip. The row doesn't
 * claim or buy by itself; that is left to whoever supplied the callbacks.
 */
#include "game/sniper/screens/ItemSniperPass.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/PageSniperPass.h"
#include "game/sniper/screens/PageSniperRewardGet.h"
#include "game/sniper/screens/SniperRewardFx.h"

#include <string>

void ItemSniperPass::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("text_Stage", text_Stage);
    f.Field("slider_Gauge", slider_Gauge);
    f.Field("article_Free", article_Free);
    f.Field("article_Premium", article_Premium);
    f.Field("list_Vip", list_Vip);
    f.Field("list_Lock", list_Lock);
    f.Field("list_Check", list_Check);
    f.Field("btn_Reward_Normal", btn_Reward_Normal);
    f.Field("btn_Reward_Premium", btn_Reward_Premium);
    f.Field("btn_Reward_VIP_1", btn_Reward_VIP_1);
    f.Field("btn_Reward_VIP_2", btn_Reward_VIP_2);
}

void ItemSniperPass::Awake() {
    // Pairs each button with its track and its cell within that track. Only VIP has two cells, so
    // only there does the second number go above 0.
    const std::pair<eng::Ref<eng::Button>*, std::pair<Track, size_t>> buttons[] = {
        {&btn_Reward_Normal, {Track::FREE, 0}},
        {&btn_Reward_Premium, {Track::PREMIUM, 0}},
        {&btn_Reward_VIP_1, {Track::VIP, 0}},
        {&btn_Reward_VIP_2, {Track::VIP, 1}},
    };
    for (const auto& [button, target] : buttons) {
        if (eng::Button* b = button->Get()) {
            // Copied out so the handler can hold them by value; the array is gone by the time a
            // button is pressed.
            const auto [track, cell] = target;
            b->onClick.AddListener(eng::BindToLife(*this, [this, track, cell] { OnClick_Reward(track, cell); }));
        }
    }
}

// The callbacks are replaced together with the step, so a row can be given another step without
// keeping the old handlers.
void ItemSniperPass::SetInfo(int step, RewardCallback onReward, PurchaseCallback onPurchase) {
    idx = step;
    rewardCB = std::move(onReward);
    purchaseCB = std::move(onPurchase);
    Redraw();
}

// Null means the track has no such cell: FREE and PREMIUM have only cell 0, VIP as many as its
// list holds.
ItemArticle* ItemSniperPass::CellOf(Track track, size_t cell) const {
    switch (track) {
    case Track::FREE:
        return cell == 0 ? article_Free.Get() : nullptr;
    case Track::PREMIUM:
        return cell == 0 ? article_Premium.Get() : nullptr;
    case Track::VIP:
        return cell < list_Vip.size() ? list_Vip[cell].Get() : nullptr;
    }
    return nullptr;
}

void ItemSniperPass::Redraw() {
    GameRoot& root = Root();
    const Sniper_PassData* row = root.SniperPassSystem().GetPassInfo(idx);
    // A step without a table row hides the item. The end of this method shows it again, so a later
    // SetInfo with a valid step brings it back.
    if (row == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    const SniperPassSystem& pass = root.SniperPassSystem();
    if (eng::Text* t = text_Stage.Get()) {
        // Shown as chapter and stage: chapter 2, stage 5 reads "2-5".
        t->SetText(std::to_string(SniperSystem::GetChapter(row->_stage)) + "-" +
                   std::to_string(SniperSystem::GetStageIdx(row->_stage)));
    }
    if (eng::Slider* s = slider_Gauge.Get()) {
        s->SetValue(pass.GetProgressRate(idx));
    }
    for (const Track track : {Track::FREE, Track::PREMIUM, Track::VIP}) {
        const std::vector<SniperPassSystem::PassRewardInfo> rewards = SniperPassSystem::GetStepRewards(*row, track);
        const bool claimed = pass.IsRewarded(idx, track);
        const bool claimable = pass.IsRewardable(idx, track);
        // Loops over the cells, not the rewards, so a cell left without a reward is hidden instead
        // of keeping its old content.
        const size_t cells = track == Track::VIP ? list_Vip.size() : 1;
        for (size_t c = 0; c < cells; ++c) {
            ItemArticle* cell = CellOf(track, c);
            if (cell == nullptr) {
                continue;
            }
            // A type of 0 or below marks an empty slot. With one VIP reward and two cells, the
            // second cell is switched off.
            const bool has = c < rewards.size() && rewards[c].type > 0;
            VsUtility::SetActiveCheck(cell, has);
            if (has) {
                cell->SetInfo(rewards[c].type, rewards[c].index, rewards[c].value);
                // The claim state belongs to the whole track, so all its filled cells carry the
                // same red dot.
                cell->SetReddot(claimable);
            }
        }
        // The track's enum value is the position in both lists, so they must be filled in enum
        // order. A shorter list just leaves the later tracks without a mark.
        const auto at = static_cast<size_t>(track);
        if (at < list_Lock.size()) {
            // The lock covers whatever can't be claimed yet, for whichever reason. A track is
            // therefore locked, claimable or claimed, and a claimed one shows the check instead.
            VsUtility::SetActiveCheck(list_Lock[at], !claimed && !claimable);
        }
        if (at < list_Check.size()) {
            VsUtility::SetActiveCheck(list_Check[at], claimed);
        }
    }
    if (!gameObject()->activeSelf()) {
        gameObject()->SetActive(true);
    }
}

void ItemSniperPass::OnClick_Reward(Track track, size_t cell) {
    GameRoot& root = Root();
    if (root.SniperPassSystem().GetPassInfo(idx) == nullptr) {
        return;
    }
    SniperPassSystem& pass = root.SniperPassSystem();
    // Comes before the claim test, so a press on a closed track leads to the purchase even if the
    // step isn't reached yet. FREE is never asked whether it is open.
    if (track != Track::FREE && !pass.IsTrackOpen(track)) {
        if (purchaseCB) {
            purchaseCB(track);
        }
        return;
    }
    if (pass.IsRewardable(idx, track)) {
        if (SoundPlayer* sound = SoundPlayer::Instance()) {
            sound->PlaySound("btn");
        }
        // Runs before the effect. ShowRewardEffect reads the rewards from the table row, not from
        // the claim state, so it still finds them after the claim.
        if (rewardCB) {
            rewardCB(idx, track);
        }
        ShowRewardEffect(track);
        return;
    }
    // Nothing to claim, because it is already claimed or not reached yet: the press only explains
    // the reward.
    if (ItemArticle* article = CellOf(track, cell)) {
        article->ToggleTooltip();
    }
}

void ItemSniperPass::ShowRewardEffect(Track track) {
    GameRoot& root = Root();
    const Sniper_PassData* row = root.SniperPassSystem().GetPassInfo(idx);
    if (row == nullptr) {
        return;
    }
    // Stays null when the item isn't placed under a pass page, and is handed on like that.
    const eng::GameObject* screen = nullptr;
    if (const PageSniperPass* page = GetComponentInParent<PageSniperPass>()) {
        screen = page->gameObject();
    }
    const std::vector<SniperPassSystem::PassRewardInfo> rewards = SniperPassSystem::GetStepRewards(*row, track);
    // A reward without a cell of its own has nowhere to rise from.
    for (size_t c = 0; c < rewards.size(); ++c) {
        const SniperPassSystem::PassRewardInfo& reward = rewards[c];
        const ItemArticle* cell = CellOf(track, c);
        if (cell == nullptr || reward.type <= 0) {
            continue;
        }
        if (reward.type == static_cast<int>(ConfigEnums::RewardType::SniperWeapon)) {
            // Copied so the setup function keeps the weapon's index on its own, without a
            // reference into the local reward list.
            const int weapon = reward.index;
            root.UISystem().OpenUI<PageSniperRewardGet>([weapon](PageSniperRewardGet* page) { page->SetInfo(weapon); });
            // A weapon gets its own page, so the rising text is skipped for it while the step's
            // other rewards still show theirs.
            continue;
        }
        SniperRewardFx::ShowRewardText(screen, reward.type, reward.index, reward.value, cell->transform()->Position());
    }
}
