/*
 * Shows what the facilities earned during an absence, lets the player raise the multiplier twice,
 * and hands the result to OfflineSystem for payment. SetInfo stores the clamped time and calls
 * RedrawItems, which refreshes the texts and rows from _diffTime, multiple and adsCount. An ad or
 * a gem payment ends in Boosted, where the first boost redraws and the second claims and hides.
 * OnClick_Close either claims directly or passes the time and the close action on to
 * PopupOfflineNotice. isRewardComplete lets a single Claim through, and adRunning_ blocks the ad,
 * gem and close handlers until the ad reports back.
 */
#include "game/world/screens/PopupOfflineRewards.h"

#include "engine/base/Format.h"
#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/TableRowsShop.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/rules/VsAnalyticsProp.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/ui_common/TweenScriptComponent.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/FacilitySystem.h"
#include "game/world/rules/OfflineSystem.h"
#include "game/world/screens/Item_OfflineCurrency.h"
#include "game/world/screens/PopupOfflineNotice.h"

#include <algorithm>
#include <utility>

namespace {

using CurrencyID = ConfigEnums::CurrencyID;

constexpr int kChapel = static_cast<int>(FacilitySystem::FacilityType::Chapel);
// The chapel's row is left out once the player holds this much Cohesion: at 99 it can still show,
// at 100 it does not.
constexpr int kCohesionCap = 100;

OfflineSystem* Offline() {
    GameRoot& root = Root();
    return &root.OfflineSystem();
}

// Lower numbers come first in the list. SortedFacilities pairs this number with the facility
// index, so facilities that share a number fall back to index order.
int DisplayOrder(int facilityIdx) {
    switch (ProjectUtility::GetFacilityCurrencyID(facilityIdx)) {
    case CurrencyID::Cohesion:
        return 0;
    case CurrencyID::LuckyCoin:
        return 1;
    default:
        return 2;
    }
}

// Gives null instead of failing when the tables or the shop table are not there. Callers test the
// result before they read a price or start a purchase.
const Shop_InfoData* OfflinePackageRow() {
    const Tables* tables = Tables::Instance();
    const Table<Shop_InfoData>* shop = tables != nullptr ? tables->GetTable<Shop_InfoData>() : nullptr;
    return shop != nullptr ? shop->GetData(OfflineSystem::kOfflinePackageShopIdx) : nullptr;
}

} // namespace

// Copies the widget references only. Times, boost count, multiplier, log strings, flags and
// OnCloseAction keep their defaults, so a copy of a popup in use begins unboosted and unclaimed,
// and does not run the other's close action.
PopupOfflineRewards::PopupOfflineRewards(const PopupOfflineRewards& other)
    : UIBase(other), text_Time(other.text_Time), text_TimeMax(other.text_TimeMax), slider_Time(other.slider_Time),
      btn_Ads(other.btn_Ads), btn_Gem(other.btn_Gem), img_Info_Multiple_Next(other.img_Info_Multiple_Next),
      text_Info_Multiple_Current(other.text_Info_Multiple_Current), text_Ads_Multiple(other.text_Ads_Multiple),
      text_Ads_Multiple_Current(other.text_Ads_Multiple_Current), text_GemBtnTitle(other.text_GemBtnTitle),
      text_GemBtnPrice(other.text_GemBtnPrice), scroll(other.scroll), list_Currency(other.list_Currency),
      obj_Package(other.obj_Package), btn_Package(other.btn_Package), text_PackagePrice(other.text_PackagePrice) {}

void PopupOfflineRewards::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_Time", text_Time);
    f.Field("text_TimeMax", text_TimeMax);
    f.Field("slider_Time", slider_Time);
    f.Field("btn_Ads", btn_Ads);
    f.Field("btn_Gem", btn_Gem);
    f.Field("img_Info_Multiple_Next", img_Info_Multiple_Next);
    f.Field("text_Info_Multiple_Current", text_Info_Multiple_Current);
    f.Field("text_Ads_Multiple", text_Ads_Multiple);
    f.Field("text_Ads_Multiple_Current", text_Ads_Multiple_Current);
    f.Field("text_GemBtnTitle", text_GemBtnTitle);
    f.Field("text_GemBtnPrice", text_GemBtnPrice);
    f.Field("scroll", scroll);
    f.Field("list_Currency", list_Currency);
    f.Field("obj_Package", obj_Package);
    f.Field("btn_Package", btn_Package);
    f.Field("text_PackagePrice", text_PackagePrice);
}

