/*
 * Runs the main HUD: it wires the buttons, shows the content buttons once their content is open,
 * slides the bars, fills the task panel and launches the sniper and seasonal introductions.
 * OnCreate sets up what lasts for the object's life, while OnShowBefore refreshes at each showing,
 * so its subscriptions are keyed and replaced. LateUpdate drives the timed redraws, the screen
 * areas and the tutorial pointer. Sniper and seasonal buttons arrive in two steps:
 * ReadyContentsButton holds an invisible place, then ShowContentsButton fades the button in and
 * checks its tutorial.
 */
#include "game/world/screens/HUDTotal.h"

#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reactive/Observable.h"
#include "engine/render/RenderService.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UITweens.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/screens/HUDBtnAds.h"
#include "game/ads/screens/HUD_Btn_AdSupply.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameType.h"
#include "game/root/HudSystem.h"
#include "game/root/IHud.h"
#include "game/root/Root.h"
#include "game/shop/screens/HudPackageGroup.h"
#include "game/shop/screens/HudPiggyBank.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/tutorial/rules/TutorialIdent.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/TaskMissionSystem.h"
#include "game/world/screens/HudChapterMission.h"
#include "game/world/screens/Item_Task.h"
#include "game/world/stage/PanelHelpers.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN;
using Category = GameNotificationSystem::NotificationCategory;

constexpr int kDungeon = static_cast<int>(FacilitySystem::FacilityType::Dungeon);
constexpr int kTutorialSeasonalOpen = 8;
// The three sniper tutorials are cleared together by CheckSniperOpenTutorial for a player who
// already knows the mode.
constexpr int kTutorialSniperOpen = 11;
constexpr int kTutorialSniperPlay = 12;
constexpr int kTutorialSniperUpgrade = 13;
constexpr int kMergeInventoryOffer = 116;
// Names the buff subscription's group in dic_Disposables, so that OnShowBefore can drop the old
// one before adding a new one.
constexpr const char* kBuffSpeedKey = "Ads_BuffSpeed";
constexpr const char* kRevealTweenId = "Effect";
constexpr float kRevealSeconds = 0.25f;
// The task rows fade in this far apart, the last row first.
constexpr float kTaskRowStagger = 0.1f;
// The bars slide over this long, to these places.
constexpr float kBarSeconds = 0.5f;
constexpr float kBarShownY = 10.f;
constexpr float kBarShownLeftX = 10.f;
constexpr float kBarShownRightX = -10.f;
constexpr float kTopHiddenY = 450.f;
constexpr float kBottomHiddenY = -450.f;
constexpr float kLeftHiddenX = -250.f;
constexpr float kRightHiddenX = 250.f;

// Gives null for an empty reference and for a transform that is not a RectTransform; the slides
// then skip that bar.
eng::RectTransform* RectOf(const eng::Ref<eng::GameObject>& object) {
    return object.Get() != nullptr ? dynamic_cast<eng::RectTransform*>(object->transform()) : nullptr;
}

// Only the target is given, so a slide starts from wherever the bar stands, even halfway through
// another one.
void SlideY(const eng::Ref<eng::GameObject>& bar, float y, eng::Ease ease) {
    if (eng::RectTransform* rect = RectOf(bar)) {
        eng::DOAnchorPosY(rect, y, kBarSeconds).SetEase(ease);
    }
}

void SlideX(const eng::Ref<eng::GameObject>& bar, float x, eng::Ease ease) {
    if (eng::RectTransform* rect = RectOf(bar)) {
        eng::DOAnchorPosX(rect, x, kBarSeconds).SetEase(ease);
    }
}

// Null without an atlas manager; the caller then keeps the picture it has.
eng::Sprite* HudSprite(const char* name) {
    return AtlasManager::HasInstance() ? AtlasManager::Instance()->GetSprite(Atlas::Atlas_UI_HUD, name) : nullptr;
}

// The button's transparency group, when it has one.
eng::CanvasGroup* GroupOf(const eng::Ref<eng::Button>& button) {
    return button.Get() != nullptr ? button->GetComponent<eng::CanvasGroup>() : nullptr;
}

