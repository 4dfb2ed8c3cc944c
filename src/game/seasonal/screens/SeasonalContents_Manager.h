/*
 * Declares a scroll list whose SetInfo binds rows to the current theme's managers and whose Redraw
 * refreshes rows without rebinding them.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

class Item_SeasonalManager;

namespace eng {
class ScrollRect;
}

// The tab page's list of the season's managers.
class SeasonalContents_Manager : public eng::Behaviour {
public:
    eng::Ref<eng::ScrollRect> scroll_List;
    std::vector<eng::Ref<Item_SeasonalManager>> list_Items;

    void SetInfo();
    void Redraw();

    void Serialize(eng::Fields& f) override;
};
