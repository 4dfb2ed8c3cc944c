/*
 * Plays a merge board holding one bubbled creature and checks what frees it, what bursts it and
 * what that costs. A fixture writes the board, enters the game, taps the bubble and reads back
 * tile data, analytics events and ad counts. The tests then answer through the popup or the bottom
 * bar, sometimes with the fake ad network kept silent so that its answer arrives late.
 * Table-driven tests enter a new board for each case and compare gems and ad counts with values
 * read just before the answer.
 */
#include "game/ads/screens/ButtonAdsTicket.h"
#include "game/data/MergeData.h"
#include "game/merge/screens/PopupMergeBubble.h"
#include "integration/MergeScreensFixture.h"
#include "support/game/FakeAdNetwork.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace mergetest;
using Show = gametest::FakeAdNetwork::Show;

// The needle lies in a cell like any other item, so its use can be checked by its tile becoming
// empty.
constexpr int kBubbleTile = 1;
constexpr int kNeedleTile = 5;
constexpr int kNeedle = 10101;

// A player taps a bubbled creature twice on the board and answers its popup.
class MergeBubbleTest : public MergeScreensTest {
protected:
    // The creature in its bubble on tile 1, bursting `seconds` after the save was written.
    void PlayWithBubble(int seconds, int64_t gems = 500, bool needle = false) {
        // The defaults give more gems than any case here spends, and no needle, so a test asks for
        // scarcity or a needle explicitly.
        Board board{.mergeLevel = 2, .cells = {{kBubbleTile, kCreature}}, .gems = gems};
        if (needle) {
            board.cells.emplace_back(kNeedleTile, kNeedle);
        }
        // The deadline is set from the `now` handed to the callback, so the bubble's life is
        // counted in the game's time. With 300 it ends five minutes after that moment.
        board.more = [seconds](UserDataSystem& data, eng::DateTime now) {
            data.CurMode->StageData.Mergedata.Tiledatas.GetOrAdd(kBubbleTile).Bubbletime = now.AddSeconds(seconds);
        };
        PlayAndEnter(board);
    }
    // Looks the data up on every call, so no reference is carried from one board to the next when
    // a test enters several.
    MergeData& Merge() { return game->Data().CurMode->StageData.Mergedata; }
    MergeItem* View(int tile) { return Rules().GetMergeManager()->GetTileItem(tile); }
    // A tile is a bubble only while it holds an item and has a non-zero burst time. A freed
    // creature keeps its item but loses the time, and a burst one loses the item, so tests pair
    // this with ItemAt to tell the two apart.
    bool IsBubble(int tile) {
        const MergeTileData* data = Merge().Tiledatas.Find(tile);
        return data != nullptr && data->Itemidx > 0 && data->Bubbletime.Ticks() > 0;
    }
    // Gives 0 when the tile has no view, so a low value alone does not prove that a bubble is
    // still there.
    float Remaining() {
        MergeItem* view = View(kBubbleTile);
        return view != nullptr ? view->GetBubbleRemainTime() : 0.f;
    }
    // The first tap selects the bubble, which is enough for the bar's buttons, and the second
    // opens the popup. The extra second lets the popup come up but may also run the bubble's
    // clock, so a nearly finished bubble needs time to spare. The result is null if no popup
    // opened.
    PopupMergeBubble* OpenByTwoTaps() {
        TapTile(kBubbleTile);
        TapTile(kBubbleTile);
        game->StepSeconds(1);
        return Open<PopupMergeBubble>();
    }
    // Counts events through their parameters: an event adds one for each parameter equal to the
    // pair "type" and the given value. Events of another type add nothing, which is why tests also
    // check the total.
    int BubbleEvents(const char* type) {
        int n = 0;
        for (const auto& e : game->Analytics().EventsNamed("m_merge_bubble")) {
            for (const VsParameter& p : e.parameters) {
                n += p == VsParameter("type", type) ? 1 : 0;
            }
        }
        return n;
    }
    int AllBubbleEvents() { return static_cast<int>(game->Analytics().EventsNamed("m_merge_bubble").size()); }
    // Plays the whole answer of the last requested ad in order: shown, rewarded, closed. It is
    // meant for Show::Silent, where the network does not answer by itself, and needs a show to
    // have been asked for first.
    void AnswerAd() {
        auto& unit = game->Ads().Rewarded();
        unit.EmitShown(unit.lastShowId);
        unit.EmitReward(unit.lastShowId);
        unit.EmitClosed(unit.lastShowId);
    }
};

