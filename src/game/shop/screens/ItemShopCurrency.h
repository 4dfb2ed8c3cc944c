#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>
#include <string>

struct Shop_InfoData;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// The cell that shows and sells one row of plain goods (gems, skip-time, fedoras, lucky coins, ad tickets, the
// seasonal goods) and grants the goods itself once paid: a free claim, an ad, gems or the store.
class ItemShopCurrency : public eng::Behaviour {
public:
    static constexpr float kRedrawPeriod = 1.f;
    static constexpr float kFlightScale = 0.7f;

    ItemShopCurrency() = default;
    ItemShopCurrency(const ItemShopCurrency& other);

    eng::Ref<eng::Image> img_Icon_Currency;
    eng::Ref<eng::Image> img_Icon_Main;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Button> btn_Ads;
    eng::Ref<eng::Button> btn_Free;
    eng::Ref<eng::Button> btn_Gem;
    eng::Ref<eng::GameObject> obj_CoolTime;
    eng::Ref<eng::Text> text_CoolTime;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Text> text_Price_Gem;
    eng::Ref<eng::Text> text_Ads;
    eng::Ref<eng::GameObject> obj_PromotionTag;
    eng::Ref<eng::GameObject> obj_BonusTag;
    eng::Ref<eng::Text> text_BonusTag;

    void SetInfo(const Shop_InfoData* shopInfo, std::function<void(const Shop_InfoData&)> inappPurchaseCB = {});
    void RedrawButton();
    void RedrawTag();
    void SetReward(bool isBonus);
    bool IsBonusAvailable() const;
    bool IsBonusIndex() const;
    int GetBonusValue(int value) const;
    bool IsSeasonalTime() const;
    int GetSeasonalBoxIdx() const;

    void OnClick_Info();
    void OnClick_Purchase();
    void OnClick_Ads();
    void OnClick_Free();
    void OnClick_Gem();
    void OnClick_BuyBox();

    // The row shown, or null.
    const Shop_InfoData* Info() const;
    int ShopIdx() const { return _index; }

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetFace(const Shop_InfoData& row);
    void ShowCoolTime(int seconds);
    static std::string SeasonalSkipValue(const Shop_InfoData& row);
    // "m_seasonal_box_pull" for the box this cell sells.
    void SendBoxEvent() const;

    // The row by index, looked up again on use so a table swap is followed.
    int _index = 0;
    std::function<void(const Shop_InfoData&)> _inappPurchaseCB;
    float timer = 0.f;
};
