/*
 * Shows a manager's skill as an icon with a level or a lock, and opens a tooltip on a click.
 * SetInfo keeps the manager, skill and level, and the tooltip texts are built from them only when
 * it opens. Opening runs in a fixed order: FillTooltip writes the texts, the tooltip is activated,
 * then FitTooltip measures the result and shifts it sideways into the screen. A second click
 * closes it.
 */
#include "game/managers/screens/Item_Skill.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIService.h"
#include "game/framework/TableRowsManager.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/root/ProjectUtility.h"

#include <algorithm>
#include <limits>

// The skill and the cached tooltip positions are not copied, so a clone records the default
// positions from its own widgets at its first fitting.
Item_Skill::Item_Skill(const Item_Skill& other)
    : eng::Behaviour(other), btn_Skill(other.btn_Skill), img_SkillIcon(other.img_SkillIcon),
      text_SkillLevel(other.text_SkillLevel), obj_Lock(other.obj_Lock), obj_Tooltip(other.obj_Tooltip),
      img_Tooltip_BG(other.img_Tooltip_BG), img_Tooltip_Tail(other.img_Tooltip_Tail), text_Name(other.text_Name),
      text_CurLevel(other.text_CurLevel), img_SkillTypeBG(other.img_SkillTypeBG), text_SkillType(other.text_SkillType),
      text_CurDesc(other.text_CurDesc), obj_NextInfo(other.obj_NextInfo), text_NextLevel(other.text_NextLevel),
      text_NextDesc(other.text_NextDesc), text_UnlcokLevel(other.text_UnlcokLevel) {}

void Item_Skill::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Skill", btn_Skill);
    f.Field("img_SkillIcon", img_SkillIcon);
    f.Field("text_SkillLevel", text_SkillLevel);
    f.Field("obj_Lock", obj_Lock);
    f.Field("obj_Tooltip", obj_Tooltip);
    f.Field("img_Tooltip_BG", img_Tooltip_BG);
    f.Field("img_Tooltip_Tail", img_Tooltip_Tail);
    f.Field("text_Name", text_Name);
    f.Field("text_CurLevel", text_CurLevel);
    f.Field("img_SkillTypeBG", img_SkillTypeBG);
    f.Field("text_SkillType", text_SkillType);
    f.Field("text_CurDesc", text_CurDesc);
    f.Field("obj_NextInfo", obj_NextInfo);
    f.Field("text_NextLevel", text_NextLevel);
    f.Field("text_NextDesc", text_NextDesc);
    f.Field("text_UnlcokLevel", text_UnlcokLevel);
}

void Item_Skill::Awake() {
    eng::Behaviour::Awake();
    ManagerViews::Bind(btn_Skill, *this, [this] { OnClick_Skill(); });
}

const Manager_Skill_InfoData* Item_Skill::Info() const {
    ManagerSystem* managers = ManagerViews::Managers();
    return managers != nullptr ? managers->GetSkillInfo(skillIdx_) : nullptr;
}

void Item_Skill::SetInfo(int managerIdx, int skillIdx, int skillLevel) {
    _managerIdx = managerIdx;
    _skillLevel = skillLevel;
    skillIdx_ = skillIdx;
    // Info reads skillIdx_, so the fields must be stored before this check. An unknown skill
    // leaves the widgets undrawn.
    if (Info() == nullptr) {
        return;
    }
    ManagerViews::SetSprite(img_SkillIcon, ProjectUtility::GetSkillIcon(skillIdx));
    // Level 0 means the skill is not unlocked yet: the lock replaces the level text.
    const bool locked = skillLevel <= 0;
    ManagerViews::SetActive(obj_Lock, locked);
    ManagerViews::SetActive(text_SkillLevel, !locked);
    if (!locked) {
        ManagerViews::SetText(text_SkillLevel, ManagerViews::LevelText(skillLevel));
    }
}

void Item_Skill::OnClick_Skill() {
    eng::GameObject* tooltip = obj_Tooltip.Get();
    if (tooltip != nullptr && tooltip->activeSelf()) {
        tooltip->SetActive(false);
        return;
    }
    // The texts set the size of the background, so they must be in place before the tooltip is
    // shown and measured.
    FillTooltip();
    ManagerViews::SetActive(tooltip, true);
    FitTooltip();
}

