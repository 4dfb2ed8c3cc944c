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
    // amount (a decimal number as BeforeSale gives it, "9.98") written the way the store writes its own price
    // text storeText: the same sign or code around the number, the same decimal mark and digit grouping, and
    // as many decimals as the store shows ("$4.99" makes "$9.98", "4,99 EUR" makes "9,98 EUR", "W5,000" makes
    // "W10,000", "$1.10" makes "1.1" into "$1.10"). A store text without a number, or an amount that is not a
    // decimal number, gives amount as it is.
    static std::string ShownLike(std::string_view storeText, std::string_view amount);
};
