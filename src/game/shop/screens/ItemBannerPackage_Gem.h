#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>

struct Shop_InfoData;

namespace eng {
class Button;
class Text;
} // namespace eng

// A banner that offers one gem pack (shop rows 1 to 6, sold for real money) where the player lacks gems: its
// gems as "x{0}" and its store price. Any other row hides it.
class ItemBannerPackage_Gem : public eng::Behaviour {
public:
    static constexpr int kFirstGemPack = 1;
    static constexpr int kLastGemPack = 6;
    static constexpr float kFlightScale = 0.7f;
    static constexpr int kStorePrice = 2;

    ItemBannerPackage_Gem() = default;
    ItemBannerPackage_Gem(const ItemBannerPackage_Gem& other)
        : eng::Behaviour(other), text_Count(other.text_Count), text_Price(other.text_Price), btn_Buy(other.btn_Buy) {}

    eng::Ref<eng::Text> text_Count;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Button> btn_Buy;

    // Shows the pack of a gem row (hides for any other); purchaseCB hears the bought row.
    void SetInfo(int shopIdx, std::function<void(const Shop_InfoData*)> purchaseCB);
    void OnClick_Buy();
    int ShopIdx() const { return shopIdx_; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    void OnPurchased(int shopIdx);

    int shopIdx_ = 0;
    std::function<void(const Shop_InfoData*)> purchaseCB_;
};
