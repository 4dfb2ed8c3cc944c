/*
 * Runs a chapter's missions: it offers a few at a time, takes the price of each, and moves the
 * player on once the chapter is finished. InitMissionData builds the offered list from the save,
 * and MissionClear refills it after each payment. The saved MissionData is the authority;
 * list_PlayMissionIdxs and CurClearCount are copies in memory that have to change along with it.
 * ChapterComplete advances the save, rebuilds the list and asks for the new-chapter popup, whose
 * closing leads to OnNewChapterClosed for the ad, the package offer and the dungeon tutorial.
 * Screens are reached only through requests and subjects.
 */
#include "game/world/rules/MissionSystem.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "game/data/MissionData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ScreenRequests.h"
#include "game/shop/rules/PiggyBankSystem.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/TaskMissionSystem.h"

#include <algorithm>
#include <optional>

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN_TYPE;
using CurrencyID = ConfigEnums::CurrencyID;

constexpr int kDungeon = static_cast<int>(FacilitySystem::FacilityType::Dungeon);
constexpr int kTutorialDungeon = 14;
// The chapter after whose popup the two 2x packages are offered together, once per save.
constexpr int kPackageOfferChapter = 3;

} // namespace

// ---- look-ups

MissionData* MissionSystem::Data() {
    // Static, so there is no system to ask: callers may run before the root exists or after it is gone.
    GameRoot* root = GameRoot::Instance();
    if (root == nullptr || root->UserData().CurMode == nullptr) {
        return nullptr;
    }
    return &root->UserData().CurMode->StageData.Missiondata;
}

// A null row also serves as the sign that a chapter does not exist: callers look up chapter + 1 to
// learn whether the current one is the last.
const Chapter_InfoData* MissionSystem::ChapterInfo(int chapter) {
    const Tables* tables = Tables::Instance();
    const Table<Chapter_InfoData>* table = tables != nullptr ? tables->GetTable<Chapter_InfoData>() : nullptr;
    return table != nullptr ? table->GetData(chapter) : nullptr;
}

const Chapter_MissionData* MissionSystem::MissionInfo(int chapter, int idx) {
    const Tables* tables = Tables::Instance();
    const Table<Chapter_MissionData>* table = tables != nullptr ? tables->GetTable<Chapter_MissionData>() : nullptr;
    return table != nullptr ? table->GetData(chapter, idx) : nullptr;
}

// Returns the first match in table order, which need not be the lowest index, or -1 when the table
// is missing or no facility belongs to the chapter.
int MissionSystem::FirstFacilityOfChapter(int chapter) {
    const Tables* tables = Tables::Instance();
    const Table<Facility_InfoData>* table = tables != nullptr ? tables->GetTable<Facility_InfoData>() : nullptr;
    if (table == nullptr) {
        return -1;
    }
    for (const Facility_InfoData& row : table->mDataList) {
        if (row._build_need_chapter_idx == chapter) {
            return row._idx;
        }
    }
    return -1;
}

void MissionSystem::RedrawChapterBubble() {
    ChapterBubbleRedrawRequested.OnNext();
}

int MissionSystem::GetChapter() const {
    const MissionData* data = Data();
    // Without a current mode the answer is chapter 1, so look-ups by chapter still have a number
    // to work with.
    return data != nullptr ? data->Chapter.Value() : 1;
}

eng::BigInteger MissionSystem::GetMissionValue(int currencyIdx) const {
    GameRoot& root = Root();
    // Gems are the player's, not the mode's: the same purse the payment takes them from.
    if (currencyIdx == static_cast<int>(CurrencyID::Cash)) {
        return eng::BigInteger(root.UserData().Cash.Value());
    }
    if (root.UserData().CurMode == nullptr) {
        return {};
    }
    return root.UserData().CurMode->StageData.GetCurrency(currencyIdx);
}

bool MissionSystem::IsMissionClear(int idx) const {
    const MissionData* data = Data();
    return data != nullptr && data->IsClearMission(idx);
}

