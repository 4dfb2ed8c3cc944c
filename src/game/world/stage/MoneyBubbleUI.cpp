/*
 * Fills a floating bubble with an amount and passes taps on its button to a stored callback. Awake
 * wires the button once, and SetMoneyValue can then change amount and callback as often as needed.
 */
#include "game/world/stage/MoneyBubbleUI.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/VsUtility.h"
#include "game/tutorial/rules/TutorialRegister.h"

void MoneyBubbleUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("btn_Get", btn_Get);
    f.Field("text_Value", text_Value);
}

void MoneyBubbleUI::Awake() {
    InGameFloatingUI::Awake();
    if (eng::Button* button = btn_Get.Get()) {
        // The listener holds a Ref and checks it at each click, so a click after the bubble is
        // gone does nothing.
        eng::Ref<MoneyBubbleUI> self(this);
        button->onClick.AddListener([self] {
            if (MoneyBubbleUI* bubble = self.Get()) {
                bubble->OnClick_Get();
            }
        });
    }
}

void MoneyBubbleUI::SetMoneyValue(const eng::BigInteger& value, std::function<void()> cbGet) {
    if (eng::Text* text = text_Value.Get()) {
        text->SetText(VsUtility::CalculateMoneyToStringKMBT(value, true));
    }
    // Replaces the earlier callback; an empty one leaves a bubble whose tap does nothing.
    _cb = std::move(cbGet);
    gameObject()->SetActive(true);
}

void MoneyBubbleUI::AddTutorialRegister(int ident) {
    eng::Button* button = btn_Get.Get();
    // One registration per button: a later call with another ident is ignored and the first stays.
    if (button == nullptr || button->GetComponent<TutorialRegister>() != nullptr) {
        return;
    }
    button->gameObject()->AddComponent<TutorialRegister>()->AddData(ident);
}

void MoneyBubbleUI::OnClick_Get() {
    if (_cb) {
        // A copy: the callback may set the bubble up again.
        std::function<void()> cb = _cb;
        cb();
    }
}
