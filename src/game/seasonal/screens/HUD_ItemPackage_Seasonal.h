#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// A package button of the seasonal HUD. It stands for a few shop packages and shows the one on sale now with
// its time left; it hides while none of them is on sale.
class HUD_ItemPackage_Seasonal : public eng::Behaviour {
public:
    std::vector<int> list_ShopIdx;
    eng::Ref<eng::Button> btn_Pack;
    eng::Ref<eng::GameObject> obj_RemainTime;
    eng::Ref<eng::Text> text_RemainTime;

    void Redraw();
    bool HasShopIdx(int shopIdx) const;
    void OnClick_Pack();
    eng::Button* Btn() const { return btn_Pack.Get(); }
    // The shop index shown now, 0 for none.
    int ShownShopIdx() const { return shopIdx; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    // Kept as the shop index: the season's records move when a new one is made.
    int shopIdx = 0;
};
