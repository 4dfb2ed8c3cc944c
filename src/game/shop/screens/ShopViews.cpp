/*
 * Collects the small helpers the shop screens share: table lookups, null-tolerant updates of
 * texts, images and buttons, and positions of things on screen. The helpers keep no state of their
 * own and fetch the root, tables or atlases on each call. Missing data mostly turns into a null, a
 * fallback or no action, so screens can pass optional references straight in.
 */
#include "game/shop/screens/ShopViews.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/IHud.h"
#include "game/root/Root.h"
#include "game/ui_common/PopupToastmessage.h"

#include <algorithm>
#include <utility>

namespace {

// Returns null when the tables do not exist, which lets the row lookups below treat a missing
// table like a missing row.
template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

} // namespace

// Takes the address of a reference, so the result is not null.
UISystem* ShopViews::UI() {
    GameRoot& root = Root();
    return &root.UISystem();
}

// Null means that the table or the row is missing; callers must check, as loops over row ranges
// use it as their end mark.
const Shop_InfoData* ShopViews::Row(int shopIdx) {
    const Table<Shop_InfoData>* table = TableOf<Shop_InfoData>();
    return table != nullptr ? table->GetData(shopIdx) : nullptr;
}

const Piggy_BankData* ShopViews::PiggyRow(int level) {
    const Table<Piggy_BankData>* table = TableOf<Piggy_BankData>();
    return table != nullptr ? table->GetData(level) : nullptr;
}

// An index past the end gives the fallback: for values 4 and 9, index 1 gives 9 and index 2 the
// fallback.
int ShopViews::At(const std::vector<int>& values, std::size_t i, int fallback) {
    return i < values.size() ? values[i] : fallback;
}

int ShopViews::FirstRewardValue(const Shop_InfoData& row) {
    return At(row._reward_value, 0);
}

// A reward needs an entry in all three columns, so the shortest one decides: sizes 3, 3 and 2 give
// 2, and indexes below the count are valid in each column.
std::size_t ShopViews::RewardCount(const Shop_InfoData& row) {
    return std::min({row._reward_type.size(), row._reward_index.size(), row._reward_value.size()});
}

std::size_t ShopViews::DailyRewardCount(const Shop_InfoData& row) {
    return std::min({row._reward_type_daily.size(), row._reward_index_daily.size(), row._reward_value_daily.size()});
}

void ShopViews::SetText(const eng::Ref<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.Get()) {
        t->SetText(std::move(value));
    }
}

void ShopViews::SetSprite(const eng::Ref<eng::Image>& image, eng::Sprite* sprite) {
    // A null sprite leaves the current picture in place instead of clearing it.
    if (eng::Image* i = image.Get(); i != nullptr && sprite != nullptr) {
        i->SetSprite(sprite);
    }
}

void ShopViews::SetActive(eng::GameObject* target, bool value) {
    VsUtility::SetActiveCheck(target, value);
}

void ShopViews::SetActive(eng::Component* target, bool value) {
    VsUtility::SetActiveCheck(target, value);
}

// Looks at the object's own flag, so it can be true under a hidden parent.
bool ShopViews::IsShown(const eng::Component* target) {
    return target != nullptr && target->gameObject()->activeSelf();
}

void ShopViews::Bind(const eng::Ref<eng::Button>& button, eng::Component& owner, std::function<void()> action) {
    if (eng::Button* b = button.Get()) {
        // Clearing first lets a screen bind the same button repeatedly without one click running
        // the action several times. It also removes listeners added elsewhere, so a button keeps
        // just one action.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(eng::BindToLife(owner, std::move(action)));
    }
}

void ShopViews::SetInteractable(const eng::Ref<eng::Button>& button, bool value) {
    if (eng::Button* b = button.Get()) {
        b->SetInteractable(value);
    }
}

void ShopViews::Toast(const std::string& text) {
    constexpr int kWarningIcon = -1;
    if (UISystem* ui = UI()) {
        // The text is captured by value, because the popup's setup may run after the caller's
        // string is gone.
        ui->OpenUI<PopupToastmessage>([text](PopupToastmessage* toast) { toast->Show("", text, kWarningIcon, 0.f); });
    }
}

std::string ShopViews::Money(const eng::BigInteger& value) {
    return VsUtility::CalculateMoneyToStringKMBT(value, false);
}

eng::Sprite* ShopViews::ShopSprite(std::string_view name) {
    AtlasManager* atlases = AtlasManager::Instance();
    // Without an atlas manager the result is null, which SetSprite then ignores.
    return atlases != nullptr ? atlases->GetSprite(Atlas::Atlas_UI_DynamicShop, name) : nullptr;
}

// Gives a default vector for a null target, so the result alone does not tell a missing object
// from one at that position.
eng::Vector3 ShopViews::PosOf(const eng::Component* target) {
    return target != nullptr ? target->transform()->Position() : eng::Vector3();
}

eng::Vector3 ShopViews::CanvasPos() {
    GameRoot& root = Root();
    eng::Canvas* canvas = root.GetMainCanvas();
    return PosOf(canvas);
}

// Tries the gem counter of the requested scope, then the one found without a scope, and last a
// default vector. The scope is cast to the enum unchecked, so pass a value of E_HudGoodsScope.
eng::Vector3 ShopViews::GemCounterPos(int scope) {
    GameRoot& root = Root();
    HudSystem& huds = root.HudSystem();
    IHud* hud = huds.GetHud(ConfigEnums::CurrencyID::Cash, static_cast<E_HudGoodsScope>(scope));
    if (hud == nullptr) {
        hud = huds.GetHud(ConfigEnums::CurrencyID::Cash);
    }
    return hud != nullptr ? hud->GetIconPos() : eng::Vector3();
}
