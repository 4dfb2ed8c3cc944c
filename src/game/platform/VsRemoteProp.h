#pragma once

#include "engine/routine/Routine.h"

// The remote-configuration wrapper: remote values are written over Define rows at start-up.
class VsRemoteProp {
public:
    // Start-up waits for it. Without a remote-configuration service the Define rows stay as shipped and the
    // fetch ends at once, which is also what a failed fetch does.
    static eng::Routine FetchRemote();
};
