/*
 * Runs one building on the stage: its model parts, its workers, its manager figure and its two
 * floating panels. The lasting state is in a FacilityData record looked up by idx, while
 * dict_WorkBelievers maps work slots to the live worker objects. Init trims the saved worker
 * count, asks for the workers and panels, draws the model and subscribes to the events that can
 * change its look. Loads report through callbacks that hold a Ref and give up if the facility is
 * gone. AddBeliever and RemoveBeliever keep the slot map, the worker's target and
 * CharacterSystem's count in step, and OnDestroy gives back the panels and the manager figure.
 */
#include "game/world/stage/Facility_Base.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattleEntry.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/PopupManagerMatching.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/ClickCallback.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/BuildingOpenEffect.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/Facility_Casino.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameBeliever.h"
#include "game/world/stage/InGameLord.h"
#include "game/world/stage/InGameManager.h"

#include <vector>

namespace {

using Type = FacilitySystem::FacilityType;
// Facility types as plain ints, to compare directly with idx.
constexpr int kGate = static_cast<int>(Type::Gate);
constexpr int kCreatures = static_cast<int>(Type::Creatures);
constexpr int kQuarry = static_cast<int>(Type::Quarry);
constexpr int kDungeon = static_cast<int>(Type::Dungeon);
constexpr int kLuckySlot = static_cast<int>(Type::LuckySlot);
// Facilities past this index stand behind the Dungeon: hidden until it opens, but for two.
constexpr int kLastBeforeDungeon = 10;
constexpr int kBlastFurnace = static_cast<int>(Type::BlastFurnace);
constexpr int kLighterFactory = static_cast<int>(Type::LighterFactory);
// The build panel sits this far above its anchor.
constexpr float kBuildPanelRaise = 0.7f;
constexpr int kTutorialDungeon = 6;

FacilitySystem* Facilities() {
    GameRoot& root = Root();
    return &root.FacilitySystem();
}

// Offers the object to the asset service first and destroys it directly when there is no service
// or the service turns it down. Null is allowed, so callers can pass whatever their Ref gives.
void ReleaseObject(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::Object::Destroy(object);
    }
}

void PlaySound(const char* key) {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound(key);
    }
}

} // namespace

Facility_Base::Facility_Base() = default;

// Copies the index and the link and nothing else. Workers, panels, manager and subscriptions start
// empty, so a copy does not share live objects with its source.
Facility_Base::Facility_Base(const Facility_Base& other)
    : eng::Behaviour(other), idx(other.idx), baseLink(other.baseLink) {}

Facility_Base::~Facility_Base() = default;

void Facility_Base::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("idx", idx);
    f.Field("baseLink", baseLink);
}

// Skips objects already in the wanted state, so the redraws can run often without switching
// anything twice. Null is allowed, since many parts of a link are optional.
void Facility_Base::SetActive(eng::GameObject* object, bool value) {
    if (object != nullptr && object->activeSelf() != value) {
        object->SetActive(value);
    }
}

// ---- records ----

FacilityData* Facility_Base::GetFacilityData() const {
    // Looked up on each call, not kept, so a record made or changed since the last call is seen.
    // Callers must allow for null.
    FacilitySystem* facilities = Facilities();
    return facilities != nullptr ? facilities->GetFacilityData(idx) : nullptr;
}

const Facility_InfoData* Facility_Base::FacilityInfo() const {
    const Tables* tables = Tables::Instance();
    const Table<Facility_InfoData>* table = tables != nullptr ? tables->GetTable<Facility_InfoData>() : nullptr;
    return table != nullptr ? table->GetData(idx) : nullptr;
}

// Works the value out once per frame and index, however many callers ask; a change within the
// frame shows in the next one. The result is a float, so big figures are rounded: 16,777,217 comes
// back as 16,777,216.
float Facility_Base::CurrencyValueThisFrame() {
    const int frame = eng::Time::FrameCount();
    if (frame != valueFrame_ || idx != valueIdx_) {
        GameRoot& root = Root();
        value_ = static_cast<float>(root.FacilitySystem().GetFacilityCurrencyValue(idx).ToDouble());
        valueFrame_ = frame;
        valueIdx_ = idx;
    }
    return value_;
}

// A facility without a record counts as closed.
bool Facility_Base::IsOpen() const {
    const FacilityData* data = GetFacilityData();
    return data != nullptr && data->Isopen.Value();
}

// ---- work slots ----

int Facility_Base::GetWorkPosCount() const {
    const Facility_BaseLink* link = baseLink.Get();
    return link != nullptr ? static_cast<int>(link->list_Pos_Work.size()) : 0;
}

