#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/UISystem.h"
#include "game/managers/screens/PopupManagerInfo.h"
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
#include <string>
#include <vector>

namespace {

using gametest::GameHarness;
using Content = ConfigEnums::E_CONTENTS_OPEN;

// The open instance of T, else null.
template <class T>
T* Opened(GameRoot& root) {
    T* screen = root.UISystem().GetUI<T>();
    return screen != nullptr && screen->IsOpen() ? screen : nullptr;
}

// A booted game with its loading screen gone, so taps reach the screens.
class ScreenRequestAnswersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([this] {
            ::Loading* loading = game.Root().Loading();
            return loading == nullptr || !loading->gameObject()->activeSelf();
        }));
    }

    GameHarness game;
};

TEST_F(ScreenRequestAnswersTest, EachRequestOpensItsScreenWithItsArguments) {
    struct Case {
        const char* name;
        ScreenRequest request;
        // True once the right screen is open showing the request's arguments.
        std::function<bool(GameRoot&)> shown;
    };
    const std::vector<Case> cases = {
        {"toast", ToastRequest{"", "a toast", -1, 0.f},
         [](GameRoot& r) {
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
        root.UISystem().ClosePopupAll();
        game.Step(30);
    }
}

TEST_F(ScreenRequestAnswersTest, TheQuestionCallsBackTheAnswerThePlayerTaps) {
    GameRoot& root = game.Root();
    int yes = 0;
    int no = 0;
    root.ScreenRequests().Raise(QuestionRequest{"sure?", "yes", "no", [&] { ++yes; }, [&] { ++no; }});
    ASSERT_TRUE(game.StepUntil([&] { return Opened<PopupSimple>(root) != nullptr; }, 120));
    game.StepSeconds(0.5);
    PopupSimple* popup = Opened<PopupSimple>(root);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->text_Desc->text(), "sure?");
    ASSERT_TRUE(game.Tap(popup->btn_No->gameObject()));
    game.Step(30);
    EXPECT_EQ(no, 1);
    EXPECT_EQ(yes, 0);
}

} // namespace
