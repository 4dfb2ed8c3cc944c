/*
 * Runs one visit to the reward boxes. SetInfo resets the counters, deals rows to the boxes and
 * draws the rifle; each accepted press then goes through OnOpenBox, which spends a key and grants
 * the reward before the box animation starts. playingCount holds the animations still running, and
 * EndAnimation lowers it, so the bottom buttons appear once both keys and animations are at zero.
 * A refill by ad or gems ends in Charge, which sets the keys again and closes the way to a second
 * one.
 */
#include "game/sniper/screens/PageSniperReward.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/core/BindToLife.h"
#include "engine/core/Engine.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/VsAdxProp.h"
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsSniper.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameIconNames.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/Item_SniperRewardBox.h"
#include "game/sniper/screens/PageSniperRewardGet.h"
#include "game/sniper/screens/SniperRewardFx.h"
#include "game/sniper/screens/SniperWeaponImage.h"

#include <algorithm>
#include <utility>

namespace {

using CID = ConfigEnums::CurrencyID;

SniperSystem* Sniper() {
    GameRoot& root = Root();
    return &root.SniperSystem();
}

void Release(eng::GameObject* made) {
    eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
    // The object goes back to the asset service; if there is no service or it does not accept the
    // object, it is destroyed directly.
    if (assets == nullptr || !assets->ReleaseInstance(made)) {
        eng::Object::Destroy(made);
    }
}

// Shows a button, popping it in when it was hidden.
void Reveal(const eng::Ref<eng::Button>& button, bool show) {
    eng::Button* b = button.Get();
    if (b == nullptr) {
        return;
    }
    eng::GameObject* object = b->gameObject();
    // Acts only on the change from hidden to shown. RedrawBottom comes here on every timer update,
    // and without the activeSelf check a visible button would restart from scale 0 each time.
    if (show && !object->activeSelf()) {
        object->SetActive(true);
        object->transform()->SetLocalScale({0.f, 0.f, 0.f});
        // SetLink ties the tween to the object, so it does not go on scaling a destroyed
        // transform.
        eng::DOScale(object->transform(), 1.f, 0.3f).SetEase(eng::Ease::OutBack).SetLink(object);
    } else if (!show) {
        VsUtility::SetActiveCheck(object, false);
    }
}

} // namespace

void PageSniperReward::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("text_WeaponName", text_WeaponName);
    f.Field("parent_Weapon", parent_Weapon);
    f.Field("list_RewardBoxes", list_RewardBoxes);
    f.Field("list_Keys", list_Keys);
    f.Field("obj_KeyArea", obj_KeyArea);
    f.Field("btn_Confirm", btn_Confirm);
    f.Field("btn_AdsKey", btn_AdsKey);
    f.Field("btn_GemKey", btn_GemKey);
    f.Field("text_GemPrice", text_GemPrice);
}

void PageSniperReward::OnCreate() {
    UIBase::OnCreate();
    if (eng::Button* b = btn_Confirm.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_Confirm(); }));
    }
    if (eng::Button* b = btn_AdsKey.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_AdsKey(); }));
        buttonAdsTicket = eng::Ref<ButtonAdsTicket>(b->GetComponent<ButtonAdsTicket>());
    }
    if (eng::Button* b = btn_GemKey.Get()) {
        b->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick_GemKey(); }));
    }
}

void PageSniperReward::OnHideBefore() {
    UIBase::OnHideBefore();
    // Ends the charge timer subscription, so a hidden page is no longer redrawn by it; SetInfo
    // subscribes again.
    compositeDisposable.Clear();
}

void PageSniperReward::OnDestroy() {
    compositeDisposable.Clear();
    UIBase::OnDestroy();
}

std::vector<const Sniper_RewardData*> PageSniperReward::DealRows(std::vector<const Sniper_RewardData*> rows,
                                                                 const Sniper_RewardData* fallback, bool partsWanted) {
    // Part rows are replaced in place, so the number of rows stays the same. With a null fallback
    // they become null and are erased below, which shortens the list instead.
    if (!partsWanted) {
        for (const Sniper_RewardData*& row : rows) {
            if (SniperSystem::IsRewardPart(row)) {
                row = fallback;
            }
        }
        std::erase(rows, nullptr);
    }
    // A Fisher-Yates shuffle from the back: the last open position swaps with a random one up to
    // and including itself. It relies on Range leaving out its upper bound. With 3 rows, the first
    // draw is from indices 0 to 2 and the second from 0 to 1.
    for (size_t n = rows.size(); n >= 2; --n) {
        const auto j = static_cast<size_t>(eng::Random::Range(0, static_cast<int>(n)));
        std::swap(rows[n - 1], rows[j]);
    }
    return rows;
}

