/*
 * These tests raise screen requests on a booted game and check that the matching screen, badge or
 * callback answers with the request's own arguments. Game rules know only the request, so each
 * test goes through Raise and then looks at the UI system or a counter captured by the callback.
 * Some answers must be complete when Raise returns, and these are checked without a step in
 * between. Others need loading or a camera glide, and these are polled with StepUntil under a step
 * limit.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/PageManager.h"
#include "game/managers/screens/PopupManagerInfo.h"
#include "game/root/GameNotificationSystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/root/ScreenRequests.h"
#include "game/shop/screens/PopupPackage.h"
#include "game/ui_common/PopupMessage.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/world/screens/PopupContentsUnlock.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using gametest::GameHarness;
using Content = ConfigEnums::E_CONTENTS_OPEN;

// The open instance of T, else null.
template <class T>
T* Opened(GameRoot& root) {
    // Both checks matter: the UI system may have no instance yet, and an instance it does return
    // may be closed. Either way the caller gets null.
    T* screen = root.UISystem().GetUI<T>();
    return screen != nullptr && screen->IsOpen() ? screen : nullptr;
}

// A booted game with its loading screen gone, so taps reach the screens.
class ScreenRequestAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can rely on a
        // booted game.
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([this] {
            ::Loading* loading = game.Root().Loading();
            // A missing loading screen counts as gone, just like an inactive one.
            return loading == nullptr || !loading->gameObject()->activeSelf();
        }));
    }

    GameHarness game;
};

TEST_F(ScreenRequestAnswersTest, EachRequestOpensItsScreenWithItsArguments) {
    struct Case {
        const char* name;
        // Holds whichever request type the row gives, so a single loop can raise them all.
        ScreenRequest request;
        // True once the right screen is open showing the request's arguments.
        std::function<bool(GameRoot&)> shown;
    };
    const std::vector<Case> cases = {
        {"toast", ToastRequest{"", "a toast", -1, 0.f},
         [](GameRoot& r) {
             // Looked up afresh on every poll, since the screen may not exist during the first
             // ones. Null means not yet, not failure.
             PopupToastmessage* toast = Opened<PopupToastmessage>(r);
             return toast != nullptr && toast->desc->text() == "a toast";
         }},
        {"message", MessageRequest{"", "a message", {}, "str_confirm", true},
         [](GameRoot& r) {
             PopupMessage* popup = Opened<PopupMessage>(r);
             return popup != nullptr && popup->textMessage->text() == "a message";
         }},
        {"one package", PackageOfferRequest{106, InAppPurchaseLocation::popup},
         [](GameRoot& r) {
             PopupPackage* popup = Opened<PopupPackage>(r);
             return popup != nullptr && popup->Packages() == std::vector<int>{106};
         }},
        {"unlocked content", ContentsUnlockRequest{Content::SNIPER},
         [](GameRoot& r) {
             PopupContentsUnlock* popup = Opened<PopupContentsUnlock>(r);
             return popup != nullptr && popup->GetContent() == Content::SNIPER;
         }},
        {"manager from its page", ManagerInfoRequest{5, true},
         [](GameRoot& r) {
             PopupManagerInfo* popup = Opened<PopupManagerInfo>(r);
             // Both arguments are compared, so a popup that opens for manager 5 but loses the page
             // flag does not pass.
             return popup != nullptr && popup->CurrentIdx() == 5 && popup->IsFromManagerPage();
         }},
    };
    GameRoot& root = game.Root();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        root.ScreenRequests().Raise(c.request);
        // Answered inside Raise: the screen is on its way before the rule's next line runs.
        EXPECT_TRUE(root.UISystem().IsLoading() || c.shown(root));
        EXPECT_TRUE(game.StepUntil([&] { return c.shown(root); }, 120));
        // Closing everything and letting 30 steps pass keeps one row's popup from lying over the
        // next row's screen.
        root.UISystem().ClosePopupAll();
        game.Step(30);
    }
}

TEST_F(ScreenRequestAnswersTest, TheQuestionCallsBackTheAnswerThePlayerTaps) {
    GameRoot& root = game.Root();
    int yes = 0;
    int no = 0;
    // The popup keeps callbacks that refer to yes and no, so both counters must outlive the tap
    // below.
    root.ScreenRequests().Raise(QuestionRequest{"sure?", "yes", "no", [&] { ++yes; }, [&] { ++no; }});
    ASSERT_TRUE(game.StepUntil([&] { return Opened<PopupSimple>(root) != nullptr; }, 120));
    game.StepSeconds(0.5);
    // Fetched again after the wait, so the checks use the popup that is open now.
    PopupSimple* popup = Opened<PopupSimple>(root);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text_Desc->text(), "sure?");
    ASSERT_TRUE(game.Tap(popup->btn_No->gameObject()));
    // The extra steps give the answer time to arrive and would also reveal a second call, since
    // the count must be exactly 1.
    game.Step(30);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
}

// A rule decides its next step from what the manager page reports: whether it is open, told at once.
TEST_F(ScreenRequestAnswersTest, TheManagerPageSaysWhetherItIsOpenAndHidesWhenAsked) {
    GameRoot& root = game.Root();
    auto pageOpen = [&root] {
        // Empty until the callback runs. If the answer came only after Raise returned, the result
        // would equal neither true nor false and the comparisons below would fail; the callback
        // would also write to a local that no longer exists.
        std::optional<bool> open;
        root.ScreenRequests().Raise(ManagerPageStateRequest{[&open](bool o) { open = o; }});
        return open;
    };
    EXPECT_EQ(pageOpen(), std::optional<bool>(false));
    root.ScreenRequests().Raise(ManagerPageHideRequest{});
    EXPECT_EQ(pageOpen(), std::optional<bool>(false)) << "hiding a page that is not there is harmless";

    int shown = 0;
    root.ScreenRequests().Raise(ManagerPageRequest{[&shown] { ++shown; }});
    ASSERT_TRUE(game.StepUntil([&] { return Opened<PageManager>(root) != nullptr; }, 120));
    game.StepSeconds(0.5);
    // The callback must have run once by now, half a second after the page was first seen open.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(pageOpen(), std::optional<bool>(true));

    root.ScreenRequests().Raise(ManagerPageHideRequest{});
    // Hiding may take some steps, so the page's own report is polled until it turns false.
    ASSERT_TRUE(game.StepUntil([&] { return pageOpen() == std::optional<bool>(false); }, 120));
    EXPECT_EQ(Opened<PageManager>(root), nullptr);
}

// Away from the battle scene no battle popup is loaded: starting it over does not happen (so the rule opens
// it instead), hiding is harmless and the manager page's follow-up still runs, once and at once.
TEST_F(ScreenRequestAnswersTest, WithoutABattlePopupItsRequestsFallBack) {
    GameRoot& root = game.Root();
    // Precondition of the whole test: with a battle popup loaded, the requests below would have
    // something to act on.
    ASSERT_EQ(root.UISystem().GetUI<PopupBattle>(), nullptr);
    int reshown = 0;
    int followed = 0;
    root.ScreenRequests().Raise(BattleReshowRequest{true, [&reshown] { ++reshown; }});
    root.ScreenRequests().Raise(BattleHideRequest{});
    root.ScreenRequests().Raise(BattleManagerPageRequest{[&followed] { ++followed; }});
    EXPECT_EQ(reshown, 0);
    EXPECT_EQ(followed, 1);
    // A load started by one of the requests would need time to show, so the check waits 30 steps
    // before concluding that none was.
    game.Step(30);
    EXPECT_EQ(root.UISystem().GetUI<PopupBattle>(), nullptr) << "none of them loads the popup";
    EXPECT_EQ(root.UISystem().GetOpenPopupAndPageCount(), 0);
}

// Rules reach the loading screen and the badges through requests too, answered before Raise returns.
TEST_F(ScreenRequestAnswersTest, TheBusyIndicatorAndTheMailboxBadgeFollowTheRequestsAtOnce) {
    GameRoot& root = game.Root();
    ::Loading* loading = root.Loading();
    ASSERT_NE(loading, nullptr);
    // Checked first because both objects are dereferenced below.
    ASSERT_TRUE(loading->Spinner && loading->FullScreen);
    root.ScreenRequests().Raise(BusyIndicatorRequest{true});
    EXPECT_TRUE(loading->gameObject()->activeSelf());
    EXPECT_TRUE(loading->Spinner->activeSelf());
    EXPECT_FALSE(loading->FullScreen->activeSelf()) << "a purchase or an ad shows the small indicator only";
    root.ScreenRequests().Raise(BusyIndicatorRequest{false});
    EXPECT_FALSE(loading->gameObject()->activeSelf());

    // Fetched once and read after every request, so the badge must change within this same entry
    // and not be replaced by a new one.
    const GameNotificationSystem::Entry post =
        root.GameNotification().GetData(GameNotificationSystem::NotificationCategory::HavePost);
    ASSERT_NE(post, nullptr);
    // Going on, off and on again forces a real change in both directions, whatever state the badge
    // starts in.
    for (const bool havePost : {true, false, true}) {
        root.ScreenRequests().Raise(PostBadgeRequest{havePost});
        EXPECT_EQ(post->on.Value(), havePost);
    }
}

// A rule pointing at a facility hears the end: at once when the world has no such facility, after the glide
// when it has.
TEST_F(ScreenRequestAnswersTest, AFacilityFocusRunsItsEndOnceWhetherOrNotTheFacilityIsThere) {
    GameRoot& root = game.Root();
    int arrived = 0;
    root.ScreenRequests().Raise(FacilityFocusRequest{999, -1.f, [&arrived] { ++arrived; }});
    // Checked with no step in between: for an unknown facility the end runs inside Raise.
    EXPECT_EQ(arrived, 1);
    constexpr int kGate = 1;
    root.ScreenRequests().Raise(FacilityFocusRequest{kGate, -1.f, [&arrived] { ++arrived; }});
    EXPECT_EQ(arrived, 1) << "the camera glides to the Gate first";
    EXPECT_TRUE(game.StepUntil([&arrived] { return arrived == 2; }, 300));
    // One counter serves both requests, so 2 means one end each. The further 60 steps would expose
    // an end that runs twice.
    game.Step(60);
    EXPECT_EQ(arrived, 2);
}

} // namespace
