/*
 * Pays out the rewards of the stage before the current one again, for free, for an ad or for gems.
 * Each of the three click handlers passes its own checks, records its use in BattleSystem and
 * calls GrantSweep, after which FlyRewards and AfterSweep show the result. Counts, prices and the
 * ad cool-down come from BattleSystem, so a redraw after those records is enough to bring the
 * popup up to date. SweepRow feeds the grant, the cells and the flying icons alike, and all three
 * leave gems out; that filter has to stay the same in each, or the popup would show something
 * other than it pays.
 */
#include "game/battle/screens/PopupBattleSweep.h"

#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsManager.h"
#include "game/framework/Tables.h"
#include "game/managers/screens/ManagerViews.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ItemArticle.h"
#include "game/shop/screens/ItemBannerPackage_Gem.h"

#include <algorithm>

namespace {

using CID = ConfigEnums::CurrencyID;
using RewardType = ConfigEnums::RewardType;

// The sweep repeats the stage before the current one: at stage 12 it reads row 11. At stage 1 it
// asks for row 0, and the callers take a null answer as nothing to sweep.
const Stage_InfoData* SweepRow() {
    GameRoot& root = Root();
    const Tables* tables = Tables::Instance();
    const Table<Stage_InfoData>* rows = tables != nullptr ? tables->GetTable<Stage_InfoData>() : nullptr;
    if (rows == nullptr) {
        return nullptr;
    }
    return rows->GetData(root.BattleSystem().GetStage() - 1);
}

// Entry i of the three lists makes up one reward, so the shortest list sets the count; a longer
// one has its extra entries ignored.
size_t RewardCount(const Stage_InfoData& row) {
    return std::min({row._stage_reward_type.size(), row._stage_reward_idx.size(), row._stage_reward_value.size()});
}

bool IsGem(int type, int idx) {
    return type == static_cast<int>(RewardType::Currency) && idx == static_cast<int>(CID::Cash);
}

void SetShown(eng::GameObject* obj, bool isShow) {
    if (obj != nullptr) {
        obj->SetActive(isShow);
    }
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text.Get() != nullptr) {
        text->SetText(value);
    }
}

} // namespace

// The price climbs with each gem sweep already counted: with a base value of 50, counts of 0, 1
// and 2 give 50, 100 and 150. Read it before AddBattleSweepGemCount when the price of the present
// sweep is meant.
int PopupBattleSweep::GetGemPrice() {
    GameRoot& root = Root();
    const BattleSystem& battles = root.BattleSystem();
    return battles.combat_sweep_gem_value * (battles.GetBattleSweepGemCount() + 1);
}

// Works without a popup, because the ad's answer may call it after the popup has gone. It returns
// false when there is no row, which tells the caller that there is nothing to draw.
bool PopupBattleSweep::GrantSweep(int multiple) {
    GameRoot& root = Root();
    const Stage_InfoData* row = SweepRow();
    if (row == nullptr) {
        eng::Log::Warning("[PopupBattleSweep] no cleared stage to sweep");
        return false;
    }
    for (size_t i = 0; i < RewardCount(*row); ++i) {
        const int type = row->_stage_reward_type[i];
        const int idx = row->_stage_reward_idx[i];
        if (IsGem(type, idx)) {
            continue;
        }
        // The multiple applies to each entry by itself: a value of 200 with a multiple of 3 pays
        // 600. BigInteger does the product, so it cannot overflow an int.
        root.UserData().SetReward(static_cast<RewardType>(type), idx,
                                  eng::BigInteger(row->_stage_reward_value[i]) * eng::BigInteger(multiple), true);
    }
    root.BattleSystem().AddBattleSweepTotalCount();
    return true;
}

void PopupBattleSweep::OnCreate() {
    UIBase::OnCreate();
    ManagerViews::Bind(btn_Free, *this, [this] { OnClick_Free(); });
    ManagerViews::Bind(btn_Ads, *this, [this] { OnClick_Ads(); });
    ManagerViews::Bind(btn_Gem, *this, [this] { OnClick_Gem(); });
    if (btn_Ads.Get() != nullptr) {
        // The ticket face sits on the ad button's own object. It may be missing, in which case
        // RedrawAdsCoolTime still updates the button and the red dot.
        buttonAdsTicket = eng::Ref<ButtonAdsTicket>(btn_Ads->gameObject()->GetComponent<ButtonAdsTicket>());
    }
}

void PopupBattleSweep::OnShowBefore() {
    UIBase::OnShowBefore();
    // Reset before RedrawInfo, whose last step, CheckGemBanner, reads it. A gem sweep therefore
    // holds the banner back only until the popup is next shown.
    isGemReward = false;
    RedrawInfo();
}

// Refreshes the countdown about once a second rather than on each frame. Dropping the remainder
// does no harm to the time shown, because the time left is read afresh from BattleSystem and not
// counted here.
void PopupBattleSweep::Update() {
    timer += eng::Time::DeltaTime();
    if (timer >= 1.f) {
        timer = 0.f;
        RedrawAdsCoolTime();
    }
}

