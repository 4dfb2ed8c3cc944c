#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Image;
class Text;
} // namespace eng

// A tooltip naming the spawner whose creatures lead to a mission's creature.
class PopupMergeMissionDetail : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeMissionDetail"};

    PopupMergeMissionDetail() = default;
    PopupMergeMissionDetail(const PopupMergeMissionDetail& other)
        : UIBase(other), img_Icon(other.img_Icon), text_Desc(other.text_Desc) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Desc;

    void SetInfo(int itemIdx);
    // The spawner that makes the family of an item (the first whose products hold the family's base), or 0.
    static int FindSpawnerIdx(int itemIdx);

    void Serialize(eng::Fields& f) override;
};
