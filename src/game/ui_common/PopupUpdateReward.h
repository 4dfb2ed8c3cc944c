#pragma once

#include "engine/base/BigInteger.h"
#include "engine/core/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

// The gem reward for installing a new version. The new version is stored before the popup opens, so every
// way out takes the reward (OK, the close button, the back key), once per showing.
class PopupUpdateReward : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupUpdateReward"};
    // The scale of the amount shown in place.
    static constexpr float kEffectScale = 0.7f;

    PopupUpdateReward() = default;
    PopupUpdateReward(const PopupUpdateReward& other)
        : UIBase(other), text_Value(other.text_Value), btn_OK(other.btn_OK) {}

    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Button> btn_OK;

    // The gems of "update_gem_value"; 0 for a missing row or a value of 0 or less.
    static eng::BigInteger RewardAmount();

    void OnClick_OK();

    void OnCreate() override;
    void OnShowBefore() override;
    void Hide() override;

    bool IsRewarded() const { return rewarded_; }

    void Serialize(eng::Fields& f) override;

private:
    void GiveReward();

    bool rewarded_ = false;
};
