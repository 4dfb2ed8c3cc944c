/*
 * Checks the services that game code reaches through shared instances: settings for colours,
 * fonts, waits and sounds, the sprite atlases, singleton lookup, localized text and scroll
 * focusing. The settings fixtures call CreateNow before Instance, and Release in TearDown while
 * their engine member is still alive. Sound tests write a small settings file to a temporary
 * folder, let SoundPlayer read it, and look at what arrived at a null audio device. Engine time
 * moves when a test steps it, so waits, fades and loading are observed at chosen moments.
 */
#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/NullAudioDevice.h"
#include "engine/routine/Routine.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/AtlasManager.h"
#include "game/framework/Config.h"
#include "game/framework/LocalizeExtention.h"
#include "game/framework/Materials.h"
#include "game/framework/ScrollViewFocusFunctions.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/Tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Loads the shipped settings the way start-up does, and forgets them afterwards.
class ShippedSettings : public ::testing::Test {
protected:
    // Materials comes first because the grey material that Config holds is the very one Materials
    // hands out. TearDown releases the two in the opposite order.
    void SetUp() override {
        Materials::CreateNow();
        Config::CreateNow();
    }
    void TearDown() override {
        Config::Release();
        Materials::Release();
    }
    // As a member, the engine is built before SetUp and destroyed after TearDown, so it surrounds
    // the whole life of both settings assets.
    eng::Engine engine;
};

// A key that is not listed gives white instead of failing. Text and image colours are looked up
// separately, so a text key asked for as an image colour counts as unknown.
TEST_F(ShippedSettings, NamedColoursAndWhiteForUnknownKeys) {
    Config* config = Config::Instance();
    ASSERT_TRUE(Config::IsCreate());
    EXPECT_EQ(config->GetTextColor("TextColor_Btn_Lack"), eng::Color::FromHtml("#FF5A5A"));
    EXPECT_EQ(config->GetImageColor("ImageColor_SniperRare_Progress"), eng::Color::FromHtml("#4DA6FF"));
    EXPECT_EQ(config->GetImageColor("ImageColor_Legend_MangerSkill_03"), eng::Color::FromHtml("#4BC77A"));
    EXPECT_EQ(config->GetTextColor("TextColor_No_Such_Key"), eng::Color::White());
    EXPECT_EQ(config->GetImageColor("TextColor_Btn_Lack"), eng::Color::White()); // text and image keys apart
    ASSERT_NE(config->ImgGrayMat, nullptr);
    // Compares pointers: Config shares the material and does not keep a copy of its own.
    EXPECT_EQ(config->ImgGrayMat.Get(), Materials::Instance()->GetMaterial("ImgGray"));
    EXPECT_TRUE(config->ImgGrayMat->IsGrayscale());
}

// Changing the language rebuilds the font order, with the font for that language in front. The
// first change is observed through the callback, the second by reading the order back.
TEST_F(ShippedSettings, FallbackOrderFollowsTheLanguage) {
    Config* config = Config::Instance();
    std::vector<std::string> heard;
    // The callback captures a local by reference, so it must not be called once the test body has
    // ended.
    config->OnFallbackOrderChanged = [&](const std::string&, const std::vector<std::string>& order) { heard = order; };
    config->UpdateFallbackOrder(Config::Language::ko);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "NanumGothic");
    config->UpdateFallbackOrder(Config::Language::ja);
    EXPECT_EQ(config->FallbackOrder().front(), "IPAGothic");
}

// A routine owner for the shared waits.
class Waiter : public eng::Behaviour {
public:
    int steps = 0;
    // Static, with the owner passed as a parameter: the coroutine frame keeps its own copy of that
    // pointer across each wait. The counter tells a test how many waits have passed.
    static eng::Routine Twice(Waiter* self) {
        co_await Config::WaitForSeconds(0.5f);
        ++self->steps;
        co_await Config::WaitForSeconds(0.5f);
        ++self->steps;
        co_await Config::WaitForEndOfFrame;
        ++self->steps;
    }
};

// The same duration gives the same wait object, checked by address, and another duration gives
// another. The first half second ends between 0.45 and 0.55. With the scale at 0, a whole second
// of steps brings the second wait no further. The last 0.6 seconds finish it and the end-of-frame
// wait after it, which takes the count from 1 to 3.
TEST(ConfigWaits, OneSharedWaitPerDurationOfScaledTime) {
    eng::Engine engine;
    EXPECT_EQ(&Config::WaitForSeconds(0.5f), &Config::WaitForSeconds(0.5f));
    EXPECT_NE(&Config::WaitForSeconds(0.5f), &Config::WaitForSeconds(0.25f));
    auto* waiter = eng::GameObject::Create("waiter")->AddComponent<Waiter>();
    waiter->StartCoroutine(Waiter::Twice(waiter));
    engine.StepSeconds(0.45);
    EXPECT_EQ(waiter->steps, 0);
    engine.StepSeconds(0.1);
    EXPECT_EQ(waiter->steps, 1);
    engine.SetTimeScale(0.f); // scaled time stands still
    engine.StepSeconds(1.0);
    EXPECT_EQ(waiter->steps, 1);
    engine.SetTimeScale(1.f);
    engine.StepSeconds(0.6);
    EXPECT_EQ(waiter->steps, 3);
}

