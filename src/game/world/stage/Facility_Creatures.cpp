/*
 * Switches the stage between the world and the merge board, and keeps the den's tutorial bubble in
 * step with the board. SetMergeMode handles the entry and hands the exit to LeaveMergeMode; the
 * world camera's enabled flag, changed by both, tells ApplyMergeCamera whether to glide or jump.
 * The bubble comes through a callback started in Init, so code that uses it must cope with an
 * empty reference. LateUpdate compares the line picked from the board with
 * lastMergeTutorialLocalKey, which LeaveMergeMode and RefreshText share, and touches the bubble
 * only when that line changes or ends.
 */
#include "game/world/stage/Facility_Creatures.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/MergeData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HudMerge.h"
#include "game/merge/screens/SpeechBubbleUI_Merge.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/InAppPurchaseLocation.h"
#include "game/shop/rules/ShopPackageSystem.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/PanAndZoom.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/CooltimeUI.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameCameraPadding.h"
#include "game/world/stage/InGameLord.h"

#include <utility>

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN;
using ItemType = ConfigEnums::E_MERGE_ITEM_TYPE;
using RecordKeys = ConfigEnums::RecordKeys;
constexpr int kAltar = static_cast<int>(FacilitySystem::FacilityType::Altar);
constexpr int kMergeTutorial = 2;
constexpr int kAltarTutorial = 3;
constexpr int kManagerMergeTutorial = 5;
constexpr const char* kCameraKey = "Facility_Creatures_MergeCamera";
constexpr float kBubbleScale = 0.7f;
constexpr float kGuideScale = 2.f;
// Back from the board the camera looks at the den from a little below, at the usual distance.
constexpr float kReturnShiftY = -1.5f;
constexpr float kReturnSize = 10.f;
// Spawned tutorial items after which the feed line changes.
constexpr int kTutorialSpawns = 2;
const eng::Vector3 kSpeechCharacterAtRest{0.f, -1.f, 0.f};

// Null is accepted, and an object already in the wanted state is left alone, so callers need not
// track the current state.
void SetObjectActive(eng::GameObject* object, bool value) {
    if (object != nullptr && object->activeSelf() != value) {
        object->SetActive(value);
    }
}

// Gives null while there is no table instance or no item table, so callers check the result before
// reading a row.
const Merge_Item_InfoData* ItemRow(int itemIdx) {
    const Tables* tables = Tables::Instance();
    const Table<Merge_Item_InfoData>* items = tables != nullptr ? tables->GetTable<Merge_Item_InfoData>() : nullptr;
    return items != nullptr ? items->GetData(itemIdx) : nullptr;
}

} // namespace

void Facility_Creatures::Serialize(eng::Fields& f) {
    Facility_Base::Serialize(f);
    // Only the bubble's anchor is a template field; the bubble itself is loaded at run time by
    // Init.
    f.Field("tr_SpeechBubble", tr_SpeechBubble);
    f.Field("mergeManager", mergeManager);
    f.Field("anim_Character", anim_Character);
}

void Facility_Creatures::Awake() {
    Facility_Base::Awake();
    GameRoot& root = Root();
    // The UI system gets this den itself, so OnDestroy has to take the registration back before
    // the den is gone.
    root.UISystem().AddLocalizeRefresh(this);
}

void Facility_Creatures::OnDestroy() {
    // The base's clean-up too: panels, manager figure and the chapter subscription go with the den.
    Facility_Base::OnDestroy();
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
}

void Facility_Creatures::Init() {
    Facility_Base::Init();
    if (::MergeManager* board = mergeManager.Get()) {
        board->Init();
        // Its frame work runs only while the board is played.
        board->SetEnabled(false);
    }
    SubscribeMergeTile5xCamera();
    GameRoot& root = Root();
    // The callbacks hold a Ref instead of this, so one that runs after the den is gone finds null
    // and stops.
    eng::Ref<Facility_Creatures> self(this);
    root.UISystem().LoadFloatingUI<SpeechBubbleUI_Merge>(
        [self](SpeechBubbleUI_Merge* bubble) {
            Facility_Creatures* den = self.Get();
            if (den == nullptr || bubble == nullptr) {
                return;
            }
            den->speechBubbleUI = bubble;
            // A template without a bubble anchor falls back to the den's own position.
            bubble->Init(den->tr_SpeechBubble.Get() != nullptr ? den->tr_SpeechBubble.Get() : den->transform(), false,
                         false);
            bubble->transform()->SetLocalScale({kBubbleScale, kBubbleScale, kBubbleScale});
            // The bubble starts hidden; LateUpdate shows it once merge mode is on and a tutorial
            // line fits.
            bubble->gameObject()->SetActive(false);
        },
        false, 1.f);
    if (eng::Animator* character = anim_Character.Get()) {
        character->transform()->SetLocalPosition(kSpeechCharacterAtRest);
    }
    if (!IsOpen()) {
        const Facility_InfoData* info = FacilityInfo();
        const int chapter = root.MissionSystem().GetChapter();
        // Before the building chapter the character stands at its rest offset. With a needed
        // chapter of 3 it shows in chapter 2, hides from chapter 3 on while the den is still
        // unopened, and comes back in OpenFacility. Without a facility row it is hidden too.
        if (info != nullptr && chapter < info->_build_need_chapter_idx) {
            ShowActiveSpeechCharacter();
        } else {
            HideActiveSpeechCharacter();
        }
        return;
    }
    ShowActiveSpeechCharacter();
    PlaceSpeechCharacterAtLoad();
}

