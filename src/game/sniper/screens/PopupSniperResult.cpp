/*
 * Shows the outcome of a sniper battle and carries the player out of it. SetInfo stores the result
 * and resets the ad state, then Redraw draws the win or the lose half from those fields. Leave is
 * the common exit: it logs a win, hides the popup, opens the box screen first where one is due,
 * and GoOn then ends the battle. A win may also start the upgrade tutorial, during which the
 * screen is locked until Update sees a reason to release it.
 */
#include "game/sniper/screens/PopupSniperResult.h"

#include "engine/assets/AssetService.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PageSniperReward.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/InGameSystem.h"

namespace {

// Looked up afresh at each use rather than stored, because the battle can change while an ad
// plays. The result can be null, and callers check for it.
InGameSniper* Mode() {
    GameRoot& root = Root();
    return root.InGameSystem().GetInGame<InGameSniper>();
}

// Calls SetActive only on a real change, so repeated redraws leave objects already in the wanted
// state alone. A null reference is ignored.
void ShowObj(const eng::Ref<eng::GameObject>& o, bool show) {
    if (eng::GameObject* g = o.Get(); g != nullptr && g->activeSelf() != show) {
        g->SetActive(show);
    }
}

// The same for components, switching the object that carries them. For a GameObject reference the
// plain overload above wins, as a non-template function is preferred on an equal match.
template <class T>
void ShowObj(const eng::Ref<T>& c, bool show) {
    if (T* t = c.Get(); t != nullptr && t->gameObject()->activeSelf() != show) {
        t->gameObject()->SetActive(show);
    }
}

void SetText(const eng::Ref<eng::Text>& t, const std::string& s) {
    if (eng::Text* text = t.Get()) {
        text->SetText(s);
    }
}

} // namespace

PopupSniperResult::PopupSniperResult() {
    DontCloseInteraction = true;
}

void PopupSniperResult::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("obj_Win", obj_Win);
    f.Field("btn_Win_GoLobby", btn_Win_GoLobby);
    f.Field("btn_Win_AdsReward", btn_Win_AdsReward);
    f.Field("text_Win_EnemyCount", text_Win_EnemyCount);
    f.Field("text_Win_HostageCount", text_Win_HostageCount);
    f.Field("text_Win_EnemyPoint", text_Win_EnemyPoint);
    f.Field("text_Win_HostagePoint", text_Win_HostagePoint);
    f.Field("list_Win_Rewards", list_Win_Rewards);
    f.Field("obj_Lose", obj_Lose);
    f.Field("text_Lose_Desc", text_Lose_Desc);
    f.Field("btn_Lose_Guide_1", btn_Lose_Guide_1);
    f.Field("btn_Lose_Guide_2", btn_Lose_Guide_2);
    f.Field("btn_Lose_GoLobby", btn_Lose_GoLobby);
    f.Field("btn_Lose_ReviveAds", btn_Lose_ReviveAds);
    f.Field("btn_Lose_PackagePass", btn_Lose_PackagePass);
}

void PopupSniperResult::OnCreate() {
    UIBase::OnCreate();
    DontCloseInteraction = true;
    // Skips a button that is not set, so a layout may omit some of them.
    auto wire = [this](const eng::Ref<eng::Button>& button, std::function<void()> action) {
        if (eng::Button* b = button.Get()) {
            b->onClick.AddListener(eng::BindToLife(*this, std::move(action)));
        }
    };
    wire(btn_Win_GoLobby, [this] { Leave(-1); });
    wire(btn_Lose_GoLobby, [this] { Leave(-1); });
    wire(btn_Win_AdsReward, [this] { OnClick_AdsReward(); });
    wire(btn_Lose_ReviveAds, [this] { OnClick_Revive(); });
    // The tab travels as an int because Leave takes a negative number to mean no tab.
    wire(btn_Lose_Guide_1, [this] { Leave(static_cast<int>(PageSniperMain::E_SNIPER_LOBBY::WEAPON)); });
    wire(btn_Lose_Guide_2, [this] { Leave(static_cast<int>(PageSniperMain::E_SNIPER_LOBBY::UPGRADE)); });
    wire(btn_Lose_PackagePass, [this] { OnClick_PackagePass(); });
}

void PopupSniperResult::OnShowBefore() {
    UIBase::OnShowBefore();
    Redraw();
    // If the tutorial wait began before this show, the lock is requested again here.
    if (upgradeLockWait) {
        GameRoot& root = Root();
        root.UISystem().SetLockScreen(true);
    }
}

