/*
 * Offers a cleared mission's reward at a higher multiple for an ad or gems, and pays it out once.
 * SetInfo opens the offer by clearing granted_, then computes prices and picks the banners. An ad
 * answer, a gem purchase or plain closing all end in SetReward, which sets granted_ before it pays
 * and hides the popup. That flag is shared by every path, so whichever comes first wins and the
 * others do nothing.
 */
#include "game/merge/screens/PopupMergeMultiplyReward.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/VsUtility.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemBannerPackage_Contract.h"
#include "game/shop/screens/ItemBannerPackage_Gem.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr float kCloseDelay = 1.f;
constexpr float kCloseFade = 0.4f;

std::string Plain(int64_t value) {
    return eng::BigInteger(value).ToString();
}

} // namespace

void PopupMergeMultiplyReward::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Original_Value", text_Original_Value);
    f.Field("btn_Ads", btn_Ads);
    f.Field("obj_Reward_Ads", obj_Reward_Ads);
    f.Field("text_Ads_Value", text_Ads_Value);
    f.Field("text_Ads_Multiple", text_Ads_Multiple);
    f.Field("btn_Reward_x3", btn_Reward_x3);
    f.Field("obj_Reward_x3", obj_Reward_x3);
    f.Field("text_Reward_x3", text_Reward_x3);
    f.Field("text_Reward_x3_Value", text_Reward_x3_Value);
    f.Field("text_Reward_x3_Price", text_Reward_x3_Price);
    f.Field("btn_Reward_x5", btn_Reward_x5);
    f.Field("obj_Reward_x5", obj_Reward_x5);
    f.Field("text_Reward_x5", text_Reward_x5);
    f.Field("text_Reward_x5_Value", text_Reward_x5_Value);
    f.Field("text_Reward_x5_Price", text_Reward_x5_Price);
    f.Field("itemBannerPackage_Gem", itemBannerPackage_Gem);
    f.Field("itemBannerPackage_Contract", itemBannerPackage_Contract);
}

void PopupMergeMultiplyReward::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Ads, *this, [this] { OnClick_Ads(); });
    // The ids are choice numbers, not multiples: 2 selects the x3 offer and 3 the x5 offer.
    ShopViews::Bind(btn_Reward_x3, *this, [this] { OnClick_Gem(2); });
    ShopViews::Bind(btn_Reward_x5, *this, [this] { OnClick_Gem(3); });
}

// The x3 price is a base plus a surcharge for each full 500 by which the multiplied reward passes
// condition1; the x5 price is the x3 price times condition3. For example, reward 1000, base 100,
// multiple 3, conditions 2000, 10 and 2: 3000 is 1000 over, which is two steps, so x3 costs 100 +
// 20 = 120 and x5 costs 240.
PopupMergeMultiplyReward::GemPrices PopupMergeMultiplyReward::CalcGemPrices(int64_t reward, int needValue,
                                                                            int gemMultiple, int condition1,
                                                                            int condition2, int condition3) {
    GemPrices prices;
    prices.x3 = needValue;
    // Widened before multiplying, so a large reward does not overflow int.
    const int64_t gemValue = static_cast<int64_t>(gemMultiple) * reward;
    if (gemValue >= condition1) {
        // Integer division ignores a partial step: 499 over the threshold adds nothing.
        prices.x3 += static_cast<int64_t>(condition2) * ((gemValue - condition1) / 500);
    }
    prices.x5 = static_cast<int64_t>(condition3) * prices.x3;
    return prices;
}

