/*
 * Takes a stage from set-up to release, answers look-ups over its facilities and drives its
 * floating panels. Set readies the grid and camera, asks for the panels, then initialises the
 * facilities and the camp. The panels arrive through callbacks, so a panel reference can be null
 * at any time and the methods that use one test it first. The chapter bubble and the Sawmill
 * pointer are refreshed when they arrive, since a refresh asked for earlier had nothing to draw
 * on. The look-ups walk list_Facility in its own order and skip empty references.
 */
#include "game/world/stage/InGameBaseStage.h"

#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/stage/ChapterUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/Facility_Creatures.h"
#include "game/world/stage/FollowerCamp.h"
#include "game/world/stage/InGameAstar.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameCameraPadding.h"
#include "game/world/stage/InGameLord.h"
#include "game/world/stage/Ingame_GuideClick.h"
#include "game/world/stage/UpgradeUI.h"

namespace {

using Type = FacilitySystem::FacilityType;
// The look-ups and the rules take a facility index as an int, so the enum values are converted
// once here.
constexpr int kGate = static_cast<int>(Type::Gate);
constexpr int kSawmill = static_cast<int>(Type::Sawmill);
// The Sawmill pointer stands this far right of the Sawmill's build-panel anchor, at twice its size.
constexpr float kSawmillGuideShift = 0.8f;
constexpr float kSawmillGuideScale = 2.f;

// Hands the object back to the asset service; if there is no service, or ReleaseInstance returns
// false, the object is destroyed directly. Null is accepted, so a panel that never loaded can be
// passed in.
void ReleaseObject(eng::GameObject* object) {
    if (object == nullptr) {
        return;
    }
    eng::AssetService* assets = eng::Engine::CurrentService<eng::AssetService>();
    if (assets == nullptr || !assets->ReleaseInstance(object)) {
        eng::Object::Destroy(object);
    }
}

// Initialises a freshly loaded panel and leaves it switched off. It has to run before any refresh
// in the load callbacks: the refresh may switch the object on, and running this afterwards would
// hide it again.
template <class T>
void PrepareFloating(T* ui) {
    ui->Init(nullptr, true, false);
    ui->gameObject()->SetActive(false);
}

} // namespace

// Only the template fields are listed. inGameBase and the panel references are filled in at run
// time, so they stay out.
void InGameBaseStage::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("IngameAstar", IngameAstar);
    f.Field("CameraPadding", CameraPadding);
    f.Field("tr_LordPos", tr_LordPos);
    f.Field("list_Facility", list_Facility);
    f.Field("followerCamp", followerCamp);
}

void InGameBaseStage::Set() {
    GameRoot& root = Root();
    if (InGameAstar* astar = IngameAstar.Get()) {
        astar->Init();
    }
    // A template without its own padding component gets one here, so SetCamera below has something
    // to work on.
    if (!CameraPadding) {
        CameraPadding = gameObject()->AddComponent<InGameCameraPadding>();
    }
    CameraPadding->SetCamera();
    // Built now, so its conditions see the state before the facilities set up; it runs once the loading
    // cover is down.
    root.InGameSystem().InitPopups();
    LoadPanels();
    // This is a pass of its own, so that all facilities have returned their surplus before the
    // first Init runs. In a single loop the first facility would initialise while the second still
    // held believers it is about to give up.
    for (const eng::Ref<Facility_Base>& ref : list_Facility) {
        if (Facility_Base* facility = ref.Get()) {
            facility->ReturnSurplusBelievers();
        }
    }
    for (const eng::Ref<Facility_Base>& ref : list_Facility) {
        if (Facility_Base* facility = ref.Get()) {
            facility->Init();
        }
    }
    if (FollowerCamp* camp = followerCamp.Get()) {
        camp->Init();
    }
    // The buff may already be running when the stage is set up, so its workers are called here as
    // well as at its start. This comes last, once the facilities and the camp are initialised.
    if (root.AdsSystem().IsBuff(ConfigEnums::E_ADSBUFF_TYPE::WORKMAN)) {
        if (InGameBase* world = inGameBase.Get()) {
            world->StartAdsBeliever();
        }
    }
}

