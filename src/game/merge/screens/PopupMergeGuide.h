#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Ref.h"
#include "game/framework/UIAttributes.h"
#include "game/framework/UIBase.h"

struct Spawner_InfoData;

namespace eng {
class Image;
class Text;
} // namespace eng

// Where a creature a mission asks for comes from: the lowest-level spawner that makes it or an earlier level of
// its chain. Hides itself when no spawner makes it.
class PopupMergeGuide : public UIBase {
public:
    static constexpr UIPathAttribute UIPath{"UI/Popup/PopupMergeGuide"};

    PopupMergeGuide() = default;
    PopupMergeGuide(const PopupMergeGuide& other)
        : UIBase(other), text_Desc(other.text_Desc), img_Spawner(other.img_Spawner),
          text_SpawnerLevel(other.text_SpawnerLevel), text_SpawnerName(other.text_SpawnerName),
          img_Item(other.img_Item), text_ItemLevel(other.text_ItemLevel), text_ItemName(other.text_ItemName) {}

    eng::Ref<eng::Text> text_Desc;
    eng::Ref<eng::Image> img_Spawner;
    eng::Ref<eng::Text> text_SpawnerLevel;
    eng::Ref<eng::Text> text_SpawnerName;
    eng::Ref<eng::Image> img_Item;
    eng::Ref<eng::Text> text_ItemLevel;
    eng::Ref<eng::Text> text_ItemName;

    void SetInfo(int itemIdx);
    int ItemIdx() const { return _itemIdx; }
    // The spawner shown, -1 when none is.
    int SpawnerIdx() const { return _spawnerIdx; }

    // The spawner of lowest level making the item or any earlier level of its chain; the earlier find stays on
    // a tie. Null when none does.
    static const Spawner_InfoData* GetMinLevelSpawnerInfo(int itemIdx);
    // The spawner of lowest level whose products hold the item (table order breaks ties), or null.
    static const Spawner_InfoData* FindMinLevelSpawnerInfo(int itemIdx);
    // The level below in the item's chain: the row before it when that one merges into it, else -1.
    static int GetPrevItemIdx(int itemIdx);

    void Serialize(eng::Fields& f) override;

private:
    int _itemIdx = -1;
    int _spawnerIdx = -1;
};
