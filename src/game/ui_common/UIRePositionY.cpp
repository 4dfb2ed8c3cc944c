/*
 * Packs along y once Start has finished, after the base has refreshed its child watches.
 */
#include "game/ui_common/UIRePositionY.h"

void UIRePositionY::Serialize(eng::Fields& f) {
    UIRePositionBase::Serialize(f);
    f.Field("dir", dir);
}

void UIRePositionY::UpdatePosition() {
    if (!isInit) {
        return;
    }
    UIRePositionBase::UpdatePosition();
    Pack(1, dir == E_POS_DIR::UP ? 1.f : -1.f);
}