void PopupSniperResult::SetInfo(bool win, int stage, int enemyDead, int hostageDead) {
    isWin = win;
    clearedStage = stage;
    enemyDeadCount = enemyDead;
    hostageDeadCount = hostageDead;
    // Clears what the last battle left behind; a stale isAds would hide the doubling button and
    // refuse a second payment for this one.
    isAds = false;
    isAdFreeChecked = false;
    adPending = false;
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(win ? "sniper_win" : "sniper_defeat");
    }
    GameRoot& root = Root();
    // A loss is logged at once. A win is logged in Leave, because only then is it known whether
    // its rewards were doubled by an ad.
    if (!win) {
        auto params = root.SniperSystem().GetBattleLogParam(clearedStage);
        InGameSniper* mode = Mode();
        params.emplace_back("is_revival", mode != nullptr && mode->IsUsedRevive() ? 1 : 0);
        VsAnalyticsProp::AllEvent("m_sniper_stage_fail", params);
    }
    Redraw();
    if (win) {
        CheckUpgradeTutorial();
    }
}

void PopupSniperResult::Redraw() {
    ShowObj(obj_Win, isWin);
    ShowObj(obj_Lose, !isWin);
    if (isWin) {
        RedrawWin();
    } else {
        RedrawLose();
    }
}

void PopupSniperResult::RedrawWin() {
    // Hides every cell first, so a stage with fewer rewards does not show leftovers, and a stage
    // without a row shows none.
    for (const auto& cell : list_Win_Rewards) {
        ShowObj(cell, false);
    }
    GameRoot& root = Root();
    const SniperSystem& sniper = root.SniperSystem();
    const Sniper_Stage_InfoData* row = sniper.GetStageInfo(clearedStage);
    if (row == nullptr) {
        return;
    }
    SetText(text_Win_EnemyCount, "+" + std::to_string(enemyDeadCount));
    SetText(text_Win_HostageCount, "+" + std::to_string(hostageDeadCount));
    // A negative slot means the stage pays no points, and both figures become 0. Otherwise the
    // second line shows what the hostages cost: a base of 100 with 80 paid reads "+100" and "-20".
    const int pointSlot = sniper.GetStagePointSlot(clearedStage);
    const int base = pointSlot >= 0 ? row->_stage_reward_value[static_cast<size_t>(pointSlot)] : 0;
    const int paid = pointSlot >= 0 ? sniper.GetStageRewardValue(clearedStage, pointSlot, hostageDeadCount) : 0;
    SetText(text_Win_EnemyPoint, "+" + std::to_string(base));
    SetText(text_Win_HostagePoint, "-" + std::to_string(base - paid));
    // Only the slots where the type, index and value lists all have an entry are paid, and shown.
    const int slots = sniper.GetStageRewardSlotCount(clearedStage);
    for (int i = 0; i < slots; ++i) {
        // A missing cell is cloned from the first one under the same parent. A null entry is
        // replaced in place, and one past the end is appended; earlier passes have already filled
        // the list up to i, so the new cell lands exactly at index i. Without a first cell there
        // is nothing to clone and the loop ends.
        if (static_cast<size_t>(i) >= list_Win_Rewards.size() ||
            list_Win_Rewards[static_cast<size_t>(i)].Get() == nullptr) {
            ItemArticle* first = list_Win_Rewards.empty() ? nullptr : list_Win_Rewards.front().Get();
            if (first == nullptr) {
                break;
            }
            eng::GameObject* copy = eng::GameObject::Instantiate(first->gameObject(), first->transform()->Parent());
            if (static_cast<size_t>(i) < list_Win_Rewards.size()) {
                list_Win_Rewards[static_cast<size_t>(i)] = copy->GetComponent<ItemArticle>();
            } else {
                list_Win_Rewards.emplace_back(copy->GetComponent<ItemArticle>());
            }
        }
        ItemArticle* cell = list_Win_Rewards[static_cast<size_t>(i)].Get();
        if (cell == nullptr) {
            continue;
        }
        cell->SetInfo(row->_stage_reward_type[static_cast<size_t>(i)], row->_stage_reward_idx[static_cast<size_t>(i)],
                      eng::BigInteger(sniper.GetStageRewardValue(clearedStage, i, hostageDeadCount)));
        // Redraw runs again after the doubling ad, and isAds then switches the bonus display on.
        cell->ShowBonusReward(isAds, 2);
        cell->gameObject()->SetActive(true);
    }
    // Must come before CheckAdFree, which may hide this button again.
    ShowObj(btn_Win_AdsReward, !isAds);
    CheckAdFree();
}