void Facility_Creatures::RedrawInfo() {
    Facility_Base::RedrawInfo();
    if (::MergeManager* board = mergeManager.Get()) {
        // The board's object follows the open state here, while its enabled flag follows merge
        // mode: an open den shows a board that does no frame work until it is played.
        SetObjectActive(board->gameObject(), IsOpen());
    }
}

void Facility_Creatures::OpenFacility() {
    Facility_Base::OpenFacility();
    ShowActiveSpeechCharacter();
    PlaceSpeechCharacterAtLoad();
    const Facility_BaseLink* link = baseLink.Get();
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    if (stage != nullptr && link != nullptr && link->tr_Pos_UnlockUI) {
        const eng::Vector3 at = link->tr_Pos_UnlockUI->Position();
        // The guide takes x and y from the unlock anchor, with z flattened to 0. It stays
        // requested until SetMergeMode turns it off on the way into the board.
        stage->ShowGuideClickUI(true, {at.x, at.y, 0.f}, kGuideScale);
    }
}

void Facility_Creatures::PlaceSpeechCharacterAtLoad() {
    const Facility_BaseLink* link = baseLink.Get();
    eng::Animator* character = anim_Character.Get();
    if (character != nullptr && link != nullptr && link->tr_Pos_Load) {
        // This sets a world position, replacing the local rest offset given in Init. Without a
        // load anchor the character stays where it is.
        character->transform()->SetPosition(link->tr_Pos_Load->Position());
    }
}

// ---- merge mode ----

void Facility_Creatures::SetMergeMode(bool isMerge, bool isTrialBattle) {
    GameRoot& root = Root();
    InGameBase* world = ProjectUtility::GetIngameBase();
    // Checked before anything changes, so a call without a world leaves touch area, facility UI
    // and board as they were.
    if (world == nullptr) {
        return;
    }
    if (Facility_BaseLink* link = baseLink.Get()) {
        // The den's touch area is off while the board is up and returns on leaving.
        SetObjectActive(link->obj_TouchArea.Get(), !isMerge);
    }
    SetActive_FacilityUI(!isMerge);
    if (::MergeManager* board = mergeManager.Get()) {
        board->SetEnabled(isMerge);
    }
    if (!isMerge) {
        LeaveMergeMode(isTrialBattle);
        return;
    }
    eng::Ref<InGameBase> mode(world);
    // The camera is locked in the end callback, not before the call: ApplyMergeCamera takes a
    // disabled camera as a sign that the board is already up and would jump instead of gliding
    // there.
    ApplyMergeCamera([mode] {
        if (InGameBase* w = mode.Get(); w != nullptr && w->IngameCamera() != nullptr) {
            // The player stays on the board: no pan or zoom away from it.
            w->IngameCamera()->SetEnabled(false);
        }
    });
    eng::Ref<Facility_Creatures> self(this);
    root.UISystem().OpenUI<HudMerge>([self](HudMerge* hud) {
        Facility_Creatures* den = self.Get();
        GameRoot& r = Root();
        if (den == nullptr) {
            return;
        }
        // HudMerge is handed to the board here because it exists only once the UI system has
        // opened it.
        if (::MergeManager* board = den->mergeManager.Get()) {
            board->hudMerge = hud;
        }
        TutorialSystem& tutorials = r.TutorialSystem();
        if (!tutorials.IsClearTuto(kMergeTutorial)) {
            tutorials.StartTutorial(kMergeTutorial, {}, false);
        }
        // Independent of the check above: this tutorial also waits for the manager content to
        // open, so it can start on a much later visit to the board.
        if (r.ContentsOpenSystem().IsContentsOpen(Content::MANAGER) && !tutorials.IsClearTuto(kManagerMergeTutorial)) {
            tutorials.StartTutorial(kManagerMergeTutorial, {}, false);
        }
    });
    root.UISystem().CloseUI<HUDTotal>();
    root.UISystem().SetFloatingUIActive<CooltimeUI>(false);
    if (InGameBaseStage* stage = ProjectUtility::GetIngameStage()) {
        stage->ShowGuideClickUI(false, {0.f, 0.f, 0.f}, 1.f);
    }
    if (InGameLord* lord = world->GetLord()) {
        lord->RefreshAltarTutorialSpeech();
    }
}

