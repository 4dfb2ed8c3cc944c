/*
 * Plays the seasonal mode in a booted game: buying and running a stall, offline income across a
 * killed session, camera limits, tap priority and the coin bubble's redraws. The fixture writes a
 * save, boots on it and waits for the home stage; from there the tests go in through the real
 * buttons and work on the stage the game built. Input goes through the harness as taps and drags,
 * while direct calls on SeasonalSystem bring about a state quickly, in places followed by the
 * stage's redraw calls. The offline test stands outside the fixture because it runs two games in
 * turn on one save folder.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/SeasonalData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/Loading.h"
#include "game/root/ProjectUtility.h"
#include "game/root/TimeSystem.h"
#include "game/samples/SeasonSampleSave.h"
#include "game/samples/WorldSampleSave.h"
#include "game/seasonal/rules/SeasonalSystem.h"
#include "game/seasonal/screens/HudSeasonal.h"
#include "game/seasonal/screens/PopupSeasonalEntry.h"
#include "game/seasonal/screens/PopupSeasonalManager.h"
#include "game/seasonal/screens/PopupSeasonalOffline.h"
#include "game/seasonal/stage/InGameSeasonal.h"
#include "game/seasonal/stage/InGameSeasonalCameraPadding.h"
#include "game/seasonal/stage/InGameSeasonalStage.h"
#include "game/seasonal/stage/SeasonalCharacterUI.h"
#include "game/seasonal/stage/SeasonalCoinAds.h"
#include "game/seasonal/stage/SeasonalDelivery.h"
#include "game/seasonal/stage/SeasonalFacility.h"
#include "game/seasonal/stage/SeasonalFacilityUI.h"
#include "game/seasonal/stage/SeasonalManager.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "support/game/GameHarness.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

namespace {

using CID = ConfigEnums::CurrencyID;
using State = SeasonalSystem::E_ENTRY_STATE;

// A chapter-4 player (the seasonal button is open) in the first shipped season.
class SeasonalStageTest : public ::testing::Test {
protected:
    // The save has to be on disk before the harness is built, since the game boots from that
    // folder. A failed ASSERT here makes gtest skip the test body, so the tests can use game
    // without checking it.
    void SetUp() override {
        options.startUtc = eng::DateTime(2026, 6, 3, 10, 0, 0);
        ASSERT_TRUE(
            gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime now) {
                // Fill goes first, so that the chapter and the unlock record set after it are the
                // values that end up in the save.
                WorldSampleSave::Fill(data, now);
                data.CurMode->StageData.Missiondata.Chapter.SetValue(4);
                data.SetRecordValue(ConfigEnums::RecordKeys::ContentsUnlock_Notified, 1,
                                    static_cast<int>(ConfigEnums::E_CONTENTS_OPEN::SEASONAL));
            }));
        options.dataFolder = folder.Path();
        game = std::make_unique<gametest::GameHarness>(options);
        ASSERT_TRUE(game->Boot());
        ASSERT_TRUE(game->StepUntil([this] { return ProjectUtility::GetIngameStage() != nullptr && CoverDown(); }));
    }
    bool CoverDown() {
        const ::Loading* loading = game->Root().Loading();
        return loading != nullptr && !loading->gameObject()->activeSelf();
    }
    // Null while the seasonal mode is not running, which is how the waits tell the season from
    // home.
    InGameSeasonal* Mode() { return game->Root().InGameSystem().GetInGame<InGameSeasonal>(); }
    // GetUI can return a screen that exists but is closed; this returns it only while it is open,
    // so a non-null result means the player can see it.
    template <class T>
    T* Open() {
        T* screen = game->Root().UISystem().GetUI<T>();
        return screen != nullptr && screen->IsOpen() ? screen : nullptr;
    }
    SeasonalSystem& Seasons() { return game->Root().SeasonalSystem(); }
    // Through the seasonal button and Enter, until the stage and its HUD are up.
    InGameSeasonalStage* Enter() {
        HUDTotal* hud = game->Root().UISystem().GetUI<HUDTotal>();
        // The conditions run left to right and stop at the first failure, so the popup is
        // dereferenced only after the wait has seen it open. Any failed step gives nullptr, which
        // callers must check before using the stage.
        if (hud == nullptr || hud->btn_Seasonal.Get() == nullptr || !game->Tap(hud->btn_Seasonal->gameObject()) ||
            !game->StepUntil([this] { return Open<PopupSeasonalEntry>() != nullptr; }, 120) ||
            !game->Tap(Open<PopupSeasonalEntry>()->btn_Entry->gameObject()) ||
            !game->StepUntil([this] { return Mode() != nullptr && Mode()->Stage() != nullptr && CoverDown(); }, 600)) {
            return nullptr;
        }
        return Mode()->Stage();
    }
    // Needs the seasonal mode to be running, as it projects through that mode's camera. The depth
    // is dropped, and the result holds only until the camera moves.
    eng::Vector2 Screen(eng::Vector3 world) {
        const eng::Vector3 p = Mode()->MainCamera()->WorldToScreenPoint(world);
        return {p.x, p.y};
    }

    // Members are destroyed in reverse order, so the folder outlives the game that saves into it.
    eng::TempDir folder;
    gametest::HarnessOptions options;
    // A pointer, because the harness can only be built once SetUp has filled in the options.
    std::unique_ptr<gametest::GameHarness> game;
};

TEST_F(SeasonalStageTest, APlayerEntersOpensTheFirstStallAndItsCatDeliversToTheCollector) {
    ASSERT_EQ(Seasons().GetEntryState(), State::ENTER);
    ASSERT_FALSE(Seasons().HasCurSeason());
    HUDTotal* hud = game->Root().UISystem().GetUI<HUDTotal>();
    ASSERT_NE(hud, nullptr);
    ASSERT_NE(hud->btn_Seasonal.Get(), nullptr);
    ASSERT_TRUE(game->Tap(hud->btn_Seasonal->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalEntry>() != nullptr; }, 120));
    PopupSeasonalEntry* entry = Open<PopupSeasonalEntry>();
    EXPECT_FALSE(entry->IsWait());
    ASSERT_TRUE(game->Tap(entry->btn_Entry->gameObject()));
    EXPECT_TRUE(Seasons().HasCurSeason()) << "Enter starts the season's record";

    // Enter() does not wait for the HUD; this test does, because it leaves through the HUD's close
    // button at the end.
    ASSERT_TRUE(game->StepUntil(
        [this] {
            return Mode() != nullptr && Mode()->Stage() != nullptr && Open<HudSeasonal>() != nullptr && CoverDown();
        },
        600));
    InGameSeasonalStage* stage = Mode()->Stage();
    ASSERT_EQ(stage->List_Facilities().size(), 5u);
    ASSERT_EQ(stage->List_Deliveries().size(), 5u);
    SeasonalFacility* first = stage->GetFacility(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsOpen());

    // The unlock panel's purchase: pay, open, show the box.
    const eng::BigInteger price = Seasons().GetFacilityUnlockGold(1);
    ASSERT_GE(Seasons().GetCurrency(CID::Seasonal_Money), price) << "the season's start money buys the first stall";
    // A negative amount takes money away, which is why the balance is checked against the price
    // first.
    Seasons().AddCurrency(CID::Seasonal_Money, -price);
    Seasons().OpenFacility(1);
    // The purchase above went to the rules alone; these calls bring the stall, the managers and
    // the cats on the stage in line with it. Afterwards the cat must be waiting in its box.
    first->ShowBox();
    stage->RedrawManagers();
    stage->RedrawDeliveries();
    SeasonalDelivery* cat = stage->List_Deliveries().front().Get();
    ASSERT_TRUE(cat->IsBox());

    // Tap the facility's box, then the cat's.
    ASSERT_TRUE(game->TapWorld(first->transform()->Position() + eng::Vector3{0.f, 1.5f, 0.f}));
    EXPECT_FALSE(first->IsBox());
    EXPECT_TRUE(first->IsOpen());
    ASSERT_TRUE(game->TapWorld(cat->transform()->Position() + eng::Vector3{0.f, 0.5f, 0.f}));
    EXPECT_FALSE(cat->IsBox());

    // A manual stall fills its gauge, and the player claims it.
    SeasonalFacilityUI* panel = first->FacilityUI();
    ASSERT_NE(panel, nullptr) << "the production panel loaded";
    // The gauge fills only as game time passes, so the test steps until it is full and fails if
    // the limit runs out first.
    ASSERT_TRUE(game->StepUntil([panel] { return panel->IsFull(); }, 60 * 10));
    const eng::BigInteger money = Seasons().GetCurrency(CID::Seasonal_Money);
    ASSERT_TRUE(game->Tap(panel->btn_Claim->gameObject()));
    EXPECT_GT(Seasons().GetCurrency(CID::Seasonal_Money), money);
    // This amount is the expected gain for the delivery below, so it is read before the wait that
    // lets the cat carry it off.
    const eng::BigInteger stock = Seasons().GetFacilityStock(1);
    EXPECT_GT(stock, 0);

    // The cat carries it to the collector and the score climbs by it.
    const eng::BigInteger score = Seasons().GetMilestoneScore();
    // The wait ends at the first rise, so the difference covers a single delivery. With 10 in
    // stock, the score must climb by exactly 10.
    ASSERT_TRUE(game->StepUntil([this, &score] { return Seasons().GetMilestoneScore() > score; }, 60 * 30));
    EXPECT_EQ(Seasons().GetMilestoneScore() - score, stock);

    // Close goes home.
    HudSeasonal* seasonalHud = Open<HudSeasonal>();
    ASSERT_NE(seasonalHud, nullptr);
    ASSERT_TRUE(game->Tap(seasonalHud->btn_Close->gameObject()));
    // Both halves matter: the home stage must be back and the seasonal mode must be gone.
    ASSERT_TRUE(
        game->StepUntil([this] { return ProjectUtility::GetIngameStage() != nullptr && Mode() == nullptr; }, 600));
}

// The mid-season sample, played again two hours later: the offline income waits in the popup; the game is
// killed with it open; at the next boot the popup offers the same span, and the gems multiply it by five.
TEST(SeasonalOfflineStageTest, AKillWithTheOfflinePopupOpenKeepsTheIncome) {
    // The folder outlives both games below, so the second one boots from what the first one saved.
    eng::TempDir folder;
    const eng::DateTime start(2026, 6, 3, 10, 0, 0);
    ASSERT_TRUE(gametest::WriteWorldSave(folder.Path(), start, [](UserDataSystem&, eng::DateTime now) {
        ASSERT_TRUE(SeasonSampleSave::Fill(*GameRoot::Instance(), now));
    }));
    TimeSystem::ResetClock();
    gametest::HarnessOptions options;
    options.dataFolder = folder.Path();
    options.startUtc = start.AddHours(2);
    // Takes the game as a parameter because both sessions use it. Returns nullptr if any step on
    // the way fails, and otherwise the open popup.
    auto enterAndWaitForPopup = [](gametest::GameHarness& game) -> PopupSeasonalOffline* {
        auto open = [&game]() -> PopupSeasonalOffline* {
            PopupSeasonalOffline* popup = game.Root().UISystem().GetUI<PopupSeasonalOffline>();
            return popup != nullptr && popup->IsOpen() ? popup : nullptr;
        };
        HUDTotal* hud = game.Root().UISystem().GetUI<HUDTotal>();
        if (hud == nullptr || !game.Tap(hud->btn_Seasonal->gameObject()) || !game.StepUntil([&game] {
                auto* entry = game.Root().UISystem().GetUI<PopupSeasonalEntry>();
                return entry != nullptr && entry->IsOpen();
            }) ||
            !game.Tap(game.Root().UISystem().GetUI<PopupSeasonalEntry>()->btn_Entry->gameObject()) ||
            !game.StepUntil(
                [&open, &game] {
                    // The popup alone is not enough: it may open while the loading cover is still
                    // up, and the tests go on to tap its button.
                    const ::Loading* loading = game.Root().Loading();
                    return open() != nullptr && loading != nullptr && !loading->gameObject()->activeSelf();
                },
                900)) {
            return nullptr;
        }
        return open();
    };
    {
        gametest::GameHarness game(options);
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([&game] {
            const ::Loading* loading = game.Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        PopupSeasonalOffline* popup = enterAndWaitForPopup(game);
        ASSERT_NE(popup, nullptr);
        // The save was written at 10:00 and this session starts at 12:00, so the span is 2 * 3600
        // = 7200 seconds.
        EXPECT_EQ(popup->DiffTime(), 7200);
        // The span is already in the season's record while the popup is still open, and this is
        // what carries it over the kill.
        EXPECT_EQ(game.Root().UserData().Seasonaldata.Curseason.Offlinependingtime, 7200);
        // The bar shows the span: two hours of two fill it.
        ASSERT_NE(popup->slider_Time->fillRect(), nullptr) << "a bar without a fill shows nothing";
        // The right anchor of the fill is the share shown: 7200 of 7200 seconds gives 1.
        EXPECT_NEAR(popup->slider_Time->fillRect()->anchorMax().x, 1.f, 1e-3f);
        // Saving may still be under way; without this wait the next boot could read a file that
        // lacks the pending span.
        game.Root().UserData().WaitForSave();
    } // killed with the popup open: no pause, no quit
    // The new session starts at 12:01, or 7260 seconds after the save was first written, yet the
    // popup must still show 7200.
    options.startUtc = start.AddHours(2).AddMinutes(1);
    {
        gametest::GameHarness game(options);
        ASSERT_TRUE(game.Boot());
        ASSERT_TRUE(game.StepUntil([&game] {
            const ::Loading* loading = game.Root().Loading();
            return ProjectUtility::GetIngameStage() != nullptr && loading != nullptr &&
                   !loading->gameObject()->activeSelf();
        }));
        game.Root().UserData().Cash.SetValue(1000);
        PopupSeasonalOffline* popup = enterAndWaitForPopup(game);
        ASSERT_NE(popup, nullptr) << "the pending span opens the popup again";
        EXPECT_EQ(popup->DiffTime(), 7200) << "capped: the extra minute adds nothing";
        SeasonalSystem& seasons = game.Root().SeasonalSystem();
        // The balance is read right before the tap, so that the difference holds what the button
        // paid and nothing earned earlier.
        const eng::BigInteger money = seasons.GetCurrency(CID::Seasonal_Money);
        const eng::BigInteger expected = seasons.GetOfflineReward(7200) * 5;
        // With a reward of zero the equality below would hold even if the button paid nothing.
        ASSERT_GT(expected, 0);
        ASSERT_TRUE(game.Tap(popup->btn_Gem->gameObject()));
        EXPECT_EQ(seasons.GetCurrency(CID::Seasonal_Money) - money, expected);
        // Claiming clears the pending span, so the same income is not offered again at the next
        // entry.
        EXPECT_EQ(game.Root().UserData().Seasonaldata.Curseason.Offlinependingtime, 0);
    }
}

// However far the player drags, the camera stays on the stage: its centre keeps to the stage's middle and to the
// stage's own range of heights, so no empty colour shows beyond the art.
TEST_F(SeasonalStageTest, DragsKeepTheCameraOnTheStage) {
    InGameSeasonalStage* stage = Enter();
    ASSERT_NE(stage, nullptr);
    const InGameSeasonalCameraPadding* padding = stage->GetComponent<InGameSeasonalCameraPadding>();
    ASSERT_NE(padding, nullptr);
    eng::Camera* camera = Mode()->MainCamera();
    const eng::Vector2Int size = game->Engine().Service<eng::RenderService>().ScreenSize();
    const eng::Vector2 centre{static_cast<float>(size.x) * 0.5f, static_cast<float>(size.y) * 0.5f};
    // Three screen heights, of which the drag below uses a fifth. On a screen 1000 high, far is
    // 3000 and the pointer travels 600, from 500 to 1100 or to -100, so it ends beyond the
    // screen's edge.
    const float far = static_cast<float>(size.y) * 3.f;
    // The camera is not put back between drags, so they add up: the second upward drag starts from
    // where the first one left it and pushes further against the limit.
    const struct {
        const char* name;
        eng::Vector2 by;
    } drags[] = {{"down", {0.f, -far}}, {"up", {0.f, far}}, {"up again", {0.f, far}}, {"sideways", {far, 0.f}}};
    for (const auto& d : drags) {
        SCOPED_TRACE(d.name);
        game->Drag(centre, {centre.x + d.by.x * 0.2f, centre.y + d.by.y * 0.2f}, 6);
        // Gives any movement after the release time to end, so the camera is judged where it comes
        // to rest.
        game->StepSeconds(1.5);
        const eng::Vector3 at = camera->transform()->Position();
        // Holds for every drag, the sideways one included: the camera may move in height but never
        // across. The small tolerance only absorbs float rounding.
        EXPECT_NEAR(at.x, 0.f, 1e-3f);
        EXPECT_GE(at.y, padding->cameraMinYPadding - 1e-3f);
        EXPECT_LE(at.y, padding->cameraMaxYPadding + 1e-3f);
    }
}

using Touch = InGameSeasonalStage::E_TOUCH_UI;

// One stage serves the whole test, so each part starts from the panel state that the part before
// it left behind.
TEST_F(SeasonalStageTest, TapsFollowTheirPriorityAndDragsDoNothing) {
    InGameSeasonalStage* stage = Enter();
    ASSERT_NE(stage, nullptr);
    SeasonalFacility* second = stage->GetFacility(2);
    SeasonalFacility* first = stage->GetFacility(1);
    ASSERT_TRUE(second != nullptr && first != nullptr);
    const eng::Vector3 onSecond = second->transform()->Position() + eng::Vector3{0.f, 1.5f, 0.f};
    const eng::Vector3 onFirst = first->transform()->Position() + eng::Vector3{-0.5f, 1.5f, 0.f};

    // The same locked facility twice opens, then closes its unlock panel; another one takes the panel.
    ASSERT_TRUE(game->TapWorld(onSecond));
    EXPECT_EQ(stage->TouchUI(), Touch::UNLOCK);
    EXPECT_EQ(stage->TouchFacility(), second);
    ASSERT_TRUE(game->TapWorld(onSecond));
    EXPECT_EQ(stage->TouchUI(), Touch::NONE);
    // Opens the panel once more, so that the next tap finds another facility's panel to replace
    // and not an empty stage.
    ASSERT_TRUE(game->TapWorld(onSecond));
    ASSERT_TRUE(game->TapWorld(onFirst));
    EXPECT_EQ(stage->TouchFacility(), first);

    // A drag past the tap distance closes the panel and its release taps nothing.
    game->Drag(Screen(onSecond), Screen(onSecond) + eng::Vector2{0.f, 300.f}, 10);
    // The press landed on a locked facility, where a plain tap would have opened its panel; NONE
    // shows that the drag was not taken for one.
    EXPECT_EQ(stage->TouchUI(), Touch::NONE);
    game->Step();

    // A press that starts on the HUD never closes the panel by dragging.
    ASSERT_TRUE(game->TapWorld(onFirst));
    // Without an open panel at this point, the checks during the drag would prove nothing.
    ASSERT_EQ(stage->TouchFacility(), first);
    HudSeasonal* hud = Open<HudSeasonal>();
    ASSERT_NE(hud, nullptr);
    auto* rect = dynamic_cast<eng::RectTransform*>(hud->btn_Close->transform());
    eng::Canvas* canvas = hud->btn_Close->gameObject()->GetComponentInParent<eng::Canvas>();
    ASSERT_TRUE(rect != nullptr && canvas != nullptr);
    // The root canvas decides how the button is drawn. An overlay canvas is laid out in screen
    // pixels and needs no camera, so null is passed for it; otherwise its own camera projects the
    // rectangle.
    const eng::Canvas* top = canvas->rootCanvas();
    const eng::Rect area = eng::RectTransformUtility::ScreenRect(
        rect, top->EffectiveRenderMode() == eng::RenderMode::ScreenSpaceOverlay ? nullptr : top->worldCamera.Get());
    const eng::Vector2 onClose{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    // Down, move and up are sent apart, not as one Drag, so that the panel can be checked while
    // the pointer is still held. The move ends well away from the button, so the release does not
    // press it.
    game->PointerDown(onClose);
    game->PointerMove(onClose + eng::Vector2{-400.f, 300.f}, 10);
    EXPECT_EQ(stage->TouchFacility(), first);
    game->PointerUp();
    EXPECT_EQ(stage->TouchFacility(), first) << "a drag's release taps nothing";
    EXPECT_NE(Mode(), nullptr) << "the close button was left before the release";

    // A manager standing in front of a facility takes the tap.
    Seasons().GetManagerData(1001, true)->Level = 1;
    // The level was set straight on the data, so the stage has to redraw before the manager stands
    // there open.
    stage->RedrawManagers();
    SeasonalManager* manager = nullptr;
    for (const auto& m : stage->List_Managers()) {
        // The null check comes first because an entry in the list may be empty.
        if (m.Get() != nullptr && m->idx == 1001) {
            manager = m.Get();
        }
    }
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->IsOpen());
    // The first facility's panel is still open from the part before. Hiding it makes the NONE
    // after the tap mean that the tap opened no panel.
    stage->HideTouchUI();
    ASSERT_TRUE(game->TapWorld(manager->transform()->Position() + eng::Vector3{-0.3f, 1.1f, 0.f}));
    EXPECT_EQ(stage->TouchUI(), Touch::NONE) << "the manager, not the facility behind it";
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalManager>() != nullptr; }, 120))
        << "a manager of a closed stall shows its info";
    // The popup has to be gone before the next tap on the stage, or it could take that tap itself.
    Open<PopupSeasonalManager>()->Hide();
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSeasonalManager>() == nullptr; }, 120));

    // Empty ground closes the panel.
    ASSERT_TRUE(game->TapWorld(onFirst));
    // Makes sure there is a panel to close, or the last check would pass without the tap doing
    // anything.
    ASSERT_NE(stage->TouchUI(), Touch::NONE);
    ASSERT_TRUE(game->TapWorld({5.5f, -4.f, 0.f}));
    EXPECT_EQ(stage->TouchUI(), Touch::NONE);
}

// The coin character redraws the moment its supply changes, and otherwise only while its bubble counts down: the
// supply opening shows the ready coins in that very call, a mark put on the ready bubble stays while nothing changes,
// a take turns the bubble into the countdown at once, and the countdown then runs down.
TEST_F(SeasonalStageTest, TheCoinCharacterRedrawsWhenItsSupplyChangesAndWhileItCountsDown) {
    InGameSeasonalStage* stage = Enter();
    ASSERT_NE(stage, nullptr);
    SeasonalCoinAds* coin = stage->coinAds.Get();
    ASSERT_NE(coin, nullptr);
    // The bubble and the art may come later than the stage, so both are awaited before their
    // pointers are used.
    ASSERT_TRUE(game->StepUntil([coin] { return coin->CharacterUI() != nullptr && coin->Art() != nullptr; }, 120));
    SeasonalCharacterUI* bubble = coin->CharacterUI();
    ASSERT_NE(bubble->text_Currency.Get(), nullptr);
    const auto shown = [bubble] { return bubble->text_Currency->text(); };
    // The expected text comes from the game's own formatter, so the test checks the number of
    // seconds and not how it is written.
    const auto countdown = [](int seconds) { return ProjectUtility::GetTimeStringFormattingShort(seconds); };
    ASSERT_FALSE(Seasons().IsCoinSupplyOpen());
    EXPECT_FALSE(bubble->gameObject()->activeSelf());

    Seasons().OpenFacility(1);
    // Upgrades the stall until the supply opens. The limit of 40 keeps the loop from running
    // forever, and the ASSERT after it catches a supply that never opened.
    for (int i = 0; i < 40 && !Seasons().IsCoinSupplyOpen(); ++i) {
        Seasons().UpgradeFacility(1);
    }
    ASSERT_TRUE(Seasons().IsCoinSupplyTime());
    // No step has run since the upgrades, so the bubble can only have been switched on from inside
    // the call itself.
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_TRUE(coin->IsCanTake());

    // Any redraw would write over this text, so finding it unchanged after three seconds shows
    // that none happened.
    bubble->text_Currency->SetText("mark");
    game->StepSeconds(3.0);
    EXPECT_EQ(shown(), "mark") << "redrawn while nothing changed";

    ASSERT_TRUE(Seasons().TakeCoinSupply());
    const int left = Seasons().GetCoinSupplyRemainTime();
    // The test runs on for another 2.5 seconds, so more than 3 must be left for the countdown to
    // be still going then.
    ASSERT_GT(left, 3);
    EXPECT_FALSE(coin->IsCanTake());
    // Still no step since the take, so the bubble must already show the full countdown.
    EXPECT_EQ(shown(), countdown(left));
    game->StepSeconds(2.5);
    const int now = Seasons().GetCoinSupplyRemainTime();
    ASSERT_LT(now, left);
    // The text may lag the clock by up to a second. With 57 seconds left, the texts for 57 and 58
    // both pass.
    EXPECT_TRUE(shown() == countdown(now) || shown() == countdown(now + 1)) << shown() << " with " << now << " s left";
}

} // namespace