void PopupOfflineRewards::OnCreate() {
    UIBase::OnCreate();
    const auto bind = [this](const eng::Ref<eng::Button>& button, void (PopupOfflineRewards::*handler)()) {
        if (eng::Button* b = button.Get()) {
            // Clearing first keeps one click to one call. It has to follow UIBase::OnCreate, so
            // that a listener the base put on the close button goes too.
            b->onClick.RemoveAllListeners();
            b->onClick.AddListener(eng::BindToLife(*this, [this, handler] { (this->*handler)(); }));
        }
    };
    bind(btn_Ads, &PopupOfflineRewards::OnClick_Ads);
    bind(btn_Gem, &PopupOfflineRewards::OnClick_Gem);
    // The close button decides between claiming and the notice; the base would only hide.
    bind(btn_Close, &PopupOfflineRewards::OnClick_Close);
    bind(btn_Package, &PopupOfflineRewards::OnClick_Package);
    DontCloseInteraction = true;
}

void PopupOfflineRewards::OnShowBefore() {
    UIBase::OnShowBefore();
    // The ribbon stays still until Boosted starts its tweens after the first boost.
    PlayNextMultipleTweens(false);
    if (SoundPlayer* sound = SoundPlayer::Instance()) {
        sound->PlaySound("offline_reward_popup");
    }
    GameRoot& root = Root();
    if (eng::GameObject* package = obj_Package.Get(); package != nullptr) {
        // The offer needs both its content unlocked and the package not yet bought. The price
        // below is filled in only when the offer shows and its shop row exists.
        const bool offered =
            root.ContentsOpenSystem().IsContentsOpen(ConfigEnums::E_CONTENTS_OPEN::PACKAGE_OFFLINE_4HOUR) &&
            !root.UserData().IsInappBuy(OfflineSystem::kOfflinePackageShopIdx);
        package->SetActive(offered);
        const Shop_InfoData* row = OfflinePackageRow();
        if (eng::Text* price = text_PackagePrice.Get(); offered && price != nullptr && row != nullptr) {
            price->SetText(ProjectUtility::GetInappPrice(row->_product_id));
        }
    }
}

// ---- the time and the rows

void PopupOfflineRewards::SetInfo(int diffTime, int originTime) {
    const OfflineSystem* offline = Offline();
    const int maximum = offline != nullptr ? offline->GetOfflineMaxTime() : 0;
    // Kept without the upper limit, unlike _diffTime, so that OnClick_Package can still give back
    // time that the maximum cut off.
    _originTime = std::max(originTime, 0);
    // The inner max keeps the clamp's upper bound from falling below its lower one. With a maximum
    // of 14400, an absence of 20000 becomes 14400 and a negative one becomes 0.
    _diffTime = std::clamp(diffTime, 0, std::max(maximum, 0));
    if (eng::Text* time = text_Time.Get()) {
        time->SetText(ProjectUtility::GetTimeStringFormattingShort(_diffTime));
    }
    if (eng::Text* time = text_TimeMax.Get()) {
        time->SetText(ProjectUtility::GetTimeStringFormattingShort(std::max(maximum, 0)));
    }
    if (eng::Slider* slider = slider_Time.Get()) {
        // A maximum of 0 never opens the popup; should one arrive, the bar stays empty.
        slider->SetValue(maximum > 0 ? static_cast<float>(_diffTime) / static_cast<float>(maximum) : 0.f);
    }
    RedrawItems();
}

void PopupOfflineRewards::AddTime(int time) {
    const OfflineSystem* offline = Offline();
    const int64_t maximum = offline != nullptr ? offline->GetOfflineMaxTime() : 0;
    // Added in 64 bits, because two large ints could overflow before the maximum is applied. With
    // 7000 seconds shown, 3600 added and a maximum of 10000, the sum 10600 is cut to 10000. A
    // negative time adds nothing.
    const int64_t sum = static_cast<int64_t>(_diffTime) + std::max(time, 0);
    SetInfo(static_cast<int>(std::min(sum, maximum)), _originTime);
}

