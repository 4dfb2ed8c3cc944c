/*
 * Looks facilities up in the current mode's save without adding any, so a missing save and an
 * untouched facility both give null, which IsOpen reports as closed.
 */
#include "game/world/rules/FacilityRecords.h"

#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"

const FacilityData* FacilityRecords::Find(int idx) {
    GameRoot& root = Root();
    if (root.UserData().CurMode == nullptr) {
        return nullptr;
    }
    return root.UserData().CurMode->StageData.Facilitydata.Find(idx);
}

bool FacilityRecords::IsOpen(int idx) {
    const FacilityData* data = Find(idx);
    return data != nullptr && data->Isopen.Value();
}
