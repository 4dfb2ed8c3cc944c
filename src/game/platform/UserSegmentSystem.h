#pragma once

#include "game/platform/SegmentContext.h"
#include "game/root/GameSystem.h"

#include <string>

// Server-side user segments. No segment service is reachable yet, so the player stays in no segment.
class UserSegmentSystem : public GameSystem {
public:
    // Not one of InitGameSystem's: start-up calls the Init below once the systems have initialised.
    using GameSystem::Init;
    void Init(const SegmentContext& context) {
        context_ = context;
        initialised_ = true;
    }
    // The save is loaded; the segment request would go out from here.
    void UserDataLoadDone() { dataLoaded_ = true; }

    bool IsInitialised() const { return initialised_; }
    bool IsUserDataLoaded() const { return dataLoaded_; }
    const SegmentContext& Context() const { return context_; }
    // The server configuration cached from the last segment answer ("server_config_cache"); none yet.
    std::string GetCachedConfigJson() const { return {}; }

private:
    SegmentContext context_;
    bool initialised_ = false;
    bool dataLoaded_ = false;
};
