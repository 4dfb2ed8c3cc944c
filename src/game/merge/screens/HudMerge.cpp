/*
 * Runs the overlay of the merge screen: mission panels, reward boxes, the manager key gauge, the
 * finger guide and the buttons that open popups. OnCreate binds the buttons once, OnShowBefore
 * brings the widgets up to date and starts the mission clock, and OnHideAfter stops it. The
 * numbers come from MergeSystem, and the redraw methods copy them into widgets without keeping
 * them. One guide object serves both the tap and the drag finger, and ApplyMergeTutorialGuides
 * decides when this HUD may move it. The tabs and the item panel are left to HUDMergeBottom.
 */
#include "game/merge/screens/HudMerge.h"

#include "engine/anim/Animator.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/data/StageData.h"
#include "game/data/UserDataMode.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/managers/screens/PageManager.h"
#include "game/merge/board/MergeManager.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/HUDMergeBottom.h"
#include "game/merge/screens/Item_MergeMission.h"
#include "game/merge/screens/MergeReward_Gauge.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PageMergeTap.h"
#include "game/merge/screens/PopupAdditionalBox_Purchase.h"
#include "game/merge/screens/PopupMergeBestiary.h"
#include "game/merge/screens/PopupMergeItemShop.h"
#include "game/merge/screens/PopupMergeMissionInfo.h"
#include "game/merge/screens/PopupMergeQuest.h"
#include "game/platform/screens/PopupOption.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/root/TimerSystem.h"
#include "game/shop/screens/HudPackageGroup.h"
#include "game/shop/screens/ShopViews.h"
#include "game/tutorial/rules/TutorialSystem.h"
#include "game/ui_common/EffectSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/screens/HudGoods.h"

#include <algorithm>
#include <string>

namespace {

using Content = ConfigEnums::E_CONTENTS_OPEN;
using MissionType = ConfigEnums::E_MERGE_MISSION_TYPE;
using Category = GameNotificationSystem::NotificationCategory;

// While this tutorial is active, the HUD leaves the finger guide alone and ignores the camp,
// spawner shop and item shop buttons.
constexpr int kTutorialMerge = 2;
constexpr int kTutorialMergeItemShop = 7;
constexpr int kKeyCurrency = 16;
constexpr float kRewardIconScale = 0.6f;

// Shared by both reward boxes. An index of -1 means nothing is waiting and hides the box, and so
// does an index without a table row. The number appears from two up: a count of 1 shows the bare
// icon, a count of 3 adds "3".
void RedrawBox(const eng::Ref<eng::GameObject>& box, const eng::Ref<eng::Image>& icon,
               const eng::Ref<eng::GameObject>& countBox, const eng::Ref<eng::Text>& countText, int idx, int count) {
    const Merge_Item_InfoData* row = idx != -1 ? MergeViews::Row<Merge_Item_InfoData>(idx) : nullptr;
    if (row == nullptr) {
        ShopViews::SetActive(box.Get(), false);
        return;
    }
    ShopViews::SetActive(box.Get(), true);
    ShopViews::SetSprite(icon, MergeViews::MergeSprite(row->_icon));
    ShopViews::SetActive(countBox.Get(), count > 1);
    if (count > 1) {
        ShopViews::SetText(countText, std::to_string(count));
    }
}

} // namespace

// Copies the widget references that Serialize lists and leaves out subscriptions and the guide's
// suppress flag, which belong to one instance. A new serialized field has to be added to both.
HudMerge::HudMerge(const HudMerge& other)
    : UIBase(other), ILocalizeRefresh(other), tr_HudGoods(other.tr_HudGoods), list_HudGoods(other.list_HudGoods),
      mergeReward_Gauge(other.mergeReward_Gauge), hudMergeBottom(other.hudMergeBottom),
      item_Mission(other.item_Mission), item_Mission_Event(other.item_Mission_Event),
      text_ManagerKeyValue(other.text_ManagerKeyValue), img_ManagerKey_Gauge(other.img_ManagerKey_Gauge),
      obj_ManagerKeyEff(other.obj_ManagerKeyEff), obj_ManagerKey_GuideEff(other.obj_ManagerKey_GuideEff),
      obj_Reward(other.obj_Reward), btm_Reward(other.btm_Reward), img_Reward_Icon(other.img_Reward_Icon),
      obj_Reward_Count(other.obj_Reward_Count), text_Reward_Count(other.text_Reward_Count),
      obj_ItemReward(other.obj_ItemReward), btm_ItemReward(other.btm_ItemReward),
      img_ItemReward_Icon(other.img_ItemReward_Icon), obj_ItemReward_Count(other.obj_ItemReward_Count),
      text_ItemReward_Count(other.text_ItemReward_Count), btn_Option(other.btn_Option), btn_ToCamp(other.btn_ToCamp),
      btn_SpawnerShop(other.btn_SpawnerShop), btn_Bestiary(other.btn_Bestiary), btn_Trade(other.btn_Trade),
      btn_ManagerBox(other.btn_ManagerBox), btn_Quest(other.btn_Quest),
      btn_Inventory_Purchase(other.btn_Inventory_Purchase), btn_ItemShop(other.btn_ItemShop),
      obj_BestiaryReddot(other.obj_BestiaryReddot), obj_TutorialGuide(other.obj_TutorialGuide),
      obj_TutorialGuide_Circle(other.obj_TutorialGuide_Circle), anim_TutorialGuide(other.anim_TutorialGuide),
      img_TutorialGuide_DragItem(other.img_TutorialGuide_DragItem), hudPackageGroup(other.hudPackageGroup) {}

