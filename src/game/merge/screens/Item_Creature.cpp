/*
 * Shows one creature of the bestiary and pays its one-time gem reward. SetInfo copies the
 * creature's data row and draws it, and the later calls work from that copy. Two flags held by the
 * merge rules decide the rest: whether the creature has been found and whether its reward has been
 * taken. A claim sets the second flag, redraws from it, pays the gems and ends with a save. Until
 * SetInfo has received a row, claiming and redrawing the button do nothing.
 */
#include "game/merge/screens/Item_Creature.h"

#include "engine/base/BigInteger.h"
#include "engine/base/Format.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/VsUtility.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/MergeViews.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/LogCashPlaceType.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

#include <string>
#include <vector>

// Only the view references are copied. _info and _hasInfo are left out, so a copy does not take
// over the creature on show and needs its own SetInfo call.
Item_Creature::Item_Creature(const Item_Creature& other)
    : eng::Behaviour(other), img_Icon(other.img_Icon), text_Name(other.text_Name), text_Level(other.text_Level),
      img_RewardIcon(other.img_RewardIcon), text_RewardValue(other.text_RewardValue), btn_Get(other.btn_Get),
      obj_Complete(other.obj_Complete) {}

void Item_Creature::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("text_Name", text_Name);
    f.Field("text_Level", text_Level);
    f.Field("img_RewardIcon", img_RewardIcon);
    f.Field("text_RewardValue", text_RewardValue);
    f.Field("btn_Get", btn_Get);
    f.Field("obj_Complete", obj_Complete);
}

void Item_Creature::Awake() {
    ShopViews::Bind(btn_Get, *this, [this] { OnClick_Get(); });
}

void Item_Creature::SetInfo(const Merge_Item_InfoData* info) {
    // Set before the null test, so a cell reused with null counts as empty. _info still holds the
    // previous row then, which is why the other methods test _hasInfo first.
    _hasInfo = info != nullptr;
    if (info == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    _info = *info;
    // The sprite name comes from data: only the atlas look-up, never a file.
    ShopViews::SetSprite(img_Icon, MergeViews::MergeSprite(_info._icon));
    // A next index of -1 means nothing is left to merge into, so the label reads Lv.MAX whatever
    // the level; otherwise level 3 reads Lv.3.
    ShopViews::SetText(text_Level,
                       _info._merge_next_idx == -1 ? std::string("Lv.MAX") : eng::Format("Lv.{0}", _info._level));
    ShopViews::SetText(text_Name, MergeViews::Loc(_info._name));
    ShopViews::SetSprite(img_RewardIcon,
                         ProjectUtility::GetRewardIcon(ConfigEnums::RewardType::Currency,
                                                       static_cast<int>(ConfigEnums::CurrencyID::Cash)));
    ShopViews::SetText(text_RewardValue,
                       "+" + VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger(_info._find_gem_value), true));
    gameObject()->SetActive(true);
    GameRoot& root = Root();
    const bool found = root.MergeSystem().IsBestiaryData(_info._index);
    if (eng::Image* icon = img_Icon.Get()) {
        // White leaves the sprite's own colours, while black turns an unfound creature into a
        // silhouette. Its name, level and reward are still shown.
        icon->color = found ? eng::Color(1.f, 1.f, 1.f, 1.f) : eng::Color(0.f, 0.f, 0.f, kUnknownAlpha);
    }
    RedrawButton();
}

bool Item_Creature::IsClaimableReward() const {
    GameRoot& root = Root();
    // A hidden cell never counts as claimable, even if its creature's reward is still waiting.
    if (!_hasInfo || !gameObject()->activeSelf()) {
        return false;
    }
    const MergeSystem& rules = root.MergeSystem();
    return rules.IsBestiaryData(_info._index) && !rules.IsBestiaryReward(_info._index);
}

// Gives three states: not found shows a disabled button, found but unpaid an enabled one, and paid
// hides the button and shows obj_Complete instead.
void Item_Creature::RedrawButton() {
    GameRoot& root = Root();
    if (!_hasInfo) {
        return;
    }
    const MergeSystem& rules = root.MergeSystem();
    const bool rewarded = rules.IsBestiaryReward(_info._index);
    ShopViews::SetInteractable(btn_Get, rules.IsBestiaryData(_info._index) && !rewarded);
    ShopViews::SetActive(btn_Get, !rewarded);
    ShopViews::SetActive(obj_Complete, rewarded);
}

void Item_Creature::OnClick_Get() {
    GameRoot& root = Root();
    if (!_hasInfo) {
        return;
    }
    MergeSystem& rules = root.MergeSystem();
    const int idx = _info._index;
    // A second tap, or a creature never made, pays nothing.
    if (rules.IsBestiaryReward(idx) || !rules.IsBestiaryData(idx)) {
        return;
    }
    const int gems = _info._find_gem_value;
    // Read before RedrawButton hides the button, as the gems fly from this point.
    const eng::Vector3 from = ShopViews::PosOf(btn_Get.Get());
    // The mark comes before the redraw, which reads it back to switch to the completed state, and
    // before the payment, so a repeated claim stops at the test above.
    rules.SetBestiaryReward(idx);
    RedrawButton();
    root.UserData().SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(ConfigEnums::CurrencyID::Cash),
                              eng::BigInteger(gems), true);
    ProjectUtility::LogCash(LogCashPlaceType::Get_Merge_Bestiary, gems);
    ProjectUtility::ShowCurrencyEffectUIAni(ConfigEnums::CurrencyID::Cash, eng::BigInteger(gems), from, eng::Vector3(),
                                            kRewardFlightScale);
    std::vector<VsParameter> params = VsAnalyticsProp::GetBaseParam();
    // This is the player's merge level from the rules, not the level of the creature, which idx
    // identifies.
    params.emplace_back("lv", rules.GetMergeLevel());
    params.emplace_back("idx", idx);
    VsAnalyticsProp::AllEvent("m_merge_bestiary", params);
    // The mark and the gems leave together: a one-time reward must not come back after a crash.
    root.UserData().Save(true);
}
