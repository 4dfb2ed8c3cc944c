/*
 * Drives the floating panel of one facility: hidden while locked, an unlock offer before building,
 * live figures once open. InitUI binds the facility and has to come first. From then on two groups
 * of subscriptions lead: compositeDisposable waits for the unlock conditions,
 * compositeDisposable_Value follows currencies and head counts. Their callbacks go through
 * RedrawInfo, which picks the stage, RedrawValues, which fills the figures by facility idx, or a
 * narrower helper. Button presses are handed to the facility, with the Gate and the Altar taking
 * the initiation and the sacrifice.
 */
#include "game/world/stage/FacilityUI.h"

#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/framework/VsUtility.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/tutorial/rules/TutorialIdent.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/TweenScriptComponent.h"
#include "game/world/rules/CharacterSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/UpgradeLevelRead.h"
#include "game/world/stage/BuildUI.h"
#include "game/world/stage/Facility_Altar.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/Facility_BaseLink.h"
#include "game/world/stage/Facility_Chapel.h"
#include "game/world/stage/Facility_Gate.h"
#include "game/world/stage/FollowerCamp.h"
#include "game/world/stage/InGameBase.h"
#include "game/world/stage/InGameBaseStage.h"
#include "game/world/stage/InGameLord.h"
#include "game/world/stage/PanelHelpers.h"

#include <string>

namespace {

using Type = FacilitySystem::FacilityType;
using CurrencyID = ConfigEnums::CurrencyID;

constexpr int kGate = static_cast<int>(Type::Gate);
constexpr int kChapel = static_cast<int>(Type::Chapel);
constexpr int kSawmill = static_cast<int>(Type::Sawmill);
constexpr int kCreatures = static_cast<int>(Type::Creatures);
constexpr int kAltar = static_cast<int>(Type::Altar);
constexpr int kDungeon = static_cast<int>(Type::Dungeon);
constexpr int kTutorialAltar = 3;
constexpr int kTutorialDungeon = 14;
// Cohesion the initiation and the sacrifice need (a full gauge).
constexpr int kFullCohesion = 100;
constexpr float kPulseFrom = 1.3f;
constexpr float kPulseSeconds = 0.25f;

// Null while no mode is current. The pointer leads into the user data, so it is fetched anew for
// each use instead of being kept in a field.
StageData* Stage() {
    GameRoot& root = Root();
    return root.UserData().CurMode != nullptr ? &root.UserData().CurMode->StageData : nullptr;
}

eng::BigInteger Held(CurrencyID currency) {
    const StageData* stage = Stage();
    return stage != nullptr ? stage->GetCurrency(currency) : eng::BigInteger();
}

// Compares first, so the frequent redraws leave a text object alone when its figure has not
// changed.
void SetText(const eng::Ref<eng::Text>& text, std::string value) {
    if (eng::Text* t = text.Get(); t != nullptr && t->text() != value) {
        t->SetText(std::move(value));
    }
}

void SetSprite(const eng::Ref<eng::Image>& image, eng::Sprite* sprite) {
    if (eng::Image* i = image.Get()) {
        i->SetSprite(sprite);
    }
}

// Registers the button as a tutorial target unless something already did.
void AddTutorialTarget(const eng::Ref<eng::Button>& button, TutorialIdent ident) {
    eng::Button* b = button.Get();
    if (b == nullptr || b->GetComponent<TutorialRegister>() != nullptr) {
        return;
    }
    b->gameObject()->AddComponent<TutorialRegister>()->AddData(static_cast<int>(ident));
}

// A panel whose template lacks the button answers with the fallback's position; the fallback
// itself is used without a test and must not be null.
eng::Vector3 PositionOf(const eng::Ref<eng::Button>& button, const eng::Transform* fallback) {
    const eng::Button* b = button.Get();
    return b != nullptr ? b->transform()->Position() : fallback->Position();
}

void RefreshLordAltarSpeech() {
    InGameBase* world = ProjectUtility::GetIngameBase();
    if (InGameLord* lord = world != nullptr ? world->GetLord() : nullptr) {
        lord->RefreshAltarTutorialSpeech();
    }
}

} // namespace

