/*
 * Logs one line and finishes without waiting for anything.
 */
#include "game/platform/VsRemoteProp.h"

#include "engine/base/Log.h"

eng::Routine VsRemoteProp::FetchRemote() {
    eng::Log::Info("[Remote] no remote configuration service; the shipped Define values stand");
    co_return;
}
