#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/seasonal/rules/SeasonalSystem.h"

namespace eng {
class GameObject;
class Image;
class Slider;
class Text;
} // namespace eng

// One reward card of an opened box: a manager card with its progress, or an item, currency or facility card.
class ItemManagerCard_Seasonal : public eng::Behaviour {
public:
    eng::Ref<eng::Image> img_Bg;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Count;
    eng::Ref<eng::GameObject> obj_Ability;
    eng::Ref<eng::GameObject> obj_FacilityBg;
    eng::Ref<eng::Image> img_Ability;
    eng::Ref<eng::Text> text_ManagerName;
    eng::Ref<eng::GameObject> obj_Progress;
    eng::Ref<eng::Slider> slider_Card;
    eng::Ref<eng::Text> text_CardCount;
    eng::Ref<eng::GameObject> obj_Reddot;
    eng::Ref<eng::GameObject> obj_Lock;

    void SetInfo(const SeasonalSystem::BoxRewardInfo& info);
    void SetInfo(int type, int index, const eng::BigInteger& value);
    int Type() const { return type; }
    int Index() const { return index; }

    void Serialize(eng::Fields& f) override;

private:
    void SetManagerCard();

    int type = -1;
    int index = -1;
};
