/*
 * Shows one manager character with its bubble and routes taps on either to a popup or to the coin
 * reward. The manager's table row decides the bubble: the coin stat type gives a coin bubble,
 * otherwise a positive facility index gives an automation bubble, and the rest have none. Set
 * loads the art and the panel, subscribes to money where a facility is involved, and redraws; the
 * panel's callback redraws again once it arrives. Redraw updates isOpen before it touches the
 * bubble, which depends on it.
 */
#include "game/seasonal/stage/SeasonalManager.h"

#include "engine/base/Format.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalAuto.h"
#include "game/seasonal/screens/PopupSeasonalManager.h"
#include "game/seasonal/stage/SeasonalCharacterUI.h"

namespace {

// Matched against the stat type in the manager's table row; IsCoinManager is the one place that
// compares it.
constexpr int kCoinStatType = 4;
// In seconds, as it is compared with summed frame times.
constexpr float kCoinRedrawInterval = 1.f;

SeasonalSystem* Seasons() {
    return &Root().SeasonalSystem();
}

} // namespace

void SeasonalManager::Serialize(eng::Fields& f) {
    SeasonalCharacter::Serialize(f);
    f.Field("idx", idx);
    f.Field("tr_Pos_UI", tr_Pos_UI);
}

void SeasonalManager::Set() {
    LoadArt(eng::Format("Manager_{0}", idx), {});
    LoadUI();
    disposable.Clear();
    SeasonalSystem* seasons = Seasons();
    // Money matters to the bubble only through the price of automating a facility, so a manager
    // without one does not subscribe.
    if (seasons != nullptr && GetFacilityIdx() > 0) {
        eng::Ref<SeasonalManager> self(this);
        seasons->SubscribeCurrency(
            ConfigEnums::CurrencyID::Seasonal_Money,
            [self](const eng::BigInteger&) {
                if (SeasonalManager* manager = self.Get()) {
                    manager->RedrawBubble(manager->GetFacilityIdx());
                }
            },
            disposable, true);
    }
    Redraw();
}

void SeasonalManager::LoadUI() {
    GameRoot& root = Root();
    // Nothing is requested when the panel is already there, or when the manager has neither a
    // facility nor coins and so has nothing to put in a bubble.
    if (ui_Character.Get() != nullptr || (GetFacilityIdx() <= 0 && !IsCoinManager())) {
        return;
    }
    eng::Ref<SeasonalManager> self(this);
    root.UISystem().LoadFloatingUI<SeasonalCharacterUI>(
        [self](SeasonalCharacterUI* panel) {
            SeasonalManager* manager = self.Get();
            if (panel == nullptr) {
                return;
            }
            // The manager can be destroyed while its panel is loading. Its OnDestroy had no panel
            // to remove then, so the late panel is destroyed here or it would stay behind without
            // an owner.
            if (manager == nullptr) {
                eng::Object::Destroy(panel->gameObject());
                return;
            }
            manager->ui_Character = panel;
            panel->Init(manager->Pos_UI(), true, false);
            manager->Redraw();
        },
        false, 1.f);
}

void SeasonalManager::OnDestroy() {
    disposable.Clear();
    if (SeasonalCharacterUI* panel = ui_Character.Get()) {
        eng::Object::Destroy(panel->gameObject()); // it lives under the world canvas
    }
    SeasonalCharacter::OnDestroy();
}

void SeasonalManager::Redraw() {
    SeasonalSystem* seasons = Seasons();
    isOpen = seasons != nullptr && seasons->IsOpenManager(idx);
    gameObject()->SetActive(isOpen);
    // Called for a closed manager too: the panel is not a child of this object, so deactivating
    // the object above does not hide it.
    RedrawBubble(GetFacilityIdx());
}

void SeasonalManager::RedrawBubble(int facilityIdx) {
    SeasonalCharacterUI* panel = ui_Character.Get();
    SeasonalSystem* seasons = Seasons();
    if (panel == nullptr || seasons == nullptr) {
        return;
    }
    // Tested before the facility rule below, which would hide the bubble of a coin manager whose
    // row names no facility.
    if (IsCoinManager()) {
        RedrawCoinBubble();
        return;
    }
    const bool shown = facilityIdx > 0 && isOpen && seasons->IsOpenFacility(facilityIdx);
    panel->gameObject()->SetActive(shown);
    if (!shown) {
        return;
    }
    const bool isAuto = seasons->IsAutoFacility(facilityIdx);
    // Both conditions are needed: the system must allow automation for this facility, and the
    // money must cover the price, an exact match included.
    const bool canAuto =
        seasons->CanActivateAuto(facilityIdx) &&
        seasons->GetCurrency(ConfigEnums::CurrencyID::Seasonal_Money) >= seasons->GetAutoActivateGold(facilityIdx);
    eng::Ref<SeasonalManager> self(this);
    // The click handler keeps the isAuto value the bubble was drawn with, so a tap does what the
    // bubble showed. Each redraw hands over a new handler with the current value.
    panel->SetAutoInfo(isAuto, canAuto, [self, isAuto] {
        if (SeasonalManager* manager = self.Get()) {
            if (isAuto) {
                manager->OnClick_ManagerInfo();
            } else {
                manager->OnClick_Auto();
            }
        }
    });
}