// Registers the button as a tutorial target (unless it is one), highlighting its child "Image" when it
// has one.
void AddContentTarget(const eng::Ref<eng::Button>& button, TutorialIdent ident, bool onImage) {
    eng::Button* b = button.Get();
    // SubscribeButton comes here at every showing, so this test keeps a button from collecting a
    // second register.
    if (b == nullptr || b->GetComponent<TutorialRegister>() != nullptr) {
        return;
    }
    TutorialRegister* target = b->gameObject()->AddComponent<TutorialRegister>();
    target->AddData(static_cast<int>(ident));
    if (onImage) {
        // The first child of that name wins; with none, Target stays as the new component has it.
        for (eng::Transform* child : panel::ChildrenOf(b->transform())) {
            if (child->gameObject()->Name() == "Image") {
                target->Target = child->gameObject();
                break;
            }
        }
    }
}

} // namespace

void HUDTotal::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("obj_BoostEff", obj_BoostEff);
    f.Field("parent_Top", parent_Top);
    f.Field("parent_TopL", parent_TopL);
    f.Field("parent_TopR", parent_TopR);
    f.Field("parent_Bottom", parent_Bottom);
    f.Field("parent_Guide", parent_Guide);
    f.Field("btn_Option", btn_Option);
    f.Field("btn_CrossPromotion", btn_CrossPromotion);
    f.Field("btn_TaskMission", btn_TaskMission);
    f.Field("btn_TaskMissionClose", btn_TaskMissionClose);
    f.Field("btn_Shop", btn_Shop);
    f.Field("btn_Manager", btn_Manager);
    f.Field("btn_Chapter", btn_Chapter);
    f.Field("btn_FollowerNavi", btn_FollowerNavi);
    f.Field("btn_Battle", btn_Battle);
    f.Field("btn_Sniper", btn_Sniper);
    f.Field("btn_Seasonal", btn_Seasonal);
    f.Field("btn_RemoveAds", btn_RemoveAds);
    f.Field("btn_Pack_MergeInven", btn_Pack_MergeInven);
    f.Field("tr_FollowerNavi_Arrow", tr_FollowerNavi_Arrow);
    f.Field("obj_SeasonalTime", obj_SeasonalTime);
    f.Field("text_SeasonalTime", text_SeasonalTime);
    f.Field("list_BtnAds", list_BtnAds);
    f.Field("btn_AdSupply", btn_AdSupply);
    f.Field("hud_ChapterMission", hud_ChapterMission);
    f.Field("hud_PiggyBank", hud_PiggyBank);
    f.Field("obj_TaskMission", obj_TaskMission);
    f.Field("obj_TaskMissionReddot", obj_TaskMissionReddot);
    f.Field("img_TaskMissionIcon", img_TaskMissionIcon);
    f.Field("list_TaskMissionItems", list_TaskMissionItems);
    f.Field("obj_TutorialGuide", obj_TutorialGuide);
    f.Field("hud_PackageGroup", hud_PackageGroup);
}

// ---- creation and showing ----