// Each callback holds a Ref to the stage instead of a bare this, because a load can finish after
// the stage is gone. Get then gives null and the callback does nothing.
void InGameBaseStage::LoadPanels() {
    GameRoot& root = Root();
    eng::Ref<InGameBaseStage> self(this);
    UISystem& ui = root.UISystem();
    ui.LoadFloatingUI<::UpgradeUI>(
        [self](::UpgradeUI* panel) {
            if (InGameBaseStage* stage = self.Get(); stage != nullptr && panel != nullptr) {
                stage->ui_FacilityUpgrade = panel;
                PrepareFloating(panel);
            }
        },
        false, 1.f);
    ui.LoadFloatingUI<::ChapterUI>(
        [self](::ChapterUI* panel) {
            if (InGameBaseStage* stage = self.Get(); stage != nullptr && panel != nullptr) {
                stage->ui_Chapter = panel;
                PrepareFloating(panel);
                // RedrawChapterUI returns early while the bubble is null, so redraws requested
                // before this point had no effect; this call makes up for them.
                stage->RedrawChapterUI();
            }
        },
        false, 1.f);
    ui.LoadFloatingUI<Ingame_GuideClick>(
        [self](Ingame_GuideClick* pointer) {
            if (InGameBaseStage* stage = self.Get(); stage != nullptr && pointer != nullptr) {
                stage->ui_GuideClick = pointer;
                PrepareFloating(pointer);
                stage->RefreshSawmillGuide();
            }
        },
        false, 1.f);
    // A second pointer of the same type, held in its own reference so that a task guide can point
    // somewhere while the Sawmill guide keeps the first. It stays hidden until ShowGuideClickUI_2
    // is called.
    ui.LoadFloatingUI<Ingame_GuideClick>(
        [self](Ingame_GuideClick* pointer) {
            if (InGameBaseStage* stage = self.Get(); stage != nullptr && pointer != nullptr) {
                stage->ui_GuideClick2 = pointer;
                PrepareFloating(pointer);
            }
        },
        false, 1.f);
}

void InGameBaseStage::UnLoad() {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->Init();
    }
    // The reference is cleared right after the release, so a later redraw or hide stops at its
    // null test and does not touch an object already handed back.
    ReleaseObject(ui_FacilityUpgrade.Get() != nullptr ? ui_FacilityUpgrade->gameObject() : nullptr);
    ui_FacilityUpgrade = nullptr;
    ReleaseObject(ui_Chapter.Get() != nullptr ? ui_Chapter->gameObject() : nullptr);
    ui_Chapter = nullptr;
    ReleaseObject(ui_GuideClick.Get() != nullptr ? ui_GuideClick->gameObject() : nullptr);
    ui_GuideClick = nullptr;
}

// ---- look-ups ----

Facility_Base* InGameBaseStage::GetFacility(int idx) const {
    for (const eng::Ref<Facility_Base>& ref : list_Facility) {
        if (Facility_Base* facility = ref.Get(); facility != nullptr && facility->idx == idx) {
            return facility;
        }
    }
    return nullptr;
}

Facility_Creatures* InGameBaseStage::GetFacility_Creatures() const {
    // Null both when the stage has no facility with this index and when the one it has is of
    // another class.
    return dynamic_cast<Facility_Creatures*>(GetFacility(Type::Creatures));
}

// The result is a copy of the list, so a caller can loop over it even if list_Facility changes
// meanwhile. The pointers are not owning and should not be kept beyond the facilities' life.
std::vector<Facility_Base*> InGameBaseStage::GetFacilityList() const {
    std::vector<Facility_Base*> out;
    for (const eng::Ref<Facility_Base>& ref : list_Facility) {
        if (Facility_Base* facility = ref.Get()) {
            out.push_back(facility);
        }
    }
    return out;
}

