#pragma once

#include "engine/base/BigInteger.h"
#include "engine/base/Vector.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"
#include "game/data/OrderedMap.h"
#include "game/framework/ConfigEnums.h"
#include "game/shop/rules/InAppPurchaseLocation.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace eng {
class GameObject;
class Sprite;
} // namespace eng

// What a rule may ask the screens to bring up. Rules never see a screen: they raise one of these with
// its arguments, and the screens layer opens the matching screen before Raise returns, so the order of
// effects is the one of a direct open. A callback carried here runs when the screen says (most on its
// close); bind it to its owner's life where the owner can go first.

// A short message that fades on its own.
struct ToastRequest {
    std::string title;
    std::string text;
    int icon = -1;
    float posY = 0.f;
};

// A currency's value before and after a change, as a toast.
struct CurrencyToastRequest {
    ConfigEnums::CurrencyID currency{};
    eng::BigInteger before;
    eng::BigInteger after;
    bool isMultiple = false;
    std::function<void()> onClose;
};

// A message with one confirm button.
struct MessageRequest {
    std::string title;
    std::string text;
    std::function<void()> onConfirm;
    std::string confirmKey;
    bool clickHide = true;
};

// A yes / no question.
struct QuestionRequest {
    std::string question;
    std::string yesText;
    std::string noText;
    std::function<void()> onYes;
    std::function<void()> onNo;
};

// The offer of one package.
struct PackageOfferRequest {
    int packageIdx = 0;
    InAppPurchaseLocation location = InAppPurchaseLocation::popup;
};

// The offer of several packages side by side.
struct PackagesOfferRequest {
    std::vector<int> packageIdxs;
    InAppPurchaseLocation location = InAppPurchaseLocation::popup;
};

struct LegendManagerPackageRequest {
    InAppPurchaseLocation location = InAppPurchaseLocation::popup;
};

struct PiggyBankRequest {
    InAppPurchaseLocation location = InAppPurchaseLocation::popup;
};

// The ad-free offer page.
struct AdsPackageRequest {
    InAppPurchaseLocation location = InAppPurchaseLocation::popup;
};

// The thanks after a purchase; onClose runs when it closes.
struct PurchaseFeedbackRequest {
    int packageIdx = 0;
    bool isSubscribeAddTime = false;
    std::function<void()> onClose;
};

// A purchase began: its thanks get ready to show the moment the store answers.
struct PurchaseFeedbackWarmRequest {};

// The store answered and no thanks opened (a failure, a cancel, goods without thanks): the thanks made ready go.
struct PurchaseFeedbackReleaseRequest {};

// The page of a seasonal package; layout picks which of the three pages shows it.
struct SeasonalPackageRequest {
    enum class Layout { Standard, Double, Best };
    Layout layout = Layout::Standard;
    int shopIdx = 0;
    std::function<void()> purchaseCB;
    InAppPurchaseLocation location = InAppPurchaseLocation::none;
};

// The draw of managers, shown one by one.
struct GachaResultRequest {
    OrderedMap<int, int> results;
    std::set<int> newlyAcquired;
    bool skipAble = false;
    std::function<void()> onClose;
};

struct MergeLevelRewardRequest {
    std::vector<int> rewardTypes;
    std::vector<int> rewardIdxs;
    int mergeLevel = 0;
    std::function<void()> onClose;
};

struct MergeMissionRewardRequest {
    int missionIdx = 0;
    std::function<void()> onClose;
};

// The offline income popup. With addToOpen, a popup already open adds diffTime to what it shows instead.
struct OfflineRewardsRequest {
    int diffTime = 0;
    int originTime = 0;
    bool addToOpen = false;
};

// Runs then after the offline income popup that is open (or loading) closes, after its own close action.
struct AfterOfflineRewardsRequest {
    std::function<void()> then;
};

// The last chapter is cleared: more comes with an update.
struct UpdateNoticeRequest {};

// The reward for installing a newer build; onClose runs when it closes.
struct UpdateRewardRequest {
    std::function<void()> onClose;
};

struct NewChapterRequest {
    std::function<void()> onClose;
};

struct FollowerRechargeRequest {};

// The end of a season with its reward; onClose runs once the popup has paid and closed.
struct SeasonalCloseRequest {
    std::function<void()> onClose;
};

struct ReviewRequest {};

struct ContentsUnlockRequest {
    ConfigEnums::E_CONTENTS_OPEN content{};
};

// The shop on its gem page.
struct GemShopRequest {
    bool gemOnly = false;
};

// The battle popup of the dungeon.
struct BattleRequest {};

// The loaded battle popup started over at once (a trial begins or ends in the battle scene), its manager
// list redrawn when asked; onReshown runs once it is, and not at all without a loaded popup.
struct BattleReshowRequest {
    bool redrawManagers = false;
    std::function<void()> onReshown;
};

// The battle popup hidden when it is open.
struct BattleHideRequest {};

// The manager page opened over the battle popup, onShown run once it is up; without the popup onShown runs
// at once.
struct BattleManagerPageRequest {
    std::function<void()> onShown;
};

