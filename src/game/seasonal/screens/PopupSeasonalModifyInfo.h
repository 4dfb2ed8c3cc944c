#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <string>
#include <vector>

class Item_ModifyLevel;

namespace eng {
class ScrollRect;
class Sprite;
class Text;
} // namespace eng

// The table of every level of a facility's enforcement, a manager's effect or the coin supply, scrolled to the
// current one.
class PopupSeasonalModifyInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalModifyInfo"};

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::ScrollRect> scroll;
    std::vector<eng::Ref<Item_ModifyLevel>> list_Items;

    void SetInfo(int stationIdx);
    void SetManagerInfo(int managerIdx);
    void SetCoinSupplyInfo();
    void RedrawItems(const std::vector<std::string>& values, eng::Sprite* icon);
    void ScrollToCurrent();
    int CurrentLevel() const { return currentLevel; }

    void Serialize(eng::Fields& f) override;

private:
    int currentLevel = 0;
};
