#pragma once

#include "engine/core/Engine.h"
#include "engine/platform/AudioDevice.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace eng {

// The game's sound: a small pool of voices for one-shot effects (when all are busy the oldest is cut
// off) and one looping music track whose volume fades over unscaled engine time, so fades keep going
// while the game is paused and are exact under test steps. A sound that can't be loaded is silence and
// one log line per path. Starts with a NullAudioDevice; the app installs the real one.
class AudioService : public EngineService {
public:
    static constexpr int kDefaultVoices = 8;
    static constexpr int kMaxVoices = 32;

    AudioService();
    ~AudioService() override;

    // Null brings back the silent device.
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() { return *device_; }
    // 1..kMaxVoices; stops every effect playing now.
    void SetVoiceCount(int count);
    int VoiceCount() const { return static_cast<int>(voices_.size()); }

    // Returns the voice that plays the clip, or -1 (muted, missing file).
    int PlayOneShot(const std::string& clipPath, float volume = 1.0f);
    void StopAllOneShots();

    // Starts a looping track. With fadeSeconds > 0 it rises from silence to volume; asking for the
    // track already playing only moves its volume.
    void PlayMusic(const std::string& path, float volume = 1.0f, float fadeSeconds = 0.0f);
    // Moves the music volume there, at once or over fadeSeconds.
    void SetMusicVolume(float volume, float fadeSeconds = 0.0f);
    void StopMusic();
    const std::string& MusicPath() const { return musicPath_; }
    bool IsMusicPlaying() const { return !musicPath_.empty(); }
    // The volume right now (part way through a fade) and where the fade ends.
    float MusicVolume() const { return musicVolume_; }
    float MusicTargetVolume() const { return fading_ ? fadeTo_ : musicVolume_; }

    // Muted, nothing is heard; music keeps its place and effects are skipped.
    void SetMute(bool muted);
    bool IsMuted() const { return muted_; }

    // Runs on the main thread when the output device changes.
    void SetDeviceChangedCallback(std::function<void()> callback) { deviceChanged_ = std::move(callback); }

    // Polls the device after input and replies; fades before tweens advance.

    static constexpr int kFrameOrder = 400;

    void OnPhase(FramePhase phase) override;
    void OnShutdown() override;

private:
    struct Voice {
        std::uint64_t startedAt = 0; // order of starts; 0 = never used
    };

    void ReportMissing(const std::string& path);
    void AttachDevice();

    std::unique_ptr<AudioDevice> device_;
    std::vector<Voice> voices_;
    std::uint64_t starts_ = 0;
    std::set<std::string> reportedMissing_;
    std::string musicPath_;
    float musicVolume_ = 0;
    bool fading_ = false;
    float fadeFrom_ = 0;
    float fadeTo_ = 0;
    double fadeDuration_ = 0;
    double fadeElapsed_ = 0;
    bool muted_ = false;
    std::function<void()> deviceChanged_;
};

} // namespace eng
