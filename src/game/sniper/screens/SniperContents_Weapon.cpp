/*
 * Drives a weapon tab with two card lists, RARE and EPIC, and a detail panel for one selected
 * weapon. SetInfo is the entry point: it picks the equipped weapon and its tab, then SetTap leads
 * through Redraw to the cards and the panel. Card taps and button clicks ask SniperSystem to make
 * the change and then redraw from its answers, so nothing shown here is a source of truth. The
 * selected index, the current tab and the pending unlock effect are the state these steps share,
 * and they must be set before Redraw runs. Awake wires the listeners and registers for language
 * refreshes, which OnDestroy undoes.
 */
#include "game/sniper/screens/SniperContents_Weapon.h"

#include "engine/anim/Animator.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameIconNames.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperPassSystem.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/Item_Weapon_Epic.h"
#include "game/sniper/screens/Item_Weapon_Rare.h"
#include "game/sniper/screens/PageSniperPass.h"
#include "game/sniper/screens/PopupPassPurchase.h"
#include "game/sniper/screens/SniperContents_Weapon_Info.h"
#include "game/tutorial/rules/TutorialRegister.h"
#include "game/ui_common/PopupToastmessage.h"

#include <algorithm>

namespace {

using Grade = SniperSystem::E_SNIPER_GRADE;
using Stat = SniperContents_Weapon_Info::E_STAT;
constexpr int kCostCurrency = 1;

SniperSystem* Sniper() {
    GameRoot& root = Root();
    return &root.SniperSystem();
}

// Hides every card, then fills one per weapon in order, copying the first card when the list runs short.
template <class Item, class Fill>
void FillCards(std::vector<eng::Ref<Item>>& cards, const std::vector<const Sniper_InfoData*>& weapons, Fill fill) {
    // Hiding everything first keeps surplus cards out of sight: with 5 cards and 3 weapons, cards
    // 3 and 4 are never shown again below.
    for (const auto& card : cards) {
        VsUtility::SetActiveCheck(card, false);
    }
    for (size_t i = 0; i < weapons.size(); ++i) {
        // Each copy is appended, so cards[i] exists once this block is passed. With 5 cards and 7
        // weapons, i = 5 and i = 6 each add one, and later calls reuse them.
        if (i >= cards.size()) {
            Item* first = cards.empty() ? nullptr : cards.front().Get();
            if (first == nullptr) {
                // With no first card to copy, none of the remaining weapons can get a card either,
                // so the whole fill ends.
                return;
            }
            eng::GameObject* copy = eng::GameObject::Instantiate(first->gameObject(), first->transform()->Parent());
            Item* made = copy != nullptr ? copy->GetComponent<Item>() : nullptr;
            if (made == nullptr) {
                return;
            }
            cards.emplace_back(made);
        }
        Item* card = cards[i].Get();
        // An empty reference still uses up its position: the weapon at that index is not
        // displayed, and the following ones do not shift.
        if (card == nullptr) {
            continue;
        }
        fill(*card, weapons[i]);
        VsUtility::SetActiveCheck(card, true);
    }
}

// Looks the cards up under the holder only when the list came in empty, so a list that was already
// assigned keeps its contents and order. The order matters because FillCards pairs card i with
// weapon i.
template <class Item>
void CollectCards(std::vector<eng::Ref<Item>>& cards, const eng::Ref<eng::GameObject>& holder) {
    if (!cards.empty() || holder.Get() == nullptr) {
        return;
    }
    for (Item* item : holder->GetComponentsInChildren<Item>(true)) {
        cards.emplace_back(item);
    }
}

} // namespace

// Copies only the references that Serialize also handles. Tab, selection, pending effect, sprite
// cache and the ads component start at their defaults, and registeredRefresh starts false because
// the copy itself has not been registered yet. A new serialized reference has to be added both
// here and in Serialize.
SniperContents_Weapon::SniperContents_Weapon(const SniperContents_Weapon& other)
    : eng::Behaviour(other), text_Name(other.text_Name), img_Weapon(other.img_Weapon), btn_Upgrade(other.btn_Upgrade),
      btn_Ads(other.btn_Ads), btn_Gem(other.btn_Gem), text_UpgradePrice(other.text_UpgradePrice),
      text_GemPrice(other.text_GemPrice), text_UnlockDesc(other.text_UnlockDesc),
      list_WeaponGrade(other.list_WeaponGrade), obj_UpgradeEff(other.obj_UpgradeEff), info_Dmg(other.info_Dmg),
      info_ZoomIn(other.info_ZoomIn), info_BulletCount(other.info_BulletCount), info_Hp(other.info_Hp),
      list_Toggles(other.list_Toggles), obj_Weapon_Rare(other.obj_Weapon_Rare), obj_Weapon_Epic(other.obj_Weapon_Epic),
      list_RareItems(other.list_RareItems), list_EpicItems(other.list_EpicItems) {}

