#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

namespace eng {
class GameObject;
class Image;
class Text;
} // namespace eng

// A row of the offline-rewards popup: what one facility earned, now and after the next boost.
class Item_OfflineCurrency : public eng::Behaviour {
public:
    Item_OfflineCurrency() = default;
    Item_OfflineCurrency(const Item_OfflineCurrency& other)
        : eng::Behaviour(other), img_Icon(other.img_Icon), img_IconNext(other.img_IconNext), obj_Arrow(other.obj_Arrow),
          text_Value(other.text_Value), text_ValueNext(other.text_ValueNext) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_IconNext;
    eng::Ref<eng::GameObject> obj_Arrow;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Text> text_ValueNext;

    void SetInfo(int facilityIdx, int diffTime, int rewardMultiple, int nextMultiple);
    // The same with the facility's income for the time already worked out (the popup needs it to pick the
    // rows and would otherwise compute it twice).
    void SetAmounts(int facilityIdx, const eng::BigInteger& base, int rewardMultiple, int nextMultiple);
    int FacilityIdx() const { return facilityIdx_; }

    // An amount as the row shows it: short, and for the Chapel's Cohesion capped at 100 with "%".
    static std::string AmountText(int facilityIdx, const eng::BigInteger& amount);

    void Serialize(eng::Fields& f) override;

private:
    int facilityIdx_ = -1;
};
