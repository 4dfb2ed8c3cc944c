/*
 * Plays the results of a draw as a small state machine. StartGachaFlow copies the results into an
 * indexed list, and ShowNextManagerIntro steps through it, sending a newly owned legend to its
 * reveal and the rest to the plain intro. A tap, or Update once the reveal has played out, leads
 * to the detail view, and continue moves to the next manager or the summary. _viewState decides
 * which clicks count and which skip button shows, so each view sets it before calling
 * RedrawSkipButtons. Hide restores the music volume saved on show, and OnHideAfter empties the
 * flow.
 */
#include "game/managers/screens/PageGachaInfo.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/VsUtility.h"
#include "game/managers/rules/ManagerSystem.h"
#include "game/managers/screens/Item_Manager.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"

namespace {

using Grade = ConfigEnums::E_MANAGER_GRADE;

// Shared by the state check, the play call and the poll in Update; all three must name the same
// state or the end of the reveal would go unnoticed.
constexpr const char* kLegendFirst = "LegendFirst";

} // namespace

// Carries over the widget references only, so a copy starts with no results, step -1 and skipping
// allowed. A new widget field has to be added both here and in Serialize.
PageGachaInfo::PageGachaInfo(const PageGachaInfo& other)
    : UIBase(other), anim(other.anim), btn_Intro_Tap(other.btn_Intro_Tap), btn_Intro_Skip(other.btn_Intro_Skip),
      img_Intro_Character(other.img_Intro_Character), text_Name(other.text_Name), text_Grade(other.text_Grade),
      img_Character(other.img_Character), img_Character_Shadow(other.img_Character_Shadow),
      obj_NewTag(other.obj_NewTag), list_StatIcons(other.list_StatIcons), list_StatValues(other.list_StatValues),
      text_Comment(other.text_Comment), list_ResultItems(other.list_ResultItems), scroll_Result(other.scroll_Result),
      btn_Continue(other.btn_Continue), btn_Complete(other.btn_Complete), btn_Skip(other.btn_Skip) {}

void PageGachaInfo::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("anim", anim);
    f.Field("btn_Intro_Tap", btn_Intro_Tap);
    f.Field("btn_Intro_Skip", btn_Intro_Skip);
    f.Field("img_Intro_Character", img_Intro_Character);
    f.Field("text_Name", text_Name);
    f.Field("text_Grade", text_Grade);
    f.Field("img_Character", img_Character);
    f.Field("img_Character_Shadow", img_Character_Shadow);
    f.Field("obj_NewTag", obj_NewTag);
    f.Field("list_StatIcons", list_StatIcons);
    f.Field("list_StatValues", list_StatValues);
    f.Field("text_Comment", text_Comment);
    f.Field("list_ResultItems", list_ResultItems);
    f.Field("scroll_Result", scroll_Result);
    f.Field("btn_Continue", btn_Continue);
    f.Field("btn_Complete", btn_Complete);
    f.Field("btn_Skip", btn_Skip);
}

void PageGachaInfo::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Skip, *this, [this] { OnClick_Skip(); });
    ManagerViews::Bind(btn_Intro_Skip, *this, [this] { OnClick_Skip(); });
    ManagerViews::Bind(btn_Complete, *this, [this] { Hide(); });
    ManagerViews::Bind(btn_Continue, *this, [this] { OnClick_Continue(); });
    ManagerViews::Bind(btn_Intro_Tap, *this, [this] { OnClick_IntroTap(); });
}

void PageGachaInfo::OnShowBefore() {
    UIBase::OnShowBefore();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        // The volume is read before it is lowered; the other way round, Hide would restore 0.08
        // and the music would stay quiet.
        _backUpBGMVolume = sound->BGM_VOLUME;
        sound->SetBGMVolume(kMusicVolume, true);
    }
}

void PageGachaInfo::Hide() {
    UIBase::Hide();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->SetBGMVolume(_backUpBGMVolume, true);
    }
}

void PageGachaInfo::OnHideAfter() {
    _flowAllResults.clear();
    _newlyAcquiredManagers.clear();
    _orderedResults.clear();
    // Back to the place before the first result, because ShowNextManagerIntro advances the index
    // before it reads.
    _currentStepIndex = -1;
    _currentManagerIdx = -1;
    UIBase::OnHideAfter();
}