// ---- the offer

void MissionSystem::InitMissionData() {
    // Emptied before the checks, so each early return leaves nothing on offer.
    list_PlayMissionIdxs.clear();
    MissionData* data = Data();
    if (data == nullptr) {
        CurClearCount.SetValue(0);
        return;
    }
    CurClearCount.SetValue(data->GetClearCount());
    const Chapter_InfoData* info = ChapterInfo(data->Chapter.Value());
    // A finished chapter keeps the list empty; it waits for ChapterComplete.
    if (info == nullptr || CurClearCount.Value() >= info->_mission_count) {
        return;
    }
    // Offers the lowest missions not yet cleared. With three places and missions 1 and 3 cleared,
    // the list becomes 2, 4, 5.
    for (int idx = 1; idx <= info->_mission_count; ++idx) {
        if (data->IsClearMission(idx)) {
            continue;
        }
        // The entry may be created by this very call, so its index is written as well.
        data->Chaptermissions.GetOrAdd(idx).Idx = idx;
        list_PlayMissionIdxs.push_back(idx);
        if (static_cast<int>(list_PlayMissionIdxs.size()) >= playMissionCount) {
            break;
        }
    }
}

bool MissionSystem::MissionClear(int idx) {
    GameRoot& root = Root();
    MissionData* data = Data();
    if (data == nullptr) {
        return false;
    }
    const int chapter = data->Chapter.Value();
    const Chapter_MissionData* row = MissionInfo(chapter, idx);
    if (row == nullptr) {
        return false;
    }
    // A second clear would pay again and count a mission twice, showing the chapter's end early.
    if (data->IsClearMission(idx)) {
        return false;
    }
    if (GetMissionValue(row->_clear_need_currency_idx) < row->_clear_need_currency_value) {
        return false;
    }
    // The price is paid as a reward with a negative amount. Every refusal lies above this line;
    // once the player has paid, the clear goes through to the end.
    root.UserData().SetReward(ConfigEnums::RewardType::Currency, row->_clear_need_currency_idx,
                              -row->_clear_need_currency_value, true);
    MissionValueData& cleared = data->Chaptermissions.GetOrAdd(idx);
    cleared.Idx = idx;
    cleared.Isclear = true;
    std::erase(list_PlayMissionIdxs, idx);

    int next = idx + 1;
    if (!list_PlayMissionIdxs.empty()) {
        // The next offer lies past both the remaining offers and the mission just cleared. With 2,
        // 4, 5 on offer, clearing 4 leaves 5 as the highest and gives 6. Clearing 5 leaves 4, and
        // 4 + 1 would name the cleared 5 again, so idx + 1 = 6 wins.
        next = std::max(*std::max_element(list_PlayMissionIdxs.begin(), list_PlayMissionIdxs.end()) + 1, idx + 1);
    }
    // Near the chapter's end there is no row for the next index, so the list shrinks with each
    // clear until it is empty.
    if (!data->IsClearMission(next) && MissionInfo(chapter, next) != nullptr) {
        MissionValueData& offered = data->Chaptermissions.GetOrAdd(next);
        offered.Idx = next;
        offered.Isclear = false;
        list_PlayMissionIdxs.push_back(next);
    }

    // With nothing left to offer, the view is sent to the first facility of the next chapter, if
    // it has one. When the table has no next chapter, the player gets the update notice.
    if (list_PlayMissionIdxs.empty()) {
        const int facility = FirstFacilityOfChapter(chapter + 1);
        if (facility != -1) {
            root.ScreenRequests().Raise(FacilityFocusRequest{facility, -1.f, {}});
        }
        if (ChapterInfo(chapter + 1) == nullptr) {
            root.ScreenRequests().Raise(UpdateNoticeRequest{});
        }
    }
    // Raised only after the save and the offered list are up to date, so whoever watches the count
    // finds both current.
    CurClearCount.SetValue(CurClearCount.Value() + 1);
    RedrawChapterBubble();
    root.ContentsOpenSystem().CheckContentsOpen(Content::CHAPTER_MISSION, idx, -1);
    root.ShopPackageSystem().RefreshHudPackage();
    return true;
}

