#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world_ui/InGameFloatingUI.h"

class Facility_Base;

namespace eng {
class Button;
class Text;
} // namespace eng

// A facility's floating build panel, in its plain form: price or time left, and the build, finish and
// gem-skip buttons. The full panel comes with the world screens.
class BuildUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"BuildUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::BuildUI};

    eng::Ref<eng::Text> text_Info;
    eng::Ref<eng::Button> btn_Build;
    eng::Ref<eng::Button> btn_Finish;
    eng::Ref<eng::Button> btn_GemSkip;
    bool _adSupplyEnabled = false;

    void SetInfo(Facility_Base* facility);
    void RedrawInfo();
    Facility_Base* Facility() const { return facility_.Get(); }

    // Pays the build price and starts the first build.
    void OnClick_Build();
    // Completes a finished build: the first one opens the facility, a rank-up raises its rank.
    void OnClick_Finish();
    void OnClick_GemSkip();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Ref<Facility_Base> facility_;
    int shownSeconds_ = -1;
};
