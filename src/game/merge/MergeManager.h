#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

class HudMerge;

namespace eng {
class GameObject;
}

// The merge board's controller on the Creatures facility. The board's rules come with the merge mode; until
// then it shows the empty board while merge mode is on (the facility enables it exactly then) and keeps the
// tutorial counts the board's speech bubble reads.
class MergeManager : public eng::Behaviour {
public:
    MergeManager() = default;
    MergeManager(const MergeManager& other) : eng::Behaviour(other), obj_Board(other.obj_Board) {}

    // ---- template field: the board's picture
    eng::Ref<eng::GameObject> obj_Board;

    // The merge HUD, set once it has loaded.
    eng::Ref<HudMerge> hudMerge;
    // Tutorial items the spawners have made, and whether the tutorial's feed merge was done.
    int IsTutorial_SpawnerItemCreatedCount = 0;
    bool IsTutorial_FeedMerge = false;

    // Builds the board views.
    void Init();
    // Drops the selected item.
    void InitSelectItem() {}
    // Ends any drag or press and stops the finger guide.
    void CleanupInteractionWhenLeavingMergeMode() { IsDragging = false; }
    // True while the player drags an item; timer spawners wait meanwhile. Set by the board's input.
    bool IsDragging = false;

    // The board's views follow the rules' record: one tile, every tile, the mission marks, a new item
    // (flying out of fromTileIdx when it is a tile), and a tap on the item reward box.
    void RefreshTileVisual(int /*tileIdx*/) {}
    void RedrawTile() {}
    void RedrawMissionCheck() {}
    void CreateMergeItem(int /*tileIdx*/, int /*fromTileIdx*/) {}
    void OnClick_ItemRewards() {}

    void Serialize(eng::Fields& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
