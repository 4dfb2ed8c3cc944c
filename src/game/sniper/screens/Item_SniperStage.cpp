/*
 * Fills one stage marker with its number, the current-stage frame and the bonus bubble, asking
 * SniperSystem whether the stage pays a bonus.
 */
#include "game/sniper/screens/Item_SniperStage.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"

#include <string>

void Item_SniperStage::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("obj_Current", obj_Current);
    f.Field("text_Stage", text_Stage);
    f.Field("obj_RewardBubble", obj_RewardBubble);
    f.Field("img_RewardIcon", img_RewardIcon);
}

void Item_SniperStage::SetInfo(int stage, bool isCurrent) {
    if (eng::Text* t = text_Stage.Get()) {
        t->SetText(std::to_string(stage));
    }
    VsUtility::SetActiveCheck(obj_Current, isCurrent);
    GameRoot& root = Root();
    // Without a stage row the bubble is not touched and keeps its earlier state, while the number
    // and the frame have already been updated.
    if (root.SniperSystem().GetStageInfo(stage) != nullptr) {
        VsUtility::SetActiveCheck(obj_RewardBubble, root.SniperSystem().IsBonusStage(stage));
    }
}
