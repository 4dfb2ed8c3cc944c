/*
 * Packs along x once Start has finished, after the base has refreshed its child watches.
 */
#include "game/ui_common/UIRePositionX.h"

void UIRePositionX::Serialize(eng::Fields& f) {
    UIRePositionBase::Serialize(f);
    f.Field("dir", dir);
}

void UIRePositionX::UpdatePosition() {
    if (!isInit) {
        return;
    }
    UIRePositionBase::UpdatePosition();
    Pack(0, dir == E_POS_DIR::RIGHT ? 1.f : -1.f);
}
