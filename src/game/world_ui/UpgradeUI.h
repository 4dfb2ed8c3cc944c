#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/world_ui/InGameFloatingUI.h"

class Facility_Base;

namespace eng {
class Button;
class Text;
} // namespace eng

// The floating upgrade panel of the facility last tapped, in its plain form: rank, level, value per cycle
// and the next one, the costs, and the level-up button (which starts the rank-up at a rank's last level).
class UpgradeUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"UpgradeUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::UpgradeUI};

    eng::Ref<eng::Text> text_Info;
    eng::Ref<eng::Button> btn_LevelUp;

    void SetInfo(Facility_Base* facility);
    bool IsEqualFacility(const Facility_Base* facility) const;
    // Forgets the facility.
    void InitUI();
    void RedrawInfo();
    Facility_Base* Facility() const { return facility_.Get(); }

    void OnClick_LevelUp();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    eng::Ref<Facility_Base> facility_;
};
