#pragma once

#include "engine/base/RandomSource.h"

#include <cstdint>
#include <deque>

namespace enginetest {

// A random source whose next draws are chosen by the test: each Push queues the word that makes the matching
// draw (Random::Range(float, float) or Random::Range(int, int)) answer exactly the value asked for. Once the
// queue is empty it draws like a seeded source.
class ScriptedRandomSource : public eng::RandomSource {
public:
    explicit ScriptedRandomSource(std::uint32_t seed = 7) : eng::RandomSource(seed) {}

    // The next float draw over [min, max] answers value. When no word gives exactly that value (it lies between
    // two of the draw's steps), the nearest draw is queued and the answer is false.
    bool PushFloat(float min, float max, float value);
    // The next integer draw over [min, maxExclusive) answers value; false outside the range.
    bool PushInt(int min, int maxExclusive, int value);

    std::uint32_t NextUInt() override;
    // Words queued and not drawn yet.
    std::size_t Pending() const { return words_.size(); }

private:
    std::deque<std::uint32_t> words_;
};

} // namespace enginetest