void FacilityUI::Serialize(eng::Fields& f) {
    InGameFloatingUI::Serialize(f);
    f.Field("obj_UnlockInfo", obj_UnlockInfo);
    f.Field("btn_Unlock", btn_Unlock);
    f.Field("text_UnlockName", text_UnlockName);
    f.Field("obj_ValueInfo", obj_ValueInfo);
    f.Field("obj_ValueInfoBG", obj_ValueInfoBG);
    f.Field("obj_ValueUpArrow", obj_ValueUpArrow);
    f.Field("obj_ValueRankUpArrow", obj_ValueRankUpArrow);
    f.Field("img_ValueIcon", img_ValueIcon);
    f.Field("text_Value", text_Value);
    f.Field("tween_ValueInfoBG", tween_ValueInfoBG);
    f.Field("obj_BelieverInfo", obj_BelieverInfo);
    f.Field("obj_BelieverReddot", obj_BelieverReddot);
    f.Field("btn_Believer_Add", btn_Believer_Add);
    f.Field("btn_Believer_Min", btn_Believer_Min);
    f.Field("text_BelieverCount", text_BelieverCount);
    f.Field("obj_NeedCurrencyInfo", obj_NeedCurrencyInfo);
    f.Field("img_NeedCurrencyIcon", img_NeedCurrencyIcon);
    f.Field("text_NeedCurrencyValue", text_NeedCurrencyValue);
    f.Field("obj_TutoCircle", obj_TutoCircle);
    f.Field("obj_InitiationInfo", obj_InitiationInfo);
    f.Field("obj_InitiationEff", obj_InitiationEff);
    f.Field("btn_Initiation", btn_Initiation);
    f.Field("text_Initiation", text_Initiation);
    f.Field("text_InitiationValue", text_InitiationValue);
    f.Field("slider_Initiation", slider_Initiation);
    f.Field("img_InitiationShiny", img_InitiationShiny);
}

void FacilityUI::Awake() {
    InGameFloatingUI::Awake();
    panel::Listen(btn_Unlock, this, &FacilityUI::OnClick_Unlock);
    panel::Listen(btn_Believer_Add, this, &FacilityUI::OnClick_Believer_Add);
    panel::Listen(btn_Believer_Min, this, &FacilityUI::OnClick_Believer_Min);
    panel::Listen(btn_Initiation, this, &FacilityUI::OnClick_Initiation);
    GameRoot& root = Root();
    // Paired with the removal in OnDestroy. Registering here means a language change can reach
    // RefreshText before InitUI has bound a facility.
    root.UISystem().AddLocalizeRefresh(this);
}

void FacilityUI::OnDestroy() {
    compositeDisposable.Clear();
    compositeDisposable_Value.Clear();
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
}

bool FacilityUI::IsUnlocked() const {
    const Facility_Base* f = facility.Get();
    GameRoot& root = Root();
    return f != nullptr && root.FacilitySystem().IsUnlockFacility(f->idx);
}

