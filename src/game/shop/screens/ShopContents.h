#pragma once

#include "engine/core/Behaviour.h"

// One tab panel of the shop page. The page calls these in this order; the base does nothing.
class ShopContents : public eng::Behaviour {
public:
    virtual void InitContents() {}
    virtual bool IsSoldOut() const { return false; }
    virtual void RedrawContents() {}
    virtual void SetFocus(int /*focus*/) {}
};
