#include "game/root/StorePrice.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Log.h"

#include <cctype>

namespace {

// "12.50" -> digits 1250, scale 2. False for anything but digits with at most one point.
bool ParseDecimal(std::string_view text, eng::BigInteger& digits, int& scale) {
    std::string all;
    scale = 0;
    bool point = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
            continue;
        }
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return false;
        }
        all += c;
        if (point) {
            ++scale;
        }
    }
    if (all.empty() || scale > 18) {
        return false;
    }
    return eng::BigInteger::TryParse(all, digits);
}

} // namespace

std::string StorePrice::BeforeSale(std::string_view price, int salePercent) {
    if (salePercent >= 100) {
        eng::Log::Warning("StorePrice: a sale of " + std::to_string(salePercent) +
                          " % has no price before it; nothing shown");
        return {};
    }
    eng::BigInteger digits;
    int scale = 0;
    if (!ParseDecimal(price, digits, scale)) {
        eng::Log::Warning("StorePrice: '" + std::string(price) + "' is no price; nothing shown");
        return {};
    }
    // price = digits / 10^scale, so before = digits * 100 / ((100 - sale) * 10^scale).
    const eng::BigInteger unit = eng::BigInteger::Pow(10, scale);
    const eng::BigInteger divisor = eng::BigInteger(100 - salePercent) * unit;
    if (digits % unit == 0) {
        return (digits * 100 / divisor).ToString();
    }
    // Cents, rounded half away from zero on the second decimal (the numbers are never negative here).
    const eng::BigInteger cents = (digits * 100 * 100 * 2 + divisor) / (divisor * 2);
    std::string text = (cents / 100).ToString();
    std::string fraction = (cents % 100).ToString();
    if (fraction.size() < 2) {
        fraction.insert(0, 2 - fraction.size(), '0');
    }
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    if (!fraction.empty()) {
        text += '.' + fraction;
    }
    return text;
}
