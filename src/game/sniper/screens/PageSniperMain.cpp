/*
 * Runs the sniper lobby page with its three tabs, ticket counter, chapter ladder and entry into
 * battle. OnCreate wires the buttons once, while each showing subscribes to ticket changes, opens
 * the requested tab, redraws the stages and checks the tutorial. Hiding drops the subscriptions
 * again. Tab changes go through SetPage, which keeps curPage, the visible panel and the toggles in
 * step.
 */
#include "game/sniper/screens/PageSniperMain.h"

#include "engine/anim/Animator.h"
#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UITweens.h"
#include "game/battle/screens/Item_Stage.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/GameType.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/PageSniperPass.h"
#include "game/sniper/screens/PopupSniperRecharge.h"
#include "game/sniper/screens/SniperContents_PointUpgrade.h"
#include "game/sniper/screens/SniperContents_Weapon.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/InGameSystem.h"

#include <cstdio>

namespace {

// The result can be null, which OnClick_Enter treats as nothing to start.
InGameSniper* Mode() {
    GameRoot& root = Root();
    return root.InGameSystem().GetInGame<InGameSniper>();
}

// Accepts a reference to a game object or to a component on one. SetActive is called just when the
// state differs, so frequent ticket redraws do not touch objects that are already right.
template <class T>
void ShowObj(const eng::Ref<T>& c, bool show) {
    T* t = c.Get();
    if (t == nullptr) {
        return;
    }
    eng::GameObject* g;
    if constexpr (std::is_same_v<T, eng::GameObject>) {
        g = t;
    } else {
        g = t->gameObject();
    }
    if (g->activeSelf() != show) {
        g->SetActive(show);
    }
}

void Register(eng::GameObject* target, int ident) {
    if (target == nullptr) {
        return;
    }
    // Showing the page repeats this call, so an existing TutorialRegister is reused instead of
    // stacking a second one on the target.
    TutorialRegister* reg = target->GetComponent<TutorialRegister>();
    if (reg == nullptr) {
        reg = target->AddComponent<TutorialRegister>();
    }
    reg->AddData(ident);
}

} // namespace

// Copies the same references that Serialize lists; subscriptions, the current tab, the loaded
// background and the tutorial flag start from their defaults. A new serialized reference has to be
// added in both places.
PageSniperMain::PageSniperMain(const PageSniperMain& other)
    : UIBase(other), text_Chapter(other.text_Chapter), text_ChapterName(other.text_ChapterName),
      btn_Back(other.btn_Back), btn_Pass(other.btn_Pass), obj_Main(other.obj_Main),
      contents_Weapon(other.contents_Weapon), contents_PointUpgrade(other.contents_PointUpgrade),
      list_Toggles(other.list_Toggles), btn_Enter(other.btn_Enter), btn_TicketCharge(other.btn_TicketCharge),
      text_EnterTicket(other.text_EnterTicket), text_TicketCharge(other.text_TicketCharge),
      obj_Ticket_ChargeTime(other.obj_Ticket_ChargeTime), text_Ticket_ChargeTime(other.text_Ticket_ChargeTime),
      img_Stage(other.img_Stage), slider_Stage(other.slider_Stage), img_StageBossIcon(other.img_StageBossIcon),
      list_Stages(other.list_Stages) {}

PageSniperMain::~PageSniperMain() = default;

void PageSniperMain::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Chapter", text_Chapter);
    f.Field("text_ChapterName", text_ChapterName);
    f.Field("btn_Back", btn_Back);
    f.Field("btn_Pass", btn_Pass);
    f.Field("obj_Main", obj_Main);
    f.Field("contents_Weapon", contents_Weapon);
    f.Field("contents_PointUpgrade", contents_PointUpgrade);
    f.Field("list_Toggles", list_Toggles);
    f.Field("btn_Enter", btn_Enter);
    f.Field("btn_TicketCharge", btn_TicketCharge);
    f.Field("text_EnterTicket", text_EnterTicket);
    f.Field("text_TicketCharge", text_TicketCharge);
    f.Field("obj_Ticket_ChargeTime", obj_Ticket_ChargeTime);
    f.Field("text_Ticket_ChargeTime", text_Ticket_ChargeTime);
    f.Field("img_Stage", img_Stage);
    f.Field("slider_Stage", slider_Stage);
    f.Field("img_StageBossIcon", img_StageBossIcon);
    f.Field("list_Stages", list_Stages);
}

