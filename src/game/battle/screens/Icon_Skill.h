#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// One skill icon of the in-battle popup's skill strips; a tap opens or closes its tooltip.
class Icon_Skill : public eng::Behaviour {
public:
    Icon_Skill() = default;
    Icon_Skill(const Icon_Skill& other);

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Button> btn_Icon;
    eng::Ref<eng::GameObject> obj_Parent_Tooltip;
    eng::Ref<eng::GameObject> obj_Tooltip_Short;
    eng::Ref<eng::Text> text_Tooltip_Short;
    eng::Ref<eng::GameObject> obj_Tooltip_Long;
    eng::Ref<eng::Text> text_Tooltip_Long;

    int _skillIdx = 0;
    int _skillLevel = 1;
    bool _isShort = false;

    // Resets and hides the icon.
    void Init();
    // Fills the icon; a skill index of 0 or less leaves it as it was. Showing it is the caller's.
    void SetInfo(int skillIdx, int skillLevel, bool isShort);
    int GetSkillIdx() const { return _skillIdx; }
    void OnClick_Icon();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
};
