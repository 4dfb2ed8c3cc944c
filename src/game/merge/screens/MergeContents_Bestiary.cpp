/*
 * Draws the creature groups through Item_Creature_Group::DrawGroups, which gets the scroll, the
 * prefab and the list of groups; opening and redrawing do the same work.
 */
#include "game/merge/screens/MergeContents_Bestiary.h"

#include "engine/ui/ScrollRect.h"
#include "game/merge/screens/Item_Creature_Group.h"

void MergeContents_Bestiary::Serialize(eng::Fields& f) {
    MergeContents::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("pfGroup", pfGroup);
}

void MergeContents_Bestiary::InitContents() {
    RedrawContents();
}

void MergeContents_Bestiary::RedrawContents() {
    Item_Creature_Group::DrawGroups(scroll.Get(), pfGroup.Get(), list_CreatureGroups);
}
