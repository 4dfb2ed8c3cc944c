/*
 * Carries out requests for screens: std::visit picks the Answer overload for the type held by the
 * ScreenRequest, and that overload opens a screen, acts on an existing one or forwards to an
 * effect, camera, badge or loading helper. Answer is built for one request from the systems that
 * GameRoot owns and keeps no state between requests. Setup callbacks capture what they need by
 * value, so they do not depend on the request outliving the call. Callbacks carried by a request
 * go either to the UI system as close actions or are called here directly.
 */
#include "game/ui_common/ScreenRequestAnswers.h"

#include "engine/core/GameObject.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/PageGachaInfo.h"
#include "game/managers/screens/PageManager.h"
#include "game/managers/screens/PopupLegendManagerPackage.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/merge/screens/PopupMergeMultiplyReward.h"
#include "game/merge/screens/PopupMergeReward.h"
#include "game/platform/screens/PopupReview.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/HudSystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/seasonal/screens/PageSeasonalPackage.h"
#include "game/seasonal/screens/PageSeasonalPackageBest.h"
#include "game/seasonal/screens/PageSeasonalPackageDouble.h"
#include "game/seasonal/screens/PopupSeasonalClose.h"
#include "game/shop/screens/PageAdsPackage.h"
#include "game/shop/screens/PageShop.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/shop/screens/PopupPiggyBank.h"
#include "game/shop/screens/PopupPurchaseFeedback.h"
#include "game/tutorial/screens/TutorialMap.h"
#include "game/ui_common/EffectSystem.h"
#include "game/ui_common/PopupMessage.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/ui_common/PopupToastmessageCapo.h"
#include "game/ui_common/PopupUpdate.h"
#include "game/ui_common/PopupUpdateReward.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/screens/HudChapterMission.h"
#include "game/world/screens/PopupContentsUnlock.h"
#include "game/world/screens/PopupFollowerRecharge.h"
#include "game/world/screens/PopupNewChapter.h"
#include "game/world/screens/PopupOfflineRewards.h"

namespace {

// One overload per request: the screen it opens and how the request's arguments reach it.
struct Answer {
    UISystem& ui;
    HudSystem& huds;
    EffectSystem& effects;
    GameNotificationSystem& badges;
    // The one system held as a pointer, because it may be absent; BusyIndicatorRequest tests it
    // before use.
    Loading* loading;

    // The main HUD that registered itself, shown or hidden; null once it is gone.
    HUDTotal* MainHud() const {
        // Looked up anew for each request rather than kept, so a HUD that has gone is not reached
        // through an old pointer.
        eng::GameObject* hud = huds.MainHud();
        return hud != nullptr ? hud->GetComponent<HUDTotal>() : nullptr;
    }
    HudChapterMission* ChapterStrip() const {
        HUDTotal* hud = MainHud();
        return hud != nullptr ? hud->hud_ChapterMission.Get() : nullptr;
    }

