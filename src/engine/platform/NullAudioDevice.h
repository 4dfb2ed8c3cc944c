#pragma once

#include "engine/platform/AudioDevice.h"

#include <set>
#include <string>
#include <vector>

namespace eng {

// A silent device that remembers what it was asked to play: the default when no sound card is wanted
// (headless runs) and the device tests inspect. Clips "play" until the test finishes them.
class NullAudioDevice : public AudioDevice {
public:
    struct OneShot {
        int voice;
        std::string path;
        float volume;
    };

    bool PlayOneShot(int voice, const std::string& clipPath, float volume) override;
    bool IsVoicePlaying(int voice) const override;
    void StopVoice(int voice) override;
    bool PlayMusic(const std::string& path, float volume) override;
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    void StopMusic() override;
    void SetMuted(bool muted) override { muted_ = muted; }
    void SetDeviceChangedCallback(std::function<void()> callback) override { deviceChanged_ = std::move(callback); }
    void Poll() override;

    // Test controls.
    void MarkMissing(const std::string& path) { missing_.insert(path); }
    void FinishVoice(int voice) { StopVoice(voice); }
    void FinishAll() { playing_.clear(); }
    // The callback runs on the next Poll, as a real device reports it.
    void SimulateDeviceChange() { changePending_ = true; }

    const std::vector<OneShot>& OneShots() const { return oneShots_; }
    const std::string& MusicPath() const { return musicPath_; }
    float MusicVolume() const { return musicVolume_; }
    bool MusicPlaying() const { return musicPlaying_; }
    int MusicStarts() const { return musicStarts_; }
    bool Muted() const { return muted_; }

private:
    std::vector<OneShot> oneShots_;
    std::vector<bool> playing_;
    std::set<std::string> missing_;
    std::string musicPath_;
    float musicVolume_ = 0;
    bool musicPlaying_ = false;
    int musicStarts_ = 0;
    bool muted_ = false;
    bool changePending_ = false;
    std::function<void()> deviceChanged_;
};

} // namespace eng
