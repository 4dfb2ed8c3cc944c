/*
 * Draws one of four faces on an ad button, picked anew on each redraw from the ad-free state, the
 * ticket balance and the owner's text. Every route ends in RedrawValue: the ticket subscription
 * held while enabled, the setters, and the language refresh registered from Awake to OnDestroy.
 * The text object may carry its own localizer, which is switched off whenever this class writes
 * the label itself.
 */
#include "game/ads/screens/ButtonAdsTicket.h"

#include "engine/core/BindToLife.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/ProjectUtility.h"
#include "game/root/Root.h"
#include "game/shop/rules/ShopSystem.h"
#include "game/ui_common/LocalizeString.h"

#include <string>

namespace {

using CID = ConfigEnums::CurrencyID;

eng::Sprite* CommonSprite(const char* name) {
    return AtlasManager::HasInstance() ? AtlasManager::Instance()->GetSprite(Atlas::Atlas_UI_Common, name) : nullptr;
}

} // namespace

ButtonAdsTicket::~ButtonAdsTicket() = default;

void ButtonAdsTicket::Awake() {
    if (eng::Text* text = text_Value.Get()) {
        if (auto* found = text->gameObject()->GetComponent<LocalizeString>()) {
            // The localizer's state is noted now because RedrawValue switches it on and off later;
            // only a label that began with it enabled goes back to it.
            localize = found;
            isLocalSet = found->enabled();
        }
    }
    GameRoot& root = Root();
    root.UISystem().AddLocalizeRefresh(this);
    registered_ = true;
}

void ButtonAdsTicket::OnEnable() {
    // Clearing first keeps a repeated enable from holding two subscriptions, and picks up the
    // CurMode of the moment.
    subscriptions_.Clear();
    GameRoot& root = Root();
    if (root.UserData().CurMode != nullptr) {
        subscriptions_.Add(root.UserData()
                               .CurMode->StageData.CurrencySlot(CID::Ads_Ticket)
                               .Subscribe(eng::BindToLife(*this, [this](const eng::BigInteger&) { RedrawValue(); })));
    }
    RedrawValue();
}

void ButtonAdsTicket::OnDisable() {
    subscriptions_.Clear();
}

void ButtonAdsTicket::OnDestroy() {
    subscriptions_.Dispose();
    if (registered_) {
        // The root may be gone first when the game shuts down.
        if (GameRoot* root = GameRoot::Instance()) {
            root->UISystem().RemoveLocalizeRefresh(this);
        }
        registered_ = false;
    }
}

void ButtonAdsTicket::SetAdsText(const std::string& text, bool isForce) {
    adsText = text;
    isAdsTextForce = isForce;
    RedrawValue();
}

void ButtonAdsTicket::SetAdFreeIconOnly(bool isIconOnly) {
    isAdFreeIconOnly = isIconOnly;
    RedrawValue();
}

// The cost only changes the number after the slash. One ticket is enough for the ticket face, so
// one ticket at a cost of 2 reads "1/2".
void ButtonAdsTicket::SetCost(int cost) {
    adsCost = cost;
    RedrawValue();
}

void ButtonAdsTicket::RedrawValue() {
    GameRoot& root = Root();
    // CurMode is read below without another check, so a call made too early leaves the face as it
    // was.
    if (!GameRoot::LoadComplete() || root.UserData().CurMode == nullptr) {
        return;
    }
    eng::Text* text = text_Value.Get();
    eng::Image* icon = img_Icon.Get();
    LocalizeString* local = localize.Get();
    auto setLocal = [local](bool on) {
        if (local != nullptr && local->enabled() != on) {
            local->SetEnabled(on);
        }
    };
    auto setText = [text](const std::string& value) {
        if (text != nullptr) {
            text->SetText(value);
        }
    };
    auto showIcon = [icon](bool on) {
        if (icon != nullptr && icon->gameObject()->activeSelf() != on) {
            icon->gameObject()->SetActive(on);
        }
    };
    const bool adFree = root.ShopSystem().IsAdFreeActive();
    const eng::BigInteger tickets = root.UserData().CurMode->StageData.GetCurrency(CID::Ads_Ticket);
    if (tickets >= eng::BigInteger(1) && !adFree) {
        setLocal(false);
        // Three tickets at a cost of 1 read "3/1". The owner's text replaces the count only when
        // it is forced and not empty.
        setText(isAdsTextForce && !adsText.empty() ? adsText : tickets.ToString() + "/" + std::to_string(adsCost));
        if (icon != nullptr) {
            icon->SetSprite(ProjectUtility::GetCurrencyIcon(static_cast<int>(CID::Ads_Ticket)));
        }
        showIcon(true);
        return;
    }
    if (icon != nullptr) {
        icon->SetSprite(CommonSprite(adFree ? "Common_Icon_Goods_NoAds" : "Common_Icon_Goods_Ads"));
    }
    // With no tickets, or under ad-free, the owner's text wins even without force, and it also
    // takes the place of the free label.
    if (!adsText.empty()) {
        setLocal(false);
        setText(adsText);
        showIcon(true);
    } else if (adFree) {
        setLocal(false);
        // Under ad-free the face has either the icon or the word, never both: icon-only empties
        // the text and shows the icon, otherwise the text is written and the icon hidden.
        setText(isAdFreeIconOnly ? std::string() : " " + ProjectUtility::GetLocal("str_free"));
        showIcon(isAdFreeIconOnly);
    } else {
        if (local != nullptr && isLocalSet) {
            setLocal(true);
            // The label may still hold a ticket count or the owner's text, so the localizer has to
            // write its own again.
            local->RefreshText();
        } else {
            setText(ProjectUtility::GetLocal("str_ad_watch"));
        }
        showIcon(true);
    }
}

void ButtonAdsTicket::Serialize(eng::Fields& f) {
    f.Field("text_Value", text_Value);
    f.Field("img_Icon", img_Icon);
    f.Field("adsCost", adsCost);
    f.Field("adsText", adsText);
    f.Field("isAdsTextForce", isAdsTextForce);
    f.Field("isAdFreeIconOnly", isAdFreeIconOnly);
}
