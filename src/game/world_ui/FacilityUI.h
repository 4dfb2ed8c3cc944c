#pragma once

#include "engine/core/Ref.h"
#include "engine/reactive/CompositeDisposable.h"
#include "game/framework/UIAttributes.h"
#include "game/world_ui/InGameFloatingUI.h"

class Facility_Base;

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// A facility's floating info panel, in its plain form: the facility's name and workers, minus and plus
// buttons, the believer badge and the level-up arrow. The full panel comes with the world screens.
class FacilityUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"FacilityUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::FacilityUI};

    eng::Ref<eng::Text> text_Info;
    eng::Ref<eng::Button> btn_Minus;
    eng::Ref<eng::Button> btn_Plus;
    eng::Ref<eng::GameObject> obj_Reddot;
    eng::Ref<eng::GameObject> obj_Arrow;
    eng::Ref<eng::GameObject> obj_InitiationInfo;

    void InitUI(Facility_Base* facility);
    // Hidden while locked, and for the Gate and the Altar while an initiation runs.
    void RedrawInfo();
    // The badge: the facility is below its cap and unassigned believers remain.
    void RedrawReddot();
    // The arrow: the next step exists and can be paid.
    void RedrawValueArrow();
    bool IsInitiationInfoVisible() const;
    // World positions of the unlock (the build panel's build button), add-believer and initiation buttons,
    // for guide pointers; the panel's own position when the button is missing.
    eng::Vector3 GetUnlockBtnPos() const;
    eng::Vector3 GetAddBelieverPos() const;
    eng::Vector3 GetInitiationPos() const;
    Facility_Base* Facility() const { return facility_.Get(); }

    void OnClick_Minus();
    void OnClick_Plus();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    eng::Ref<Facility_Base> facility_;
    eng::CompositeDisposable subscriptions_;
};