void PageSniperReward::SetInfo(int clearedStage) {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr) {
        return;
    }
    // Stages below 1 count as 1; the value later goes into the currency amounts.
    stage = std::max(1, clearedStage);
    weaponIdx = sniper->GetPartTargetWeaponIdx();
    keyCount = sniper->GetRewardKeyCount();
    // Leftovers of an earlier visit are cleared before the redraws, because RedrawBottom works out
    // which buttons show from these fields.
    isCharged = false;
    playingCount = 0;
    adPending = false;
    RedrawKeys();
    // A weaponIdx of 0 means no rifle is collecting parts, so part rows are swapped for the
    // fallback row.
    const std::vector<const Sniper_RewardData*> dealt =
        DealRows(sniper->GetRewardList(), sniper->GetRewardInfo(kFallbackRewardIdx), weaponIdx != 0);
    auto open = eng::BindToLife(*this, [this](Item_SniperRewardBox& box) { OnOpenBox(box); });
    for (size_t i = 0; i < list_RewardBoxes.size(); ++i) {
        if (Item_SniperRewardBox* box = list_RewardBoxes[i].Get()) {
            // Boxes beyond the dealt rows get null: with 6 boxes and 4 rows, the boxes at index 4
            // and 5 have no reward, and OnOpenBox refuses them without taking a key.
            box->SetInfo(i < dealt.size() ? dealt[i] : nullptr, open);
            box->ShowAppear(static_cast<float>(i) * 0.05f);
        }
    }
    RedrawWeapon();
    RedrawBottom();
    // Cleared first, so calling SetInfo twice without hiding the page does not leave two
    // subscriptions that both redraw.
    compositeDisposable.Clear();
    compositeDisposable.Add(sniper->RewardAdsChargeRemainTime.Subscribe(
        eng::BindToLife(*this, [this](const int&) { RedrawBottom(); }), true));
}

void PageSniperReward::RedrawKeys() {
    // The key count is a setting: never more key images than boxes to open.
    const int shown = std::min(keyCount, static_cast<int>(std::max<size_t>(list_RewardBoxes.size(), 1)));
    // Missing icons are cloned from the first, next to it. With 3 icons, 9 boxes and 5 keys, shown
    // is 5 and two copies are made. The break on a copy without an Image matters, as the list
    // would not grow and the loop would not end.
    while (static_cast<int>(list_Keys.size()) < shown && !list_Keys.empty() && list_Keys.front().Get() != nullptr) {
        eng::Image* first = list_Keys.front().Get();
        eng::GameObject* copy = eng::GameObject::Instantiate(first->gameObject(), first->transform()->Parent());
        auto* image = copy != nullptr ? copy->GetComponent<eng::Image>() : nullptr;
        if (image == nullptr) {
            break;
        }
        list_Keys.emplace_back(image);
    }
    // Surplus icons are hidden and stay in the list, so a later refill or visit can show them
    // again without new copies.
    for (size_t i = 0; i < list_Keys.size(); ++i) {
        VsUtility::SetActiveCheck(list_Keys[i], static_cast<int>(i) < shown);
    }
}

void PageSniperReward::RedrawWeapon() {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr) {
        return;
    }
    int shownIdx = weaponIdx;
    int parts = sniper->GetWeaponPartCount(weaponIdx);
    if (shownIdx == 0) {
        // Every EPIC rifle is open: the last one shows, complete.
        for (const Sniper_InfoData* info : sniper->GetWeaponList(SniperSystem::E_SNIPER_GRADE::EPIC)) {
            // There is no break, so each match replaces the one before and the last rifle that is
            // not IAP stays. If there is none, the index remains 0.
            if (!SniperSystem::IsWeaponIap(info->_idx)) {
                shownIdx = info->_idx;
            }
        }
        parts = SniperSystem::WeaponEpicNeedPart;
    }
    if (SniperWeaponImage* old = weaponImage.Get()) {
        Release(old->gameObject());
    }
    // The Ref must be emptied before the load starts, because the callback below builds nothing
    // while a picture is set.
    weaponImage = eng::Ref<SniperWeaponImage>();
    const Sniper_InfoData* info = sniper->GetWeaponInfo(shownIdx);
    if (eng::Text* t = text_WeaponName.Get()) {
        t->SetText(info != nullptr ? ProjectUtility::GetLocal(info->_name) : std::string());
    }
    if (info == nullptr) {
        return;
    }
    sniper->LoadWeaponImage(shownIdx, *this, [this, parts](const std::string& address) {
        // When loads overlap, the first to finish places its picture and the others stop here, so
        // two pictures are not stacked under the same parent.
        if (weaponImage.Get() != nullptr) {
            return;
        }
        eng::AssetService* assets = eng::Engine::FindCurrentService<eng::AssetService>();
        eng::GameObject* made = assets != nullptr ? assets->Instantiate(address, parent_Weapon.Get()) : nullptr;
        SniperWeaponImage* image = made != nullptr ? made->GetComponent<SniperWeaponImage>() : nullptr;
        // An instance without the needed component is released at once, since weaponImage would
        // not hold it for a later release.
        if (image == nullptr) {
            if (made != nullptr) {
                Release(made);
            }
            return;
        }
        if (auto* rect = dynamic_cast<eng::RectTransform*>(made->transform())) {
            rect->SetAnchoredPosition({0.f, 0.f});
        }
        made->transform()->SetLocalScale({2.5f, 2.5f, 2.5f});
        image->SetActiveOutline(true);
        // Owned parts fill from index 0: with 2 parts, indices 0 and 1 are on and the rest are
        // turned off.
        for (int i = 0; i < SniperSystem::WeaponEpicNeedPart; ++i) {
            image->SetActivePart(i, i < parts);
        }
        weaponImage = eng::Ref<SniperWeaponImage>(image);
    });
}

