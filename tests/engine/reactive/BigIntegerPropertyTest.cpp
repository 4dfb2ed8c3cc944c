#include "engine/base/BigInteger.h"
#include "engine/reactive/ReactiveProperty.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

// Currencies are BigIntegers far past 64 bits; equality must be by value, not by identity or by a
// narrowed copy.
TEST(BigIntegerPropertyTest, CurrencyNotifiesOnlyOnRealChanges) {
    const BigInteger cost = BigInteger::Parse("100000000000000000000000"); // 1e23
    ReactiveProperty<BigInteger> gold(BigInteger::Parse("99999999999999999999999"));
    std::vector<std::string> shown;
    std::vector<bool> affordable;
    gold.Subscribe([&](const BigInteger& g) { shown.push_back(g.ToString()); });
    gold.AsObservable().Select([&](const BigInteger& g) { return g >= cost; }).Subscribe([&](bool can) {
        affordable.push_back(can);
    });

    gold = BigInteger::Parse("99999999999999999999999"); // an equal, separate value
    gold = gold.Value() + 1;
    // Both sides saturate to the same int64: a narrowed comparison would call this "no change".
    gold = gold.Value() + BigInteger::Pow(2, 64);

    EXPECT_EQ(shown, (std::vector<std::string>{"99999999999999999999999", "100000000000000000000000",
                                               "100018446744073709551616"}));
    EXPECT_EQ(affordable, (std::vector<bool>{false, true, true}));
}

} // namespace
} // namespace eng