void SeasonalManager::RedrawCoinBubble() {
    SeasonalCharacterUI* panel = ui_Character.Get();
    SeasonalSystem* seasons = Seasons();
    if (panel == nullptr || seasons == nullptr) {
        return;
    }
    panel->gameObject()->SetActive(isOpen);
    if (!isOpen) {
        return;
    }
    const bool canTake = seasons->CanTakeManagerCoin(idx);
    eng::Ref<SeasonalManager> self(this);
    // The handler acts on the canTake value of this redraw, which may be up to an interval old.
    // OnClick_TakeCoin asks the system again, so an outdated value cannot by itself pay out a
    // coin.
    panel->SetCurrencyInfo(canTake, seasons->GetManagerCoinValue(idx), seasons->GetManagerCoinRemainTime(idx),
                           [self, canTake] {
                               if (SeasonalManager* manager = self.Get()) {
                                   if (canTake) {
                                       manager->OnClick_TakeCoin();
                                   } else {
                                       manager->OnClick_ManagerInfo();
                                   }
                               }
                           });
}

void SeasonalManager::Update() {
    // Only the coin bubble shows a remaining time, which changes without any money event, so it
    // alone is redrawn on a timer.
    if (ui_Character.Get() == nullptr || !IsCoinManager()) {
        return;
    }
    timer += eng::Time::DeltaTime();
    // At 0.016 seconds a frame the redraw comes on the 63rd frame, at 1.008. The excess is
    // dropped, which costs nothing because the redraw reads the remaining time afresh instead of
    // counting it down.
    if (timer >= kCoinRedrawInterval) {
        timer = 0.f;
        RedrawBubble(GetFacilityIdx());
    }
}

int SeasonalManager::GetFacilityIdx() const {
    SeasonalSystem* seasons = Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(idx) : nullptr;
    // A missing system or table row gives -1. Callers test for > 0, so a missing row and an index
    // of 0 both mean that there is no facility.
    return info != nullptr ? info->_facility_index : -1;
}

bool SeasonalManager::IsCoinManager() const {
    SeasonalSystem* seasons = Seasons();
    const Seasonal_Manager_InfoData* info = seasons != nullptr ? seasons->GetManagerInfo(idx) : nullptr;
    return info != nullptr && info->_manager_stat_type == kCoinStatType;
}

void SeasonalManager::OnClickCharacter() {
    SeasonalSystem* seasons = Seasons();
    if (seasons == nullptr) {
        return;
    }
    const int facilityIdx = GetFacilityIdx();
    // The order sets the priority: a manager whose open facility is not yet automated offers that
    // first, even if a coin is ready. Money is not checked, so the popup opens when the price is
    // out of reach too. The info popup is what remains.
    if (facilityIdx > 0 && seasons->IsOpenFacility(facilityIdx) && !seasons->IsAutoFacility(facilityIdx)) {
        OnClick_Auto();
    } else if (isOpen && IsCoinManager() && seasons->CanTakeManagerCoin(idx)) {
        OnClick_TakeCoin();
    } else {
        OnClick_ManagerInfo();
    }
}

void SeasonalManager::OnClick_TakeCoin() {
    SeasonalSystem* seasons = Seasons();
    // The system decides whether the coin is taken. On refusal the method stops before any effect,
    // so no coin flies without a successful take.
    if (seasons == nullptr || !seasons->TakeManagerCoin(idx)) {
        return;
    }
    MoveCoinToHud();
    PlayJump();
    Redraw();
}

void SeasonalManager::MoveCoinToHud() {
    SeasonalSystem* seasons = Seasons();
    if (seasons == nullptr) {
        return;
    }
    SeasonalCharacterUI* panel = ui_Character.Get();
    // The coin starts from the bubble when there is one and from the character otherwise. The
    // position is in world space and is converted to UI space for the effect.
    const eng::Vector3 from = panel != nullptr ? panel->transform()->Position() : transform()->Position();
    seasons->ShowRewardMoveEffect(static_cast<int>(ConfigEnums::RewardType::Currency),
                                  static_cast<int>(ConfigEnums::CurrencyID::Seasonal_Coin),
                                  seasons->GetManagerCoinValue(idx), ProjectUtility::worldToUISpace(from));
}

void SeasonalManager::OnClick_ManagerInfo() {
    GameRoot& root = Root();
    // The lambda captures a plain copy of the index, so it does not need this manager to be alive
    // when the popup is ready.
    const int managerIdx = idx;
    root.UISystem().OpenUI<PopupSeasonalManager>(
        [managerIdx](PopupSeasonalManager* popup) { popup->SetInfo(managerIdx); });
}

void SeasonalManager::OnClick_Auto() {
    GameRoot& root = Root();
    const int facilityIdx = GetFacilityIdx();
    // Without a facility there is nothing to automate, so no popup is opened.
    if (facilityIdx <= 0) {
        return;
    }
    root.UISystem().OpenUI<PopupSeasonalAuto>([facilityIdx](PopupSeasonalAuto* popup) { popup->SetInfo(facilityIdx); });
}

void SeasonalManager::PlayJump() {
    // Uses the state from the last Redraw, which also deactivated the object of a closed manager,
    // so no jump is started on it.
    if (isOpen) {
        SetJumpAni();
    }
}
