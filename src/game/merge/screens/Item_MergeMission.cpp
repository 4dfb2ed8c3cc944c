/*
 * Draws a mission panel and passes taps on it to its owner. SetMissionInfo stores the mission,
 * sorts its needs, hands one to each icon and then draws the reward and timer. The mission's end
 * time drives the rest: it decides whether the panel appears at all, whether it gets the special
 * look and whether a countdown is shown. RedrawTimer can be called on its own afterwards, because
 * it reads the end time afresh through the stored mission type.
 */
#include "game/merge/screens/Item_MergeMission.h"

#include "engine/base/DateTime.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/MergeData.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/Item_MergeMissionIcon.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimeSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

namespace {
using MissionType = ConfigEnums::E_MERGE_MISSION_TYPE;
} // namespace

void Item_MergeMission::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("list_Icons", list_Icons);
    f.Field("img_RewardIcon", img_RewardIcon);
    f.Field("text_RewardValue", text_RewardValue);
    f.Field("btn_Mission", btn_Mission);
    f.Field("obj_Complete", obj_Complete);
    f.Field("obj_GuideEff", obj_GuideEff);
    f.Field("obj_Reward2X_Tag", obj_Reward2X_Tag);
    f.Field("obj_RewardBG", obj_RewardBG);
    f.Field("obj_RewardBG_2X", obj_RewardBG_2X);
    f.Field("obj_SpecialBG", obj_SpecialBG);
    f.Field("text_Timer", text_Timer);
}

void Item_MergeMission::Awake() {
    ShopViews::Bind(btn_Mission, *this, [this] { OnClick_Mission(); });
}

// Time already past is clamped to 0, so -1 stays reserved for a mission without data or end time.
// Fractions are dropped: 59.9 seconds left gives 59.
int64_t Item_MergeMission::RemainSeconds() const {
    GameRoot& root = Root();
    MergeMissionData* data = root.MergeSystem().GetMissionData(static_cast<MissionType>(_missionType));
    if (data == nullptr || data->Endtime.Ticks() <= 0) {
        return -1;
    }
    const double seconds = (data->Endtime - TimeSystem::GetCurTime()).TotalSeconds();
    return static_cast<int64_t>(std::floor(std::max(seconds, 0.0)));
}

// A mission without data or without an end time never counts as over. The exact end moment already
// does, since the comparison is inclusive.
bool Item_MergeMission::IsTimeOver() const {
    GameRoot& root = Root();
    MergeMissionData* data = root.MergeSystem().GetMissionData(static_cast<MissionType>(_missionType));
    return data != nullptr && data->Endtime.Ticks() > 0 && data->Endtime <= TimeSystem::GetCurTime();
}

// Sorts the 1-based need orders by item index, one per icon slot. With three icons and needs 205,
// none and 101, the keys are 205, INT_MAX and 101, so the result is 3, 1, 2. The stable sort keeps
// equal keys, such as several empty needs, in their original order.
void Item_MergeMission::SetDrawOrders() {
    GameRoot& root = Root();
    _drawOrders.clear();
    for (int order = 1; order <= static_cast<int>(list_Icons.size()); ++order) {
        _drawOrders.push_back(order);
    }
    const MergeSystem& rules = root.MergeSystem();
    const auto type = static_cast<MissionType>(_missionType);
    auto key = [&](int order) {
        const int idx = rules.GetMissionNeedItemIdx(_missionIdx, order, type);
        // Empty needs go last.
        return idx <= 0 ? INT_MAX : idx;
    };
    std::stable_sort(_drawOrders.begin(), _drawOrders.end(), [&](int a, int b) { return key(a) < key(b); });
}

void Item_MergeMission::SetMissionInfo(int missionIdx, int missionType, std::function<void(int)> clickCB) {
    // The members are set before the checks below because IsTimeOver and SetDrawOrders read them
    // rather than the parameters.
    _clickCB = std::move(clickCB);
    _missionIdx = missionIdx;
    _missionType = missionType;
    GameRoot& root = Root();
    const auto type = static_cast<MissionType>(missionType);
    if (root.MergeSystem().GetMissionTableData(missionIdx, type) == nullptr || IsTimeOver()) {
        gameObject()->SetActive(false);
        return;
    }
    MergeSystem& rules = root.MergeSystem();
    const MergeMissionData* data = rules.GetMissionData(type);
    // The special look follows from having an end time, not from the mission type.
    const bool isSpecial = data != nullptr && data->Endtime.Ticks() > 0;
    // Must run before the loop, which indexes _drawOrders by icon slot and relies on both lists
    // having the same length.
    SetDrawOrders();
    for (std::size_t i = 0; i < list_Icons.size(); ++i) {
        if (Item_MergeMissionIcon* icon = list_Icons[i].Get()) {
            icon->SetInfo(missionIdx, _drawOrders[i], missionType, isSpecial);
        }
    }
    ShopViews::SetActive(obj_SpecialBG.Get(), isSpecial);
    ShopViews::SetSprite(img_RewardIcon, ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Contract));
    ShopViews::SetText(text_RewardValue, std::to_string(rules.GetMissionRewardValue(missionIdx, true)));
    const bool is2x = root.ShopSystem().IsPackageMergeMission2x.Value();
    ShopViews::SetActive(obj_RewardBG_2X.Get(), is2x);
    ShopViews::SetActive(obj_Reward2X_Tag.Get(), is2x);
    // The normal background is the exact opposite of the 2x one, so one of the two states is
    // always chosen.
    ShopViews::SetActive(obj_RewardBG.Get(), !is2x);
    RedrawTimer();
    gameObject()->SetActive(true);
}

void Item_MergeMission::RedrawTimer() {
    eng::Text* timer = text_Timer.Get();
    if (timer == nullptr) {
        return;
    }
    const int64_t remain = RemainSeconds();
    // Covers both -1 (no end time) and 0. In the last fraction of a second the timer is therefore
    // already hidden while IsTimeOver still returns false.
    if (remain <= 0) {
        timer->gameObject()->SetActive(false);
        return;
    }
    timer->gameObject()->SetActive(true);
    // The formatter takes an int, so the 64-bit count is capped before the cast to keep it from
    // overflowing.
    timer->SetText(
        ProjectUtility::GetTimeStringFormattingTwoDigit(static_cast<int>(std::min<int64_t>(remain, INT_MAX))));
}

void Item_MergeMission::ShowCompleteEff() {
    if (eng::GameObject* eff = obj_Complete.Get()) {
        // Switching off first gives an effect that is still active a new activation; setting it
        // active alone would change nothing.
        eff->SetActive(false);
        eff->SetActive(true);
    }
}

void Item_MergeMission::HideCompleteEff() {
    ShopViews::SetActive(obj_Complete.Get(), false);
}

void Item_MergeMission::ShowGuideEff(bool isShow) {
    ShopViews::SetActive(obj_GuideEff.Get(), isShow);
}

// Falls back to the panel's own position when no button is assigned, so callers get a usable point
// either way.
eng::Vector3 Item_MergeMission::GetButtonPos() const {
    const eng::Button* button = btn_Mission.Get();
    return button != nullptr ? button->transform()->Position() : transform()->Position();
}

bool Item_MergeMission::IsShow() const {
    return gameObject()->activeSelf();
}

void Item_MergeMission::OnClick_Mission() {
    // The index is -1 until SetMissionInfo has run, so an early tap does nothing.
    if (_missionIdx <= 0) {
        return;
    }
    ShowGuideEff(false);
    if (_clickCB) {
        _clickCB(_missionIdx);
    }
}