// Wraps slots round the places there are: with 4 places, slot 6 stands at place 2. A negative slot
// gives 0, and so does a link without places, so check the count before using the result as an
// index.
int Facility_Base::ResolveWorkPosIndex(int slotID) const {
    const int count = GetWorkPosCount();
    return slotID < 0 || count == 0 ? 0 : slotID % count;
}

eng::Vector3 Facility_Base::GetWorkPos(int slotID) const {
    const int count = GetWorkPosCount();
    if (count == 0) {
        return transform()->Position();
    }
    // A count above zero proves that baseLink is there, so it is used without another check. The
    // place itself may still be gone, and then the facility's own position serves.
    const eng::Transform* pos = baseLink->list_Pos_Work[static_cast<size_t>(ResolveWorkPosIndex(slotID))].Get();
    return pos != nullptr ? pos->Position() : transform()->Position();
}

int Facility_Base::GetCurrencyPosCount() const {
    const Facility_BaseLink* link = baseLink.Get();
    return link != nullptr ? static_cast<int>(link->list_Pos_Currency.size()) : 0;
}

eng::Vector3 Facility_Base::GetCurrencyPos(int slotID) const {
    const int count = GetCurrencyPosCount();
    if (count == 0) {
        return transform()->Position();
    }
    // Clamped, where work slots wrap: with 3 places, slot 5 uses the last one, index 2, and slot
    // -1 uses index 0.
    const int at = std::clamp(slotID, 0, count - 1);
    const eng::Transform* pos = baseLink->list_Pos_Currency[static_cast<size_t>(at)].Get();
    return pos != nullptr ? pos->Position() : transform()->Position();
}

int Facility_Base::GetBelieverCount() const {
    return static_cast<int>(dict_WorkBelievers.size());
}

InGameBeliever* Facility_Base::GetWorkBeliever(int slotID) const {
    auto it = dict_WorkBelievers.find(slotID);
    return it != dict_WorkBelievers.end() ? it->second.Get() : nullptr;
}

// Gives the lowest free slot, or a random free one when asked, and -1 when every slot is taken or
// there are no places. With 4 places and slots 0 and 2 taken, the answer is 1, or at random 1 or
// 3.
int Facility_Base::GetWorkEmptySlotID(bool isRandomPos) const {
    std::vector<int> empty;
    const int count = GetWorkPosCount();
    for (int slot = 0; slot < count; ++slot) {
        // A slot whose believer object is gone counts as empty.
        if (GetWorkBeliever(slot) == nullptr) {
            empty.push_back(slot);
        }
    }
    if (empty.empty()) {
        return -1;
    }
    if (!isRandomPos) {
        return empty.front();
    }
    return empty[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(empty.size())))];
}

// Puts a worker into the lowest free slot; given null, it looks for a ready one itself. All the
// refusals come before the first change, so a refused call leaves counts and slots as they were.
void Facility_Base::AddBeliever(InGameBeliever* believer) {
    GameRoot& root = Root();
    FacilitySystem* facilities = Facilities();
    if (facilities == nullptr) {
        return;
    }
    // The gain value serves as the cap on workers here: with a value of 3, a fourth worker is
    // refused.
    if (eng::BigInteger(GetBelieverCount()) >= facilities->GetFacilityGainValue(idx)) {
        return;
    }
    ::CharacterSystem& characters = root.CharacterSystem();
    const int max = characters.BelieverMaxCount.Value();
    const int working = characters.GetBelieverWorkCount();
    const int total = characters.GetBelieverCount();
    InGameBase* world = ProjectUtility::GetIngameBase();
    // Ordinary believers go first. A helper from the ad buff is taken when none is ready and the
    // buff is running.
    if (believer == nullptr && world != nullptr) {
        believer = world->GetReadyBeliever();
        if (believer == nullptr && root.AdsSystem().IsBuff(ConfigEnums::E_ADSBUFF_TYPE::WORKMAN)) {
            believer = world->GetReadyAdsBeliever();
        }
    }
    if (believer == nullptr) {
        return;
    }
    // The stage's limits bind ordinary believers alone. With a maximum of 10 and 8 believers in
    // all, 8 at work means nobody is left to send.
    if (!believer->IsAdsBeliever && (working >= max || working >= total)) {
        return;
    }
    // A second limit beside the cap: the building may have fewer places than its gain value allows
    // workers.
    const int slot = GetWorkEmptySlotID(false);
    if (slot == -1) {
        return;
    }
    // Ad helpers stay out of the count, and RemoveBeliever leaves them out in the same way.
    // Changing one side alone would make the count drift.
    if (!believer->IsAdsBeliever) {
        characters.AddFacilityBelieverCount(idx);
    }
    // RemoveWorkBeliever finds the old slot through targetSlotID, so this must run before the
    // believer gets its new target.
    if (Facility_Base* previous = believer->targetFacility.Get(); previous != nullptr && believer->targetSlotID != -1) {
        previous->RemoveWorkBeliever(believer);
    }
    dict_WorkBelievers[slot] = believer;
    believer->StartTargetFacility(this, slot);
    root.TaskMissionSystem().AddTaskMissionValue(ConfigEnums::E_TASK_MISSION_TYPE::FACILITY_ADD_BELIEVER, idx, 1);
    // Staffing the Quarry takes away the lord's bubble, which OpenFacility shows when the Quarry
    // opens.
    if (idx == kQuarry && world != nullptr && world->GetLord() != nullptr) {
        world->GetLord()->HideSpeechBubble();
    }
    Redraw_FacilityUI();
}