// A tiny assets folder with sound files, so the music and effects really reach the audio device.
class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder name, so the tests of this fixture do not write
        // into each other's files.
        root = std::filesystem::temp_directory_path() /
               ("pellorin_sound_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "settings");
        std::filesystem::create_directories(root / "sounds");
        for (const char* clip : {"bgm", "sniper_bgm", "btn"}) {
            // The files contain just the four letters RIFF and no sound data. The tests look at
            // what is passed to the device, not at decoded audio.
            std::ofstream(root / "sounds" / (std::string(clip) + ".wav")) << "RIFF";
        }
        // Clip paths carry no extension although the files end in .wav. The entry "silent" names a
        // clip that has no file, for the case of a sound that is listed but cannot be loaded.
        std::ofstream(root / "settings" / "SoundPlayer.json")
            << R"({"sounds": {"bgm": {"clip": "sounds/bgm", "volume": 0.6},
                              "sniper_bgm": {"clip": "sounds/sniper_bgm", "volume": 0.9},
                              "btn": {"clip": "sounds/btn", "volume": 0.5},
                              "silent": {"clip": "sounds/none", "volume": 1}}})";
        // The asset root has to be set before SoundPlayer::CreateNow, which reads its settings
        // from there.
        engine.Service<eng::AssetService>().SetRoot(root.string());
        auto device = std::make_unique<eng::NullAudioDevice>();
        // The raw pointer is taken before the device is moved into the audio service. The service
        // owns the device from then on, so this pointer is good only while the engine keeps it.
        audio = device.get();
        engine.Service<eng::AudioService>().SetDevice(std::move(device));
        SoundPlayer::CreateNow();
        player = SoundPlayer::Instance();
    }
    void TearDown() override {
        SoundPlayer::Release();
        std::filesystem::remove_all(root);
    }
    eng::Engine engine;
    std::filesystem::path root;
    eng::NullAudioDevice* audio = nullptr;
    SoundPlayer* player = nullptr;
};

// Of the six calls only the first reaches the device. An empty name, an unknown key, a missing
// clip and the switched-off sound each play nothing. The volume 0.5 comes from the settings entry.
TEST_F(SoundPlayerTest, EffectsPlayAtTheirVolumeUnlessOff) {
    eng::ScopedLogCapture log;
    player->PlaySound("btn");
    player->PlaySound("");
    player->PlaySound("unknown");
    player->PlaySound("unknown");
    player->PlaySound("silent");
    player->soundon = false;
    player->PlaySound("btn");
    ASSERT_EQ(audio->OneShots().size(), 1u);
    EXPECT_FLOAT_EQ(audio->OneShots()[0].volume, 0.5f);
    EXPECT_EQ(log.Count("no sound unknown"), 1); // once per key
}

// Follows one player through start, fade, recovery and mute, so each block starts from the state
// that the one before it left.
TEST_F(SoundPlayerTest, MusicVolumeAndRecovery) {
    EXPECT_FLOAT_EQ(player->BGM_VOLUME, 0.6f);
    player->SetBGMVolume(0.2f, false); // no music source yet: nothing
    EXPECT_FLOAT_EQ(player->GetBGMVolume(), 0.f);

    // The second argument decides whether the track is remembered for RecoveryBGM. "bgm" is played
    // with true and "sniper_bgm" with false, so the recovery further down goes back to "bgm".
    player->PlayBGM("bgm", true);
    EXPECT_TRUE(player->IsBGMPlaying("bgm"));
    EXPECT_FLOAT_EQ(player->GetBGMVolume(), 0.6f);
    player->PlayBGM("sniper_bgm", false);
    EXPECT_TRUE(player->IsBGMPlaying("sniper_bgm"));
    EXPECT_FALSE(player->IsBGMPlaying("bgm"));

    // The fade runs from the sniper track's 0.9 down to 0.1. After 0.25 seconds the volume must
    // lie strictly between the two, and after 0.55 seconds in all the fade is over.
    player->SetBGMVolume(0.1f, true); // over half a second
    engine.StepSeconds(0.25);
    EXPECT_GT(player->GetBGMVolume(), 0.1f);
    EXPECT_LT(player->GetBGMVolume(), 0.9f);
    engine.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(player->GetBGMVolume(), 0.1f);

    player->RecoveryBGM(); // back to the last track played with recovery
    EXPECT_TRUE(player->IsBGMPlaying("bgm"));
    player->SetBGMVolume(0.3f, false);
    // A negative volume is a request for the normal one: it goes from 0.3 back to 0.6, not to 0.
    player->SetBGMVolume(-1.f, false);
    EXPECT_FLOAT_EQ(player->GetBGMVolume(), 0.6f);

    // Checked at the device and not at the player: switching off brings the music volume there to
    // 0, and switching on restores 0.6.
    player->BgmSwitch(false);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.f);
    player->BgmSwitch(true);
    EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.6f);
}

