/*
 * Plays the sniper mode from a written save as a player would: from the idle world into the lobby,
 * through a battle to the result and back. Start writes the save, builds the harness on it, boots
 * and waits until loading is over; the tests depend on that order. They then drive the game with
 * taps, pointer presses and direct handler calls, stepping time between them, and read the mode,
 * the open screens and the currencies. The screenshot fixture runs the same start with a real
 * renderer and saves pictures along the way.
 */
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/StageData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/root/GameRoot.h"
#include "game/root/Loading.h"
#include "game/samples/WorldSampleSave.h"
#include "game/sniper/rules/SniperSystem.h"
#include "game/sniper/screens/HudSniper.h"
#include "game/sniper/screens/PageSniperMain.h"
#include "game/sniper/screens/PopupSniperEnter.h"
#include "game/sniper/screens/PopupSniperRecharge.h"
#include "game/sniper/screens/PopupSniperResult.h"
#include "game/sniper/stage/InGameSniper.h"
#include "game/sniper/stage/InGameSniperEnemy.h"
#include "game/sniper/stage/InGameSniperStage.h"
#include "game/sniper/stage/SniperBomb.h"
#include "game/world/rules/ContentsOpenSystem.h"
#include "game/world/rules/InGameSystem.h"
#include "game/world/screens/HUDTotal.h"
#include "game/world/stage/InGameBase.h"
#include "support/game/GameHarness.h"
#include "support/game/ShotSettings.h"
#include "support/game/SniperPlay.h"
#include "support/game/WorldSample.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using gametest::GameHarness;
using CID = ConfigEnums::CurrencyID;

// GetUI can hand back a screen that is closed, so IsOpen is asked as well. Null covers both a
// missing and a closed screen, which lets the waits below use it as their condition.
template <class T>
T* Open(GameHarness& game) {
    T* screen = game.Root().UISystem().GetUI<T>();
    return screen != nullptr && screen->IsOpen() ? screen : nullptr;
}

// A missing label reads as an empty text, so a comparison fails with a message instead of crashing
// the test run.
std::string TextOf(const eng::Ref<eng::Text>& text) {
    return text.Get() != nullptr ? text->text() : std::string();
}

// A player at chapter 2 of the idle world, where the sniper mode opens, who has never played it.
class SniperScenePlayTest : public ::testing::Test {
protected:
    void SetUp() override { Start(nullptr); }
    // A null renderer leaves the harness with the one it has. The caller keeps ownership of a
    // renderer it passes in, which therefore has to outlive the game.
    void Start(eng::Renderer* renderer) {
        gametest::HarnessOptions options;
        // The save must be on disk before the harness is made from its folder. The chapter is set
        // after Fill so that the sample's own value does not replace it.
        ASSERT_TRUE(
            gametest::WriteWorldSave(folder.Path(), options.startUtc, [](UserDataSystem& data, eng::DateTime now) {
                WorldSampleSave::Fill(data, now);
                data.CurMode->StageData.Missiondata.Chapter.SetValue(2);
            }));
        options.dataFolder = folder.Path();
        game = std::make_unique<GameHarness>(options);
        if (renderer != nullptr) {
            // Set before Boot, so that everything loaded and drawn from then on goes to this
            // renderer.
            game->Engine().Service<eng::RenderService>().SetRenderer(renderer);
        }
        ASSERT_TRUE(game->Boot());
        // The loading screen being hidden is not enough by itself; the idle world's HUD must exist
        // too before a test may press its buttons.
        ASSERT_TRUE(game->StepUntil([this] {
            const ::Loading* loading = game->Root().Loading();
            return loading != nullptr && !loading->gameObject()->activeSelf() &&
                   game->Root().UISystem().GetUI<HUDTotal>() != nullptr;
        }));
        // Popups that greet the player at the start would lie over the buttons the tests tap.
        game->Root().UISystem().ClosePopupAll();
        game->Step(30);
    }
    InGameSniper* Mode() { return game->Root().InGameSystem().GetInGame<InGameSniper>(); }
    int Tickets() { return game->Data().CurMode->StageData.GetCurrency(CID::Sniper_Enter).ToInt32(); }

    // A failed ASSERT in these helpers leaves the helper and not the test that called it, so tests
    // check the state they need afterwards.
    void EnterLobby() { ASSERT_TRUE(gametest::EnterSniperLobby(*game)); }
    void Shoot(InGameSniperEnemy& enemy) { ASSERT_TRUE(gametest::ShootAtHead(*game, enemy)); }
    void ClearStage() { ASSERT_TRUE(gametest::ClearSniperStage(*game)); }

