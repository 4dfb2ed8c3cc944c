/*
 * Shows a single mission need as an icon with progress, and opens a guide popup for its item on a
 * tap. SetInfo resolves the need to an item index and draws the fixed parts, then RedrawValue
 * draws the progress and can be called again when the count changes. The stored item index links
 * them: while it is not positive, redraws and taps do nothing.
 */
#include "game/merge/screens/Item_MergeMissionIcon.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/Config.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PopupMergeGuide.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

namespace {
using MissionType = ConfigEnums::E_MERGE_MISSION_TYPE;
// Alpha of the item icon once its need is met; an open need is drawn at full opacity.
constexpr float kMetOpacity = 0.6f;
} // namespace

void Item_MergeMissionIcon::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
    f.Field("btn_Info", btn_Info);
    f.Field("slider_Progress", slider_Progress);
    f.Field("img_ProgressBG", img_ProgressBG);
    f.Field("obj_Complete", obj_Complete);
}

void Item_MergeMissionIcon::Awake() {
    ShopViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
}

void Item_MergeMissionIcon::SetInfo(int missionIdx, int order, int missionType, bool isSpecial) {
    _missionIdx = missionIdx;
    _order = order;
    _missionType = missionType;
    // Reset before the look-up, so a need that fails any check below leaves no item from the
    // previous mission behind for RedrawValue or a tap.
    _itemIdx = -1;
    GameRoot& root = Root();
    const auto type = static_cast<MissionType>(missionType);
    if (root.MergeSystem().GetMissionTableData(missionIdx, type) != nullptr) {
        const MergeSystem& rules = root.MergeSystem();
        const int key = rules.GetMissionNeedItemIdx(missionIdx, order, type);
        const int need = rules.GetMissionNeedItemCount(missionIdx, order, type);
        const Merge_Item_InfoData* row = MergeViews::Row<Merge_Item_InfoData>(key);
        // An unknown item or a count of zero is treated as an empty need, and the icon is hidden.
        if (row != nullptr && need > 0) {
            _itemIdx = key;
            ShopViews::SetSprite(img_Icon, MergeViews::MergeSprite(row->_icon));
            if (eng::Image* bg = img_ProgressBG.Get(); bg != nullptr && Config::Instance() != nullptr) {
                bg->color = Config::Instance()->GetImageColor(isSpecial ? "ImageColor_MergeMission_Progress02"
                                                                        : "ImageColor_MergeMission_Progress01");
            }
            gameObject()->SetActive(true);
            // Passes the count it already has, which spares RedrawValue the second look-up. It
            // relies on _itemIdx being set above.
            RedrawValue(need);
            return;
        }
    }
    gameObject()->SetActive(false);
}

void Item_MergeMissionIcon::RedrawValue(int needValue) {
    GameRoot& root = Root();
    if (_itemIdx <= 0) {
        return;
    }
    const auto type = static_cast<MissionType>(_missionType);
    const MergeSystem& rules = root.MergeSystem();
    // Only a negative argument triggers the look-up; an explicit 0 is kept and ends the method at
    // the next check.
    const int need = needValue < 0 ? rules.GetMissionNeedItemCount(_missionIdx, _order, type) : needValue;
    if (need <= 0) {
        return;
    }
    const int value = rules.GetMissionValue(_order, type);
    // Caps the display at the need: 7 delivered of 5 shows 5 and 5, while 3 of 5 shows 3 and 5.
    const int shown = std::min(value, need);
    ShopViews::SetText(text_Value, MergeViews::LocFormat("str_feed_count", {shown, need}));
    if (eng::Slider* slider = slider_Progress.Get()) {
        slider->SetValueWithoutNotify(MergeViews::Ratio(shown, need));
    }
    // The progress views and the complete mark exclude each other. Reaching the need exactly
    // counts, so 5 of 5 hides the slider and its text.
    const bool met = value >= need;
    ShopViews::SetActive(slider_Progress, !met);
    ShopViews::SetActive(text_Value, !met);
    ShopViews::SetActive(obj_Complete.Get(), met);
    if (eng::Image* icon = img_Icon.Get()) {
        icon->color.a = met ? kMetOpacity : 1.f;
    }
}

void Item_MergeMissionIcon::OnClick_Info() {
    // A need without a creature has nothing to show.
    GameRoot& root = Root();
    if (_itemIdx <= 0) {
        return;
    }
    // The lambda captures this copy instead of the icon, so the popup's set-up does not depend on
    // the icon still existing or still showing the same need.
    const int itemIdx = _itemIdx;
    root.UISystem().OpenUI<PopupMergeGuide>([itemIdx](PopupMergeGuide* popup) { popup->SetInfo(itemIdx); });
}