void PageSniperReward::RedrawBottom() {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr) {
        return;
    }
    VsUtility::SetActiveCheck(obj_KeyArea, keyCount > 0);
    for (size_t i = 0; i < list_Keys.size(); ++i) {
        if (eng::Image* key = list_Keys[i].Get()) {
            key->color = static_cast<int>(i) < keyCount ? eng::Color::White() : eng::Color(0.5f, 0.5f, 0.5f, 1.f);
        }
    }
    // Both counters must be down: after the last key its box is still opening, and the buttons
    // wait for EndAnimation. A refill raises keyCount and hides them again; when those keys are
    // used up, isCharged lets only Confirm return.
    const bool spent = keyCount <= 0 && playingCount <= 0;
    Reveal(btn_Confirm, spent);
    Reveal(btn_AdsKey, spent && !isCharged);
    Reveal(btn_GemKey, spent && !isCharged);
    const bool adsReady = sniper->IsRewardAdsAvailable();
    // The ad button stays visible while no ad is available or one is pending; it just cannot be
    // pressed.
    if (eng::Button* b = btn_AdsKey.Get()) {
        b->SetInteractable(adsReady && !adPending);
    }
    if (ButtonAdsTicket* face = buttonAdsTicket.Get()) {
        // Shows the remaining count against the limit, such as 2/3, or else the time left on the
        // charge timer.
        if (adsReady) {
            face->SetAdsText(
                eng::Format("{0}/{1}", sniper->GetRewardAdsRemainCount(), sniper->sniper_reward_add_ads_open_value()),
                false);
        } else {
            face->SetAdsText(ProjectUtility::GetTimeStringFormattingShort(sniper->RewardAdsChargeRemainTime.Value()),
                             true);
        }
    }
    if (eng::Text* t = text_GemPrice.Get()) {
        t->SetText(std::to_string(sniper->GetRewardGemPrice()));
    }
}

