#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class Item_Modify;

namespace eng {
class ScrollRect;
}

// The tab page's list of the season's facilities with their enforcement.
class SeasonalContents_Modify : public eng::Behaviour {
public:
    eng::Ref<eng::ScrollRect> scroll_List;
    std::vector<eng::Ref<Item_Modify>> list_Items;

    void SetInfo();

    void Serialize(eng::Fields& f) override;
};
