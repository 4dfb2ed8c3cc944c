#pragma once

#include "engine/core/Component.h"

// The promotion star row. Its direct children are the star slots; a slot's first child covers a star not
// earned yet.
class ManagerStar : public eng::Component {
public:
    // count earned stars out of maxCount slots; slots past maxCount are hidden.
    void SetInfo(int count, int maxCount);
};
