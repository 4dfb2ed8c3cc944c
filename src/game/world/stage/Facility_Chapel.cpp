/*
 * Adds one switchable panel to the base facility; ShowPanel accepts an unset panel and calls
 * SetActive only on a real change.
 */
#include "game/world/stage/Facility_Chapel.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"

void Facility_Chapel::Serialize(eng::Fields& f) {
    Facility_Base::Serialize(f);
    f.Field("obj_Panel", obj_Panel);
}

void Facility_Chapel::Init() {
    Facility_Base::Init();
}

void Facility_Chapel::ShowPanel(bool isShow) {
    if (eng::GameObject* panel = obj_Panel.Get(); panel != nullptr && panel->activeSelf() != isShow) {
        panel->SetActive(isShow);
    }
}
