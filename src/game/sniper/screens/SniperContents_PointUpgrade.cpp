/*
 * Runs the node upgrade tab: a recycled list of nodes, a dim layer over the part not yet bought,
 * and a bottom panel for the next purchase. SetInfo builds all three and then subscribes to the
 * currencies, whose changes redraw them in part. Both buy buttons end in AfterUpgrade, which
 * rebinds the slots, scrolls on and redraws. Nodes count from 1 while list lines count from 0, and
 * dic_SlotNodeIdx remembers which node each recycled slot shows at the moment.
 */
#include "game/sniper/screens/SniperContents_PointUpgrade.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/StageData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameIconNames.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/Item_SniperUpgrade.h"
#include "game/ui_common/RecycleScrollRect.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using State = SniperSystem::E_NODE_STATE;

SniperSystem* Sniper() {
    GameRoot& root = Root();
    return &root.SniperSystem();
}

// Gives null for a null object and also for one whose transform is not a RectTransform, so callers
// need a single check.
eng::RectTransform* RectOf(const eng::GameObject* object) {
    return object != nullptr ? dynamic_cast<eng::RectTransform*>(object->transform()) : nullptr;
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) {
        t->SetText(value);
    }
}

} // namespace

// Copies only the references that Serialize also names. Listeners, subscriptions, the slot map and
// the init flags are left out, because they belong to the original's own slots and registrations;
// a copy has to set up its own in Awake and SetInfo.
SniperContents_PointUpgrade::SniperContents_PointUpgrade(const SniperContents_PointUpgrade& other)
    : eng::Behaviour(other), scroll(other.scroll), item_SniperUpgrade(other.item_SniperUpgrade),
      rect_Dim_BG(other.rect_Dim_BG), obj_BottomUpInfo(other.obj_BottomUpInfo), img_Icon(other.img_Icon),
      text_Name(other.text_Name), text_Value_Before(other.text_Value_Before), text_Value_After(other.text_Value_After),
      img_Value_ArrowIcon(other.img_Value_ArrowIcon), btn_Upgrade(other.btn_Upgrade),
      btn_Upgrade_Gem(other.btn_Upgrade_Gem), text_Cost(other.text_Cost), text_Cost_Gem(other.text_Cost_Gem) {}

SniperContents_PointUpgrade::~SniperContents_PointUpgrade() = default;

void SniperContents_PointUpgrade::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("scroll", scroll);
    f.Field("item_SniperUpgrade", item_SniperUpgrade);
    f.Field("rect_Dim_BG", rect_Dim_BG);
    f.Field("obj_BottomUpInfo", obj_BottomUpInfo);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Name", text_Name);
    f.Field("text_Value_Before", text_Value_Before);
    f.Field("text_Value_After", text_Value_After);
    f.Field("img_Value_ArrowIcon", img_Value_ArrowIcon);
    f.Field("btn_Upgrade", btn_Upgrade);
    f.Field("btn_Upgrade_Gem", btn_Upgrade_Gem);
    f.Field("text_Cost", text_Cost);
    f.Field("text_Cost_Gem", text_Cost_Gem);
}

void SniperContents_PointUpgrade::Awake() {
    if (eng::Button* b = btn_Upgrade.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Upgrade(); }));
    }
    if (eng::Button* b = btn_Upgrade_Gem.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_UpgradeGem(); }));
    }
    GameRoot& root = Root();
    root.UISystem().AddLocalizeRefresh(this);
    // Remembers that Awake ran, so OnDestroy removes only a registration that was really made.
    registeredRefresh = true;
}

void SniperContents_PointUpgrade::OnDestroy() {
    compositeDisposable.Clear();
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance(); root != nullptr && registeredRefresh) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
    registeredRefresh = false;
}

void SniperContents_PointUpgrade::SetInfo() {
    // The list comes first, because RedrawDim measures the slot positions that it lays out.
    SetList();
    RedrawDim();
    RedrawBottom();
    Subscribe();
}

