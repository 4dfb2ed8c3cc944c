// The cheat panel's operations on player data. Every number comes from the shared field; a value the game's
// records can't hold (a stage or level without a row, a gem count past 32 bits, a clock past the calendar) is
// refused with a log line instead of being stored for later screens to trip over.
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/devtools/CheatWindow.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/TableRowsCore.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/PopupSeasonalOffline.h"
#include "game/shop/rules/InAppPurchaseLocation.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/FollowerCampSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/PopupOfflineRewards.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using RewardType = ConfigEnums::RewardType;
using CurrencyID = ConfigEnums::CurrencyID;

// Null while no Tables instance exists, so callers test one pointer and need not check the
// singleton first.
template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

// A missing table and a missing row both come back as null, which lets the stage and mission
// operations refuse a number with a single test.
template <class T>
const T* RowOf(int key) {
    const Table<T>* table = TableOf<T>();
    return table != nullptr ? table->GetData(key) : nullptr;
}

// Points into the record of the mode that is current at the call, so writes through it change
// player data directly. Null when no mode is set; callers then do nothing. Fetch it anew for each
// operation, since it follows CurMode.
StageData* CurStage() {
    UserDataSystem& data = Root().UserData();
    return data.CurMode != nullptr ? &data.CurMode->StageData : nullptr;
}

// Keeps empty parts so that positions stay meaningful: "1..5" gives "1", "" and "5", and "1.2."
// gives three parts with the last one empty. The result has at least one part, even for empty
// text.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (size_t cut = text.find(separator); cut != std::string::npos; cut = text.find(separator, start)) {
        parts.push_back(text.substr(start, cut - start));
        start = cut + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The rewards of one merge level's gauge that lie above the given experience.
void GrantLevelGauge(const Merge_LevelData& row, int exp, MergeData& record, MergeSystem& merge) {
    // The three columns are read in parallel; stopping at the shortest keeps each index valid when
    // a row's lists differ in length.
    const size_t count = std::min({row._reward_gauge_value.size(), row._reward_type.size(), row._reward_idx.size()});
    for (size_t i = 0; i < count; ++i) {
        // With gauge values 10, 20 and 30 and an experience of 20, only the step at 30 passes: a
        // step equal to exp counts as already reached. An exp of 0 lets every positive step
        // through.
        if (row._reward_gauge_value[i] <= exp) {
            continue;
        }
        const int type = row._reward_type[i];
        const int idx = row._reward_idx[i];
        // A step with -1 in either column carries no reward.
        if (type == -1 || idx == -1) {
            continue;
        }
        // Tiles are added at once, while items are appended to the record's list by index. Other
        // types, and a MergeUnlock with another index, grant nothing here.
        if (type == static_cast<int>(RewardType::MergeUnlock) && idx == 3) {
            merge.AddTileCount(5);
        } else if (type == static_cast<int>(RewardType::MergeItem)) {
            record.Rewardidxs.push_back(idx);
        }
    }
}

} // namespace

// Reads the field as type.index.amount: "1.2.500" grants 500 of index 2 in type 1. An empty field
// is filled with a sample in that form, and nothing is granted until the next press. Parts past
// the third are ignored.
void CheatWindow::SetReward() {
    const std::string text = FieldText();
    if (text.empty()) {
        SetField("1.1.1");
        return;
    }
    const std::vector<std::string> parts = Split(text, '.');
    if (parts.size() < 3) {
        return;
    }
    // Text that is not a number becomes 0, and the check below turns zero and negative values away
    // for type and index.
    const int type = ParseInt(parts[0]).value_or(0);
    const int index = ParseInt(parts[1]).value_or(0);
    const int amount = ParseInt(parts[2]).value_or(0);
    if (type <= 0 || index <= 0) {
        return;
    }
    Root().UserData().SetReward(static_cast<RewardType>(type), index, eng::BigInteger(static_cast<int64_t>(amount)),
                                true);
}

void CheatWindow::SetMoney() {
    if (FieldText().empty()) {
        SetField(std::string(134, '9'));
    }
    if (ParseBig(FieldText())) {
        ClearField();
    }
}

