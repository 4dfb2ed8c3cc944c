#pragma once

#include <string>
#include <string_view>

// Store price arithmetic, in decimal so a price such as 4.99 is never bent by binary floating point.
class StorePrice {
public:
    // The price before a sale of salePercent: price / (1 - salePercent / 100). A price with cents gives
    // at most two decimals ("9.98", trailing zeros dropped, the last one rounded half away from zero); a
    // whole price gives the whole part ("10000"). No currency symbol. price is the store's decimal number
    // as text ("4.99"). Empty, with one log line, for a sale of 100 % or more (there is no price before a
    // free offer) and for a price that is not a non-negative decimal number.
    static std::string BeforeSale(std::string_view price, int salePercent);
};
