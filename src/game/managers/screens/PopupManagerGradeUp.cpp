/*
 * Previews the next promotion of one manager and carries it out. SetInfo stores the manager and
 * draws current and next values side by side, along with the cards and coins needed. A click first
 * tries to pay with what is held; if that fails, it either opens the upgrade popup or shows a
 * toast saying why not. The cost rules stay in ManagerSystem, which is asked afresh on each draw
 * and click.
 */
#include "game/managers/screens/PopupManagerGradeUp.h"

#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PopupManagerUpgrade.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/world/rules/FacilitySystem.h"

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

} // namespace

void PopupManagerGradeUp::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("list_Star_Before", list_Star_Before);
    f.Field("list_Star_After", list_Star_After);
    f.Field("img_GradeArrow", img_GradeArrow);
    f.Field("text_StatName_1", text_StatName_1);
    f.Field("text_StatValue_1", text_StatValue_1);
    f.Field("text_StatNext_1", text_StatNext_1);
    f.Field("text_StatName_2", text_StatName_2);
    f.Field("text_StatValue_2", text_StatValue_2);
    f.Field("text_StatNext_2", text_StatNext_2);
    f.Field("text_CostTitle", text_CostTitle);
    f.Field("obj_Cost_1", obj_Cost_1);
    f.Field("img_Cost_1", img_Cost_1);
    f.Field("text_Cost_1", text_Cost_1);
    f.Field("obj_Cost_2", obj_Cost_2);
    f.Field("img_Cost_2", img_Cost_2);
    f.Field("text_Cost_2", text_Cost_2);
    f.Field("btn_GradeUp", btn_GradeUp);
    f.Field("text_GradeUp", text_GradeUp);
}

void PopupManagerGradeUp::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_GradeUp, *this, [this] { OnClick_GradeUp(); });
}

void PopupManagerGradeUp::SetInfo(int managerIdx) {
    _managerIdx = managerIdx;
    Redraw();
}

// Slots from maxCount on are hidden and the first earned ones lit: with earned 2 and maxCount 5,
// slots 0 and 1 are lit, 2 to 4 are dimmed and the rest hidden. An earned count above maxCount
// just lights every visible slot.
void PopupManagerGradeUp::SetStars(const std::vector<eng::Ref<eng::Image>>& stars, int earned, int maxCount) {
    // HasInstance is asked first so that Instance is called only when there is one; without an
    // atlas the stars keep their present sprites.
    AtlasManager* atlas = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
    for (size_t i = 0; i < stars.size(); ++i) {
        eng::Image* star = stars[i].Get();
        if (star == nullptr) {
            continue;
        }
        const int at = static_cast<int>(i);
        ManagerViews::SetActive(star, at < maxCount);
        if (at >= maxCount) {
            continue;
        }
        if (atlas != nullptr) {
            star->SetSprite(atlas->GetSprite(Atlas::Atlas_UI_Common,
                                             at < earned ? "Common_Icon_Level" : "Common_Icon_Level_Disable"));
        }
        star->color = eng::Color::White();
    }
}