void PopupBattleSweep::RedrawInfo() {
    GameRoot& root = Root();
    const Stage_InfoData* row = SweepRow();
    if (row == nullptr) {
        return;
    }
    const BattleSystem& battles = root.BattleSystem();
    for (const auto& cell : list_Rewards) {
        if (cell.Get() != nullptr) {
            cell->gameObject()->SetActive(false);
        }
    }
    // Counts the cells used, apart from i, so a skipped gem entry leaves no hole: with gems at
    // entry 0, entries 1 and 2 go to cells 0 and 1.
    size_t shown = 0;
    for (size_t i = 0; i < RewardCount(*row); ++i) {
        const int type = row->_stage_reward_type[i];
        const int idx = row->_stage_reward_idx[i];
        if (IsGem(type, idx)) {
            continue;
        }
        // Grows the list by cloning the first cell under the same parent, and keeps the clones for
        // later redraws. Without a first cell there is nothing to copy, and the break prevents an
        // endless loop.
        while (list_Rewards.size() <= shown) {
            ItemArticle* model = list_Rewards.empty() ? nullptr : list_Rewards.front().Get();
            if (model == nullptr) {
                break;
            }
            eng::GameObject* copy = eng::GameObject::Instantiate(model->gameObject(), model->transform()->Parent());
            list_Rewards.emplace_back(copy->GetComponent<ItemArticle>());
        }
        if (shown < list_Rewards.size() && list_Rewards[shown].Get() != nullptr) {
            ItemArticle* cell = list_Rewards[shown].Get();
            cell->SetInfo(type, idx, eng::BigInteger(row->_stage_reward_value[i]));
            cell->gameObject()->SetActive(true);
        }
        ++shown;
    }
    SetText(text_Gem_Value, std::to_string(GetGemPrice()));
    SetText(text_Gem_Title,
            ProjectUtility::GetLocalFormat("str_ad_multiply_reward", battles.combat_sweep_gem_multiple_value));
    // The ad and free titles say 1 because their handlers call GrantSweep(1); the number here and
    // the one there belong together.
    SetText(text_Ads_Title, ProjectUtility::GetLocalFormat("str_ad_multiply_reward", 1));
    SetText(text_Free_Title, ProjectUtility::GetLocalFormat("str_ad_multiply_reward", 1));
    SetShown(btn_Free.Get() != nullptr ? btn_Free->gameObject() : nullptr, battles.IsBattleSweepFree());
    if (eng::Button* ads = btn_Ads.Get()) {
        ads->gameObject()->SetActive(true);
        ads->SetInteractable(battles.IsBattleSweepAds());
    }
    SetShown(btn_Gem.Get() != nullptr ? btn_Gem->gameObject() : nullptr, true);
    RedrawAdsCoolTime();
    CheckGemBanner();
}

// Called by RedrawInfo and by Update's tick, so the button opens by itself when the cool-down
// ends, without a full redraw.
void PopupBattleSweep::RedrawAdsCoolTime() {
    GameRoot& root = Root();
    const BattleSystem& battles = root.BattleSystem();
    const bool allowed = battles.IsBattleSweepAds();
    SetShown(obj_Ads_Reddot.Get(), allowed);
    if (eng::Button* ads = btn_Ads.Get()) {
        ads->SetInteractable(allowed);
    }
    ButtonAdsTicket* face = buttonAdsTicket.Get();
    if (face == nullptr) {
        return;
    }
    if (allowed) {
        face->SetAdsText({}, false);
    } else {
        face->SetAdsText(
            ProjectUtility::GetTimeStringFormattingShort(static_cast<int>(battles.GetBattleSweepRemainAdTime())), true);
    }
}

void PopupBattleSweep::CheckGemBanner() {
    ItemBannerPackage_Gem* banner = item_Banner_Gem.Get();
    GameRoot& root = Root();
    if (banner == nullptr) {
        return;
    }
    const int price = GetGemPrice();
    const int gems = root.UserData().Cash.Value();
    // The pack is chosen by the shortfall, not by the whole price: with a price of 150 and 40 gems
    // in hand, it looks for one to cover 110. With enough gems, no fitting pack or a gem sweep
    // already made in this showing, the banner is hidden.
    if (!isGemReward && gems < price) {
        const int pack = ProjectUtility::FindGemShopIdx(price - gems);
        if (pack > 0) {
            eng::Ref<PopupBattleSweep> self(this);
            // The check runs again from the banner's callback, so an offer no longer needed is put
            // away. The Ref covers a popup that has closed by then.
            banner->SetInfo(pack, [self](const Shop_InfoData*) {
                if (PopupBattleSweep* popup = self.Get()) {
                    popup->CheckGemBanner();
                }
            });
            return;
        }
    }
    banner->gameObject()->SetActive(false);
}