void HUDTotal::OnCreate() {
    UIBase::OnCreate();
    screenAreas_.SetOwner(gameObject());
    GameRoot& root = Root();
    // Leaving the merge board: the sniper tutorial may be due now, once the board is gone.
    eng::Ref<HUDTotal> self(this);
    mergeWatch_.Add(root.MergeSystem().IsMergeMode.Subscribe(
        [self](const bool& isMerge) {
            HUDTotal* hud = self.Get();
            if (hud == nullptr || isMerge) {
                return;
            }
            // A zero-second timer takes the check out of the merge mode's own notification. It
            // joins the same group as the subscription, so destroying the HUD also drops a check
            // still waiting. The false says this is not the unlock moment, so the tutorial is
            // queued and not started on the spot.
            hud->mergeWatch_.Add(eng::Observable<>::Timer(0.0).Subscribe([self](const int64_t&) {
                if (HUDTotal* shown = self.Get()) {
                    shown->CheckSniperOpenTutorial(false);
                }
            }));
        },
        true));
    ListenToRules();
    panel::Listen(btn_Option, this, &HUDTotal::OnClick_Option);
    panel::Listen(btn_CrossPromotion, this, &HUDTotal::OnClick_CrossPromotion);
    panel::Listen(btn_TaskMission, this, &HUDTotal::OnClick_TaskMission);
    panel::Listen(btn_TaskMissionClose, this, &HUDTotal::OnClick_TaskMissionClose);
    panel::Listen(btn_Shop, this, &HUDTotal::OnClick_Shop);
    panel::Listen(btn_Manager, this, &HUDTotal::OnClick_Manager);
    panel::Listen(btn_Chapter, this, &HUDTotal::OnClick_Chapter);
    panel::Listen(btn_FollowerNavi, this, &HUDTotal::OnClick_FollowerNavi);
    panel::Listen(btn_Battle, this, &HUDTotal::OnClick_Battle);
    panel::Listen(btn_Sniper, this, &HUDTotal::OnClick_Sniper);
    panel::Listen(btn_Seasonal, this, &HUDTotal::OnClick_Seasonal);
    AddContentTarget(btn_Manager, TutorialIdent::HudTotal_ManagerBtn, false);
    panel::Listen(btn_Pack_MergeInven, this, &HUDTotal::OnClick_Pack_MergeInven);
}

void HUDTotal::OnDestroy() {
    // The HUD's own subscriptions end before the base teardown, so no rule reports to an object
    // that is partly taken down.
    mergeWatch_.Clear();
    rulesWatch_.Clear();
    ClearDisposables();
    UIBase::OnDestroy();
}

void HUDTotal::OnShowBefore() {
    UIBase::OnShowBefore();
    GameRoot& root = Root();
    SubscribeButton();
    if (HudChapterMission* missions = hud_ChapterMission.Get()) {
        missions->InitMission();
    }
    // Closing the panel does not refill its rows, so the redraw that follows is needed for the
    // rows and for the red dot on the closed panel's button.
    ShowTaskMission(false);
    RedrawTaskMission(false);
    for (const eng::Ref<HUDBtnAds>& button : list_BtnAds) {
        if (HUDBtnAds* ads = button.Get()) {
            ads->Init();
        }
    }
    if (HUD_Btn_AdSupply* supply = btn_AdSupply.Get()) {
        supply->ResetAdsupply();
        panel::SetActive(supply->gameObject(), false);
    }
    if (HudPackageGroup* packages = hud_PackageGroup.Get()) {
        packages->Init();
    }
    // The group of the previous showing goes first; without this, each showing would leave one
    // more subscription switching the boost effect.
    RemoveDisposables(kBuffSpeedKey);
    eng::Ref<HUDTotal> self(this);
    GetDisposable(kBuffSpeedKey).Add(root.AdsSystem().IsBuffSpeed.Subscribe([self](const bool& running) {
        if (HUDTotal* hud = self.Get()) {
            panel::SetActive(hud->obj_BoostEff, running);
        }
    }));
    GameNotificationSystem& badges = root.GameNotification();
    badges.UpdateNotification(Category::ManagerNew, -1);
    badges.UpdateNotification(Category::ManagerKey, -1);
    panel::SetActive(btn_FollowerNavi, false);
    CheckIOS_IAP_Review_Package();
    // Drawn at once, because the timer in LateUpdate may need up to a full period to get there.
    RedrawSeasonalTime();
}

