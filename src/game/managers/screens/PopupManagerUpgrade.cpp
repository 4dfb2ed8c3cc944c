/*
 * Shows what a manager's level-up or promotion lacks and sells that shortfall for gems. Either
 * setter stores the manager and the mode, then Redraw asks ManagerSystem for the shortfalls and
 * the price and keeps the shortfalls in fields. A click charges through the call that fits the
 * mode, and the effect afterwards plays from those kept amounts. Redraw must therefore have run
 * before a click can show the right numbers.
 */
#include "game/managers/screens/PopupManagerUpgrade.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PageManager.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

// The charge effect's size, and the pause before the coins follow the cards.
constexpr float kEffectScale = 0.7f;
constexpr float kCoinDelay = 0.2f;

} // namespace

void PopupManagerUpgrade::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Title", text_Title);
    f.Field("obj_Cost_1", obj_Cost_1);
    f.Field("img_Cost_1", img_Cost_1);
    f.Field("text_Cost_1", text_Cost_1);
    f.Field("obj_Cost_2", obj_Cost_2);
    f.Field("img_Cost_2", img_Cost_2);
    f.Field("text_Cost_2", text_Cost_2);
    f.Field("btn_Upgrade", btn_Upgrade);
    f.Field("img_Price", img_Price);
    f.Field("text_Price", text_Price);
}

void PopupManagerUpgrade::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Upgrade, *this, [this] { OnClick_Upgrade(); });
}

// Both setters set the mode before Redraw, since the title, the shortfalls and the price depend on
// it. The same popup can be switched from one mode to the other.
void PopupManagerUpgrade::SetLevelUpInfo(int managerIdx) {
    _managerIdx = managerIdx;
    _isPromote = false;
    Redraw();
}

void PopupManagerUpgrade::SetPromoteInfo(int managerIdx) {
    _managerIdx = managerIdx;
    _isPromote = true;
    Redraw();
}

void PopupManagerUpgrade::Redraw() {
    const Manager_InfoData* info = ManagerViews::Info(_managerIdx);
    ManagerSystem* managers = ManagerViews::Managers();
    // Without a manager row or the manager system there is nothing to price, so the popup closes
    // itself. The shortfall fields keep their earlier values in that case.
    if (info == nullptr || managers == nullptr) {
        Hide();
        return;
    }
    const int idx = _managerIdx;
    ManagerViews::SetText(text_Title, ProjectUtility::GetLocal(_isPromote ? "str_advancement" : "str_level_up"));
    int price = 0;
    if (_isPromote) {
        _lackCard = managers->GetPromoteLackCard(idx);
        _lackCoin = managers->GetPromoteLackCoin(idx);
        price = managers->GetPromoteGemPrice(idx);
        ManagerViews::SetSprite(img_Cost_1, ProjectUtility::GetManagerCardIcon(info->_grade));
    } else {
        // A level-up has no card cost, and the zero also clears a count left by an earlier
        // promotion, which would otherwise show the card row and play the card effect.
        _lackCard = 0;
        _lackCoin = managers->GetLevelUpLackCoin(idx);
        price = managers->GetLevelUpGemPrice(idx);
        ManagerViews::SetSprite(img_Cost_1, nullptr);
    }
    // A cost row is visible only while something is short: 3 cards and 0 coins lacking leaves the
    // card row alone.
    ManagerViews::SetActive(obj_Cost_1, _lackCard > 0);
    ManagerViews::SetText(text_Cost_1, std::to_string(_lackCard));
    ManagerViews::SetActive(obj_Cost_2, _lackCoin > 0);
    ManagerViews::SetSprite(img_Cost_2, ProjectUtility::GetCurrencyIcon(static_cast<int>(CurrencyID::LuckyCoin)));
    ManagerViews::SetText(text_Cost_2, VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger(_lackCoin), true));
    ManagerViews::SetSprite(img_Price, ProjectUtility::GetCurrencyIcon(static_cast<int>(CurrencyID::Cash)));
    ManagerViews::SetText(text_Price, std::to_string(price));
}

void PopupManagerUpgrade::OnClick_Upgrade() {
    ManagerSystem* managers = ManagerViews::Managers();
    GameRoot& root = Root();
    if (_managerIdx < 0 || managers == nullptr) {
        return;
    }
    const bool charged =
        _isPromote ? managers->ChargePromoteByGem(_managerIdx) : managers->ChargeLevelUpByGem(_managerIdx);
    // A refused charge leads to the shop call and returns without hiding, so this method leaves
    // the popup and its amounts as they were.
    if (!charged) {
        ProjectUtility::CostGoToShop(CurrencyID::Cash, true, true);
        return;
    }
    // Runs before Hide because the effects start from the positions of this popup's cost icons. It
    // uses the amounts stored by the last Redraw, not a new query made after the charge.
    PlayChargeEffect();
    if (PageManager* page = root.UISystem().GetUI<PageManager>()) {
        page->RedrawItem();
    }
    root.GameNotification().UpdateNotification(GameNotificationSystem::NotificationCategory::ManagerUpgrade, -1);
    Hide();
}

void PopupManagerUpgrade::PlayChargeEffect() {
    float delay = 0.f;
    if (_lackCard > 0) {
        eng::Image* icon = img_Cost_1.Get();
        ProjectUtility::ShowCurrencyEffectUIAni(icon != nullptr ? icon->sprite() : nullptr, std::to_string(_lackCard),
                                                icon != nullptr ? icon->transform()->Position() : eng::Vector3{},
                                                eng::Vector3{}, kEffectScale, 0.f, false);
        // Coins wait only if cards went first: with both short they start at 0.2, with coins alone
        // at 0.
        delay = kCoinDelay;
    }
    if (_lackCoin > 0) {
        eng::Image* icon = img_Cost_2.Get();
        ProjectUtility::ShowCurrencyEffectUIAni(CurrencyID::LuckyCoin, eng::BigInteger(_lackCoin),
                                                icon != nullptr ? icon->transform()->Position() : eng::Vector3{},
                                                eng::Vector3{}, kEffectScale, delay, false);
    }
}
