#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <string>

struct Trade_InfoData;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// One offer of the currency trade: gems buy a fixed reward, once per restock. The shop's trade tab and the
// merge mode's trade tab fill their rows with it; the bought mark lives in the shop's save by list position.
class Item_CurrencyTrade : public eng::Behaviour {
public:
    static constexpr int kCurrencyReward = 1;
    static constexpr int kMergeItemReward = 2;
    static constexpr int kEmerald = 7;
    static constexpr int kRuby = 8;
    static constexpr int kSpawnerType = 2;

    Item_CurrencyTrade() = default;
    Item_CurrencyTrade(const Item_CurrencyTrade& other)
        : eng::Behaviour(other), img_Icon(other.img_Icon), btn_Purchase(other.btn_Purchase), btn_Info(other.btn_Info),
          text_Value(other.text_Value), img_PriceIcon(other.img_PriceIcon), text_Price(other.text_Price),
          obj_Active(other.obj_Active), obj_SoldOut(other.obj_SoldOut) {}

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Button> btn_Purchase;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Image> img_PriceIcon;
    eng::Ref<eng::Text> text_Price;
    eng::Ref<eng::GameObject> obj_Active;
    eng::Ref<eng::GameObject> obj_SoldOut;

    // The offer of a Trade_Info row at a position of the player's trade list (null row: nothing drawn).
    void SetInfo(const Trade_InfoData* info, int order);
    void RedrawInfo();
    void OnClick_Purchase();
    void OnClick_Info();
    int TradeIdx() const { return _tradeIdx; }
    int Order() const { return _order; }

    // The larger emerald or ruby picture for an amount; empty for other rewards.
    static std::string BigCurrencySpriteName(int currencyIdx, int amount);

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    // The row is looked up by index each time: a reloaded table must not leave the offer a stale row.
    const Trade_InfoData* Info() const;
    // The player's stock still holds this offer at this row's position.
    bool IsStillInStock() const;

    int _tradeIdx = 0;
    int _order = -1;
};
