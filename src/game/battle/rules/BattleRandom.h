#pragma once

#include "engine/base/Random.h"
#include "engine/base/RandomSource.h"
#include "engine/core/Engine.h"

#include <cstdint>
#include <optional>

// The rolls of a running battle (criticals, evasions, skill procs) come from a stream of their own, seeded from
// the shared random source when the battle starts: what the animations draw for their scatter can then never
// change the outcome, and an animated battle resolves exactly as the same battle skipped. Outside a battle the
// rolls draw from the shared source directly.
class BattleRandom : public eng::EngineService {
public:
    static void Begin() {
        if (BattleRandom* self = eng::Engine::CurrentService<BattleRandom>()) {
            self->stream.emplace(eng::Random::Source().NextUInt());
        }
    }
    static void End() {
        if (BattleRandom* self = eng::Engine::FindCurrentService<BattleRandom>()) {
            self->stream.reset();
        }
    }
    // Both ends inclusive, like the shared source.
    static float Range(float min, float max) {
        BattleRandom* self = eng::Engine::FindCurrentService<BattleRandom>();
        return self != nullptr && self->stream ? self->stream->Range(min, max) : eng::Random::Range(min, max);
    }

private:
    std::optional<eng::RandomSource> stream;
};
