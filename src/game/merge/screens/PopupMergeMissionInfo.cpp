/*
 * Shows the first item a mission needs, the progress towards its count and the reward. SetInfo
 * stores the mission index and type, then reads the figures from MergeSystem. The info button uses
 * the stored pair to look the item up again and opens the guide on it, so SetInfo has to come
 * before a tap.
 */
#include "game/merge/screens/PopupMergeMissionInfo.h"

#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PopupMergeGuide.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

#include <string>

namespace {
// Needs are numbered from 1 here; the item, its count and the progress must be asked for with the
// same number.
constexpr int kFirstNeed = 1;
} // namespace

void PopupMergeMissionInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Name", text_Name);
    f.Field("text_Value", text_Value);
    f.Field("text_Reward", text_Reward);
    f.Field("slider_Value", slider_Value);
    f.Field("btn_Info", btn_Info);
}

void PopupMergeMissionInfo::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
}

void PopupMergeMissionInfo::SetInfo(int missionIdx, int missionType) {
    // Stored before the checks below, since OnClick_Info repeats the mission lookup from these
    // fields.
    _missionIdx = missionIdx;
    _missionType = missionType;
    GameRoot& root = Root();
    const MergeSystem& rules = root.MergeSystem();
    const auto type = static_cast<MergeSystem::MissionType>(missionType);
    // The panel's own mission: an event mission's key never reads the normal mission's figures.
    if (rules.GetMissionTableData(missionIdx, type) == nullptr) {
        return;
    }
    const int itemIdx = rules.GetMissionNeedItemIdx(missionIdx, kFirstNeed, type);
    const Merge_Item_InfoData* item = itemIdx > 0 ? MergeViews::Row<Merge_Item_InfoData>(itemIdx) : nullptr;
    // With no valid item the widgets keep their earlier contents.
    if (item == nullptr) {
        return;
    }
    std::string level;
    // A next index of -1 marks the end of the merge chain and wins over the level number, so a
    // last item at level 8 reads "Lv.MAX", not "Lv.8".
    if (item->_merge_next_idx == -1) {
        level = "Lv.MAX";
    } else if (item->_level > 0) {
        level = eng::Format("Lv.{0}", item->_level);
    }
    ShopViews::SetText(text_Name, level + " " + MergeViews::Loc(item->_name));
    ShopViews::SetSprite(img_Icon, MergeViews::MergeSprite(item->_icon));
    const int value = rules.GetMissionValue(kFirstNeed, type);
    const int need = rules.GetMissionNeedItemCount(missionIdx, kFirstNeed, type);
    // Sets the bar without raising its change event, as this is display and not player input.
    if (eng::Slider* slider = slider_Value.Get()) {
        slider->SetValueWithoutNotify(MergeViews::Ratio(value, need));
    }
    ShopViews::SetText(text_Value, eng::Format("{0}/{1}", value, need));
    ShopViews::SetText(text_Reward, std::to_string(rules.GetMissionRewardValue(missionIdx, true)));
}

void PopupMergeMissionInfo::OnClick_Info() {
    GameRoot& root = Root();
    const MergeSystem& rules = root.MergeSystem();
    const auto type = static_cast<MergeSystem::MissionType>(_missionType);
    if (rules.GetMissionTableData(_missionIdx, type) == nullptr) {
        return;
    }
    const int itemIdx = rules.GetMissionNeedItemIdx(_missionIdx, kFirstNeed, type);
    // The index is captured by value, so the setup callback does not depend on this popup.
    root.UISystem().OpenUI<PopupMergeGuide>([itemIdx](PopupMergeGuide* popup) { popup->SetInfo(itemIdx); });
}
