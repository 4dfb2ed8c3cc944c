#pragma once

#include "game/merge/screens/MergeContents.h"

// The quest content: the quest popup draws its own rows, so opening it only asks for a redraw.
class MergeContents_Quest : public MergeContents {
public:
    void InitContents() override;
};
