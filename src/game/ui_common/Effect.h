#pragma once

#include "engine/core/Behaviour.h"

#include <string_view>

// Where an effect class's template lives and which parent its instances get: ui under the UI root,
// worldUI under the world canvas, neither under the root object.
struct EffectPathAttribute {
    std::string_view path;
    bool ui = false;
    bool worldUI = false;
};

// The canvas tier of an effect group holder.
enum class EffectUISortTier : int { Back = 0, Hud = 1, Top = 2 };

struct EffectUIGroupAttribute {
    std::string_view groupName;
    EffectUISortTier sortTier = EffectUISortTier::Hud;
};

// The base of every effect the effect system plays. Pooled instances are switched off, not destroyed,
// when they end, and go back to their class's free list.
class Effect : public eng::Behaviour {
public:
    // Stops the effect's particles; the instance stays.
    virtual void Stop() {}
    // Ends the effect now and hands it back to its pool.
    virtual void OnForceCollect();
};
