#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/world/stage/InGameFloatingUI.h"

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// The widget over the follower camp: "count/max", the time to the next follower while the camp is not full,
// the refill button when it is empty, and the offer of the extra-follower package.
class FollowerCampUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"FollowerCampUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::CooltimeUI};
    // Redraws of the countdown, in seconds.
    static constexpr float kRefreshSeconds = 0.1f;

    FollowerCampUI() = default;
    FollowerCampUI(const FollowerCampUI& other)
        : InGameFloatingUI(other), text_FollowerCount(other.text_FollowerCount), obj_CoolTime(other.obj_CoolTime),
          text_CoolTime(other.text_CoolTime), obj_Skip(other.obj_Skip), btn_Skip(other.btn_Skip),
          btn_Inapp(other.btn_Inapp), btn_Cheat(other.btn_Cheat) {}

    eng::Ref<eng::Text> text_FollowerCount;
    eng::Ref<eng::GameObject> obj_CoolTime;
    eng::Ref<eng::Text> text_CoolTime;
    eng::Ref<eng::GameObject> obj_Skip;
    eng::Ref<eng::Button> btn_Skip;
    eng::Ref<eng::Button> btn_Inapp;
    // A developer's refill; the shipped build leaves it hidden and unwired.
    eng::Ref<eng::Button> btn_Cheat;

    void InitUI();
    void RefreshTime();
    void CheckInappButton();
    void SubscribePackage();
    void OnClick_Skip();
    void OnClick_Inapp();
#ifdef PELLORIN_DEV_TOOLS
    void OnClick_Cheat();
#endif

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    eng::CompositeDisposable _disposables;
    float timer = 0.f;
};