// Binds the panel to a facility and chooses its starting mode. The fields facility and
// facilityInfo are set before anything else because the subscribing and redrawing methods read
// them. An unlocked facility is drawn at once; a locked one is hidden and only its unlock
// conditions are followed. A null target leaves the panel as it was.
void FacilityUI::InitUI(Facility_Base* target) {
    GameRoot& root = Root();
    if (target == nullptr) {
        return;
    }
    facility = target;
    facilityInfo = target->FacilityInfo();
    const int idx = target->idx;
    const Facility_BaseLink* link = target->baseLink.Get();
    if (eng::GameObject* unlock = obj_UnlockInfo.Get(); unlock != nullptr && link != nullptr && link->tr_Pos_UnlockUI) {
        unlock->transform()->SetPosition(link->tr_Pos_UnlockUI->Position());
    }
    SetSprite(img_ValueIcon, ProjectUtility::GetFacilityValueIcon(idx, false));
    // An index of -1 means the facility consumes no currency, so there is no icon to set.
    if (facilityInfo != nullptr && facilityInfo->_gain_currency_need_idx != -1) {
        SetSprite(img_NeedCurrencyIcon, ProjectUtility::GetCurrencyIcon(facilityInfo->_gain_currency_need_idx));
    }
    TutorialSystem& tutorials = root.TutorialSystem();
    if (idx == kAltar && !tutorials.IsClearTuto(kTutorialAltar)) {
        AddTutorialTarget(btn_Unlock, TutorialIdent::Facility_Altar_UI);
        AddTutorialTarget(btn_Initiation, TutorialIdent::Facility_Altar_Initiation);
    }
    if (idx == kDungeon && !tutorials.IsClearTuto(kTutorialDungeon)) {
        AddTutorialTarget(btn_Unlock, TutorialIdent::Facility_Dungeon_UI);
    }
    const bool unlocked = root.FacilitySystem().IsUnlockFacility(idx);
    // The Chapel's own panel is on while the Chapel is locked. The believer subscription in
    // SubscribeUnlock turns it off again.
    if (idx == kChapel) {
        if (auto* chapel = dynamic_cast<Facility_Chapel*>(target)) {
            chapel->ShowPanel(!unlocked);
        }
    }
    if (unlocked) {
        SubscribeValues();
        RedrawInfo();
    } else {
        panel::SetActive(gameObject(), false);
        SubscribeUnlock();
    }
}

// Picks what the panel shows as a whole, and is safe to repeat. Locked facilities are hidden, with
// their unlock subscriptions left running so a later change can return here. Unlocked ones drop
// those subscriptions, gain the value subscriptions if they have none yet, and show either the
// figures or the unlock offer.
void FacilityUI::RedrawInfo() {
    Facility_Base* f = facility.Get();
    GameRoot& root = Root();
    if (f == nullptr) {
        return;
    }
    const int idx = f->idx;
    if (!IsUnlocked()) {
        panel::SetActive(gameObject(), false);
    } else if ((idx == kGate || idx == kAltar) && root.CharacterSystem().IsFollowerChanging) {
        // The initiation shows its own progress; the panel comes back when the facility service redraws it.
        panel::SetActive(gameObject(), false);
        return;
    } else {
        // The unlock conditions have done their work by now. This call may itself come from one of
        // their callbacks.
        compositeDisposable.Clear();
        panel::SetActive(gameObject(), true);
        if (!isSubscribe) {
            SubscribeValues();
        }
        if (f->IsOpen()) {
            panel::SetActive(obj_UnlockInfo, false);
            RedrawValues();
        } else {
            const FacilityData* data = f->GetFacilityData();
            // The offer shows only while the build end time still has its default value; once a
            // build has set one, the offer goes away although the facility is not open yet.
            panel::SetActive(obj_UnlockInfo, data != nullptr && data->Buildendtime == eng::DateTime());
            panel::SetActive(obj_ValueInfo, false);
            panel::SetActive(obj_BelieverInfo, false);
            panel::SetActive(obj_InitiationInfo, false);
            if (facilityInfo != nullptr) {
                SetText(text_UnlockName, ProjectUtility::GetLocal(facilityInfo->_facility_title));
            }
        }
    }
    if (idx == kAltar) {
        RefreshLordAltarSpeech();
    }
}

