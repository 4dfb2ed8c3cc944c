/*
 * Formats big amounts as short letter text, draws distinct random integers and switches objects on
 * or off. Both money functions go through LetterNotation, which cuts up the decimal string, so no
 * precision is lost at any size, and takes its suffix from UnitName. The random list gets its
 * randomness from Draw.
 */
#include "game/framework/VsUtility.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_set>

void VsUtility::SetActiveCheck(eng::GameObject* target, bool value) {
    if (target != nullptr && target->activeSelf() != value) {
        target->SetActive(value);
    }
}

void VsUtility::SetActiveCheck(eng::Component* target, bool value) {
    if (target != nullptr) {
        SetActiveCheck(target->gameObject(), value);
    }
}

std::string VsUtility::UnitName(int thousands) {
    static constexpr const char* kFirst[] = {"", "k", "m", "b", "t"};
    if (thousands <= 0) {
        return {};
    }
    if (thousands <= 4) {
        return kFirst[thousands];
    }
    // Two letters from "aa" on; past "zz" the last unit stays (the digits in front then grow).
    const int n = std::min(thousands - 5, 26 * 26 - 1);
    // Base 26 with 'a' as zero: step 31 gives n = 26, hence "ba".
    return {static_cast<char>('a' + n / 26), static_cast<char>('a' + n % 26)};
}

namespace {

std::string LetterNotation(const eng::BigInteger& value, int decimals) {
    const bool negative = value.IsNegative();
    const std::string digits = eng::BigInteger::Abs(value).ToString();
    std::string out = negative ? "-" : "";
    if (digits.size() <= 3) {
        return out + digits;
    }
    // The step of "zz" (680), matching the clamp in UnitName; larger values keep more digits in
    // front.
    constexpr int kLastUnit = 4 + 26 * 26;
    // Subtracting 1 leaves one to three digits in front below the cap: 1234567 has 7 digits, so
    // step 2, whole 1 and "1.23m".
    const int thousands = std::min(static_cast<int>((digits.size() - 1) / 3), kLastUnit);
    const size_t whole = digits.size() - static_cast<size_t>(thousands) * 3;
    // Cutting the string truncates, so 999999 stays "999.99k" and never rolls over to the next
    // unit.
    std::string fraction = digits.substr(whole, static_cast<size_t>(decimals));
    while (!fraction.empty() && fraction.back() == '0') {
        fraction.pop_back();
    }
    out += digits.substr(0, whole);
    if (!fraction.empty()) {
        out += "." + fraction;
    }
    return out + VsUtility::UnitName(thousands);
}

// Uniform in [0, bound), bound > 0.
int64_t Draw(int64_t bound) {
    if (bound <= std::numeric_limits<int>::max()) {
        return eng::Random::Range(0, static_cast<int>(bound));
    }
    // The full int span holds 2^32 values, too many for an int bound, so two draws are joined into
    // 64 bits; that width keeps the modulo bias negligible.
    const uint64_t wide =
        (static_cast<uint64_t>(eng::Random::Source().NextUInt()) << 32) | eng::Random::Source().NextUInt();
    return static_cast<int64_t>(wide % static_cast<uint64_t>(bound));
}

} // namespace

std::string VsUtility::CalculateMoneyToStringKMBT(const eng::BigInteger& value, bool bShortType) {
    return LetterNotation(value, bShortType ? 1 : 2);
}

std::string VsUtility::CalculateMoneyToString(const eng::BigInteger& value) {
    return LetterNotation(value, 2);
}

std::vector<int> VsUtility::GetRandListExceptDuplication(int min, int max, int count) {
    std::vector<int> out;
    if (count <= 0 || max < min) {
        return out;
    }
    constexpr int kMaxCount = 1 << 20;
    if (count > kMaxCount) {
        eng::Log::Warning("[VsUtility] " + std::to_string(count) + " random numbers asked for; " +
                          std::to_string(kMaxCount) + " given");
        count = kMaxCount;
    }
    // Widened before subtracting, because max - min can overflow int.
    const int64_t range = static_cast<int64_t>(max) - min + 1;
    const int64_t n = std::min<int64_t>(count, range);
    out.reserve(static_cast<size_t>(n));
    // Wanting at least a quarter of the range counts as dense, which also limits the pool to four
    // times the capped count.
    if (range <= 4 * n) {
        // Dense: a partial shuffle of the whole range.
        std::vector<int> pool(static_cast<size_t>(range));
        for (int64_t i = 0; i < range; ++i) {
            pool[static_cast<size_t>(i)] = static_cast<int>(min + i);
        }
        for (int64_t i = 0; i < n; ++i) {
            // j starts at i, so positions already handed out are never touched again and no value
            // repeats.
            const int64_t j = i + Draw(range - i);
            std::swap(pool[static_cast<size_t>(i)], pool[static_cast<size_t>(j)]);
            out.push_back(pool[static_cast<size_t>(i)]);
        }
        return out;
    }
    // Sparse: draw until enough distinct values came up.
    std::unordered_set<int> taken;
    // Fewer than a quarter of the values are ever taken here, so over three in four draws succeed
    // and the loop ends quickly.
    while (static_cast<int64_t>(out.size()) < n) {
        const int v = static_cast<int>(min + Draw(range));
        if (taken.insert(v).second) {
            out.push_back(v);
        }
    }
    return out;
}
