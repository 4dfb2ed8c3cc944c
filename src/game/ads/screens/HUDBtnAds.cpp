/*
 * Drives one ad-buff button from its buffType. Init either shows it or hides it and waits for its
 * content to open; after that Update redraws at a fixed pace from the buff's remaining time,
 * cooldown and count in AdsSystem. A click passes the same buff to the popup. The button stores no
 * buff state of its own, so each redraw starts from what AdsSystem reports.
 */
#include "game/ads/screens/HUDBtnAds.h"

#include "engine/core/BindToLife.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/rules/AdsSystem.h"
#include "game/ads/screens/PopupAdsBuff.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/stage/PanelHelpers.h"

#include <string>

namespace {

using Buff = ConfigEnums::E_ADSBUFF_TYPE;
using Content = ConfigEnums::E_CONTENTS_OPEN;

Content ContentOf(Buff buff) {
    switch (buff) {
    case Buff::GOODS:
        return Content::ADS_BUFF_GOODS;
    case Buff::SPEED:
        return Content::ADS_BUFF_SPEED;
    case Buff::WORKMAN:
        return Content::ADS_BUFF_WORKMAN;
    }
    return Content::ADS_BUFF_GOODS;
}

const char* NameOf(Buff buff) {
    switch (buff) {
    case Buff::GOODS:
        return "GOODS";
    case Buff::SPEED:
        return "SPEED";
    case Buff::WORKMAN:
        return "WORKMAN";
    }
    return "GOODS";
}

} // namespace

void HUDBtnAds::Awake() {
    // The serialized button wins; without one, the button on this same object is used, and with
    // neither the click is not wired.
    if (eng::Button* button = btn.Get() != nullptr ? btn.Get() : gameObject()->GetComponent<eng::Button>()) {
        button->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick(); }));
    }
}

void HUDBtnAds::Init() {
    // buffType is a plain serialized int, so each entry point checks it for 0 to 2 before the cast
    // to the enum.
    if (buffType < 0 || buffType > 2) {
        return;
    }
    GameRoot& root = Root();
    const Buff buff = static_cast<Buff>(buffType);
    if (root.ContentsOpenSystem().IsContentsOpen(ContentOf(buff))) {
        Show();
        return;
    }
    panel::SetActive(gameObject(), false);
    // The flag keeps a repeated Init from subscribing twice while the content is still closed. The
    // callback clears it.
    if (!listening_) {
        listening_ = true;
        // The callback may run after this button is gone, so it holds a Ref and tests it before
        // use.
        eng::Ref<HUDBtnAds> self(this);
        root.ContentsOpenSystem().SubscribeContentsOpen(ContentOf(buff), std::string("Ads_") + NameOf(buff), [self] {
            if (HUDBtnAds* button = self.Get()) {
                button->listening_ = false;
                button->Show();
            }
        });
    }
}

void HUDBtnAds::Show() {
    panel::SetActive(gameObject(), true);
    RedrawTime();
}

void HUDBtnAds::Update() {
    timer_ += eng::Time::DeltaTime();
    if (timer_ >= kRedrawSeconds) {
        // The overshoot is dropped, not carried over: with frames of 0.125 s the redraw comes on
        // the third, at 0.375 s, and counting starts from 0 again.
        timer_ = 0.f;
        RedrawTime();
    }
}

void HUDBtnAds::RedrawTime() {
    GameRoot& root = Root();
    if (buffType < 0 || buffType > 2) {
        return;
    }
    const Buff buff = static_cast<Buff>(buffType);
    // While the 2x currency package is owned the goods button is hidden, whatever time its buff
    // has left. Nothing below runs, so the other widgets keep their last state.
    if (buff == Buff::GOODS && root.ShopSystem().IsPackageCurrency2x.Value()) {
        panel::SetActive(gameObject(), false);
        return;
    }
    AdsSystem& ads = root.AdsSystem();
    const int remain = ads.GetBuffRemainTime(buff);
    panel::SetActive(slider.Get() != nullptr ? slider->gameObject() : nullptr, remain > 0);
    // With no time left the slider is hidden and the time text emptied. The bubble and its free
    // mark then go together, shown only when the buff is off cooldown and free.
    if (remain <= 0) {
        const bool cooling = ads.GetBuffCoolTime(buff) > 0;
        const bool free = ads.IsBuffAdsFree(buff);
        panel::SetActive(obj_Bubble, !cooling && free);
        panel::SetActive(obj_Bubble_Free, !cooling && free);
        panel::SetActive(obj_Bubble_Max, false);
        panel::SetActive(obj_Bubble_Time, false);
        if (eng::Text* time = text_Time.Get()) {
            time->SetText("");
        }
        return;
    }
    // The bar is the share of the total still left: 300 of 1200 gives 0.25.
    const int total = ads.GetBuffTotalMaxTime(buff);
    if (eng::Slider* bar = slider.Get()) {
        // A run set to no length reads as full, never a division by zero.
        bar->SetValue(total > 0 ? static_cast<float>(remain) / static_cast<float>(total) : 1.f);
    }
    if (eng::Text* time = text_Time.Get()) {
        time->SetText(ProjectUtility::GetTimeStringFormattingShort(remain));
    }
    panel::SetActive(obj_Bubble, true);
    panel::SetActive(obj_Bubble_Free, false);
    const int count = ads.GetBuffCount(buff);
    // From a count of 3 the max mark replaces the time bubble; below it the bubble shows what one
    // more watch would add.
    panel::SetActive(obj_Bubble_Max, count >= 3);
    panel::SetActive(obj_Bubble_Time, count < 3);
    if (eng::Text* bubble = text_Bubble_Time.Get(); bubble != nullptr && count < 3) {
        // A count of 1 takes the first step; 2, or any other count below 3, takes the second.
        const int add = count == 1 ? ads.ad_add_apply_time_1 : ads.ad_add_apply_time_2;
        bubble->SetText("+" + ProjectUtility::GetTimeStringFormattingShort(add));
    }
}

void HUDBtnAds::OnClick() {
    GameRoot& root = Root();
    if (buffType < 0 || buffType > 2) {
        return;
    }
    const Buff buff = static_cast<Buff>(buffType);
    root.UISystem().OpenUI<PopupAdsBuff>([buff](PopupAdsBuff* popup) { popup->SetInfo(buff); });
}

void HUDBtnAds::Serialize(eng::Fields& f) {
    f.Field("buffType", buffType);
    f.Field("btn", btn);
    f.Field("img_Icon", img_Icon);
    f.Field("slider", slider);
    f.Field("text_Time", text_Time);
    f.Field("obj_Bubble", obj_Bubble);
    f.Field("obj_Bubble_Time", obj_Bubble_Time);
    f.Field("text_Bubble_Time", text_Bubble_Time);
    f.Field("obj_Bubble_Max", obj_Bubble_Max);
    f.Field("obj_Bubble_Free", obj_Bubble_Free);
}
