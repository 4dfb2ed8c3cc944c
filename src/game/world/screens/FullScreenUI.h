#pragma once

#include "game/framework/UIBase.h"

// A screen base for screens that cover the whole view: the world camera stops drawing while it is shown
// and starts again when it hides.
class FullScreenUI : public UIBase {
public:
    void Show() override { UIBase::Show(); }
    void OnShowAfter() override;
    void Hide() override;

private:
    static void SetWorldCameraEnabled(bool enabled);
};
