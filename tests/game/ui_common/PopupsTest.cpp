/*
 * Opens popups in a booted game, leaves them by tap, back key, direct call or timeout, and checks
 * how often their callbacks or rewards ran. Open waits for the popup to arrive, runs the setup on
 * it and steps half a second; the test then acts on the returned handle and usually waits for the
 * close before it counts. Counting that late also catches a second call made during the hide. One
 * test at the end needs no game and checks the counting arithmetic alone.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/Config.h"
#include "game/framework/Tables.h"
#include "game/framework/UISystem.h"
#include "game/framework/VsUtility.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/ui_common/PopupMessage.h"
#include "game/ui_common/PopupSimple.h"
#include "game/ui_common/PopupToastmessage.h"
#include "game/ui_common/PopupToastmessageCapo.h"
#include "game/ui_common/PopupUpdateReward.h"
#include "support/game/GameHarness.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

using gametest::GameHarness;
using CID = ConfigEnums::CurrencyID;

// Taps address a button by its path in the scene, so renaming an object in a popup's layout breaks
// these tests.
const std::string kRoot = "GameRoot/MainCanvas/MainUI/";

// A booted game with the loading cover gone, so popups take taps.
class PopupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs on
        // a game that failed to boot.
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([this] {
            ::Loading* loading = game.Root().Loading();
            // The cover counts as gone both when it has been destroyed and when it is only
            // switched off.
            return loading == nullptr || !loading->gameObject()->activeSelf();
        }));
    }
    UISystem& UI() { return game.Root().UISystem(); }

    // Opens T, runs setup on it once it is there and lets its show finish.
    // Popups that are not cached are released when they close, so tests hold them through handles.
    template <class T>
    eng::Ref<T> Open(std::function<void(T*)> setup = {}, std::function<void()> onClose = {}) {
        T* opened = nullptr;
        UI().OpenUI<T>(
            [&opened, setup](T* popup) {
                opened = popup;
                if (setup) {
                    setup(popup);
                }
            },
            std::move(onClose));
        // The popup may arrive in a later frame, so the engine is stepped until the callback has
        // filled the local pointer.
        EXPECT_TRUE(game.StepUntil([&] { return opened != nullptr; }));
        eng::Ref<T> popup(opened);
        // Tests that time something must count this half second in: a toast has already been up
        // for that long when Open returns.
        game.StepSeconds(0.5);
        return popup;
    }
    template <class T>
    static bool IsOpen(const eng::Ref<T>& popup) {
        // The handle turns null once the popup is released, so a null handle counts as closed and
        // is not followed.
        return popup != nullptr && popup->IsOpen();
    }
    template <class T>
    void StepUntilClosed(const eng::Ref<T>& popup) {
        EXPECT_TRUE(game.StepUntil([&] { return !IsOpen(popup); }, 180));
    }

    GameHarness game;
};

enum class Way { Yes, No, Back, Close };

// yes and no are the numbers of calls expected from one opening. With callbacks set, exactly one
// of them is 1.
struct SimpleCase {
    const char* label;
    bool oneButton;
    bool withCallbacks;
    Way way;
    int yes;
    int no;
};

TEST_F(PopupsTest, AConfirmBoxRunsOneCallbackPerOpening) {
    const SimpleCase cases[] = {
        {"two buttons, yes", false, true, Way::Yes, 1, 0},
        {"two buttons, no", false, true, Way::No, 0, 1},
        {"two buttons, back key", false, true, Way::Back, 0, 1},
        {"two buttons, close button", false, true, Way::Close, 0, 1},
        {"one button, its button", true, true, Way::No, 0, 1},
        {"one button, back key", true, true, Way::Back, 0, 1},
        {"one button, close button", true, true, Way::Close, 0, 1},
        {"no callbacks, yes", false, false, Way::Yes, 0, 0},
        {"no callbacks, back key", false, false, Way::Back, 0, 0},
    };
    for (const SimpleCase& c : cases) {
        SCOPED_TRACE(c.label);
        int yes = 0;
        int no = 0;
        auto box = Open<PopupSimple>([&](PopupSimple* p) {
            // A null std::function is empty, and calling it would throw, so the rows without
            // callbacks check that the box tests for it first.
            std::function<void()> cbYes = c.withCallbacks ? std::function<void()>([&] { ++yes; }) : nullptr;
            std::function<void()> cbNo = c.withCallbacks ? std::function<void()>([&] { ++no; }) : nullptr;
            if (c.oneButton) {
                // The single button is btn_No and runs the no callback, while btn_Yes is hidden.
                // That is why the one-button rows expect 0 and 1.
                p->SetOneBtn("Not enough gems.", "OK", cbNo);
            } else {
                p->SetInfo("Spend 50 gems?", "Yes", "No", cbYes, cbNo);
            }
        });
        ASSERT_TRUE(IsOpen(box));
        EXPECT_EQ(box->text_Desc->text(), c.oneButton ? "Not enough gems." : "Spend 50 gems?");
        EXPECT_EQ(box->btn_Yes->gameObject()->activeSelf(), !c.oneButton);
        switch (c.way) {
        case Way::Yes:
            ASSERT_TRUE(game.Tap(kRoot + "PopupSimple/Panel/btn_Yes"));
            break;
        case Way::No:
            ASSERT_TRUE(game.Tap(kRoot + "PopupSimple/Panel/btn_No"));
            break;
        case Way::Back:
            game.PressBack();
            break;
        case Way::Close:
            ASSERT_TRUE(game.Tap(kRoot + "PopupSimple/Panel/btn_Close"));
            break;
        }
        StepUntilClosed(box);
        EXPECT_EQ(yes, c.yes);
        EXPECT_EQ(no, c.no);
        // The callbacks hold references to this pass's local counters, so a box that outlives the
        // pass must have let go of them.
        EXPECT_TRUE(box == nullptr || !box->HasCallbacks());
    }
}

TEST_F(PopupsTest, AYesCallbackCanAskAFollowUpQuestionOnTheSameBox) {
    int firstNo = 0;
    int secondYes = 0;
    int secondNo = 0;
    auto box = Open<PopupSimple>([&](PopupSimple* p) {
        p->SetInfo(
            "Leave the stage?", "Yes", "No",
            [&] {
                // Runs while the box is still handling the yes tap. The same box is filled again,
                // so it must not go on to hide itself or drop the callbacks just set.
                UI().OpenUI<PopupSimple>([&](PopupSimple* again) {
                    again->SetInfo(
                        "Really?", "Yes", "No", [&] { ++secondYes; }, [&] { ++secondNo; });
                });
            },
            [&] { ++firstNo; });
    });
    ASSERT_TRUE(game.Tap(kRoot + "PopupSimple/Panel/btn_Yes"));
    game.StepSeconds(0.5);
    ASSERT_TRUE(IsOpen(box)) << "the follow-up question keeps the box open";
    EXPECT_EQ(box->text_Desc->text(), "Really?");
    game.PressBack();
    StepUntilClosed(box);
    // The first question was answered with yes, so its no callback must not run when the back key
    // later dismisses the second one.
    EXPECT_EQ(firstNo, 0);
    EXPECT_EQ(secondYes, 0);
    EXPECT_EQ(secondNo, 1);
}

TEST_F(PopupsTest, AMessageWithoutClickHideStaysForItsCallbackToClose) {
    int yes = 0;
    auto message = Open<PopupMessage>([&](PopupMessage* p) {
        p->Show(
            "Mail", "Your gift has arrived.", [&] { ++yes; }, "str_ok", false);
    });
    // The callback is followed by a text key, not by the label itself: "str_ok" appears as "OK".
    EXPECT_EQ(message->textYesBtn->text(), "OK");
    EXPECT_EQ(message->textTitle->text(), "Mail");
    EXPECT_FALSE(message->itemCard->activeSelf());
    ASSERT_TRUE(game.Tap(kRoot + "PopupMessage/Panel/YesBtn"));
    ASSERT_TRUE(game.Tap(kRoot + "PopupMessage/Panel/YesBtn"));
    // With false as the last argument a tap neither closes the message nor uses up its callback,
    // so the second tap runs it again.
    EXPECT_EQ(yes, 2);
    EXPECT_TRUE(IsOpen(message));

    // Show on the open message replaces its content and turns closing by tap on; the next tap runs
    // the callback a third time and closes it.
    message->Show(
        "Mail", "Done.", [&] { ++yes; }, "str_ok", true);
    ASSERT_TRUE(game.Tap(kRoot + "PopupMessage/Panel/YesBtn"));
    StepUntilClosed(message);
    EXPECT_EQ(yes, 3);
}

TEST_F(PopupsTest, AToastTellsItsOpenerOnceHoweverItsHideBegan) {
    // By itself, a moment after showing.
    int ended = 0;
    auto toast = Open<PopupToastmessage>([](PopupToastmessage* t) { t->Show("", "Not enough gems.", -1, 200.f); },
                                         [&] { ++ended; });
    // An empty title switches the title object off instead of leaving a blank line; the opening
    // with "Shop" below shows it again.
    EXPECT_FALSE(toast->title->gameObject()->activeSelf());
    EXPECT_EQ(toast->transform()->LocalPosition().y, 200.f);
    EXPECT_EQ(toast->img_AlarmIcon->spriteAddress().empty(), false);
    // Together with the half second in Open this is 3 s after showing, by which time the toast has
    // closed without any call.
    game.StepSeconds(2.5);
    EXPECT_FALSE(IsOpen(toast));
    EXPECT_EQ(ended, 1);

    // Through Hide.
    ended = 0;
    toast =
        Open<PopupToastmessage>([](PopupToastmessage* t) { t->Show("Shop", "Sold out.", -1, 0.f); }, [&] { ++ended; });
    EXPECT_TRUE(toast->title->gameObject()->activeSelf());
    toast->Hide();
    game.StepSeconds(1.0);
    EXPECT_EQ(ended, 1);

    // Cut short without Hide, as a re-open during the hide does.
    ended = 0;
    toast = Open<PopupToastmessage>([](PopupToastmessage* t) { t->Show("", "Again.", -1, 0.f); }, [&] { ++ended; });
    toast->OnHideAfter();
    // Long enough for the toast's own timer to run out as well; that late hide must not tell the
    // opener a second time.
    game.StepSeconds(2.5);
    EXPECT_EQ(ended, 1);
}

TEST_F(PopupsTest, TheCapoToastShowsEqualAmountsWithoutCounting) {
    auto capo = Open<PopupToastmessageCapo>(
        [](PopupToastmessageCapo* t) { t->Show(CID::Cash, eng::BigInteger(1000), eng::BigInteger(1000), false); });
    EXPECT_EQ(capo->text_Value1->text(), "1k");
    EXPECT_EQ(capo->text_Value2->text(), "1k");
    game.StepSeconds(0.5);
    EXPECT_EQ(capo->text_Value2->text(), "1k");
    EXPECT_FLOAT_EQ(capo->text_Value2->transform()->LocalScale().x, 1.f) << "no count, no settle";
    // Equal amounts count as a rise: the up arrow and the up colour are used.
    EXPECT_TRUE(capo->img_Arrow_Up->gameObject()->activeSelf());
    EXPECT_FALSE(capo->img_Arrow_Down->gameObject()->activeSelf());
    EXPECT_EQ(capo->text_Value2->color, Config::Instance()->GetTextColor("TextColor_Capo_Up"));
}

TEST_F(PopupsTest, TheCapoToastCountsADecreaseThroughEveryAmountBetween) {
    const eng::BigInteger before = eng::BigInteger::Parse("100000000000000000000000"); // beyond 64 bits
    const eng::BigInteger after = before - 7;
    PopupToastmessageCapo* capo = nullptr;
    // Opened without the helper, because its half second of stepping would let most of the count
    // go by unseen.
    UI().OpenUI<PopupToastmessageCapo>([&](PopupToastmessageCapo* t) {
        capo = t;
        t->Show(CID::Cash, before, after, true);
    });
    ASSERT_TRUE(game.StepUntil([&] { return capo != nullptr; }));
    EXPECT_TRUE(capo->img_Arrow_Down->gameObject()->activeSelf());
    EXPECT_FALSE(capo->img_Arrow_Up->gameObject()->activeSelf());
    EXPECT_EQ(capo->text_Value2->color, Config::Instance()->GetTextColor("TextColor_Capo_Down"));
    std::set<std::string> allowed;
    for (int k = 0; k <= 7; ++k) {
        // The texts for all eight amounts from before down to before - 7. A frame that shows
        // anything else has overshot or lost digits.
        allowed.insert(capo->GetValueText(before - k));
    }
    const double start = game.Engine().TimeSinceStart();
    // Watches the text in every frame while the count runs; the final amount is checked a little
    // later, once it must have arrived.
    while (game.Engine().TimeSinceStart() - start < 0.78) {
        game.Step();
        EXPECT_EQ(allowed.count(capo->text_Value2->text()), 1u) << capo->text_Value2->text();
    }
    game.StepSeconds(0.1);
    EXPECT_EQ(capo->text_Value2->text(), capo->GetValueText(after));
    // With true as the last argument of Show the amount carries a leading x; false gave the short
    // form, such as 1k.
    EXPECT_EQ(capo->text_Value2->text().front(), 'x');
    EXPECT_GT(capo->text_Value2->transform()->LocalScale().x, 1.f) << "the final amount settles from 1.5";
    game.StepSeconds(0.4);
    EXPECT_FLOAT_EQ(capo->text_Value2->transform()->LocalScale().x, 1.f);
}

TEST_F(PopupsTest, TheCapoToastEndsOnTheShortFormOfTheNewAmount) {
    auto capo = Open<PopupToastmessageCapo>([](PopupToastmessageCapo* t) {
        t->Show(CID::Emerald, eng::BigInteger(5000000), eng::BigInteger(4999999), false);
    });
    EXPECT_TRUE(capo->img_Arrow_Down->gameObject()->activeSelf());
    // With the half second in Open this makes 1 s, after the count has ended, so the text is the
    // final one.
    game.StepSeconds(0.5);
    EXPECT_EQ(capo->text_Value2->text(), VsUtility::CalculateMoneyToStringKMBT(eng::BigInteger(4999999), true));
}

struct LerpCase {
    long long from;
    long long to;
    float t;
    long long expected;
};

TEST(PopupToastmessageCapoLerp, StepsOfATenThousandthTruncatedTowardZero) {
    // The fraction is limited to 0 to 1 and cut to whole ten-thousandths before integer
    // arithmetic. For 0.99999 that is 9999 steps: 10 * 9999 / 10000 = 9.999, cut to 9. From -5 to
    // -25 at 0.25 the change is -5, giving -10.
    const LerpCase cases[] = {
        {0, 10, 0.55f, 5},     {0, 10, 0.99999f, 9}, {0, 10, 0.f, 0},  {0, 10, -2.f, 0},
        {0, 10, 1.f, 10},      {0, 10, 7.f, 10},     {10, 3, 0.5f, 7}, // -3.5 truncates to -3
        {-5, -25, 0.25f, -10},
    };
    for (const LerpCase& c : cases) {
        EXPECT_EQ(PopupToastmessageCapo::LerpBigInteger(c.from, c.to, c.t), eng::BigInteger(c.expected))
            << c.from << " -> " << c.to << " at " << c.t;
    }
    // A double keeps only about 16 digits, so an exact result here shows that the amounts stay
    // integers throughout.
    const eng::BigInteger big = eng::BigInteger::Parse("1000000000000000000000000000000");
    EXPECT_EQ(PopupToastmessageCapo::LerpBigInteger(big, big * 2, 0.5f),
              eng::BigInteger::Parse("1500000000000000000000000000000"));
}

enum class Leave { Ok, Close, Back, DoubleTap };

TEST_F(PopupsTest, TheUpdateRewardIsTakenOnceWhicheverWayThePlayerLeaves) {
    for (Leave way : {Leave::Ok, Leave::Close, Leave::Back, Leave::DoubleTap}) {
        SCOPED_TRACE(static_cast<int>(way));
        // Read again in each pass, since the passes share one game and each adds 50 gems and one
        // log entry.
        const int gems = game.Data().Cash.Value();
        const size_t logged = game.Analytics().Named("m_get_gem").size();
        auto reward = Open<PopupUpdateReward>();
        EXPECT_EQ(reward->text_Value->text(), "x50");
        switch (way) {
        case Leave::Ok:
            ASSERT_TRUE(game.Tap(kRoot + "PopupUpdateReward/Panel/btn_OK"));
            break;
        case Leave::Close:
            ASSERT_TRUE(game.Tap(kRoot + "PopupUpdateReward/Panel/btn_Close"));
            break;
        case Leave::Back:
            game.PressBack();
            break;
        case Leave::DoubleTap:
            // The handler is called directly, because the second press has to land while the popup
            // is already hiding.
            reward->OnClick_OK();
            reward->OnClick_OK(); // during the hide
            break;
        }
        StepUntilClosed(reward);
        EXPECT_EQ(game.Data().Cash.Value(), gems + 50);
        // The log entry is tied to the grant: exactly one for each opening, also after a double
        // press.
        EXPECT_EQ(game.Analytics().Named("m_get_gem").size(), logged + 1);
    }
}

TEST_F(PopupsTest, ABadUpdateGemValueGrantsNothing) {
    // Three ways to have no usable amount: zero, a negative number and a table without the row.
    for (const char* define :
         {"_index,_value,_ratio\nupdate_gem_value,0,1\n", "_index,_value,_ratio\nupdate_gem_value,-30,1\n",
          "_index,_value,_ratio\nversion_aos,100,1\n"}) {
        SCOPED_TRACE(define);
        // Replaces the Define table the popup reads, so it has to be loaded before the popup
        // opens.
        ASSERT_NE(Tables::Instance()->LoadTableText("Define", define, "test"), nullptr);
        const int gems = game.Data().Cash.Value();
        const size_t logged = game.Analytics().Named("m_get_gem").size();
        auto reward = Open<PopupUpdateReward>();
        EXPECT_EQ(reward->text_Value->text(), "x0");
        // Pressing OK must still close the popup, though there is nothing to grant and nothing to
        // log.
        reward->OnClick_OK();
        StepUntilClosed(reward);
        EXPECT_EQ(game.Data().Cash.Value(), gems);
        EXPECT_EQ(game.Analytics().Named("m_get_gem").size(), logged);
    }
}

} // namespace