// The detail of one manager; fromManagerPage says whether it browses the manager page's list. Without
// one the popup keeps what it was last told.
struct ManagerInfoRequest {
    int managerIdx = 0;
    std::optional<bool> fromManagerPage;
};

// The manager page; onShown runs each time it is shown.
struct ManagerPageRequest {
    std::function<void()> onShown;
};

// Tells onAnswer at once whether the manager page is open.
struct ManagerPageStateRequest {
    std::function<void(bool)> onAnswer;
};

// The manager page hidden when it is open.
struct ManagerPageHideRequest {};

// Plays the scenario template the tutorial rules made; onOutcome hears at once whether it runs. Nobody
// answering means no runner.
struct TutorialScenarioRequest {
    enum class Outcome { NoRunner, NoStep, Started };
    eng::Ref<eng::GameObject> scenario;
    int key = 0;
    std::function<void(Outcome)> onOutcome;
};

// The world's main HUD, opened again when the merge board closes, closed when it opens.
struct MainHudRequest {
    bool open = true;
};

// The requests below reach the loaded main HUD, shown or hidden (the battle and manager scenes hide and show
// it); without one nothing happens.

// The main HUD's bars shown or hidden, slid when isAni; onlyAni slides them without touching the page.
struct MainHudShowRequest {
    bool isShow = true;
    bool isAni = false;
    bool onlyAni = false;
};

// The first-visit pointer on a content's HUD button (the sniper's and the seasonal one).
struct ContentTutorialRequest {
    ConfigEnums::E_CONTENTS_OPEN content{};
};

// The chapter strip shows its missions.
struct ChapterMissionsRequest {};

// The chapter strip points its guide at the tutorial's mission again.
struct ChapterGuideRequest {};

// The loading screen's busy indicator while a purchase or an ad is under way: shown, or hidden at once.
// Nothing happens before start-up has made the loading screen.
struct BusyIndicatorRequest {
    bool show = true;
};

// The requests below reach the scene's camera and the effects layer.

// The idle world's camera glides to a point (size -1 keeps the zoom); onArrived runs at the end. Outside the
// idle world nothing happens and onArrived never runs.
struct CameraFocusRequest {
    eng::Vector3 at;
    float size = -1.f;
    std::function<void()> onArrived;
};

// Leaves the merge board, then the camera goes to a facility; without the stage or the facility onArrived runs
// at once.
struct FacilityFocusRequest {
    int facilityIdx = 0;
    float size = -1.f;
    std::function<void()> onArrived;
};

// An amount of a currency flies from start to end (positions on the screens' canvas), after delay seconds.
struct CurrencyFlightRequest {
    ConfigEnums::CurrencyID currency{};
    eng::BigInteger amount;
    eng::Vector3 start;
    eng::Vector3 end;
    float scale = 1.f;
    float delay = 0.f;
    bool isAni = true;
};

// count copies of an icon pop, scatter and fly from start to end (world positions); refreshHud redraws the
// HUD's values as they land. The icon is only read while the request is answered.
struct IconFlightRequest {
    eng::Sprite* icon = nullptr;
    eng::Vector3 start;
    eng::Vector3 end;
    int count = 0;
    float scale = 1.f;
    bool refreshHud = false;
};

// The mailbox's badge: whether posts are waiting.
struct PostBadgeRequest {
    bool havePost = false;
};

using ScreenRequest =
    std::variant<ToastRequest, CurrencyToastRequest, MessageRequest, QuestionRequest, PackageOfferRequest,
                 PackagesOfferRequest, LegendManagerPackageRequest, PiggyBankRequest, AdsPackageRequest,
                 PurchaseFeedbackRequest, SeasonalPackageRequest, GachaResultRequest, MergeLevelRewardRequest,
                 MergeMissionRewardRequest, OfflineRewardsRequest, UpdateNoticeRequest, UpdateRewardRequest,
                 NewChapterRequest, FollowerRechargeRequest, SeasonalCloseRequest, ReviewRequest, ContentsUnlockRequest,
                 GemShopRequest, BattleRequest, ManagerInfoRequest, ManagerPageRequest, MainHudRequest,
                 AfterOfflineRewardsRequest, BattleReshowRequest, BattleHideRequest, BattleManagerPageRequest,
                 ManagerPageStateRequest, ManagerPageHideRequest, TutorialScenarioRequest, MainHudShowRequest,
                 ContentTutorialRequest, ChapterMissionsRequest, ChapterGuideRequest, PurchaseFeedbackWarmRequest,
                 PurchaseFeedbackReleaseRequest, CameraFocusRequest, FacilityFocusRequest, CurrencyFlightRequest,
                 IconFlightRequest, PostBadgeRequest, BusyIndicatorRequest>;

// The root's channel from rules to screens. Every observer hears each request synchronously, in
// subscription order; the screens layer subscribes once when the root is made.
class ScreenRequests {
public:
    void Raise(const ScreenRequest& request) { requests_.OnNext(request); }
    eng::Disposable Subscribe(std::function<void(const ScreenRequest&)> onRequest) {
        return requests_.Subscribe(std::move(onRequest));
    }

private:
    eng::Subject<ScreenRequest> requests_;
};
