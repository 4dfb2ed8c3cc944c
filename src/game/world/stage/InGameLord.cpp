/*
 * Decides what the lord's speech bubble says and when. InitLord asks for the bubble; once it
 * arrives, the callback evaluates the altar hints, then the guide lines, and subscribes to
 * Cohesion so that later changes evaluate both again. Altar hints have priority, because a guide
 * line is chosen only while the bubble is hidden. _lastAltarTutorialSpeechKey tells an altar hint
 * from a guide line and keeps the same hint from being started again on each refresh.
 */
#include "game/world/stage/InGameLord.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/MissionSystem.h"
#include "game/world/stage/FacilityUI.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/SpeechBubbleUI.h"

namespace {

using Type = FacilitySystem::FacilityType;
using RecordKeys = ConfigEnums::RecordKeys;
constexpr int kGate = static_cast<int>(Type::Gate);
constexpr int kChapel = static_cast<int>(Type::Chapel);
constexpr int kSawmill = static_cast<int>(Type::Sawmill);
constexpr int kAltar = static_cast<int>(Type::Altar);
constexpr int kStartTutorial = 1;
constexpr int kInitiationCohesion = 100;
constexpr float kBubbleScale = 1.5f;

// Checks activeInHierarchy, not activeSelf, so a panel under a hidden parent counts as not shown.
// A null facility or a facility without a panel gives false.
bool PanelShown(const Facility_Base* facility) {
    const ::FacilityUI* panel = facility != nullptr ? facility->FacilityUI() : nullptr;
    return panel != nullptr && panel->gameObject()->activeInHierarchy();
}

} // namespace

void InGameLord::Awake() {
    InGameCharacter::Awake();
    GameRoot& root = Root();
    root.UISystem().AddLocalizeRefresh(this);
}

void InGameLord::OnDestroy() {
    // Dropped first, so no Cohesion change reaches the lord while he is being torn down.
    _cohesionDisposable.Clear();
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
    InGameCharacter::OnDestroy();
}

bool InGameLord::IsActiveSpeechBubble() const {
    const SpeechBubbleUI* bubble = ui_SpeechBubble.Get();
    return bubble != nullptr && bubble->gameObject()->activeSelf();
}

void InGameLord::InitLord() {
    ChangeState(E_CHARACTER_STATE::Idle, true, true);
    LoadUI({});
    GameRoot& root = Root();
    // The bubble may arrive after the lord is gone, so the callback holds a Ref and checks it
    // instead of capturing this.
    eng::Ref<InGameLord> self(this);
    root.UISystem().LoadFloatingUI<SpeechBubbleUI>(
        [self](SpeechBubbleUI* bubble) {
            InGameLord* lord = self.Get();
            if (lord == nullptr || bubble == nullptr) {
                return;
            }
            lord->ui_SpeechBubble = bubble;
            // Without a UI root the bubble is anchored to the lord's own transform.
            bubble->Init(lord->tr_UIRoot.Get() != nullptr ? lord->tr_UIRoot.Get() : lord->transform(), false, false);
            bubble->transform()->SetLocalScale({kBubbleScale, kBubbleScale, kBubbleScale});
            // Hidden before the refreshes because RefreshTutorialGuideSpeech returns early while
            // the bubble is active; a bubble that arrived visible would block the first guide
            // line.
            lord->HideSpeechBubble();
            lord->RefreshAltarTutorialSpeech();
            lord->RefreshTutorialGuideSpeech();
            lord->SubscribeCohesion();
        },
        false, 1.f);
}

// Takes a localization key, not finished text. It leaves _lastAltarTutorialSpeechKey alone, so a
// caller that shows an altar hint has to record the key itself.
void InGameLord::ShowSpeechBubble(const std::string& localKey) {
    SpeechBubbleUI* bubble = ui_SpeechBubble.Get();
    if (bubble == nullptr) {
        return;
    }
    bubble->TrackingPos = true;
    bubble->ShowSpeech(ProjectUtility::GetLocal(localKey));
}

void InGameLord::HideSpeechBubble() {
    if (SpeechBubbleUI* bubble = ui_SpeechBubble.Get(); bubble != nullptr && bubble->gameObject()->activeSelf()) {
        bubble->gameObject()->SetActive(false);
    }
}

void InGameLord::SubscribeCohesion() {
    GameRoot& root = Root();
    // Clearing first keeps repeated calls from stacking subscriptions. It also means that without
    // a current mode the lord ends up unsubscribed until the next call.
    _cohesionDisposable.Clear();
    if (root.UserData().CurMode == nullptr) {
        return;
    }
    eng::Ref<InGameLord> self(this);
    root.UserData().CurMode->StageData.SubscribeCurrency(
        ConfigEnums::CurrencyID::Cohesion,
        [self](const eng::BigInteger&) {
            InGameLord* lord = self.Get();
            GameRoot& r = Root();
            // During the start tutorial the bubble is left as it is, but the subscription stays,
            // so changes after the tutorial are still followed.
            if (lord == nullptr || r.TutorialSystem().IsActive(kStartTutorial)) {
                return;
            }
            if (r.MissionSystem().GetChapter() == 1) {
                lord->RefreshAllSpeech();
            } else {
                // Past the first chapter his lines no longer follow the Cohesion.
                lord->_cohesionDisposable.Clear();
            }
        },
        _cohesionDisposable, false);
}

