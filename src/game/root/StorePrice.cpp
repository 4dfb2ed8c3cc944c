#include "game/root/StorePrice.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Log.h"

#include <algorithm>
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

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Where the store's number stands in its text and how it is written.
struct NumberStyle {
    size_t begin = 0;
    size_t end = 0; // one past the last digit
    char decimalMark = 0;
    int decimals = 0;
    char groupMark = 0;
};

// The first run of digits, points and commas (ending on a digit). The last mark is the decimal one unless three
// digits follow it ("5,000"), or it is the same mark as one before it ("1,000,000"); any other mark groups.
bool FindNumber(std::string_view text, NumberStyle& style) {
    size_t begin = 0;
    while (begin < text.size() && !IsDigit(text[begin])) {
        ++begin;
    }
    if (begin == text.size()) {
        return false;
    }
    size_t end = begin;
    for (size_t i = begin; i < text.size() && (IsDigit(text[i]) || text[i] == '.' || text[i] == ','); ++i) {
        if (IsDigit(text[i])) {
            end = i + 1;
        }
    }
    style.begin = begin;
    style.end = end;
    const std::string_view run = text.substr(begin, end - begin);
    const size_t last = run.find_last_of(".,");
    if (last == std::string_view::npos) {
        return true;
    }
    const char mark = run[last];
    const size_t after = run.size() - last - 1;
    const bool repeated = run.find(mark) != last;
    if (after == 3 || repeated) {
        style.groupMark = mark;
        return true;
    }
    style.decimalMark = mark;
    style.decimals = static_cast<int>(after);
    const size_t other = run.substr(0, last).find_first_of(mark == '.' ? "," : ".");
    if (other != std::string_view::npos) {
        style.groupMark = run[other];
    }
    return true;
}

} // namespace

std::string StorePrice::ShownLike(std::string_view storeText, std::string_view amount) {
    NumberStyle style;
    const size_t point = amount.find('.');
    const std::string_view whole = amount.substr(0, point);
    const std::string_view fraction = point == std::string_view::npos ? std::string_view() : amount.substr(point + 1);
    auto digitsOnly = [](std::string_view s) {
        return std::all_of(s.begin(), s.end(), [](char c) { return IsDigit(c); });
    };
    if (whole.empty() || !digitsOnly(whole) || !digitsOnly(fraction) || !FindNumber(storeText, style)) {
        return std::string(amount);
    }
    std::string number;
    for (size_t i = 0; i < whole.size(); ++i) {
        if (style.groupMark != 0 && i > 0 && (whole.size() - i) % 3 == 0) {
            number += style.groupMark;
        }
        number += whole[i];
    }
    if (style.decimals > 0) {
        // The amount never has more decimals than the store shows (BeforeSale gives at most two); pad it out.
        std::string cents(fraction.substr(0, static_cast<size_t>(style.decimals)));
        cents.resize(static_cast<size_t>(style.decimals), '0');
        number += style.decimalMark + cents;
    }
    std::string out(storeText.substr(0, style.begin));
    out += number;
    out += storeText.substr(style.end);
    return out;
}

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
