/*
 * Shows one game of the promotion table as a clickable item, opens its link and runs a reward
 * action when the player comes back. Set fills the item and builds url, OnClick opens it and
 * raises openUrl, and the end of a pause or a regained focus leads to Return. These methods share
 * openUrl, which lets a click count for one return at most, whichever signal comes first.
 */
#include "game/platform/screens/CrossPromotionComponent.h"

#include "engine/core/BindToLife.h"
#include "engine/core/Fields.h"
#include "engine/platform/AppEvents.h"
#include "engine/platform/OpenUrl.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Tables.h"
#include "game/framework/VsUtility.h"
#include "game/platform/rules/PluginSystem.h"
#include "game/platform/screens/PopupOption.h"
#include "game/root/GameRoot.h"
#include "game/root/Root.h"

void CrossPromotionComponent::Serialize(eng::Fields& f) {
    eng::Behaviour::Serialize(f);
    f.Field("tmpTextDesc", tmpTextDesc);
    f.Field("textDesc", textDesc);
    f.Field("imgIcon", imgIcon);
    f.Field("imgBG", imgBG);
    f.Field("btn", btn);
    f.Field("objReward", objReward);
    f.Field("rewardIcon", rewardIcon);
}

void CrossPromotionComponent::Awake() {
    if (eng::Button* button = btn.Get()) {
        button->onClick.AddListener(eng::BindToLife(*this, [this] { OnClick(); }));
    }
    pauseSubscription_ = Root().PluginSystem().ApplicationPauseChanged.Subscribe(
        eng::BindToLife(*this, [this](const bool& pause) { OnApplicationPause(pause); }));
    if (eng::AppEvents* app = eng::AppEvents::Current()) {
        focusSubscription_ = app->FocusChanged.Subscribe(
            eng::BindToLife(*this, [this](const bool& focus) { OnApplicationFocus(focus); }));
    }
}

void CrossPromotionComponent::OnDestroy() {
    pauseSubscription_.Dispose();
    focusSubscription_.Dispose();
}

// Only appName is escaped, so the other parts must already fit a URL. "L", "x1" and "menu" give
// "L/x1?af_xp=custom&pid=Cross_Promotion&c=menu&af_og_title=" followed by the escaped name.
std::string CrossPromotionComponent::MakeUrl(const std::string& onelink, const std::string& onelinkId,
                                             const std::string& channel, const std::string& appName) {
    return onelink + "/" + onelinkId + "?af_xp=custom&pid=Cross_Promotion&c=" + channel +
           "&af_og_title=" + PopupOption::EscapeURL(appName);
}

void CrossPromotionComponent::Set(int idx, const eng::SpriteAtlas* spriteAtlas, bool reward, const std::string& channel,
                                  const std::string& appName, std::function<void()> onReward) {
    const Tables* tables = Tables::Instance();
    const Table<CrossPromotionInfoData>* games =
        tables != nullptr ? tables->GetTable<CrossPromotionInfoData>() : nullptr;
    const CrossPromotionInfoData* row = games != nullptr ? games->GetData(idx) : nullptr;
    // An unknown idx leaves the item as it was, link and action included. An item never filled
    // keeps an empty url, and OnClick then does nothing.
    if (row == nullptr) {
        return;
    }
    for (const eng::Ref<eng::Text>& text : {tmpTextDesc, textDesc}) {
        if (eng::Text* t = text.Get()) {
            t->SetText("Go to " + row->_name);
        }
    }
    if (spriteAtlas != nullptr) {
        if (eng::Image* icon = imgIcon.Get()) {
            icon->SetSprite(spriteAtlas->GetSprite(row->_icon));
        }
        if (eng::Image* bg = imgBG.Get()) {
            bg->SetSprite(spriteAtlas->GetSprite(row->_img));
        }
    }
    // With reward true, objReward is hidden and Return skips the action; with false it is shown
    // and the action may run.
    VsUtility::SetActiveCheck(objReward, !reward);
    isReward = reward;
    OnReward = std::move(onReward);
    url = MakeUrl(row->_onelink, row->_onelink_id, channel, appName);
}

void CrossPromotionComponent::SetRewardIcon(eng::Sprite* sprite) {
    if (eng::Image* icon = rewardIcon.Get(); icon != nullptr && sprite != nullptr) {
        icon->SetSprite(sprite);
    }
}

void CrossPromotionComponent::OnClick() {
    if (url.empty()) {
        return;
    }
    // Raised before the link opens, so a pause or focus loss reported during the call already
    // belongs to this click.
    openUrl = true;
    leftAfterLink_ = false;
    eng::OpenUrl(url);
}

void CrossPromotionComponent::OnApplicationPause(bool pause) {
    if (pause || !openUrl) {
        return;
    }
    Return();
}

void CrossPromotionComponent::OnApplicationFocus(bool focus) {
    if (!openUrl) {
        return;
    }
    // Focus that comes back without having gone (a click inside the window) is no return.
    if (!focus) {
        leftAfterLink_ = true;
    } else if (leftAfterLink_) {
        Return();
    }
}

void CrossPromotionComponent::Return() {
    // Cleared before the action runs: when a pause end and a focus gain both report the same
    // return, the second finds openUrl false and the action does not run twice.
    openUrl = false;
    leftAfterLink_ = false;
    if (!isReward && OnReward) {
        // Taken first: the action may fill this item again.
        std::function<void()> action = OnReward;
        action();
    }
}