// The multiplier that one more boost would give, chosen by the boosts already taken. It is the
// full factor on the base income, not a factor on top of the current one.
int PopupOfflineRewards::NextMultiple() const {
    const OfflineSystem* offline = Offline();
    if (offline == nullptr) {
        return 1;
    }
    switch (adsCount) {
    case 0:
        return offline->offline_reward_multiple_1_value;
    case 1:
        return offline->offline_reward_multiple_2_value;
    default:
        return 1;
    }
}

// Follows the same steps as NextMultiple, so the price shown and the boost offered belong
// together. Both depend on adsCount and change as soon as Boosted raises it.
int PopupOfflineRewards::GemPrice() const {
    const OfflineSystem* offline = Offline();
    if (offline == nullptr) {
        return kExtraBoostGems;
    }
    switch (adsCount) {
    case 0:
        return offline->offline_reward_multiple_1_gem_value;
    case 1:
        return offline->offline_reward_multiple_2_gem_value;
    default:
        return kExtraBoostGems;
    }
}

LogCashPlaceType PopupOfflineRewards::GemPlace() const {
    return adsCount == 1 ? LogCashPlaceType::Use_Offline_Gem2 : LogCashPlaceType::Use_Offline_Gem1;
}

std::vector<int> PopupOfflineRewards::SortedFacilities(std::vector<int> facilities) {
    // Each facility's order is a table look-up: taken once per facility, not at every comparison.
    std::vector<std::pair<int, int>> keyed;
    keyed.reserve(facilities.size());
    for (int idx : facilities) {
        keyed.emplace_back(DisplayOrder(idx), idx);
    }
    // Pairs compare by display order first and by facility index second. If 5 earns Cohesion, 3
    // LuckyCoin, and 7 and 2 something else, the input 7, 3, 5, 2 comes out as 5, 3, 2, 7.
    std::stable_sort(keyed.begin(), keyed.end());
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        facilities[i] = keyed[i].second;
    }
    return facilities;
}

// Reads the rows' own active flags, which RedrawItems and HideRowsFrom set, so the result
// describes the last redraw. Empty references are skipped.
std::vector<Item_OfflineCurrency*> PopupOfflineRewards::ShownRows() const {
    std::vector<Item_OfflineCurrency*> out;
    for (const eng::Ref<Item_OfflineCurrency>& ref : list_Currency) {
        if (Item_OfflineCurrency* row = ref.Get(); row != nullptr && row->gameObject()->activeSelf()) {
            out.push_back(row);
        }
    }
    return out;
}

void PopupOfflineRewards::HideRowsFrom(std::size_t first) {
    for (std::size_t i = first; i < list_Currency.size(); ++i) {
        if (Item_OfflineCurrency* row = list_Currency[i].Get()) {
            row->gameObject()->SetActive(false);
        }
    }
}

