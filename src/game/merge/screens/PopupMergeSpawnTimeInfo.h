#pragma once

#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"
#include "game/merge/board/MergeItem.h"

// What a timer spawner makes and when. Its purchase comes with the spawner screens.
class PopupMergeSpawnTimeInfo : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeSpawnTimeInfo"};

    void SetInfo(MergeItem* item) { item_ = item; }
    MergeItem* Item() const { return item_.Get(); }

private:
    eng::Ref<MergeItem> item_;
};
