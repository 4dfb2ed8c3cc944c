#pragma once

#include "game/ui_common/UIRePositionBase.h"

// Packs the children in a column, downwards or upwards from the anchor point.
class UIRePositionY : public UIRePositionBase {
public:
    enum class E_POS_DIR : int { DOWN = 0, UP = 1 };

    E_POS_DIR dir = E_POS_DIR::DOWN;

    void UpdatePosition() override;
    void Serialize(eng::Fields& f) override;
};
