#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/ui/Text.h"

// The slot of the sample list: shows its number and remembers its item index.
class TestSlot : public eng::Behaviour {
public:
    // The text to write into; the slot's own (or first child's) when the template names none.
    eng::Ref<eng::Text> text;

    void Set(int number, int index);
    int Index() const { return index_; }

    void Serialize(eng::Fields& f) override;

private:
    int index_ = -1;
};
