#include "ScriptedRandomSource.h"

#include <algorithm>
#include <cmath>

namespace enginetest {

namespace {

// A source that answers one word, to try a word against the real draw.
class OneWord final : public eng::RandomSource {
public:
    explicit OneWord(std::uint32_t word) : word_(word) {}
    std::uint32_t NextUInt() override { return word_; }

private:
    std::uint32_t word_;
};

} // namespace

bool ScriptedRandomSource::PushFloat(float min, float max, float value) {
    if (!(max > min)) {
        return false;
    }
    // The draw uses the top 24 bits of the word over 2^24 - 1 steps.
    const double steps = 16777215.0;
    const long long centre =
        std::llround((static_cast<double>(value) - min) / (static_cast<double>(max) - min) * steps);
    std::uint32_t nearest = 0;
    float nearestGap = -1.f;
    for (long long k = centre - 4; k <= centre + 4; ++k) {
        if (k < 0 || k > static_cast<long long>(steps)) {
            continue;
        }
        const std::uint32_t word = static_cast<std::uint32_t>(k) << 8;
        OneWord probe(word);
        const float drawn = probe.Range(min, max);
        if (drawn == value) {
            words_.push_back(word);
            return true;
        }
        const float gap = std::fabs(drawn - value);
        if (nearestGap < 0.f || gap < nearestGap) {
            nearest = word;
            nearestGap = gap;
        }
    }
    words_.push_back(nearest);
    return false;
}

bool ScriptedRandomSource::PushInt(int min, int maxExclusive, int value) {
    if (value < min || value >= maxExclusive) {
        return false;
    }
    const double span = static_cast<double>(maxExclusive) - min;
    // The middle of the value's share of the words: far from the draw's rejected low end.
    const double word = (static_cast<double>(value - min) + 0.5) * 4294967296.0 / span;
    const auto chosen = static_cast<std::uint32_t>(std::min(word, 4294967295.0));
    OneWord probe(chosen);
    if (probe.Range(min, maxExclusive) != value) {
        return false;
    }
    words_.push_back(chosen);
    return true;
}

std::uint32_t ScriptedRandomSource::NextUInt() {
    if (words_.empty()) {
        return eng::RandomSource::NextUInt();
    }
    const std::uint32_t word = words_.front();
    words_.pop_front();
    return word;
}

} // namespace enginetest
