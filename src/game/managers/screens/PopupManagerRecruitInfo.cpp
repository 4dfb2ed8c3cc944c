/*
 * Shows the odds of one recruit box level at a time and lets two buttons page through the levels.
 * Showing the popup starts it at the box's current level and takes the last level from the recruit
 * table's row count. A click then clamps the viewed level and redraws the odds, while the exp text
 * and slider stay on the real box level.
 */
#include "game/managers/screens/PopupManagerRecruitInfo.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerViews.h"

#include <algorithm>

void PopupManagerRecruitInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Level", text_Level);
    f.Field("text_Exp", text_Exp);
    f.Field("slider_Exp", slider_Exp);
    f.Field("btn_Left", btn_Left);
    f.Field("btn_Right", btn_Right);
    f.Field("list_GradeObjs", list_GradeObjs);
    f.Field("list_GradeTexts", list_GradeTexts);
}

void PopupManagerRecruitInfo::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Left, *this, [this] { OnClick_Left(); });
    ManagerViews::Bind(btn_Right, *this, [this] { OnClick_Right(); });
}

void PopupManagerRecruitInfo::OnShowBefore() {
    UIBase::OnShowBefore();
    ManagerSystem* managers = ManagerViews::Managers();
    const Tables* tables = Tables::Instance();
    const Table<Manager_Recruit_InfoData>* recruit =
        tables != nullptr ? tables->GetTable<Manager_Recruit_InfoData>() : nullptr;
    const int level = managers != nullptr ? managers->GetManagerBoxLevel() : 1;
    const int exp = managers != nullptr ? managers->GetManagerBoxExp() : 0;
    viewLevel = level;
    // Using the row count as the last level relies on levels running from 1 without gaps.
    maxLevel = recruit != nullptr ? static_cast<int>(recruit->RowCount()) : 0;
    RedrawGradeInfo(viewLevel);
    // Written here as well because RedrawGradeInfo returns before its own level text when the
    // level has no row.
    ManagerViews::SetText(text_Level, eng::Format("LV.{0}", level));
    ManagerViews::SetText(text_Exp, ManagerViews::BoxExpText(level, exp));
    if (eng::Slider* slider = slider_Exp.Get()) {
        slider->SetValue(ManagerViews::BoxFill(level, exp));
    }
}

void PopupManagerRecruitInfo::RedrawGradeInfo(int level) {
    const Manager_Recruit_InfoData* row = ManagerViews::Recruit(level);
    if (row == nullptr) {
        return;
    }
    ManagerViews::SetText(text_Level, eng::Format("LV.{0}", level));
    const int percents[] = {row->_rare_percent, row->_epic_percent};
    for (size_t i = 0; i < 2; ++i) {
        // Index 0 is rare and 1 is epic, as in E_GRADE; the size checks let a shorter list go
        // without that grade. A grade at 0 percent is hidden.
        if (i < list_GradeObjs.size()) {
            ManagerViews::SetActive(list_GradeObjs[i], percents[i] > 0);
        }
        if (i < list_GradeTexts.size()) {
            ManagerViews::SetText(list_GradeTexts[i], eng::Format("{0}%", percents[i]));
        }
    }
    // With 10 levels, level 1 hides the left button and level 10 the right.
    ManagerViews::SetActive(btn_Left, level > 1);
    ManagerViews::SetActive(btn_Right, level < maxLevel);
}

void PopupManagerRecruitInfo::OnClick_Left() {
    viewLevel = std::max(viewLevel - 1, 1);
    RedrawGradeInfo(viewLevel);
}

void PopupManagerRecruitInfo::OnClick_Right() {
    viewLevel = std::min(viewLevel + 1, maxLevel);
    RedrawGradeInfo(viewLevel);
}
