#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class Item_TimeInfo_Currency;

namespace eng {
class GameObject;
class Image;
} // namespace eng

// What a skip-time product yields now: one row per offline facility that would earn something in that time.
class PopupTimeInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupTimeInfo"};

    PopupTimeInfo() = default;
    PopupTimeInfo(const PopupTimeInfo& other)
        : UIBase(other), img_Icon(other.img_Icon), list_Currency(other.list_Currency), obj_Empty(other.obj_Empty) {}

    eng::Ref<eng::Image> img_Icon;
    std::vector<eng::Ref<Item_TimeInfo_Currency>> list_Currency;
    // Says that nothing would be earned, when no row shows.
    eng::Ref<eng::GameObject> obj_Empty;

    void SetInfo(int idx);
    // The rows shown, in order.
    std::vector<Item_TimeInfo_Currency*> ShownRows() const;

    void Serialize(eng::Fields& f) override;
};
