/*
 * Draws the outcome of a stage battle and pays the ad bonus after a win. SetInfo is the way in: it
 * stores the stage and the enemies, fills the win or the lose side, picks the package banner and
 * then switches the two sides on or off. The stored stage leads to the reward row, which the win
 * cells and the bonus both read, so the cells show what the bonus pays again. The bonus itself
 * runs on a stage number and a Ref that may come back empty, so it does not depend on the popup.
 * After a defeat, the shortcuts lead out to the managers' page or back to the battle popup.
 */
#include "game/battle/screens/PopupBattleResult.h"

#include "game/battle/rules/BattleCells.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/Item_Enemy_Result.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/battle/stage/BattleManager.h"
#include "game/battle/stage/InGameBattleChar.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/managers/screens/PageManager.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ItemBannerPackage.h"

#include <algorithm>

namespace {

// Null covers two cases: the tables are not there yet, or they hold no row for the stage. DrawWin
// then leaves the reward cells hidden, and GrantAdBonus pays nothing.
const Stage_InfoData* StageRow(int stage) {
    const Tables* tables = Tables::Instance();
    const Table<Stage_InfoData>* rows = tables != nullptr ? tables->GetTable<Stage_InfoData>() : nullptr;
    return rows != nullptr ? rows->GetData(stage) : nullptr;
}

// The three lists are parallel, entry i of each making up one reward. Taking the shortest length
// keeps an uneven row from being read past its end: lengths of 3, 3 and 2 give two rewards.
size_t RewardCount(const Stage_InfoData& row) {
    return std::min({row._stage_reward_type.size(), row._stage_reward_idx.size(), row._stage_reward_value.size()});
}

using BattleCells::CellAt;
using BattleCells::HideAll;

void PlaySound(std::string_view key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

int AdRewardValue() {
    GameRoot& root = Root();
    return root.BattleSystem().combat_ad_reward_value;
}

// The defeat banners' packages.
constexpr int kEpicManagerPackage = 119;
constexpr int kBattleManagerPackage = 117;

} // namespace

void PopupBattleResult::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Win_Close, *this, [this] { OnClick_Close(); });
    ManagerViews::Bind(btn_Lose_Close, *this, [this] { OnClick_Close(); });
    ManagerViews::Bind(btn_Win_Ads, *this, [this] { OnClick_Ads(); });
    // The three defeat buttons share one handler that tells them apart by these exact strings. A
    // key changed here must change in OnClick_Lose_ShortCut too, or the click ends in its warning.
    ManagerViews::Bind(btn_Lose_Manager, *this, [this] { OnClick_Lose_ShortCut("Manager"); });
    ManagerViews::Bind(btn_Lose_Merge, *this, [this] { OnClick_Lose_ShortCut("Merge"); });
    ManagerViews::Bind(btn_Lose_BattleEntry, *this, [this] { OnClick_Lose_ShortCut("BattleEntry"); });
    // A purchase changes which offer its banner shows.
    Root().HudSystem().OnScreenPackagesChanged(*this, [this] { CheckBannerPackage(); });
}

void PopupBattleResult::OnShowBefore() {
    UIBase::OnShowBefore();
    DontCloseInteraction = true;
}

void PopupBattleResult::SetInfo(int stageIdx, bool isWin, const std::vector<InGameBattleChar*>& enemies) {
    stage = stageIdx;
    // Clearing first keeps a second call from adding to the previous battle's enemies. They arrive
    // as raw pointers but are kept as Refs, so DrawEnemies can skip one that has gone.
    list_Enemys.clear();
    for (InGameBattleChar* e : enemies) {
        list_Enemys.emplace_back(e);
    }
    GameRoot& root = Root();
    const std::string title = root.BattleSystem().GetStageName(stage);
    if (text_Win_Stage.Get() != nullptr) {
        text_Win_Stage->SetText(title);
    }
    if (text_Lose_Stage.Get() != nullptr) {
        text_Lose_Stage->SetText(title);
    }
    if (isWin) {
        DrawWin();
        PlaySound("combat_win");
    } else {
        DrawLose();
        PlaySound("combat_defeat");
    }
    // Must be set before CheckBannerPackage, which reads it. It is a member because the shop's
    // change event runs the same check later, when the battle's outcome is no longer passed in.
    isWinResult = isWin;
    CheckBannerPackage();
    if (obj_Win.Get() != nullptr) {
        obj_Win->SetActive(isWin);
    }
    if (obj_Lose.Get() != nullptr) {
        obj_Lose->SetActive(!isWin);
    }
}