void HudMerge::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("tr_HudGoods", tr_HudGoods);
    f.Field("list_HudGoods", list_HudGoods);
    f.Field("mergeReward_Gauge", mergeReward_Gauge);
    f.Field("hudMergeBottom", hudMergeBottom);
    f.Field("item_Mission", item_Mission);
    f.Field("item_Mission_Event", item_Mission_Event);
    f.Field("text_ManagerKeyValue", text_ManagerKeyValue);
    f.Field("img_ManagerKey_Gauge", img_ManagerKey_Gauge);
    f.Field("obj_ManagerKeyEff", obj_ManagerKeyEff);
    f.Field("obj_ManagerKey_GuideEff", obj_ManagerKey_GuideEff);
    f.Field("obj_Reward", obj_Reward);
    f.Field("btm_Reward", btm_Reward);
    f.Field("img_Reward_Icon", img_Reward_Icon);
    f.Field("obj_Reward_Count", obj_Reward_Count);
    f.Field("text_Reward_Count", text_Reward_Count);
    f.Field("obj_ItemReward", obj_ItemReward);
    f.Field("btm_ItemReward", btm_ItemReward);
    f.Field("img_ItemReward_Icon", img_ItemReward_Icon);
    f.Field("obj_ItemReward_Count", obj_ItemReward_Count);
    f.Field("text_ItemReward_Count", text_ItemReward_Count);
    f.Field("btn_Option", btn_Option);
    f.Field("btn_ToCamp", btn_ToCamp);
    f.Field("btn_SpawnerShop", btn_SpawnerShop);
    f.Field("btn_Bestiary", btn_Bestiary);
    f.Field("btn_Trade", btn_Trade);
    f.Field("btn_ManagerBox", btn_ManagerBox);
    f.Field("btn_Quest", btn_Quest);
    f.Field("btn_Inventory_Purchase", btn_Inventory_Purchase);
    f.Field("btn_ItemShop", btn_ItemShop);
    f.Field("obj_BestiaryReddot", obj_BestiaryReddot);
    f.Field("obj_TutorialGuide", obj_TutorialGuide);
    f.Field("obj_TutorialGuide_Circle", obj_TutorialGuide_Circle);
    f.Field("anim_TutorialGuide", anim_TutorialGuide);
    f.Field("img_TutorialGuide_DragItem", img_TutorialGuide_DragItem);
    f.Field("hudPackageGroup", hudPackageGroup);
}

// Does the work needed once per instance, as opposed to OnShowBefore, which repeats on each show.
// Binding the buttons there would add handlers again and again.
void HudMerge::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Option, *this, [this] { OnClick_Option(); });
    ShopViews::Bind(btn_ToCamp, *this, [this] { OnClick_ToCamp(); });
    ShopViews::Bind(btn_SpawnerShop, *this, [this] { OnClick_SpawnerShop(); });
    ShopViews::Bind(btn_ManagerBox, *this, [this] { OnClick_ManagerBox(); });
    ShopViews::Bind(btn_Inventory_Purchase, *this, [this] { OnClick_InventoryPurchase(); });
    ShopViews::Bind(btm_Reward, *this, [this] { OnClick_Reward(); });
    ShopViews::Bind(btm_ItemReward, *this, [this] { OnClick_ItemReward(); });
    ShopViews::Bind(btn_ItemShop, *this, [this] { OnClick_ItemShop(); });
    ShopViews::Bind(btn_Bestiary, *this, [this] { OnClick_Bestiary(); });
    ShopViews::Bind(btn_Trade, *this, [this] { OnClick_Trade(); });
    ShopViews::Bind(btn_Quest, *this, [this] { OnClick_Quest(); });
    Root().UISystem().AddLocalizeRefresh(this);
    ListenToRules();
}