void PopupMergeMultiplyReward::SetInfo(int missionIdx) {
    GameRoot& root = Root();
    missionIdx_ = missionIdx;
    // Any later run of SetInfo, including the one from the contract banner's callback, makes
    // answers to ads started earlier stale.
    ++opening_;
    adWaiting_ = false;
    _logType = "basic";
    if (root.MergeSystem().GetMissionTableData(missionIdx) == nullptr) {
        // Nothing to show: the owed reward stays in the save and is paid at the next start.
        granted_ = true;
        // With granted_ already set, the OnHideBefore that follows does not pay x1.
        Hide();
        return;
    }
    // From here on the reward is open: hiding the popup by whatever route pays x1 unless a choice
    // was paid first.
    granted_ = false;
    const MergeSystem& rules = root.MergeSystem();
    const int64_t reward = rules.GetMissionRewardValue(missionIdx, true);

    eng::Button* close = btn_Close.Get();
    eng::CanvasGroup* closeGroup = close != nullptr ? close->GetComponent<eng::CanvasGroup>() : nullptr;
    if (close != nullptr) {
        close->gameObject()->SetActive(false);
    }
    if (closeGroup != nullptr) {
        closeGroup->alpha = 0.f;
    }

    // The labels and amounts take their multiples from the merge rules, so the x3 and x5 in the
    // widget names need not match what is shown.
    ShopViews::SetText(text_Ads_Multiple, eng::Format("x{0}", rules.merge_reward_ad_multiple_value));
    ShopViews::SetText(text_Reward_x3, eng::Format("x{0}", rules.merge_reward_gem_multiple_value));
    ShopViews::SetText(text_Reward_x5, eng::Format("x{0}", rules.merge_reward_gem_multiple_value_2));
    ShopViews::SetText(text_Original_Value,
                       MergeViews::LocFormat("str_reward_multiple",
                                             {VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger(reward), true)}));
    ShopViews::SetText(text_Ads_Value, Plain(reward * rules.merge_reward_ad_multiple_value));
    ShopViews::SetText(text_Reward_x3_Value, Plain(reward * rules.merge_reward_gem_multiple_value));
    ShopViews::SetText(text_Reward_x5_Value, Plain(reward * rules.merge_reward_gem_multiple_value_2));

    // Exactly one of the ad and x5 offers is visible. A large reward, or a used-up ad limit, swaps
    // the ad for the second gem offer.
    const bool second = reward >= rules.merge_reward_gem_multiple_2_condition_1 || rules.IsMergeRewardAdLimit();
    ShopViews::SetActive(obj_Reward_x5.Get(), second);
    ShopViews::SetActive(obj_Reward_Ads.Get(), !second);

    const GemPrices prices =
        CalcGemPrices(reward, rules.merge_reward_gem_need_value, rules.merge_reward_gem_multiple_value,
                      rules.merge_reward_gem_multiple_2_condition_1, rules.merge_reward_gem_multiple_2_condition_2,
                      rules.merge_reward_gem_multiple_2_condition_3);
    _needGem_x3 = prices.x3;
    _needGem_x5 = prices.x5;
    ShopViews::SetText(text_Reward_x3_Price, Plain(_needGem_x3));
    ShopViews::SetText(text_Reward_x5_Price, Plain(_needGem_x5));

    // The callback holds its own reference to the button and checks it again when it runs, because
    // the button may be gone after the delay. Linking the call to the popup's object ends it with
    // that object.
    eng::Ref<eng::Button> closeRef = btn_Close;
    eng::DOTween::DelayedCall(kCloseDelay, [closeRef] {
        eng::Button* b = closeRef.Get();
        if (b == nullptr) {
            return;
        }
        b->gameObject()->SetActive(true);
        if (auto* group = b->GetComponent<eng::CanvasGroup>()) {
            group->alpha = 0.f;
            eng::DOFade(group, 1.f, kCloseFade).SetLink(b->gameObject());
        }
    }).SetLink(gameObject());
    // Must follow the price calculation, since the banner choice depends on _needGem_x3.
    CheckPackage();
}

// Picks at most one banner. Too few gems for the x3 offer shows the gem pack; otherwise the
// contract package is shown as long as its flag in ShopSystem is not set.
void PopupMergeMultiplyReward::CheckPackage() {
    GameRoot& root = Root();
    const int64_t cash = root.UserData().Cash.Value();
    if (cash < _needGem_x3) {
        if (ItemBannerPackage_Gem* banner = itemBannerPackage_Gem.Get()) {
            banner->gameObject()->SetActive(true);
            // The pack is looked up by the shortfall, not the full price: with 80 gems and a price
            // of 120 the lookup gets 40.
            banner->SetInfo(ProjectUtility::FindGemShopIdx(static_cast<int>(_needGem_x3 - cash)), {});
        }
        ShopViews::SetActive(itemBannerPackage_Contract, false);
        return;
    }
    ShopViews::SetActive(itemBannerPackage_Gem, false);
    ItemBannerPackage_Contract* contract = itemBannerPackage_Contract.Get();
    if (contract == nullptr) {
        return;
    }
    const bool show = !root.ShopSystem().IsPackageMergeMission2x.Value();
    contract->gameObject()->SetActive(show);
    if (show) {
        contract->SetInfo(eng::BindToLife(*this, [this] {
            // SetInfo clears granted_, so rerunning it after the payout would open the reward for
            // a second grant.
            if (!granted_) {
                SetInfo(missionIdx_);
            }
        }));
    }
}

