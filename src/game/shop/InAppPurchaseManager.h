#pragma once

#include "engine/core/Behaviour.h"

// The store, when the root's object carries one. The desktop has no store: no product is ever ready.
class InAppPurchaseManager : public eng::Behaviour {
public:
    // Connects the store and fetches the products.
    void Init() { initialised_ = true; }
    bool IsInitialised() const { return initialised_; }

private:
    bool initialised_ = false;
};