// Cuts the subscriptions before the base class tears down, so no rule change or clock tick reaches
// a half-destroyed HUD.
void HudMerge::OnDestroy() {
    disposable.Dispose();
    rulesWatch_.Clear();
    RemoveMissionTimer();
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance()) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
    UIBase::OnDestroy();
}

// Refreshes whatever may have changed while the HUD was hidden. Widgets are filled first and the
// unlock state follows; the mission clock starts last, when the panels it updates have their data.
void HudMerge::OnShowBefore() {
    UIBase::OnShowBefore();
    if (HUDMergeBottom* bottom = hudMergeBottom.Get()) {
        // Null clears the selection left from the previous visit and hides the item panel.
        bottom->RedrawSelectInfo(nullptr);
    }
    RedrawMissionInfo();
    if (::MergeReward_Gauge* gauge = mergeReward_Gauge.Get()) {
        gauge->Init();
    }
    RedrawReward();
    RedrawItemReward();
    GameRoot& root = Root();
    // Waits for the end of the frame, when the widgets switched on above have been through their
    // layout. The goods row is rebuilt first and the finger placed afterwards, as it takes its
    // position from a laid-out button; the refresh inside RedrawMissionInfo may still have used an
    // older position.
    root.WaitEndFrameCallback(eng::BindToLife(*this, [this] {
        if (eng::RectTransform* goods = tr_HudGoods.Get()) {
            eng::LayoutRebuilder::ForceRebuildLayoutImmediate(goods);
        }
        RefreshAllMergeTutorialGuides();
    }));
    if (HUDMergeBottom* bottom = hudMergeBottom.Get()) {
        bottom->CheckUnlockContents();
    }
    CheckUnlockContents();
    if (HudPackageGroup* group = hudPackageGroup.Get()) {
        group->Init();
    }
    root.GameNotification().UpdateNotification(Category::ManagerKey, -1);
    root.GameNotification().UpdateNotification(Category::Merge_Quest, -1);
    AddMissionTimer();
}

// Switches off effects that would otherwise still be showing at the next show, and stops the clock
// so a hidden HUD does no work each second.
void HudMerge::OnHideAfter() {
    UIBase::OnHideAfter();
    if (Item_MergeMission* mission = item_Mission.Get()) {
        mission->HideCompleteEff();
    }
    if (Item_MergeMission* mission = item_Mission_Event.Get()) {
        mission->HideCompleteEff();
    }
    ShopViews::SetActive(obj_ManagerKeyEff.Get(), false);
    RemoveMissionTimer();
}

// Covers the mission panels only, as the bottom bar registers for language changes on its own.
void HudMerge::RefreshText() {
    RedrawMissionInfo();
}

// ---- queries ----

std::optional<float> HudMerge::GetPackageBottomWorldY() const {
    const HudPackageGroup* group = hudPackageGroup.Get();
    return group != nullptr ? group->GetBottomVisibleWorldY() : std::nullopt;
}

void HudMerge::RefreshPackageGroup() {
    if (HudPackageGroup* group = hudPackageGroup.Get()) {
        group->Init();
    }
}

// Returns the first counter with this currency and skips unset entries. Null means the HUD has no
// counter for it, which the callers answer with another position.
HudGoods* HudMerge::GetHudGoods(ConfigEnums::CurrencyID currencyID) const {
    for (const auto& goods : list_HudGoods) {
        if (goods.Get() != nullptr && goods->currencyID == currencyID) {
            return goods.Get();
        }
    }
    return nullptr;
}

// Falls back to the HUD's own position, so an effect aimed here has a valid point even without the
// icon.
eng::Vector3 HudMerge::GetRewardIconPos() const {
    const eng::Image* icon = img_Reward_Icon.Get();
    return icon != nullptr ? icon->transform()->Position() : transform()->Position();
}

eng::Vector3 HudMerge::GetManagerKeyGaugePos() const {
    const eng::Image* gauge = img_ManagerKey_Gauge.Get();
    return gauge != nullptr ? gauge->transform()->Position() : transform()->Position();
}

// Looks for a target in three steps: the currency's own counter, then the reward gauge for
// currencies without one, then the HUD itself.
eng::Vector3 HudMerge::GetHudGoodsIconPos(ConfigEnums::CurrencyID currency) const {
    if (const HudGoods* goods = GetHudGoods(currency)) {
        return goods->GetIconPos();
    }
    const ::MergeReward_Gauge* gauge = mergeReward_Gauge.Get();
    return gauge != nullptr ? gauge->GetGaugeIconPos() : transform()->Position();
}