// Sets the buttons from the present state of the rules. Task, shop, manager and battle get a
// callback that switches them on later; sniper and seasonal get none here, because they arrive
// through the ready and reveal steps.
void HUDTotal::SubscribeButton() {
    GameRoot& root = Root();
    ContentsOpenSystem& contents = root.ContentsOpenSystem();
    eng::Ref<HUDTotal> self(this);
    // A button that shows now, or once its content opens (one callback per key, however often the HUD shows).
    auto byContent = [&](const eng::Ref<eng::Button>& button, Content content, const char* key, auto onUnlock) {
        const bool open = contents.IsContentsOpen(content);
        panel::SetActive(button, open);
        if (!open) {
            // The callback outlives this method, so it takes copies of self and onUnlock; a
            // capture by reference would dangle once SubscribeButton returns.
            contents.SubscribeContentsOpen(content, key, [self, onUnlock] {
                if (HUDTotal* hud = self.Get()) {
                    onUnlock(*hud);
                }
            });
        }
    };
    // Opening during play shows the button and also opens the panel with its row animation;
    // content that was open already shows only the button.
    byContent(btn_TaskMission, Content::TASK_MISSION, "TaskMission", [](HUDTotal& hud) {
        panel::SetActive(hud.btn_TaskMission, true);
        hud.ShowTaskMission(true);
    });
    byContent(btn_Shop, Content::SHOP, "Hud_Shop", [](HUDTotal& hud) { panel::SetActive(hud.btn_Shop, true); });
    byContent(btn_Manager, Content::MANAGER, "Hud_Manager",
              [](HUDTotal& hud) { panel::SetActive(hud.btn_Manager, true); });

    FacilitySystem& facilities = root.FacilitySystem();
    // Battle depends on the Dungeon facility and not on a content flag, so it repeats the show now
    // or later pattern with the facility's own subscription.
    const bool battle = facilities.IsOpenFacility(kDungeon);
    panel::SetActive(btn_Battle, battle);
    if (!battle) {
        facilities.SubscribeFacilityOpen(kDungeon, "Hud_Battle", [self] {
            if (HUDTotal* hud = self.Get()) {
                panel::SetActive(hud->btn_Battle, true);
            }
        });
    }

    if (contents.IsContentsOpen(Content::SNIPER)) {
        // The ready step leaves alpha at 0, so a button shown here without the reveal must get it
        // back, or it would be active but invisible.
        if (eng::CanvasGroup* group = GroupOf(btn_Sniper)) {
            group->alpha = 1.f;
        }
        panel::SetActive(btn_Sniper, true);
    } else {
        panel::SetActive(btn_Sniper, false);
    }
    RegisterContentTargets();
    // Open content is not enough: its unlock must also have been announced, which
    // ShowSeasonalButton records, or the review flag must be set. Open but unannounced, the button
    // is hidden here and left to the reveal.
    const bool seasonal = contents.IsContentsOpen(Content::SEASONAL) &&
                          (contents.IsUnlockNotified(Content::SEASONAL) || root.IsIOS_IAP_Review);
    if (seasonal) {
        if (eng::CanvasGroup* group = GroupOf(btn_Seasonal)) {
            group->alpha = 1.f;
            group->blocksRaycasts = true;
        }
    }
    panel::SetActive(btn_Seasonal, seasonal);
}

void HUDTotal::RegisterContentTargets() {
    AddContentTarget(btn_Seasonal, TutorialIdent::HudTotal_SeasonalBtn, true);
    AddContentTarget(btn_Sniper, TutorialIdent::HudTotal_SniperBtn, true);
}

void HUDTotal::CheckIOS_IAP_Review_Package() {
    GameRoot& root = Root();
    panel::SetActive(btn_Pack_MergeInven, root.IsIOS_IAP_Review && !root.UserData().IsInappBuy(kMergeInventoryOffer));
}

// ---- the bars ----