// The typed value is a change, not a new total: with 100 gems, typing 50 stores 150. CashAfter
// clamps the sum to what the save can hold.
void CheatWindow::SetCash() {
    const std::optional<eng::BigInteger> value = ParseBig(FieldText());
    // Cleared before the check, so rejected text is wiped too; the parsed copy no longer depends
    // on the field.
    ClearField();
    if (!value) {
        return;
    }
    UserDataSystem& data = Root().UserData();
    data.Cash.SetValue(CashAfter(data.Cash.Value(), *value));
    data.Save(false);
}

void CheatWindow::Cheat_GameSpeed() {
    const std::optional<int> speed = ParseInt(FieldText());
    ClearField();
    if (!speed) {
        return;
    }
    // Both ends are accepted: 0 and 100 are set as given, while -1 and 101 are refused and leave
    // the old speed in force.
    if (*speed < 0 || *speed > kMaxGameSpeed) {
        eng::Log::Warning("[CheatWindow] a game speed of " + std::to_string(*speed) + " is refused (0 to " +
                          std::to_string(kMaxGameSpeed) + ")");
        return;
    }
    eng::Engine::Get().SetTimeScale(static_cast<float>(*speed));
}

void CheatWindow::Cheat_Tutorial() {
    GameRoot& root = Root();
    root.TutorialSystem().StartTutorialScenario(kTutorialOffKey);
    root.SetCheatWindow(false);
}

void CheatWindow::OpenOfflinePopup() {
    const std::optional<int> seconds = ParseInt(FieldText());
    if (!seconds) {
        return;
    }
    // A plain int captured by value gives the callback its own copy, so it does not depend on this
    // method's locals still existing when it runs.
    const int value = *seconds;
    Root().UISystem().OpenUI<PopupOfflineRewards>(
        [value](PopupOfflineRewards* popup) { popup->SetInfo(value, value); });
}

void CheatWindow::OpenSeasonalOfflinePopup() {
    const std::optional<int> seconds = ParseInt(FieldText());
    if (!seconds) {
        return;
    }
    const int value = *seconds;
    Root().UISystem().OpenUI<PopupSeasonalOffline>([value](PopupSeasonalOffline* popup) { popup->SetInfo(value); });
}

void CheatWindow::OnClick_SeasonalPackage() {
    const std::optional<int> idx = ParseInt(FieldText());
    SeasonalSystem& seasonal = Root().SeasonalSystem();
    // The empty test comes first because *idx may be read only after a successful parse. An index
    // the seasonal system does not recognise opens nothing.
    if (!idx || !seasonal.IsSeasonalPackage(*idx)) {
        return;
    }
    seasonal.OpenPackage(*idx, {}, InAppPurchaseLocation::popup);
}

// Jumps to the target level and grants what lies on the way. From level 5 with 20 experience to
// level 8, that is the steps of level 5 above 20, then all positive steps of levels 6 and 7; level
// 8 starts at 0 experience with its own steps still to be earned. Every check runs before the
// first grant, so a refused target changes nothing.
void CheatWindow::OnClick_MergeLevel() {
    const std::optional<int> target = ParseInt(FieldText());
    StageData* stage = CurStage();
    const Table<Merge_LevelData>* levels = TableOf<Merge_LevelData>();
    if (!target || stage == nullptr || levels == nullptr) {
        return;
    }
    MergeData& record = stage->Mergedata;
    const int level = record.Level.Value();
    const Merge_LevelData* current = levels->GetData(level);
    if (current == nullptr) {
        return;
    }
    if (levels->GetData(*target) == nullptr) {
        // The board reads its level's row everywhere; a level without one would leave it on nothing.
        eng::Log::Warning("[CheatWindow] merge level " + std::to_string(*target) + " has no row; refused");
        return;
    }
    MergeSystem& merge = Root().MergeSystem();
    // Must run before the experience is reset below, because that number decides which steps of
    // the present level were already reached.
    GrantLevelGauge(*current, record.Exp.Value(), record, merge);
    // Only the rows that exist between the two levels, in level order: a far target costs nothing more.
    std::map<int, const Merge_LevelData*> between;
    for (const Merge_LevelData& row : levels->mDataList) {
        // Both ends are excluded: the present level was handled above, and the target is where
        // play resumes. A target at or below the present level leaves the map empty. If a level
        // number occurs twice, emplace keeps the first row.
        if (row._level > level && row._level < *target) {
            between.emplace(row._level, &row);
        }
    }
    for (const auto& [number, row] : between) {
        GrantLevelGauge(*row, 0, record, merge);
    }
    record.Exp.SetValue(0);
    record.Level.SetValue(*target);
    // Drawn last, once the rewards, experience and level are all stored.
    merge.RedrawRewardUI();
}

