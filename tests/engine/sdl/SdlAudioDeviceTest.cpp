#include "engine/sdl/SdlAudioDevice.h"
#include "engine/assets/AssetService.h"
#include "engine/assets/AssetsTestSupport.h"
#include "engine/core/Engine.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace eng {
namespace {

// Every sound the game's table names is a file SDL_mixer decodes: effects as chunks, music as a stream. The
// dummy driver mixes into nothing, so the test is silent on any machine.
TEST(SdlAudioDevice, DecodesEverySoundOfTheShippedTable) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine engine;
    AssetService& assets = engine.Service<AssetService>();
    assets.SetRoot(test::ShippedAssets());
    const nlohmann::json table = assets.LoadSettings("SoundPlayer");
    ASSERT_TRUE(table.contains("sounds"));
    SdlAudioDevice device;
    ASSERT_TRUE(device.IsOpen());
    int checked = 0;
    for (const auto& [key, entry] : table["sounds"].items()) {
        SCOPED_TRACE(key);
        const std::string path = assets.SoundPath(entry.value("clip", ""));
        ASSERT_FALSE(path.empty());
        const bool music = key.size() > 3 && key.compare(key.size() - 3, 3, "bgm") == 0;
        if (music) {
            EXPECT_TRUE(device.PlayMusic(path, 0.5f));
            device.StopMusic();
        } else {
            EXPECT_TRUE(device.PlayOneShot(0, path, 0.5f));
            device.StopVoice(0);
        }
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace eng