// The popup names the creature, its level and price; the countdown stands still while it is open.
TEST_F(MergeBubbleTest, TwoTapsOpenThePopupAndItsClockStandsStill) {
    PlayWithBubble(60, 500, true);
    PopupMergeBubble* popup = OpenByTwoTaps();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ItemIdx(), kCreature);
    EXPECT_EQ(popup->TileIdx(), kBubbleTile);
    EXPECT_EQ(TextOf(popup->text_Level), "Lv.1");
    EXPECT_FALSE(TextOf(popup->text_Name).empty());
    // The price is read from the rules for level 1, the same level as the "Lv.1" label, so a
    // change of balance does not break this check.
    EXPECT_EQ(TextOf(popup->text_GemPrice), std::to_string(Rules().GetBubbleUnlockGemPrice(1)));
    EXPECT_TRUE(Shown(popup->btn_NeedleItem)) << "a needle lies on the board";
    EXPECT_TRUE(Shown(popup->btn_Ads));
    EXPECT_TRUE(popup->btn_Ads->interactable());
    EXPECT_FALSE(Shown(popup->text_Desc)) << "plenty of time: no warning";
    const float before = Remaining();
    game->StepSeconds(5);
    EXPECT_FLOAT_EQ(Remaining(), before);
    ASSERT_TRUE(game->Tap(popup->btn_Close->gameObject()));
    game->StepSeconds(2);
    EXPECT_LT(Remaining(), before) << "the clock runs again once the popup is closed";
    // Remaining would also drop to 0 if the creature had vanished, so this shows that the clock
    // really ran on a living bubble.
    EXPECT_TRUE(IsBubble(kBubbleTile));
}

// Closing without freeing: a bubble with more than the warning time left survives, one with less bursts, by
// any road out, and an ad that answers after the burst frees nothing.
TEST_F(MergeBubbleTest, ALateBubbleBurstsWhenItsPopupClosesAndAnEarlyOneSurvives) {
    enum class Out { CloseButton, BackKey, AdThenCloseAll };
    struct Case {
        const char* what;
        bool late;
        Out out;
        bool bursts;
    };
    const Case cases[] = {
        {"plenty of time, the close button", false, Out::CloseButton, false},
        {"plenty of time, the back key", false, Out::BackKey, false},
        {"little time, the close button", true, Out::CloseButton, true},
        {"little time, the back key", true, Out::BackKey, true},
        {"little time, an ad answering after every popup closed", true, Out::AdThenCloseAll, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayWithBubble(c.late ? 30 : 300);
        // The threshold comes from the game's rules, so the late cases follow it if it is retuned.
        const float warning = static_cast<float>(Rules().bubble_appearance_time_2);
        if (c.late) {
            // Waits until the bubble is two seconds inside the warning time, so the popup surely
            // opens on the late side. The step limit ends the wait if that never happens.
            ASSERT_TRUE(game->StepUntil([&] { return Remaining() < warning - 2.f; }, 3000));
            // More than two seconds must be left, because opening the popup takes one and the
            // bubble must not burst by itself before it is answered.
            ASSERT_GT(Remaining(), 2.f);
        }
        PopupMergeBubble* popup = OpenByTwoTaps();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->IsBubbleRemoveOnClose(), c.late);
        EXPECT_EQ(Shown(popup->text_Desc), c.late) << "the warning says the bubble will burst";
        const int ads = Merge().Bubbleadscount;
        // Only the ad case needs silence: the answer has to wait until the popups are closed and
        // the bubble has burst.
        game->Ads().show = c.out == Out::AdThenCloseAll ? Show::Silent : Show::Watch;
        switch (c.out) {
        case Out::CloseButton:
            ASSERT_TRUE(game->Tap(popup->btn_Close->gameObject()));
            break;
        case Out::BackKey:
            game->PressBack();
            break;
        case Out::AdThenCloseAll:
            ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
            game->Step(2);
            game->Root().UISystem().ClosePopupAll();
            game->StepSeconds(1);
            AnswerAd();
            break;
        }
        game->StepSeconds(1);
        EXPECT_EQ(Open<PopupMergeBubble>(), nullptr);
        // A burst empties the tile, so item 0 is expected there, while a surviving bubble keeps
        // the creature.
        EXPECT_EQ(ItemAt(kBubbleTile), c.bursts ? 0 : kCreature);
        EXPECT_EQ(IsBubble(kBubbleTile), !c.bursts);
        EXPECT_EQ(AllBubbleEvents(), 0) << "nothing was freed";
        EXPECT_EQ(Merge().Bubbleadscount - ads, c.out == Out::AdThenCloseAll ? 1 : 0) << "a watched ad still counts";
        game->Ads().show = Show::Watch;
    }
}

