#pragma once

#include "game/ui_common/UIRePositionBase.h"

// Packs the children in a row, to the right or to the left of the anchor point.
class UIRePositionX : public UIRePositionBase {
public:
    enum class E_POS_DIR : int { LEFT = 0, RIGHT = 1 };

    E_POS_DIR dir = E_POS_DIR::RIGHT;

    void UpdatePosition() override;
    void Serialize(eng::Fields& f) override;
};