void Facility_Creatures::LeaveMergeMode(bool isTrialBattle) {
    GameRoot& root = Root();
    InGameBase* world = ProjectUtility::GetIngameBase();
    if (world == nullptr) {
        return;
    }
    if (PanAndZoom* camera = world->IngameCamera()) {
        // Lifts the lock set on entry. Left disabled, the camera would also make the next
        // ApplyMergeCamera jump.
        camera->SetEnabled(true);
    }
    UISystem& ui = root.UISystem();
    ui.CloseUI<HudMerge>();
    ui.OpenUI<HUDTotal>();
    ui.SetFloatingUIActive<CooltimeUI>(true);
    if (::MergeManager* board = mergeManager.Get()) {
        board->InitSelectItem();
        board->CleanupInteractionWhenLeavingMergeMode();
    }
    // With the key emptied, the next visit shows its first line even if it is the same one as last
    // time, and LateUpdate has nothing left to hide.
    lastMergeTutorialLocalKey.clear();
    HideSpeechBubble();
    RefreshMergeGuides();
    // A trial battle needs only the screens swapped back; tutorials, the lord's speech, the camera
    // return and the package offer are all left out.
    if (isTrialBattle) {
        return;
    }
    TutorialSystem& tutorials = root.TutorialSystem();
    FacilitySystem& facilities = root.FacilitySystem();
    const bool altarLocked = facilities.IsLockFacility(kAltar);
    bool altarTutorial = false;
    // IsLockFacility and IsUnlockFacility are not opposites here. The tutorial needs both to be
    // true for the altar, while the lord's hint below needs the first true and the second false.
    if (!tutorials.IsClearTuto(kAltarTutorial) && !tutorials.IsActive(kAltarTutorial) && altarLocked &&
        facilities.IsUnlockFacility(kAltar)) {
        tutorials.StartTutorial(kAltarTutorial, {}, false);
        altarTutorial = true;
    }
    InGameLord* lord = world->GetLord();
    // The hint also needs the sold-out record to be unset, and it never replaces a bubble the lord
    // is already showing.
    if (root.UserData().GetRecordValue(RecordKeys::Tutorial_MergeSpawner_SoldOut) <= 0 && altarLocked &&
        !facilities.IsUnlockFacility(kAltar) && lord != nullptr && !lord->IsActiveSpeechBubble()) {
        lord->ShowSpeechBubble("str_tutorial_1_10");
    }
    // A tutorial started just above keeps the camera and the screen to itself. The offer is then
    // not recorded either, so it can still come on a later return.
    if (!altarTutorial) {
        const eng::Vector3 at = transform()->Position();
        // With the den at y = 4 the camera looks at y = 2.5, at size 10.
        ProjectUtility::SetCameraFocus({at.x, at.y + kReturnShiftY, at.z}, kReturnSize);
        UserDataSystem& data = root.UserData();
        if (root.ShopPackageSystem().IsPackageContentsOpen(kAdFreePackage) &&
            data.GetRecordValue(RecordKeys::ShopPackage_Exposed, kAdFreePackage) <= 0) {
            // Offered once per save, even when ad-free is already active and nothing opens.
            data.SetRecordValue(RecordKeys::ShopPackage_Exposed, 1, kAdFreePackage);
            if (root.ShopSystem().IsSubscribePackageShow(kAdFreePackage) && !root.ShopSystem().IsAdFreeActive()) {
                ui.OpenUI<PageAdsPackage>(
                    [](PageAdsPackage* page) { page->SetInfo(InAppPurchaseLocation::popup, {}); });
            }
        }
    }
    if (lord != nullptr) {
        lord->RefreshAltarTutorialSpeech();
    }
}

