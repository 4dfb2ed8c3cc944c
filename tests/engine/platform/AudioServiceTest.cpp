/*
 * Drives the audio service against a device that makes no sound but records what it is told, so
 * the tests can compare what the service reports with what reached the device. Fades and reports
 * of a device change advance only when the engine steps, while starting sounds, muting and
 * immediate volume changes show at once. The fixture gives each test a new engine, so voices, mute
 * state and recorded calls start afresh.
 */
#include "engine/platform/AudioService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/NullAudioDevice.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

class AudioServiceTest : public ::testing::Test {
protected:
    // The order of these members matters: the service is fetched from the engine and the device
    // from the service, and members are initialised in the order they are declared. The cast is
    // unchecked and relies on the engine starting with the null device.
    Engine engine_;
    AudioService& audio_ = engine_.Service<AudioService>();
    NullAudioDevice& device_ = static_cast<NullAudioDevice&>(audio_.Device());
};

TEST_F(AudioServiceTest, MusicFadesFollowUnscaledFrames) {
    engine_.SetTimeScale(0.0f); // a paused game still fades its music
    audio_.PlayMusic("sounds/bgm_main.ogg", 0.8f, 1.0f);
    EXPECT_EQ(device_.MusicPath(), "sounds/bgm_main.ogg");
    EXPECT_EQ(device_.MusicVolume(), 0.0f);
    // With a target of 0.8 over one second, 15 frames are 0.25 s and give 0.2, 30 give 0.4 and 60
    // give 0.8. The last step goes on past the end to show that the volume stays at the target.
    struct Step {
        int frames;
        float volume;
    };
    // 1/60 s frames: a quarter second is a quarter of the way.
    for (const Step& s : {Step{15, 0.2f}, Step{15, 0.4f}, Step{30, 0.8f}, Step{30, 0.8f}}) {
        for (int i = 0; i < s.frames; ++i) {
            engine_.Step(1.0 / 60.0);
        }
        EXPECT_NEAR(audio_.MusicVolume(), s.volume, 1e-4);
        EXPECT_EQ(device_.MusicVolume(), audio_.MusicVolume());
    }
    // The same track only moves its volume; a fade down starts from where the music is.
    audio_.PlayMusic("sounds/bgm_main.ogg", 0.2f, 0.5f);
    // Halfway through the half second from 0.8 to 0.2, the volume is 0.5. The device has still
    // counted a single start, so the track was not begun again.
    engine_.StepSeconds(0.25);
    EXPECT_NEAR(audio_.MusicVolume(), 0.5f, 1e-4);
    EXPECT_EQ(audio_.MusicTargetVolume(), 0.2f);
    EXPECT_EQ(device_.MusicStarts(), 1);
    audio_.SetMusicVolume(1.0f);
    EXPECT_EQ(device_.MusicVolume(), 1.0f);
    // Longer than what was left of the fade towards 0.2, which would have pulled the volume down
    // had it still been running.
    engine_.StepSeconds(1.0);
    EXPECT_EQ(audio_.MusicVolume(), 1.0f) << "an immediate change ends the fade";
    audio_.StopMusic();
    EXPECT_FALSE(device_.MusicPlaying());
    EXPECT_FALSE(audio_.IsMusicPlaying());
}

TEST_F(AudioServiceTest, OneShotsReuseFreeVoicesThenTheOldest) {
    audio_.SetVoiceCount(3);
    EXPECT_EQ(audio_.PlayOneShot("a.wav"), 0);
    EXPECT_EQ(audio_.PlayOneShot("b.wav"), 1);
    EXPECT_EQ(audio_.PlayOneShot("c.wav"), 2);
    EXPECT_EQ(audio_.PlayOneShot("d.wav"), 0) << "all busy: the oldest is cut off";
    EXPECT_EQ(audio_.PlayOneShot("e.wav"), 1);
    device_.FinishVoice(2);
    EXPECT_EQ(audio_.PlayOneShot("f.wav", 0.5f), 2) << "a finished voice is free again";
    // The voices now hold d, e and f in that order of starting, so voice 0 is the oldest.
    EXPECT_EQ(audio_.PlayOneShot("g.wav", 7.0f), 0);
    // Guards the indexing below; entries 5 and 6 are the sounds f and g.
    ASSERT_EQ(device_.OneShots().size(), 7u);
    EXPECT_EQ(device_.OneShots()[5].volume, 0.5f);
    EXPECT_EQ(device_.OneShots()[6].volume, 1.0f) << "volumes are clamped";
}

TEST_F(AudioServiceTest, MissingSoundsAreSilentWithOneLinePerPath) {
    device_.MarkMissing("gone.wav");
    device_.MarkMissing("gone.ogg");
    ScopedLogCapture log;
    // Repeats both requests, since the first failure may log and the later ones must stay quiet. A
    // failed one-shot returns -1 in place of a voice number and never reaches the device's list.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(audio_.PlayOneShot("gone.wav"), -1);
        audio_.PlayMusic("gone.ogg");
    }
    EXPECT_EQ(log.Count("gone.wav"), 1);
    EXPECT_EQ(log.Count("gone.ogg"), 1);
    EXPECT_FALSE(audio_.IsMusicPlaying());
    EXPECT_TRUE(device_.OneShots().empty());
}

TEST_F(AudioServiceTest, MuteSilencesAndDeviceChangesAreReportedOnTheFrame) {
    audio_.PlayMusic("bgm.ogg", 0.6f);
    audio_.SetMute(true);
    EXPECT_TRUE(device_.Muted());
    EXPECT_EQ(audio_.PlayOneShot("click.wav"), -1);
    EXPECT_TRUE(device_.MusicPlaying()) << "muted music keeps its place";
    audio_.SetMute(false);
    EXPECT_FALSE(device_.Muted());
    // Voice 0 is still free, so the click refused while muted did not take one.
    EXPECT_EQ(audio_.PlayOneShot("click.wav"), 0);

    int changes = 0;
    audio_.SetDeviceChangedCallback([&] { ++changes; });
    device_.SimulateDeviceChange();
    // The device's signal is held back until the next step, so the callback runs within a frame
    // and not inside the device's own call.
    EXPECT_EQ(changes, 0);
    engine_.Step(1.0 / 60.0);
    EXPECT_EQ(changes, 1);
}

} // namespace
} // namespace eng