// Clears everything left in the current chapter without taking the missions' prices. A number
// other than the current chapter's is ignored.
void MissionSystem::ClearRemainChapterMission(int chapter) {
    GameRoot& root = Root();
    MissionData* data = Data();
    if (data == nullptr || chapter != data->Chapter.Value()) {
        return;
    }
    const Chapter_InfoData* info = ChapterInfo(chapter);
    if (info == nullptr) {
        return;
    }
    std::vector<int> collected;
    for (int idx = 1; idx <= info->_mission_count; ++idx) {
        if (data->IsClearMission(idx)) {
            continue;
        }
        MissionValueData& mission = data->Chaptermissions.GetOrAdd(idx);
        mission.Idx = idx;
        mission.Isclear = true;
        collected.push_back(idx);
    }
    // With nothing collected, the piggy bank, the events and the redraw are all left out, so a
    // repeated call has no effect.
    if (collected.empty()) {
        return;
    }
    list_PlayMissionIdxs.clear();
    // Counted afresh from the save, since several missions changed at once.
    CurClearCount.SetValue(data->GetClearCount());
    PiggyBankSystem& piggy = root.PiggyBankSystem();
    // One deposit for the whole batch: 4 missions collected add 4 times the amount for one.
    piggy.AddPiggyBankValue(static_cast<int>(collected.size()) * piggy.piggy_bank_gem_used_03);
    // A separate loop, run after all missions are marked, so each check already sees the finished
    // chapter.
    for (int idx : collected) {
        root.ContentsOpenSystem().CheckContentsOpen(Content::CHAPTER_MISSION, idx, -1);
        SendChapterClear(chapter, idx);
    }
    if (!root.MergeSystem().IsMergeMode.Value()) {
        const int facility = FirstFacilityOfChapter(chapter + 1);
        if (facility != -1) {
            root.ScreenRequests().Raise(FacilityFocusRequest{facility, -1.f, {}});
        }
    }
    RedrawChapterBubble();
    // Sent for this clearing in bulk; a single MissionClear does not raise it.
    MissionsCleared.OnNext();
    root.ShopPackageSystem().RefreshHudPackage();
}

void MissionSystem::SendChapterClear(int chapter, int idx) const {
    GameRoot& root = Root();
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam(false);
    // Chapter and mission travel as one value: mission 7 of chapter 3 is sent as "3,7".
    params.emplace_back("idx", eng::Format("{0},{1}", chapter, idx));
    params.emplace_back("type", root.ShopPackageSystem().GetChapterClearType(chapter));
    VsAnalyticsProp::AllEvent(IngameEventType::None, "m_chapter_clear", params);
}

// ---- chapters

void MissionSystem::ChapterComplete() {
    GameRoot& root = Root();
    MissionData* data = Data();
    if (data == nullptr) {
        return;
    }
    const int chapter = data->Chapter.Value();
    const Chapter_InfoData* info = ChapterInfo(chapter);
    // The last chapter in the table cannot be completed, or the save would point at a chapter
    // without a row.
    if (info == nullptr || ChapterInfo(chapter + 1) == nullptr) {
        return;
    }
    // Only a finished chapter completes: a second press would otherwise skip the next one.
    if (data->GetClearCount() < info->_mission_count) {
        return;
    }
    data->CompleteChapter();
    list_PlayMissionIdxs.clear();
    // Reads the chapter back from the save, so it has to follow CompleteChapter. Before it, the
    // old chapter would still count as finished and nothing would be offered.
    InitMissionData();
    if (chapter == 1 || chapter == 2) {
        // The first-chapter tasks belong to chapters 1 and 2 only.
        root.TaskMissionSystem().InitTaskMissionData();
        root.TaskMissionSystem().RedrawTaskMissionUI(false);
    }
    // The completed chapter's number is captured, because the save has already moved on by the
    // time the popup closes.
    root.ScreenRequests().Raise(
        NewChapterRequest{eng::BindToLife(*this, [this, chapter] { OnNewChapterClosed(chapter); })});
    RedrawChapterBubble();
    root.ContentsOpenSystem().CheckContentsOpen(Content::CHAPTER, chapter + 1, -1);
    root.ShopPackageSystem().RefreshHudPackage();
    // Listeners receive the completed chapter, whereas the contents check above receives the new
    // one: finishing chapter 2 sends 3 there and 2 here.
    ChapterDone.OnNext(chapter);
}