// Sends the worker in the lowest occupied slot back to the Gate. Entries whose object is gone are
// passed over, and with no live worker nothing happens.
void Facility_Base::RemoveBeliever() {
    GameRoot& root = Root();
    // Ascending slot order.
    auto it = dict_WorkBelievers.begin();
    while (it != dict_WorkBelievers.end() && it->second.Get() == nullptr) {
        ++it;
    }
    if (it == dict_WorkBelievers.end()) {
        return;
    }
    // Slot and worker are copied out here, because the iterator dies with the entry erased below.
    const int slot = it->first;
    InGameBeliever* believer = it->second.Get();
    if (idx == kLuckySlot) {
        if (auto* casino = dynamic_cast<Facility_Casino*>(this)) {
            casino->StopSlotAni(slot);
        }
    }
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    Facility_Base* gate = stage != nullptr ? stage->GetFacility(kGate) : nullptr;
    // Stays -1 when there is no Gate, when this is the Gate, or when the Gate has no free slot.
    // The believer is then sent on without a slot.
    int gateSlot = -1;
    if (gate != nullptr && gate != this) {
        gateSlot = gate->GetWorkEmptySlotID(false);
        if (gateSlot != -1) {
            // Written straight into the Gate's map. AddBeliever would apply its limits and count
            // the return as a worker added for the task missions.
            gate->dict_WorkBelievers[gateSlot] = believer;
        }
    }
    dict_WorkBelievers.erase(slot);
    believer->InitWork();
    believer->StartTargetFacility(gate, gateSlot);
    if (!believer->IsAdsBeliever) {
        root.CharacterSystem().RemoveFacilityBelieverCount(idx);
    }
    Redraw_FacilityUI();
}

// Takes the worker out of this facility's map and does no more: no count changes and no new target
// is given. AddBeliever calls it on the old facility when a worker moves, and sees to the rest
// itself.
void Facility_Base::RemoveWorkBeliever(InGameBeliever* believer) {
    if (believer == nullptr || believer->targetSlotID == -1) {
        return;
    }
    auto it = dict_WorkBelievers.find(believer->targetSlotID);
    if (it == dict_WorkBelievers.end()) {
        return;
    }
    if (idx == kLuckySlot) {
        if (auto* casino = dynamic_cast<Facility_Casino*>(this)) {
            casino->StopSlotAni(believer->targetSlotID);
        }
    }
    dict_WorkBelievers.erase(it);
    Redraw_FacilityUI();
}

// Moves a worker to another place in the same building. The number of workers stays the same, so
// neither the count nor the panel needs an update.
void Facility_Base::ChangeWorkPosBeliever(InGameBeliever* believer) {
    if (believer == nullptr) {
        return;
    }
    // Drawn before the old slot is freed, so the worker can't be given its own place again: with 4
    // places and workers at 0 and 1, the one at 0 goes to 2 or 3. In a full building it stays
    // where it is.
    const int newSlot = GetWorkEmptySlotID(true);
    if (newSlot == -1) {
        return;
    }
    const int oldSlot = believer->targetSlotID;
    if (auto it = dict_WorkBelievers.find(oldSlot); it != dict_WorkBelievers.end()) {
        dict_WorkBelievers.erase(it);
    }
    if (idx == kLuckySlot) {
        if (auto* casino = dynamic_cast<Facility_Casino*>(this)) {
            casino->StopSlotAni(oldSlot);
        }
    }
    dict_WorkBelievers[newSlot] = believer;
    believer->StartTargetFacility(this, newSlot);
}

// ---- life ----