Facility_Base* InGameBaseStage::FindFacilityByCurrencyIdx(int currencyIdx) const {
    for (const eng::Ref<Facility_Base>& ref : list_Facility) {
        Facility_Base* facility = ref.Get();
        const Facility_InfoData* info = facility != nullptr ? facility->FacilityInfo() : nullptr;
        if (info != nullptr && info->_gain_currency_idx == currencyIdx) {
            return facility;
        }
    }
    return nullptr;
}

// With room everywhere and counts of 3, 2 and 2, the second facility wins, because the strict
// comparison keeps the earlier of equals. If the second one's gain value is 2 it counts as full,
// and the third is taken.
Facility_Base* InGameBaseStage::FindFacilityMinWorkCount() const {
    GameRoot& root = Root();
    FacilitySystem& facilities = root.FacilitySystem();
    Facility_Base* best = nullptr;
    for (const eng::Ref<Facility_Base>& ref : list_Facility) {
        Facility_Base* facility = ref.Get();
        if (facility == nullptr || !facility->IsOpen() ||
            !FacilitySystem::IsCurrencyFacility(facility->idx, true, true)) {
            continue;
        }
        const int count = facility->GetBelieverCount();
        // Both limits must leave room: the count has to be below the gain value, and a work slot
        // has to be free (-1 means none). The count is widened to BigInteger, since narrowing the
        // gain value to int could overflow.
        if (eng::BigInteger(count) >= facilities.GetFacilityGainValue(facility->idx) ||
            facility->GetWorkEmptySlotID(false) == -1) {
            continue;
        }
        if (best == nullptr || count < best->GetBelieverCount()) {
            best = facility;
        }
    }
    return best;
}

void InGameBaseStage::SetActiveFacility(int idx, bool isActive) {
    if (Facility_Base* facility = GetFacility(idx)) {
        facility->gameObject()->SetActive(isActive);
    }
}

// ---- panels ----

void InGameBaseStage::ShowFacilityUpgradeUI(Facility_Base* facility) {
    ::UpgradeUI* panel = ui_FacilityUpgrade.Get();
    if (panel == nullptr || facility == nullptr || !facility->IsOpen()) {
        return;
    }
    const FacilityData* data = facility->GetFacilityData();
    // A default Buildendtime means that no construction is running. With any other value the panel
    // is left as it is.
    if (data == nullptr || data->Buildendtime != eng::DateTime()) {
        return;
    }
    // Both tests are needed. A panel open on another facility moves over to this one through
    // SetInfo, and a hidden panel that last showed this facility must open, not be hidden again.
    if (panel->gameObject()->activeSelf() && panel->IsEqualFacility(facility)) {
        HideFacilityUpgradeUI();
        return;
    }
    panel->SetInfo(facility);
}

void InGameBaseStage::HideFacilityUpgradeUI() {
    if (::UpgradeUI* panel = ui_FacilityUpgrade.Get()) {
        panel->InitUI();
        panel->gameObject()->SetActive(false);
    }
}

void InGameBaseStage::RedrawFacilityUpgradeUI() {
    if (::UpgradeUI* panel = ui_FacilityUpgrade.Get()) {
        panel->RedrawInfo();
    }
}

bool InGameBaseStage::IsActiveFacilityUpgradeUI() const {
    const ::UpgradeUI* panel = ui_FacilityUpgrade.Get();
    return panel != nullptr && panel->gameObject()->activeSelf();
}

void InGameBaseStage::RedrawChapterUI() {
    ::ChapterUI* bubble = ui_Chapter.Get();
    GameRoot& root = Root();
    const Tables* tables = Tables::Instance();
    const Table<Facility_InfoData>* info = tables != nullptr ? tables->GetTable<Facility_InfoData>() : nullptr;
    if (bubble == nullptr || info == nullptr) {
        return;
    }
    // At chapter 3 the rows that need chapter 4 are considered, in table order. A row whose
    // facility is not on this stage, or is already open, is passed over.
    const int next = root.MissionSystem().GetChapter() + 1;
    for (const Facility_InfoData& row : info->mDataList) {
        if (row._build_need_chapter_idx != next) {
            continue;
        }
        Facility_Base* facility = GetFacility(row._idx);
        if (facility != nullptr && !facility->IsOpen()) {
            bubble->SetInfo(facility);
            return;
        }
    }
    // Reached when the next chapter has no unopened facility on this stage, so the bubble has
    // nothing to stand over.
    bubble->gameObject()->SetActive(false);
}