void PageGachaInfo::PlayState(const char* state) {
    if (eng::Animator* animator = anim.Get()) {
        animator->Play(state, 0, 0.f);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// The flow

void PageGachaInfo::StartGachaFlow(const OrderedMap<int, int>& allResults, const std::set<int>& newlyAcquiredManagers) {
    _flowAllResults = OrderedMap<int, int>(allResults);
    _newlyAcquiredManagers = newlyAcquiredManagers;
    _orderedResults.clear();
    _currentStepIndex = -1;
    // The map's order becomes the order of the steps. The list exists for access by index; the
    // summary goes back to the map.
    for (const auto& [idx, cards] : _flowAllResults) {
        _orderedResults.emplace_back(idx, cards);
    }
    ShowNextManagerIntro();
}

void PageGachaInfo::ActiveSkipBtn(bool isActive) {
    _isSkipAble = isActive;
    RedrawSkipButtons();
}

void PageGachaInfo::RedrawSkipButtons() {
    // A legend's first reveal hides both buttons whatever ActiveSkipBtn allowed; the flag is kept,
    // so an allowed skip returns with the next view.
    const bool shown = _isSkipAble && _viewState != E_VIEW_STATE::LEGEND_FIRST;
    // One skip on screen at a time: the intro carries its own, the page's serves the other views.
    const bool intro = _viewState == E_VIEW_STATE::INTRO;
    ManagerViews::SetActive(btn_Skip, shown && !intro);
    ManagerViews::SetActive(btn_Intro_Skip, shown && intro);
}

void PageGachaInfo::ShowNextManagerIntro() {
    while (true) {
        // The sum is made as int, so -1 becomes 0 before the cast. For managers 5, 9 and 12 with
        // no row for 9, successive calls show 5, then 12, then the summary; an empty list goes to
        // the summary at once.
        if (_orderedResults.empty() || static_cast<size_t>(_currentStepIndex + 1) >= _orderedResults.size()) {
            ShowGachaSummary();
            return;
        }
        ++_currentStepIndex;
        _currentManagerIdx = _orderedResults[static_cast<size_t>(_currentStepIndex)].first;
        const Manager_InfoData* info = ManagerViews::Info(_currentManagerIdx);
        if (info == nullptr) {
            continue;
        }
        if (info->_grade == static_cast<int>(Grade::LEGEND) && _newlyAcquiredManagers.count(_currentManagerIdx) != 0) {
            ShowLegendFirst();
        } else {
            ShowIntro();
        }
        return;
    }
}

void PageGachaInfo::ShowIntro() {
    _viewState = E_VIEW_STATE::INTRO;
    RedrawSkipButtons();
    ManagerViews::SetSprite(img_Intro_Character, ProjectUtility::GetManagerIcon(_currentManagerIdx));
    PlayState("IntroShow");
}

void PageGachaInfo::OnClick_IntroTap() {
    // A late tap in another view would otherwise start the detail again.
    if (_viewState == E_VIEW_STATE::INTRO) {
        ShowManagerDetail();
    }
}

void PageGachaInfo::ShowLegendFirst() {
    _viewState = E_VIEW_STATE::LEGEND_FIRST;
    RedrawSkipButtons();
    if (const Manager_InfoData* info = ManagerViews::Info(_currentManagerIdx)) {
        ManagerViews::SetText(text_Comment, ProjectUtility::GetLocal(info->_comment));
    }
    eng::Animator* animator = anim.Get();
    // With no animator at all the code goes on: PlayState does nothing and the next Update moves
    // to the detail.
    if (animator != nullptr && !animator->HasState(0, kLegendFirst)) {
        // Nothing would ever end the reveal.
        ShowManagerDetail();
        return;
    }
    PlayState(kLegendFirst);
    ManagerSystem* managers = ManagerViews::Managers();
    const Manager_Skill_InfoData* signature =
        managers != nullptr ? managers->GetManagerSignatureSkillInfo(_currentManagerIdx) : nullptr;
    if (signature != nullptr && !signature->_sound_signiture.empty()) {
        if (SoundPlayer* sound = SoundPlayer::Instance()) {
            sound->PlaySound(signature->_sound_signiture);
        }
    }
}

void PageGachaInfo::Update() {
    if (_viewState != E_VIEW_STATE::LEGEND_FIRST) {
        return;
    }
    eng::Animator* animator = anim.Get();
    if (animator == nullptr) {
        ShowManagerDetail();
        return;
    }
    const eng::AnimatorStateInfo state = animator->GetCurrentAnimatorStateInfo(0);
    // The name check matters because the layer may still report the state played before, whose
    // time could already be 1 or more. A normalized time of 1 means the reveal has played through
    // once.
    if (state.IsName(kLegendFirst) && state.normalizedTime >= 1.f) {
        ShowManagerDetail();
    }
}

void PageGachaInfo::ShowManagerDetail() {
    // Read before _viewState is overwritten, since it picks the legend's animation below: a new
    // legend coming from its reveal plays Legend, an owned one coming from the plain intro plays
    // IntroLegend.
    const bool fromReveal = _viewState == E_VIEW_STATE::LEGEND_FIRST;
    _viewState = E_VIEW_STATE::DETAIL;
    RedrawSkipButtons();
    const Manager_InfoData* info = ManagerViews::Info(_currentManagerIdx);
    ManagerSystem* managers = ManagerViews::Managers();
    GameRoot& root = Root();
    if (info == nullptr || managers == nullptr) {
        return;
    }
    const int idx = _currentManagerIdx;
    const bool isNew = _newlyAcquiredManagers.count(idx) != 0;
    switch (static_cast<Grade>(info->_grade)) {
    case Grade::LEGEND:
        PlayState(fromReveal && isNew ? "Legend" : "IntroLegend");
        if (isNew) {
            if (SoundPlayer* sound = SoundPlayer::Instance()) {
                sound->PlaySound("manager_recruit");
            }
        }
        break;
    case Grade::EPIC:
        PlayState("IntroEpic");
        break;
    default:
        PlayState("IntroRare");
        break;
    }
    ManagerViews::SetText(text_Name, ProjectUtility::GetLocal(info->_name));
    ManagerViews::SetText(text_Grade, std::string(ConfigEnums::Name(static_cast<Grade>(info->_grade))));
    ManagerViews::SetSprite(img_Character, ProjectUtility::GetManagerIcon(idx));
    ManagerViews::SetSprite(img_Character_Shadow, ProjectUtility::GetManagerIcon(idx));
    const int level = managers->GetLevel(idx);
    if (ManagerViews::Upgrade(info->_grade, level) != nullptr) {
        if (!list_StatIcons.empty()) {
            ManagerViews::SetSprite(list_StatIcons[0],
                                    ProjectUtility::GetCurrencyIcon(static_cast<int>(
                                        ProjectUtility::GetFacilityCurrencyID(info->_facility_matching))));
        }
        const BattleSystem& battle = root.BattleSystem();
        const std::string values[] = {
            ManagerViews::PercentText(managers->GetCurrencyMultipleValue(idx, -1, -1)),
            VsUtility::CalculateMoneyToStringKMBT(battle.GetManagerBattleAtk(idx, -1, -1), true),
            VsUtility::CalculateMoneyToStringKMBT(battle.GetManagerBattleHp(idx, -1, -1), true),
        };
        // Three values are ready, in the order currency bonus, attack, health; the double bound
        // lets a template carry fewer or more labels.
        for (size_t i = 0; i < list_StatValues.size() && i < 3; ++i) {
            ManagerViews::SetText(list_StatValues[i], values[i]);
        }
    }
    // Set in both directions, because the tag keeps whatever state the previous manager left.
    ManagerViews::SetActive(obj_NewTag, isNew);
}

void PageGachaInfo::OnClick_Continue() {
    // Clicks outside the detail view are ignored, so a result can't be stepped over while its
    // intro or reveal is running.
    if (_viewState != E_VIEW_STATE::DETAIL) {
        return;
    }
    if (static_cast<size_t>(_currentStepIndex + 1) < _orderedResults.size()) {
        ShowNextManagerIntro();
    } else {
        ShowGachaSummary();
    }
}

void PageGachaInfo::OnClick_Skip() {
    // The same handler closes the page from the summary. Before that it jumps there, and managers
    // not yet stepped through still appear because the summary reads the full result map.
    if (_viewState == E_VIEW_STATE::SUMMARY) {
        Hide();
        return;
    }
    ShowGachaSummary();
}

void PageGachaInfo::ShowGachaSummary() {
    _viewState = E_VIEW_STATE::SUMMARY;
    RedrawSkipButtons();
    PlayState("Result");
    if (list_ResultItems.empty() || list_ResultItems.front().Get() == nullptr) {
        return;
    }
    // Cards from an earlier summary stay in the list. If that one had 5 cards, a draw of 2 shows
    // items 0 and 1 and leaves 2 to 4 hidden.
    for (const eng::Ref<Item_Manager>& item : list_ResultItems) {
        ManagerViews::SetActive(item, false);
    }
    eng::ScrollRect* view = scroll_Result.Get();
    eng::Transform* content = view != nullptr && view->content ? view->content.Get() : nullptr;
    size_t used = 0;
    for (const auto& [idx, cards] : _flowAllResults) {
        const Manager_InfoData* info = ManagerViews::Info(idx);
        if (info == nullptr) {
            // Skipping without raising used keeps the cards packed: if the second of three
            // managers has no row, the third takes item 1.
            continue;
        }
        Item_Manager* card = ManagerViews::ListItem(list_ResultItems, used, content);
        if (card == nullptr) {
            break;
        }
        ++used;
        card->SetInfo(info, Item_Manager::E_PLACE::GACHA, _newlyAcquiredManagers.count(idx) != 0);
        card->SetRewardCount(cards);
        card->IsTouchBlock = true;
        card->gameObject()->SetActive(true);
    }
    ManagerViews::SetActive(obj_NewTag, false);
}

std::vector<Item_Manager*> PageGachaInfo::ShownResultItems() const {
    std::vector<Item_Manager*> shown;
    for (const eng::Ref<Item_Manager>& item : list_ResultItems) {
        // Unused cards stay in the list inactive, so the active flag tells which belong to the
        // current summary.
        if (Item_Manager* card = item.Get(); card != nullptr && card->gameObject()->activeSelf()) {
            shown.push_back(card);
        }
    }
    return shown;
}