void PopupSniperResult::RedrawLose() {
    InGameSniper* mode = Mode();
    // Without a running sniper battle there is nothing to revive, so the button is hidden.
    ShowObj(btn_Lose_ReviveAds, mode != nullptr && mode->CanRevive());
    GameRoot& root = Root();
    const bool vipOpen = root.SniperPassSystem().IsTrackOpen(SniperPassSystem::E_PASS_TRACK::VIP);
    ShowObj(btn_Lose_PackagePass, !vipOpen);
}

void PopupSniperResult::CheckAdFree() {
    GameRoot& root = Root();
    if (isAdFreeChecked || !root.ShopSystem().IsAdFreeActive()) {
        return;
    }
    // Set before Double, because a paid doubling calls Redraw, which comes back here; the flag
    // stops that second pass. It also means the automatic doubling is tried once per SetInfo.
    isAdFreeChecked = true;
    ShowObj(btn_Win_AdsReward, false);
    Double();
}

void PopupSniperResult::OnClick_AdsReward() {
    Double();
}

void PopupSniperResult::Double() {
    GameRoot& root = Root();
    // Refuses when the second payment has been made or its ad is still awaited. The button and
    // CheckAdFree both come through here, so one test covers both.
    if (isAds || adPending) {
        return;
    }
    adPending = true;
    root.PluginSystem().ADProp.ShowRewardAD(
        VsAdxProp::AdRewardType::Sniper_Reward_2x, eng::BindToLife(*this, [this](bool success) {
            adPending = false;
            GameRoot& r = Root();
            // isAds is tested again at the answer, so a second answer for the same battle cannot
            // pay twice.
            if (!success || isAds) {
                return;
            }
            // Set before the Redraw below, which reads it to hide the ad button and mark the
            // cells.
            isAds = true;
            const SniperSystem& sniper = r.SniperSystem();
            const Sniper_Stage_InfoData* row = sniper.GetStageInfo(clearedStage);
            const int slots = sniper.GetStageRewardSlotCount(clearedStage);
            // Pays each slot once more at its value after the hostage deduction: a slot worth 80
            // adds another 80. A missing row pays nothing.
            for (int i = 0; row != nullptr && i < slots; ++i) {
                const auto at = static_cast<size_t>(i);
                r.UserData().SetReward(
                    static_cast<ConfigEnums::RewardType>(row->_stage_reward_type[at]), row->_stage_reward_idx[at],
                    eng::BigInteger(sniper.GetStageRewardValue(clearedStage, i, hostageDeadCount)), true);
            }
            Redraw();
        }));
}

void PopupSniperResult::OnClick_Revive() {
    GameRoot& root = Root();
    InGameSniper* mode = Mode();
    if (mode == nullptr || !mode->CanRevive()) {
        return;
    }
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Sniper_Revival,
                                            eng::BindToLife(*this, [this](bool success) {
                                                InGameSniper* m = Mode();
                                                // CanRevive is asked again after the ad, because the
                                                // battle may have ended or used its revival
                                                // meanwhile.
                                                if (!success || m == nullptr || !m->CanRevive()) {
                                                    return;
                                                }
                                                // The popup goes first, so the revived battle does
                                                // not start beneath it.
                                                Hide();
                                                m->Revive();
                                            }));
}

void PopupSniperResult::Leave(int guidePage) {
    GameRoot& root = Root();
    // The tab is stored on the lobby page before the battle is left, so the page has it when it is
    // shown next. If there is no such page, the guide acts as a plain exit.
    if (guidePage >= 0) {
        if (PageSniperMain* page = root.UISystem().GetUI<PageSniperMain>()) {
            page->openPage = static_cast<PageSniperMain::E_SNIPER_LOBBY>(guidePage);
        }
    }
    if (isWin) {
        auto params = root.SniperSystem().GetBattleLogParam(clearedStage);
        params.emplace_back("type", std::string(isAds ? "ads" : "basic"));
        InGameSniper* mode = Mode();
        params.emplace_back("is_revival", mode != nullptr && mode->IsUsedRevive() ? 1 : 0);
        VsAnalyticsProp::AllEvent("m_sniper_stage_clear", params);
    }
    Hide();
    // Copied into locals because the box screen closes later, when this popup may be gone or hold
    // another battle. GoOn is static for the same reason and needs nothing from the popup.
    const bool win = isWin;
    const int stage = clearedStage;
    if (win && root.SniperSystem().IsBonusStage(stage) && HasRewardPage()) {
        // The boxes first; the road goes on once they close.
        root.UISystem().OpenUI<PageSniperReward>([stage](PageSniperReward* page) { page->SetInfo(stage); },
                                                 [win, stage] { GoOn(win, stage); });
        return;
    }
    // Without the boxes' screen the road goes on at once rather than wait for one that never opens.
    GoOn(win, stage);
}