// The z of pos is dropped and the pointer is put at z 0. Position and scale are set before it is
// switched on, so it does not appear at its former place. When hiding, pos and scale are ignored.
void InGameBaseStage::ShowGuideClickUI(bool isActive, eng::Vector3 pos, float scale) {
    Ingame_GuideClick* pointer = ui_GuideClick.Get();
    if (pointer == nullptr) {
        return;
    }
    if (isActive) {
        pointer->transform()->SetPosition({pos.x, pos.y, 0.f});
        pointer->SetChangeDefaultScale(scale);
        pointer->gameObject()->SetActive(true);
    } else {
        pointer->gameObject()->SetActive(false);
    }
}

void InGameBaseStage::ShowGuideClickUI_2(bool isActive, eng::Vector3 pos, float scale) {
    Ingame_GuideClick* pointer = ui_GuideClick2.Get();
    if (pointer == nullptr) {
        return;
    }
    if (isActive) {
        pointer->transform()->SetPosition({pos.x, pos.y, 0.f});
        pointer->SetChangeDefaultScale(scale);
        pointer->gameObject()->SetActive(true);
        // The touch-hide flag goes on with this pointer and off when it is hidden;
        // ShowGuideClickUI leaves the flag of the first pointer alone.
        pointer->SetTouchHide(true);
    } else {
        pointer->gameObject()->SetActive(false);
        pointer->SetTouchHide(false);
    }
}

// Chooses the state of the first pointer from the Gate and Sawmill levels. While the guide record
// is below 1, tutorial 1 is active or followers are changing, it returns without touching the
// pointer or the lord's speech.
void InGameBaseStage::RefreshSawmillGuide() {
    GameRoot& root = Root();
    if (root.UserData().GetRecordValue(ConfigEnums::RecordKeys::Tutorial_ChapterMission_Guide) < 1 ||
        root.TutorialSystem().IsActive(1) || root.CharacterSystem().IsFollowerChanging) {
        return;
    }
    FacilitySystem& facilities = root.FacilitySystem();
    InGameBase* world = inGameBase.Get();
    InGameLord* lord = world != nullptr ? world->GetLord() : nullptr;
    if (facilities.GetFacility_Level(kGate) < 2) {
        ShowGuideClickUI(false, {}, 1.f);
        return;
    }
    const FacilityData* sawmill = facilities.GetFacilityData(kSawmill);
    // Rank 1 at level 1 or 2 gets the pointer. Rank 1 at level 3, or rank 2 at level 1, falls
    // through to the hiding below.
    if (sawmill != nullptr && sawmill->Rank == 1 && (sawmill->Level == 1 || sawmill->Level == 2)) {
        Facility_Base* facility = GetFacility(kSawmill);
        const Facility_BaseLink* link = facility != nullptr ? facility->baseLink.Get() : nullptr;
        if (link != nullptr && link->tr_Pos_UnlockUI) {
            const eng::Vector3 at = link->tr_Pos_UnlockUI->Position();
            // An anchor at x 4 puts the pointer at x 4.8.
            ShowGuideClickUI(true, {at.x + kSawmillGuideShift, at.y, at.z}, kSawmillGuideScale);
            if (lord != nullptr) {
                lord->ShowSpeechBubble("str_tutorial_1_10");
            }
        }
        return;
    }
    ShowGuideClickUI(false, {}, 1.f);
    // Outside the guided levels the lord's speech is refreshed as a whole, in place of the one
    // fixed line given above.
    if (lord != nullptr) {
        lord->RefreshAllSpeech();
    }
}
