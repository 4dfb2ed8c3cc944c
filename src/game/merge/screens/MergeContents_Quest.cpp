/*
 * Turns the opening of the quest content into a redraw.
 */
#include "game/merge/screens/MergeContents_Quest.h"

void MergeContents_Quest::InitContents() {
    RedrawContents();
}
