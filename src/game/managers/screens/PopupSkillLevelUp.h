#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

// Tells that a skill gained a level: its name, type, the level before and after, and the new description.
class PopupSkillLevelUp : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSkillLevelUp", false, false};

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::Text> text_SkillName;
    eng::Ref<eng::Text> text_SkillType;
    eng::Ref<eng::Text> text_SkillLevel_Be;
    eng::Ref<eng::Text> text_SkillLevel_Af;
    eng::Ref<eng::Text> text_SkillDesc;
    eng::Ref<eng::Image> img_SkillType_Bg;
    eng::Ref<eng::Image> img_SkillIcon;
    eng::Ref<eng::GameObject> obj_LevelArrow;

    void SetInfo(int skillIdx, int skillLevel);

    int SkillIdx() const { return skillIdx_; }

    void Serialize(eng::Fields& f) override;

private:
    int skillIdx_ = 0;
};
