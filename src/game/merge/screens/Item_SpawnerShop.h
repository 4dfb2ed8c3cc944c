#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

#include <functional>
#include <vector>

struct Merge_Item_InfoData;
struct Spawner_ShopData;

namespace eng {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace eng

// One row of the spawner shop: a spawner for merge currency, locked until its quest step, with the quest's
// progress on the step itself and the buy button after it.
class Item_SpawnerShop : public eng::Behaviour {
public:
    Item_SpawnerShop() = default;
    Item_SpawnerShop(const Item_SpawnerShop& other);

    eng::Ref<eng::Image> img_Icon;
    eng::Ref<eng::Text> text_Name;
    eng::Ref<eng::Button> btn_Info;
    eng::Ref<eng::Button> btn_Buy;
    eng::Ref<eng::Image> img_BuyPriceIcon;
    eng::Ref<eng::Text> text_BuyPrice;
    eng::Ref<eng::GameObject> obj_Active;
    eng::Ref<eng::Image> img_MergeItem_1;
    eng::Ref<eng::Image> img_MergeItem_2;
    eng::Ref<eng::GameObject> obj_Quest;
    eng::Ref<eng::Button> btn_QuestMove;
    eng::Ref<eng::Text> text_Quest;
    std::vector<eng::Ref<eng::Image>> list_QuestGauge;
    eng::Ref<eng::GameObject> obj_Lock;

    void SetInfo(const Spawner_ShopData* shopInfo, std::function<void()> buyCB);
    eng::RectTransform* BuyButtonRect() const;
    bool MatchesShopTableIdx(int tableIdx) const;
    // The shop row's key (its spawner's item index), 0 before SetInfo.
    int ShopTableIdx() const { return _shopIdx; }

    // The shop's list as the merge page's tab and the popup form both show it: one cell per shop row in table
    // order, copies of the first cell under `parent` (the first cell's own parent when null); cells the table
    // no longer fills hide, and `layout` is rebuilt at once.
    static void FillList(std::vector<eng::Ref<Item_SpawnerShop>>& cells, eng::Transform* parent,
                         eng::RectTransform* layout, const std::function<void()>& buyCB);
    // Puts the tutorial's guide, centred, on the buy button of the first shown cell selling `tableIdx`; false
    // when no shown cell sells it or the cell has no button.
    static bool PlaceGuide(eng::GameObject& guide, const std::vector<eng::Ref<Item_SpawnerShop>>& cells, int tableIdx);

    void OnClick_Info();
    void OnClick_QuestMove();
    void OnClick_Buy();

    void Serialize(eng::Fields& f) override;

protected:
    void Awake() override;

private:
    void RedrawQuest();
    // Rows are looked up by key each time, so a reloaded table never leaves a stale row behind.
    const Spawner_ShopData* ShopInfo() const;
    const Merge_Item_InfoData* ItemInfo() const;

    int _shopIdx = 0;
    std::function<void()> cb_Buy;
};