// Aims the camera at the board, gliding when the camera is enabled and jumping when it is
// disabled. Without a world it returns and endCB is not called.
void Facility_Creatures::ApplyMergeCamera(std::function<void()> endCB) {
    InGameBase* world = ProjectUtility::GetIngameBase();
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    if (world == nullptr) {
        return;
    }
    const InGameCameraPadding* padding = stage != nullptr ? stage->CameraPadding.Get() : nullptr;
    const InGameCameraPadding defaults;
    // A missing stage or padding falls back to default values. pad is only a reference, so
    // defaults must stay a named local that lives until the end of the method.
    const InGameCameraPadding& pad = padding != nullptr ? *padding : defaults;
    // Read on each call, so height and zoom follow the 5x state of the moment: the same den gets
    // another target once the tiles open.
    const bool is5x = IsMergeTile5xVisible();
    const eng::Vector3 at = transform()->Position();
    const eng::Vector3 target{at.x, at.y + pad.GetMergeCameraY(is5x), at.z};
    const float size = pad.GetMergeCameraZoomSize(is5x);
    PanAndZoom* camera = world->IngameCamera();
    if (camera == nullptr || camera->enabled()) {
        ProjectUtility::SetCameraFocus(target, size, std::move(endCB));
        return;
    }
    // Already on the board: jump, no glide.
    camera->StopFocusPosition();
    camera->FocusPositionImmediately(target, size);
    // On this path endCB runs before the method returns. The test is needed because the 5x
    // subscription passes an empty function, and calling one throws.
    if (endCB) {
        endCB();
    }
}

bool Facility_Creatures::IsMergeTile5xVisible() const {
    GameRoot& root = Root();
    return root.ContentsOpenSystem().IsContentsOpen(Content::PACKAGE_MERGE_TILE_5X);
}

void Facility_Creatures::SubscribeMergeTile5xCamera() {
    GameRoot& root = Root();
    // Once the content is open there is no opening left to wait for, and ApplyMergeCamera picks
    // the wide view by itself.
    if (IsMergeTile5xVisible()) {
        return;
    }
    eng::Ref<Facility_Creatures> self(this);
    root.ContentsOpenSystem().SubscribeContentsOpen(Content::PACKAGE_MERGE_TILE_5X, kCameraKey, [self] {
        Facility_Creatures* den = self.Get();
        GameRoot& r = Root();
        // Only a board on screen needs correcting at once; otherwise the next entry reads the new
        // state. On the board the camera is normally locked, so the view jumps to the wider
        // framing.
        if (den != nullptr && r.MergeSystem().IsMergeMode.Value()) {
            den->ApplyMergeCamera({});
        }
    });
}

// ---- speech ----

void Facility_Creatures::ShowSpeechBubble(const std::string& localKey) {
    // Does nothing while the bubble is not loaded, and the request is not kept. LateUpdate
    // therefore waits for the bubble before it records a key as shown.
    if (SpeechBubbleUI_Merge* bubble = speechBubbleUI.Get()) {
        bubble->ShowSpeech(ProjectUtility::GetLocal(localKey));
    }
}

void Facility_Creatures::HideSpeechBubble() {
    if (SpeechBubbleUI_Merge* bubble = speechBubbleUI.Get()) {
        SetObjectActive(bubble->gameObject(), false);
    }
}

void Facility_Creatures::ShowActiveSpeechCharacter() {
    if (eng::Animator* character = anim_Character.Get()) {
        SetObjectActive(character->gameObject(), true);
    }
}

void Facility_Creatures::HideActiveSpeechCharacter() {
    if (eng::Animator* character = anim_Character.Get()) {
        SetObjectActive(character->gameObject(), false);
    }
}

void Facility_Creatures::RefreshMergeGuides() {
    GameRoot& root = Root();
    // A closed HUD shows no finger and reads the whole board again when it opens: back in the world there is
    // nothing to keep up every frame.
    HudMerge* hud = root.UISystem().GetUI<HudMerge>();
    if (hud != nullptr && hud->IsOpen()) {
        hud->UpdateMergeTutorialGuides();
    }
}

