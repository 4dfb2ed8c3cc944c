/*
 * Runs the intro of one opened box as a chain of animator states. SetInfo stores the manager and
 * both follow-up actions and starts the first state, a tap plays the state named after the grade,
 * and the animation's key event or the skip button reaches CompleteAnimation. That method runs at
 * most one action and forgets the other, so SetInfo has to be called again for each opening.
 */
#include "game/managers/screens/PageGacha.h"

#include "engine/anim/Animator.h"
#include "engine/core/BindToLife.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/root/ProjectUtility.h"
#include "game/ui_common/AnimatorListener.h"

#include <utility>

namespace {

using Grade = ConfigEnums::E_MANAGER_GRADE;

const char* GradeState(int grade) {
    switch (static_cast<Grade>(grade)) {
    case Grade::LEGEND:
        return "Legend";
    case Grade::EPIC:
        return "Epic";
    case Grade::MYSTIC:
        return "Mystic";
    // Also covers the -1 a page holds until SetInfo finds a row.
    default:
        return "Rare";
    }
}

} // namespace

// Only the widget references are copied; the manager, grade and actions of a running intro start
// at their defaults in the copy.
PageGacha::PageGacha(const PageGacha& other)
    : UIBase(other), anim_Gacha(other.anim_Gacha), img_Character(other.img_Character), btn_Skip(other.btn_Skip),
      btn_Tap(other.btn_Tap), animatorListener(other.animatorListener) {}

void PageGacha::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("anim_Gacha", anim_Gacha);
    f.Field("img_Character", img_Character);
    f.Field("btn_Skip", btn_Skip);
    f.Field("btn_Tap", btn_Tap);
    f.Field("animatorListener", animatorListener);
}

void PageGacha::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Skip, *this, [this] { OnClick_Skip(); });
    ManagerViews::Bind(btn_Tap, *this, [this] { OnClick_Tap(); });
    if (AnimatorListener* listener = animatorListener.Get()) {
        listener->aniEvent = eng::BindToLife(*this, [this](const std::string& key) { OnAnimationEvent(key); });
    }
}

void PageGacha::SetInfo(int managerIdx, std::function<void()> onIntroComplete, std::function<void()> onSkipToSummary) {
    _managerIdx = managerIdx;
    _onIntroComplete = std::move(onIntroComplete);
    _onSkipToSummary = std::move(onSkipToSummary);
    if (const Manager_InfoData* info = ManagerViews::Info(managerIdx)) {
        _managerGrade = info->_grade;
    }
    ManagerViews::SetSprite(img_Character, ProjectUtility::GetManagerIcon(managerIdx));
    if (eng::Animator* animator = anim_Gacha.Get()) {
        animator->Play("Show", 0, 0.f);
    }
}

void PageGacha::OnClick_Tap() {
    if (eng::Animator* animator = anim_Gacha.Get()) {
        animator->Play(GradeState(_managerGrade), 0, 0.f);
    }
}

void PageGacha::OnClick_Skip() {
    CompleteAnimation(true);
}

void PageGacha::OnAnimationEvent(const std::string& key) {
    // Other keys pass without effect, so the clips may send further events.
    if (key == "Result") {
        CompleteAnimation(false);
    }
}

void PageGacha::CompleteAnimation(bool isSkip) {
    Hide();
    // Both actions are taken out and cleared before the chosen one runs. If it calls SetInfo on
    // this page again, the new actions survive, whereas clearing afterwards would wipe them.
    std::function<void()> action = isSkip ? std::move(_onSkipToSummary) : std::move(_onIntroComplete);
    ReleaseIntroCallbacks();
    if (action) {
        action();
    }
}

void PageGacha::ReleaseIntroCallbacks() {
    _onIntroComplete = nullptr;
    _onSkipToSummary = nullptr;
}