void HUDTotal::ShowHud(bool isShow, bool isAni, bool onlyAni) {
    if (!isAni) {
        gameObject()->SetActive(isShow);
        return;
    }
    panel::SetActive(parent_Guide, isShow);
    // Running slides are not stopped: a later call starts new ones toward the new places.
    if (isShow) {
        if (!onlyAni) {
            gameObject()->SetActive(true);
        }
        SlideY(parent_Top, kBarShownY, eng::Ease::OutBack);
        SlideY(parent_Bottom, kBarShownY, eng::Ease::OutBack);
        SlideX(parent_TopL, kBarShownLeftX, eng::Ease::OutBack);
        SlideX(parent_TopR, kBarShownRightX, eng::Ease::OutBack);
        return;
    }
    // Each bar moves outward from its shown place: the top from y 10 to 450, the bottom from 10 to
    // -450, the left from x 10 to -250 and the right from -10 to 250.
    SlideY(parent_Top, kTopHiddenY, eng::Ease::InBack);
    SlideY(parent_Bottom, kBottomHiddenY, eng::Ease::InBack);
    SlideX(parent_TopL, kLeftHiddenX, eng::Ease::InBack);
    SlideX(parent_TopR, kRightHiddenX, eng::Ease::InBack);
}

// Switches a bar's object without moving it, so a bar that ShowHud slid out stays out of place
// even when it is activated here.
void HUDTotal::ShowParent(E_PARENT type, bool isShow) {
    switch (type) {
    case E_PARENT::TOP:
        panel::SetActive(parent_Top, isShow);
        break;
    case E_PARENT::BOTTOM:
        panel::SetActive(parent_Bottom, isShow);
        break;
    case E_PARENT::TOP_L:
        panel::SetActive(parent_TopL, isShow);
        break;
    case E_PARENT::TOP_R:
        panel::SetActive(parent_TopR, isShow);
        break;
    }
}

void HUDTotal::ShowTop_LR(bool isShow) {
    panel::SetActive(parent_TopL, isShow);
    panel::SetActive(parent_TopR, isShow);
}

eng::Vector3 HUDTotal::GetHUDWorldPos(ConfigEnums::CurrencyID type) const {
    GameRoot& root = Root();
    // Asks for the currency's HUD in the Common scope; when none is found, the result is the zero
    // vector.
    IHud* hud = root.HudSystem().GetHud(type, E_HudGoodsScope::Common);
    return hud != nullptr ? hud->GetIconPos() : eng::Vector3{};
}

void HUDTotal::ShowTutorialGuide(bool isShow, eng::Vector3 position) {
    eng::GameObject* guide = obj_TutorialGuide.Get();
    if (guide == nullptr) {
        return;
    }
    // A call with a fixed position ends any following. If the old row were kept,
    // FollowTutorialGuide would pull the pointer back to it, or show it again after a hide, on the
    // next frame.
    tutorialGuideRow_ = nullptr;
    panel::SetActive(guide, isShow);
    if (isShow) {
        // Only x and y are taken from the target, and z is set to 0 whatever the target's depth.
        guide->transform()->SetPosition({position.x, position.y, 0.f});
    }
}

void HUDTotal::ShowTutorialGuideOver(eng::Transform* row) {
    if (row == nullptr) {
        ShowTutorialGuide(false, {});
        return;
    }
    // The order matters: ShowTutorialGuide clears the followed row, so the new one has to be
    // stored after it.
    ShowTutorialGuide(true, row->Position());
    tutorialGuideRow_ = row;
}

void HUDTotal::FollowTutorialGuide() {
    eng::GameObject* guide = obj_TutorialGuide.Get();
    // With no row to follow, the pointer is left alone, which keeps a place set through
    // ShowTutorialGuide undisturbed.
    if (guide == nullptr || tutorialGuideRow_.Get() == nullptr) {
        return;
    }
    const eng::Transform* row = tutorialGuideRow_.Get();
    // A pointer over a hidden row points at nothing.
    const bool shown = row->gameObject()->activeInHierarchy();
    panel::SetActive(guide, shown);
    const eng::Vector3 at = row->Position();
    const eng::Vector3 now = guide->transform()->Position();
    // The position is written only when x or y differs, so a resting row causes no transform
    // change each frame. While the row is hidden the move waits, and the pointer catches up in the
    // frame the row shows again.
    if (shown && (now.x != at.x || now.y != at.y)) {
        guide->transform()->SetPosition({at.x, at.y, 0.f});
    }
}

// ---- the task panel ----

