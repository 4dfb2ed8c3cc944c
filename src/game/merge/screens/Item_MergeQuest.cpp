/*
 * Draws a quest row and pays out its reward. SetInfo copies the values needed later and draws the
 * fixed parts, while RedrawValue reads the live progress and cleared flag from the merge rules and
 * switches between the reward, claim and clear views. A claim checks those same two values again,
 * grants the reward, marks the slot cleared and then lets the owner redraw through the callback.
 */
#include "game/merge/screens/Item_MergeQuest.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/VsUtility.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>
#include <string>

// The copied quest, its flag and the callback are left out, so a copy ignores redraws and claims
// until it gets its own SetInfo call.
Item_MergeQuest::Item_MergeQuest(const Item_MergeQuest& other)
    : eng::Behaviour(other), img_Icon(other.img_Icon), text_Desc(other.text_Desc), slider_Value(other.slider_Value),
      text_Value(other.text_Value), obj_Reward(other.obj_Reward), img_RewardIcon(other.img_RewardIcon),
      text_RewardValue(other.text_RewardValue), obj_Claim(other.obj_Claim), btn_Claim(other.btn_Claim),
      img_ClaimIcon(other.img_ClaimIcon), text_ClaimValue(other.text_ClaimValue), obj_Clear(other.obj_Clear) {}

void Item_MergeQuest::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Desc", text_Desc);
    f.Field("slider_Value", slider_Value);
    f.Field("text_Value", text_Value);
    f.Field("obj_Reward", obj_Reward);
    f.Field("img_RewardIcon", img_RewardIcon);
    f.Field("text_RewardValue", text_RewardValue);
    f.Field("obj_Claim", obj_Claim);
    f.Field("btn_Claim", btn_Claim);
    f.Field("img_ClaimIcon", img_ClaimIcon);
    f.Field("text_ClaimValue", text_ClaimValue);
    f.Field("obj_Clear", obj_Clear);
}

void Item_MergeQuest::Awake() {
    ShopViews::Bind(btn_Claim, *this, [this] { OnClick_Claim(); });
}

void Item_MergeQuest::SetInfo(const Merge_QuestData* info, std::function<void()> clearCB) {
    _clearCB = std::move(clearCB);
    // With a null row the flag turns RedrawValue and OnClick_Claim into no-ops; the views keep
    // what they last showed.
    _hasInfo = info != nullptr;
    if (info == nullptr) {
        return;
    }
    // Filled by position, so the values must stay in the order in which the struct declares its
    // members.
    _info = {info->_idx,         info->_quest_slot, info->_quest_value,
             info->_reward_type, info->_reward_idx, info->_reward_value};
    _slot = info->_quest_slot;
    eng::Sprite* reward = ProjectUtility::GetRewardIcon(info->_reward_type, info->_reward_idx);
    const std::string amount = VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger(info->_reward_value), true);
    // The reward is drawn twice, once for the plain reward view and once for the claim view,
    // because RedrawValue only toggles these objects and never refills them.
    ShopViews::SetSprite(img_RewardIcon, reward);
    ShopViews::SetText(text_RewardValue, amount);
    ShopViews::SetSprite(img_ClaimIcon, reward);
    ShopViews::SetText(text_ClaimValue, amount);
    std::string name;
    const Merge_Item_InfoData* target =
        info->_quest_target > 0 ? MergeViews::Row<Merge_Item_InfoData>(info->_quest_target) : nullptr;
    // A quest without a target item gets an icon by quest type: type 3 looks up
    // "Dynamic_Icon_Quest03". A target whose row is missing matches neither branch, so the icon
    // stays as it is and the name stays empty.
    if (info->_quest_target <= 0) {
        AtlasManager* atlases = AtlasManager::Instance();
        // The sprite name comes from data: only the atlas look-up, never a file.
        ShopViews::SetSprite(img_Icon, atlases != nullptr ? atlases->GetSprite(Atlas::Atlas_UI_Dynamic,
                                                                               eng::Format("Dynamic_Icon_Quest{0:D2}",
                                                                                           info->_quest_type))
                                                          : nullptr);
    } else if (target != nullptr) {
        ShopViews::SetSprite(img_Icon, MergeViews::MergeSprite(target->_icon));
        // Feed items get their level in front of the name, as in "Lv.3 " followed by the localised
        // name.
        if (static_cast<ConfigEnums::E_MERGE_ITEM_TYPE>(target->_type) == ConfigEnums::E_MERGE_ITEM_TYPE::FEED) {
            name = eng::Format("Lv.{0} ", target->_level);
        }
        name += MergeViews::Loc(target->_name);
    }
    std::string value = std::to_string(info->_quest_value);
    // For this quest type the description names the level of the target. With a quest value of 1
    // and a target of level 5 the text gets 5, while the progress still counts towards 1.
    if (info->_quest_type == kSpawnerBoxLevel && target != nullptr) {
        value = std::to_string(target->_level);
    }
    ShopViews::SetText(text_Desc, MergeViews::LocFormat(info->_quest_title, {name, value}));
    RedrawValue();
}

