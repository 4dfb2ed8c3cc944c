#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/merge/board/MergeItem.h"

// The charge offer of an empty spawner (gems, an ad or meat). Its buttons come with the spawner screens.
class PopupMergeSpawnerCharge : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeSpawnerCharge"};

    void SetInfo(MergeItem* item) { item_ = item; }
    MergeItem* Item() const { return item_.Get(); }

private:
    eng::Ref<MergeItem> item_;
};
