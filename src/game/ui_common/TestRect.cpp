/*
 * Fills a recycling list with the numbers 0 to DataCount - 1 once, at Start. The list calls back
 * with an index and a slot object, and the TestSlot on that object shows the number and keeps the
 * index for the click log.
 */
#include "game/ui_common/TestRect.h"

#include "engine/base/Log.h"
#include "game/ui_common/TestSlot.h"

#include <string>

void TestRect::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("scrollRect", scrollRect);
    f.Field("slotObject", slotObject);
    f.Field("DataCount", DataCount);
}

void TestRect::Start() {
    RecycleScrollRect* list = scrollRect.Get();
    if (list == nullptr) {
        return;
    }
    testData.clear();
    // A DataCount of 3 gives 0, 1, 2; zero or less leaves the data empty.
    for (int i = 0; i < DataCount; ++i) {
        testData.push_back(i);
    }
    list->AddClickListener([](eng::GameObject* slot) {
        const TestSlot* row = slot != nullptr ? slot->GetComponent<TestSlot>() : nullptr;
        // Logs -1 when there is no slot or it carries no TestSlot.
        eng::Log::Info("clicked index:" + std::to_string(row != nullptr ? row->Index() : -1));
    });
    eng::Ref<TestRect> self(this);
    list->AddListener([self](int index, eng::GameObject* slot) {
        TestRect* owner = self.Get();
        TestSlot* row = slot != nullptr ? slot->GetComponent<TestSlot>() : nullptr;
        // The index is checked against the data before use, so an index outside it leaves the slot
        // unchanged.
        if (owner != nullptr && row != nullptr && index >= 0 && index < static_cast<int>(owner->testData.size())) {
            row->Set(owner->testData[static_cast<size_t>(index)], index);
        }
    });
    // Comes last, so both listeners are in place before the list learns its template and count.
    list->SetSlotObject(slotObject.Get(), DataCount);
}