// Null when there is no bottom bar or it has no such button; ApplyMergeTutorialGuides then hides
// the finger.
eng::RectTransform* HudMerge::GetSpawnerShopTapRectForGuide() const {
    const HUDMergeBottom* bottom = hudMergeBottom.Get();
    return bottom != nullptr ? bottom->GetTapRect(HUDMergeBottom::E_MERGE_TAP::SPAWNER_SHOP) : nullptr;
}

// Converts a widget's position to screen pixels. A missing widget or one outside a canvas gives
// (0, 0), which looks like a real corner position, so callers that care should check the widget
// first.
eng::Vector2 HudMerge::GetButtonScreenPositionForGuide(const eng::RectTransform* rect) const {
    const eng::Canvas* canvas = rect != nullptr ? rect->gameObject()->GetComponentInParent<eng::Canvas>() : nullptr;
    if (canvas == nullptr) {
        return {0.f, 0.f};
    }
    // The render mode and camera are taken from the root canvas, as nested canvases follow it. In
    // overlay mode world positions already are screen pixels, and the conversion expects a null
    // camera for that.
    const eng::Canvas* top = canvas->rootCanvas();
    const eng::Camera* camera =
        top->EffectiveRenderMode() == eng::RenderMode::ScreenSpaceOverlay ? nullptr : top->worldCamera.Get();
    return eng::RectTransformUtility::WorldToScreenPoint(camera, rect->Position());
}

// ---- redraws ----

void HudMerge::RedrawMissionInfo() {
    GameRoot& root = Root();
    MergeSystem& rules = root.MergeSystem();
    if (rules.GetMergeLevel() <= 1) {
        ShopViews::SetActive(item_Mission, false);
        ShopViews::SetActive(item_Mission_Event, false);
    } else {
        // Each panel opens the info on its own mission type.
        auto click = [this](MissionType type) {
            return eng::BindToLife(
                *this, [this, type](int missionIdx) { OnClick_MissionInfo(missionIdx, static_cast<int>(type)); });
        };
        if (Item_MergeMission* mission = item_Mission.Get()) {
            mission->SetMissionInfo(rules.GetMissionIdx(static_cast<int>(MissionType::NORMAL)),
                                    static_cast<int>(MissionType::NORMAL), click(MissionType::NORMAL));
        }
        if (Item_MergeMission* mission = item_Mission_Event.Get()) {
            mission->SetMissionInfo(rules.GetMissionIdx(static_cast<int>(MissionType::EVENT)),
                                    static_cast<int>(MissionType::EVENT), click(MissionType::EVENT));
        }
    }
    RefreshAllMergeTutorialGuides();
}

// Shows the reward that is next in line according to MergeSystem; RedrawItemReward does the same
// for the separate item rewards.
void HudMerge::RedrawReward() {
    GameRoot& root = Root();
    RedrawBox(obj_Reward, img_Reward_Icon, obj_Reward_Count, text_Reward_Count, root.MergeSystem().GetRewardIdx(),
              root.MergeSystem().GetRewardCount());
}

void HudMerge::RedrawItemReward() {
    GameRoot& root = Root();
    RedrawBox(obj_ItemReward, img_ItemReward_Icon, obj_ItemReward_Count, text_ItemReward_Count,
              root.MergeSystem().GetRewardItemIdx(), root.MergeSystem().GetRewardItemCount());
}

// Shows the number of keys owned as text and the progress to the next key as the gauge. Having
// made 3 of 10 needed merges passes 3 and 10 to Ratio. Without a current mode there is no stage
// data to read, so the widgets keep their last values.
void HudMerge::RedrawManagerBox() {
    GameRoot& root = Root();
    if (root.UserData().CurMode == nullptr) {
        return;
    }
    const eng::BigInteger keys = root.UserData().CurMode->StageData.GetCurrency(kKeyCurrency);
    ShopViews::SetText(text_ManagerKeyValue, VsUtility::CalculateMoneyToStringKMBT(keys, true));
    if (eng::Image* gauge = img_ManagerKey_Gauge.Get()) {
        gauge->SetFillAmount(MergeViews::Ratio(root.MergeSystem().GetManagerKeyMergeCount(),
                                               root.MergeSystem().MergeManagerKeyNeedCount));
    }
}