// Follows the values this facility's figures depend on. Clearing first makes a repeated call
// replace the old subscriptions instead of doubling them. The Gate, Chapel and Altar watch
// Cohesion, the other facilities their own currency, and all of them the believer count.
void FacilityUI::SubscribeValues() {
    Facility_Base* f = facility.Get();
    StageData* stage = Stage();
    compositeDisposable_Value.Clear();
    if (f == nullptr || stage == nullptr) {
        return;
    }
    const int idx = f->idx;
    // Callbacks reach the panel through this reference and test it for null, so they do not rely
    // on a bare pointer to it.
    eng::Ref<FacilityUI> self(this);
    auto redrawValues = [self](const auto&) {
        if (FacilityUI* ui = self.Get()) {
            ui->RedrawValues();
        }
    };
    if (idx == kGate || idx == kChapel || idx == kAltar) {
        stage->SubscribeCurrency(CurrencyID::Cohesion, redrawValues, compositeDisposable_Value, false);
        if (idx != kGate) {
            compositeDisposable_Value.Add(stage->Followercampdata.Followercount.Subscribe(redrawValues, false));
        }
    } else {
        // A change of the facility's own currency takes a short path: the amount and the arrows
        // only. It leaves prevValue alone, so the growth pulse comes with the next full
        // RedrawValues.
        stage->SubscribeCurrency(
            ProjectUtility::GetFacilityCurrencyID(idx),
            [self](const eng::BigInteger& value) {
                if (FacilityUI* ui = self.Get()) {
                    SetText(ui->text_Value, VsUtility::CalculateMoneyToStringKMBT(value, true));
                    ui->RedrawValueArrow();
                }
            },
            compositeDisposable_Value, false);
    }
    if (facilityInfo != nullptr && facilityInfo->_gain_currency_need_idx != -1) {
        stage->SubscribeCurrency(
            static_cast<CurrencyID>(facilityInfo->_gain_currency_need_idx),
            [self](const eng::BigInteger&) {
                if (FacilityUI* ui = self.Get()) {
                    ui->RedrawNeedCurrency();
                }
            },
            compositeDisposable_Value, false);
    }
    compositeDisposable_Value.Add(stage->Believercount.Subscribe(redrawValues, true));
    // Set only after the early return above has been passed. A call made without a current mode
    // therefore leaves it as it was, and RedrawInfo can try again.
    isSubscribe = true;
}

// Waits for whatever may unlock the facility: another facility opening, a chapter, or for the
// Chapel and Sawmill the first believer. A met condition does not show the panel by itself,
// because RedrawInfo asks IsUnlocked again; while the answer is no, the panel stays hidden and
// these subscriptions stay in place.
void FacilityUI::SubscribeUnlock() {
    compositeDisposable.Clear();
    Facility_Base* f = facility.Get();
    GameRoot& root = Root();
    StageData* stage = Stage();
    if (f == nullptr || stage == nullptr || facilityInfo == nullptr) {
        return;
    }
    eng::Ref<FacilityUI> self(this);
    const int needFacility = facilityInfo->_build_need_facility_idx;
    if (needFacility != -1) {
        if (FacilityData* other = root.FacilitySystem().GetFacilityData(needFacility)) {
            compositeDisposable.Add(other->Isopen.Subscribe([self](const bool& open) {
                if (FacilityUI* ui = self.Get(); ui != nullptr && open) {
                    ui->RedrawInfo();
                }
            }));
        }
    }
    const int needChapter = facilityInfo->_build_need_chapter_idx;
    if (needChapter != -1) {
        compositeDisposable.Add(stage->Missiondata.Chapter.Subscribe([self, needChapter](const int& chapter) {
            if (FacilityUI* ui = self.Get(); ui != nullptr && chapter >= needChapter) {
                ui->RedrawInfo();
            }
        }));
    }
    const int idx = f->idx;
    if (idx == kChapel || idx == kSawmill) {
        compositeDisposable.Add(stage->Believercount.Subscribe([self, idx](const int& believers) {
            FacilityUI* ui = self.Get();
            if (ui == nullptr || believers <= 0) {
                return;
            }
            ui->RedrawInfo();
            if (idx == kChapel) {
                if (auto* chapel = dynamic_cast<Facility_Chapel*>(ui->facility.Get())) {
                    chapel->ShowPanel(false);
                }
            }
        }));
    }
}