SniperContents_Weapon::~SniperContents_Weapon() = default;

void SniperContents_Weapon::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("text_Name", text_Name);
    f.Field("img_Weapon", img_Weapon);
    f.Field("btn_Upgrade", btn_Upgrade);
    f.Field("btn_Ads", btn_Ads);
    f.Field("btn_Gem", btn_Gem);
    f.Field("text_UpgradePrice", text_UpgradePrice);
    f.Field("text_GemPrice", text_GemPrice);
    f.Field("text_UnlockDesc", text_UnlockDesc);
    f.Field("list_WeaponGrade", list_WeaponGrade);
    f.Field("obj_UpgradeEff", obj_UpgradeEff);
    f.Field("info_Dmg", info_Dmg);
    f.Field("info_ZoomIn", info_ZoomIn);
    f.Field("info_BulletCount", info_BulletCount);
    f.Field("info_Hp", info_Hp);
    f.Field("list_Toggles", list_Toggles);
    f.Field("obj_Weapon_Rare", obj_Weapon_Rare);
    f.Field("obj_Weapon_Epic", obj_Weapon_Epic);
    f.Field("list_RareItems", list_RareItems);
    f.Field("list_EpicItems", list_EpicItems);
}

void SniperContents_Weapon::Awake() {
    if (eng::Button* b = btn_Upgrade.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Upgrade(); }));
    }
    if (eng::Button* b = btn_Gem.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Gem(); }));
    }
    if (eng::Button* b = btn_Ads.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Ads(); }));
        buttonAdsTicket = eng::Ref<ButtonAdsTicket>(b->GetComponent<ButtonAdsTicket>());
    }
    for (size_t i = 0; i < list_Toggles.size(); ++i) {
        if (eng::Toggle* toggle = list_Toggles[i].Get()) {
            // The toggle's position in the list is its grade, 0 for RARE and 1 for EPIC, so the
            // order of list_Toggles must follow the enum. The index is captured by value because
            // the loop variable is gone when the callback runs.
            toggle->onValueChanged.AddListener(eng::BindToLife(*this, [this, i](bool on) {
                const auto grade = static_cast<E_WEAPON_GRADE>(i);
                // Switching tabs can also report the toggle that goes off, which is ignored.
                // Turning on the tab already shown is ignored too, so it causes no redraw.
                if (on && grade != curTap) {
                    SetTap(grade, false);
                }
            }));
        }
    }
    CollectCards(list_RareItems, obj_Weapon_Rare);
    CollectCards(list_EpicItems, obj_Weapon_Epic);
    GameRoot& root = Root();
    root.UISystem().AddLocalizeRefresh(this);
    // Remembered so that OnDestroy unregisters only an object whose Awake got this far.
    registeredRefresh = true;
}

void SniperContents_Weapon::OnDestroy() {
    // The root may be gone first when the game shuts down.
    if (GameRoot* root = GameRoot::Instance(); root != nullptr && registeredRefresh) {
        root->UISystem().RemoveLocalizeRefresh(this);
    }
    registeredRefresh = false;
}

void SniperContents_Weapon::OnEnable() {
    // The upgrade tutorial points at the level-up button.
    if (btn_Upgrade.Get() == nullptr) {
        return;
    }
    eng::GameObject* target = btn_Upgrade->gameObject();
    TutorialRegister* reg = target->GetComponent<TutorialRegister>();
    // Enabling can happen many times, so an existing component is reused and at most one is added
    // here.
    if (reg == nullptr) {
        reg = target->AddComponent<TutorialRegister>();
    }
    reg->AddData(kUpgradeTarget);
}

