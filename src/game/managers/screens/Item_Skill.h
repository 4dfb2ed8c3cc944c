#pragma once

#include "engine/base/Vector.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

struct Manager_Skill_InfoData;

// One skill of the manager detail: its icon and level (or a lock), and a tooltip with the description now
// and at the next level, kept inside the screen.
class Item_Skill : public eng::Behaviour {
public:
    // How far the tooltip stays from the screen's sides, in pixels.
    static constexpr float kScreenMargin = 16.f;

    Item_Skill() = default;
    Item_Skill(const Item_Skill& other);

    eng::Ref<eng::Button> btn_Skill;
    eng::Ref<eng::Image> img_SkillIcon;
    eng::Ref<eng::Text> text_SkillLevel;
    eng::Ref<eng::GameObject> obj_Lock;
    eng::Ref<eng::GameObject> obj_Tooltip;
    eng::Ref<eng::Image> img_Tooltip_BG;
    eng::Ref<eng::Image> img_Tooltip_Tail;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_CurLevel;
    eng::Ref<eng::Image> img_SkillTypeBG;
    eng::Ref<eng::Text> text_SkillType;
    eng::Ref<eng::Text> text_CurDesc;
    eng::Ref<eng::GameObject> obj_NextInfo;
    eng::Ref<eng::Text> text_NextLevel;
    eng::Ref<eng::Text> text_NextDesc;
    eng::Ref<eng::Text> text_UnlcokLevel;

    void SetInfo(int managerIdx, int skillIdx, int skillLevel);
    // Shows the tooltip, or hides it when shown.
    void OnClick_Skill();

    int SkillIdx() const { return skillIdx_; }
    int SkillLevel() const { return _skillLevel; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    const Manager_Skill_InfoData* Info() const;
    void FillTooltip();
    void FitTooltip();

    int skillIdx_ = 0;
    int _skillLevel = 0;
    int _managerIdx = -1;
    eng::Vector2 _defaultTooltipAnchoredPos{};
    float _defaultTailAnchoredPosX = 0.f;
    bool _isTooltipPosCached = false;
};
