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
// and the next one, the costs, the level-up button (which starts the rank-up at a rank's last level), and the
// sniper mode's passive bonuses of a production facility.
class UpgradeUI : public InGameFloatingUI {
public:
    static constexpr FloatUIPathAttribute FloatUIPath{"UpgradeUI", true};
    static constexpr FloatingDepthAttribute FloatingDepth{ConfigEnums::FloatingUIDepth::UpgradeUI};

    eng::Ref<eng::Text> text_Info;
    eng::Ref<eng::Button> btn_LevelUp;
    // Shown while the bought sniper nodes give this facility a production bonus or an upgrade discount.
    eng::Ref<eng::Button> btn_SniperPassive_Facility;
    eng::Ref<eng::Text> text_SniperPassive_Facility_Value;
    eng::Ref<eng::Button> btn_SniperPassive_Facility_Cost;
    eng::Ref<eng::Text> text_SniperPassive_Facility_Cost_Value;

    void SetInfo(Facility_Base* facility);
    bool IsEqualFacility(const Facility_Base* facility) const;
    // Forgets the facility.
    void InitUI();
    void RedrawInfo();
    Facility_Base* Facility() const { return facility_.Get(); }

    void OnClick_LevelUp();
    // Each bonus line explains itself in a toast.
    void OnClick_SniperPassive_Facility();
    void OnClick_SniperPassive_Facility_Cost();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    void RedrawSniperPassive(int facilityIdx);

    eng::Ref<Facility_Base> facility_;
};