void MissionSystem::OnNewChapterClosed(int completedChapter) {
    GameRoot& root = Root();
    const int newChapter = completedChapter + 1;
    // The ad's threshold is compared with the completed chapter, while the package offer and the
    // tutorial below go by the new one.
    if (completedChapter >= root.ShopSystem().Interstitial_ad_chapter_clear_apply_chapter) {
        root.PluginSystem().ADProp.ShowInterstitialAD(VsAdxProp::AdInterType::Chapter_Clear);
    }
    UserDataSystem& user = root.UserData();
    constexpr int kCurrency2x = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_CURRENCY_2X);
    constexpr int kMergeCurrency2x = static_cast<int>(ShopSystem::E_SHOP_IDX::PACKAGE_MERGE_CURRENCY_2X);
    // The record of the first package stands for the offer of both.
    if (user.GetRecordValue(ConfigEnums::RecordKeys::ShopPackage_Exposed, kCurrency2x) <= 0 &&
        newChapter == kPackageOfferChapter) {
        std::vector<int> packages;
        // Packages already bought are left out, so the offer may hold one or both.
        for (int package : {kCurrency2x, kMergeCurrency2x}) {
            if (!user.IsInappBuy(package)) {
                packages.push_back(package);
            }
        }
        // When both are owned, no offer is raised and the record stays unset.
        if (!packages.empty()) {
            user.SetRecordValue(ConfigEnums::RecordKeys::ShopPackage_Exposed, 1, kCurrency2x);
            root.ScreenRequests().Raise(PackagesOfferRequest{packages, InAppPurchaseLocation::popup});
        }
    }
    const Tables* tables = Tables::Instance();
    const Table<Facility_InfoData>* facilities = tables != nullptr ? tables->GetTable<Facility_InfoData>() : nullptr;
    const Facility_InfoData* dungeon = facilities != nullptr ? facilities->GetData(kDungeon) : nullptr;
    // The tutorial is prepared only on entering the chapter that the dungeon's own row names, so
    // moving the dungeon in the table moves the tutorial with it.
    if (dungeon != nullptr && dungeon->_build_need_chapter_idx == newChapter) {
        // The lock test is passed as a function, so the tutorial system reads the dungeon's state
        // when it asks and not as it is now.
        root.TutorialSystem().StartTutorialReady(kTutorialDungeon, eng::BindToLife(*this, [this] {
                                                     GameRoot& r = Root();
                                                     return r.FacilitySystem().IsLockFacility(kDungeon);
                                                 }));
    }
}

void MissionSystem::NavigateMission(int idx) {
    const Chapter_MissionData* row = MissionInfo(GetChapter(), idx);
    if (row == nullptr) {
        return;
    }
    std::optional<int> producer;
    // A question put through a subject: a listener answers by calling the function it is given.
    // That function holds a reference to the local producer, so the answer has to come before
    // OnNext returns, and the function must not be kept. If several listeners answer, the last one
    // counts.
    ProducerFacilityAsked.OnNext({row->_clear_need_currency_idx, [&producer](int found) { producer = found; }});
    // Without an answer nothing happens; there is no facility to show.
    if (producer) {
        Root().ScreenRequests().Raise(FacilityFocusRequest{*producer, -1.f, {}});
    }
}
