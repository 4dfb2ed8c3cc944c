#pragma once

#include "engine/base/BigInteger.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/GameSystem.h"

#include <cstdint>
#include <vector>

// Facilities of the idle world. Not built yet: no facility is open, none produces, so there is no arrow to
// redraw.
class FacilitySystem : public GameSystem {
public:
    void Init() override {}
    // Redraws every facility's upgrade arrow (after a currency changed).
    virtual void RedrawAllFacilityUIArrow() {}
    // Forgets every facility-open callback (each mode change).
    void ClearFacilityOpenSubscribe() {}

    // Analytics: the highest open facility and the facilities' rank and level, 0 while none is open.
    int GetLog_HighOpenFacilityIdx() const { return 0; }
    int GetLog_FacilitysRankLevel() const { return 0; }
    // Seconds until the first local push is due; below 10 nothing is scheduled.
    int GetLocalPushRemainTime() const { return 0; }
    // Facilities that earn while the game is closed, and what one earns over seconds.
    std::vector<int> GetOfflineFacilityList() const { return {}; }
    eng::BigInteger GetValuePerSec(int /*idx*/, int64_t /*seconds*/, bool /*isOffline*/) const { return {}; }

    // Whether the facility is open in the running mode's saved stage: false without a root, a mode or a record.
    bool IsOpenFacility(int idx) const {
        GameRoot* root = GameRoot::Instance();
        const IUserDataMode* mode = root != nullptr ? root->UserData().CurMode : nullptr;
        const FacilityData* record = mode != nullptr ? mode->StageData.Facilitydata.Find(idx) : nullptr;
        return record != nullptr && record->Isopen.Value();
    }

    // Set by the tutorial while it waits for a facility's gun currency.
    bool IsTutorial_Gun_Work_Time = false;
};