void HudMerge::ShowManagerKeyEff() {
    if (eng::GameObject* eff = obj_ManagerKeyEff.Get()) {
        // Switching off first restarts the effect: activating an object that is already active
        // changes nothing, so a second key in quick succession would show no effect.
        eff->SetActive(false);
        eff->SetActive(true);
    }
}

void HudMerge::ShowManagerKeyGuideEff(bool isShow) {
    ShopViews::SetActive(obj_ManagerKey_GuideEff.Get(), isShow);
}

void HudMerge::ShowMissionGuideEff(bool isShow) {
    if (Item_MergeMission* mission = item_Mission.Get()) {
        mission->ShowGuideEff(isShow);
    }
}

void HudMerge::ShowMissionCompleteEff() {
    if (Item_MergeMission* mission = item_Mission.Get()) {
        mission->ShowCompleteEff();
    }
}

// Turns a reward amount into the number of flying icons. -1 gives one icon, and other amounts are
// limited to 0 to 5: 3 stays 3, 12 becomes 5, -7 becomes 0. The limit is applied in 64 bits before
// the cast, so a huge amount cannot overflow the int.
int HudMerge::MissionRewardIconCount(int64_t count) {
    return count == -1 ? 1 : static_cast<int>(std::clamp<int64_t>(count, 0, 5));
}

// Lets contract icons fly from the mission button to the contract counter. Without a mission panel
// they start at the HUD's position, and without a counter they end where they began.
void HudMerge::StartMissionRewardEff(int64_t count) {
    GameRoot& root = Root();
    const Item_MergeMission* mission = item_Mission.Get();
    const eng::Vector3 from = mission != nullptr ? mission->GetButtonPos() : transform()->Position();
    const HudGoods* contract = GetHudGoods(ConfigEnums::CurrencyID::Contract);
    const eng::Vector3 to = contract != nullptr ? contract->GetIconPos() : from;
    root.EffectSystem().StartMoveCustomIcon(ProjectUtility::GetCurrencyIcon(ConfigEnums::CurrencyID::Contract), from,
                                            to, MissionRewardIconCount(count), kRewardIconScale, true);
}

void HudMerge::SetActive_InventoryBtn(bool isActive) {
    ShopViews::SetActive(btn_Inventory_Purchase, isActive);
}

// Reads the button's own flag, so it can be true while the HUD itself is hidden.
bool HudMerge::IsInventoryBtnShown() const {
    const eng::Button* button = btn_Inventory_Purchase.Get();
    return button != nullptr && button->gameObject()->activeSelf();
}

// ---- finger guide ----

void HudMerge::ShowTutorialGuide(bool isShow, eng::Vector3 pos) {
    if (eng::Animator* anim = anim_TutorialGuide.Get()) {
        anim->SetEnabled(true);
    }
    ShopViews::SetActive(obj_TutorialGuide_Circle.Get(), true);
    ShopViews::SetActive(img_TutorialGuide_DragItem, false);
    eng::GameObject* guide = obj_TutorialGuide.Get();
    if (guide == nullptr) {
        return;
    }
    guide->SetActive(isShow);
    if (isShow) {
        guide->transform()->SetPosition({pos.x, pos.y, 0.f});
    }
}

// Puts the guide into drag mode, with the given sprite in place of the circle. The animator stays
// off until ShowTutorialGuide turns it on again, so the caller has to move the guide by calling
// this with new positions.
void HudMerge::ShowTutorialGuideDrag(bool isShow, eng::Sprite* sprite, eng::Vector3 pos) {
    if (eng::Animator* anim = anim_TutorialGuide.Get()) {
        anim->SetEnabled(false);
    }
    ShopViews::SetActive(obj_TutorialGuide_Circle.Get(), false);
    ShopViews::SetActive(img_TutorialGuide_DragItem, true);
    ShopViews::SetSprite(img_TutorialGuide_DragItem, sprite);
    eng::GameObject* guide = obj_TutorialGuide.Get();
    if (guide == nullptr) {
        return;
    }
    guide->SetActive(isShow);
    if (isShow) {
        guide->transform()->SetPosition({pos.x, pos.y, 0.f});
    }
}

// The shared guide object alone does not tell the two modes apart, so the circle is tested as
// well; IsTutorialGuideDragShown tests the drag image in the same way.
bool HudMerge::IsTutorialGuideShown() const {
    const eng::GameObject* guide = obj_TutorialGuide.Get();
    const eng::GameObject* circle = obj_TutorialGuide_Circle.Get();
    return guide != nullptr && guide->activeSelf() && circle != nullptr && circle->activeSelf();
}

