/*
 * Serializes the trade popup's refresh-time text after the base form's fields.
 */
#include "game/merge/screens/PopupMergeCurrencyTrade.h"

#include "engine/ui/Text.h"
#include "game/shop/screens/Item_CurrencyTrade.h"

void PopupMergeCurrencyTrade::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_RefreshTime", text_RefreshTime);
}