// Resets the selection to the equipped weapon, dropping a locked weapon that was only being
// previewed. If the equipped index has no info, the RARE tab is shown.
void SniperContents_Weapon::SetInfo() {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr) {
        return;
    }
    // Runs before anything is read for display, so a weapon opened by this call already appears
    // open in the lists.
    if (sniper->CheckWeaponPartOpen() > 0) {
        ShowNewWeaponToast();
    }
    curSelectIdx = sniper->GetEquipWeaponIdx();
    const Sniper_InfoData* info = sniper->GetWeaponInfo(curSelectIdx);
    const bool epic = info != nullptr && info->_grade == static_cast<int>(Grade::EPIC);
    SetTap(epic ? E_WEAPON_GRADE::EPIC : E_WEAPON_GRADE::RARE, true);
}

// Changes the visible list but not the selection: after a switch from RARE to EPIC the panel still
// describes the RARE weapon until a card is tapped. The upgrade effect is hidden so it does not
// carry over to the other tab.
void SniperContents_Weapon::SetTap(E_WEAPON_GRADE grade, bool immediate) {
    curTap = grade;
    VsUtility::SetActiveCheck(obj_Weapon_Rare, grade == E_WEAPON_GRADE::RARE);
    VsUtility::SetActiveCheck(obj_Weapon_Epic, grade == E_WEAPON_GRADE::EPIC);
    VsUtility::SetActiveCheck(obj_UpgradeEff, false);
    RedrawToggles(immediate);
    Redraw();
}

void SniperContents_Weapon::RedrawToggles(bool immediate) {
    // Start position within the animation state: 1 jumps straight to its end, 0 plays it from the
    // beginning.
    const float at = immediate ? 1.f : 0.f;
    for (const auto& toggle : list_Toggles) {
        if (eng::Toggle* t = toggle.Get()) {
            if (auto* animator = t->GetComponent<eng::Animator>()) {
                animator->Play("Normal", -1, at);
            }
        }
    }
    const auto index = static_cast<size_t>(curTap);
    if (index < list_Toggles.size()) {
        if (eng::Toggle* t = list_Toggles[index].Get()) {
            // Set without notifying, so the listener added in Awake is not called from inside a
            // tab change.
            t->SetIsOnWithoutNotify(true);
            if (auto* animator = t->GetComponent<eng::Animator>()) {
                animator->Play("Selected", -1, at);
            }
        }
    }
}

void SniperContents_Weapon::Redraw() {
    SetList();
    RedrawDetail();
}

void SniperContents_Weapon::SetList() {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr) {
        return;
    }
    // The fill lambdas below capture this by reference, which holds because FillCards calls them
    // before it returns. They also read info unchecked, so the weapon lists must not contain null
    // entries.
    auto select = eng::BindToLife(*this, [this](int idx) { OnSelectWeapon(idx); });
    if (curTap == E_WEAPON_GRADE::EPIC) {
        FillCards(list_EpicItems, sniper->GetWeaponList(Grade::EPIC),
                  [&](Item_Weapon_Epic& card, const Sniper_InfoData* info) {
                      card.SetInfo(info, info->_idx == curSelectIdx, select);
                  });
        return;
    }
    FillCards(list_RareItems, sniper->GetWeaponList(Grade::RARE),
              [&](Item_Weapon_Rare& card, const Sniper_InfoData* info) {
                  card.SetInfo(info, info->_idx == curSelectIdx, select, info->_idx == openEffectIdx);
              });
    // Cleared once the RARE cards have received it, so the effect is requested for one redraw
    // only. The EPIC branch returns earlier and leaves it pending.
    openEffectIdx = 0;
}

