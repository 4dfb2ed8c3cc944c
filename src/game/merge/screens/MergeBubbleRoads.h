#pragma once

#include "engine/core/Ref.h"
#include "game/merge/board/MergeItem.h"

#include <cstdint>

// A bubble as the player chose it: its view and the tile and item it held then. Views are pooled and reused,
// so every road that frees or bursts a bubble asks Still() first: a late ad answer or a second tap must not
// touch whatever the view holds by then.
struct MergeBubbleTarget {
    eng::Ref<MergeItem> view;
    int tileIdx = -1;
    int itemIdx = 0;

    static MergeBubbleTarget Of(MergeItem* item);
    // The view while it still stands on that tile holding that item in its bubble; null otherwise.
    MergeItem* Still() const;
    bool SameAs(const MergeBubbleTarget& other) const;
};

// The roads that free a bubble, shared by the bottom bar's bubble buttons and the bubble popup.
namespace MergeBubbleRoads {

// The item's level, 0 without a row.
int ItemLevel(int itemIdx);
int64_t GemPrice(int itemIdx);
// The row exists, the level allows ads and an ad may be watched now.
bool CanAskAd(int itemIdx);
// Pays the price and frees the bubble; nothing is paid for a bubble that is gone. Short of gems the gem shop
// answers. True when the bubble was freed.
bool FreeForGems(const MergeBubbleTarget& target);
// A watched ad: counted, and the bubble freed when its tile still holds it. True when freed.
bool FreeAfterAd(const MergeBubbleTarget& target);

} // namespace MergeBubbleRoads
