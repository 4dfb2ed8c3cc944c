/*
 * Puts one manager into a list cell and turns taps into deck changes. SetInfo stores the manager
 * index and the redraw callback, draws the portrait and its background, and leaves attack and
 * stars to RedrawInfo, which reads the stored index back. A select tap asks BattleSystem to add or
 * remove the manager and then sets the mark. An info tap opens PopupManagerInfo and passes the
 * stored callback along.
 */
#include "game/battle/screens/Item_Manager_Battle.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerStar.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"

#include <algorithm>

namespace {
// Null when the tables are not there, when they hold no manager table or when the index has no
// row; callers test just the one result.
const Manager_InfoData* InfoRow(int m) {
    const Tables* tables = Tables::Instance();
    const Table<Manager_InfoData>* rows = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
    return rows != nullptr ? rows->GetData(m) : nullptr;
}

bool DeckHas(const BattleSystem& battles, int m) {
    const std::vector<int>& deck = battles.GetManagerDeck();
    return std::find(deck.begin(), deck.end(), m) != deck.end();
}
} // namespace

void Item_Manager_Battle::Awake() {
    ManagerViews::Bind(btn_Select, *this, [this] { OnClick_Select(); });
    ManagerViews::Bind(btn_Info, *this, [this] { OnClick_Info(); });
}

void Item_Manager_Battle::SetInfo(int m, bool isSelect, std::function<void()> onRedraw) {
    // Index and callback are stored before the row check, because RedrawInfo and both click
    // handlers work from the members and not from arguments.
    managerIdx = m;
    redraw = std::move(onRedraw);
    const Manager_InfoData* row = InfoRow(m);
    if (row == nullptr) {
        return;
    }
    if (eng::Image* portrait = img_Character.Get()) {
        AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
        portrait->SetSprite(atlases != nullptr
                                ? atlases->GetSprite(Atlas::Atlas_UI_Manager, eng::Format("Manager_Character_{0}", m))
                                : nullptr);
    }
    if (eng::Image* bg = img_CharacterBG.Get()) {
        bg->SetSprite(
            ProjectUtility::GetManagerCardGradeBG(row->_grade, false, ConfigEnums::E_MANAGER_CARD_BGTYPE::BATTLE));
    }
    // Attack and stars have their own method, so they can be drawn again without touching the
    // portrait, the mark or the callback.
    RedrawInfo();
    gameObject()->SetActive(true);
    SetSelect(isSelect);
}

void Item_Manager_Battle::RedrawInfo() {
    GameRoot& root = Root();
    const Manager_InfoData* row = InfoRow(managerIdx);
    if (row == nullptr) {
        return;
    }
    if (eng::Text* power = text_Power.Get()) {
        power->SetText(
            VsUtility::CalculateMoneyToStringKMBT(root.BattleSystem().GetManagerBattleAtk(managerIdx, -1, -1), true));
    }
    // The row supplies the highest star count and ManagerSystem the count reached so far.
    if (ManagerStar* stars = obj_Star.Get()) {
        stars->SetInfo(root.ManagerSystem().GetStarCount(managerIdx), row->_max_promote);
    }
}

// The mark's active state is the selection; there is no separate flag, so a cell without a mark
// object reports false.
bool Item_Manager_Battle::IsSelected() const {
    return obj_Select.Get() != nullptr && obj_Select->activeSelf();
}

void Item_Manager_Battle::SetSelect(bool isSelect) {
    if (eng::GameObject* mark = obj_Select.Get()) {
        mark->SetActive(isSelect);
    }
}

void Item_Manager_Battle::OnClick_Select() {
    GameRoot& root = Root();
    // The index is -1 until SetInfo has run, so a tap on an unfilled cell does nothing.
    if (managerIdx <= 0) {
        return;
    }
    BattleSystem& battles = root.BattleSystem();
    // The deck decides whether the tap adds or removes, not the mark on the cell, so a mark that
    // lags behind the deck cannot turn the action round.
    if (DeckHas(battles, managerIdx)) {
        battles.RemoveSelectCharacter(managerIdx);
        SetSelect(false);
        return;
    }
    battles.AddSelectCharacter(managerIdx);
    // A full deck takes nobody more: the mark follows the deck, not the tap.
    SetSelect(DeckHas(battles, managerIdx));
}

void Item_Manager_Battle::OnClick_Info() {
    GameRoot& root = Root();
    if (managerIdx <= 0) {
        return;
    }
    // The local copy is captured by value, so the popup is given the tapped manager even if the
    // cell is refilled before the callback runs.
    const int m = managerIdx;
    root.UISystem().OpenUI<PopupManagerInfo>([m](PopupManagerInfo* popup) { popup->SetInfo(m); },
                                             eng::BindToLife(*this, [this] {
                                                 // Calling an empty std::function throws, and SetInfo
                                                 // accepts one, hence the test.
                                                 if (redraw) {
                                                     redraw();
                                                 }
                                             }));
}

void Item_Manager_Battle::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("btn_Select", btn_Select);
    f.Field("btn_Info", btn_Info);
    f.Field("img_Character", img_Character);
    f.Field("img_CharacterBG", img_CharacterBG);
    f.Field("text_Power", text_Power);
    f.Field("obj_Star", obj_Star);
    f.Field("obj_Select", obj_Select);
}