void CheatWindow::OnClick_AutoFeedMerge() {
    MergeManager* manager = Root().MergeSystem().GetMergeManager();
    if (manager == nullptr) {
        return;
    }
    // The switch is flipped before the label is looked for, so a missing event system, selection
    // or text leaves only the caption unchanged.
    const bool on = manager->ToggleAutoFeedMerge();
    eng::EventSystem* events = eng::EventSystem::current();
    // The handler receives no button, so the caption is reached through whichever object the event
    // system has selected.
    eng::GameObject* pressed = events != nullptr ? events->currentSelectedGameObject() : nullptr;
    if (eng::Text* label = pressed != nullptr ? pressed->GetComponentInChildren<eng::Text>() : nullptr) {
        label->SetText(on ? "자동 머지 ON" : "자동 머지 OFF");
    }
}

void CheatWindow::OnClick_MergeQuest() {
    const std::optional<int> idx = ParseInt(FieldText());
    StageData* stage = CurStage();
    if (!idx || stage == nullptr) {
        return;
    }
    // Quests are rows per (quest, slot): the quest exists when any slot of it does.
    const Table<Merge_QuestData>* quests = TableOf<Merge_QuestData>();
    // A missing table counts as an unknown quest, so the number is refused rather than stored
    // unchecked.
    const bool known = quests != nullptr && std::any_of(quests->mDataList.begin(), quests->mDataList.end(),
                                                        [&](const Merge_QuestData& row) { return row._idx == *idx; });
    if (*idx < 1 || !known) {
        eng::Log::Warning("[CheatWindow] merge quest " + std::to_string(*idx) + " has no row; refused");
        return;
    }
    stage->Mergedata.Mergequestidx = *idx;
    // Data stored for the earlier quest is dropped so that it does not carry over. Choosing the
    // same quest again clears it as well.
    stage->Mergedata.Mergequestdata.clear();
}

void CheatWindow::OnClick_BattleStage() {
    const std::optional<int> value = ParseInt(FieldText());
    StageData* stage = CurStage();
    if (!value || stage == nullptr) {
        return;
    }
    // The row is looked up before anything is stored, so a refusal keeps the old stage. Without
    // the stage table every number is refused.
    if (*value < 1 || RowOf<Stage_InfoData>(*value) == nullptr) {
        eng::Log::Warning("[CheatWindow] battle stage " + std::to_string(*value) + " has no row; refused");
        return;
    }
    stage->Battledata.Stage = *value;
}

void CheatWindow::OnClick_SniperStage() {
    const std::optional<int> value = ParseInt(FieldText());
    if (!value) {
        return;
    }
    if (*value < 1 || RowOf<Sniper_Stage_InfoData>(*value) == nullptr) {
        eng::Log::Warning("[CheatWindow] sniper stage " + std::to_string(*value) + " has no row; refused");
        return;
    }
    GameRoot& root = Root();
    root.SniperSystem().SetStage(*value);
    // Refreshed only when a sniper mode is present, and after SetStage, so the lobby can pick up
    // the new number.
    if (InGameSniper* sniper = root.InGameSystem().GetInGame<InGameSniper>()) {
        sniper->RefreshLobbyStage();
    }
}

void CheatWindow::OnClick_AllManager() {
    const Table<Manager_InfoData>* managers = TableOf<Manager_InfoData>();
    if (managers == nullptr) {
        return;
    }
    // Each row is granted by its index with an amount of 1. Ownership is not tested here;
    // SetReward receives every manager in the table.
    for (const Manager_InfoData& row : managers->mDataList) {
        Root().UserData().SetReward(RewardType::Manager, row._idx, eng::BigInteger(1), true);
    }
}

void CheatWindow::OnClick_RefreshFollower() {
    Root().FollowerCampSystem().FullRechargeFollowerCount(false);
}

