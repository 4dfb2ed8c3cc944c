/*
 * Lists what each offline facility would earn over a product's span of time, one row per facility
 * with a positive yield. SetInfo starts from the empty state and fills rows from the front,
 * cloning the first one when the list runs out; ShownRows reports the rows that are active.
 */
#include "game/shop/screens/PopupTimeInfo.h"

#include "engine//base/Format.h"
#include "engine//ui/Button.h"
#include "engine//ui/Image.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsShop.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/Item_TimeInfo_Currency.h"
#include "game/shop/screens/ShopViews.h"
#include "game/world/rules/FacilitySystem.h"

void PopupTimeInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("list_Currency", list_Currency);
    f.Field("obj_Empty", obj_Empty);
}

void PopupTimeInfo::SetInfo(int idx) {
    // Rows may be left over from an earlier, longer list, so all are hidden before any is filled.
    for (const eng::Ref<Item_TimeInfo_Currency>& row : list_Currency) {
        ShopViews::SetActive(row.Get(), false);
    }
    // The empty notice is on from the start and goes off with the first earning facility, so the
    // early returns below need no handling of their own.
    ShopViews::SetActive(obj_Empty.Get(), true);
    const Shop_InfoData* info = ShopViews::Row(idx);
    GameRoot& root = Root();
    if (info == nullptr) {
        return;
    }
    const int seconds = ShopViews::FirstRewardValue(*info);
    // The icon number is the index less 9, padded to two digits: index 10 gives
    // DynamicShop_Icon_Time01.
    ShopViews::SetSprite(img_Icon, ShopViews::ShopSprite(eng::Format("DynamicShop_Icon_Time{0:D2}", idx - 9)));
    FacilitySystem& facilities = root.FacilitySystem();
    std::size_t used = 0;
    for (int facility : facilities.GetOfflineFacilityList()) {
        const eng::BigInteger value = facilities.GetValuePerSec(facility, seconds, true);
        if (!(value > eng::BigInteger(0))) {
            continue;
        }
        // Clones join the list and are reused by later calls, so it grows to the longest result so
        // far. Without a first row to clone from, filling stops here.
        if (used >= list_Currency.size()) {
            Item_TimeInfo_Currency* model = list_Currency.empty() ? nullptr : list_Currency.front().Get();
            if (model == nullptr) {
                return;
            }
            eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
            list_Currency.emplace_back(copy->GetComponent<Item_TimeInfo_Currency>());
        }
        if (Item_TimeInfo_Currency* row = list_Currency[used].Get()) {
            row->SetInfo(ProjectUtility::GetFacilityCurrencyID(facility), value);
        }
        // Counts filled rows, not facilities, so a facility that earns nothing leaves no gap.
        ++used;
        ShopViews::SetActive(obj_Empty.Get(), false);
    }
}

std::vector<Item_TimeInfo_Currency*> PopupTimeInfo::ShownRows() const {
    std::vector<Item_TimeInfo_Currency*> rows;
    for (const eng::Ref<Item_TimeInfo_Currency>& row : list_Currency) {
        if (row.Get() != nullptr && row->gameObject()->activeSelf()) {
            rows.push_back(row.Get());
        }
    }
    return rows;
}