void PopupBattleSweep::FlyRewards(int multiple) {
    const Stage_InfoData* row = SweepRow();
    if (row == nullptr) {
        return;
    }
    const eng::Vector3 from = transform()->Position();
    for (size_t i = 0; i < RewardCount(*row); ++i) {
        const int type = row->_stage_reward_type[i];
        const int idx = row->_stage_reward_idx[i];
        if (type != static_cast<int>(RewardType::Currency) || IsGem(type, idx)) {
            continue;
        }
        // The target is a random spot up to 150 to either side and 70 to 130 lower in y: from
        // (400, 300), x falls between 250 and 550 and y between 170 and 230.
        const eng::Vector3 to{from.x + eng::Random::Range(-150.f, 150.f), from.y + eng::Random::Range(-130.f, -70.f),
                              from.z};
        // The 0.2 step follows the row index, so skipped entries count too: currencies at entries
        // 0 and 2 pass 0 and 0.4.
        ProjectUtility::ShowCurrencyEffectUIAni(
            static_cast<CID>(idx), eng::BigInteger(row->_stage_reward_value[i]) * eng::BigInteger(multiple), from, to,
            0.85f, static_cast<float>(i) * 0.2f, true);
    }
}

void PopupBattleSweep::AfterSweep() {
    RedrawInfo();
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("merge_quest_complete");
    }
}

void PopupBattleSweep::OnClick_Free() {
    GameRoot& root = Root();
    BattleSystem& battles = root.BattleSystem();
    // Checked again here and not left to the button being hidden. With a limit of 2, counts of 0
    // and 1 go through and 2 stops.
    if (battles.GetBattleSweepFreeCount() >= battles.combat_sweep_free_count) {
        return;
    }
    battles.AddBattleSweepFreeCount();
    if (GrantSweep(1)) {
        FlyRewards(1);
        AfterSweep();
    }
}

void PopupBattleSweep::OnClick_Ads() {
    GameRoot& root = Root();
    VsAdxProp* ads = VsAdxProp::Current();
    if (ads == nullptr || isAdPending || root.BattleSystem().GetBattleSweepRemainAdTime() > 0) {
        return;
    }
    // Blocks a second request while the first is unanswered; the callback clears it on success and
    // on failure alike.
    isAdPending = true;
    eng::Ref<PopupBattleSweep> self(this);
    // The grant and the cool-down never hang on the popup; only the drawing does.
    ads->ShowRewardAD(VsAdxProp::AdRewardType::Battle_Sweep, [self](bool success) {
        PopupBattleSweep* popup = self.Get();
        if (popup != nullptr) {
            popup->isAdPending = false;
        }
        // The answer may outlive the popup, but a paid answer only comes under a running root.
        if (!success) {
            return;
        }
        BattleSystem& battles = Root().BattleSystem();
        // The count and the cool-down are recorded before AfterSweep, so its redraw already shows
        // the ad button closed and the time running.
        battles.AddBattleSweepAdCount();
        battles.SetBattleSweepAdCoolTime();
        const bool granted = GrantSweep(1);
        if (popup != nullptr && granted) {
            popup->FlyRewards(1);
            popup->AfterSweep();
        }
    });
}

void PopupBattleSweep::OnClick_Gem() {
    GameRoot& root = Root();
    // Looked up before the payment, so no gems are taken when there is no row to pay from.
    if (SweepRow() == nullptr) {
        return;
    }
    const int price = GetGemPrice();
    if (!ProjectUtility::CheckCost(1, static_cast<int>(CID::Cash), eng::BigInteger(price))) {
        ProjectUtility::CostGoToShop(CID::Cash, true, false);
        return;
    }
    root.UserData().SetReward(RewardType::Currency, static_cast<int>(CID::Cash), eng::BigInteger(-price), true);
    ProjectUtility::LogCash(LogCashPlaceType::Use_Combat_Sweep_Gem, price);
    // Counted after the price was taken and before the redraw: with a base value of 50, the first
    // sweep costs 50 and the popup then shows 100.
    root.BattleSystem().AddBattleSweepGemCount();
    // Must be set before AfterSweep, whose redraw would otherwise bring up the gem banner as soon
    // as the payment left the player short of the next price.
    isGemReward = true;
    const int multiple = root.BattleSystem().combat_sweep_gem_multiple_value;
    if (GrantSweep(multiple)) {
        FlyRewards(multiple);
    }
    AfterSweep();
}

void PopupBattleSweep::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("btn_Free", btn_Free);
    f.Field("btn_Ads", btn_Ads);
    f.Field("btn_Gem", btn_Gem);
    f.Field("text_Free_Title", text_Free_Title);
    f.Field("text_Ads_Title", text_Ads_Title);
    f.Field("text_Gem_Title", text_Gem_Title);
    f.Field("text_Gem_Value", text_Gem_Value);
    f.Field("obj_Ads_Reddot", obj_Ads_Reddot);
    f.Field("item_Banner_Gem", item_Banner_Gem);
    f.Field("list_Rewards", list_Rewards);
}
