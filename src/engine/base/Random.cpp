#include "engine/base/Random.h"

#include <random>

namespace eng {

namespace {

RandomSource* g_injected = nullptr;

RandomSource& DefaultSource() {
    // Like the phone engine, a fresh run plays differently unless someone seeds it.
    static RandomSource source{std::random_device{}()};
    return source;
}

} // namespace

RandomSource& Random::Source() {
    return g_injected != nullptr ? *g_injected : DefaultSource();
}

void Random::SetSource(RandomSource* source) {
    g_injected = source;
}

} // namespace eng