void PopupManagerGradeUp::Redraw() {
    // A negative index means no manager, so nothing is drawn; an index without a table row closes
    // the popup instead.
    if (_managerIdx < 0) {
        return;
    }
    const Manager_InfoData* info = ManagerViews::Info(_managerIdx);
    ManagerSystem* managers = ManagerViews::Managers();
    if (info == nullptr || managers == nullptr) {
        Hide();
        return;
    }
    const int idx = _managerIdx;
    const int promote = managers->GetPromote(idx);
    const int stars = managers->GetStarCount(idx);
    const int level = managers->GetLevel(idx);
    SetStars(list_Star_Before, stars, info->_max_promote);
    // One star more than the current row, within the same maximum, so both rows show the same
    // number of slots.
    SetStars(list_Star_After, stars + 1, info->_max_promote);
    ManagerViews::SetText(text_StatValue_1, std::to_string(managers->GetMaxLevel(*info, promote)));
    ManagerViews::SetText(text_StatNext_1, std::to_string(managers->GetMaxLevel(*info, promote + 1)));
    // Both values use the current level and differ only in the promotion step, so the gain shown
    // comes from the promotion alone.
    ManagerViews::SetText(text_StatValue_2,
                          ManagerViews::PercentText(managers->GetCurrencyMultipleValue(idx, level, promote)));
    ManagerViews::SetText(text_StatNext_2,
                          ManagerViews::PercentText(managers->GetCurrencyMultipleValue(idx, level, promote + 1)));

    const int needCard = managers->GetPromoteNeedCard(idx);
    const int heldCard = managers->GetPromoteCardCount(idx);
    // The card cost is paid either in legend pieces or in the manager's own cards, and the icon
    // follows that choice.
    ManagerViews::SetSprite(img_Cost_1,
                            managers->IsPromotePieceCard(idx)
                                ? ProjectUtility::GetCurrencyIcon(static_cast<int>(CurrencyID::Legend_Manager_Piece))
                                : ProjectUtility::GetManagerIcon(idx));
    // With 3 held and 5 needed the lack flag is true, as 3 < 5; with 5 held it is false, so an
    // exact amount counts as enough.
    ManagerViews::SetText(
        text_Cost_1,
        eng::Format("{0}/{1}", ManagerViews::LackText(eng::BigInteger(heldCard), heldCard < needCard), needCard));
    ManagerViews::SetActive(obj_Cost_1, needCard > 0);

    const int needCoin = managers->GetPromoteNeedCoin(idx);
    const eng::BigInteger heldCoin = ManagerViews::Held(static_cast<int>(CurrencyID::LuckyCoin));
    ManagerViews::SetSprite(img_Cost_2, ProjectUtility::GetCurrencyIcon(static_cast<int>(CurrencyID::LuckyCoin)));
    ManagerViews::SetText(
        text_Cost_2,
        eng::Format("{0}/{1}", ManagerViews::LackText(heldCoin, heldCoin < eng::BigInteger(needCoin)), needCoin));
    // A promotion that needs no coins hides this cost, just as a card need of 0 hides the first
    // one.
    ManagerViews::SetActive(obj_Cost_2, needCoin > 0);
    // Stays clickable even when cards or coins are short, because the click is what leads to the
    // upgrade popup or the explaining toast.
    if (eng::Button* button = btn_GradeUp.Get()) {
        button->SetInteractable(true);
    }
}

void PopupManagerGradeUp::OnClick_GradeUp() {
    ManagerSystem* managers = ManagerViews::Managers();
    GameRoot& root = Root();
    const int idx = _managerIdx;
    if (idx < 0 || managers == nullptr || !managers->IsPromoteReady(idx)) {
        return;
    }
    // Tried before the other ways; when it succeeds the values drawn here are out of date, so the
    // popup closes.
    if (managers->PromoteByCost(idx)) {
        Hide();
        return;
    }
    if (!root.FacilitySystem().IsOpenFacility(kBattleFacility)) {
        ManagerViews::Toast("str_manager_upgrade_toast_desc");
        return;
    }
    // Reached only when the direct payment failed. The upgrade popup opens if no cards are lacking
    // or if gems can stand in for them; when cards are lacking and gems can't, the shortage toast
    // follows.
    if (managers->GetPromoteLackCard(idx) <= 0 || managers->IsPromoteCardGemAble(idx)) {
        eng::Ref<PopupManagerGradeUp> self(this);
        root.UISystem().OpenUI<PopupManagerUpgrade>([idx](PopupManagerUpgrade* popup) { popup->SetPromoteInfo(idx); },
                                                    [self] {
                                                        // Looked up through the Ref because this popup may
                                                        // be gone when the callback runs; if it is still
                                                        // there, its costs are drawn again with what is held
                                                        // by then.
                                                        if (PopupManagerGradeUp* popup = self.Get()) {
                                                            popup->Redraw();
                                                        }
                                                    });
        return;
    }
    ManagerViews::Toast("str_legend_manager_shortage_toast");
}
