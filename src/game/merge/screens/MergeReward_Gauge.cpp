/*
 * Draws a level gauge: the level text, the bar, the needed exp and the reward cells spread along
 * it. Init draws once and then subscribes RedrawInfo to the current merge's exp and level, while
 * SetLevelInfo draws one given level as full without subscribing. Both read the level's table row
 * and share the cells, which RewardAt adds by cloning and later levels reuse. The last entry of a
 * row goes to its own cell, and the entries before it are placed at even steps.
 */
#include "game/merge/screens/MergeReward_Gauge.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/MergeData.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsMerge.h"
#include "game/framework/UISystem.h"
#include "game/merge/rules/MergeLookups.h"
#include "game/merge/rules/MergeSystem.h"
#include "game/merge/screens/Item_MergeReward.h"
#include "game/merge/screens/MergeViews.h"
#include "game/merge/screens/PopupMergeReward.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"
#include "game/shop/screens/ShopViews.h"

#include <algorithm>

namespace {

constexpr const char* kLevelText = "{0}<size=15>LV</size>";
constexpr const char* kFinishedLevelText = "{0}\n<size=15>LV</size>";

// Reads past the end as the fallback, so a short list from data gives a default value instead of
// an invalid access.
int At(const std::vector<int>& list, std::size_t i, int fallback = -1) {
    return i < list.size() ? list[i] : fallback;
}

// The reward lists are parallel; a row whose lists differ in length is read to the shortest.
std::size_t Entries(const Merge_LevelData& row) {
    return std::min({row._reward_gauge_value.size(), row._reward_type.size(), row._reward_idx.size()});
}

// Sets the bar without raising its change event, so a redraw is not taken for input by the
// slider's listeners.
void SetSlider(const eng::Ref<eng::Slider>& slider, float value) {
    if (eng::Slider* s = slider.Get()) {
        s->SetValueWithoutNotify(value);
    }
}

} // namespace

void MergeReward_Gauge::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("img_Icon", img_Icon);
    f.Field("btn_Gauge", btn_Gauge);
    f.Field("slider_Gauge", slider_Gauge);
    f.Field("text_Level", text_Level);
    f.Field("parent_ItemRewards", parent_ItemRewards);
    f.Field("item_LastReward", item_LastReward);
    f.Field("list_ItemRewards", list_ItemRewards);
    f.Field("img_GaugeGuide", img_GaugeGuide);
    f.Field("text_NeedExp", text_NeedExp);
}

void MergeReward_Gauge::Awake() {
    ShopViews::Bind(btn_Gauge, *this, [this] { OnClick_Gauge(); });
}

void MergeReward_Gauge::OnDestroy() {
    disposable.Dispose();
    eng::Behaviour::OnDestroy();
}

void MergeReward_Gauge::Init() {
    RedrawInfo();
    // Drops the subscriptions of an earlier Init; without this a second call would redraw twice
    // for each change.
    disposable.Clear();
    MergeData* merge = merge_rules::CurMerge();
    if (merge == nullptr) {
        return;
    }
    // Both deliver their current value at once; skipped, since the gauge was just drawn.
    disposable.Add(merge->Exp.Subscribe(eng::BindToLife(*this, [this](const int&) { RedrawInfo(); }), true));
    disposable.Add(merge->Level.Subscribe(eng::BindToLife(*this, [this](const int&) { RedrawInfo(); }), true));
}

void MergeReward_Gauge::RedrawInfo() {
    GameRoot& root = Root();
    const int level = root.MergeSystem().GetMergeLevel();
    const int exp = root.MergeSystem().GetMergeExp();
    const Merge_LevelData* row = MergeViews::Row<Merge_LevelData>(level);
    // No row means the level lies past the table's end. With a table that ends at 30, level 31
    // shows a full bar, the text for 30 and the rewards of 30.
    if (row == nullptr) {
        SetSlider(slider_Gauge, 1.f);
        ShopViews::SetText(text_Level, eng::Format(kLevelText, level - 1));
        SetRewardItems(level - 1);
        return;
    }
    ShopViews::SetText(text_Level, eng::Format(kLevelText, level));
    // The cells are laid out again only when the level changes, since exp changes far more often
    // and moves just the bar and its text. _level holds the level last laid out on this path.
    if (level != _level) {
        SetRewardItems(-1);
        _level = level;
    }
    const int need = row->_level_up_need_gauge;
    SetSlider(slider_Gauge, MergeViews::Ratio(exp, need));
    if (text_NeedExp.Get() != nullptr) {
        // Exp above the need is shown as the need: 130 of 100 reads "100/100", in line with the
        // bar, which Ratio also stops at full.
        ShopViews::SetText(text_NeedExp, eng::Format("{0}/{1}", std::min(exp, need), need));
    }
}

