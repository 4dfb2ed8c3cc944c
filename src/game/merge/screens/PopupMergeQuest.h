#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

#include <vector>

class Item_MergeQuest;

namespace eng {
class Button;
class GameObject;
class Image;
class Text;
} // namespace eng

// The quest step in hand: a pip per slot, a row per quest, and the spawner the step unlocks in the shop.
// Once every step is done only the all-clear view shows.
class PopupMergeQuest : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeQuest"};

    PopupMergeQuest() = default;
    PopupMergeQuest(const PopupMergeQuest& other);

    eng::Ref<eng::Text> text_Title;
    eng::Ref<eng::Text> text_SpawnerName;
    eng::Ref<eng::Image> img_SpawnerIcon;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::GameObject> obj_AllClear;
    eng::Ref<eng::GameObject> obj_ListItem;
    eng::Ref<eng::GameObject> obj_Title;
    eng::Ref<eng::GameObject> obj_Gauges;
    std::vector<eng::Ref<eng::Image>> list_MissionGauge;
    std::vector<eng::Ref<Item_MergeQuest>> list_Quests;

    void RedrawItems();
    void CB_QuestClear();
    void OnClick_Info();
    int FindSpawnerIdx() const { return _findSpawnerIdx; }

    void OnCreate() override;
    void OnShowBefore() override;
    void Serialize(eng::Fields& f) override;

private:
    eng::Image* PipAt(std::size_t i);
    Item_MergeQuest* RowAt(std::size_t i);

    int _findSpawnerIdx = -1;
};