bool HudMerge::IsTutorialGuideDragShown() const {
    const eng::GameObject* guide = obj_TutorialGuide.Get();
    const eng::Image* drag = img_TutorialGuide_DragItem.Get();
    return guide != nullptr && guide->activeSelf() && drag != nullptr && drag->gameObject()->activeSelf();
}

// Gives the zero vector when there is no guide, and the last position when it is hidden.
eng::Vector3 HudMerge::TutorialGuidePos() const {
    const eng::GameObject* guide = obj_TutorialGuide.Get();
    return guide != nullptr ? guide->transform()->Position() : eng::Vector3{};
}

// Returns the last sprite set even if the drag image is hidden, so pair it with
// IsTutorialGuideDragShown.
eng::Sprite* HudMerge::TutorialGuideDragIcon() const {
    const eng::Image* drag = img_TutorialGuide_DragItem.Get();
    return drag != nullptr ? drag->sprite() : nullptr;
}

bool HudMerge::IsMergeTutorialRunning() const {
    return Root().TutorialSystem().IsActive(kTutorialMerge);
}

// Syncs the tutorial records with the board unconditionally and then places the finger. It suits
// single events such as a show or a closed popup.
void HudMerge::RefreshAllMergeTutorialGuides() {
    GameRoot& root = Root();
    root.MergeSystem().SyncSpawnerShopTutorialRecordsFromBoard();
    ApplyMergeTutorialGuides(root.MergeSystem());
}

// Leaves it to the rules to skip the sync if the board has not changed, which suits frequent calls
// better than RefreshAllMergeTutorialGuides. The finger is placed again in either case.
void HudMerge::UpdateMergeTutorialGuides() {
    GameRoot& root = Root();
    root.MergeSystem().SyncSpawnerShopTutorialRecordsIfBoardChanged();
    ApplyMergeTutorialGuides(root.MergeSystem());
}

// Decides who controls the finger. A running merge tutorial comes first and the board's own
// mission guide second; both cases return without touching the guide, as hiding it would erase
// what they show. After that the HUD points at the spawner shop tab if the rules name a target,
// and otherwise hides the guide.
void HudMerge::ApplyMergeTutorialGuides(MergeSystem& rules) {
    if (IsMergeTutorialRunning()) {
        return;
    }
    if (MergeManager* board = rules.GetMergeManager(); board != nullptr && board->OwnsHudMergeMissionFingerGuide()) {
        return;
    }
    // Filled in by the call below but not needed here, as just the yes or no answer counts.
    // OpenSpawnerShopPage uses the index to point at a row.
    int shopIdx = 0;
    if (!_suppressSpawnerShopHudFingerForPopup && rules.TryGetSpawnerShopTutorialFingerTargetIdx(shopIdx)) {
        if (eng::RectTransform* rect = GetSpawnerShopTapRectForGuide()) {
            ShowTutorialGuide(true, rect->Position());
            return;
        }
    }
    ShopViews::SetActive(obj_TutorialGuide.Get(), false);
}

// Queues the tutorial through UISystem instead of starting it at once, and just while the shop is
// open and the tutorial not yet cleared. The callback captures nothing, so it does not depend on
// this HUD still existing.
void HudMerge::CheckStartItemShopTutorial() {
    GameRoot& root = Root();
    if (!root.ContentsOpenSystem().IsContentsOpen(Content::MERGE_ITEM_SHOP) ||
        root.TutorialSystem().IsClearTuto(kTutorialMergeItemShop)) {
        return;
    }
    root.UISystem().OpenUIReady("Tutorial_MergeItemShop",
                                [] { Root().TutorialSystem().StartTutorial(kTutorialMergeItemShop, {}, false); });
}