    void operator()(const ToastRequest& r) const {
        ui.OpenUI<PopupToastmessage>([r](PopupToastmessage* toast) { toast->Show(r.title, r.text, r.icon, r.posY); });
    }
    // The close action travels beside the setup callback as its own argument; the toast's Show
    // does not receive it.
    void operator()(const CurrencyToastRequest& r) const {
        ui.OpenUI<PopupToastmessageCapo>(
            [r](PopupToastmessageCapo* toast) { toast->Show(r.currency, r.before, r.after, r.isMultiple); }, r.onClose);
    }
    void operator()(const MessageRequest& r) const {
        ui.OpenUI<PopupMessage>(
            [r](PopupMessage* popup) { popup->Show(r.title, r.text, r.onConfirm, r.confirmKey, r.clickHide); });
    }
    void operator()(const QuestionRequest& r) const {
        ui.OpenUI<PopupSimple>(
            [r](PopupSimple* popup) { popup->SetInfo(r.question, r.yesText, r.noText, r.onYes, r.onNo); });
    }
    void operator()(const PackageOfferRequest& r) const {
        ui.OpenUI<PopupPackage>([r](PopupPackage* popup) { popup->SetPackage(r.packageIdx, r.location); });
    }
    // Uses the same popup as a single offer, but hands it a list of packages through SetPackages.
    void operator()(const PackagesOfferRequest& r) const {
        ui.OpenUI<PopupPackage>([r](PopupPackage* popup) { popup->SetPackages(r.packageIdxs, r.location); });
    }
    void operator()(const LegendManagerPackageRequest& r) const {
        ui.OpenUI<PopupLegendManagerPackage>([r](PopupLegendManagerPackage* popup) { popup->SetInfo(r.location); });
    }
    void operator()(const PiggyBankRequest& r) const {
        ui.OpenUI<PopupPiggyBank>([r](PopupPiggyBank* popup) { popup->SetPlace(r.location); });
    }
    void operator()(const AdsPackageRequest& r) const {
        ui.OpenUI<PageAdsPackage>([r](PageAdsPackage* page) { page->SetInfo(r.location); });
    }
    void operator()(const PurchaseFeedbackRequest& r) const {
        ui.OpenUI<PopupPurchaseFeedback>(
            [r](PopupPurchaseFeedback* popup) { popup->SetInfo(r.packageIdx, r.isSubscribeAddTime); }, r.onClose);
    }
    // Preloads the feedback popup without showing it; the release request below is its
    // counterpart.
    void operator()(const PurchaseFeedbackWarmRequest&) const { ui.PreloadUI<PopupPurchaseFeedback>(); }
    void operator()(const PurchaseFeedbackReleaseRequest&) const { ui.ReleasePreloadUI<PopupPurchaseFeedback>(); }
    void operator()(const SeasonalPackageRequest& r) const {
        // A generic lambda, so one setup serves three page classes that share no type here; each
        // needs a SetInfo that takes these three arguments.
        auto setInfo = [r](auto* page) {
            if (page != nullptr) {
                page->SetInfo(r.shopIdx, r.purchaseCB, r.location);
            }
        };
        // There is no default branch, so a layout outside these three opens nothing.
        switch (r.layout) {
        case SeasonalPackageRequest::Layout::Double:
            ui.OpenUI<PageSeasonalPackageDouble>(setInfo);
            break;
        case SeasonalPackageRequest::Layout::Best:
            ui.OpenUI<PageSeasonalPackageBest>(setInfo);
            break;
        case SeasonalPackageRequest::Layout::Standard:
            ui.OpenUI<PageSeasonalPackage>(setInfo);
            break;
        }
    }
    void operator()(const GachaResultRequest& r) const {
        ui.OpenUI<PageGachaInfo>(
            [results = r.results, newlyAcquired = r.newlyAcquired, skipAble = r.skipAble](PageGachaInfo* page) {
                page->StartGachaFlow(results, newlyAcquired);
                page->ActiveSkipBtn(skipAble);
            },
            r.onClose);
    }
    void operator()(const MergeLevelRewardRequest& r) const {
        ui.OpenUI<PopupMergeReward>(
            [r](PopupMergeReward* popup) { popup->SetInfo(r.rewardTypes, r.rewardIdxs, r.mergeLevel, false); },
            r.onClose);
    }
    void operator()(const MergeMissionRewardRequest& r) const {
        ui.OpenUI<PopupMergeMultiplyReward>(
            [missionIdx = r.missionIdx](PopupMergeMultiplyReward* popup) { popup->SetInfo(missionIdx); }, r.onClose);
    }
    void operator()(const OfflineRewardsRequest& r) const {
        // Added time goes to a popup that is already open and ends the request there. If none is
        // open, addToOpen has no effect and a new popup opens with the full information.
        if (r.addToOpen && ui.isOpenUI<PopupOfflineRewards>()) {
            if (PopupOfflineRewards* popup = ui.GetUI<PopupOfflineRewards>()) {
                popup->AddTime(r.diffTime);
            }
            return;
        }
        ui.OpenUI<PopupOfflineRewards>([r](PopupOfflineRewards* popup) { popup->SetInfo(r.diffTime, r.originTime); });
    }
    void operator()(const AfterOfflineRewardsRequest& r) const {
        const auto chain = [then = r.then](PopupOfflineRewards* popup) {
            // The action already on the popup is moved out and wrapped, so it still runs, and runs
            // first. After two such requests with A and then B, closing the popup runs the
            // original action, A and B in that order.
            std::function<void()> before = std::move(popup->OnCloseAction);
            popup->OnCloseAction = [before, then] {
                if (before) {
                    before();
                }
                // Called without a test, unlike the earlier action, so the request has to carry a
                // callable one.
                then();
            };
        };
        // An existing popup gets the chained action at once; otherwise the chain is handed to
        // GetUI as its callback. Neither path asks for the popup to be opened.
        if (PopupOfflineRewards* popup = ui.GetUI<PopupOfflineRewards>()) {
            chain(popup);
        } else {
            ui.GetUI<PopupOfflineRewards>(chain);
        }
    }
    void operator()(const UpdateNoticeRequest&) const { ui.OpenUI<PopupUpdate>(); }
    // The empty braces stand for no setup; the popup prepares itself in its own OnShowBefore, and
    // onClose is the second argument.
    void operator()(const UpdateRewardRequest& r) const { ui.OpenUI<PopupUpdateReward>({}, r.onClose); }
    void operator()(const NewChapterRequest& r) const { ui.OpenUI<PopupNewChapter>({}, r.onClose); }
    void operator()(const FollowerRechargeRequest&) const { ui.OpenUI<PopupFollowerRecharge>(); }
    void operator()(const SeasonalCloseRequest& r) const {
        ui.OpenUI<PopupSeasonalClose>([onClose = r.onClose](PopupSeasonalClose* popup) {
            // Set before SetInfo, so the close action is in place should SetInfo already close the
            // popup.
            popup->OnCloseAction = onClose;
            popup->SetInfo();
        });
    }
    void operator()(const ReviewRequest&) const { ui.OpenUI<PopupReview>(); }
    void operator()(const ContentsUnlockRequest& r) const {
        ui.OpenUI<PopupContentsUnlock>([content = r.content](PopupContentsUnlock* popup) { popup->SetInfo(content); });
    }
    void operator()(const GemShopRequest& r) const {
        ui.OpenUI<PageShop>([gemOnly = r.gemOnly](PageShop* page) {
            // The page is chosen first and the focus is then set within it.
            page->SetOpenPage(PageShop::E_SHOP_PAGE::GEM, false, gemOnly);
            page->SetFocus(PageShop::E_SHOP_FOCUS::GEM);
        });
    }
    void operator()(const BattleRequest&) const { ui.OpenUI<PopupBattle>(); }
    void operator()(const BattleReshowRequest& r) const {
        PopupBattle* popup = ui.GetUI<PopupBattle>();
        // Without a battle popup the request is dropped, and onReshown is not called either.
        if (popup == nullptr) {
            return;
        }
        // The popup is initialised and its manager list redrawn, if asked, before it shows, so the
        // old contents are not what appears. The callback comes last, after the show call.
        popup->InitPopup();
        if (r.redrawManagers) {
            popup->RedrawManagerList();
        }
        popup->ShowImediately();
        if (r.onReshown) {
            r.onReshown();
        }
    }
    void operator()(const BattleHideRequest&) const {
        // A popup that exists but is not open is left alone, so Hide is not called on it a second
        // time.
        if (PopupBattle* popup = ui.GetUI<PopupBattle>(); popup != nullptr && popup->IsOpen()) {
            popup->Hide();
        }
    }
    void operator()(const BattleManagerPageRequest& r) const {
        if (PopupBattle* popup = ui.GetUI<PopupBattle>()) {
            popup->OpenManagerPage(r.onShown);
        } else if (r.onShown) {
            r.onShown();
        }
    }
    void operator()(const MainHudRequest& r) const {
        if (r.open) {
            ui.OpenUI<HUDTotal>();
        } else {
            ui.CloseUI<HUDTotal>();
        }
    }
    void operator()(const MainHudShowRequest& r) const {
        // This request and the tutorial and chapter requests after it act on the HUD that is
        // already registered. They do not open one, and without it they do nothing.
        if (HUDTotal* hud = MainHud()) {
            hud->ShowHud(r.isShow, r.isAni, r.onlyAni);
        }
    }
    void operator()(const ContentTutorialRequest& r) const {
        HUDTotal* hud = MainHud();
        if (hud == nullptr) {
            return;
        }
        // Just these two kinds of content have a tutorial check here; a request for another kind
        // ends without effect.
        if (r.content == ConfigEnums::E_CONTENTS_OPEN::SEASONAL) {
            hud->CheckSeasonalOpenTutorial();
        } else if (r.content == ConfigEnums::E_CONTENTS_OPEN::SNIPER) {
            hud->CheckSniperOpenTutorial(false);
        }
    }
    void operator()(const ChapterMissionsRequest&) const {
        if (HudChapterMission* missions = ChapterStrip()) {
            missions->SetActilveMission(true);
        }
    }
    void operator()(const ChapterGuideRequest&) const {
        if (HudChapterMission* missions = ChapterStrip()) {
            missions->RefreshChapterMissionGuide();
        }
    }
    void operator()(const ManagerInfoRequest& r) const {
        ui.OpenUI<PopupManagerInfo>([r](PopupManagerInfo* popup) {
            // An absent value differs from false: it selects the overload with one argument and
            // leaves the choice to the popup.
            if (r.fromManagerPage.has_value()) {
                popup->SetInfo(r.managerIdx, *r.fromManagerPage);
            } else {
                popup->SetInfo(r.managerIdx);
            }
        });
    }
    void operator()(const ManagerPageStateRequest& r) const {
        // The answer arrives before AnswerScreenRequest returns, so the requester must be ready
        // for it when it sends the request.
        if (r.onAnswer) {
            r.onAnswer(ui.isOpenUI<PageManager>());
        }
    }
    void operator()(const ManagerPageHideRequest&) const {
        if (PageManager* page = ui.GetUI<PageManager>(); page != nullptr && page->IsOpen()) {
            page->Hide();
        }
    }
    void operator()(const TutorialScenarioRequest& r) const {
        using Outcome = TutorialScenarioRequest::Outcome;
        eng::GameObject* scenario = r.scenario.Get();
        TutorialMap* map = scenario != nullptr ? scenario->GetComponent<TutorialMap>() : nullptr;
        // Stays NoRunner when the scenario object is gone or has no TutorialMap. With a map, the
        // result of StartMap decides between Started and NoStep.
        Outcome outcome = Outcome::NoRunner;
        if (map != nullptr) {
            // The key has to be stored before StartMap, which takes no argument of its own.
            map->tutoNum = r.key;
            outcome = map->StartMap() ? Outcome::Started : Outcome::NoStep;
        }
        // Reported for failures as well, so the requester learns that no tutorial is running.
        if (r.onOutcome) {
            r.onOutcome(outcome);
        }
    }
    void operator()(const CameraFocusRequest& r) const { ProjectUtility::SetCameraFocus(r.at, r.size, r.onArrived); }
    void operator()(const FacilityFocusRequest& r) const {
        ProjectUtility::SetFacilityFocus(r.facilityIdx, r.size, r.onArrived);
    }
    void operator()(const CurrencyFlightRequest& r) const {
        // Shares its helper with the update reward popup; the order of the arguments matters,
        // since scale and delay sit side by side and a swap could go unnoticed.
        ProjectUtility::ShowCurrencyEffectUIAni(r.currency, r.amount, r.start, r.end, r.scale, r.delay, r.isAni);
    }
    void operator()(const IconFlightRequest& r) const {
        effects.StartMoveCustomIcon(r.icon, r.start, r.end, r.count, r.scale, r.refreshHud);
    }
    void operator()(const PostBadgeRequest& r) const {
        badges.ChangeOnceNotification(GameNotificationSystem::NotificationCategory::HavePost, r.havePost);
    }
    void operator()(const BusyIndicatorRequest& r) const {
        if (loading == nullptr) {
            return;
        }
        if (r.show) {
            loading->Show(false);
        } else {
            loading->Hide(true, {});
        }
    }
    void operator()(const ManagerPageRequest& r) const {
        // The page itself needs no setup, so its pointer is ignored and the setup callback serves
        // only to report back through onShown.
        ui.OpenUI<PageManager>([onShown = r.onShown](PageManager*) {
            if (onShown) {
                onShown();
            }
        });
    }
};

} // namespace

void AnswerScreenRequest(GameRoot& root, const ScreenRequest& request) {
    // The braces fill Answer's members in the order they are declared, so reordering those members
    // means changing this line too. std::visit compiles only if each request type in the variant
    // has an overload, so a new request type needs one in Answer.
    std::visit(Answer{root.UISystem(), root.HudSystem(), root.EffectSystem(), root.GameNotification(), root.Loading()},
               request);
}
