#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

namespace eng {
class Button;
}

// Asks the player for a store review: the in-app flow where the store has one, else the store page.
class PopupReview : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupReview"};

    eng::Ref<eng::Button> ReviewBtn;

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;
    void OnClickReview();
};
