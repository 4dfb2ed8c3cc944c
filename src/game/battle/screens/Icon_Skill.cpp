/*
 * Drives one skill icon whose tap toggles a tooltip. Awake routes the button to OnClick_Icon, and
 * SetInfo stores the skill index, level and short flag that a later tap reads. The description
 * text is fetched when the tooltip opens, not when the icon is filled. Init puts the state back to
 * index 0, which a tap treats as nothing to describe.
 */
#include "game/battle/screens/Icon_Skill.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/root/ProjectUtility.h"

namespace {

void Show(const eng::Ref<eng::GameObject>& obj, bool shown) {
    if (eng::GameObject* o = obj.Get()) {
        o->SetActive(shown);
    }
}

} // namespace

// A copy takes the widget references but not the skill state, so it starts at index 0, level 1 and
// not short until SetInfo fills it.
Icon_Skill::Icon_Skill(const Icon_Skill& other)
    : eng::Behaviour(other), img_Icon(other.img_Icon), btn_Icon(other.btn_Icon),
      obj_Parent_Tooltip(other.obj_Parent_Tooltip), obj_Tooltip_Short(other.obj_Tooltip_Short),
      text_Tooltip_Short(other.text_Tooltip_Short), obj_Tooltip_Long(other.obj_Tooltip_Long),
      text_Tooltip_Long(other.text_Tooltip_Long) {}

void Icon_Skill::Serialize(eng::Fields& f) {
    f.Field("img_Icon", img_Icon);
    f.Field("btn_Icon", btn_Icon);
    f.Field("obj_Parent_Tooltip", obj_Parent_Tooltip);
    f.Field("obj_Tooltip_Short", obj_Tooltip_Short);
    f.Field("text_Tooltip_Short", text_Tooltip_Short);
    f.Field("obj_Tooltip_Long", obj_Tooltip_Long);
    f.Field("text_Tooltip_Long", text_Tooltip_Long);
}

void Icon_Skill::Awake() {
    ManagerViews::Bind(btn_Icon, *this, [this] { OnClick_Icon(); });
}

void Icon_Skill::Init() {
    _isShort = false;
    _skillIdx = 0;
    _skillLevel = 1;
    gameObject()->SetActive(false);
}

void Icon_Skill::SetInfo(int skillIdx, int skillLevel, bool isShort) {
    if (skillIdx <= 0) {
        return;
    }
    _skillIdx = skillIdx;
    _skillLevel = skillLevel;
    _isShort = isShort;
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(ProjectUtility::GetSkillIcon(skillIdx));
    }
    // The bubbles may still hold the previous skill's text, so both go dark until a tap writes the
    // new one.
    Show(obj_Tooltip_Short, false);
    Show(obj_Tooltip_Long, false);
}

void Icon_Skill::OnClick_Icon() {
    // The parent object's active state is the open flag. This test comes before the index check,
    // so an open tooltip can be closed even when no skill is set.
    if (obj_Parent_Tooltip.Get() != nullptr && obj_Parent_Tooltip->activeSelf()) {
        obj_Parent_Tooltip->SetActive(false);
        return;
    }
    if (_skillIdx <= 0) {
        return;
    }
    eng::Text* label = text_Tooltip_Short.Get();
    if (label != nullptr) {
        label->SetText(ProjectUtility::GetSkillDesc(_skillIdx, _skillLevel, _isShort));
    }
    // SetInfo switches the short bubble off on its own, so opening has to switch on both the
    // bubble and its parent.
    Show(obj_Tooltip_Short, true);
    Show(obj_Parent_Tooltip, true);
    // The bubble fits the text this frame, not the next.
    if (label != nullptr && label->transform()->Parent() != nullptr) {
        if (auto* parent = dynamic_cast<eng::RectTransform*>(label->transform()->Parent())) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
        }
    }
}