void PopupMergeMultiplyReward::OnClick_Ads() {
    GameRoot& root = Root();
    if (granted_ || adWaiting_ || IsHiding()) {
        return;
    }
    // Set before the ad is requested, so that an answer arriving during the call can clear it and
    // is not overwritten afterwards.
    adWaiting_ = true;
    const int opening = opening_;
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Merge_Multiply,
                                            eng::BindToLife(*this, [this, opening](bool success) {
                                                // A stale answer leaves before touching adWaiting_,
                                                // which by now belongs to a newer run and may be
                                                // guarding its ad.
                                                if (opening != opening_) {
                                                    return;
                                                }
                                                // Cleared on failure too, so the player can try the
                                                // ad again.
                                                adWaiting_ = false;
                                                // Closed while the ad played: the x1 was granted then.
                                                if (!success || granted_ || IsHiding() || !IsOpen()) {
                                                    return;
                                                }
                                                GameRoot& r = Root();
                                                r.MergeSystem().AddMergeRewardAdCount();
                                                _logType = "ads";
                                                SetReward(r.MergeSystem().merge_reward_ad_multiple_value);
                                            }));
}

void PopupMergeMultiplyReward::OnClick_Gem(int id) {
    GameRoot& root = Root();
    // A pending ad does not block a gem purchase; once the purchase sets granted_, the ad's answer
    // is ignored.
    if (granted_ || IsHiding()) {
        return;
    }
    const int64_t price = id == 2 ? _needGem_x3 : _needGem_x5;
    UserDataSystem& user = root.UserData();
    // Having exactly the price is enough.
    if (user.Cash.Value() < price) {
        ShopViews::Toast(ProjectUtility::GetToastCostText(1));
        return;
    }
    // Nothing owed any more (paid elsewhere): no gems for nothing.
    if (root.MergeSystem().GetPendingMissionReward() <= 0) {
        granted_ = true;
        Hide();
        return;
    }
    // Gems are taken as a negative currency reward, after the checks above and before the payout.
    user.SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(ConfigEnums::CurrencyID::Cash),
                   eng::BigInteger(-price), true);
    // Has to be set before SetReward, which sends it with the analytics event.
    _logType = "gem";
    const MergeSystem& rules = root.MergeSystem();
    SetReward(id == 2 ? rules.merge_reward_gem_multiple_value : rules.merge_reward_gem_multiple_value_2);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Merge_Reward_Multiply, static_cast<int>(price));
}

// Also runs for the hide that SetReward itself starts; granted_ is set by then, so nothing is paid
// twice.
void PopupMergeMultiplyReward::OnHideBefore() {
    UIBase::OnHideBefore();
    // The back key, a close-all or the close button: the contracts at x1.
    if (!granted_) {
        SetReward(1);
    }
}

// The single exit for a payout. granted_ is set before the grant and the hide, so a nested call
// through OnHideBefore returns at once.
void PopupMergeMultiplyReward::SetReward(int multiple) {
    GameRoot& root = Root();
    if (granted_) {
        return;
    }
    granted_ = true;
    adWaiting_ = false;
    MergeSystem& rules = root.MergeSystem();
    const int64_t base = rules.GetMissionRewardValue(missionIdx_, false);
    // Read before the grant, because the log line reports the amount that was pending at that
    // moment: 200 owed at x3 is logged as 600.
    const int64_t owed = rules.GetPendingMissionReward();
    // A refused grant skips the log and the event, but the popup still closes below.
    if (rules.GrantPendingMissionReward(multiple)) {
        eng::Log::Info(eng::Format("merge: mission {0} pays {1} contracts (x{2}, base {3})", missionIdx_,
                                   owed * std::max(1, multiple), multiple, base));
        std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
        params.emplace_back("reward", base);
        params.emplace_back("multiply", multiple);
        params.emplace_back("type", _logType);
        params.emplace_back("2x_merge", root.ShopSystem().IsPackageMergeMission2x.Value() ? 1 : 0);
        VsAnalyticsProp::AllEvent("m_merge_reward", params);
    }
    // When called from a hide that is already under way, a second one is not started.
    if (IsOpen() && !IsHiding()) {
        Hide();
    }
}
