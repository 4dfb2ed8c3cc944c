/*
 * Runs a gem shop panel with two parts: gem packs bought through the store, and a three-step
 * ladder of one free reward followed by two for watching ads. The ladder's whole state is the
 * count from GetAdsGemCount, and RedrawAdsGem derives the buttons, steps, decorations and portrait
 * from it. Both click handlers raise the count first, then call SetRewardGem, which picks the
 * amount from the new count, and then redraw. InitContents sets up packs and steps once the tables
 * can be read, and Update keeps the ladder and its countdown current.
 */
#include "game/shop/screens/ShopContents_Gem.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/TableRowsShop.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/IHud.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/shop/screens/ItemShopCurrency.h"
#include "game/shop/screens/ShopViews.h"
#include "game/shop/screens/Shop_GemStep.h"
#include "game/ui_common/EffectSystem.h"

#include <algorithm>

namespace {

using CID = ConfigEnums::CurrencyID;

constexpr int kLadderSteps = 3;
constexpr float kIconScale = 0.7f;

} // namespace

ShopContents_Gem::ShopContents_Gem(const ShopContents_Gem& other)
    : ShopContents(other), scrollRect(other.scrollRect), img_CharGem(other.img_CharGem), btn_AdsGem(other.btn_AdsGem),
      btn_FreeGem(other.btn_FreeGem), obj_CoolTime(other.obj_CoolTime), text_CoolTime(other.text_CoolTime),
      list_GemStep(other.list_GemStep), list_GemDecos(other.list_GemDecos), list_ShopCurrency(other.list_ShopCurrency) {
}

void ShopContents_Gem::Serialize(eng::Fields& f) {
    ShopContents::Serialize(f);
    f.Field("scrollRect", scrollRect);
    f.Field("img_CharGem", img_CharGem);
    f.Field("btn_AdsGem", btn_AdsGem);
    f.Field("btn_FreeGem", btn_FreeGem);
    f.Field("obj_CoolTime", obj_CoolTime);
    f.Field("text_CoolTime", text_CoolTime);
    f.Field("list_GemStep", list_GemStep);
    f.Field("list_GemDecos", list_GemDecos);
    f.Field("list_ShopCurrency", list_ShopCurrency);
}

void ShopContents_Gem::Awake() {
    ShopViews::Bind(btn_AdsGem, *this, [this] { OnClick_AdsGem(); });
    ShopViews::Bind(btn_FreeGem, *this, [this] { OnClick_FreeGem(); });
}

// Redraws on a period and not each frame. The timer restarts from 0, so a long frame causes one
// redraw, not several to catch up.
void ShopContents_Gem::Update() {
    timer += eng::Time::DeltaTime();
    if (timer >= kRedrawPeriod) {
        timer = 0.f;
        RedrawAdsGem();
    }
}

// Returns null for an index out of range as well as for an empty reference, so callers test one
// pointer and may pass count - 1 even when that is -1.
Shop_GemStep* ShopContents_Gem::Step(int i) const {
    return i >= 0 && static_cast<std::size_t>(i) < list_GemStep.size() ? list_GemStep[i].Get() : nullptr;
}

void ShopContents_Gem::InitContents() {
    // Pack keys start at 1 and cells at 0, so key 4 fills cell 3. The first missing row ends the
    // loop, which means keys after a gap are not shown; a missing cell just skips its own pack.
    for (int key = 1; key <= kGemPackCount; ++key) {
        const Shop_InfoData* row = ShopViews::Row(key);
        if (row == nullptr) {
            break;
        }
        const std::size_t cell = static_cast<std::size_t>(key - 1);
        if (cell < list_ShopCurrency.size() && list_ShopCurrency[cell].Get() != nullptr) {
            list_ShopCurrency[cell]->SetInfo(
                row, eng::BindToLife(*this, [this](const Shop_InfoData& bought) { CB_InappGem(bought); }));
        }
    }
    GameRoot& root = Root();
    const ShopSystem& shop = root.ShopSystem();
    // Has to list the amounts in the same order in which SetRewardGem pays them for counts 1, 2
    // and 3, or a step would promise a different amount from the one received.
    const int gems[kLadderSteps] = {shop.shop_ad_gem_1, shop.shop_ad_gem_2, shop.shop_ad_gem_3};
    for (int i = 0; i < kLadderSteps; ++i) {
        if (Shop_GemStep* step = Step(i)) {
            step->SetValue(gems[i]);
        }
    }
    RedrawAdsGem();
}