void SniperContents_PointUpgrade::SetList() {
    SniperSystem* sniper = Sniper();
    RecycleScrollRect* list = scroll.Get();
    eng::GameObject* slot = item_SniperUpgrade.Get();
    if (sniper == nullptr || list == nullptr || slot == nullptr) {
        return;
    }
    const int count = sniper->GetNodeMaxIdx();
    if (count <= 0) {
        return;
    }
    // Listeners are added on the first pass only; SetInfo may run again, and a second set would
    // bind each slot twice. The template slot is hidden because it serves as the pattern and the
    // measure for the others.
    if (!isInitScroll) {
        isInitScroll = true;
        slot->SetActive(false);
        list->AddListener(eng::BindToLife(*this, [this](int index, eng::GameObject* made) { BindSlot(index, made); }));
        list->onValueChanged.AddListener(eng::BindToLife(*this, [this](eng::Vector2) { RedrawDim(); }));
    }
    // Emptied before SetSlotObject, so that entries which binding adds during that call are kept.
    dic_SlotNodeIdx.clear();
    list->SetSlotObject(slot, count);
    SetFocus(false);
}

void SniperContents_PointUpgrade::BindSlot(int index, eng::GameObject* slot) {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr || slot == nullptr) {
        return;
    }
    const int node = index + 1;
    dic_SlotNodeIdx[slot] = node;
    if (auto* item = slot->GetComponent<Item_SniperUpgrade>()) {
        item->SetInfo(sniper->GetNodeInfo(node), sniper->GetNodeState(node));
    }
    // Scrolling hands an old slot a new node, which can break the drawing order, so it is restored
    // after each bind.
    SortSlots();
}

void SniperContents_PointUpgrade::SortSlots() {
    RecycleScrollRect* list = scroll.Get();
    if (list == nullptr) {
        return;
    }
    // A higher node overlaps the one below it, so it must come later among the siblings.
    std::vector<eng::GameObject*> live;
    int base = -1;
    for (const auto& ref : list->GetSlotList()) {
        eng::GameObject* slot = ref.Get();
        // Hidden slots and slots without a node are left out. This also guarantees that the map
        // lookups in the sort below find an entry and never insert one.
        if (slot == nullptr || !slot->activeSelf() || dic_SlotNodeIdx.count(slot) == 0) {
            continue;
        }
        live.push_back(slot);
        const int sibling = slot->transform()->GetSiblingIndex();
        // The lowest sibling index in use becomes the start, so the slots are reordered from their
        // own first place and objects before it stay put.
        base = base < 0 ? sibling : std::min(base, sibling);
    }
    if (live.size() < 2) {
        return;
    }
    std::stable_sort(live.begin(), live.end(), [this](const eng::GameObject* a, const eng::GameObject* b) {
        return dic_SlotNodeIdx[a] < dic_SlotNodeIdx[b];
    });
    // Places the slots in ascending order: nodes 3, 5 and 4 at siblings 2, 3 and 4 start from base
    // 2, so node 4 moves to 3 and node 5 slips to 4. Slots already in place are not touched.
    for (size_t i = 0; i < live.size(); ++i) {
        const int want = base + static_cast<int>(i);
        if (live[i]->transform()->GetSiblingIndex() != want) {
            live[i]->transform()->SetSiblingIndex(want);
        }
    }
}

// Picks the first line to show so that the next node sits near the middle. With a view of 1000 and
// slots of 200, five fit and half is 2, so node 10 gives 10 - 2 - 1 = 7; the last 1 turns a node
// number into a line. Node 2 would give -1 and is held at 0. Unusable heights count as no half
// view.
int SniperContents_PointUpgrade::FocusIndex(int nextIdx, float viewHeight, float slotHeight) {
    int halfView = 0;
    if (slotHeight > 0.f && std::isfinite(viewHeight) && viewHeight > 0.f) {
        halfView = static_cast<int>(std::floor(viewHeight / slotHeight)) / 2;
    }
    return std::max(0, nextIdx - halfView - 1);
}

void SniperContents_PointUpgrade::SetFocus(bool tween) {
    SniperSystem* sniper = Sniper();
    RecycleScrollRect* list = scroll.Get();
    if (sniper == nullptr || list == nullptr) {
        return;
    }
    // Falls back to the list's own rectangle when it has no viewport. If neither can be measured,
    // the height is 0 and FocusIndex puts the next node first.
    const eng::RectTransform* view =
        list->viewport.Get() != nullptr ? list->viewport.Get() : RectOf(list->gameObject());
    const eng::RectTransform* slot = RectOf(item_SniperUpgrade.Get());
    const float viewHeight = view != nullptr ? view->rect().height : 0.f;
    const float slotHeight = slot != nullptr ? slot->rect().height : 0.f;
    // The list clamps the line to its length, so a focus past the last node still shows the top.
    const int index = list->ClampIndex(FocusIndex(sniper->GetNodeNextIdx(), viewHeight, slotHeight));
    if (tween) {
        list->SetIndexTween(index, kFocusTweenSeconds);
    } else {
        list->SetIndex(index);
    }
}

