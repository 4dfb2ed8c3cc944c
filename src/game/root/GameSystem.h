#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <string_view>

class GameRoot;

// What the root asks of each system it owns. Which systems take part in a step, and in what order, is read
// from the root's table (GameRoot::kSystems); a step a system has no work for does nothing. A system is an
// engine object so that the callbacks it hands out can be tied to its life (eng::BindToLife). The root that
// creates a system (or puts it in place) hands itself over then; the system reaches the root and the other
// systems through Root(), so the systems of a second root talk to that root, not the first one.
class GameSystem : public eng::Object {
public:
    GameSystem() = default;
    ~GameSystem() override = default;

    // InitGameSystem: reads the system's design-table settings and its saved state. Runs once the tables and
    // the save are loaded, and again after a reload of the save.
    virtual void Init() {}
    // The main loop's one-second tick (scaled seconds: none while the time scale is 0).
    virtual void UpdateOneSeconds() {}
    // The application went to the background (true) or came back (false); only once start-up has finished.
    virtual void OnApplicationPause(bool /*pause*/) {}

protected:
    // The root that owns this system. A system only asks once a root has taken it; asking before is a fault
    // in the caller, reported in one line before the process stops.
    GameRoot& Root() const;
    // Only for a system that also serves without a game around it: the player data that tools and the save
    // tests read and write on their own.
    bool HasRoot() const { return root_.Get() != nullptr; }

private:
    friend class GameRoot;
    // The owner, which outlives the system; a handle all the same, so a fault reads as null, not as garbage.
    eng::Ref<GameRoot> root_;
};

// A row of the root's system table: the system's type and name, and its place in InitGameSystem and in the
// one-second tick (0: not in that step). Places are compared, never counted, and leave gaps, so a system
// goes between two others without renumbering the rest.
template <class T>
struct SystemRow {
    using Type = T;
    std::string_view name;
    int init = 0;
    int tick = 0;
};