void InGameLord::RefreshAllSpeech() {
    // The key has to be forgotten before the altar refresh. Otherwise a hint that still applies
    // would match the old key, return early and stay hidden after the hide below.
    _lastAltarTutorialSpeechKey.clear();
    HideSpeechBubble();
    RefreshAltarTutorialSpeech();
    if (!IsActiveSpeechBubble()) {
        RefreshTutorialGuideSpeech();
    }
}

void InGameLord::RefreshAltarTutorialSpeech() {
    GameRoot& root = Root();
    if (ui_SpeechBubble.Get() == nullptr) {
        return;
    }
    InGameBaseStage* stage = ProjectUtility::GetIngameStage();
    Facility_Base* altar = stage != nullptr ? stage->GetFacility(kAltar) : nullptr;
    // Merge mode or a stage without an altar takes an altar hint down but leaves a guide line
    // standing.
    if (root.MergeSystem().IsMergeMode.Value() || altar == nullptr) {
        ClearAltarTutorialSpeechOnly();
        return;
    }
    // The two hints exclude each other: the first needs the altar closed, the second needs it
    // open.
    const char* key = ShouldShowAltarTutorial6_1(altar)   ? AltarTutoKey_6_1
                      : ShouldShowAltarTutorial6_2(altar) ? AltarTutoKey_6_2
                                                          : nullptr;
    if (key == nullptr) {
        ClearAltarTutorialSpeechOnly();
        return;
    }
    // The same hint is not shown twice, even if the bubble was hidden in between; the key has to
    // be cleared first, as RefreshAllSpeech does.
    if (_lastAltarTutorialSpeechKey == key) {
        return;
    }
    _lastAltarTutorialSpeechKey = key;
    ShowSpeechBubble(key);
}

void InGameLord::ClearAltarTutorialSpeechOnly() {
    // An empty key means that whatever the bubble shows is not an altar hint, so it must not be
    // hidden here.
    if (_lastAltarTutorialSpeechKey.empty()) {
        return;
    }
    _lastAltarTutorialSpeechKey.clear();
    HideSpeechBubble();
}

// Applies while the altar is unlocked but not yet open, and only with its panel in view.
bool InGameLord::ShouldShowAltarTutorial6_1(Facility_Base* altar) const {
    GameRoot& root = Root();
    return altar != nullptr && root.FacilitySystem().IsUnlockFacility(kAltar) && !altar->IsOpen() && PanelShown(altar);
}

bool InGameLord::ShouldShowAltarTutorial6_2(Facility_Base* altar) const {
    GameRoot& root = Root();
    if (altar == nullptr || !altar->IsOpen() ||
        root.UserData().GetRecordValue(RecordKeys::Tutorial_Altar_6_2_Done) > 0 || !PanelShown(altar)) {
        return false;
    }
    // PanelShown has already ruled out a null panel, so this dereference depends on the check
    // above staying first.
    return altar->FacilityUI()->IsInitiationInfoVisible();
}

void InGameLord::RefreshTutorialGuideSpeech() {
    GameRoot& root = Root();
    // A line already on show, altar hint or guide, is not replaced; a caller that wants a new
    // choice hides the bubble beforehand.
    if (ui_SpeechBubble.Get() == nullptr || IsActiveSpeechBubble()) {
        return;
    }
    TutorialSystem& tutorials = root.TutorialSystem();
    if (!tutorials.IsClearTuto(kStartTutorial) || tutorials.IsActive(kStartTutorial) ||
        root.CharacterSystem().IsFollowerChanging) {
        return;
    }
    FacilitySystem& facilities = root.FacilitySystem();
    const bool guideDone = root.UserData().GetRecordValue(RecordKeys::Tutorial_ChapterMission_Guide) > 0;
    const bool gateUp = facilities.GetFacility_Level(kGate) > 1;
    const FacilityData* sawmill = facilities.GetFacilityData(kSawmill);
    // Before the guide record is set, a Gate above level 1 is enough. Afterwards the Sawmill must
    // also be rank 1 at level 1 or 2. With the guide done, Gate level 2 and Sawmill level 3, both
    // are false and only chapter 1 lets the method go on.
    const bool a = !guideDone && gateUp;
    const bool b =
        guideDone && gateUp && sawmill != nullptr && sawmill->Rank == 1 && (sawmill->Level == 1 || sawmill->Level == 2);
    const int chapter = root.MissionSystem().GetChapter();
    if (!a && !b && chapter != 1) {
        return;
    }
    const bool cohesion = root.UserData().CurMode != nullptr &&
                          root.UserData().CurMode->StageData.GetCurrency(ConfigEnums::CurrencyID::Cohesion) >=
                              eng::BigInteger(kInitiationCohesion);
    // The initiation line needs chapter 1, at least 100 Cohesion and room for another Vesk. If one
    // of these fails, for example at 99 Cohesion, the Chapel line is used when the Chapel is open;
    // otherwise the bubble stays hidden.
    if (chapter == 1 && cohesion && !root.CharacterSystem().IsMaxVesk()) {
        ShowSpeechBubble("str_tutorial_1_2");
    } else if (facilities.IsOpenFacility(kChapel)) {
        ShowSpeechBubble("str_tutorial_1_10");
    }
}

void InGameLord::RefreshText() {
    // Goes straight to ShowSpeechBubble, since RefreshAltarTutorialSpeech would return early on
    // the unchanged key and keep the old language.
    if (IsActiveSpeechBubble() && !_lastAltarTutorialSpeechKey.empty()) {
        ShowSpeechBubble(_lastAltarTutorialSpeechKey);
    }
}