void SniperContents_PointUpgrade::RedrawDim() {
    SniperSystem* sniper = Sniper();
    eng::RectTransform* dim = rect_Dim_BG.Get();
    RecycleScrollRect* list = scroll.Get();
    if (sniper == nullptr || dim == nullptr) {
        return;
    }
    const auto* parent = dynamic_cast<const eng::RectTransform*>(dim->Parent());
    if (parent == nullptr) {
        return;
    }
    const eng::Rect area = parent->rect();
    // Starts from the full height, which stays when no node is bought or the list cannot be
    // measured.
    float height = area.height;
    const int upgraded = sniper->GetNodeUpgradeIdx();
    const eng::RectTransform* content = list != nullptr ? list->content.Get() : nullptr;
    const eng::RectTransform* slot = RectOf(item_SniperUpgrade.Get());
    if (upgraded > 0 && content != nullptr && slot != nullptr) {
        // As lines count from 0, upgraded - 1 is the last node bought and upgraded is the one
        // after it.
        const float yPrev = list->GetSlotLocalPosition(upgraded - 1).y;
        const float yNext = list->GetSlotLocalPosition(upgraded).y;
        const auto* item = slot->gameObject()->GetComponent<Item_SniperUpgrade>();
        const eng::RectTransform* info = item != nullptr ? item->GetInfoRect() : nullptr;
        const float d = info != nullptr ? info->rect().height : 0.f;
        const float h = slot->rect().height;
        // Halfway between the last node bought and the next one, in the content's space.
        const float y = (yNext - yPrev + d) / 2.f + yPrev - h / 2.f;
        const eng::Vector3 world = content->TransformPoint({0.f, y, 0.f});
        // The list scrolls inside the parent, so the line is carried through world space into the
        // parent's coordinates. The height is then the distance from there to the parent's top
        // edge: with a height of 1000, YMin of -500 and the line at 100, it is 1000 - 500 - 100 =
        // 400.
        const float local = parent->InverseTransformPoint(world).y;
        height = area.height + area.YMin() - local;
    }
    // The finite test must come before the clamp, since clamping does not repair a NaN. The result
    // stays between nothing and the whole parent.
    height = std::clamp(std::isfinite(height) ? height : area.height, 0.f, area.height);
    const eng::Vector2 size = dim->sizeDelta();
    dim->SetSizeDelta({size.x, height});
}