// Looks the screen's path up in the asset catalogue without loading it. No asset service counts as
// no screen.
bool PopupSniperResult::HasRewardPage() {
    eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    return assets != nullptr && assets->Catalogue().FindAddress(UISystem::GetUIPath<PageSniperReward>()) != nullptr;
}

void PopupSniperResult::GoOn(bool win, int stage) {
    GameRoot& root = Root();
    // The threshold is inclusive: with a value of 10, a win on stage 10 shows the ad, while a win
    // on stage 9 or any loss does not. No callback is passed, so leaving the battle does not
    // depend on the ad's answer.
    if (win && stage >= root.ShopSystem().Interstitial_ad_sniper_win_apply_stage) {
        root.PluginSystem().ADProp.ShowInterstitialAD(VsAdxProp::AdInterType::Sniper_Win);
    }
    if (InGameSniper* mode = Mode()) {
        mode->ExitBattle();
    }
}

void PopupSniperResult::OnClick_PackagePass() {
    Leave(-1);
}

void PopupSniperResult::CheckUpgradeTutorial() {
    GameRoot& root = Root();
    TutorialSystem& tutorials = root.TutorialSystem();
    // Starts only between the two tutorials: the play one must be cleared and the upgrade one not
    // yet.
    if (!tutorials.IsClearTuto(kTutorialPlay) || tutorials.IsClearTuto(kTutorialUpgrade)) {
        return;
    }
    const SniperSystem& sniper = root.SniperSystem();
    const int weapon = sniper.GetEquipWeaponIdx();
    // The tutorial needs an upgrade the player can really make, so it is put off when the equipped
    // weapon is at its top level or its price is not covered.
    if (sniper.IsWeaponMaxLevel(weapon) ||
        !ProjectUtility::CheckCost(static_cast<int>(ConfigEnums::RewardType::Currency),
                                   static_cast<int>(ConfigEnums::CurrencyID::Sniper_Upgrade),
                                   eng::BigInteger(sniper.GetWeaponUpgradePrice(weapon)))) {
        return;
    }
    // The button is registered before the tutorial starts, so its target already exists. An
    // existing component is reused.
    if (eng::Button* lobby = btn_Win_GoLobby.Get()) {
        TutorialRegister* reg = lobby->GetComponent<TutorialRegister>();
        if (reg == nullptr) {
            reg = lobby->gameObject()->AddComponent<TutorialRegister>();
        }
        reg->AddData(kGoLobbyTarget);
    }
    // The flag and the screen lock belong together: Update does nothing unless the flag is set,
    // and it is what leads to the unlock.
    upgradeLockWait = true;
    upgradeWaitTime = 0.f;
    root.UISystem().SetLockScreen(true);
    tutorials.StartTutorial(kTutorialUpgrade);
}

void PopupSniperResult::Update() {
    if (!upgradeLockWait) {
        return;
    }
    GameRoot& root = Root();
    // Unscaled time keeps the wait running even when game time is slowed or stopped, so the lock
    // cannot hang on a paused game.
    upgradeWaitTime += eng::Time::UnscaledDeltaTime();
    const bool running = root.TutorialSystem().IsActive(kTutorialUpgrade);
    const bool none = !root.TutorialSystem().IsActive(-1);
    // Three things end the wait: the upgrade tutorial is running, no tutorial is active, or 5
    // seconds have passed. The time limit matters when another tutorial stays active and the first
    // two never come true.
    if (running || none || upgradeWaitTime >= kTutorialWaitMax) {
        EndTutorialWait();
    }
}

void PopupSniperResult::EndTutorialWait() {
    // Cleared so that Update goes idle and the lock is released once, not every frame.
    upgradeLockWait = false;
    GameRoot& root = Root();
    root.UISystem().SetLockScreen(false);
}
