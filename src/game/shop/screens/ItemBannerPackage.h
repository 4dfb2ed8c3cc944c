#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

class ItemArticle;
struct Shop_InfoData;

namespace eng {
class Button;
class GameObject;
class Text;
} // namespace eng

// A strip that sells one store-priced package next to the moment it matters (the battle result): its
// contents cell by cell, its price and sale tag. The purchase road grants the package; the banner only flies
// the currencies and hides.
class ItemBannerPackage : public eng::Behaviour {
public:
    static constexpr float kFlightScale = 0.7f;
    static constexpr float kFlightStagger = 0.2f;

    ItemBannerPackage() = default;
    ItemBannerPackage(const ItemBannerPackage& other)
        : eng::Behaviour(other), PackageIdx(other.PackageIdx), btn_Buy(other.btn_Buy), text_Price(other.text_Price),
          list_Rewards(other.list_Rewards), obj_Sale(other.obj_Sale), text_SaleValue(other.text_SaleValue) {}

    // Set on a template to show that package whenever the banner is enabled; 0 or less: none.
    int PackageIdx = 0;
    eng::Ref<eng::Button> btn_Buy;
    eng::Ref<eng::Text> text_Price;
    std::vector<eng::Ref<ItemArticle>> list_Rewards;
    eng::Ref<eng::GameObject> obj_Sale;
    eng::Ref<eng::Text> text_SaleValue;

    // Shows a package row sold for real money (hides for any other); purchaseCB hears the bought row.
    void SetInfo(int shopIdx, std::function<void(const Shop_InfoData*)> purchaseCB);
    void OnClick_Buy();
    int ShopIdx() const { return shopIdx_; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    int shopIdx_ = 0;
    std::function<void(const Shop_InfoData*)> _purchaseCB;
};