bool HUDTotal::IsTaskMissionOpen() const {
    const eng::GameObject* panel = obj_TaskMission.Get();
    // Looks at the panel's own switch and not at its parents, so an open panel still counts as
    // open while the HUD itself is inactive.
    return panel != nullptr && panel->activeSelf();
}

void HUDTotal::ShowTaskMission(bool isShow) {
    if (isShow) {
        // The rows are filled before the panel is activated, so it opens on the current offer.
        RedrawTaskMission(false);
    }
    panel::SetActive(obj_TaskMission, isShow);
    panel::SetActive(btn_TaskMissionClose, isShow);
    if (isShow) {
        const std::size_t n = list_TaskMissionItems.size();
        for (std::size_t i = 0; i < n; ++i) {
            if (Item_Task* row = list_TaskMissionItems[i].Get()) {
                // With three rows the delays are 0.2, 0.1 and 0 seconds, so the last row starts
                // first. The unsigned subtraction cannot wrap, since i stays below n.
                row->ShowAni(static_cast<float>(n - 1 - i) * kTaskRowStagger);
            }
        }
    }
    if (eng::Image* icon = img_TaskMissionIcon.Get()) {
        // When the sprite is not found, the icon keeps its former picture.
        if (eng::Sprite* sprite = HudSprite(isShow ? "HUD_Icon_Close" : "HUD_Icon_Task")) {
            icon->SetSprite(sprite);
        }
    }
}

// With true the rows keep their tasks and refresh only their progress; with false the tasks are
// dealt out to the rows again.
void HUDTotal::RedrawTaskMission(bool isRedrawValue) {
    GameRoot& root = Root();
    if (isRedrawValue) {
        for (const eng::Ref<Item_Task>& row : list_TaskMissionItems) {
            if (Item_Task* item = row.Get()) {
                item->RedrawValue();
            }
        }
    } else {
        // A copy, so the loop keeps its size and entries even if the offer changes while the rows
        // are being filled.
        const std::vector<int> playing = root.TaskMissionSystem().list_PlayMissionIdxs;
        for (std::size_t i = 0; i < list_TaskMissionItems.size(); ++i) {
            Item_Task* item = list_TaskMissionItems[i].Get();
            if (item == nullptr) {
                continue;
            }
            // Rows and offer are matched by position: with three rows and two tasks on offer, rows
            // 0 and 1 get a task and row 2 is reset. Tasks beyond the number of rows are not
            // shown.
            if (i < playing.size()) {
                item->SetInfo(playing[i]);
            } else {
                item->Init();
            }
        }
    }
    // Worked out after either kind of redraw, because progress alone can make a task claimable.
    // One claimable row is enough for the red dot.
    bool claimable = false;
    for (const eng::Ref<Item_Task>& row : list_TaskMissionItems) {
        const Item_Task* item = row.Get();
        claimable = claimable || (item != nullptr && item->IsClaim());
    }
    panel::SetActive(obj_TaskMissionReddot, claimable);
}

void HUDTotal::RedrawBtnAds() {
    for (const eng::Ref<HUDBtnAds>& button : list_BtnAds) {
        if (HUDBtnAds* ads = button.Get()) {
            ads->RedrawTime();
        }
    }
}

void HUDTotal::RefreshPackageGroup() {
    if (HudPackageGroup* packages = hud_PackageGroup.Get()) {
        packages->Init();
    }
}

// ---- the sniper and seasonal buttons ----

void HUDTotal::ReadyContentsButton(ConfigEnums::E_CONTENTS_OPEN content) {
    // Only these two contents have a button that is revealed in steps; others are ignored, here
    // and in ShowContentsButton.
    if (content == Content::SEASONAL) {
        ReadySeasonalButton();
    } else if (content == Content::SNIPER) {
        ReadySniperButton();
    }
}

eng::Vector3 HUDTotal::GetContentsButtonPos(ConfigEnums::E_CONTENTS_OPEN content) const {
    // Any content other than SEASONAL is answered with the sniper button's place, and a missing
    // button with the zero vector.
    const eng::Button* button = content == Content::SEASONAL ? btn_Seasonal.Get() : btn_Sniper.Get();
    return button != nullptr ? button->transform()->Position() : eng::Vector3{};
}