// Shows or hides the buttons for three features that open with progress. A feature that is still
// closed gets a subscription that shows its button later, so the player need not leave the screen
// and return.
void HudMerge::CheckUnlockContents() {
    GameRoot& root = Root();
    ContentsOpenSystem& contents = root.ContentsOpenSystem();
    if (contents.IsContentsOpen(Content::MANAGER)) {
        ShopViews::SetActive(btn_ManagerBox, true);
        RedrawManagerBox();
    } else {
        ShopViews::SetActive(btn_ManagerBox, false);
        contents.SubscribeContentsOpen(Content::MANAGER, "Hud_ManagerBox", eng::BindToLife(*this, [this] {
                                           ShopViews::SetActive(btn_ManagerBox, true);
                                           RedrawManagerBox();
                                       }));
    }
    // Tested before the unlock state, because the purchase button has no use once the inventory is
    // bought, even though the feature counts as open.
    if (root.MergeSystem().IsMergeInventoryBuy()) {
        ShopViews::SetActive(btn_Inventory_Purchase, false);
    } else if (contents.IsContentsOpen(Content::MERGE_INVENTORY)) {
        ShopViews::SetActive(btn_Inventory_Purchase, true);
    } else {
        ShopViews::SetActive(btn_Inventory_Purchase, false);
        contents.SubscribeContentsOpen(Content::MERGE_INVENTORY, "Hud_Inventory_Purchase",
                                       eng::BindToLife(*this, [this] { SetActive_InventoryBtn(true); }));
    }
    if (contents.IsContentsOpen(Content::MERGE_ITEM_SHOP)) {
        ShopViews::SetActive(btn_ItemShop, true);
        CheckStartItemShopTutorial();
    } else {
        ShopViews::SetActive(btn_ItemShop, false);
        contents.SubscribeContentsOpen(Content::MERGE_ITEM_SHOP, "Hud_ItemShop",
                                       eng::BindToLife(*this, [this] { ShopViews::SetActive(btn_ItemShop, true); }));
    }
}

// ---- the event mission's clock ----

void HudMerge::AddMissionTimer() {
    RemoveMissionTimer();
    GameRoot& root = Root();
    if (item_Mission_Event.Get() == nullptr) {
        return;
    }
    cb_MissionTimer = root.TimerSystem().OneSecondCall.Subscribe(
        eng::BindToLife(*this, [this](const eng::Unit&) { OnUpdateMissionTimer(); }));
}

void HudMerge::RemoveMissionTimer() {
    cb_MissionTimer.Dispose();
}

// Runs once a second while the HUD is shown. On expiry the panels are filled again from the rules,
// which may name another mission; until then the remaining time is all that changes.
void HudMerge::OnUpdateMissionTimer() {
    Item_MergeMission* mission = item_Mission_Event.Get();
    if (mission == nullptr || !mission->IsShow()) {
        return;
    }
    if (mission->IsTimeOver()) {
        RedrawMissionInfo();
    } else {
        mission->RedrawTimer();
    }
}

// ---- buttons ----

void HudMerge::OnClick_Option() {
    Root().UISystem().OpenUI<PopupOption>();
}

// Ignores clicks during the merge tutorial and while the HUD is closed or already closing, so a
// double click does not leave merge mode twice.
void HudMerge::OnClick_ToCamp() {
    GameRoot& root = Root();
    if (IsMergeTutorialRunning() || !IsOpen() || IsHiding()) {
        return;
    }
    ShowMissionGuideEff(false);
    ShowManagerKeyGuideEff(false);
    if (root.MergeSystem().IsMergeMode.Value()) {
        root.MergeSystem().SetMergeMode(false, true, false);
    }
    // Asked again after SetMergeMode, so Hide is called just if the HUD is still open and not
    // already on its way out.
    if (IsOpen() && !IsHiding()) {
        Hide();
    }
}

void HudMerge::OnClick_SpawnerShop() {
    if (IsMergeTutorialRunning()) {
        return;
    }
    ShowManagerKeyGuideEff(false);
    OpenSpawnerShopPage();
}

// Opens the spawner shop and moves the finger guide from the HUD into the page for as long as it
// is up. The HUD's own button passes no callbacks, while the bottom bar passes a pair to raise and
// reset itself. A given onLoad must choose the page itself, as the SPAWNER default applies only
// without one.
void HudMerge::OpenSpawnerShopPage(std::function<void(PageMergeTap*)> onLoad, std::function<void()> onClose) {
    GameRoot& root = Root();
    int guideRow = 0;
    // Remembers whether a target existed, and its row, at the moment of opening, since the page
    // loads later.
    const bool guide = root.MergeSystem().TryGetSpawnerShopTutorialFingerTargetIdx(guideRow);
    // Has to be set before the refresh, which reads it and then hides the HUD's finger; otherwise
    // the finger would still point at the tab behind the page.
    _suppressSpawnerShopHudFingerForPopup = true;
    RefreshAllMergeTutorialGuides();
    root.UISystem().OpenUI<PageMergeTap>(
        eng::BindToLife(*this,
                        [onLoad = std::move(onLoad), guide, guideRow](PageMergeTap* page) {
                            if (onLoad) {
                                onLoad(page);
                            } else {
                                page->SetOpenPage(PageMergeTap::E_MERGE_PAGE::SPAWNER);
                            }
                            if (!guide) {
                                return;
                            }
                            // The page can be closed within the half second, so the delayed call
                            // checks a Ref instead of holding the plain pointer, and it is linked
                            // to the page's object as well.
                            eng::Ref<PageMergeTap> shown(page);
                            eng::DOTween::DelayedCall(0.5f, [shown, guideRow] {
                                if (PageMergeTap* p = shown.Get()) {
                                    p->SetSpawnerShopTutorialGuide(true, guideRow);
                                }
                            }).SetLink(page->gameObject());
                        }),
        eng::BindToLife(*this, [this, onClose = std::move(onClose)] {
            // Cleared before the refresh, or the finger would stay hidden after closing. The
            // caller's onClose runs last and finds the guide already settled.
            _suppressSpawnerShopHudFingerForPopup = false;
            RefreshAllMergeTutorialGuides();
            if (onClose) {
                onClose();
            }
        }));
}