// Fills the cells from the front: the cell index is the number already shown, not the enemy's own
// index, so an enemy that has gone leaves no gap. With enemies A, gone and C, cells 0 and 1 are
// used. The lists shown and dead grow together, so that DieEffStagger can read both with one
// index.
void PopupBattleResult::DrawEnemies(std::vector<eng::Ref<Item_Enemy_Result>>& cells, bool isWin) {
    HideAll(cells);
    std::vector<bool> dead;
    std::vector<eng::Ref<Item_Enemy_Result>> shown;
    for (size_t i = 0; i < list_Enemys.size(); ++i) {
        const InGameBattleChar* enemy = list_Enemys[i].Get();
        Item_Enemy_Result* cell = enemy != nullptr ? CellAt(cells, shown.size()) : nullptr;
        if (cell == nullptr) {
            continue;
        }
        // A win counts the enemy as dead whatever its own state says; a defeat marks only those
        // that really fell.
        const bool isDie = isWin || enemy->IsDie();
        cell->SetInfo(enemy->CharIdx, enemy->Atk(), enemy->Hp, enemy->MaxHp, isDie);
        // The mark starts switched off, since the cell may still carry one from an earlier draw;
        // DieEffStagger turns it on when its turn comes.
        cell->ShowDieEff(false);
        cell->gameObject()->SetActive(true);
        shown.emplace_back(cell);
        dead.push_back(isDie);
    }
    StartCoroutine(DieEffStagger(std::move(shown), std::move(dead)));
}

// Takes both lists by value because the routine goes on after DrawEnemies has returned; references
// to that method's locals would dangle.
eng::Routine PopupBattleResult::DieEffStagger(std::vector<eng::Ref<Item_Enemy_Result>> cells, std::vector<bool> dead) {
    float waited = 0.f;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Moments count from the start, and each wait covers only what is left to the next one:
        // cells 0, 1 and 2 are due at 0.25, 0.35 and 0.45 seconds, so the waits are 0.25, 0.1 and
        // 0.1. A survivor keeps its slot, which shows as a longer gap between two marks.
        const float at = kDieEffDelay + static_cast<float>(i) * kDieEffStep;
        auto wait = eng::WaitForSecondsRealtime(at - waited);
        co_await wait;
        waited = at;
        // Looked up only after the wait, as the cell may have been destroyed in the meantime.
        if (Item_Enemy_Result* cell = cells[i].Get(); cell != nullptr && dead[i]) {
            cell->ShowDieEff(true);
        }
    }
}

void PopupBattleResult::DrawWin() {
    if (text_Win_Ads_Multiple.Get() != nullptr) {
        text_Win_Ads_Multiple->SetText(
            ProjectUtility::GetLocalFormat("str_reward_multiple", eng::Format("x{0}", AdRewardValue())));
    }
    DrawEnemies(list_EnemyWin_Results, true);
    HideAll(list_Win_Rewards);
    if (const Stage_InfoData* row = StageRow(stage)) {
        for (size_t i = 0; i < RewardCount(*row); ++i) {
            if (ItemArticle* cell = CellAt(list_Win_Rewards, i)) {
                cell->SetInfo(row->_stage_reward_type[i], row->_stage_reward_idx[i],
                              eng::BigInteger(row->_stage_reward_value[i]));
                cell->SetToottipBtn(true);
                cell->gameObject()->SetActive(true);
            }
        }
    }
    GameRoot& root = Root();
    // An ad-free player gets the bonus without pressing anything, through the same path as the
    // button. This has to follow the drawing of the cells, since ShowAdBonusDrawn marks only those
    // already active.
    if (!isAds && root.ShopSystem().IsAdFreeActive()) {
        if (btn_Win_Ads.Get() != nullptr) {
            btn_Win_Ads->gameObject()->SetActive(false);
        }
        OnClick_Ads();
    }
}

void PopupBattleResult::DrawLose() {
    DrawEnemies(list_EnemyLose_Results, false);
}

void PopupBattleResult::OnClick_Ads() {
    if (isAds) {
        return;
    }
    VsAdxProp* ads = VsAdxProp::Current();
    if (ads == nullptr) {
        return;
    }
    // Set before the request, so another click while the ad runs is ignored. A failed answer
    // clears it for a new try, and a success leaves it set. The return for a missing ad service
    // comes earlier, so that case does not use up the button.
    isAds = true;
    // Copied out because the answer may arrive when there is no popup left to read the stage from.
    const int stageIdx = stage;
    eng::Ref<PopupBattleResult> self(this);
    // The grant must not hang on the popup: an answer that comes after it has gone still pays.
    ads->ShowRewardAD(VsAdxProp::AdRewardType::Battle_Reward_2x, [self, stageIdx](bool success) {
        PopupBattleResult* popup = self.Get();
        if (!success) {
            if (popup != nullptr) {
                popup->isAds = false;
            }
            return;
        }
        GrantAdBonus(stageIdx);
        if (popup != nullptr) {
            popup->ShowAdBonusDrawn();
        }
    });
}