    // Members are destroyed in reverse order, so the game goes before the folder that holds its
    // save.
    eng::TempDir folder;
    std::unique_ptr<GameHarness> game;
};

// One full round trip: lobby, battle, result, next stage's lobby, idle world. Each part starts
// from the state the last one left, so the order cannot be changed.
TEST_F(SniperScenePlayTest, ANewPlayerClearsTheFirstStageWithTheMouseAndGoesBackToTheIdleWorld) {
    EnterLobby();
    PageSniperMain* lobby = Open<PageSniperMain>(*game);
    ASSERT_NE(lobby, nullptr);
    // rfind with position 0 matches at the start of the text alone, so the label must begin with
    // the stage number and may go on with a name.
    EXPECT_EQ(TextOf(lobby->text_ChapterName).rfind("1-1", 0), 0u) << TextOf(lobby->text_ChapterName);
    EXPECT_EQ(TextOf(lobby->text_EnterTicket), "5/5");

    // A second press, while the page is still there, spends no second ticket for the same battle.
    eng::Ref<PageSniperMain> page(lobby);
    ASSERT_TRUE(game->Tap(lobby->btn_Enter->gameObject()));
    // The tap may already have removed the page. The Ref is asked again instead of using the raw
    // pointer, and the second press is made if the page is still there.
    if (PageSniperMain* still = page.Get()) {
        still->OnClick_Enter();
    }
    ASSERT_TRUE(game->StepUntil([this] { return Mode()->State() == InGameSniper::E_SNIPER_STATE::BATTLE; }));
    EXPECT_EQ(Tickets(), 4);
    ASSERT_TRUE(game->StepUntil([this] { return Open<HudSniper>(*game) != nullptr; }));
    game->Step(10);

    // Releasing before the scope is up fires nothing.
    HudSniper* hud = Open<HudSniper>(*game);
    // Press and release come with no step in between, so the scope has no time to rise. The
    // bullets stay full, and the enemies do not begin to attack.
    game->PointerDown(gametest::UiScreenPoint(*hud->img_Aim->gameObject()));
    game->PointerUp();
    game->Step(30);
    EXPECT_EQ(game->Root().SniperSystem().CurBullet, game->Root().SniperSystem().GetMaxBullet());
    EXPECT_FALSE(Mode()->IsEnemyAttackActive());

    // Head after head until the stage is clear; reloads come in between.
    const int before = game->Root().SniperSystem().GetStage();
    ClearStage();
    ASSERT_TRUE(Mode()->IsBattleEnd());
    // A battle also ends when the player is beaten, so the hit points tell a win from a loss
    // before the win's results are checked.
    ASSERT_GT(game->Root().SniperSystem().PlayerHP, 0) << "the gunmen won this time";
    EXPECT_EQ(Mode()->Stage()->GetEnemyDeadCount(), Mode()->Stage()->GetEnemyCount());
    // The stage number moves on with the win itself, before the result popup is used.
    EXPECT_EQ(game->Root().SniperSystem().GetStage(), before + 1);

    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSniperResult>(*game) != nullptr; }, 120));
    PopupSniperResult* result = Open<PopupSniperResult>(*game);
    EXPECT_TRUE(result->IsWin());
    game->Step(30);
    ASSERT_TRUE(game->Tap(result->btn_Win_GoLobby->gameObject()));
    // Waits for the page and the stage together, since the checks below read from both.
    ASSERT_TRUE(
        game->StepUntil([this] { return Open<PageSniperMain>(*game) != nullptr && Mode()->Stage() != nullptr; }));
    game->Step(30);
    EXPECT_EQ(Mode()->State(), InGameSniper::E_SNIPER_STATE::LOBBY);
    EXPECT_EQ(TextOf(Open<PageSniperMain>(*game)->text_ChapterName).rfind("1-2", 0), 0u);

    ASSERT_TRUE(game->Tap(Open<PageSniperMain>(*game)->btn_Back->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return game->Root().InGameSystem().GetInGame<InGameBase>() != nullptr; }));
    EXPECT_EQ(game->Root().CurGameType, GameType::Main);
}

