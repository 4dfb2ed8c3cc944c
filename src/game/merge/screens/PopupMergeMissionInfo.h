#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Button;
class Image;
class Slider;
class Text;
} // namespace eng

// What a mission asks first and pays: the creature, how many of it are fed so far, and the contracts.
// It reads the mission of the panel that opened it, normal or event.
class PopupMergeMissionInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeMissionInfo"};

    PopupMergeMissionInfo() = default;
    PopupMergeMissionInfo(const PopupMergeMissionInfo& other)
        : UIBase(other), img_Icon(other.img_Icon), text_Name(other.text_Name), text_Value(other.text_Value),
          text_Reward(other.text_Reward), slider_Value(other.slider_Value), btn_Info(other.btn_Info) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Text> text_Reward;
    eng::Ref<eng::Slider> slider_Value;
    eng::Ref<eng::Button> btn_Info;

    // missionType: 0 normal, 1 event (the panel's own).
    void SetInfo(int missionIdx, int missionType = 0);
    void OnClick_Info();
    int MissionIdx() const { return _missionIdx; }
    int MissionType() const { return _missionType; }

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    int _missionIdx = -1;
    int _missionType = 0;
};
