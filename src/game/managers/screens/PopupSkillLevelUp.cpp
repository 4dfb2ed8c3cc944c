/*
 * Fills the notice that a skill reached a new level. SetInfo looks the skill up through
 * ManagerSystem and writes its texts and sprites in one pass; the passed level is the one just
 * reached, so the level before is derived from it.
 */
#include "game/managers/screens/PopupSkillLevelUp.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsManager.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/root/ProjectUtility.h"

void PopupSkillLevelUp::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("text_SkillName", text_SkillName);
    f.Field("text_SkillType", text_SkillType);
    f.Field("text_SkillLevel_Be", text_SkillLevel_Be);
    f.Field("text_SkillLevel_Af", text_SkillLevel_Af);
    f.Field("text_SkillDesc", text_SkillDesc);
    f.Field("img_SkillType_Bg", img_SkillType_Bg);
    f.Field("img_SkillIcon", img_SkillIcon);
    f.Field("obj_LevelArrow", obj_LevelArrow);
}

void PopupSkillLevelUp::SetInfo(int skillIdx, int skillLevel) {
    ManagerSystem* managers = ManagerViews::Managers();
    const Manager_Skill_InfoData* skill = managers != nullptr ? managers->GetSkillInfo(skillIdx) : nullptr;
    // An unknown skill or an absent manager system leaves the previous contents and skillIdx_
    // untouched.
    if (skill == nullptr) {
        return;
    }
    skillIdx_ = skillIdx;
    ManagerViews::SetText(text_SkillName, ProjectUtility::GetLocal(skill->_name));
    ManagerViews::SetSprite(img_SkillIcon, ProjectUtility::GetSkillIcon(skillIdx));
    ManagerViews::SetText(text_SkillLevel_Be, ManagerViews::LevelText(skillLevel - 1));
    ManagerViews::SetText(text_SkillLevel_Af, ManagerViews::LevelText(skillLevel));
    ManagerViews::SetText(text_SkillDesc, ProjectUtility::GetSkillDesc(skillIdx, skillLevel, false));
    // A positive second type takes precedence over the first, and the result picks both the
    // background and the type name, so the two agree.
    const int type = skill->_skill_type_2 > 0 ? skill->_skill_type_2 : skill->_skill_type;
    ManagerViews::SetSprite(img_SkillType_Bg, ProjectUtility::GetSkillTypeBg(type));
    ManagerViews::SetText(text_SkillType, ProjectUtility::GetSkillTypeName(type));
    // The notice of the final level shows the new level alone.
    const bool more = skillLevel < skill->_skill_max_lv;
    // With a maximum of 5, reaching level 3 shows 2, the arrow and 3, while reaching 5 hides the
    // arrow and the 2.
    ManagerViews::SetActive(obj_LevelArrow, more);
    ManagerViews::SetActive(text_SkillLevel_Be, more);
}
