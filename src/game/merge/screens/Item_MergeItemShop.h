/*
 * Declares the view for one shop offer. SetInfo takes the offer's table row and a buy callback,
 * and the two OnClick methods are the handlers for the buttons. The class has no field for the row
 * itself, only an index and the callback.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

struct Merge_Item_ShopData;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// One offer of the merge item shop: a reward for gems, within its daily or weekly limit.
class Item_MergeItemShop : public eng::Behaviour {
public:
    static constexpr int kCurrencyReward = 1;
    static constexpr int kMergeItemReward = 2;

    Item_MergeItemShop() = default;
    Item_MergeItemShop(const Item_MergeItemShop& other);

    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Image> img_PriceIcon;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_RemainCount;
    eng::Ref<eng::GameObject> obj_SoldOut;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Button> btn_Buy;

    void SetInfo(const Merge_Item_ShopData* info, std::function<void()> buyCB);
    std::string GetRewardName() const;
    void OnClick_Info();
    void OnClick_Buy();
    int OfferIdx() const { return _offerIdx; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    void Redraw();
    const Merge_Item_ShopData* Info() const;

    // Stays 0 until an offer is set, and OfferIdx() hands it out unchanged.
    int _offerIdx = 0;
    // Empty by default; calling an empty std::function throws, so it has to be tested first.
    std::function<void()> cb_Buy;
};