// Bumps the value's background when the figure has risen since the last call. Drops are stored
// too, so the comparison is with the latest figure and not the highest: 40 to 55 pulses, 55 to 10
// does not, 10 to 15 pulses again.
void FacilityUI::PulseWhenGrown(const eng::BigInteger& value) {
    if (value > prevValue) {
        if (eng::GameObject* bg = obj_ValueInfoBG.Get()) {
            // A pulse still running is stopped before the scale is reset, or two tweens would
            // drive the same transform. The SetTarget call below is what lets this find it.
            eng::DOKill(bg->transform());
            bg->transform()->SetLocalScale({kPulseFrom, kPulseFrom, kPulseFrom});
            eng::DOScale(bg->transform(), 1.f, kPulseSeconds).SetEase(eng::Ease::OutQuad).SetTarget(bg->transform());
        }
    }
    prevValue = value;
}

// Fills the figures of an open facility, with the layout chosen by idx; a facility that is not
// open has all three groups switched off. It reads current state only, so subscriptions and button
// handlers can call it at any time after InitUI.
void FacilityUI::RedrawValues() {
    Facility_Base* f = facility.Get();
    GameRoot& root = Root();
    if (f == nullptr || gameObject() == nullptr) {
        return;
    }
    if (!f->IsOpen()) {
        panel::SetActive(obj_InitiationInfo, false);
        panel::SetActive(obj_BelieverInfo, false);
        panel::SetActive(obj_ValueInfo, false);
        return;
    }
    const int idx = f->idx;
    FacilitySystem& facilities = root.FacilitySystem();
    // The gain value serves as the number of worker places here, as it does in RedrawReddot: 2
    // workers with a value of 5 read "2/5".
    auto workers = [&] {
        return std::to_string(f->GetBelieverCount()) + "/" + facilities.GetFacilityGainValue(idx).ToString();
    };
    switch (idx) {
    case kGate:
    case kAltar:
        RedrawGateOrAltar(idx);
        break;
    case kChapel: {
        panel::SetActive(obj_BelieverInfo, true);
        panel::SetActive(obj_ValueInfo, true);
        panel::SetActive(obj_InitiationInfo, false);
        RedrawValueArrow();
        const eng::BigInteger c = Held(CurrencyID::Cohesion);
        SetText(text_Value, c.ToString() + "%");
        PulseWhenGrown(c);
        SetText(text_BelieverCount, workers());
        RedrawReddot();
        break;
    }
    // Creatures show an amount but take no workers from this panel, and their figure is set
    // without a pulse.
    case kCreatures:
        panel::SetActive(obj_BelieverInfo, false);
        panel::SetActive(obj_ValueInfo, true);
        panel::SetActive(obj_ValueUpArrow, false);
        SetText(text_Value,
                VsUtility::CalculateMoneyToStringKMBT(Held(ProjectUtility::GetFacilityCurrencyID(idx)), true));
        RedrawReddot();
        break;
    case kDungeon:
        panel::SetActive(obj_BelieverInfo, false);
        panel::SetActive(obj_ValueInfo, false);
        panel::SetActive(obj_ValueUpArrow, false);
        RedrawReddot();
        break;
    default: {
        panel::SetActive(obj_BelieverInfo, true);
        panel::SetActive(obj_ValueInfo, true);
        // Switched off before RedrawValueArrow runs, because that method returns without touching
        // the arrows when the facility's data or its upgrade row is absent, and an old arrow would
        // stay.
        panel::SetActive(obj_ValueUpArrow, false);
        const eng::BigInteger v = Held(ProjectUtility::GetFacilityCurrencyID(idx));
        PulseWhenGrown(v);
        SetText(text_BelieverCount, workers());
        SetText(text_Value, VsUtility::CalculateMoneyToStringKMBT(v, true));
        RedrawValueArrow();
        RedrawReddot();
        break;
    }
    }
}