void HUDTotal::ShowContentsButton(ConfigEnums::E_CONTENTS_OPEN content) {
    if (content == Content::SEASONAL) {
        ShowSeasonalButton();
    } else if (content == Content::SNIPER) {
        ShowSniperButton();
    }
}

namespace {

// Holds the button's place invisibly, so its position can be a flight's target.
void Ready(const eng::Ref<eng::Button>& button) {
    eng::Button* b = button.Get();
    if (b == nullptr) {
        return;
    }
    if (eng::CanvasGroup* group = b->GetComponent<eng::CanvasGroup>()) {
        // A fade still running would raise the alpha again after it is set to 0. Reveal sets the
        // group as its tween's target, which is how the fade is found here.
        eng::DOKill(group);
        group->alpha = 0.f;
        // A transparent button would still take presses, so its raycasts are switched off as well.
        group->blocksRaycasts = false;
    }
    panel::SetActive(b->gameObject(), true);
}

// Presses are accepted from the start of the fade and not only at its end. A button without a
// canvas group simply appears.
void Reveal(const eng::Ref<eng::Button>& button) {
    eng::Button* b = button.Get();
    if (b == nullptr) {
        return;
    }
    panel::SetActive(b->gameObject(), true);
    if (eng::CanvasGroup* group = b->GetComponent<eng::CanvasGroup>()) {
        eng::DOKill(group);
        group->blocksRaycasts = true;
        group->alpha = 0.f;
        eng::DOFade(group, 1.f, kRevealSeconds).SetId(kRevealTweenId).SetTarget(group);
    }
}

} // namespace

void HUDTotal::ReadySniperButton() {
    Ready(btn_Sniper);
}

void HUDTotal::ReadySeasonalButton() {
    Ready(btn_Seasonal);
}

void HUDTotal::ShowSniperButton() {
    if (btn_Sniper.Get() == nullptr) {
        return;
    }
    // The reveal comes first, because the tutorial can start at once only if the button is already
    // active in the hierarchy.
    Reveal(btn_Sniper);
    CheckSniperOpenTutorial(true);
}

void HUDTotal::ShowSeasonalButton() {
    GameRoot& root = Root();
    if (btn_Seasonal.Get() == nullptr) {
        return;
    }
    // Recorded before the check below, which queues no tutorial without it. SubscribeButton reads
    // the same flag at the next showing to keep the button visible.
    root.ContentsOpenSystem().SetUnlockNotified(Content::SEASONAL);
    Reveal(btn_Seasonal);
    CheckSeasonalOpenTutorial();
}

bool HUDTotal::IsSniperPlayed() const {
    GameRoot& root = Root();
    return root.SniperSystem().GetMaxStage() > 0;
}

// Serves both the immediate start and the waiting condition, so it reads the live state each time:
// HUD and button visible, main game running and no merge board open.
bool HUDTotal::IsSniperTutorialShowable() const {
    GameRoot& root = Root();
    return gameObject()->activeInHierarchy() && panel::IsActiveInHierarchy(btn_Sniper) &&
           root.CurGameType == GameType::Main && !root.MergeSystem().IsMergeMode.Value();
}

