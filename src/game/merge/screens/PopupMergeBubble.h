#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/merge/board/MergeItem.h"

// Frees a bubble for gems, an ad or a needle. Its buttons come with the bubble screens; while it is open the
// bubble's clock stands still.
class PopupMergeBubble : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeBubble"};

    void SetInfo(MergeItem* item, int itemIdx, int tileIdx) {
        item_ = item;
        itemIdx_ = itemIdx;
        tileIdx_ = tileIdx;
        if (item != nullptr) {
            item->IsBubbleTimerPause = true;
        }
    }
    MergeItem* Item() const { return item_.Get(); }
    int ItemIdx() const { return itemIdx_; }
    int TileIdx() const { return tileIdx_; }

    void OnHideBefore() override {
        UIBase::OnHideBefore();
        if (MergeItem* item = item_.Get()) {
            item->IsBubbleTimerPause = false;
        }
    }

private:
    eng::Ref<MergeItem> item_;
    int itemIdx_ = 0;
    int tileIdx_ = -1;
};
