#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <vector>

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

class ItemArticle;
struct Shop_InfoData;

// The legend manager package (shop row 151): its manager, the other rewards, the price with its sale, a trial
// battle of the manager, and the purchase.
class PopupLegendManagerPackage : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupLegendManagerPackage", false, false};
    static constexpr int kShopIdx = 151;
    static constexpr int kBattleFacility = 9;
    // The music's share of its normal volume under the offer.
    static constexpr float kMusicShare = 0.5f;
    // Between the currency rewards' fly-outs.
    static constexpr float kRewardEffectStep = 0.4f;

    PopupLegendManagerPackage() = default;
    PopupLegendManagerPackage(const PopupLegendManagerPackage& other);

    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Button> btn_Try;
    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_Price_Before;
    eng::Ref<eng::GameObject> obj_SaleTag;
    eng::Ref<eng::Text> text_SaleValue;
    std::vector<eng::Ref<ItemArticle>> list_Rewards;

    void SetInfo(InAppPurchaseLocation location, std::function<void()> purchaseCB = {});
    void Redraw();
    void OnClick_Try();
    void OnClick_Purchase();

    int ManagerIdx() const { return _managerIdx; }
    InAppPurchaseLocation Location() const { return _location; }

    void OnCreate() override;
    void OnShowBefore() override;
    void Hide() override;

    void Serialize(eng::Fields& f) override;

private:
    const Shop_InfoData* _info = nullptr;
    InAppPurchaseLocation _location = InAppPurchaseLocation::popup;
    std::function<void()> _purchaseCB;
    int _managerIdx = 0;
};