void Facility_Base::Awake() {
    // The building's tap area: the open facility's panel, or the build panel while it can be built.
    const Facility_BaseLink* link = baseLink.Get();
    eng::GameObject* area = link != nullptr ? link->obj_TouchArea.Get() : nullptr;
    if (area == nullptr) {
        return;
    }
    // A relay already on the area is reused, so a tap is not reported by two of them.
    ClickCallback* relay = area->GetComponent<ClickCallback>();
    if (relay == nullptr) {
        relay = area->AddComponent<ClickCallback>();
    }
    // The listener holds a Ref, so a tap that arrives after the facility is gone finds null and
    // does nothing.
    eng::Ref<Facility_Base> self(this);
    touchListener_ = relay->OnCallback.AddListener([self](eng::Vector2) {
        if (Facility_Base* facility = self.Get()) {
            facility->OnTouchArea();
        }
    });
}

void Facility_Base::OnTouchArea() {
    if (IsOpen()) {
        OnClick_Facility();
        return;
    }
    const FacilityData* data = GetFacilityData();
    FacilitySystem* facilities = Facilities();
    if (data == nullptr || facilities == nullptr) {
        return;
    }
    // A default Buildendtime stands for no build under way; any other value means building. The
    // same test is used throughout this class.
    const bool building = data->Buildendtime != eng::DateTime();
    if (building || facilities->IsUnlockFacility(idx)) {
        Show_BuildUI(true);
    }
}

void Facility_Base::Init() {
    dict_WorkBelievers.clear();
    // Without a record there is nothing to draw or staff, so no panel is loaded and nothing is
    // subscribed.
    if (GetFacilityData() == nullptr) {
        eng::Log::Warning("[Facility_Base] '" + gameObject()->Name() + "' has index " + std::to_string(idx) +
                          ", which Facility_Info lacks; it stays as the template left it");
        return;
    }
    if (Facility_BaseLink* link = baseLink.Get()) {
        SetActive(link->obj_Model_Chapter.Get(), false);
        SetActive(link->obj_Model_MergeLock.Get(), false);
    }
    InitCharacter();
    RedrawInfo();
    LoadUI();
    // The chapter matters to a closed building alone. OpenFacility drops this subscription again.
    if (!IsOpen()) {
        SubscribeChapter();
    }
    FacilitySystem* facilities = Facilities();
    // These buildings depend on the Dungeon, so they redraw when it opens. The key carries the
    // index to keep one building's subscription apart from another's.
    if (idx > kLastBeforeDungeon && facilities != nullptr && !facilities->IsOpenFacility(kDungeon)) {
        eng::Ref<Facility_Base> self(this);
        facilities->SubscribeFacilityOpen(kDungeon, "Facility_" + std::to_string(idx), [self] {
            if (Facility_Base* facility = self.Get()) {
                facility->RedrawInfo();
            }
        });
    }
    RedrawManagerInfo();
    GameRoot& root = Root();
    if (!root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::MANAGER)) {
        eng::Ref<Facility_Base> self(this);
        // One key per facility: under a shared key only the last facility would hear the unlock.
        root.ContentsOpenSystem().SubscribeContentsOpen(ConfigEnums::E_CONTENTS_OPEN::MANAGER,
                                                        "Facility_Manager_" + std::to_string(idx), [self] {
                                                            if (Facility_Base* facility = self.Get()) {
                                                                facility->RedrawManagerInfo();
                                                            }
                                                        });
    }
}

// Turns the saved count into worker objects in slots 0 to count - 1, then restores the saved
// manager.
void Facility_Base::InitCharacter() {
    FacilityData* data = GetFacilityData();
    FacilitySystem* facilities = Facilities();
    GameRoot& root = Root();
    InGameBase* world = ProjectUtility::GetIngameBase();
    if (data == nullptr || facilities == nullptr) {
        return;
    }
    // Saved counts make objects: the Gate makes at most the stage's cap.
    ReturnSurplusBelievers();
    // Read after ReturnSurplusBelievers, which may have just lowered the count.
    data = GetFacilityData();
    int count = std::max(0, data->Believercount.Value());
    if (idx == kGate) {
        // With 30 saved at the Gate and a stage cap of 12, 12 objects are made; the saved number
        // is left alone.
        count = std::min(count, std::max(0, root.CharacterSystem().BelieverMaxCount.Value()));
    }
    if (world != nullptr) {
        eng::Ref<Facility_Base> self(this);
        for (int i = 0; i < count; ++i) {
            world->LoadBeliever(
                [self, i](InGameBeliever* believer) {
                    // Runs when the believer is ready, by which time the facility may be gone. The
                    // slot is entered in the map here, not when the load is asked for.
                    Facility_Base* facility = self.Get();
                    if (facility == nullptr || believer == nullptr) {
                        return;
                    }
                    believer->transform()->SetPosition(facility->GetWorkPos(i));
                    facility->dict_WorkBelievers[i] = believer;
                    believer->gameObject()->SetActive(true);
                    believer->StartTargetFacility(facility, i);
                    facility->Redraw_FacilityUI();
                },
                false);
        }
    }
    // Zero or less means that no manager is assigned.
    if (const FacilityData* again = GetFacilityData(); again != nullptr && again->Manageridx.Value() > 0) {
        SetManager(again->Manageridx.Value(), false);
    }
}

