/*
 * Tests small components that bind a key or a value to a label, colour, icon or sound. The first
 * fixture builds its objects inactive where a key must be in place before the component starts,
 * then steps the engine and reads the result from the bound component. The second builds a
 * throwaway assets folder and a recording audio device, so that sounds can be counted and the
 * current music asked for.
 */
#include "engine/assets/AssetService.h"
#include "engine/platform/AudioService.h"
#include "engine/platform/NullAudioDevice.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/Config.h"
#include "game/framework/SoundPlayer.h"
#include "game/ui_common/IconTextInfo.h"
#include "game/ui_common/ImageColorSetting.h"
#include "game/ui_common/LocalizeString.h"
#include "game/ui_common/PlaySoundDelay.h"
#include "game/ui_common/PlaySoundEnable.h"
#include "game/ui_common/TextColorSetting.h"

#include "game/root/UtilityTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

class BindersTest : public utiltest::UtilityFixture {
protected:
    // A label on an inactive object, so the key is set before it starts.
    LocalizeString* MakeLabel(const std::string& key) {
        eng::GameObject* go = eng::GameObject::Create("Label_" + key);
        go->SetActive(false);
        go->AddComponent<eng::Text>();
        auto* label = go->AddComponent<LocalizeString>();
        // With an empty key the component keeps its default keyLocalize, which is how the test
        // reaches the default text.
        if (!key.empty()) {
            label->keyLocalize = key;
        }
        go->SetActive(true);
        return label;
    }
    static std::string TextOf(const eng::Component* c) { return c->GetComponent<eng::Text>()->text(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine.Step(1.0 / 60.0);
        }
    }
};

TEST_F(BindersTest, LabelsShowTheirKeysTextAndFollowALanguageChange) {
    LocalizeString* ok = MakeLabel("str_ok");
    LocalizeString* missing = MakeLabel("str_no_such_key");
    LocalizeString* byDefault = MakeLabel("");
    LocalizeString* doomed = MakeLabel("str_yes");
    // The labels fill in their text when they start, so a step is needed before reading them.
    Frames(1);
    EXPECT_EQ(TextOf(ok), "OK");
    // An unknown key is shown behind a marker, so a missing string can be spotted on screen.
    EXPECT_EQ(TextOf(missing), "empty!!str_no_such_key");
    EXPECT_EQ(TextOf(byDefault), "Something went wrong.");
    // Labels with an unknown or default key are registered as well, so all four count.
    EXPECT_EQ(LocalizeString::Localizelist().size(), 4u);

    // Destroyed while it was registered: the refresh below has to get past a label that no longer
    // exists.
    eng::Object::DestroyImmediate(doomed->gameObject());
    Data().Language = static_cast<int>(ConfigEnums::Language::ko);
    // The labels read the language when they are refreshed, so setting it must come first.
    LocalizeString::RefreshAll();
    EXPECT_EQ(TextOf(ok), "확인");
    EXPECT_EQ(TextOf(byDefault), "오류가 발생했습니다.");

    // The next scene forgets these; a label that starts afterwards registers again.
    LocalizeString::ClearLocalizelist();
    EXPECT_TRUE(LocalizeString::Localizelist().empty());
    LocalizeString* later = MakeLabel("str_no");
    Frames(1);
    EXPECT_EQ(TextOf(later), "아니요");
    EXPECT_EQ(LocalizeString::Localizelist().size(), 1u);
    Data().Language = static_cast<int>(ConfigEnums::Language::en);
    LocalizeString::RefreshAll();
    EXPECT_EQ(TextOf(later), "No");
    // Clearing the list leaves the label itself alive with its last text; it just stops following
    // language changes.
    EXPECT_EQ(TextOf(ok), "확인") << "forgotten with its scene";
}

TEST_F(BindersTest, NamedColoursWaitForTheSettings) {
    eng::GameObject* go = eng::GameObject::Create("Title");
    go->SetActive(false);
    auto* text = go->AddComponent<eng::Text>();
    text->color = eng::Color::Black();
    auto* colour = go->AddComponent<TextColorSetting>();
    colour->keyColor = "TextColor_Red";
    go->SetActive(true);
    Frames(1);
    // Without the settings the component leaves the colour it found, here black, instead of
    // applying a fallback.
    EXPECT_EQ(text->color, eng::Color::Black()) << "the settings have not loaded";
    ASSERT_TRUE(Config::CreateNow());
    // The earlier attempt is not repeated by this test's steps, so the key is set again now that
    // the settings exist.
    colour->SetColorKey("TextColor_Red");
    EXPECT_EQ(text->color, Config::Instance()->GetTextColor("TextColor_Red"));

    // Image colours: unknown types touch nothing; a renderer gets a material of its own.
    eng::GameObject* world = eng::GameObject::Create("Torch");
    auto* sprite = world->AddComponent<eng::SpriteRenderer>();
    eng::Material shared("Shared");
    sprite->SetMaterial(&shared);
    auto* image = world->AddComponent<ImageColorSetting>();
    image->keyColor = "ImageColor_Faith_Full";
    // currentImageType is still at its default here, so the sprite must stay white although the
    // key is a known one.
    image->UpdateColor();
    EXPECT_EQ(sprite->color, eng::Color::White());
    image->currentImageType = ImageColorSetting::ImageType::SpriteRenderer;
    image->UpdateColor();
    EXPECT_EQ(sprite->color, Config::Instance()->GetImageColor("ImageColor_Faith_Full"));
    image->currentImageType = ImageColorSetting::ImageType::Renderer;
    image->SetImageColor(eng::Color::Red());
    // Colouring the shared material would tint everything that uses it. The component swaps in its
    // own first, so the shared one stays white.
    EXPECT_NE(sprite->material(), &shared);
    EXPECT_EQ(sprite->material()->color(), eng::Color::Red());
    EXPECT_EQ(shared.color(), eng::Color::White());
    image->currentImageType = ImageColorSetting::ImageType::Image;
    // The object has no Image, so there is nothing to colour and the call reports false.
    EXPECT_FALSE(image->TrySetColorTo(typeid(eng::Image), eng::Color::Blue()));
    // The settings were created by this test, so they are released here and do not stay loaded for
    // the tests that follow.
    Config::Release();
}