void PageSniperMain::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* b = btn_Enter.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Enter(); }));
    }
    if (eng::Button* b = btn_TicketCharge.Get()) {
        // This handler captures nothing from the page, so unlike the Enter and Back handlers it
        // needs no binding to the page's life.
        b->onClick.AddListener([] {
            GameRoot& root = Root();
            root.UISystem().OpenUI<PopupSniperRecharge>();
        });
    }
    if (eng::Button* b = btn_Back.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Back(); }));
    }
    if (eng::Button* b = btn_Pass.Get()) {
        b->onClick.AddListener([] {
            GameRoot& root = Root();
            root.UISystem().OpenUI<PageSniperPass>();
        });
    }
    // A toggle's position in the list is its E_SNIPER_LOBBY value, so the list order must follow
    // the enum.
    for (size_t i = 0; i < list_Toggles.size(); ++i) {
        if (eng::Toggle* toggle = list_Toggles[i].Get()) {
            toggle->onValueChanged.AddListener(eng::BindToLife(*this, [this, i](bool on) {
                // A tab switch also reports the toggle going off, and that event is ignored; so is
                // a press on the tab already open.
                if (on && static_cast<int>(i) != static_cast<int>(curPage)) {
                    SetPage(static_cast<E_SNIPER_LOBBY>(i));
                }
            }));
        }
    }
    GameRoot& root = Root();
    // Paired with RemoveLocalizeRefresh in OnDestroy, so the UI system does not keep a pointer to
    // a destroyed page.
    root.UISystem().AddLocalizeRefresh(this);
}

void PageSniperMain::OnDestroy() {
    compositeDisposable.Clear();
    ReleaseBg();
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
    UIBase::OnDestroy();
}

void PageSniperMain::OnShowBefore() {
    UIBase::OnShowBefore();
    Subscribe();
    // openPage is a one-time request: it is read and put back to MAIN, so the next showing starts
    // on the main tab unless another one is requested.
    const E_SNIPER_LOBBY page = openPage;
    openPage = E_SNIPER_LOBBY::MAIN;
    curPage = page;
    SetPage(page);
    RedrawStages();
    Register(btn_Enter.Get() != nullptr ? btn_Enter->gameObject() : nullptr, kEnterTarget);
    // The second toggle is the weapon tab's tutorial target; the size test keeps a shorter list
    // from being read past its end.
    if (list_Toggles.size() >= 2 && list_Toggles[1].Get() != nullptr) {
        Register(list_Toggles[1]->gameObject(), kWeaponTabTarget);
    }
    CheckTutorial();
}

void PageSniperMain::OnHideBefore() {
    UIBase::OnHideBefore();
    compositeDisposable.Clear();
}

// Clearing first keeps a repeated showing from leaving two sets of handlers. These subscriptions
// drive RedrawTicket, which OnShowBefore does not call itself.
void PageSniperMain::Subscribe() {
    compositeDisposable.Clear();
    GameRoot& root = Root();
    auto redraw = eng::BindToLife(*this, [this] { RedrawTicket(); });
    // Without a current mode just the ticket currency goes unwatched; the recharge timer is still
    // followed.
    if (root.UserData().CurMode != nullptr) {
        root.UserData().CurMode->StageData.SubscribeCurrency(
            ConfigEnums::CurrencyID::Sniper_Enter, [redraw](const eng::BigInteger&) mutable { redraw(); },
            compositeDisposable, false);
    }
    compositeDisposable.Add(
        root.SniperSystem().TicketChargeRemainTime.Subscribe([redraw](const int&) mutable { redraw(); }));
}

// Enter and recharge swap places by ticket count. With 2 of 5 tickets both labels read 2/5 and
// Enter shows; with 0 of 5 the recharge button replaces it. The remaining time is shown in both
// cases, as it hides when the tickets are full.
void PageSniperMain::RedrawTicket() {
    GameRoot& root = Root();
    const SniperSystem& sniper = root.SniperSystem();
    const std::string count =
        std::to_string(sniper.GetTicketCount()) + "/" + std::to_string(sniper.GetTicketMaxCount());
    for (const auto& text : {text_EnterTicket, text_TicketCharge}) {
        if (eng::Text* t = text.Get()) {
            t->SetText(count);
        }
    }
    const bool hasTicket = sniper.GetTicketCount() > 0;
    ShowObj(btn_Enter, hasTicket);
    ShowObj(btn_TicketCharge, !hasTicket);
    ShowObj(obj_Ticket_ChargeTime, !sniper.IsTicketFull());
    if (eng::Text* t = text_Ticket_ChargeTime.Get()) {
        t->SetText(ProjectUtility::GetTimeStringFormattingShort(sniper.TicketChargeRemainTime.Value()));
    }
}