void PageSniperReward::OnOpenBox(Item_SniperRewardBox& box) {
    SniperSystem* sniper = Sniper();
    GameRoot& root = Root();
    // These checks come before any change, so a refused press costs no key and starts no
    // animation.
    if (sniper == nullptr || keyCount <= 0 || box.Info == nullptr || box.IsOpened) {
        return;
    }
    // Both counters change before the redraw. On the last key, keyCount goes from 1 to 0 while
    // playingCount goes from 0 to 1, so the bottom buttons do not flash up in between.
    --keyCount;
    ++playingCount;
    RedrawKeys();
    RedrawBottom();
    const Sniper_RewardData* info = box.Info;
    auto ended = eng::BindToLife(*this, [this] { EndAnimation(); });
    if (SniperSystem::IsRewardPart(info)) {
        // Read before AddWeaponPart, while the count still leaves out the new part: with 2 owned,
        // this is part 3, at slot index 2. The clamp keeps the number within the picture's slots
        // when the count is already full.
        const int part = std::clamp(sniper->GetWeaponPartCount(weaponIdx) + 1, 1, SniperSystem::WeaponEpicNeedPart);
        // The part flies to its slot in the picture; without one it goes to the weapon parent, and
        // without that to the box itself.
        eng::Vector3 target = parent_Weapon.Get() != nullptr ? parent_Weapon->Position() : box.transform()->Position();
        if (SniperWeaponImage* image = weaponImage.Get()) {
            if (eng::Image* slot = image->GetPart(part - 1)) {
                target = slot->transform()->Position();
            }
        }
        // A local copy, so the callback opens the page for this rifle even if SetInfo has changed
        // weaponIdx by then.
        const int weapon = weaponIdx;
        // The part is granted now and not when the animation ends, so closing the page early does
        // not lose it. A negative table value counts as 0 and takes no parts away.
        const bool opened = sniper->AddWeaponPart(weapon, std::max(0, info->_drop_value));
        box.OpenPart(sniper->GetWeaponPartIcon(weapon, part), target,
                     eng::BindToLife(*this, [this, part, opened, weapon, ended]() mutable {
                         if (SniperWeaponImage* image = weaponImage.Get()) {
                             image->SetActivePart(part - 1, true);
                         }
                         // The page for a newly opened rifle waits until the part's animation is
                         // over.
                         if (opened) {
                             GameRoot& r = Root();
                             r.UISystem().OpenUI<PageSniperRewardGet>(
                                 [weapon](PageSniperRewardGet* page) { page->SetInfo(weapon); });
                         }
                         // Must run on this path too: without it playingCount would stay above
                         // zero and the bottom buttons would not appear.
                         ended();
                     }));
        return;
    }
    const int amount = SniperSystem::GetRewardValue(info, stage);
    const auto currency = static_cast<CID>(info->_currency_id);
    // Currency is likewise paid before its animation, and the box gets ended as its callback.
    root.UserData().SetReward(currency, eng::BigInteger(amount), true);
    SniperRewardFx::FlyCurrencyIcons(gameObject(), currency, amount, box.transform()->Position());
    box.OpenCurrency(ProjectUtility::GetSprite(GameIconNames::CurrencyIcon(info->_currency_id)),
                     eng::Format("x{0}", amount), ended);
}

void PageSniperReward::EndAnimation() {
    // An animation from an earlier visit can end after SetInfo has set the counter to 0; the floor
    // keeps it from going negative.
    playingCount = std::max(0, playingCount - 1);
    RedrawBottom();
}

void PageSniperReward::OnClick_AdsKey() {
    SniperSystem* sniper = Sniper();
    GameRoot& root = Root();
    if (sniper == nullptr || adPending || isCharged || !sniper->IsRewardAdsAvailable()) {
        return;
    }
    // Set before the ad is requested, so that an answer arriving at once can clear it; set
    // afterwards, it would stay true and block both refills. It also holds back the gem refill
    // while the ad runs.
    adPending = true;
    RedrawBottom();
    root.PluginSystem().ADProp.ShowRewardAD(VsAdxProp::AdRewardType::Sniper_Parts_key,
                                            eng::BindToLife(*this, [this](bool success) {
                                                adPending = false;
                                                SniperSystem* s = Sniper();
                                                // The ad count is used only for an ad that
                                                // succeeded. After a failed one just the redraw
                                                // follows, which makes the button pressable again if
                                                // ads are available.
                                                if (success && s != nullptr && !isCharged) {
                                                    s->UseRewardAdsCount();
                                                    Charge();
                                                    return;
                                                }
                                                RedrawBottom();
                                            }));
}

void PageSniperReward::OnClick_GemKey() {
    SniperSystem* sniper = Sniper();
    GameRoot& root = Root();
    if (sniper == nullptr || adPending || isCharged) {
        return;
    }
    // Read once, before the gem count goes up, so the amounts checked, taken and logged are the
    // same.
    const int price = sniper->GetRewardGemPrice();
    if (!ProjectUtility::CheckCost(1, static_cast<int>(CID::Cash), price)) {
        ProjectUtility::CostGoToShop(CID::Cash, true);
        return;
    }
    // A price of 0 skips payment and log but still counts as the visit's refill. Spending is a
    // negative grant: a price of 50 adds -50.
    if (price > 0) {
        root.UserData().SetReward(CID::Cash, eng::BigInteger(-static_cast<int64_t>(price)), true);
        ProjectUtility::LogCash(LogCashPlaceType::Use_Sniper_Reward_Key, price);
    }
    sniper->AddRewardGemCount();
    Charge();
}

void PageSniperReward::Charge() {
    SniperSystem* sniper = Sniper();
    if (sniper == nullptr) {
        return;
    }
    // The keys are set, not added. isCharged then stays true until the next SetInfo, which allows
    // one refill a visit.
    keyCount = sniper->GetRewardKeyCount();
    isCharged = true;
    RedrawKeys();
    RedrawBottom();
}

void PageSniperReward::OnClick_Confirm() {
    Hide();
}