void CheatWindow::OnClick_PiggyBank() {
    PiggyBankSystem& piggy = Root().PiggyBankSystem();
    // The row of the bank's present level supplies the cap. Without that row even a typed amount
    // is ignored.
    const Piggy_BankData* row = RowOf<Piggy_BankData>(piggy.GetPiggyBankLevel());
    if (row == nullptr) {
        return;
    }
    const std::string text = FieldText();
    int amount = 0;
    // An empty field tops the bank up: with a cap of 500 and 120 inside, 380 is added. A typed
    // number is likewise an amount to add, not a new total.
    if (text.empty()) {
        amount = row->_max_gem - piggy.GetPiggyBankValue();
    } else if (const std::optional<int> parsed = ParseInt(text)) {
        amount = *parsed;
    } else {
        return;
    }
    piggy.AddPiggyBankValue(amount);
}

// Finishes the current NORMAL mission: experience for what is missing, counter reset, next mission
// set, then the reward. The mission number is read once at the start, because after SetNextMission
// the system has moved on from the mission being paid out.
void CheatWindow::OnClick_MissionClear() {
    StageData* stage = CurStage();
    if (stage == nullptr) {
        return;
    }
    GameRoot& root = Root();
    MergeSystem& merge = root.MergeSystem();
    const int mission = merge.GetMissionIdx(static_cast<int>(MergeSystem::MissionType::NORMAL));
    if (RowOf<Merge_MissionData>(mission) == nullptr) {
        return;
    }
    // Item slots are numbered from 1. A slot without an item, or whose item has no row, is skipped
    // without stopping the other.
    for (int order = 1; order <= 2; ++order) {
        const int item = merge.GetMissionNeedItemIdx(mission, order);
        const Merge_Item_InfoData* itemRow = item > 0 ? RowOf<Merge_Item_InfoData>(item) : nullptr;
        if (itemRow == nullptr) {
            continue;
        }
        // Only what is still missing gives experience; an over-delivered slot gives none.
        const int64_t missing = std::max<int64_t>(
            0, static_cast<int64_t>(merge.GetMissionNeedItemCount(mission, order)) - merge.GetMissionValue(order));
        // With 10 needed, 7 delivered and an item value of 4, 3 are missing and 12 experience is
        // added. Widening before the multiplication keeps a large product from overflowing 32
        // bits.
        merge.AddMergeExp(static_cast<int64_t>(itemRow->_value) * missing);
    }
    // The reset and the advance wait until after the loop, which still asks for the needs and
    // progress of the mission being finished.
    stage->Mergedata.Mergecountmission = 0;
    merge.SetNextMission(MergeSystem::MissionType::NORMAL);
    const int64_t reward = merge.GetMissionRewardValue(mission, true);
    HudMerge* hud = root.UISystem().GetUI<HudMerge>();
    // Without a HUD the effects are skipped, but the reward below is still granted.
    if (hud != nullptr) {
        hud->ShowMissionCompleteEff();
        hud->ShowMissionGuideEff(false);
    }
    root.UserData().SetReward(CurrencyID::Contract, eng::BigInteger(reward), true);
    if (hud != nullptr) {
        // The reward effect plays only in merge mode, while the mission display is redrawn in
        // either case, since the mission has changed.
        if (merge.IsMergeMode.Value()) {
            hud->StartMissionRewardEff(reward);
        }
        hud->RedrawMissionInfo();
    }
    root.GameNotification().UpdateNotification(GameNotificationSystem::NotificationCategory::Merge_Quest);
}

// An empty field grants a number of 113 nines, the exact lower-case word "remove" takes the
// currency out of the current stage's record, and other text is granted if it parses. Text that
// does not parse does nothing.
void CheatWindow::OnClick_Currency(int currencyIndex) {
    GameRoot& root = Root();
    const std::string text = FieldText();
    if (text.empty()) {
        root.UserData().SetReward(RewardType::Currency, currencyIndex, *ParseBig(std::string(113, '9')), true);
    } else if (text == "remove") {
        if (StageData* stage = CurStage()) {
            stage->RemoveCurrency(static_cast<CurrencyID>(currencyIndex));
        }
    } else if (const std::optional<eng::BigInteger> value = ParseBig(text)) {
        root.UserData().SetReward(RewardType::Currency, currencyIndex, *value, true);
    }
}