// The keys shown here may have been spent on the page, so the box is redrawn when it closes.
void HudMerge::OnClick_ManagerBox() {
    GameRoot& root = Root();
    ShowManagerKeyGuideEff(false);
    root.UISystem().OpenUI<PageManager>({}, eng::BindToLife(*this, [this] { RedrawManagerBox(); }));
}

void HudMerge::OnClick_InventoryPurchase() {
    GameRoot& root = Root();
    root.UISystem().OpenUI<PopupAdditionalBox_Purchase>(
        [](PopupAdditionalBox_Purchase* popup) { popup->SetLocation(InAppPurchaseLocation::hud); },
        eng::BindToLife(*this, [this] {
            // Works the state out again on closing: after a purchase the button disappears, and
            // after a cancelled one it stays.
            GameRoot& r = Root();
            SetActive_InventoryBtn(r.ContentsOpenSystem().IsContentsOpen(Content::MERGE_INVENTORY) &&
                                   !r.MergeSystem().IsMergeInventoryBuy());
        }));
}

void HudMerge::OnClick_Reward() {
    GameRoot& root = Root();
    // Board rewards are handed to the board, so without one the click does nothing. Item rewards
    // go straight to MergeSystem and need no board here.
    if (MergeManager* board = root.MergeSystem().GetMergeManager()) {
        board->OnClick_Rewards();
    }
}

void HudMerge::OnClick_ItemReward() {
    Root().MergeSystem().OnClick_ItemRewards();
}

void HudMerge::OnClick_ItemShop() {
    GameRoot& root = Root();
    // The button is hidden while the shop is closed; the test repeats that condition for calls
    // that arrive by another route.
    if (IsMergeTutorialRunning() || !root.ContentsOpenSystem().IsContentsOpen(Content::MERGE_ITEM_SHOP)) {
        return;
    }
    ShowManagerKeyGuideEff(false);
    root.UISystem().OpenUI<PopupMergeItemShop>([](PopupMergeItemShop* popup) { popup->SetInfo(); });
}

// Opens the bestiary on its own, without callbacks, so the bottom bar neither selects its tab nor
// rises over the popup. The trade and quest buttons below work the same way.
void HudMerge::OnClick_Bestiary() {
    ShowManagerKeyGuideEff(false);
    Root().UISystem().OpenUI<PopupMergeBestiary>();
}

void HudMerge::OnClick_Trade() {
    ShowManagerKeyGuideEff(false);
    GameRoot& root = Root();
    root.UISystem().OpenUI<PageMergeTap>(
        [](PageMergeTap* page) { page->SetOpenPage(PageMergeTap::E_MERGE_PAGE::TRADE); });
}

void HudMerge::OnClick_Quest() {
    GameRoot& root = Root();
    // The quests' badge follows what was claimed in the popup.
    root.UISystem().OpenUI<PopupMergeQuest>(
        {}, [] { Root().GameNotification().UpdateNotification(Category::Merge_Quest, -1); });
}

// Opens the details of one mission, with the type supplied by the handler built in
// RedrawMissionInfo.
void HudMerge::OnClick_MissionInfo(int missionIdx, int missionType) {
    GameRoot& root = Root();
    ShowMissionGuideEff(false);
    ShowManagerKeyGuideEff(false);
    root.UISystem().OpenUI<PopupMergeMissionInfo>(
        eng::BindToLife(*this, [this, missionIdx, missionType](PopupMergeMissionInfo* popup) {
            // The record is written once the popup has loaded and not at the click, so the guide
            // counts as seen only if the popup really appeared. The refresh has to follow it, to
            // place the finger by the new record.
            Root().UserData().SetRecordValue(ConfigEnums::RecordKeys::Tutorial_MergeMission_Guide, 1);
            RefreshAllMergeTutorialGuides();
            popup->SetInfo(missionIdx, missionType);
        }));
}