// The Gate and the Altar share this layout: a Cohesion gauge with its button, plus a figure of
// their own. The button's wording, the figure and the condition for the glow are what differ.
void FacilityUI::RedrawGateOrAltar(int idx) {
    GameRoot& root = Root();
    const StageData* stage = Stage();
    if (stage == nullptr) {
        return;
    }
    panel::SetActive(obj_InitiationInfo, true);
    panel::SetActive(obj_ValueInfo, true);
    panel::SetActive(obj_BelieverInfo, false);
    RedrawValueArrow();
    const eng::BigInteger cohesion = Held(CurrencyID::Cohesion);
    const int c = cohesion.ToInt32();
    // At 45 the text reads "45%" and the slider gets 0.45. From 100 on the gauge counts as full,
    // and the text is not capped, so 120 reads "120%".
    const bool full = c >= kFullCohesion;
    SetText(text_InitiationValue, std::to_string(c) + "%");
    if (eng::Slider* slider = slider_Initiation.Get()) {
        slider->SetValue(static_cast<float>(c) / static_cast<float>(kFullCohesion));
    }
    if (eng::Image* shiny = img_InitiationShiny.Get()) {
        if (auto* animator = shiny->GetComponent<eng::Animator>()) {
            animator->SetEnabled(full);
        }
        panel::SetActive(shiny->gameObject(), full);
    }
    SetText(text_Initiation, ProjectUtility::GetLocal(idx == kGate ? "str_initiation" : "str_sacrifice"));
    const CharacterSystem& characters = root.CharacterSystem();
    // The Altar shows the meat held, the Gate its believers over their maximum.
    if (idx == kAltar) {
        SetText(text_Value, Held(CurrencyID::Meat).ToString());
    } else {
        const int max = characters.BelieverMaxCount.Value();
        SetText(text_Value, std::to_string(characters.GetBelieverCount()) + "/" + std::to_string(max));
        // At the Gate prevValue holds the maximum, not the believer count. Raising it from 10 to
        // 12 pulses; a believer joining changes the text alone.
        if (eng::BigInteger(max) != prevValue) {
            PulseWhenGrown(eng::BigInteger(max));
        }
    }
    const bool followers = stage->Followercampdata.Followercount.Value() > 0;
    // Mirrors the checks in OnClick_Initiation, so the glow means a press would get past them: a
    // follower is present, the gauge is full and, at the Gate only, the limit tested by IsMaxVesk
    // is not reached.
    panel::SetActive(obj_InitiationEff, followers && full && (idx != kGate || !characters.IsMaxVesk()));
    RedrawReddot();
}

// Shows at most one of two arrows, and only when the next step can be paid: the level arrow while
// the current rank has levels left, the rank arrow once they are used up. The row for the current
// rank supplies the level limit.
void FacilityUI::RedrawValueArrow() {
    Facility_Base* f = facility.Get();
    GameRoot& root = Root();
    const FacilityData* data = f != nullptr ? f->GetFacilityData() : nullptr;
    if (data == nullptr || !data->Isopen.Value() || f->idx == kCreatures || f->idx == kDungeon) {
        return;
    }
    const Tables* tables = Tables::Instance();
    const Table<Facility_UpgradeData>* upgrade = tables != nullptr ? tables->GetTable<Facility_UpgradeData>() : nullptr;
    const Facility_UpgradeData* row = upgrade != nullptr ? upgrade->GetData(f->idx, data->Rank) : nullptr;
    if (row == nullptr) {
        return;
    }
    const bool next = upgrade->GetData(f->idx, data->Rank + 1) != nullptr;
    const bool levelRoom = data->Level < row->_level_count;
    // With a limit of 10, level 9 can light the level arrow and level 10 the rank arrow, if a row
    // for the next rank exists. Without level room this branch is entered only when that row was
    // found, so the rank arrow needs no further test. At the last rank's limit both go off.
    if (next || levelRoom) {
        const bool payable = root.FacilitySystem().IsLevelUpCostCheck(f->idx);
        panel::SetActive(obj_ValueUpArrow, levelRoom && payable);
        panel::SetActive(obj_ValueRankUpArrow, !levelRoom && payable);
    } else {
        panel::SetActive(obj_ValueUpArrow, false);
        panel::SetActive(obj_ValueRankUpArrow, false);
    }
}

