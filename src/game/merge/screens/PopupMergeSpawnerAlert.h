#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <functional>

namespace eng {
class Button;
}

// Asks before two spawners that still hold spawns are merged (the spawns are lost). Answers once: yes, or no
// when the player declines, closes it or presses back.
class PopupMergeSpawnerAlert : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeSpawnerAlert"};

    PopupMergeSpawnerAlert() = default;
    PopupMergeSpawnerAlert(const PopupMergeSpawnerAlert& other)
        : UIBase(other), btn_Yes(other.btn_Yes), btn_No(other.btn_No) {}

    eng::Ref<eng::Button> btn_Yes;
    eng::Ref<eng::Button> btn_No;

    void SetInfo(int itemIdx, int count, std::function<void(bool)> callback);
    int ItemIdx() const { return itemIdx_; }
    int Count() const { return count_; }
    void OnClick_Yes();
    void OnClick_No();

    void OnCreate() override;
    void OnHideBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    void Answer(bool isYes);

    int itemIdx_ = 0;
    int count_ = 0;
    std::function<void(bool)> callback_;
};
