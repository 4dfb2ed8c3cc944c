#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/sniper/rules/SniperSystem.h"

namespace eng {
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace eng

struct Sniper_Node_UpgradeData;

// One node of the upgrade ladder: its step number, stat name and gain, the stat icon, the gauge to the next
// node, greyed until bought, and its upgrade effect (a diamond frame and effect for the facility-cost nodes).
class Item_SniperUpgrade : public eng::Behaviour {
public:
    Item_SniperUpgrade() = default;
    Item_SniperUpgrade(const Item_SniperUpgrade& other) = default;

    eng::Ref<eng::Text> text_Step;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Text> text_Value;
    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Image> img_StepFrame;
    eng::Ref<eng::GameObject> obj_GaugeActive;
    eng::Ref<eng::GameObject> obj_GaugeDisable;
    eng::Ref<eng::GameObject> obj_Eff;
    eng::Ref<eng::GameObject> obj_Eff2;
    eng::Ref<eng::RectTransform> rect_Info;

    // Nothing without a row.
    void SetInfo(const Sniper_Node_UpgradeData* info, SniperSystem::E_NODE_STATE state);
    void PlayUpgradeFx();
    eng::RectTransform* GetInfoRect() const { return rect_Info.Get(); }
    int NodeIdx() const { return nodeIdx; }
    bool IsDiamond() const { return isDiamond; }

    void Serialize(eng::Fields& f) override;

private:
    int nodeIdx = 0;
    bool isDiamond = false;
};