void MergeReward_Gauge::HideRewards() {
    ShopViews::SetActive(item_LastReward, false);
    for (const auto& reward : list_ItemRewards) {
        ShopViews::SetActive(reward, false);
    }
}

// Returns the cell at i, cloning the last one until the list is long enough: with 2 cells, asking
// for index 4 adds 3. The result is null when there is no cell to clone or the slot itself is
// empty, so callers check it. Clones stay in the list for later levels.
Item_MergeReward* MergeReward_Gauge::RewardAt(int i) {
    while (static_cast<int>(list_ItemRewards.size()) <= i) {
        Item_MergeReward* model = list_ItemRewards.empty() ? nullptr : list_ItemRewards.back().Get();
        if (model == nullptr) {
            return nullptr;
        }
        eng::Transform* parent =
            parent_ItemRewards.Get() != nullptr ? parent_ItemRewards.Get() : model->transform()->Parent();
        eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), parent);
        list_ItemRewards.emplace_back(copy->GetComponent<Item_MergeReward>());
    }
    return list_ItemRewards[static_cast<std::size_t>(i)].Get();
}

// Counts the entries that are not level-up rewards. Callers read entries 0 to count - 1, so the
// row must list these before the level-up reward. With 4 gauge values, one of them for the
// level-up, the result is 3; if the type list holds just 2 entries, it is 2.
int MergeReward_Gauge::GetMiddleRewardCount(const Merge_LevelData& row) {
    int count = 0;
    for (std::size_t i = 0; i < row._reward_gauge_value.size(); ++i) {
        if (!MergeSystem::IsLevelUpReward(row, static_cast<int>(i))) {
            ++count;
        }
    }
    // Never more than the entries the parallel lists really hold.
    return std::min(count, static_cast<int>(Entries(row)));
}

// Splits the bar's width into count + 1 equal steps, which keeps both ends free: a width of 400
// with 3 rewards puts them at 100, 200 and 300. The gauge values do not affect the spacing. Cells
// beyond count are moved too, but HideRewards has already hidden them.
void MergeReward_Gauge::PlaceRewards(int count) {
    const auto* gauge = dynamic_cast<const eng::RectTransform*>(
        slider_Gauge.Get() != nullptr ? slider_Gauge->transform() : transform());
    // Without a slider the gauge's own rectangle gives the width; without any rectangle the width
    // is 0 and the cells all land at 0.
    const float width = gauge != nullptr ? gauge->rect().width : 0.f;
    const float step = width / static_cast<float>(count + 1);
    for (std::size_t p = 0; p < list_ItemRewards.size(); ++p) {
        Item_MergeReward* reward = list_ItemRewards[p].Get();
        if (auto* rect = reward != nullptr ? dynamic_cast<eng::RectTransform*>(reward->transform()) : nullptr) {
            rect->SetAnchoredPosition({step * static_cast<float>(p + 1), 0.f});
        }
    }
}

// Lays out the rewards of a level, where -1 stands for the current one. A level without a row
// returns before anything is hidden, so the previous layout stays.
void MergeReward_Gauge::SetRewardItems(int level) {
    GameRoot& root = Root();
    if (level == -1) {
        level = root.MergeSystem().GetMergeLevel();
    }
    const Merge_LevelData* row = MergeViews::Row<Merge_LevelData>(level);
    if (row == nullptr) {
        return;
    }
    // Hidden first, so cells from a level with more rewards do not stay visible. A drop from 5
    // middle rewards to 3 would otherwise leave two old ones.
    HideRewards();
    const std::size_t entries = Entries(*row);
    // Guards the unsigned entries - 1 below, which would wrap to a huge index for an empty row.
    if (entries > 0) {
        if (Item_MergeReward* last = item_LastReward.Get()) {
            last->SetData(row->_reward_gauge_value[entries - 1], row->_reward_type[entries - 1],
                          row->_reward_idx[entries - 1]);
        }
    }
    const int count = GetMiddleRewardCount(*row);
    if (count <= 0) {
        return;
    }
    for (int i = 0; i < count; ++i) {
        if (Item_MergeReward* reward = RewardAt(i)) {
            const auto e = static_cast<std::size_t>(i);
            reward->SetData(At(row->_reward_gauge_value, e, 0), At(row->_reward_type, e), At(row->_reward_idx, e));
        }
    }
    PlaceRewards(count);
}

