#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <vector>

class ItemPackage_SeasonalBest;

namespace eng {
class GameObject;
class Text;
} // namespace eng

// The three best packages, each bought on its own; the page stays until all of them are bought.
class PageSeasonalPackageBest : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Page/PageSeasonalPackageBest"};

    eng::Ref<eng::GameObject> obj_Remain;
    eng::Ref<eng::Text> text_Remain;
    std::vector<eng::Ref<ItemPackage_SeasonalBest>> list_Cards;

    // The shop row given is not used: the cards carry their rows.
    void SetInfo(int shopIdx, std::function<void()> purchaseCB, InAppPurchaseLocation location);
    void Redraw();
    void RedrawRemainTime();
    void OnPurchase(int shopIdx);
    // The smallest time left above 0 among the cards' packages; 0 without one.
    int SmallestRemainTime() const;

    void Serialize(eng::Fields& f) override;

protected:
    void Update() override;

private:
    std::function<void()> purchaseCB;
    InAppPurchaseLocation location = InAppPurchaseLocation::popup;
    float timer = 0.f;
};