// Cuts a saved count that exceeds the cap and hands the rest to the Gate: with 7 saved and a cap
// of 5, this building keeps 5 and the Gate's count rises by 2. The Gate is left out because it is
// the one that receives. It must run before the workers are made from the count.
void Facility_Base::ReturnSurplusBelievers() {
    FacilitySystem* facilities = Facilities();
    FacilityData* data = GetFacilityData();
    if (idx == kGate || data == nullptr || facilities == nullptr) {
        return;
    }
    const int count = data->Believercount.Value();
    const int cap = std::max(0, facilities->GetFacilityGainValue(idx).ToInt32());
    if (count <= cap) {
        return;
    }
    const int surplus = count - cap;
    eng::Log::Warning("[Facility_Base] facility " + std::to_string(idx) + " had " + std::to_string(count) +
                      " believers saved for a cap of " + std::to_string(cap) + "; " + std::to_string(surplus) +
                      " go back to the Gate");
    data->Believercount.SetValue(cap);
    if (FacilityData* gate = facilities->GetFacilityData(kGate)) {
        gate->Believercount.SetValue(gate->Believercount.Value() + surplus);
    }
}

// Asks for both panels, which arrive through callbacks. Until then the two Refs are empty, and the
// methods that use the panels do nothing.
void Facility_Base::LoadUI() {
    GameRoot& root = Root();
    eng::Ref<Facility_Base> self(this);
    root.UISystem().LoadFloatingUI<::FacilityUI>(
        [self](::FacilityUI* ui) {
            Facility_Base* facility = self.Get();
            if (facility == nullptr || ui == nullptr) {
                return;
            }
            facility->ui_facility = ui;
            const Facility_BaseLink* link = facility->baseLink.Get();
            ui->Init(link != nullptr ? link->tr_Pos_UI.Get() : facility->transform(), true, false);
            ui->InitUI(facility);
        },
        false, 1.f);
    root.UISystem().LoadFloatingUI<::BuildUI>(
        [self](::BuildUI* ui) {
            Facility_Base* facility = self.Get();
            if (facility == nullptr || ui == nullptr) {
                return;
            }
            facility->ui_build = ui;
            const Facility_BaseLink* link = facility->baseLink.Get();
            eng::Transform* anchor = link != nullptr ? link->tr_Pos_UnlockUI.Get() : nullptr;
            ui->Init(anchor != nullptr ? anchor : facility->transform(), true, false);
            // Placed once above its anchor, and kept there.
            ui->TrackingPos = false;
            const eng::Vector3 at = anchor != nullptr ? anchor->Position() : facility->transform()->Position();
            ui->transform()->SetPosition({at.x, at.y + kBuildPanelRaise, at.z});
            ui->SetInfo(facility);
            const FacilityData* data = facility->GetFacilityData();
            // The build panel starts hidden unless a build is already running, as it can be when a
            // saved game is loaded.
            ui->gameObject()->SetActive(data != nullptr && data->Buildendtime != eng::DateTime());
        },
        false, 1.f);
}

void Facility_Base::SubscribeChapter() {
    GameRoot& root = Root();
    if (root.UserData().CurMode == nullptr) {
        return;
    }
    eng::Ref<Facility_Base> self(this);
    // The handle goes into compositeDisposable, which OpenFacility and OnDestroy clear.
    compositeDisposable.Add(root.UserData().CurMode->StageData.Missiondata.Chapter.Subscribe(
        [self](const int&) {
            if (Facility_Base* facility = self.Get()) {
                facility->RedrawInfo();
            }
        },
        true));
}