// A sprite can be had once its atlas has arrived. LoadAllAtlas only starts the loading, and the
// engine step after it completes it, so code that asks earlier gets null.
TEST(AtlasManagerTest, SpritesByNameOnceTheAtlasHasArrived) {
    eng::Engine engine;
    AtlasManager* atlases = AtlasManager::Instance();
    ASSERT_NE(atlases, nullptr);
    EXPECT_EQ(AtlasManager::Instance(), atlases);
    atlases->Init();
    EXPECT_EQ(atlases->GetSprite(Atlas::Atlas_UI_HUD, "HUD_Icon_Piggy"), nullptr); // not loaded
    atlases->LoadAllAtlas();
    EXPECT_FALSE(atlases->IsLoadComplete());
    engine.Step(1.0 / 60.0);
    EXPECT_TRUE(atlases->IsLoadComplete());
    for (Atlas atlas : {Atlas::Atlas_UI_Common, Atlas::Atlas_Character, Atlas::Atlas_UI_Sniper}) {
        EXPECT_TRUE(atlases->IsLoaded(atlas)) << AtlasManager::AtlasName(atlas);
    }
    eng::Sprite* piggy = atlases->GetSprite(Atlas::Atlas_UI_HUD, "HUD_Icon_Piggy");
    ASSERT_NE(piggy, nullptr);
    EXPECT_EQ(atlases->GetSprite(Atlas::Atlas_UI_HUD, "HUD_Icon_Piggy"), piggy);
    EXPECT_NE(atlases->GetSprite(Atlas::Atlas_UI_Dynamic, "Dynamic_Icon_Free"), nullptr);
    // The capture starts after the successful lookups. The same failed lookup is made twice but
    // logged once, so a lookup repeated each frame does not flood the log.
    eng::ScopedLogCapture log;
    EXPECT_EQ(atlases->GetSprite(Atlas::Atlas_UI_HUD, "Dynamic_Icon_Free"), nullptr); // another atlas's sprite
    EXPECT_EQ(atlases->GetSprite(Atlas::Atlas_UI_HUD, "Dynamic_Icon_Free"), nullptr);
    EXPECT_EQ(log.Count("has no sprite"), 1);
    // A number with no atlas behind it gives null as well.
    EXPECT_EQ(atlases->GetSprite(static_cast<Atlas>(42), "x"), nullptr);
}

// The language numbers do not follow the column order of the table: 0 is English although _ko is
// the first text column, and 1 is Korean. Numbers outside the range, such as 6 and -3, fall back
// to English.
TEST(LocalizeExtentionTest, TextInTheLanguageAndEmptyMarkerForMissingKeys) {
    Tables tables;
    tables.LoadTableText("Localize", "_idx,_ko,_en,_ja,_es,_ru,_vi\n"
                                     "str_hello,안녕,Hello,こんにちは,Hola,Привет,Xin chào\n"
                                     "str_count,{0}개,{0:N0} items,{0}個,{0} cosas,{0} шт.,{0} món\n");
    const auto* table = tables.GetTable<LocalizeData>();
    struct Case {
        int language;
        const char* text;
    };
    for (const Case& c : {Case{0, "Hello"}, Case{1, "안녕"}, Case{2, "Hola"}, Case{3, "こんにちは"}, Case{4, "Привет"},
                          Case{5, "Xin chào"}, Case{6, "Hello"}, Case{-3, "Hello"}}) {
        EXPECT_EQ(LocalizeExtention::GetString(table, "str_hello", c.language), c.text) << c.language;
    }
    // A missing key and a missing table look the same to the caller: the marker "empty!!" followed
    // by the key, so the gap can be seen on screen and traced.
    EXPECT_EQ(LocalizeExtention::GetString(table, "str_missing"), "empty!!str_missing");
    EXPECT_EQ(LocalizeExtention::GetString(nullptr, "str_hello"), "empty!!str_hello");
    // With no language given, the English text is used. Its N0 format groups the digits, so 12345
    // becomes 12,345.
    EXPECT_EQ(LocalizeExtention::GetFormat(table, "str_count", {12345}), "12,345 items");
}

} // namespace

