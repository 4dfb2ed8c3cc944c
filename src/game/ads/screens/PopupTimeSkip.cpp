/*
 * Shortens a running build or rank-up of one facility, for gems or for a limited number of ads.
 * SetInfo remembers the facility and looks up the full duration; RedrawInfo then runs on a timer
 * and after each tap, reads the remaining time afresh and closes the popup once nothing remains.
 * The skips themselves are applied by FacilitySystem, so the tap handlers only request them and
 * redraw. When gems fall short, RedrawBanner offers a gem package that covers the gap.
 */
#include "game/ads/screens/PopupTimeSkip.h"

#include "engine/base/Log.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/data/FacilityData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsWorld.h"
#include "game/framework/Tables.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/screens/ItemBannerPackage_Gem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/stage/Facility_Base.h"
#include "game/world/stage/PanelHelpers.h"

#include <string>

namespace {

// Null when the tables don't exist, so callers treat missing tables and a missing row alike.
template <class T>
const Table<T>* TableOf() {
    const Tables* tables = Tables::Instance();
    return tables != nullptr ? tables->GetTable<T>() : nullptr;
}

void SetText(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get()) {
        t->SetText(value);
    }
}

} // namespace

void PopupTimeSkip::OnCreate() {
    UIBase::OnCreate();
    panel::Listen(btn_GemSkip, this, &PopupTimeSkip::OnClick_GemSkip);
    panel::Listen(btn_AdsSkip, this, &PopupTimeSkip::OnClick_AdsSkip);
}

// Looks the record up by index at each use instead of keeping the pointer from SetInfo. Null means
// no facility is set, its object is gone or the index is unset; callers then do nothing.
FacilityData* PopupTimeSkip::Record() const {
    GameRoot& root = Root();
    if (facility.Get() == nullptr || facilityIdx_ < 0) {
        return nullptr;
    }
    return root.FacilitySystem().GetFacilityData(facilityIdx_);
}

void PopupTimeSkip::SetInfo(Facility_Base* target, FacilityData* record) {
    GameRoot& root = Root();
    if (target == nullptr || record == nullptr) {
        return;
    }
    facility = eng::Ref<Facility_Base>(target);
    facilityIdx_ = record->Idx;
    // Forgets the package of an earlier facility, so the banner is set up anew for this one.
    bannerShopIdx = -1;
    timer = 0.f;
    const AdsSystem& ads = root.AdsSystem();
    // The setting is in seconds and the text takes whole minutes: 1800 gives 30, and 90 is cut to
    // 1.
    SetText(text_AdsDesc, ProjectUtility::GetLocalFormat("str_ad_time_skip", ads.rankup_ad_skip_value / 60));
    needTime = 0;
    bool found = false;
    // An open facility is ranking up, so its duration depends on index and rank. One not yet open
    // is being built for the first time and has a single duration per index.
    if (record->Isopen.Value()) {
        const Table<Facility_UpgradeData>* table = TableOf<Facility_UpgradeData>();
        if (const Facility_UpgradeData* row = table != nullptr ? table->GetData(record->Idx, record->Rank) : nullptr) {
            needTime = row->_rankup_need_time;
            found = true;
        }
    } else {
        const Table<Facility_InfoData>* table = TableOf<Facility_InfoData>();
        if (const Facility_InfoData* row = table != nullptr ? table->GetData(record->Idx) : nullptr) {
            needTime = row->_build_need_time;
            found = true;
        }
    }
    if (!found) {
        // Nothing to measure the build against: the popup has nothing to offer.
        eng::Log::Warning("[PopupTimeSkip] no build row for facility " + std::to_string(record->Idx) + " rank " +
                          std::to_string(record->Rank) + "; closed");
        // With the facility cleared, Record returns null, so later timer ticks don't redraw while
        // the popup is hiding.
        facility = eng::Ref<Facility_Base>();
        Hide();
        return;
    }
    RedrawInfo();
}

void PopupTimeSkip::Update() {
    timer += eng::Time::DeltaTime();
    if (timer >= kRedrawSeconds) {
        timer = 0.f;
        RedrawInfo();
    }
}

// Does nothing while the popup isn't open or is already hiding, so the timer and late ad answers
// may call it freely.
void PopupTimeSkip::RedrawInfo() {
    GameRoot& root = Root();
    FacilityData* record = Record();
    if (record == nullptr || !IsOpen() || IsHiding()) {
        return;
    }
    const int remain = FacilitySystem::GetBuildRemainSeconds(record);
    // This is also how the popup closes after a skip that finishes the build: the tap handlers
    // don't hide it themselves, they just redraw.
    if (remain <= 0) {
        Hide();
        return;
    }
    // The bar shows the part already done: 600 seconds needed with 150 remaining gives 450 / 600 =
    // 0.75.
    if (eng::Slider* slider = slider_RemainTime.Get()) {
        // A build of no length reads as done instead of dividing by zero.
        slider->SetValue(needTime > 0 ? static_cast<float>(needTime - remain) / static_cast<float>(needTime) : 1.f);
    }
    SetText(text_RemainTime, ProjectUtility::GetTimeStringFormattingShort(remain));
    SetText(text_GemPrice, std::to_string(FacilitySystem::GetBuildSkipGemPrice(record)));

    // The label counts the ads left, not those used: with 3 allowed and 1 used it reads 2/3. At 3
    // used it reads 0/3 and the button stops reacting.
    const int count = root.AdsSystem().rankup_ad_skip_count;
    const int used = FacilitySystem::GetAdSkipCount(record);
    if (eng::Button* ads = btn_AdsSkip.Get()) {
        if (ButtonAdsTicket* face = ads->GetComponent<ButtonAdsTicket>()) {
            face->SetAdsText(std::to_string(count - used) + "/" + std::to_string(count), false);
        }
        ads->SetInteractable(used < count);
    }
    RedrawBanner();
}