// Sets the model parts from the record, the chapter and the unlock rule, so it can be called again
// after any change. For a closed building that needs chapter 3, chapter 2 shows the lock and the
// chapter model and hides the main model. Chapter 3 swaps these round, and the unlock sign joins
// in if IsUnlockFacility agrees and no build is running.
void Facility_Base::RedrawInfo() {
    const FacilityData* data = GetFacilityData();
    const Facility_InfoData* info = FacilityInfo();
    FacilitySystem* facilities = Facilities();
    GameRoot& root = Root();
    if (data == nullptr || info == nullptr || facilities == nullptr) {
        return;
    }
    if (data->Idx > kLastBeforeDungeon) {
        const bool dungeonOpen = facilities->IsOpenFacility(kDungeon);
        const bool shown = dungeonOpen || idx == kBlastFurnace || idx == kLighterFactory;
        SetActive(gameObject(), shown);
        // The whole object is off, so its parts are left alone. The subscription made in Init
        // calls this again when the Dungeon opens.
        if (!dungeonOpen && !shown) {
            return;
        }
    }
    // Looked up again: the Dungeon's record may have been made just now.
    data = GetFacilityData();
    const int chapter = root.MissionSystem().GetChapter();
    const int need = info->_build_need_chapter_idx;
    const bool open = data->Isopen.Value();
    Facility_BaseLink* link = baseLink.Get();
    if (link == nullptr) {
        return;
    }
    // The unlock sign and the building effect exclude each other through this flag.
    const bool building = data->Buildendtime != eng::DateTime();
    SetActive(link->obj_Lock.Get(), !open && chapter < need);
    SetActive(link->obj_Model.Get(), open || chapter >= need);
    SetActive(link->obj_Model_Active.Get(), open);
    SetActive(link->obj_Model_Disable.Get(), !open);
    SetActive(link->obj_Unlock.Get(), !open && !building && facilities->IsUnlockFacility(idx));
    SetActive(link->obj_Model_Chapter.Get(), !open && chapter < need);
    SetActive(link->obj_FxBuild.Get(), !open && building);
}

// Shows the building as open, with its effect, vibration, mission credit and tutorial. The record
// must say open before this is called: RedrawInfo below reads it and would otherwise switch the
// parts back to closed.
void Facility_Base::OpenFacility() {
    GameRoot& root = Root();
    Facility_BaseLink* link = baseLink.Get();
    if (link != nullptr) {
        SetActive(link->obj_Model.Get(), true);
        SetActive(link->obj_Lock.Get(), false);
        SetActive(link->obj_Model_Active.Get(), true);
        SetActive(link->obj_Model_Disable.Get(), false);
        SetActive(link->obj_Unlock.Get(), false);
    }
    Redraw_FacilityUI();
    if (idx == kCreatures && root.MergeSystem().GetRewardIdx() == -1) {
        root.MergeSystem().AddRewardIdx(1);
    }
    if (idx == kQuarry) {
        InGameBase* world = ProjectUtility::GetIngameBase();
        if (world != nullptr && world->GetLord() != nullptr) {
            world->GetLord()->ShowSpeechBubble("str_tutorial_2_1");
        }
    }
    // Once open, none of the chapter tests in RedrawInfo affects the result, so chapter changes
    // need no more redraws.
    compositeDisposable.Clear();
    RedrawInfo();
    root.TaskMissionSystem().AddTaskMissionValue(ConfigEnums::E_TASK_MISSION_TYPE::FACILITY_BUILD, idx, 1);
    if (link != nullptr) {
        if (BuildingOpenEffect* effect = link->fx_BuildingOpen.Get()) {
            SetActive(effect->gameObject(), true);
        }
    }
    ProjectUtility::Vibrate(VostrandNative::E_VibrateIntensity::Light, -1);
    if (idx == kDungeon && !root.TutorialSystem().IsClearTuto(kTutorialDungeon)) {
        root.TutorialSystem().StartTutorial(kTutorialDungeon, {}, false);
    }
}

// ---- manager ----