void SniperContents_PointUpgrade::RedrawBottom() {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr) {
        return;
    }
    const bool max = sniper->IsNodeMax();
    // When every node is bought there is no next one, so the panel shows the last node instead.
    const int shown = max ? sniper->GetNodeUpgradeIdx() : sniper->GetNodeNextIdx();
    const Sniper_Node_UpgradeData* info = sniper->GetNodeInfo(shown);
    if (info == nullptr) {
        VsUtility::SetActiveCheck(obj_BottomUpInfo, false);
        return;
    }
    VsUtility::SetActiveCheck(obj_BottomUpInfo, true);
    const auto stat = static_cast<SniperSystem::E_NODE_STAT>(info->_stat_type);
    const std::string statText = std::to_string(info->_stat_type);
    if (eng::Image* icon = img_Icon.Get()) {
        icon->SetSprite(
            ProjectUtility::GetSprite(SpriteName{Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Sniper_Upgrade" + statText}));
    }
    const std::string unit = SniperSystem::GetNodeStatUnit(stat);
    SetText(text_Name, ProjectUtility::GetLocal("str_sniper_node_stat_" + statText));
    SetText(text_Value_Before, SniperSystem::GetNodeStatValueString(sniper->GetNodeStatCurValue(stat)) + unit);
    const State state = sniper->GetNodeState(shown);
    VsUtility::SetActiveCheck(img_Value_ArrowIcon, !max);
    VsUtility::SetActiveCheck(text_Value_After, !max);
    // The two buy buttons exclude each other: LACK shows the gem button, any other state the
    // normal one, and at the maximum both are hidden.
    VsUtility::SetActiveCheck(btn_Upgrade, !max && state != State::LACK);
    VsUtility::SetActiveCheck(btn_Upgrade_Gem, !max && state == State::LACK);
    if (max) {
        return;
    }
    SetText(text_Value_After, SniperSystem::GetNodeStatValueString(sniper->GetNodeStatNextValue(info)) + unit);
    // A negative table cost is shown as 0.
    SetText(text_Cost, std::to_string(std::max(0, info->_cost_value)));
    SetText(text_Cost_Gem, std::to_string(sniper->GetNodeDiaPrice()));
    if (eng::Button* b = btn_Upgrade.Get()) {
        // The normal button can be visible yet not pressable, as only ENABLE allows the purchase.
        b->SetInteractable(state == State::ENABLE);
    }
}

void SniperContents_PointUpgrade::Subscribe() {
    // Ends the subscriptions of an earlier SetInfo, so one currency change does not redraw several
    // times.
    compositeDisposable.Clear();
    GameRoot& root = Root();
    UserDataSystem& data = root.UserData();
    if (data.CurMode != nullptr) {
        data.CurMode->StageData.SubscribeCurrency(ConfigEnums::CurrencyID::Sniper_Point,
                                                  eng::BindToLife(*this,
                                                                  [this](const eng::BigInteger&) {
                                                                      // A change in points can alter the state of any
                                                                      // node, so the visible slots are bound again as well
                                                                      // as the panel. Before the list is built there are
                                                                      // no slots to refresh.
                                                                      if (RecycleScrollRect* list = scroll.Get();
                                                                          list != nullptr && list->IsBuilt()) {
                                                                          list->SlotAllEvent();
                                                                      }
                                                                      RedrawBottom();
                                                                  }),
                                                  compositeDisposable, true);
    }
    // A change in Cash redraws the bottom panel alone.
    compositeDisposable.Add(data.Cash.Subscribe(eng::BindToLife(*this, [this](const int32_t&) { RedrawBottom(); })));
}

void SniperContents_PointUpgrade::OnClick_Upgrade() {
    SniperSystem* sniper = Sniper();
    if (sniper != nullptr && sniper->UpgradeNode()) {
        AfterUpgrade();
    }
}

void SniperContents_PointUpgrade::OnClick_UpgradeGem() {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr) {
        return;
    }
    // A gem purchase that does not go through sends the player to the shop for Cash, and nothing
    // is redrawn.
    if (sniper->UpgradeNodeByGem()) {
        AfterUpgrade();
        return;
    }
    ProjectUtility::CostGoToShop(ConfigEnums::CurrencyID::Cash, true, true);
}

void SniperContents_PointUpgrade::AfterUpgrade() {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("sniper_gun_upgrade");
    }
    RecycleScrollRect* list = scroll.Get();
    // The slots are bound again before the search below, which relies on the map to find the slot
    // of the node just bought.
    if (list != nullptr && list->IsBuilt()) {
        list->SlotAllEvent();
    }
    SetFocus(true);
    RedrawDim();
    RedrawBottom();
    SniperSystem* sniper = Sniper();
    if (list == nullptr || sniper == nullptr) {
        return;
    }
    const int upgraded = sniper->GetNodeUpgradeIdx();
    for (const auto& ref : list->GetSlotList()) {
        eng::GameObject* slot = ref.Get();
        // Slots are matched by node, not by position, because recycled slots stand in no fixed
        // order. If the node has no slot at the moment, no effect plays.
        if (slot != nullptr && NodeOfSlot(slot) == upgraded) {
            if (auto* item = slot->GetComponent<Item_SniperUpgrade>()) {
                item->PlayUpgradeFx();
            }
            break;
        }
    }
}

int SniperContents_PointUpgrade::NodeOfSlot(const eng::GameObject* slot) const {
    const auto found = dic_SlotNodeIdx.find(slot);
    // An unknown slot gives 0, which is no node's number, as nodes start at 1.
    return found != dic_SlotNodeIdx.end() ? found->second : 0;
}