// A stage number without a row (the cheat panel can set one) has nothing to win: Enter spends no ticket.
TEST_F(SniperScenePlayTest, EnterOnAStageThatCannotBeWonSpendsNothing) {
    EnterLobby();
    game->Root().SniperSystem().SetStage(999);
    // The lobby is rebuilt for the stage that has no row, which leaves no stage object. The Enter
    // button can still be tapped, so the refusal has to come from its handler.
    Mode()->RefreshLobbyStage();
    game->Step(10);
    EXPECT_EQ(Mode()->Stage(), nullptr);
    ASSERT_TRUE(game->Tap(Open<PageSniperMain>(*game)->btn_Enter->gameObject()));
    game->Step(10);
    EXPECT_EQ(Tickets(), 5);
    EXPECT_EQ(Mode()->State(), InGameSniper::E_SNIPER_STATE::LOBBY);
}

// A barrel chain can kill the last enemy after the recoil's own end check: the battle still ends.
TEST_F(SniperScenePlayTest, ABarrelKillingTheLastEnemyAfterTheRecoilWinsTheBattle) {
    EnterLobby();
    ASSERT_TRUE(game->Tap(Open<PageSniperMain>(*game)->btn_Enter->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<HudSniper>(*game) != nullptr; }));
    game->Step(10);
    InGameSniperStage* stage = Mode()->Stage();
    // The scenario needs one enemy for the shot, one for the barrel, and a barrel. If the stage's
    // make-up changes, the test stops here.
    ASSERT_EQ(stage->GetEnemyCount(), 2);
    ASSERT_FALSE(stage->GetBombs().empty());
    InGameSniperEnemy* first = stage->GetEnemies()[0].Get();
    InGameSniperEnemy* last = stage->GetEnemies()[1].Get();
    Shoot(*first);
    // Waiting for the recoil to finish lets its own end check pass while one enemy lives, so the
    // later kill falls outside it.
    ASSERT_TRUE(game->StepUntil([this] { return !Mode()->IsRecoiling(); }, 120));
    ASSERT_FALSE(first->IsAlive());
    ASSERT_FALSE(Mode()->IsBattleEnd());
    // The killed gunman falls to one side instead of standing on.
    game->StepSeconds(InGameSniperEnemy::kDeathFallSeconds + 0.1);
    // Euler angles may read from 0 to 360, so a lean to the other side appears as a large number:
    // 270 becomes -90, and its size, 90, is compared. A fall to either side passes.
    const float lean = first->charAnim->transform()->LocalEulerAngles().z;
    EXPECT_NEAR(std::abs(lean > 180.f ? lean - 360.f : lean), InGameSniperEnemy::kDeathFallDegrees, 1.f) << lean;
    // The living gunman is the control: he must stand upright within a thousandth of a degree.
    const float standing = last->charAnim->transform()->LocalEulerAngles().z;
    EXPECT_NEAR(standing > 180.f ? standing - 360.f : standing, 0.f, 1e-3f);

    // The last gunman walks up to a barrel, and the barrel goes off by itself, outside any shot.
    SniperBomb* barrel = stage->GetBombs()[0].Get();
    // He is put at the barrel's very position, so the blast reaches him whatever its radius. No
    // step runs before the checks, so both his death and the battle's end must follow from the
    // explosion itself.
    last->transform()->SetPosition(barrel->transform()->Position());
    barrel->Explode();
    EXPECT_FALSE(last->IsAlive());
    EXPECT_TRUE(Mode()->IsBattleEnd());
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSniperResult>(*game) != nullptr; }, 120));
    EXPECT_TRUE(Open<PopupSniperResult>(*game)->IsWin());
}

