#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "game/ui_common/RecycleScrollRect.h"

#include <vector>

// The sample list: DataCount numbered rows in a recycling list; a tap on a row logs its index.
class TestRect : public eng::Behaviour {
public:
    TestRect() = default;
    TestRect(const TestRect& other)
        : eng::Behaviour(other), scrollRect(other.scrollRect), slotObject(other.slotObject),
          DataCount(other.DataCount) {}

    eng::Ref<RecycleScrollRect> scrollRect;
    eng::Ref<eng::GameObject> slotObject;
    int DataCount = 100;

    const std::vector<int>& TestData() const { return testData; }

    void Serialize(eng::Fields& f) override;

protected:
    void Start() override;

private:
    std::vector<int> testData;
};
