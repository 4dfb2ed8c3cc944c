#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world_ui/InGameFloatingUI.h"

class Facility_Base;

namespace eng {
class Text;
}

// The chapter bubble over the facility the next chapter brings, in its plain form.
class ChapterUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"ChapterUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::LockUI};

    eng::Ref<eng::Text> text_Info;

    void SetInfo(Facility_Base* facility);
    void RedrawInfo();
    Facility_Base* Facility() const { return facility_.Get(); }

    void Serialize(eng::Fields& f) override;

private:
    eng::Ref<Facility_Base> facility_;
};