// Fills the panel from the selected index alone, whichever tab is visible. If that index has no
// info, the panel keeps what it showed before.
void SniperContents_Weapon::RedrawDetail() {
    SniperSystem* sniper = Sniper();
    const Sniper_InfoData* info = sniper != nullptr ? sniper->GetWeaponInfo(curSelectIdx) : nullptr;
    if (info == nullptr) {
        return;
    }
    const int idx = curSelectIdx;
    if (eng::Text* t = text_Name.Get()) {
        t->SetText(ProjectUtility::GetLocal(info->_name));
    }
    if (eng::Image* image = img_Weapon.Get()) {
        image->SetSprite(sniper->GetWeaponIcon(idx));
    }

    // A separate flag, not a null test, marks the lookup as done, so a sprite that was not found
    // is not searched for at every redraw.
    if (!levelSpritesRead) {
        levelSpritesRead = true;
        levelOn = ProjectUtility::GetSprite(SpriteName{Atlas::Atlas_UI_Common, "Common_Icon_Level"});
        levelOff = ProjectUtility::GetSprite(SpriteName{Atlas::Atlas_UI_Common, "Common_Icon_Level_Disable"});
    }
    const int maxLevel = sniper->GetWeaponMaxLevel(idx);
    const int level = sniper->GetWeaponLevel(idx);
    for (size_t i = 0; i < list_WeaponGrade.size(); ++i) {
        eng::Image* pip = list_WeaponGrade[i].Get();
        if (pip == nullptr) {
            continue;
        }
        // With a maximum of 5, a level of 3 and 8 pips, pips 0 to 2 are lit, 3 and 4 are unlit,
        // and 5 to 7 are hidden.
        const bool shown = static_cast<int>(i) < maxLevel;
        VsUtility::SetActiveCheck(pip, shown);
        if (shown) {
            pip->SetSprite(static_cast<int>(i) < level ? levelOn : levelOff);
        }
    }

    // Any grade other than EPIC is treated as RARE here, both for the stat rows and for the gem
    // button below.
    const auto grade = info->_grade == static_cast<int>(Grade::EPIC) ? Grade::EPIC : Grade::RARE;
    const std::pair<const eng::Ref<SniperContents_Weapon_Info>*, std::pair<Stat, float>> stats[] = {
        {&info_Dmg, {Stat::DAMAGE, sniper->GetWeaponPower(idx)}},
        {&info_ZoomIn, {Stat::ZOOM_SPEED, sniper->GetWeaponZoomSpeed(idx)}},
        {&info_BulletCount, {Stat::BULLET_COUNT, sniper->GetWeaponBulletCount(idx)}},
        {&info_Hp, {Stat::HP, sniper->GetWeaponHP(idx)}},
    };
    for (const auto& [row, stat] : stats) {
        if (SniperContents_Weapon_Info* r = row->Get()) {
            r->SetInfo(stat.first, stat.second, grade);
        }
    }

    const bool open = sniper->IsWeaponOpen(idx);
    VsUtility::SetActiveCheck(btn_Upgrade, open);
    VsUtility::SetActiveCheck(btn_Ads, false);
    // An open weapon shows only the level-up button, a locked RARE one only the gem button, and a
    // locked EPIC one no button at all.
    VsUtility::SetActiveCheck(btn_Gem, !open && grade != Grade::EPIC);
    if (open) {
        const bool atMax = sniper->IsWeaponMaxLevel(idx);
        const int price = sniper->GetWeaponUpgradePrice(idx);
        if (eng::Text* t = text_UpgradePrice.Get()) {
            t->SetText(atMax ? ProjectUtility::GetLocal("str_max") : std::to_string(price));
        }
        if (eng::Button* b = btn_Upgrade.Get()) {
            // The price is tested as well as the maximum level, so a price of zero or less also
            // disables the button before the cost check is made.
            b->SetInteractable(!atMax && price > 0 &&
                               ProjectUtility::CheckCost(
                                   kCostCurrency, static_cast<int>(ConfigEnums::CurrencyID::Sniper_Upgrade), price));
        }
    } else {
        if (ButtonAdsTicket* ads = buttonAdsTicket.Get()) {
            ads->SetAdsText(std::to_string(SniperSystem::WeaponOpenAdsCount), false);
        }
        if (eng::Button* b = btn_Ads.Get()) {
            b->SetInteractable(false);
        }
        const int gemPrice = sniper->GetWeaponOpenGemPrice(idx);
        if (eng::Text* t = text_GemPrice.Get()) {
            t->SetText(std::to_string(gemPrice));
        }
        if (eng::Button* b = btn_Gem.Get()) {
            // The gem balance is not part of this condition: a player who is short can still
            // click, and OnClick_Gem then leads to the shop.
            b->SetInteractable(gemPrice > 0 && sniper->IsWeaponOpenable(idx));
        }
    }

    // Zero and negative results both mean there is no weapon to name, so the unlock hint stays
    // hidden.
    const int need = std::max(0, sniper->GetWeaponOpenNeedIdx(idx));
    const bool showNeed = !open && need > 0;
    VsUtility::SetActiveCheck(text_UnlockDesc, showNeed);
    if (showNeed) {
        const Sniper_InfoData* needInfo = sniper->GetWeaponInfo(need);
        const std::string needName = needInfo != nullptr ? ProjectUtility::GetLocal(needInfo->_name) : std::string();
        if (eng::Text* t = text_UnlockDesc.Get()) {
            t->SetText(ProjectUtility::GetLocalFormat("str_gun_lv_open", "<color=#AB221B>" + needName + "</color>"));
        }
    }
}

