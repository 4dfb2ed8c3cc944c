#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>
#include <string>

namespace eng {
class Animator;
class Button;
class Image;
} // namespace eng

class AnimatorListener;

// A single box opening: the box shows, a tap plays the grade's reveal, and its "Result" event (or the skip
// button) ends the intro and hands over to the opener's next step.
class PageGacha : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageGacha", false, false};
    static constexpr UICacheAttribute UICache{true};

    PageGacha() = default;
    PageGacha(const PageGacha& other);

    eng::Ref<eng::Animator> anim_Gacha;
    eng::Ref<eng::Image> img_Character;
    eng::Ref<eng::Button> btn_Skip;
    eng::Ref<eng::Button> btn_Tap;
    eng::Ref<AnimatorListener> animatorListener;

    void SetInfo(int managerIdx, std::function<void()> onIntroComplete, std::function<void()> onSkipToSummary);
    // Forgets both actions without running them.
    void ReleaseIntroCallbacks();
    // Hides the page and runs the action of how it ended.
    void CompleteAnimation(bool isSkip);
    void OnClick_Tap();
    void OnClick_Skip();

    int ManagerIdx() const { return _managerIdx; }
    int ManagerGrade() const { return _managerGrade; }

    void OnCreate() override;

    void Serialize(eng::Fields& f) override;

private:
    void OnAnimationEvent(const std::string& key);

    int _managerIdx = 0;
    int _managerGrade = -1;
    std::function<void()> _onIntroComplete;
    std::function<void()> _onSkipToSummary;
};
