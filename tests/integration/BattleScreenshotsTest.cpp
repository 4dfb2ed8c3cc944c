/*
 * Plays one battle from boot to its damage numbers and saves a picture at five moments. The
 * renderer is attached before the boot, and the steps between pictures decide what each one
 * catches. The test checks that saving works and leaves judging the images to a person.
 */
#include "engine/platform/PlatformTestSupport.h"
#include "engine/render/RenderService.h"
#include "engine/sdl/SdlRenderer.h"
#include "game/battle/rules/BattleSystem.h"
#include "game/battle/screens/PopupBattle.h"
#include "game/battle/stage/BattleManager.h"
#include "game/battle/stage/SignatureSkillFx.h"
#include "game/data/ManagerData.h"
#include "game/data/UserDataSystem.h"
#include "game/framework/UISystem.h"
#include "game/managers/rules/ManagerSystem.h"
#include "support/game/BattleSetup.h"
#include "support/game/GameHarness.h"
#include "support/game/ShotSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Draws a battle through the real renderer into PNGs: the line-up, the banner before a signature skill, its
// effect in flight and the damage numbers. Set PELLORIN_BATTLE_SCREENSHOTS to a folder to keep them for a
// person to look at; else they go to a temporary one.
TEST(BattleScreenshots, TheLineUpTheBannerTheSignatureEffectAndTheDamageNumbers) {
    eng::TempDir scratch;
    const char* folder = std::getenv("PELLORIN_BATTLE_SCREENSHOTS");
    // A variable that is set but empty counts as unset, so the pictures still get a real folder.
    const std::filesystem::path out =
        folder != nullptr && *folder != '\0' ? std::filesystem::path(folder) : scratch.Path();
    gametest::GameHarness game;
    const eng::SdlRenderer::Options options = gametest::ShotRendererOptions();
    auto renderer = std::make_unique<eng::SdlRenderer>(options);
    game.Engine().Service<eng::RenderService>().SetRenderer(renderer.get());
    ASSERT_TRUE(gametest::BootWithTheDungeonBuilt(game));
    gametest::UseShotLanguage(game);
    // The same three managers are raised to level 4 and then put in the deck; the last two slots
    // stay empty.
    for (int m : {14, 1, 2}) {
        game.Root().ManagerSystem().GetManagerData(m)->Level = 4;
    }
    game.Data().CurMode->StageData.Battledata.Battledeck = {14, 1, 2, 0, 0};
    game.Root().BattleSystem().SetBattleScene(true);
    game.Root().UISystem().OpenUI<PopupBattle>();
    ASSERT_TRUE(game.StepUntil([&game] {
        auto* p = game.Root().UISystem().GetUI<PopupBattle>();
        return p != nullptr && p->IsOpen();
    }));
    game.StepSeconds(1.0);
    PopupBattle* popup = game.Root().UISystem().GetUI<PopupBattle>();
    BattleManager* engine = game.Root().BattleSystem().GetBattleManager();
    ASSERT_NE(engine, nullptr);
    // Failures are recorded with EXPECT, so one bad picture does not stop the later ones from
    // being taken.
    auto shot = [&](const std::string& name) {
        const std::filesystem::path file = out / name;
        EXPECT_TRUE(renderer->SaveScreenshot(file.string())) << name;
        std::error_code ec;
        EXPECT_GT(std::filesystem::file_size(file, ec), 0u) << name;
    };
    shot("battle_lineup.png");
    ASSERT_TRUE(game.Tap(popup->btn_StartBattle->gameObject()));
    game.StepSeconds(0.5);
    shot("battle_cutin.png");
    SignatureSkillFx* fx = nullptr;
    // The wait ends when the effect is found playing, within 1200 steps. The next pictures are
    // timed from that moment: 0.55 s, 0.90 s and 2.90 s after it.
    ASSERT_TRUE(game.StepUntil(
        [&] {
            fx = engine->gameObject()->GetComponentInChildren<SignatureSkillFx>(false);
            return fx != nullptr && fx->IsPlaying();
        },
        60 * 20));
    game.StepSeconds(0.55);
    shot("battle_signature.png");
    game.StepSeconds(0.35);
    shot("battle_signature_hits.png");
    game.StepSeconds(2.0);
    shot("battle_damage.png");
}

} // namespace
