/*
 * Writes a row's number into its label and keeps the row's index for the click log.
 */
#include "game/ui_common/TestSlot.h"

#include <string>

void TestSlot::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("text", text);
}

void TestSlot::Set(int number, int index) {
    index_ = index;
    if (text == nullptr) {
        // The label found is kept, so refilling the slot needs no new search.
        text = GetComponentInChildren<eng::Text>(true);
    }
    if (eng::Text* label = text.Get()) {
        label->SetText(std::to_string(number));
    }
}