// At 3 of 5 only the reward view is on, and at 5 of 5 the claim view joins it. Once the quest is
// cleared, both go off and the clear view comes on.
void Item_MergeQuest::RedrawValue() {
    GameRoot& root = Root();
    if (!_hasInfo) {
        return;
    }
    const int value = root.MergeSystem().GetMergeQuestValue(_info.slot);
    const bool cleared = root.MergeSystem().IsMergeQuestClear(_info.slot);
    if (eng::Slider* slider = slider_Value.Get()) {
        // Only the slider is capped: at 7 of 5 it gets the ratio of 5 to 5, while the text below
        // reads "7/5".
        slider->SetValueWithoutNotify(MergeViews::Ratio(std::min(value, _info.questValue), _info.questValue));
    }
    ShopViews::SetText(text_Value, eng::Format("{0}/{1}", value, _info.questValue));
    ShopViews::SetActive(obj_Claim.Get(), value >= _info.questValue && !cleared);
    ShopViews::SetActive(obj_Reward.Get(), !cleared);
    ShopViews::SetActive(obj_Clear.Get(), cleared);
}

void Item_MergeQuest::OnClick_Claim() {
    GameRoot& root = Root();
    if (!_hasInfo) {
        return;
    }
    MergeSystem& rules = root.MergeSystem();
    // A second tap, or a tap before the quest is done, pays nothing.
    if (rules.IsMergeQuestClear(_info.slot) || rules.GetMergeQuestValue(_info.slot) < _info.questValue) {
        // The button was tapped in a state that no longer matches the rules, so the views are
        // brought up to date instead of paying.
        RedrawValue();
        return;
    }
    // Works on a copy, so the payout, the log and the cleared slot all refer to the same quest
    // even if this row is given another one on the way.
    const Info info = _info;
    // Start point of the currency effect, taken before the callback below redraws the rows.
    const eng::Vector3 from = ShopViews::PosOf(btn_Claim.Get());
    root.UserData().SetReward(static_cast<ConfigEnums::RewardType>(info.rewardType), info.rewardIdx,
                              eng::BigInteger(info.rewardValue), true);
    if (info.rewardType == static_cast<int>(ConfigEnums::RewardType::Currency)) {
        ProjectUtility::ShowCurrencyEffectUIAni(static_cast<ConfigEnums::CurrencyID>(info.rewardIdx),
                                                eng::BigInteger(info.rewardValue), from, eng::Vector3(), 0.8f, 0.f,
                                                false);
        // Only cash is logged; other currencies still get the flying effect, and rewards that are
        // no currency get neither.
        if (info.rewardIdx == static_cast<int>(ConfigEnums::CurrencyID::Cash)) {
            ProjectUtility::LogCash(LogCashPlaceType::Get_Merge_Quest_Reward, info.rewardValue);
        }
    }
    // Has to come before the callback, as the redraw reads this flag to replace the claim view
    // with the clear view.
    rules.SetMergeQuestClear(info.slot);
    // The popup redraws every row, this one included.
    if (_clearCB) {
        // Called through a copy because the redraw may call SetInfo on this row, which assigns
        // _clearCB and would replace the function while it is running.
        std::function<void()> done = _clearCB;
        done();
    }
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("merge_quest_complete");
    }
}