// Compares the skip price with the player's gems on each redraw, as both can change while the
// popup is open.
void PopupTimeSkip::RedrawBanner() {
    GameRoot& root = Root();
    ItemBannerPackage_Gem* banner = itemBannerPackage_Gem.Get();
    FacilityData* record = Record();
    if (banner == nullptr || record == nullptr) {
        return;
    }
    const int price = FacilitySystem::GetBuildSkipGemPrice(record);
    const int gems = root.UserData().Cash.Value();
    // Enough gems: the banner goes, and its index is forgotten so that a later shortage sets it up
    // again.
    if (gems >= price) {
        panel::SetActive(banner->gameObject(), false);
        bannerShopIdx = -1;
        return;
    }
    // The package is chosen by the missing gems, not the full price: a price of 120 with 80 in
    // hand looks for 40.
    const int shopIdx = ProjectUtility::FindGemShopIdx(price - gems);
    // The redraw comes round on a timer, so the banner is only set up again when a different
    // package fits.
    if (shopIdx == bannerShopIdx) {
        return;
    }
    bannerShopIdx = shopIdx;
    banner->SetInfo(shopIdx, eng::BindToLife(*this, [this](const Shop_InfoData* row) { CB_GemBannerPurchase(row); }));
}

void PopupTimeSkip::CB_GemBannerPurchase(const Shop_InfoData* /*shopInfo*/) {
    // The purchase changed the gem count; clearing the index makes the redraw set the banner up
    // again even if the same package still fits.
    bannerShopIdx = -1;
    RedrawInfo();
}

void PopupTimeSkip::OnClick_GemSkip() {
    GameRoot& root = Root();
    if (Record() == nullptr || !IsOpen() || IsHiding()) {
        return;
    }
    // A refusal has two causes: too few gems, or a build that ended just before the tap. Only with
    // time still remaining does the shop open; otherwise the redraw below closes the popup.
    if (root.FacilitySystem().ApplyGemBuildSkip(facilityIdx_)) {
        if (Facility_Base* f = facility.Get()) {
            f->RedrawInfo();
        }
    } else if (FacilitySystem::GetBuildRemainSeconds(Record()) > 0) {
        ProjectUtility::CostGoToShop(ConfigEnums::CurrencyID::Cash, true, false);
    }
    RedrawInfo();
}

void PopupTimeSkip::OnClick_AdsSkip() {
    GameRoot& root = Root();
    FacilityData* record = Record();
    // The ad limit is tested here as well as in the redraw, since the button's state is only as
    // fresh as the last tick.
    if (record == nullptr || asking_ || !IsOpen() || IsHiding() ||
        FacilitySystem::GetAdSkipCount(record) >= root.AdsSystem().rankup_ad_skip_count) {
        return;
    }
    asking_ = true;
    // Index and facility are copied because the popup may be showing another facility when the ad
    // ends; the skip must go to the one it was watched for.
    const int idx = facilityIdx_;
    eng::Ref<PopupTimeSkip> self(this);
    eng::Ref<Facility_Base> target = facility;
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Facility_Time_Skip, [self, target, idx](bool ok) {
        PopupTimeSkip* popup = self.Get();
        if (popup != nullptr) {
            popup->asking_ = false;
        }
        GameRoot& r = Root();
        if (!ok) {
            return;
        }
        // The watched ad shortens the build even when the popup went meanwhile.
        r.FacilitySystem().ApplyAdBuildSkip(idx);
        if (Facility_Base* f = target.Get()) {
            f->RedrawInfo();
        }
        // The popup redraws last, from the shortened time, and closes if the ad finished the
        // build.
        if (popup != nullptr) {
            popup->RedrawInfo();
        }
    });
}

// Only the widget references are listed; the facility and its duration come from SetInfo.
void PopupTimeSkip::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("slider_RemainTime", slider_RemainTime);
    f.Field("text_RemainTime", text_RemainTime);
    f.Field("text_GemPrice", text_GemPrice);
    f.Field("btn_GemSkip", btn_GemSkip);
    f.Field("btn_AdsSkip", btn_AdsSkip);
    f.Field("text_AdsDesc", text_AdsDesc);
    f.Field("itemBannerPackage_Gem", itemBannerPackage_Gem);
}
