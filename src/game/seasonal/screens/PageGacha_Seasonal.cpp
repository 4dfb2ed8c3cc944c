/*
 * Presents a box whose rewards are already decided: it takes the finished result list, picks one
 * entry to feature, fills the cards and waits for a tap. SetInfo fills the cards while the result
 * list is hidden, so opening only has to switch visibility. The tap merely starts the Result
 * animation; an event inside that animation calls ShowResult(true). SetInfo also puts the opened
 * flag, the lid and the animator back to their closed state, so the same page can show another
 * box.
 */
#include "game/seasonal/screens/PageGacha_Seasonal.h"

#include "engine/anim/AnimationEvent.h"
#include "engine/anim/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/TableRowsSeasonal.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/screens/ItemManagerCard_Seasonal.h"
#include "game/seasonal/screens/SeasonalScreenViews.h"
#include "game/shop/screens/ShopViews.h"

namespace views = SeasonalScreenViews;
using RT = ConfigEnums::RewardType;

void PageGacha_Seasonal::Serialize(eng::Fields& f) {
    UIBase::Serialize(f);
    f.Field("anim", anim);
    f.Field("btn_Open", btn_Open);
    f.Field("img_BoxTop", img_BoxTop);
    f.Field("img_BoxTopOpen", img_BoxTopOpen);
    f.Field("img_BoxBottom", img_BoxBottom);
    f.Field("card_Single", card_Single);
    f.Field("text_Grade", text_Grade);
    f.Field("scroll_Result", scroll_Result);
    f.Field("list_ResultCards", list_ResultCards);
    f.Field("btn_Confirm", btn_Confirm);
}

void PageGacha_Seasonal::OnCreate() {
    UIBase::OnCreate();
    ShopViews::Bind(btn_Open, *this, [this] { OnClick_Open(); });
    ShopViews::Bind(btn_Confirm, *this, [this] { Hide(); });
    if (eng::Animator* animator = anim.Get()) {
        // The opening animation ends by revealing the cards.
        animator->RegisterEvent(
            "AnimatonEvent",
            [self = eng::Ref<PageGacha_Seasonal>(this)](const eng::AnimationEvent& event) {
                // The page is reached through a Ref and checked, so an event that arrives after
                // the page is gone does nothing. Events carrying another string are ignored.
                if (PageGacha_Seasonal* page = self.Get(); page != nullptr && event.stringParameter == "Result") {
                    page->ShowResult(true);
                }
            },
            this);
    }
}

// The closed lid gets the inverse of the other three widgets, so the two lid images are not shown
// together.
void PageGacha_Seasonal::ShowResult(bool isShow) {
    ShopViews::SetActive(scroll_Result, isShow);
    ShopViews::SetActive(btn_Confirm, isShow);
    ShopViews::SetActive(img_BoxTopOpen, isShow);
    ShopViews::SetActive(img_BoxTop, !isShow);
}

int PageGacha_Seasonal::FeaturedIndex(const std::vector<SeasonalSystem::BoxRewardInfo>& rewards) {
    SeasonalSystem* seasons = views::Seasons();
    int best = -1;
    int bestScore = 0;
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        int score = 0;
        if (rewards[i].type == static_cast<int>(RT::SeasonalManager)) {
            // A manager without a table row scores 1, level with a facility, and so still beats
            // the other reward types, which score 0.
            const Seasonal_Manager_InfoData* info =
                seasons != nullptr ? seasons->GetManagerInfo(rewards[i].index) : nullptr;
            score = info != nullptr ? info->_grade : 1;
        } else if (rewards[i].type == static_cast<int>(RT::SeasonalFacility)) {
            score = 1;
        }
        // The best < 0 test accepts the first entry even at score 0, so -1 comes back only for an
        // empty list. The strict > keeps the earlier entry on a tie: scores 0, 1, 3, 3 give index
        // 2.
        if (best < 0 || score > bestScore) {
            best = static_cast<int>(i);
            bestScore = score;
        }
    }
    return best;
}

void PageGacha_Seasonal::SetInfo(int boxIdx, const std::vector<SeasonalSystem::BoxRewardInfo>& results) {
    list_Reward = results;
    isOpened = false;
    ShopViews::SetActive(btn_Open, true);
    ShowResult(false);
    if (eng::Animator* animator = anim.Get()) {
        animator->Play("Idle", 0, 0.f);
    }
    auto art = [boxIdx](const eng::Ref<eng::Image>& image, std::string_view part) {
        // With no sprite for this box and part, the image keeps the one it already has.
        if (eng::Sprite* sprite = ProjectUtility::GetSeasonalBoxArt(boxIdx, part)) {
            ShopViews::SetSprite(image, sprite);
        }
    };
    art(img_BoxTop, "Top_1");
    art(img_BoxTopOpen, "Top_2");
    art(img_BoxBottom, "Bottom");

    const int featured = FeaturedIndex(list_Reward);
    // An empty result list gives -1 here, and the featured card and its text stay as they were.
    if (featured >= 0) {
        const SeasonalSystem::BoxRewardInfo& reward = list_Reward[static_cast<std::size_t>(featured)];
        if (ItemManagerCard_Seasonal* card = card_Single.Get()) {
            card->SetInfo(reward);
        }
        SeasonalSystem* seasons = views::Seasons();
        const Seasonal_Manager_InfoData* info =
            seasons != nullptr && reward.type == static_cast<int>(RT::SeasonalManager)
                ? seasons->GetManagerInfo(reward.index)
                : nullptr;
        // The text comes from the manager's table row, so it is hidden for a facility, for other
        // rewards and for a manager without a row.
        ShopViews::SetActive(text_Grade, info != nullptr);
        if (info != nullptr) {
            ShopViews::SetText(text_Grade, ProjectUtility::GetLocal(info->_stat_type_text));
        }
    }

    views::HideAll(list_ResultCards);
    for (std::size_t i = 0; i < list_Reward.size(); ++i) {
        ItemManagerCard_Seasonal* card = views::RowAt(list_ResultCards, i);
        // Results beyond the last available card are left out; the loop stops at the first missing
        // one.
        if (card == nullptr) {
            break;
        }
        card->SetInfo(list_Reward[i]);
        card->gameObject()->SetActive(true);
    }
    if (eng::ScrollRect* scroll = scroll_Result.Get()) {
        views::ScrollToTop(scroll);
    }
}

void PageGacha_Seasonal::OnClick_Open() {
    // Further taps must not restart the animation. Only SetInfo clears the flag.
    if (isOpened) {
        return;
    }
    isOpened = true;
    ShopViews::SetActive(btn_Open, false);
    views::PlaySound("seasonal_box_reward_open");
    if (eng::Animator* animator = anim.Get()) {
        animator->Play("Result", 0, 0.f);
    }
}