// A tap has three outcomes: a locked pass weapon leads to its offer, an open weapon is selected
// and equipped, and a locked but selectable one is only previewed. The pass test comes first
// because the selectable test could otherwise drop the tap without showing the offer.
void SniperContents_Weapon::OnSelectWeapon(int idx) {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr) {
        return;
    }
    if (SniperSystem::IsWeaponIap(idx) && !sniper->IsWeaponOpen(idx)) {
        OfferPassWeapon(idx);
        return;
    }
    if (!sniper->IsWeaponSelectable(idx)) {
        return;
    }
    curSelectIdx = idx;
    if (sniper->IsWeaponOpen(idx)) {
        sniper->SetEquipWeaponIdx(idx);
    }
    Redraw();
}

void SniperContents_Weapon::OfferPassWeapon(int idx) {
    GameRoot& root = Root();
    if (root.SniperPassSystem().IsTrackOpen(SniperPassSystem::E_PASS_TRACK::VIP)) {
        OpenPassAt(idx);
        return;
    }
    // After the purchase the tab is redrawn and the pass opens at this weapon's step, as it does
    // at once for an owner of the track. The index is captured by value, so a later selection does
    // not change the target.
    auto bought = eng::BindToLife(*this, [this, idx] {
        Redraw();
        OpenPassAt(idx);
    });
    root.UISystem().OpenUI<PopupPassPurchase>(
        [bought](PopupPassPurchase* popup) mutable { popup->SetInfo(SniperPassSystem::E_PASS_TRACK::VIP, bought); });
}

void SniperContents_Weapon::OpenPassAt(int idx) {
    GameRoot& root = Root();
    const int step = root.SniperPassSystem().GetWeaponRewardIdx(idx);
    root.UISystem().OpenUI<PageSniperPass>(
        [step](PageSniperPass* page) {
            // Without a positive step for this weapon, the page keeps its own starting position.
            if (step > 0) {
                page->SetFocusIdx(step);
            }
        },
        eng::BindToLife(*this, [this] { Redraw(); }));
}

void SniperContents_Weapon::OnClick_Upgrade() {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr || !sniper->UpgradeWeapon(curSelectIdx)) {
        return;
    }
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("sniper_gun_upgrade");
    }
    // Checked after the level-up, since the new level may be what opens another weapon. The index
    // is stored before Redraw, because SetList is what hands it to the cards.
    if (const int opened = sniper->CheckWeaponLevelOpen(); opened > 0) {
        openEffectIdx = opened;
        ShowNewWeaponToast();
    }
    Redraw();
    // Switching off and on again restarts the effect when upgrades follow quickly; activating an
    // object that is already active would not.
    VsUtility::SetActiveCheck(obj_UpgradeEff, false);
    VsUtility::SetActiveCheck(obj_UpgradeEff, true);
}

void SniperContents_Weapon::OnClick_Gem() {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr) {
        return;
    }
    const int idx = curSelectIdx;
    // The newly opened weapon is equipped at once, and both the effect index and the equipped
    // weapon are set before the redraw that shows them.
    if (sniper->OpenWeaponByGem(idx)) {
        openEffectIdx = idx;
        sniper->SetEquipWeaponIdx(idx);
        ShowNewWeaponToast();
        Redraw();
        return;
    }
    // A refused purchase leads to the shop only if the weapon may be opened and has a gem price.
    // For any other refusal the click does nothing.
    if (sniper->IsWeaponOpenable(idx) && sniper->GetWeaponOpenGemPrice(idx) > 0) {
        ProjectUtility::CostGoToShop(ConfigEnums::CurrencyID::Cash, true, true);
    }
}

void SniperContents_Weapon::ShowNewWeaponToast() {
    GameRoot& root = Root();
    const std::string text = ProjectUtility::GetLocal("str_gun_new");
    root.UISystem().OpenUI<PopupToastmessage>([text](PopupToastmessage* toast) { toast->Show("", text, 0, 0.f); });
}

// Redraws the panel texts without going through SetInfo, so a language change keeps the current
// selection and tab and opens no weapons.
void SniperContents_Weapon::RefreshText() {
    RedrawDetail();
}
