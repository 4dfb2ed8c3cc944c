#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/merge/board/MergeItem.h"

class MergeItem;

// The merge board's bottom bar. Its tabs come with the board's screens; the rules already ask it to redraw
// the bestiary badge and the board tells it the selected item.
class HUDMergeBottom : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/HUD/HUDMergeBottom", true, false};

    void RedrawBestiaryReddot() {}
    void RedrawSelectInfo(MergeItem* item) { selected_ = item; }
    MergeItem* SelectedInfo() const { return selected_.Get(); }

private:
    eng::Ref<MergeItem> selected_;
};