void PopupBattleResult::GrantAdBonus(int stageIdx) {
    GameRoot& root = Root();
    const Stage_InfoData* row = StageRow(stageIdx);
    if (row == nullptr) {
        eng::Log::Warning("[PopupBattleResult] stage " + std::to_string(stageIdx) + " has no rewards to double");
        return;
    }
    // Pays the plain table values with no multiplier, on top of what the win already granted: a
    // reward of 500 adds another 500.
    for (size_t i = 0; i < RewardCount(*row); ++i) {
        const int type = row->_stage_reward_type[i];
        const int idx = row->_stage_reward_idx[i];
        const int value = row->_stage_reward_value[i];
        root.UserData().SetReward(static_cast<ConfigEnums::RewardType>(type), idx, eng::BigInteger(value), true);
        if (type == static_cast<int>(ConfigEnums::RewardType::Currency) &&
            idx == static_cast<int>(ConfigEnums::CurrencyID::Cash)) {
            ProjectUtility::LogCash(LogCashPlaceType::Get_Battle_Reward, value);
        }
    }
    std::vector<VsParameter> args = VsAnalyticsProp::GetBaseParam(false);
    args.emplace_back("stage", static_cast<int64_t>(stageIdx));
    args.emplace_back("multiply", static_cast<int64_t>(2));
    args.emplace_back("type", std::string("ads"));
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_battle_multiply", args);
}

void PopupBattleResult::ShowAdBonusDrawn() {
    const int multiple = AdRewardValue();
    for (const auto& cell : list_Win_Rewards) {
        // DrawWin hides the cells beyond the reward list, so being active is what tells a drawn
        // reward from a spare cell.
        if (cell.Get() != nullptr && cell->gameObject()->activeSelf()) {
            cell->ShowBonusReward(true, multiple);
        }
    }
    if (btn_Win_Ads.Get() != nullptr) {
        btn_Win_Ads->gameObject()->SetActive(false);
    }
}

void PopupBattleResult::OnClick_Close() {
    Hide();
    Root().UISystem().OpenUI<PopupBattleEntry>();
}

void PopupBattleResult::OnClick_Lose_ShortCut(const std::string& key) {
    Hide();
    GameRoot& root = Root();
    BattleSystem& battles = root.BattleSystem();
    // Both keys take the same way out: the running battle is ended if there is one, and the battle
    // scene flag is dropped before the page opens.
    if (key == "Manager" || key == "Merge") {
        if (BattleManager* engine = battles.GetBattleManager()) {
            engine->BattleOut();
        }
        battles.SetBattleScene(false);
        root.UISystem().OpenUI<PageManager>();
        if (SoundPlayer* sound = SoundPlayer::Instance()) {
            sound->PlayBGM("bgm");
        }
        return;
    }
    if (key == "BattleEntry") {
        battles.SetBattleScene(true);
        // The existing battle popup is used again, with InitPopup run before it is shown; when
        // there is none, nothing is opened in its place.
        if (PopupBattle* popup = root.UISystem().GetUI<PopupBattle>()) {
            popup->InitPopup();
            popup->ShowImediately();
        }
        return;
    }
    eng::Log::Warning("[PopupBattleResult] unknown shortcut " + key);
}

void PopupBattleResult::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("obj_Win", obj_Win);
    f.Field("text_Win_Stage", text_Win_Stage);
    f.Field("text_Win_Ads_Multiple", text_Win_Ads_Multiple);
    f.Field("list_EnemyWin_Results", list_EnemyWin_Results);
    f.Field("list_Win_Rewards", list_Win_Rewards);
    f.Field("obj_Lose", obj_Lose);
    f.Field("text_Lose_Stage", text_Lose_Stage);
    f.Field("list_EnemyLose_Results", list_EnemyLose_Results);
    f.Field("btn_Win_Close", btn_Win_Close);
    f.Field("btn_Win_Ads", btn_Win_Ads);
    f.Field("btn_Lose_Close", btn_Lose_Close);
    f.Field("btn_Lose_Manager", btn_Lose_Manager);
    f.Field("btn_Lose_Merge", btn_Lose_Merge);
    f.Field("btn_Lose_BattleEntry", btn_Lose_BattleEntry);
    f.Field("itemBannerPack", itemBannerPack);
    f.Field("itemBannerPack_Epic", itemBannerPack_Epic);
}

void PopupBattleResult::CheckBannerPackage() {
    ItemBannerPackage* normal = itemBannerPack.Get();
    ItemBannerPackage* epic = itemBannerPack_Epic.Get();
    GameRoot& root = Root();
    // Both banners are needed, because showing one means hiding the other; with either missing,
    // neither is touched.
    if (normal == nullptr || epic == nullptr) {
        return;
    }
    if (isWinResult) {
        normal->gameObject()->SetActive(false);
        epic->gameObject()->SetActive(false);
        return;
    }
    ShopPackageSystem& packages = root.ShopPackageSystem();
    if (packages.IsPackageContentsOpen(kEpicManagerPackage) && !packages.IsPackagePurchased(kEpicManagerPackage)) {
        // The unused banner is switched off on each path, since an earlier call may have left it
        // on. Once the epic package is bought, the next check falls through to the battle
        // manager's offer.
        normal->gameObject()->SetActive(false);
        epic->SetInfo(kEpicManagerPackage, {});
        return;
    }
    epic->gameObject()->SetActive(false);
    if (packages.IsPackageVisible(kBattleManagerPackage)) {
        normal->SetInfo(kBattleManagerPackage, {});
    } else {
        normal->gameObject()->SetActive(false);
    }
}
