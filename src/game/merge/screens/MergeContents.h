#pragma once

#include "engine/core/Behaviour.h"

// One content of the merge tab page or of a merge popup. The page calls these in this order; the base does
// nothing.
class MergeContents : public eng::Behaviour {
public:
    virtual void InitContents() {}
    virtual void RedrawContents() {}
};