// Every road out of the popup frees the creature at most once and takes the gems at most once.
TEST_F(MergeBubbleTest, EveryRoadFreesAtMostOnceAndPaysAtMostOnce) {
    enum class Road { Gem, GemTwice, Ad, AdTwice, AdThenGem, AdAfterClose, Needle, BackKey, NoGems };
    struct Case {
        const char* what;
        Road road;
        bool freed;
        int64_t gemsSpent;
        int adsCounted;
        const char* event; // the one bubble event sent, or null for none
    };
    // Written out as a number so the table can use it, and checked against the rules in each case
    // below, so a changed price fails there first.
    const int64_t price = 10; // level 1
    const Case cases[] = {
        {"the gem button", Road::Gem, true, price, 0, "gem"},
        {"the gem button twice", Road::GemTwice, true, price, 0, "gem"},
        {"a watched ad", Road::Ad, true, 0, 1, "ads"},
        {"the ad button twice before the answer", Road::AdTwice, true, 0, 1, "ads"},
        {"gems while the ad plays, then its answer", Road::AdThenGem, true, price, 1, "gem"},
        {"an ad answering after every popup closed", Road::AdAfterClose, true, 0, 1, "ads"},
        {"the needle", Road::Needle, true, 0, 0, "needle"},
        {"the back key", Road::BackKey, false, 0, 0, nullptr},
        {"too few gems", Road::NoGems, false, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The poor player gets price - 1, which is 9 gems, one short of the price and so the
        // tightest case that must fail.
        PlayWithBubble(300, c.road == Road::NoGems ? price - 1 : 500, c.road == Road::Needle);
        PopupMergeBubble* popup = OpenByTwoTaps();
        ASSERT_NE(popup, nullptr);
        ASSERT_GT(price, 0);
        ASSERT_EQ(Rules().GetBubbleUnlockGemPrice(1), price);
        const int64_t gems = game->Data().Cash.Value();
        const int ads = Merge().Bubbleadscount;
        // These roads act between the request and the answer, so the network must hold its answer
        // until AnswerAd.
        const bool silent = c.road == Road::AdTwice || c.road == Road::AdThenGem || c.road == Road::AdAfterClose;
        game->Ads().show = silent ? Show::Silent : Show::Watch;
        switch (c.road) {
        case Road::Gem:
        case Road::NoGems:
            ASSERT_TRUE(game->Tap(popup->btn_Gem->gameObject()));
            break;
        case Road::GemTwice:
            ASSERT_TRUE(game->Tap(popup->btn_Gem->gameObject()));
            // Calls the handler directly, so the second press arrives even if the button no longer
            // takes taps. Only one payment may come of it.
            popup->OnClick_Gem();
            break;
        case Road::Ad:
            ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
            break;
        case Road::AdTwice:
            ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
            popup->OnClick_Ads();
            game->Step(2);
            EXPECT_EQ(game->Ads().Rewarded().showsAsked, 1) << "one ad for one bubble";
            AnswerAd();
            break;
        case Road::AdThenGem:
            ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
            game->Step(2);
            ASSERT_TRUE(game->Tap(popup->btn_Gem->gameObject()));
            game->StepSeconds(1);
            AnswerAd();
            break;
        case Road::AdAfterClose:
            ASSERT_TRUE(game->Tap(popup->btn_Ads->gameObject()));
            game->Step(2);
            game->Root().UISystem().ClosePopupAll();
            game->StepSeconds(1);
            AnswerAd();
            break;
        case Road::Needle:
            ASSERT_TRUE(Shown(popup->btn_NeedleItem));
            ASSERT_TRUE(game->Tap(popup->btn_NeedleItem->gameObject()));
            break;
        case Road::BackKey:
            game->PressBack();
            break;
        }
        game->StepSeconds(1);
        EXPECT_EQ(ItemAt(kBubbleTile), kCreature) << "the creature stays on its tile";
        EXPECT_EQ(IsBubble(kBubbleTile), !c.freed);
        EXPECT_EQ(gems - game->Data().Cash.Value(), c.gemsSpent);
        EXPECT_EQ(Merge().Bubbleadscount - ads, c.adsCounted);
        // The total is checked as well as the type, so a second event of another type would be
        // caught. With 1 expected in every freeing case, the count relies on each new board
        // starting with no bubble events.
        EXPECT_EQ(AllBubbleEvents(), c.event != nullptr ? 1 : 0);
        if (c.event != nullptr) {
            EXPECT_EQ(BubbleEvents(c.event), 1);
        }
        if (c.road == Road::Needle) {
            EXPECT_EQ(ItemAt(kNeedleTile), 0) << "the needle is used up";
        }
        if (c.road == Road::NoGems) {
            EXPECT_NE(Open<PopupMergeBubble>(), nullptr) << "the popup waits while the shop answers";
        } else {
            EXPECT_EQ(Open<PopupMergeBubble>(), nullptr);
        }
        // Puts the network back to answering by itself before the next board is entered.
        game->Ads().show = Show::Watch;
    }
}

// With the ads used up, the ad button is off and counts the cool-down down, redrawn every second.
TEST_F(MergeBubbleTest, TheAdButtonCountsTheCoolDownWhileOpen) {
    Board board{.mergeLevel = 2, .cells = {{kBubbleTile, kCreature}}, .gems = 500, .bubbleTiles = {kBubbleTile}};
    board.more = [](UserDataSystem& data, eng::DateTime now) {
        MergeData& merge = data.CurMode->StageData.Mergedata;
        // Three ads already counted and a cool-down still 600 seconds away leave the player
        // without an ad to watch.
        merge.Bubbleadscount = 3;
        merge.Bubbleadscooltime = now.AddSeconds(600);
    };
    PlayAndEnter(board);
    PopupMergeBubble* popup = OpenByTwoTaps();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(Shown(popup->btn_Ads));
    EXPECT_FALSE(popup->btn_Ads->interactable());
    ButtonAdsTicket* ticket = popup->btn_Ads->GetComponent<ButtonAdsTicket>();
    ASSERT_NE(ticket, nullptr);
    // Read after the popup has opened, so it is the baseline for the label and not exactly the 600
    // set above.
    const int first = Rules().BubbleAdsRemainTime.Value();
    ASSERT_GT(first, 0);
    // The button follows the cool-down within a second.
    game->StepSeconds(3);
    const int later = Rules().BubbleAdsRemainTime.Value();
    EXPECT_LT(later, first);
    const std::string shown = TextOf(ticket->text_Value);
    // The label is redrawn once a second and may lag the value by one: with 597 left, it may show
    // the text for 597 or 598.
    EXPECT_TRUE(shown == ProjectUtility::GetTimeStringFormattingShort(later) ||
                shown == ProjectUtility::GetTimeStringFormattingShort(later + 1))
        << shown;
    // Guards against a label drawn once at opening and never refreshed.
    EXPECT_NE(shown, ProjectUtility::GetTimeStringFormattingShort(first));
    // Tapping the disabled button asks for nothing.
    popup->OnClick_Ads();
    game->Step(2);
    EXPECT_EQ(game->Ads().Rewarded().showsAsked, 0);
    EXPECT_TRUE(IsBubble(kBubbleTile));
}

// The bar's buttons for a selected bubble share the popup's roads: one ad per bubble, and an answer frees only
// a bubble that is still one.
TEST_F(MergeBubbleTest, TheBarsAdButtonFreesOnceAndOnlyAStillBubble) {
    enum class Road { Watched, TwiceBeforeTheAnswer, GemsBeforeTheAnswer };
    struct Case {
        const char* what;
        Road road;
        int64_t gemsSpent;
        const char* event;
    };
    const Case cases[] = {
        {"a watched ad", Road::Watched, 0, "ads"},
        {"two presses before the answer", Road::TwiceBeforeTheAnswer, 0, "ads"},
        {"gems paid while the ad played", Road::GemsBeforeTheAnswer, 10, "gem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayWithBubble(300);
        // One tap only: it selects the bubble and brings up the bar's buttons without opening the
        // popup.
        TapTile(kBubbleTile);
        HUDMergeBottom& bar = Bar();
        ASSERT_TRUE(Shown(bar.btn_Bubble_Ads));
        const int64_t gems = game->Data().Cash.Value();
        const int ads = Merge().Bubbleadscount;
        game->Ads().show = c.road == Road::Watched ? Show::Watch : Show::Silent;
        ASSERT_TRUE(game->Tap(bar.btn_Bubble_Ads->gameObject()));
        game->Step(2);
        if (c.road == Road::TwiceBeforeTheAnswer) {
            // The first ad is still unanswered here, so this press must not ask for a second show.
            bar.OnClick_BubbleAds();
            game->Step(2);
            EXPECT_EQ(game->Ads().Rewarded().showsAsked, 1);
        }
        if (c.road == Road::GemsBeforeTheAnswer) {
            // Pays while the ad is pending, so the reward later meets a creature that is already
            // free.
            bar.OnClick_BubbleGem();
            game->Step(2);
        }
        if (c.road != Road::Watched) {
            AnswerAd();
        }
        game->StepSeconds(1);
        EXPECT_EQ(ItemAt(kBubbleTile), kCreature);
        EXPECT_FALSE(IsBubble(kBubbleTile));
        EXPECT_EQ(gems - game->Data().Cash.Value(), c.gemsSpent);
        // Every road here ends in a watched ad, so the count rises by one even where gems did the
        // freeing.
        EXPECT_EQ(Merge().Bubbleadscount - ads, 1);
        EXPECT_EQ(AllBubbleEvents(), 1);
        EXPECT_EQ(BubbleEvents(c.event), 1);
        game->Ads().show = Show::Watch;
    }
}

} // namespace
