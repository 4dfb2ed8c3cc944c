#pragma once

#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

// The tapping-hand pointer that tutorials, task navigation and the Sawmill guide put on a world position.
// With touch-hide on it goes at the player's next press on the UI or the next tap the camera recognises;
// the touch in progress when it appeared does not count (it arms once that touch ends), so the finger that
// was already down does not take it away when it lifts.
class Ingame_GuideClick : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"Ingame_GuideClick", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::GuideClickUI};

    bool isTouchHide = false;
    bool isHideArmed = false;

    void SetTouchHide(bool enable) {
        isTouchHide = enable;
        isHideArmed = false;
    }
    bool IsTouchHide() const { return isTouchHide; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    void OnClickHideUI();
    void HideByTouch();

    eng::CompositeDisposable cameraTap_;
};
