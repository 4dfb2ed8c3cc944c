/*
 * Draws the creature groups and scrolls to the first creature with a reward to claim. DrawGroups
 * fills list_CreatureGroups, and the search then walks it in order, so the topmost group with a
 * claimable creature wins. Every RedrawGroups call repeats the search and the scroll.
 */
#include "game/merge/screens/PopupMergeBestiary.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/ScrollViewFocusFunctions.h"
#include "game/merge/screens/Item_Creature.h"
#include "game/merge/screens/Item_Creature_Group.h"

void PopupMergeBestiary::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("pfGroup", pfGroup);
}

void PopupMergeBestiary::OnShowBefore() {
    UIBase::OnShowBefore();
    RedrawGroups();
}

void PopupMergeBestiary::RedrawGroups() {
    Item_Creature_Group::DrawGroups(scroll.Get(), pfGroup.Get(), list_CreatureGroups);
    Item_Creature* claimable = nullptr;
    for (const eng::Ref<Item_Creature_Group>& group : list_CreatureGroups) {
        // Hidden groups are passed over, since a cell inside one could not be scrolled into view.
        if (Item_Creature_Group* g = group.Get(); g != nullptr && g->gameObject()->activeSelf()) {
            claimable = g->GetClaimableCreature();
            if (claimable != nullptr) {
                break;
            }
        }
    }
    if (claimable == nullptr) {
        return;
    }
    // After the frame's layout has settled, so the cell's place in the content is final.
    eng::Ref<Item_Creature> target = claimable;
    // A delay of 0 still waits for the tween update. The link ends the call together with the
    // popup's object.
    eng::DOTween::DelayedCall(0.f,
                              eng::BindToLife(*this,
                                              [this, target] {
                                                  if (Item_Creature* cell = target.Get()) {
                                                      ScrollViewFocusFunctions::FocusOnItem(
                                                          scroll.Get(), cell->GetComponent<eng::RectTransform>());
                                                  }
                                              }),
                              true)
        .SetLink(gameObject());
}