// Presses while an ad is on its way do not show a second ad: one watched ad, one refill, one doubling.
TEST_F(SniperScenePlayTest, ARefillAndADoublingPressedTwiceWhileTheAdRunsPayOnce) {
    EnterLobby();
    StageData& stage = game->Data().CurMode->StageData;
    // Five ad tickets allow for two ads being paid, one for the refill and one for the doubling,
    // with enough left to show any extra one.
    stage.CurrencySlot(CID::Ads_Ticket).SetValue(5);
    // With no entry ticket the lobby shows the refill button in place of Enter; the two steps let
    // the page notice the change.
    stage.CurrencySlot(CID::Sniper_Enter).SetValue(0);
    game->Step(2);
    PageSniperMain* lobby = Open<PageSniperMain>(*game);
    ASSERT_TRUE(lobby->btn_TicketCharge->gameObject()->activeInHierarchy()) << "no ticket: the refill replaces Enter";
    ASSERT_TRUE(game->Tap(lobby->btn_TicketCharge->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSniperRecharge>(*game) != nullptr; }));
    game->Step(30);
    PopupSniperRecharge* refill = Open<PopupSniperRecharge>(*game);
    // The calls follow each other with no step in between, so the second finds the first ad still
    // on its way.
    refill->OnClick_Ads();
    refill->OnClick_Ads();
    game->Step(30);
    EXPECT_EQ(Tickets(), game->Root().SniperSystem().GetTicketMaxCount());
    EXPECT_EQ(game->Root().SniperSystem().GetTicketAdsCount(), 1);
    EXPECT_EQ(stage.GetCurrency(CID::Ads_Ticket).ToInt32(), 4);

    ASSERT_TRUE(game->Tap(Open<PageSniperMain>(*game)->btn_Enter->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<HudSniper>(*game) != nullptr; }));
    game->Step(10);
    ClearStage();
    ASSERT_TRUE(game->StepUntil([this] { return Open<PopupSniperResult>(*game) != nullptr; }, 120));
    // Read once the result is showing, when the win's own pay is already in. The doubling
    // therefore adds the slot's value once more, not twice.
    const int points = stage.GetCurrency(CID::Sniper_Point).ToInt32();
    PopupSniperResult* result = Open<PopupSniperResult>(*game);
    result->OnClick_AdsReward();
    result->OnClick_AdsReward();
    game->Step(30);
    EXPECT_TRUE(result->IsAds());
    const int slot = game->Root().SniperSystem().GetStagePointSlot(1);
    ASSERT_GE(slot, 0);
    EXPECT_EQ(stage.GetCurrency(CID::Sniper_Point).ToInt32() - points,
              game->Root().SniperSystem().GetStageRewardValue(1, slot, Mode()->Stage()->GetHostageDeadCount()));
    EXPECT_FALSE(result->btn_Win_AdsReward->gameObject()->activeSelf());
    // The button is gone, so the handler is called directly to show that a late press is refused
    // too. The tickets end at 5 - 1 - 1 = 3.
    result->OnClick_AdsReward();
    game->Step(30);
    EXPECT_EQ(stage.GetCurrency(CID::Ads_Ticket).ToInt32(), 3) << "one more ad for the doubling, never two";
}

// Draws the lobby, the battle with the scope up and the result through the real renderer. Set
// PELLORIN_SNIPER_SCREENSHOTS to a folder to keep them for a person to look at.
class SniperScreenshotTest : public SniperScenePlayTest {
protected:
    // Replaces the base SetUp, which would start the game without this renderer. The renderer is
    // built first because Start passes it on before the boot.
    void SetUp() override {
        renderer = std::make_unique<eng::SdlRenderer>(gametest::ShotRendererOptions());
        Start(renderer.get());
        gametest::UseShotLanguage(*game);
    }
    void TearDown() override {
        game.reset(); // before the renderer it draws with
    }
    void Shot(const std::string& name) {
        // An unset or empty variable sends the pictures to the temporary folder, so a normal run
        // leaves nothing behind in a chosen place.
        const char* keep = std::getenv("PELLORIN_SNIPER_SCREENSHOTS");
        const std::filesystem::path out =
            keep != nullptr && *keep != '\0' ? std::filesystem::path(keep) : scratch.Path();
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    }
    eng::TempDir scratch;
    std::unique_ptr<eng::SdlRenderer> renderer;
};

// The pictures are not compared with stored ones. The test asks that each is saved and not empty,
// and checks a few values on the HUD by number.
TEST_F(SniperScreenshotTest, TheLobbyTheScopeAndTheResultDraw) {
    EnterLobby();
    Shot("sniper_lobby.png");
    ASSERT_TRUE(game->Tap(Open<PageSniperMain>(*game)->btn_Enter->gameObject()));
    ASSERT_TRUE(game->StepUntil([this] { return Open<HudSniper>(*game) != nullptr; }));
    game->StepSeconds(0.5);
    Shot("sniper_battle.png");
    HudSniper* hud = Open<HudSniper>(*game);
    EXPECT_FLOAT_EQ(hud->slider_PlayerHP->value(), 1.f) << "a battle starts at full hit points";
    // None of the two enemies is down yet, which matches the two that stage 1 places.
    EXPECT_EQ(TextOf(hud->text_EnemyCount), "0/2");
    // The pointer stays down for half a second, so the scope is up when the picture is taken.
    // Releasing it then fires.
    game->PointerDown(gametest::UiScreenPoint(*hud->img_Aim->gameObject()));
    game->StepSeconds(0.5);
    Shot("sniper_scope.png");
    game->PointerUp();
    // Two steps after the release the recoil is still running; a longer wait would miss it.
    game->Step(2);
    Shot("sniper_recoil.png");
}

} // namespace