// Decides what becomes of the sniper introduction: nothing while the content is closed or the
// tutorial is cleared, cleared for someone who has played, put off behind the seasonal one,
// started now, or queued until the HUD can show it.
void HUDTotal::CheckSniperOpenTutorial(bool isUnlockMoment) {
    GameRoot& root = Root();
    ContentsOpenSystem& contents = root.ContentsOpenSystem();
    TutorialSystem& tutorials = root.TutorialSystem();
    if (!contents.IsContentsOpen(Content::SNIPER) || tutorials.IsClearTuto(kTutorialSniperOpen)) {
        return;
    }
    if (IsSniperPlayed()) {
        // Someone who has played the mode needs no introduction to it.
        tutorials.TutoClear(kTutorialSniperOpen);
        tutorials.TutoClear(kTutorialSniperPlay);
        tutorials.TutoClear(kTutorialSniperUpgrade);
        return;
    }
    // The seasonal introduction goes first.
    if (contents.IsContentsOpen(Content::SEASONAL) && !tutorials.IsClearTuto(kTutorialSeasonalOpen)) {
        return;
    }
    const UISystem& ui = root.UISystem();
    // An immediate start needs the unlock moment and a free screen: no tutorial running, no popup
    // and no page open. If one of these fails, the tutorial is queued below.
    if (isUnlockMoment && IsSniperTutorialShowable() && !tutorials.IsTuto && ui.GetOpenPopupLastUI() == nullptr &&
        ui.GetOpenPageCount() <= 0) {
        tutorials.StartTutorial(kTutorialSniperOpen, {}, false);
        return;
    }
    eng::Ref<HUDTotal> self(this);
    // The condition is evaluated after this method has returned, when the HUD may be gone; an
    // empty reference then answers no.
    tutorials.StartTutorialReady(kTutorialSniperOpen, [self] {
        const HUDTotal* hud = self.Get();
        return hud != nullptr && hud->IsSniperTutorialShowable();
    });
}

void HUDTotal::CheckSeasonalOpenTutorial() {
    GameRoot& root = Root();
    ContentsOpenSystem& contents = root.ContentsOpenSystem();
    // The announced flag is required too, so the tutorial is not queued for a button that has not
    // been revealed.
    if (!contents.IsContentsOpen(Content::SEASONAL) || !contents.IsUnlockNotified(Content::SEASONAL) ||
        root.TutorialSystem().IsClearTuto(kTutorialSeasonalOpen)) {
        return;
    }
    eng::Ref<HUDTotal> self(this);
    // Asks for less than the sniper's condition: an active HUD is enough, and neither the game
    // type nor the merge board is looked at.
    root.TutorialSystem().StartTutorialReady(kTutorialSeasonalOpen, [self] {
        const HUDTotal* hud = self.Get();
        return hud != nullptr && hud->gameObject()->activeInHierarchy();
    });
}

// ---- the per-frame throttled redraws ----

void HUDTotal::LateUpdate() {
    const float dt = eng::Time::DeltaTime();
    followerNaviTimer += dt;
    seasonalTimer += dt;
    // Both timers restart from 0 and drop what ran over the period, so a redraw can come up to a
    // frame late but does not run twice to catch up.
    if (followerNaviTimer >= kFollowerNaviPeriod) {
        followerNaviTimer = 0.f;
        RedrawFollowerNavi();
    }
    if (seasonalTimer >= kSeasonalTimePeriod) {
        seasonalTimer = 0.f;
        RedrawSeasonalTime();
    }
    // These run every frame, outside the timers, because bars slide and rows move between the
    // timed redraws.
    RefreshScreenAreas();
    FollowTutorialGuide();
}

void HUDTotal::RefreshScreenAreas() {
    // The guide layer is left out: it points into the world.
    screenAreas_.Refresh({parent_Top.Get(), parent_TopL.Get(), parent_TopR.Get(), parent_Bottom.Get()});
}

// ---- subscriptions kept per key ----

eng::CompositeDisposable& HUDTotal::GetDisposable(const std::string& key) {
    // The first request for a key creates an empty group, so callers need no check. The reference
    // must not be kept across RemoveDisposables or ClearDisposables, which destroy the group.
    return dic_Disposables[key];
}

void HUDTotal::RemoveDisposables(const std::string& key) {
    if (auto it = dic_Disposables.find(key); it != dic_Disposables.end()) {
        // The subscriptions end before their group is erased; an unknown key changes nothing.
        it->second.Clear();
        dic_Disposables.erase(it);
    }
}

void HUDTotal::ClearDisposables() {
    for (auto& [key, group] : dic_Disposables) {
        group.Clear();
    }
    dic_Disposables.clear();
}
