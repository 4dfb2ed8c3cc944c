#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <vector>

// The guide under a price that leads to where its currencies are earned, one entry per currency. It comes
// with the shop's currency guides; until then it stays hidden and takes every call.
class Currency_Guide : public eng::Behaviour {
public:
    void Set(int /*currency*/) { Hide(); }
    // Entry i for the i-th currency; -1 hides an entry.
    void Set(const std::vector<int>& /*currencies*/) { Hide(); }
    void HideAll() { Hide(); }
    // The glow of the second entry.
    void SetCost2CheckEff(bool /*isCost2*/) {}

protected:
    void Awake() override { Hide(); }

private:
    void Hide() {
        if (gameObject()->activeSelf()) {
            gameObject()->SetActive(false);
        }
    }
};