void Item_Skill::FillTooltip() {
    const Manager_Skill_InfoData* skill = Info();
    ManagerSystem* managers = ManagerViews::Managers();
    if (skill == nullptr || managers == nullptr) {
        return;
    }
    // A locked skill is described as it will be at level 1.
    const int shown = std::max(_skillLevel, 1);
    ManagerViews::SetText(text_Name, ProjectUtility::GetLocal(skill->_name));
    ManagerViews::SetText(text_CurLevel, ManagerViews::LevelText(shown));
    ManagerViews::SetText(text_CurDesc, ProjectUtility::GetSkillDesc(skill->_idx, shown, false));
    // The second type wins when it is set; otherwise the first one gives both the badge's
    // background and its name.
    const int type = skill->_skill_type_2 > 0 ? skill->_skill_type_2 : skill->_skill_type;
    ManagerViews::SetSprite(img_SkillTypeBG, ProjectUtility::GetSkillTypeBg(type));
    ManagerViews::SetText(text_SkillType, ProjectUtility::GetSkillTypeName(type));
    // Below the top level the next step is described too, with the manager level it requires. At
    // level 3 of 5 the tooltip shows levels 3 and 4; at 5 of 5 the next part is hidden.
    if (_skillLevel < skill->_skill_max_lv) {
        ManagerViews::SetText(text_NextLevel, ManagerViews::LevelText(shown + 1));
        ManagerViews::SetText(text_NextDesc, ProjectUtility::GetSkillDesc(skill->_idx, shown + 1, true));
        ManagerViews::SetText(text_UnlcokLevel,
                              ProjectUtility::GetLocalFormat(
                                  "str_capo_lv", managers->GetRequiredManagerLevelForSkill(_managerIdx, skill->_idx)));
        ManagerViews::SetActive(obj_NextInfo, true);
    } else {
        ManagerViews::SetActive(obj_NextInfo, false);
    }
}

// Keeps the tooltip's background 16 pixels inside the screen, and its tail on this skill's icon.
void Item_Skill::FitTooltip() {
    eng::Image* background = img_Tooltip_BG.Get();
    eng::GameObject* tooltip = obj_Tooltip.Get();
    eng::Image* tail = img_Tooltip_Tail.Get();
    if (background == nullptr || tooltip == nullptr || tail == nullptr) {
        return;
    }
    auto* tooltipRect = dynamic_cast<eng::RectTransform*>(tooltip->transform());
    eng::RectTransform* tailRect = tail->rectTransform();
    eng::RectTransform* backgroundRect = background->rectTransform();
    eng::Canvas* canvas = background->canvas();
    if (tooltipRect == nullptr || tailRect == nullptr || backgroundRect == nullptr || canvas == nullptr) {
        return;
    }
    // The positions are recorded once, before the first shift. Recording them on every opening
    // would take an already shifted place as the default, and the shifts would add up.
    if (!_isTooltipPosCached) {
        _defaultTooltipAnchoredPos = tooltipRect->anchoredPosition();
        _defaultTailAnchoredPosX = tailRect->anchoredPosition().x;
        _isTooltipPosCached = true;
    }
    // Back to the defaults before measuring, so the shift is worked out from the same place each
    // time. The forced rebuild then applies the new texts' size at once; without it the corners
    // could still be those of the previous layout.
    tooltipRect->SetAnchoredPosition(_defaultTooltipAnchoredPos);
    tailRect->SetAnchoredPosition({_defaultTailAnchoredPosX, tailRect->anchoredPosition().y});
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(backgroundRect);
    eng::Canvas::ForceUpdateCanvases();

    eng::Vector3 corners[4];
    backgroundRect->GetWorldCorners(corners);
    const eng::Camera* camera = canvas->EventCamera();
    // The extremes start reversed, so the first corner replaces both. Taking the minimum and
    // maximum of all four corners avoids relying on their order.
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    for (const eng::Vector3& corner : corners) {
        const float x = eng::RectTransformUtility::WorldToScreenPoint(camera, corner).x;
        left = std::min(left, x);
        right = std::max(right, x);
    }
    eng::Engine* engine = eng::Engine::Current();
    const float screenWidth =
        engine != nullptr ? static_cast<float>(engine->Service<eng::UIService>().ScreenSize().x) : 0.f;
    // A positive move goes right and a negative one left, in screen pixels. With a margin of 16, a
    // left edge at 4 gives 12; on a screen 1080 wide, a right edge at 1075 gives 1064 - 1075 =
    // -11. The left side is tested first, so a background too wide for both margins keeps its left
    // edge visible.
    float move = 0.f;
    if (left < kScreenMargin) {
        move = kScreenMargin - left;
    } else if (right > screenWidth - kScreenMargin) {
        move = (screenWidth - kScreenMargin) - right;
    }
    // Anchored positions are in canvas units, so the pixel shift is divided by the scale: 12
    // pixels at scale 2 are 6 units. The root canvas's factor is preferred over that of a nested
    // one.
    const float scale = canvas->rootCanvas() != nullptr ? canvas->rootCanvas()->scaleFactor() : canvas->scaleFactor();
    if (move != 0.f && scale > 0.f) {
        tooltipRect->SetAnchoredPosition({_defaultTooltipAnchoredPos.x + move / scale, _defaultTooltipAnchoredPos.y});
    }
    // The tail points at the icon: this item's position in the background's space.
    const eng::Vector3 local = backgroundRect->InverseTransformPoint(transform()->Position());
    // Worked out after the shift, so the tail makes up for the background's movement. Only x
    // changes; the tail keeps its height.
    tailRect->SetAnchoredPosition({local.x, tailRect->anchoredPosition().y});
}