void Facility_Base::SetManager(int managerIdx, bool isAbilityUP) {
    // Both values are stored before anything else, because a load under way reads them when it
    // finishes. If manager 3 is set and then 5 while the figure loads, one figure appears and
    // shows 5.
    _equipManagerIdx = managerIdx;
    managerAbilityUp_ = isAbilityUP;
    InGameManager* figure = inGameManager.Get();
    if (managerIdx <= 0) {
        // The figure is hidden and kept, so the next manager can use it without another load.
        if (figure != nullptr) {
            SetActive(figure->gameObject(), false);
        }
        RedrawManagerInfo();
        return;
    }
    const Facility_BaseLink* link = baseLink.Get();
    auto place = [](Facility_Base& facility, InGameManager& manager) {
        const Facility_BaseLink* l = facility.baseLink.Get();
        if (l != nullptr && l->tr_Pos_Manager) {
            manager.transform()->SetPosition(l->tr_Pos_Manager->Position());
        }
    };
    if (figure != nullptr) {
        figure->LoadCharacter(managerIdx);
        figure->ShowEquipEff(true, isAbilityUP);
        place(*this, *figure);
        SetActive(figure->gameObject(), true);
        RedrawManagerInfo();
        return;
    }
    (void)link;
    if (managerLoading_) {
        // The load under way shows the manager set last.
        return;
    }
    InGameBase* world = ProjectUtility::GetIngameBase();
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr) {
        return;
    }
    // Raised before the request, since the callback lowers it: if the callback ran at once,
    // raising it afterwards would leave it up and block later loads.
    managerLoading_ = true;
    eng::Ref<Facility_Base> self(this);
    assets->InstantiateAsync(
        "InGameManager", world != nullptr ? world->CharacterRoot.Get() : nullptr, [self](eng::GameObject* object) {
            Facility_Base* facility = self.Get();
            if (facility == nullptr) {
                // Nobody is left to own the figure, so it is given back here.
                ReleaseObject(object);
                return;
            }
            // Lowered before the checks below, so that after a failed load the next SetManager can
            // try again.
            facility->managerLoading_ = false;
            InGameManager* manager = object != nullptr ? object->GetComponent<InGameManager>() : nullptr;
            if (manager == nullptr) {
                eng::Log::Error("[Facility_Base] the template 'InGameManager' gave no manager");
                ReleaseObject(object);
                return;
            }
            facility->inGameManager = manager;
            // The manager may have been taken off during the load. The figure is then kept hidden
            // for later.
            if (facility->_equipManagerIdx <= 0) {
                SetActive(object, false);
            } else {
                manager->LoadCharacter(facility->_equipManagerIdx);
                manager->ShowEquipEff(true, facility->managerAbilityUp_);
                SetActive(object, true);
            }
            facility->RedrawManagerInfo();
            const Facility_BaseLink* l = facility->baseLink.Get();
            if (l != nullptr && l->tr_Pos_Manager) {
                manager->transform()->SetPosition(l->tr_Pos_Manager->Position());
            }
        });
}

// Draws the manager slot and its two signs. The red dot means the slot is empty and someone could
// fill it; the alarm means a better manager than the present one is at hand. The first needs an
// empty slot and the second a filled one, so they don't show together.
void Facility_Base::RedrawManagerInfo() {
    const FacilityData* data = GetFacilityData();
    GameRoot& root = Root();
    Facility_BaseLink* link = baseLink.Get();
    if (data == nullptr || link == nullptr) {
        return;
    }
    const Facility_InfoData* info = FacilityInfo();
    // A slot needs a currency facility whose row has -1 in _gain_currency_need_idx. A missing row
    // does not rule the slot out.
    const bool hasSlot = FacilitySystem::IsCurrencyFacility(idx, false, false) &&
                         (info == nullptr || info->_gain_currency_need_idx == -1);
    if (!hasSlot) {
        SetActive(link->obj_Manager.Get(), false);
        return;
    }
    const bool open = root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::MANAGER);
    SetActive(link->obj_Manager.Get(), open);
    const int equipped = data->Manageridx.Value();
    if (eng::GameObject* empty = link->obj_Manager_Empty.Get()) {
        // The empty sign is hidden through its alpha, not switched off, so its object stays active
        // while a manager is assigned.
        SetActive(empty, true);
        if (auto* sprite = empty->GetComponent<eng::SpriteRenderer>()) {
            sprite->color.a = equipped <= 0 ? 1.f : 0.f;
        }
    }
    bool reddot = false;
    bool alarm = false;
    if (open) {
        ManagerSystem& managers = root.ManagerSystem();
        const std::vector<int> candidates = managers.GetEquipableFacilityManagers(idx);
        const Tables* tables = Tables::Instance();
        const Table<Manager_InfoData>* infoTable = tables != nullptr ? tables->GetTable<Manager_InfoData>() : nullptr;
        const Table<Manager_UpgradeData>* upgradeTable =
            tables != nullptr ? tables->GetTable<Manager_UpgradeData>() : nullptr;
        const Manager_InfoData* equippedRow =
            infoTable != nullptr && equipped > 0 ? infoTable->GetData(equipped) : nullptr;
        if (equipped <= 0) {
            reddot = !candidates.empty();
        } else if (equippedRow != nullptr && upgradeTable != nullptr) {
            const int equippedLevel = managers.GetLevel(equipped);
            const bool equippedUpgrade = upgradeTable->GetData(equippedRow->_grade, equippedLevel) != nullptr;
            const int equippedValue = managers.GetCurrencyMultipleValue(equipped, -1, -1);
            for (int c : candidates) {
                const Manager_InfoData* row = infoTable->GetData(c);
                const int level = managers.GetLevel(c);
                // A rival must be at level 1 or more, be of a higher grade, and have an upgrade
                // row for its grade and level, as must the equipped one. Against an equipped grade
                // 2 with value 30, a grade 3 with 35 raises the alarm; a grade 3 with 30 or a
                // grade 2 with 50 does not.
                if (c == equipped || level < 1 || row == nullptr || row->_grade <= equippedRow->_grade ||
                    !equippedUpgrade || upgradeTable->GetData(row->_grade, level) == nullptr) {
                    continue;
                }
                if (managers.GetCurrencyMultipleValue(c, -1, -1) > equippedValue) {
                    alarm = true;
                    break;
                }
            }
        }
    }
    // Both signs are set on each pass, so they go out when the manager contents are closed.
    SetActive(link->obj_Manager_Reddot.Get(), reddot);
    SetActive(link->obj_Manager_Alarm.Get(), alarm);
}