bool Facility_Creatures::TryGetMergeTutorialLocalKey(std::string& localKey) const {
    localKey.clear();
    GameRoot& root = Root();
    MergeSystem& merge = root.MergeSystem();
    auto pick = [&localKey](const char* key) {
        localKey = key;
        return true;
    };
    // The first match wins, so the order is the priority: 5_1, then 5_3 ahead of 5_2, then 3_4 for
    // step 5. Lines read from the tiles come last.
    if (merge.ShouldShowMergeTutorialLv3Speech5_1()) {
        return pick(MergeTutorialLocalKey_5_1);
    }
    if (merge.ShouldShowMergeTutorialLv3Speech5_3()) {
        return pick(MergeTutorialLocalKey_5_3);
    }
    if (merge.ShouldShowMergeTutorialLv3Speech5_2()) {
        return pick(MergeTutorialLocalKey_5_2);
    }
    if (root.TutorialSystem().IsClearTuto(kMergeTutorial) && merge.ShouldShowMergeTutorialStep5Speech()) {
        return pick(MergeTutorialLocalKey_3_4);
    }
    // The tile-based lines belong to the very start: any merge experience or a level other than 1
    // ends them.
    if (merge.GetMergeLevel() != 1 || merge.GetMergeExp() != 0) {
        return false;
    }
    bool anyItem = false;
    bool feed = false;
    bool onlySpawners = true;
    for (int tile = 0; tile < merge.CurTileCount; ++tile) {
        const MergeTileData* data = merge.GetTileData(tile, false);
        // A tile without data or with an item index of 0 or less counts as empty.
        if (data == nullptr || data->Itemidx <= 0) {
            continue;
        }
        anyItem = true;
        const Merge_Item_InfoData* row = ItemRow(data->Itemidx);
        // An item without a table row gets type NONE. It still counts as an item and, being no
        // spawner, clears onlySpawners.
        const int type = row != nullptr ? row->_type : static_cast<int>(ItemType::NONE);
        if (type == static_cast<int>(ItemType::FEED)) {
            feed = true;
        } else if (type != static_cast<int>(ItemType::SPAWN) && type != static_cast<int>(ItemType::SPAWN_ONCE)) {
            onlySpawners = false;
        }
    }
    // Feed on the board outranks everything else there. With 1 spawned item the line is 3_2; with
    // 2 it becomes 3_3, and 3_4 once a feed merge was made. Without a board the count is 0, which
    // gives 3_2.
    if (feed) {
        const ::MergeManager* board = mergeManager.Get();
        const int spawned = board != nullptr ? board->IsTutorial_SpawnerItemCreatedCount : 0;
        if (spawned < kTutorialSpawns) {
            return pick(MergeTutorialLocalKey_3_2);
        }
        const bool fed = board != nullptr && board->IsTutorial_FeedMerge;
        return pick(fed ? MergeTutorialLocalKey_3_4 : MergeTutorialLocalKey_3_3);
    }
    // Must come before the onlySpawners test: that flag starts true and stays true on an empty
    // board, which would pick 3_2 instead of 3_1.
    if (!anyItem) {
        return pick(MergeTutorialLocalKey_3_1);
    }
    if (onlySpawners) {
        return pick(MergeTutorialLocalKey_3_2);
    }
    // Reached when, for example, a spawner lies beside an item that is neither feed nor spawner.
    return false;
}

void Facility_Creatures::LateUpdate() {
    GameRoot& root = Root();
    if (!root.MergeSystem().IsMergeMode.Value()) {
        // Covers a mode that ended while a line was still recorded; after LeaveMergeMode the key
        // is already empty.
        if (!lastMergeTutorialLocalKey.empty()) {
            HideSpeechBubble();
            lastMergeTutorialLocalKey.clear();
        }
        RefreshMergeGuides();
        return;
    }
    // Returning before the key is recorded means the current line still counts as new, and is
    // shown, on the first frame after the bubble has loaded.
    if (speechBubbleUI.Get() == nullptr) {
        return;
    }
    RefreshMergeGuides();
    std::string key;
    if (TryGetMergeTutorialLocalKey(key)) {
        // The key is worked out every frame but the speech starts only on a change, so a line that
        // stays valid is not restarted each frame.
        if (key != lastMergeTutorialLocalKey) {
            lastMergeTutorialLocalKey = key;
            ShowSpeechBubble(key);
        }
        return;
    }
    if (!lastMergeTutorialLocalKey.empty()) {
        HideSpeechBubble();
        lastMergeTutorialLocalKey.clear();
    }
}

void Facility_Creatures::RefreshText() {
    SpeechBubbleUI_Merge* bubble = speechBubbleUI.Get();
    // The bubble holds text already translated, so a language change sends the same key through
    // GetLocal again. A hidden bubble is left hidden.
    if (bubble != nullptr && bubble->gameObject()->activeSelf() && !lastMergeTutorialLocalKey.empty()) {
        ShowSpeechBubble(lastMergeTutorialLocalKey);
    }
}