void ShopContents_Gem::RedrawAdsGem() {
    GameRoot& root = Root();
    const ShopSystem& shop = root.ShopSystem();
    // The count is the number of rewards already taken: 0 offers the free one, 1 and 2 offer an
    // ad, and above 2 the countdown shows in place of both buttons.
    const int count = shop.GetAdsGemCount();
    ShopViews::SetActive(btn_FreeGem, count == 0);
    ShopViews::SetActive(btn_AdsGem, count == 1 || count == 2);
    ShopViews::SetActive(obj_CoolTime.Get(), count > 2);
    if (count > 2) {
        ShopViews::SetText(text_CoolTime,
                           ProjectUtility::GetTimeStringFormattingShort(shop.GetAdsGemRecycleRemainTime()));
    }
    for (int i = 0; i < kLadderSteps; ++i) {
        if (Shop_GemStep* step = Step(i)) {
            // Steps below the count are taken and the one equal to it is next. With a count of 1,
            // step 0 is taken, step 1 is current and step 2 comes later; with 3, all are taken.
            step->SetStep(count > i    ? Shop_GemStep::kTaken
                          : count == i ? Shop_GemStep::kCurrent
                                       : Shop_GemStep::kLater);
        }
    }
    for (const eng::Ref<eng::GameObject>& deco : list_GemDecos) {
        ShopViews::SetActive(deco.Get(), count <= 2);
    }
    const char* face = count <= 0   ? "DynamicShop_Bg_Shop_Cha01"
                       : count == 1 ? "DynamicShop_Bg_Shop_Cha02"
                       : count == 2 ? "DynamicShop_Bg_Shop_Cha03"
                                    : "DynamicShop_Bg_Shop_Cha04";
    ShopViews::SetSprite(img_CharGem, ShopViews::ShopSprite(face));
}

void ShopContents_Gem::OnClick_FreeGem() {
    GameRoot& root = Root();
    // The button is refreshed on a period, so the count is checked again here before anything is
    // paid.
    if (root.ShopSystem().GetAdsGemCount() != 0) {
        return;
    }
    // The count must go up before SetRewardGem, which reads it to choose the amount and the log
    // entry.
    root.ShopSystem().AddAdsGemCount(1);
    SetRewardGem();
    RedrawAdsGem();
    if (Shop_GemStep* step = Step(0)) {
        step->StartTween();
    }
}

void ShopContents_Gem::OnClick_AdsGem() {
    GameRoot& root = Root();
    if (root.ShopSystem().GetAdsGemCount() > 2) {
        return;
    }
    root.PluginSystem().ADProp.ShowRewardAD(
        VsAdxProp::AdRewardType::Shop_Ads_Gem, eng::BindToLife(*this, [this](bool success) {
            GameRoot& r = Root();
            if (!success) {
                return;
            }
            // Nothing is counted or paid until the ad reports success, so a failed or abandoned
            // one leaves the ladder where it was.
            r.ShopSystem().AddAdsGemCount(1);
            SetRewardGem();
            RedrawAdsGem();
            const int count = r.ShopSystem().GetAdsGemCount();
            // The step just taken is count - 1: a count of 2 animates step 1. The first step is
            // left out here because OnClick_FreeGem animates it.
            if (Shop_GemStep* step = Step(count - 1); step != nullptr && count >= 2) {
                step->StartTween();
            }
        }));
}

void ShopContents_Gem::SetRewardGem() {
    GameRoot& root = Root();
    ShopSystem& shop = root.ShopSystem();
    const int count = shop.GetAdsGemCount();
    // Expects the count after the increase: 2 pays the second amount, 3 the third, and any other
    // value the first.
    const int gems = count == 2 ? shop.shop_ad_gem_2 : count == 3 ? shop.shop_ad_gem_3 : shop.shop_ad_gem_1;
    root.UserData().SetReward(CID::Cash, eng::BigInteger(gems), true);
    // The recycle time is set with the first reward, not the last, so the wait is already running
    // while the ads are watched; its countdown appears once the count passes 2.
    if (count == 1) {
        ProjectUtility::LogCash(LogCashPlaceType::Get_Shop_Free_Gem, gems);
        shop.SetAdsGemRecycleTime();
    } else {
        ProjectUtility::LogCash(LogCashPlaceType::Get_Shop_Ads_Gem, gems);
    }
    // The icons start from the step just paid, so a count of 3 gives step 2. The clamp keeps the
    // index within the ladder for any other count.
    const int from = std::clamp(count - 1, 0, kLadderSteps - 1);
    ProjectUtility::ShowCurrencyEffectUIAni(CID::Cash, eng::BigInteger(gems), ShopViews::PosOf(Step(from)),
                                            ShopViews::GemCounterPos(static_cast<int>(E_HudGoodsScope::Shop)), 1.f);
}

// Plays the icon flight for a bought pack and credits nothing itself. The number of icons is the
// pack's first reward value, capped at kMaxIconFlight.
void ShopContents_Gem::CB_InappGem(const Shop_InfoData& row) {
    GameRoot& root = Root();
    // A row without gems flies none (the first value of an empty list is 0, not a crash).
    const int icons = std::min(ShopViews::FirstRewardValue(row), kMaxIconFlight);
    if (icons <= 0) {
        return;
    }
    root.EffectSystem().StartMoveCustomIcon(ProjectUtility::GetCurrencyIcon(CID::Cash), ShopViews::CanvasPos(),
                                            ShopViews::GemCounterPos(static_cast<int>(E_HudGoodsScope::Shop)), icons,
                                            kIconScale, true, {});
}

void ShopContents_Gem::SetFocus(int /*focus*/) {
    // The fourth pack is the one to look at; the list is short, so it is brought into view at once.
    if (eng::ScrollRect* scroll = scrollRect.Get()) {
        // 0 is the bottom end of the scroll range, and the focus argument plays no part in it.
        scroll->SetVerticalNormalizedPosition(0.f);
    }
}
