#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>
#include <string>
#include <vector>

class ButtonAdsTicket;
class Item_BoxReward;
struct Shop_InfoData;

namespace eng {
class GameObject;
class Image;
class Sprite;
class Text;
} // namespace eng

// What a seasonal box of a shop row can hold, with the chances, and the row's purchase (gems, store, free or
// an ad).
class PopupSeasonalBoxInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupSeasonalBoxInfo"};

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::Image> img_BoxTop;
    eng::Ref<eng::Image> img_BoxBottom;
    eng::Ref<eng::Image> img_Currency_1;
    eng::Ref<eng::Text> text_Currency_1;
    eng::Ref<eng::Image> img_Currency_2;
    eng::Ref<eng::Text> text_Currency_2;
    eng::Ref<eng::GameObject> obj_CurrencyLine;
    std::vector<eng::Ref<Item_BoxReward>> list_Rewards;
    eng::Ref<eng::Button> btn_Buy;
    eng::Ref<eng::Image> img_Price;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::Button> btn_Ads;

    void SetInfo(const Shop_InfoData* shopInfo, std::function<void()> onBuy);
    void Redraw();
    bool IsBuyable() const;
    void OnClick_Buy();
    int BoxIdx() const { return boxIdx; }

    // "min~max" of one entry; money counts are seconds of the stage's automated income.
    static std::string CountText(int type, int index, int min, int max);
    static eng::Sprite* RewardIcon(int type, int index);
    static std::string RewardName(int type, int index);

    void OnCreate() override;
    void Serialize(eng::Fields& f) override;

private:
    void RedrawCurrencies();
    void RedrawRewards();
    void RedrawPrice();

    // The shop row lives in the design table, which outlasts every screen.
    const Shop_InfoData* shopInfo = nullptr;
    std::function<void()> onBuy;
    eng::Ref<ButtonAdsTicket> buttonAdsTicket;
    int boxIdx = -1;
};