void PageSniperMain::SetPage(E_SNIPER_LOBBY page) {
    curPage = page;
    ShowObj(obj_Main, page == E_SNIPER_LOBBY::MAIN);
    ShowObj(contents_Weapon, page == E_SNIPER_LOBBY::WEAPON);
    ShowObj(contents_PointUpgrade, page == E_SNIPER_LOBBY::UPGRADE);
    // The panel is filled after it has been switched on, and again on each switch to its tab, so
    // it picks up changes made elsewhere in the meantime.
    if (page == E_SNIPER_LOBBY::WEAPON && contents_Weapon.Get() != nullptr) {
        if (auto* panel = contents_Weapon->GetComponent<SniperContents_Weapon>()) {
            panel->SetInfo();
        }
    }
    if (page == E_SNIPER_LOBBY::UPGRADE && contents_PointUpgrade.Get() != nullptr) {
        if (auto* panel = contents_PointUpgrade->GetComponent<SniperContents_PointUpgrade>()) {
            panel->SetInfo();
        }
    }
    // Every toggle present goes back to Normal before the chosen one plays Selected, which saves
    // tracking the tab that was open before.
    for (const auto& toggle : list_Toggles) {
        if (eng::Toggle* t = toggle.Get()) {
            if (auto* animator = t->GetComponent<eng::Animator>()) {
                animator->Play("Normal");
            }
        }
    }
    const auto at = static_cast<size_t>(page);
    if (at < list_Toggles.size() && list_Toggles[at].Get() != nullptr) {
        // Setting the toggle without notice keeps its listener out of a change that SetPage itself
        // is making.
        list_Toggles[at]->SetIsOnWithoutNotify(true);
        if (auto* animator = list_Toggles[at]->GetComponent<eng::Animator>()) {
            animator->Play("Selected");
        }
    }
}

void PageSniperMain::RedrawStages() {
    GameRoot& root = Root();
    const SniperSystem& sniper = root.SniperSystem();
    const int s = sniper.GetStageIdx();
    const int c = sniper.GetChapter();
    constexpr int P = SniperSystem::StagePerChapter;
    if (eng::Text* t = text_Chapter.Get()) {
        t->SetText(ProjectUtility::GetLocalFormat("str_sniper_chapter", c));
    }
    if (eng::Text* t = text_ChapterName.Get()) {
        // Chapter 2 at stage 5 gives 2-5, a space and the text of str_sniper_chapter_2.
        t->SetText(std::to_string(c) + "-" + std::to_string(s) + " " +
                   ProjectUtility::GetLocal("str_sniper_chapter_" + std::to_string(c)));
    }
    LoadChapterBg(sniper.GetBgChapter());
    if (eng::Slider* slider = slider_Stage.Get()) {
        // Maps the first stage to 0 and the last to 1. If a chapter had 10 stages, stage 4 would
        // give 3/9, about 0.33; the casts keep this from being an integer division.
        slider->SetValue(static_cast<float>(s - 1) / static_cast<float>(P - 1));
    }
    for (size_t i = 0; i < list_Stages.size(); ++i) {
        Item_Stage* cell = list_Stages[i].Get();
        if (cell == nullptr) {
            continue;
        }
        const int id = static_cast<int>(i) + 1;
        // The cells stand for stages 1 to P - 1, because the last stage is represented by the boss
        // icon. Cells beyond that are hidden and get no id.
        cell->gameObject()->SetActive(id < P);
        if (id < P) {
            cell->SetId(id, s);
        }
    }
    if (eng::Image* boss = img_StageBossIcon.Get()) {
        // The fade loops without end, so the old one is killed before each redraw; otherwise fades
        // would pile up on the same icon.
        eng::DOTween::Kill(boss);
        if (s < P) {
            // Killing the fade leaves the alpha wherever it was, so it is set back to opaque when
            // the ladder is not at its last stage.
            boss->color.a = 1.f;
        } else {
            eng::DOFade(boss, 0.5f, 0.75f).SetEase(eng::Ease::InOutQuad).SetLoops(-1, eng::LoopType::Yoyo);
        }
    }
}

