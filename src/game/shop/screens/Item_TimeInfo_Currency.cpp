/*
 * Fills one row with a currency's icon and formatted amount, then switches its object on, so an
 * inactive row appears once it has data.
 */
#include "game/shop/screens/Item_TimeInfo_Currency.h"

#include "engine//core/GameObject.h"
#include "engine//ui/Button.h"
#include "engine//ui/Image.h"
#include "engine//ui/Text.h"
#include "engine/core/GameObject.h"
#include "game/root/ProjectUtility.h"
#include "game/shop/screens/ShopViews.h"

void Item_TimeInfo_Currency::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Value", text_Value);
}

void Item_TimeInfo_Currency::SetInfo(ConfigEnums::CurrencyID currencyID, const eng::BigInteger& value) {
    currency_ = currencyID;
    ShopViews::SetSprite(img_Icon, ProjectUtility::GetCurrencyIcon(currencyID));
    if (currencyID == ConfigEnums::CurrencyID::Cohesion) {
        // Cohesion reads as a percentage held at 100: a value of 250 gives the text for 100 plus
        // "%", 40 stays 40.
        const eng::BigInteger capped = value > eng::BigInteger(kCohesionCap) ? eng::BigInteger(kCohesionCap) : value;
        ShopViews::SetText(text_Value, ShopViews::Money(capped) + "%");
    } else {
        ShopViews::SetText(text_Value, ShopViews::Money(value));
    }
    ShopViews::SetActive(gameObject(), true);
}