void PopupOfflineRewards::RedrawItems() {
    GameRoot& root = Root();
    // Read once and used for the ad text, the gem title, the ribbon and the rows, so that all of
    // them announce the same next step.
    const int next = NextMultiple();
    if (adsCount < 2) {
        if (eng::Text* price = text_GemBtnPrice.Get()) {
            price->SetText(std::to_string(GemPrice()));
        }
    }
    const std::string adsText = ProjectUtility::GetLocalFormat("str_ad_multiply_reward", next);
    if (eng::Text* text = text_Ads_Multiple.Get()) {
        text->SetText(adsText);
    }
    if (eng::Text* text = text_Ads_Multiple_Current.Get()) {
        text->SetText(ProjectUtility::GetLocalFormat("str_ad_multiply_reward", multiple));
    }
    if (eng::Text* text = text_Info_Multiple_Current.Get()) {
        text->SetText(eng::Format("x{0}", multiple));
    }
    if (eng::Text* text = text_GemBtnTitle.Get()) {
        text->SetText(adsText);
    }
    if (eng::Image* image = img_Info_Multiple_Next.Get()) {
        if (AtlasManager::HasInstance()) {
            image->SetSprite(
                AtlasManager::Instance()->GetSprite(Atlas::Atlas_UI_Common, eng::Format("Common_Bg_Text_X{0}", next)));
        }
        // Our art carries no words: the ribbon's figure is a label on it.
        if (eng::Text* label = image->GetComponentInChildren<eng::Text>(true)) {
            label->SetText(eng::Format("x{0}", next));
        }
    }

    FacilitySystem& facilities = root.FacilitySystem();
    // Without a current mode there is no balance to read, and the chapel is then treated as not
    // full.
    const bool cohesionFull =
        root.UserData().CurMode != nullptr &&
        root.UserData().CurMode->StageData.GetCurrency(CurrencyID::Cohesion) >= eng::BigInteger(kCohesionCap);
    size_t used = 0;
    for (int idx : SortedFacilities(facilities.GetOfflineFacilityList())) {
        if (idx == kChapel && cohesionFull) {
            continue;
        }
        const eng::BigInteger income = facilities.GetValuePerSec(idx, _diffTime, true);
        // Skipped before a row is taken, so facilities that earned nothing leave no gap in the
        // list.
        if (income <= 0) {
            continue;
        }
        // The list grows on demand by cloning its first row and keeps the clones for later
        // redraws. With 3 rows and 5 earning facilities, two clones are added once. Without a
        // first row there is nothing to clone, and the loop ends.
        if (used >= list_Currency.size()) {
            Item_OfflineCurrency* first = list_Currency.empty() ? nullptr : list_Currency.front().Get();
            eng::ScrollRect* view = scroll.Get();
            if (first == nullptr) {
                break;
            }
            eng::Transform* parent =
                view != nullptr && view->content ? view->content.Get() : first->transform()->Parent();
            eng::GameObject* copy = eng::GameObject::Instantiate(first->gameObject(), parent);
            list_Currency.emplace_back(copy->GetComponent<Item_OfflineCurrency>());
        }
        Item_OfflineCurrency* row = list_Currency[used].Get();
        ++used;
        if (row == nullptr) {
            continue;
        }
        row->SetAmounts(idx, income, multiple, next);
        row->gameObject()->SetActive(true);
    }
    // Only the rows left over hide: hiding and showing every row on each redraw wakes all their widgets.
    HideRowsFrom(used);
    const OfflineSystem* offline = Offline();
    // The ad button goes once the multiplier has reached the second step. With steps of 2 and 3 it
    // shows at 1 and 2 and is hidden at 3.
    if (eng::Button* ads = btn_Ads.Get()) {
        ads->gameObject()->SetActive(offline != nullptr && multiple < offline->offline_reward_multiple_2_value);
    }
    if (eng::Button* gem = btn_Gem.Get()) {
        gem->gameObject()->SetActive(true);
    }
}

// Switches the tween scripts on the ribbon's own object. Turning them off only disables them;
// turning them on also starts them.
void PopupOfflineRewards::PlayNextMultipleTweens(bool play) {
    eng::Image* image = img_Info_Multiple_Next.Get();
    if (image == nullptr) {
        return;
    }
    for (TweenScriptComponent* tween : image->gameObject()->GetComponents<TweenScriptComponent>()) {
        tween->SetEnabled(play);
        if (play) {
            tween->Play();
        }
    }
}

// ---- boosts

void PopupOfflineRewards::Boosted(const char* how) {
    const OfflineSystem* offline = Offline();
    // Raised before anything is redrawn or claimed, because NextMultiple, GemPrice and GemPlace
    // all choose by this count.
    ++adsCount;
    if (offline != nullptr) {
        // The step's value replaces the multiplier and does not multiply it: with steps of 2 and
        // 3, two boosts pay three times the income, not six.
        multiple = adsCount == 1 ? offline->offline_reward_multiple_1_value : offline->offline_reward_multiple_2_value;
    }
    if (adsCount > 1) {
        // The second boost is logged in its own field, so the claim reports both. An ad followed
        // by gems gives "ads" and "gem"; with no boost, _logType stays "basic".
        _logChainType = how;
        Claim();
        Hide();
        return;
    }
    _logType = how;
    // The time is unchanged; the call is there for the redraw, which shows the new multiplier and
    // the next step.
    SetInfo(_diffTime, _originTime);
    PlayNextMultipleTweens(true);
}