// Redraws come often, so the chapter already shown returns at once. The number is padded to two
// digits: chapter 3 asks the atlas for Sniper_Bg_Chapter03.
void PageSniperMain::LoadChapterBg(int chapter) {
    if (chapter == loadedBgChapter) {
        return;
    }
    ReleaseBg();
    loadedBgChapter = chapter;
    char name[40];
    std::snprintf(name, sizeof(name), "Sniper_Bg_Chapter%02d", chapter);
    // A missing atlas manager and a missing sprite end the same way: the previous picture stays on
    // the image.
    AtlasManager* atlases = AtlasManager::HasInstance() ? AtlasManager::Instance() : nullptr;
    eng::Sprite* sprite = atlases != nullptr ? atlases->GetSprite(Atlas::Atlas_Sniper, name) : nullptr;
    if (sprite == nullptr) {
        loadedBgChapter = -1; // the next redraw tries again
        return;
    }
    if (eng::Image* image = img_Stage.Get()) {
        image->SetSprite(sprite);
    }
}

void PageSniperMain::ReleaseBg() {
    // The atlas owns the picture; forgetting which chapter is shown is all there is to release.
    ++bgLoad;
}

// The localized chapter lines are built in RedrawStages, and repeating it does not fetch the
// background again while the chapter is unchanged.
void PageSniperMain::RefreshText() {
    RedrawStages();
}

void PageSniperMain::OnClick_Enter() {
    GameRoot& root = Root();
    InGameSniper* mode = Mode();
    if (mode == nullptr) {
        return;
    }
    // One ticket per battle: not while a start is pending or the battle runs, and not for a stage that
    // cannot be won.
    if (!mode->CanEnterBattle()) {
        return;
    }
    // Spending the ticket comes last before the start, so a refused entry costs nothing, and a
    // failed UseTicket starts no battle.
    if (root.SniperSystem().UseTicket()) {
        mode->StartBattle();
    }
}

// Leaves in two steps: from another tab the first press returns to the main tab, and a press there
// goes back to the main game.
void PageSniperMain::OnClick_Back() {
    if (curPage != E_SNIPER_LOBBY::MAIN) {
        SetPage(E_SNIPER_LOBBY::MAIN);
        return;
    }
    GameRoot& root = Root();
    root.ChangeGameType(GameType::Main);
}

// The opening tutorial counts as done on the first showing. The play tutorial is then started, or
// marked as cleared together with the upgrade one when a stage has already been beaten.
void PageSniperMain::CheckTutorial() {
    GameRoot& root = Root();
    TutorialSystem& tutorials = root.TutorialSystem();
    if (!tutorials.IsClearTuto(kTutorialOpen)) {
        tutorials.TutoClear(kTutorialOpen);
    }
    if (tutorials.IsClearTuto(kTutorialPlay)) {
        return;
    }
    if (root.SniperSystem().GetMaxStage() > 0) {
        tutorials.TutoClear(kTutorialPlay);
        tutorials.TutoClear(kTutorialUpgrade);
        return;
    }
    // Showing the page again within the half second must not start a second timer.
    if (tutorialWait) {
        return;
    }
    tutorialWait = true;
    // Once the cover is down and half a second has passed.
    root.WaitTimeAndCallback(0.5f, eng::BindToLife(*this, [this] {
                                 // The flag is released before any test, so a start refused below
                                 // can be tried again on the next showing.
                                 tutorialWait = false;
                                 GameRoot& r = Root();
                                 // Things can change during the wait, so the conditions are tested
                                 // now: the page may be hidden, the tutorial cleared or another
                                 // tab open. With no ticket left the Enter button is hidden, so
                                 // the tutorial does not start then either.
                                 if (!gameObject()->activeInHierarchy() ||
                                     r.TutorialSystem().IsClearTuto(kTutorialPlay) || curPage != E_SNIPER_LOBBY::MAIN ||
                                     r.SniperSystem().GetTicketCount() <= 0) {
                                     return;
                                 }
                                 r.TutorialSystem().StartTutorial(kTutorialPlay);
                             }));
}