// The badge invites the player to assign someone, so it needs both an idle believer and a free
// place. With 8 believers, 6 of them working, and 3 of 5 places taken here, 2 are idle and it
// shows; with 5 of 5 taken it does not.
void FacilityUI::RedrawReddot() {
    Facility_Base* f = facility.Get();
    GameRoot& root = Root();
    if (f == nullptr) {
        return;
    }
    const CharacterSystem& characters = root.CharacterSystem();
    const int idle = characters.GetBelieverCount() - characters.GetBelieverWorkCount();
    const bool room = eng::BigInteger(f->GetBelieverCount()) < root.FacilitySystem().GetFacilityGainValue(f->idx);
    panel::SetActive(obj_BelieverReddot, idle > 0 && room);
}

void FacilityUI::RedrawNeedCurrency() {
    Facility_Base* f = facility.Get();
    GameRoot& root = Root();
    if (f == nullptr || facilityInfo == nullptr || facilityInfo->_gain_currency_need_idx == -1) {
        return;
    }
    if (!f->IsOpen()) {
        panel::SetActive(obj_NeedCurrencyInfo, false);
        return;
    }
    FacilitySystem& facilities = root.FacilitySystem();
    // The stock needed is the per-unit amount times the delivery value. If those are 5 and 10, the
    // need is 50: holding 49 shows the notice with 50 in it, holding 50 hides it.
    const eng::BigInteger need = facilities.GetFacilityCurrencyValue(f->idx) *
                                 eng::BigInteger(facilities.vesk_facility_to_facility_delivery_value);
    const bool lacking = Held(static_cast<CurrencyID>(facilityInfo->_gain_currency_need_idx)) < need;
    panel::SetActive(obj_NeedCurrencyInfo, lacking);
    if (lacking) {
        SetText(text_NeedCurrencyValue, VsUtility::CalculateMoneyToStringKMBT(need, true));
    }
}

// Renews only the translated words; figures are left to the redraw methods. Both parts test for
// null because the panel is registered before a facility is bound.
void FacilityUI::RefreshText() {
    const Facility_Base* f = facility.Get();
    if (facilityInfo != nullptr) {
        SetText(text_UnlockName, ProjectUtility::GetLocal(facilityInfo->_facility_title));
    }
    if (f != nullptr) {
        SetText(text_Initiation, ProjectUtility::GetLocal(f->idx == kGate ? "str_initiation" : "str_sacrifice"));
    }
}

void FacilityUI::SetTutoCircle(bool isActive) {
    panel::SetActive(obj_TutoCircle, isActive);
}

// ---- positions ----

eng::Vector3 FacilityUI::GetUnlockBtnPos() const {
    return PositionOf(btn_Unlock, transform());
}

eng::Vector3 FacilityUI::GetAddBelieverPos() const {
    return PositionOf(btn_Believer_Add, transform());
}

eng::Vector3 FacilityUI::GetInitiationPos() const {
    return PositionOf(btn_Initiation, transform());
}

// Succeeds only for the Altar, and only while both the initiation group and its button are active
// in the hierarchy. On false the position is reset to a default vector, so the caller has to look
// at the result before using it.
bool FacilityUI::TryGetAltarInitiationGuideWorldPosition(eng::Vector3& position) const {
    const Facility_Base* f = facility.Get();
    if (f != nullptr && f->idx == kAltar && panel::IsActiveInHierarchy(obj_InitiationInfo) &&
        panel::IsActiveInHierarchy(btn_Initiation)) {
        position = btn_Initiation->transform()->Position();
        return true;
    }
    position = {};
    return false;
}

bool FacilityUI::IsUnlockInfoVisible() const {
    return panel::IsActiveInHierarchy(obj_UnlockInfo);
}

bool FacilityUI::IsInitiationInfoVisible() const {
    return panel::IsActiveInHierarchy(obj_InitiationInfo);
}

// ---- buttons ----

