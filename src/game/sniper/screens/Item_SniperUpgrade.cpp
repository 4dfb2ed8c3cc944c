/*
 * Draws one upgrade node from its table row and its state, and replays its upgrade effect on
 * request. SetInfo remembers whether the node is of the facility-cost kind, and PlayUpgradeFx
 * picks the effect by that, so SetInfo comes first.
 */
#include "game/sniper/screens/Item_SniperUpgrade.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/Config.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameIconNames.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"

#include <string>

void Item_SniperUpgrade::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("text_Step", text_Step);
    f.Field("text_Name", text_Name);
    f.Field("text_Value", text_Value);
    f.Field("img_Icon", img_Icon);
    f.Field("img_StepFrame", img_StepFrame);
    f.Field("obj_GaugeActive", obj_GaugeActive);
    f.Field("obj_GaugeDisable", obj_GaugeDisable);
    f.Field("obj_Eff", obj_Eff);
    f.Field("obj_Eff2", obj_Eff2);
    f.Field("rect_Info", rect_Info);
}

void Item_SniperUpgrade::SetInfo(const Sniper_Node_UpgradeData* info, SniperSystem::E_NODE_STATE state) {
    GameRoot& root = Root();
    if (info == nullptr) {
        return;
    }
    const SniperSystem& sniper = root.SniperSystem();
    nodeIdx = info->_idx;
    // The stat number is the suffix of both the text key and the icon name: type 2 gives
    // str_sniper_node_stat_2 and Dynamic_Icon_Sniper_Upgrade2.
    const std::string stat = std::to_string(info->_stat_type);
    if (eng::Text* t = text_Step.Get()) {
        t->SetText(std::to_string(nodeIdx));
    }
    if (eng::Text* t = text_Name.Get()) {
        t->SetText(ProjectUtility::GetLocal("str_sniper_node_stat_" + stat));
    }
    if (eng::Text* t = text_Value.Get()) {
        t->SetText(SniperSystem::GetNodeStatAddString(info));
    }
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(
            ProjectUtility::GetSprite(SpriteName{Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Sniper_Upgrade" + stat}));
    }
    const int upgraded = sniper.GetNodeUpgradeIdx();
    const int last = sniper.GetNodeMaxIdx();
    // At most one gauge shows. With 3 as the upgrade index and 10 as the last node, nodes 1 and 2
    // get the active gauge, 3 to 9 the disabled one, and 10 neither, since no node follows it.
    VsUtility::SetActiveCheck(obj_GaugeActive, nodeIdx < upgraded && nodeIdx < last);
    VsUtility::SetActiveCheck(obj_GaugeDisable, nodeIdx >= upgraded && nodeIdx < last);
    const Config* config = Config::Instance();
    // The null test on config belongs to the flag, so the loop below can read ImgGrayMat without
    // checking again.
    const bool grey = state != SniperSystem::E_NODE_STATE::DONE && config != nullptr;
    for (eng::Image* image : {img_Icon.Get(), img_StepFrame.Get()}) {
        if (image != nullptr) {
            // The empty reference matters when a cell is reused: it removes the grey material left
            // by a node that was not done.
            image->material.asset = grey ? config->ImgGrayMat : eng::Ref<eng::Material>();
        }
    }
    VsUtility::SetActiveCheck(obj_Eff, false);
    VsUtility::SetActiveCheck(obj_Eff2, false);
    isDiamond = info->_stat_type == static_cast<int>(SniperSystem::E_NODE_STAT::FACILITY_COST);
    if (eng::Image* frame = img_StepFrame.Get()) {
        frame->SetSprite(ProjectUtility::GetSprite(
            SpriteName{Atlas::Atlas_UI_Common, isDiamond ? "Common_Frame_UpgradeBox02" : "Common_Frame_UpgradeBox01"}));
    }
}

// Switching off first restarts an effect that is still active from the previous upgrade.
void Item_SniperUpgrade::PlayUpgradeFx() {
    const eng::Ref<eng::GameObject>& fx = isDiamond ? obj_Eff2 : obj_Eff;
    VsUtility::SetActiveCheck(fx, false);
    VsUtility::SetActiveCheck(fx, true);
}