// ---- panels ----

void Facility_Base::Redraw_FacilityUI() {
    if (::FacilityUI* ui = ui_facility.Get()) {
        ui->RedrawInfo();
    }
}

void Facility_Base::SetActive_FacilityUI(bool isShow) {
    if (::FacilityUI* ui = ui_facility.Get()) {
        SetActive(ui->gameObject(), isShow);
    }
}

// Shows or hides the build panel, with its ad supply following along. It is redrawn when shown, to
// catch up with changes made while it was hidden.
void Facility_Base::Show_BuildUI(bool isShow) {
    ::BuildUI* ui = ui_build.Get();
    if (ui == nullptr) {
        return;
    }
    SetActive(ui->gameObject(), isShow);
    ui->_adSupplyEnabled = isShow;
    if (isShow) {
        ui->RedrawInfo();
    }
}

// Also false while the panel is still loading.
bool Facility_Base::IsActiveBuildUI() const {
    const ::BuildUI* ui = ui_build.Get();
    return ui != nullptr && ui->gameObject()->activeSelf();
}

void Facility_Base::SetTouchAreaActive(bool isActive) {
    if (Facility_BaseLink* link = baseLink.Get()) {
        SetActive(link->obj_TouchArea.Get(), isActive);
    }
}

// Acts for an open building with no build under way. The Dungeon and the Creatures lead to screens
// of their own and return early; the others get the camera focus and the upgrade panel.
void Facility_Base::OnClick_Facility() {
    const FacilityData* data = GetFacilityData();
    GameRoot& root = Root();
    if (data == nullptr || !data->Isopen.Value() || data->Buildendtime != eng::DateTime()) {
        return;
    }
    if (idx == kDungeon) {
        const eng::Vector2 at = root.BattleSystem().Pos_BattleEntry;
        ProjectUtility::SetCameraFocus({at.x, at.y, 0.f}, root.BattleSystem().BattleEntryCameraSize);
        root.UISystem().OpenUI<PopupBattleEntry>();
        return;
    }
    if (idx == kCreatures) {
        root.MergeSystem().SetMergeMode(true, true, false);
        SetActive_FacilityUI(false);
        return;
    }
    ProjectUtility::SetFacilityFocus(idx, -1.f, {});
    if (InGameBaseStage* stage = ProjectUtility::GetIngameStage()) {
        stage->ShowFacilityUpgradeUI(this);
    }
    PlaySound("btn");
}

void Facility_Base::OnClick_Manager() {
    GameRoot& root = Root();
    if (!root.ManagerSystem().IsManagerContentsOpen()) {
        return;
    }
    // The index is copied, so the popup's callback does not depend on this facility still being
    // there.
    const int facility = idx;
    root.UISystem().OpenUI<PopupManagerMatching>([facility](PopupManagerMatching* popup) { popup->SetInfo(facility); });
}

// The manager figure is created under the character root and the panels come from UISystem, so
// each is given back here. A manager that finishes loading later is released by its own callback,
// which finds the facility gone.
void Facility_Base::OnDestroy() {
    ReleaseObject(ui_facility.Get() != nullptr ? ui_facility->gameObject() : nullptr);
    ui_facility = nullptr;
    ReleaseObject(ui_build.Get() != nullptr ? ui_build->gameObject() : nullptr);
    ui_build = nullptr;
    compositeDisposable.Clear();
    ReleaseObject(inGameManager.Get() != nullptr ? inGameManager->gameObject() : nullptr);
    inGameManager = nullptr;
}
