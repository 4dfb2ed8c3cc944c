#pragma once

#include "engine/base/Rect.h"
#include "engine/base/Vector.h"
#include "game/platform/rules/VsParameter.h"
#include "game/root/GameRoot.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/tutorial/screens/TutorialEntity.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "support/game/GameHarness.h"

#include <string_view>
#include <utility>
#include <vector>

namespace gametest {

// The runner of the scenario on screen, or null.
inline TutorialMap* RunningMap(GameHarness& game) {
    eng::GameObject* map = game.Root().TutorialSystem().Active_ScenarioMap.Get();
    return map != nullptr ? map->GetComponent<TutorialMap>() : nullptr;
}

// The running step when it is of kind T.
template <class T>
T* CurrentStep(GameHarness& game) {
    TutorialMap* map = RunningMap(game);
    return map != nullptr ? dynamic_cast<T*>(map->curEntity.Get()) : nullptr;
}

// A tap at a screen point: press on one frame, release on the next.
inline void TapAt(GameHarness& game, eng::Vector2 at) {
    game.PointerDown(at);
    game.PointerUp();
}

inline eng::Vector2 Centre(const eng::Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

// An integer parameter of an event, or -1.
inline int64_t IntParam(const std::vector<VsParameter>& params, std::string_view key) {
    for (const VsParameter& p : params) {
        if (p.key == key) {
            if (const auto* v = std::get_if<int64_t>(&p.value)) {
                return *v;
            }
        }
    }
    return -1;
}

// The (idx, sequence) pairs of every "m_tutorial" event so far.
inline std::vector<std::pair<int64_t, int64_t>> TutorialSteps(GameHarness& game) {
    std::vector<std::pair<int64_t, int64_t>> out;
    for (const SentEvent& e : game.Analytics().EventsNamed("m_tutorial")) {
        out.emplace_back(IntParam(e.parameters, "idx"), IntParam(e.parameters, "sequence"));
    }
    return out;
}

} // namespace gametest