void FacilityUI::OnClick_Unlock() {
    Facility_Base* f = facility.Get();
    if (f == nullptr) {
        return;
    }
    // Asks for the opposite of the present state, so a second press closes the build panel again.
    f->Show_BuildUI(!f->IsActiveBuildUI());
    ProjectUtility::SetFacilityFocus(f->idx, -1.f);
}

void FacilityUI::OnClick_Believer_Add() {
    if (Facility_Base* f = facility.Get()) {
        f->AddBeliever(nullptr);
        // The number of workers is not among the subscribed values, so the panel has to be redrawn
        // by hand after a change.
        RedrawValues();
        SetTutoCircle(false);
    }
}

void FacilityUI::OnClick_Believer_Min() {
    if (Facility_Base* f = facility.Get()) {
        f->RemoveBeliever();
        RedrawValues();
    }
}

// Tests the requirements in a fixed order and answers the first one that fails with a toast and a
// move of the view to the place concerned: Cohesion below 100 leads to the Chapel, no follower to
// the follower camp, a reached limit to the Gate. Only when all are met does the sacrifice or the
// initiation start.
void FacilityUI::OnClick_Initiation() {
    Facility_Base* f = facility.Get();
    GameRoot& root = Root();
    const StageData* stage = Stage();
    if (f == nullptr || stage == nullptr) {
        return;
    }
    if (Held(CurrencyID::Cohesion) < eng::BigInteger(kFullCohesion)) {
        panel::Toast(ProjectUtility::GetToastCostText(CurrencyID::Cohesion));
        ProjectUtility::SetFacilityFocus(kChapel, -1.f);
        return;
    }
    if (stage->Followercampdata.Followercount.Value() > 0) {
        if (f->idx == kAltar) {
            StartSacrifice();
        } else if (f->idx == kGate) {
            if (!root.CharacterSystem().IsMaxVesk()) {
                StartInitiation();
            } else {
                panel::Toast(ProjectUtility::GetLocal("str_toast_max_soldato"));
                ProjectUtility::SetFacilityFocus(kGate, -1.f);
                // The figure that blocks the initiation, believers over their maximum, is what
                // this tween draws attention to.
                if (TweenScriptComponent* shake = tween_ValueInfoBG.Get()) {
                    shake->SetEnabled(true);
                    shake->Play();
                }
            }
        }
        return;
    }
    panel::Toast(ProjectUtility::GetLocal("str_toast_no_hostage"));
    InGameBaseStage* world = ProjectUtility::GetIngameStage();
    if (FollowerCamp* camp = world != nullptr ? world->GetFollowerCamp() : nullptr) {
        ProjectUtility::SetCameraFocus(camp->GetFollowerCampPos(), -1.f);
    }
}

// A press during a running change does nothing, so one initiation cannot be started on top of
// another. Otherwise the Gate takes over, and the facility service is told to switch the
// initiation UI off.
void FacilityUI::StartInitiation() {
    GameRoot& root = Root();
    if (root.CharacterSystem().IsFollowerChanging) {
        return;
    }
    if (auto* gate = dynamic_cast<Facility_Gate*>(facility.Get())) {
        gate->StartInitiation();
    }
    root.FacilitySystem().SetActiveInitiationUI(false);
}

// Follows the same pattern as StartInitiation, with the Altar doing the work through its own
// method of that name.
void FacilityUI::StartSacrifice() {
    GameRoot& root = Root();
    if (root.CharacterSystem().IsFollowerChanging) {
        return;
    }
    if (auto* altar = dynamic_cast<Facility_Altar*>(facility.Get())) {
        altar->StartInitiation();
    }
    root.FacilitySystem().SetActiveInitiationUI(false);
    // Recorded before the lord's speech is refreshed, so that anything the refresh reads already
    // counts this step as done.
    root.UserData().SetRecordValue(ConfigEnums::RecordKeys::Tutorial_Altar_6_2_Done, 1);
    RefreshLordAltarSpeech();
}