namespace {

// Instance() looks for an object with the type's name before it makes one, so a component placed
// there beforehand becomes the singleton. It must still be the same object after another scene has
// been created and a frame has run.
TEST(SingletonTest, InstanceAdoptsAnObjectNamedAfterTheTypeAndOutlivesSceneLoads) {
    eng::Engine engine;
    eng::GameObject* existing = eng::GameObject::Create("AtlasManager");
    AtlasManager* manager = existing->AddComponent<AtlasManager>();
    EXPECT_EQ(AtlasManager::Instance(), manager);
    engine.CreateScene("Next", true);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(AtlasManager::Instance(), manager);
    EXPECT_TRUE(AtlasManager::HasInstance());
}

// CreateNow returns false when the settings document is missing, yet an instance exists afterwards
// with an empty sound list and volume 1. Callers can therefore use Instance() without checking
// that result.
TEST(SettingsAssetTest, AMissingDocumentGivesDefaultsAndALogLine) {
    const auto root = std::filesystem::temp_directory_path() / "pellorin_no_settings";
    // The folder exists but no settings are written to it, so the document is what is missing, not
    // the asset root.
    std::filesystem::create_directories(root);
    eng::Engine engine;
    engine.Service<eng::AssetService>().SetRoot(root.string());
    eng::ScopedLogCapture log;
    EXPECT_FALSE(SoundPlayer::CreateNow());
    ASSERT_TRUE(SoundPlayer::IsCreate());
    EXPECT_TRUE(SoundPlayer::Instance()->SoundDataDic.empty());
    EXPECT_FLOAT_EQ(SoundPlayer::Instance()->BGM_VOLUME, 1.f);
    // Either level will do; the point is that the missing document leaves a trace in the log.
    EXPECT_GE(log.Count(eng::LogLevel::Error) + log.Count(eng::LogLevel::Warning), 1);
    SoundPlayer::Release();
    EXPECT_FALSE(SoundPlayer::IsCreate());
    std::filesystem::remove_all(root);
}

// The view is 100 high and the content 1000, which leaves 900 to scroll. An item 275 below the top
// is centred by scrolling 275 - 50 = 225, a quarter of the range, and since 1 is the top the
// result is 0.75. At 20 below the top the item cannot be centred, so the result stays at 1; at 980
// it stays at 0.
TEST(ScrollViewFocus, CentresTheItemWithinTheContentRange) {
    eng::Engine engine;
    // The RectTransform is handed over at creation, which is what makes the static_cast on the
    // next line valid.
    eng::GameObject* view = eng::GameObject::Create("View", nullptr, std::make_unique<eng::RectTransform>());
    auto* viewRect = static_cast<eng::RectTransform*>(view->transform());
    viewRect->SetSizeDelta({100.f, 100.f});
    eng::GameObject* content =
        eng::GameObject::Create("Content", view->transform(), std::make_unique<eng::RectTransform>());
    auto* contentRect = static_cast<eng::RectTransform*>(content->transform());
    // Stretched across the top edge of the view with its pivot there too, so the content is as
    // wide as the view and hangs 1000 down from its top.
    contentRect->SetAnchors({0.f, 1.f}, {1.f, 1.f});
    contentRect->SetPivot({0.5f, 1.f});
    contentRect->SetSizeDelta({0.f, 1000.f});
    contentRect->SetAnchoredPosition({0.f, 0.f});
    eng::GameObject* item =
        eng::GameObject::Create("Item", content->transform(), std::make_unique<eng::RectTransform>());
    auto* itemRect = static_cast<eng::RectTransform*>(item->transform());
    itemRect->SetAnchors({0.5f, 1.f}, {0.5f, 1.f});
    itemRect->SetSizeDelta({50.f, 50.f});
    auto* scroll = view->AddComponent<eng::ScrollRect>();
    scroll->content = contentRect;
    scroll->viewport = viewRect;
    scroll->horizontal = false;

    struct Case {
        float itemY; // from the content's top edge, downwards
        float normalized;
    };
    for (const Case& c :
         {Case{-500.f, 0.5f}, Case{-50.f, 1.f}, Case{-20.f, 1.f}, Case{-980.f, 0.f}, Case{-275.f, 0.75f}}) {
        itemRect->SetAnchoredPosition({0.f, c.itemY});
        EXPECT_NEAR(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(scroll, itemRect).y, c.normalized, 1e-4f)
            << c.itemY;
    }
    itemRect->SetAnchoredPosition({0.f, -500.f});
    // FocusOnItem applies the position that the calculation gives. With no scroll view the
    // calculation returns the zero vector.
    ScrollViewFocusFunctions::FocusOnItem(scroll, itemRect);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3f);
    EXPECT_EQ(ScrollViewFocusFunctions::CalculateFocusedScrollPosition(nullptr, itemRect), eng::Vector2());
}

} // namespace
