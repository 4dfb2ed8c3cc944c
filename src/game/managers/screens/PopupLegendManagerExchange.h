#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

namespace eng {
class Button;
class Image;
class ScrollRect;
class Text;
} // namespace eng

class Item_LegendManager;

// Crafts a legend not owned yet from legend pieces: the legends to choose from, the pieces held against the
// pieces a craft needs, and the exchange.
class PopupLegendManagerExchange : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupLegendManagerExchange", false, false};

    PopupLegendManagerExchange() = default;
    PopupLegendManagerExchange(const PopupLegendManagerExchange& other);

    // Optional.
    eng::Ref<eng::ScrollRect> scroll;
    std::vector<eng::Ref<Item_LegendManager>> list_Managers;
    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Image> img_Shard;
    eng::Ref<eng::Text> text_Count;
    eng::Ref<eng::Button> btn_Exchange;
    eng::Ref<eng::Text> text_Exchange;

    void Redraw();
    void OnSelectManager(int managerIdx);
    void OnClick_Exchange();

    int SelectedIdx() const { return _selectedIdx; }
    std::vector<Item_LegendManager*> ShownItems() const;

    void OnCreate() override;
    void OnShowBefore() override;

    void Serialize(eng::Fields& f) override;

private:
    void RedrawManagers();
    void RedrawSelect();
    void RedrawShard();

    int _selectedIdx = -1;
};
