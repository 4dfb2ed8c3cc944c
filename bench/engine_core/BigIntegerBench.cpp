/*
 * Times adding, printing and parsing integers of about forty digits. Operands are parsed before
 * the loop, except in the parse case, where that is the work being measured. Each result goes
 * through DoNotOptimize, without which the compiler could drop the work.
 */
#include "engine/base/BigInteger.h"

#include <benchmark/benchmark.h>

namespace {

// Late-game balances run to about forty digits; these are what the HUD adds and prints each frame.
constexpr std::string_view kFortyA = "1234567890123456789012345678901234567890";
// Added to kFortyA this carries past the top digit: the sum is about 1.11e40, which has 41 digits.
constexpr std::string_view kFortyB = "9876543210987654321098765432109876543210";

void BM_BigIntegerAdd40Digits(benchmark::State& state) {
    const eng::BigInteger a = eng::BigInteger::Parse(kFortyA);
    const eng::BigInteger b = eng::BigInteger::Parse(kFortyB);
    for (auto _ : state) {
        eng::BigInteger sum = a + b;
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_BigIntegerAdd40Digits);

void BM_BigIntegerAddInPlace40Digits(benchmark::State& state) {
    eng::BigInteger total = eng::BigInteger::Parse(kFortyA);
    const eng::BigInteger income = eng::BigInteger::Parse(kFortyB);
    for (auto _ : state) {
        // The total is not reset between passes, so it slowly widens: after a million additions it
        // is near 9.9e45, or 46 digits.
        total += income;
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_BigIntegerAddInPlace40Digits);

void BM_BigIntegerToString40Digits(benchmark::State& state) {
    const eng::BigInteger value = eng::BigInteger::Parse(kFortyA);
    for (auto _ : state) {
        std::string text = value.ToString();
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BigIntegerToString40Digits);

void BM_BigIntegerToStringN0_40Digits(benchmark::State& state) {
    const eng::BigInteger value = eng::BigInteger::Parse(kFortyA);
    for (auto _ : state) {
        // Prints the same value as the plain case, so the gap between the two is the cost of the
        // format.
        std::string text = value.ToString("N0");
        benchmark::DoNotOptimize(text);
    }
}
BENCHMARK(BM_BigIntegerToStringN0_40Digits);

void BM_BigIntegerParse40Digits(benchmark::State& state) {
    for (auto _ : state) {
        eng::BigInteger value = eng::BigInteger::Parse(kFortyA);
        benchmark::DoNotOptimize(value);
    }
}
BENCHMARK(BM_BigIntegerParse40Digits);

} // namespace