void PopupOfflineRewards::OnClick_Ads() {
    GameRoot& root = Root();
    if (adRunning_ || isRewardComplete) {
        return;
    }
    // Set before the request, so that a result delivered during the call itself still leaves the
    // flag cleared.
    adRunning_ = true;
    const auto type = adsCount == 0 ? VsAdxProp::AdRewardType::Offline_2x : VsAdxProp::AdRewardType::Offline_3x;
    root.PluginSystem().ADProp.ShowRewardAD(type, eng::BindToLife(*this, [this](bool success) {
                                                adRunning_ = false;
                                                // A failed ad only releases the buttons; multiplier
                                                // and boost count stay as they were, and the player
                                                // can try again.
                                                if (success && !isRewardComplete) {
                                                    Boosted("ads");
                                                }
                                            }));
}

void PopupOfflineRewards::OnClick_Gem() {
    GameRoot& root = Root();
    if (adRunning_ || isRewardComplete) {
        return;
    }
    // Price and log place are taken before Boosted runs, since raising adsCount there would make
    // them describe the following step.
    const int price = GemPrice();
    if (!ProjectUtility::CheckCost(1, static_cast<int>(CurrencyID::Cash), eng::BigInteger(price))) {
        ProjectUtility::CostGoToShop(CurrencyID::Cash, true, false);
        return;
    }
    const LogCashPlaceType place = GemPlace();
    // The payment is a reward with a negative amount. It comes before Boosted, which on the second
    // boost already claims and closes.
    root.UserData().SetReward(ConfigEnums::RewardType::Currency, static_cast<int>(CurrencyID::Cash),
                              eng::BigInteger(-price), true);
    ProjectUtility::LogCash(place, price);
    Boosted("gem");
}

void PopupOfflineRewards::OnClick_Package() {
    GameRoot& root = Root();
    const Shop_InfoData* row = OfflinePackageRow();
    if (row == nullptr) {
        return;
    }
    root.ShopSystem().InappPurchase(row->_product_id, row->_index, InAppPurchaseLocation::banner,
                                    eng::BindToLife(*this, [this] {
                                        if (eng::GameObject* package = obj_Package.Get()) {
                                            package->SetActive(false);
                                        }
                                        const OfflineSystem* offline = Offline();
                                        // Brings back time lost to the earlier maximum. With 7200
                                        // shown, 20000 away and a maximum now at 14400, the popup
                                        // moves to 14400. The test also protects time gained
                                        // through AddTime: 9000 shown against 5000 away is not
                                        // lowered to 5000.
                                        if (_diffTime < _originTime && offline != nullptr) {
                                            _diffTime = std::min(_originTime, offline->GetOfflineMaxTime());
                                        }
                                        SetInfo(_diffTime, _originTime);
                                    }));
}

void PopupOfflineRewards::OnClick_Close() {
    if (!IsOpen() || IsHiding() || adRunning_) {
        return;
    }
    // After a boost, or below the limit, the claim is made here: 3599 seconds pay at once, while
    // 3600 without a boost go to the notice.
    if (adsCount > 0 || _diffTime < kNoticeSeconds) {
        Claim();
        Hide();
        return;
    }
    GameRoot& root = Root();
    // A free claim of an hour or more asks once more; the notice pays at least the unboosted income.
    const int diffTime = _diffTime;
    // Taken out before Hide, which would otherwise run it while the notice is still to be
    // answered. The notice's opening receives it instead. No Claim happens on this path.
    std::function<void()> after = std::exchange(OnCloseAction, nullptr);
    root.UISystem().OpenUI<PopupOfflineNotice>([diffTime](PopupOfflineNotice* notice) { notice->SetInfo(diffTime); },
                                               std::move(after));
    Hide();
}

void PopupOfflineRewards::Hide() {
    // Asked before the base call, which changes the open state. A second Hide while the popup is
    // already closing therefore does not run the action.
    const bool closing = IsOpen() && !IsHiding();
    UIBase::Hide();
    if (closing && OnCloseAction) {
        // Emptied before it is called, so the action cannot run twice, even if it leads back into
        // Hide.
        std::function<void()> action = std::exchange(OnCloseAction, nullptr);
        action();
    }
}

// ---- the claim

void PopupOfflineRewards::Claim() {
    GameRoot& root = Root();
    if (isRewardComplete) {
        return;
    }
    // Set before the payout, so that anything the payout triggers finds the claim already made.
    isRewardComplete = true;
    root.OfflineSystem().ClaimOfflineIncome(_diffTime, multiple, transform()->Position(), _logType, _logChainType,
                                            false);
}