// Shows a level as finished whatever the stored exp is: the bar is full and the need stands on
// both sides, such as "100/100". The text and bar are set even when the level has no row.
void MergeReward_Gauge::SetLevelInfo(int level) {
    ShopViews::SetText(text_Level, eng::Format(kFinishedLevelText, level));
    SetSlider(slider_Gauge, 1.f);
    const Merge_LevelData* row = MergeViews::Row<Merge_LevelData>(level);
    if (row == nullptr) {
        return;
    }
    if (text_NeedExp.Get() != nullptr) {
        ShopViews::SetText(text_NeedExp, eng::Format("{0}/{1}", row->_level_up_need_gauge, row->_level_up_need_gauge));
    }
    HideRewards();
    const std::size_t entries = Entries(*row);
    if (entries > 0) {
        if (Item_MergeReward* last = item_LastReward.Get()) {
            // The last cell and the middle cells differ in the final argument: false here, true
            // for those in the loop below.
            last->SetForceInfo(row->_reward_type[entries - 1], row->_reward_idx[entries - 1], false);
        }
    }
    const int count = GetMiddleRewardCount(*row);
    for (int i = 0; i < count; ++i) {
        if (Item_MergeReward* reward = RewardAt(i)) {
            const auto e = static_cast<std::size_t>(i);
            reward->SetForceInfo(At(row->_reward_type, e), At(row->_reward_idx, e), true);
        }
    }
    if (count > 0) {
        PlaceRewards(count);
    }
}

// The fill is written only when showing, so after a hide GaugeGuideFill still returns the last
// one.
void MergeReward_Gauge::ShowGaugeGuide(bool isShow, float fillAmount) {
    eng::Image* guide = img_GaugeGuide.Get();
    if (guide == nullptr) {
        return;
    }
    guide->gameObject()->SetActive(isShow);
    if (isShow) {
        guide->SetFillAmount(fillAmount);
    }
}

bool MergeReward_Gauge::IsGaugeGuideShown() const {
    const eng::Image* guide = img_GaugeGuide.Get();
    return guide != nullptr && guide->gameObject()->activeSelf();
}

float MergeReward_Gauge::GaugeGuideFill() const {
    const eng::Image* guide = img_GaugeGuide.Get();
    return guide != nullptr ? guide->fillAmount() : 1.f;
}

// Falls back to the gauge's own position, so a caller gets a usable point even without an icon.
eng::Vector3 MergeReward_Gauge::GetGaugeIconPos() const {
    const eng::Image* icon = img_Icon.Get();
    return icon != nullptr ? icon->transform()->Position() : transform()->Position();
}

void MergeReward_Gauge::OnClick_Gauge() {
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("btn");
    }
    GameRoot& root = Root();
    MergeData* merge = merge_rules::CurMerge();
    if (merge == nullptr) {
        return;
    }
    const int level = merge->Level.Value();
    const Merge_LevelData* row = MergeViews::Row<Merge_LevelData>(level);
    // A level past the table's end has no rewards left to preview, so a toast replaces the popup.
    if (row == nullptr) {
        ShopViews::Toast(MergeViews::Loc("str_max_level_toast"));
        return;
    }
    std::vector<int> types;
    std::vector<int> idxs;
    MergeSystem::GetLevelUpRewards(*row, types, idxs);
    // The lists and the level are captured by value because this function's locals may be gone
    // when the popup is ready.
    root.UISystem().OpenUI<PopupMergeReward>([types, idxs, level](PopupMergeReward* popup) {
        Root().MergeSystem().NotifyMergeTutorialStep4OnMergeRewardPreviewOpened();
        popup->SetInfo(types, idxs, level, true);
    });
}