TEST_F(BindersTest, AnIconValueWidgetShowsEitherOrBoth) {
    eng::GameObject* go = eng::GameObject::Create("Cost");
    auto* info = go->AddComponent<IconTextInfo>();
    info->img_Icon = eng::GameObject::Create("Icon", go->transform())->AddComponent<eng::Image>();
    info->text_Value = eng::GameObject::Create("Value", go->transform())->AddComponent<eng::Text>();
    info->SetValueOnly("120");
    // The icon is hidden by disabling its Image while its object stays active; the value is hidden
    // by deactivating its whole object. Code that checks visibility has to look at the right one
    // of the two.
    EXPECT_FALSE(info->img_Icon->enabled());
    EXPECT_TRUE(info->img_Icon->gameObject()->activeSelf());
    EXPECT_EQ(info->text_Value->text(), "120");
    // A null sprite still turns the icon on: the method called decides what is shown, not the
    // sprite.
    info->SetIconOnly(nullptr);
    EXPECT_TRUE(info->img_Icon->enabled());
    EXPECT_FALSE(info->text_Value->gameObject()->activeSelf());
    info->SetInfo(nullptr, "7");
    EXPECT_TRUE(info->text_Value->gameObject()->activeSelf());
}

// A small assets folder with sound files, so sounds reach the recording audio device.
class SoundBindersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test's name is part of the folder's name, so the tests of this fixture do not share
        // files.
        root = std::filesystem::temp_directory_path() /
               ("pellorin_binders_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(root / "settings");
        std::filesystem::create_directories(root / "sounds");
        for (const char* clip : {"bgm", "event_bgm", "chime"}) {
            // Four bytes are enough here: the tests look at which sounds are requested, not at
            // their samples.
            std::ofstream(root / "sounds" / (std::string(clip) + ".wav")) << "RIFF";
        }
        std::ofstream(root / "settings" / "SoundPlayer.json")
            << R"({"sounds": {"bgm": {"clip": "sounds/bgm", "volume": 1},
                              "event_bgm": {"clip": "sounds/event_bgm", "volume": 1},
                              "chime": {"clip": "sounds/chime", "volume": 1}}})";
        // The root must point at the folder before the player is created below, so that the player
        // finds these settings and clips.
        engine.Service<eng::AssetService>().SetRoot(root.string());
        auto device = std::make_unique<eng::NullAudioDevice>();
        // Taken before the move, which leaves the unique_ptr empty. The audio service owns the
        // device from then on.
        audio = device.get();
        engine.Service<eng::AudioService>().SetDevice(std::move(device));
        SoundPlayer::CreateNow();
        player = SoundPlayer::Instance();
    }
    void TearDown() override {
        // The player goes before the folder its clips come from.
        SoundPlayer::Release();
        std::filesystem::remove_all(root);
    }
    eng::Engine engine;
    std::filesystem::path root;
    // Not owned; valid as long as the audio service keeps the device.
    eng::NullAudioDevice* audio = nullptr;
    SoundPlayer* player = nullptr;
};

TEST_F(SoundBindersTest, ADelayedSoundPlaysEvenAfterItsObjectHasGone) {
    eng::GameObject* go = eng::GameObject::Create("Chimer");
    auto* delayed = go->AddComponent<PlaySoundDelay>();
    delayed->delay = 0.3f;
    delayed->soundKey = "chime";
    delayed->PlaySound();
    // Destroyed with the 0.3 s delay still pending, so the wait cannot depend on the component.
    // Nothing has played at 0.2 s, and one sound has at 0.4 s.
    eng::Object::DestroyImmediate(go);
    engine.StepSeconds(0.2);
    EXPECT_TRUE(audio->OneShots().empty());
    engine.StepSeconds(0.2);
    EXPECT_EQ(audio->OneShots().size(), 1u);
}

TEST_F(SoundBindersTest, EnabledMusicHandsBackOnDisableAndTheLateTrackStillComes) {
    // This is the track that PlaySoundEnable has to bring back when it is disabled.
    player->PlayBGM("bgm", true);
    eng::GameObject* go = eng::GameObject::Create("EventStage");
    go->SetActive(false);
    auto* music = go->AddComponent<PlaySoundEnable>();
    music->keySound = "event_bgm";
    music->BGM = true;
    music->delay = 0.5f;
    go->SetActive(true);
    engine.StepSeconds(0.1);
    go->SetActive(false); // before the delay: the music comes back at once ...
    EXPECT_TRUE(player->IsBGMPlaying("bgm"));
    // 0.7 s after enabling, past the 0.5 s delay. Disabling does not cancel the pending track.
    engine.StepSeconds(0.6); // ... and the pending track then takes over
    EXPECT_TRUE(player->IsBGMPlaying("event_bgm"));
}

} // namespace
