#pragma once

#include "engine/platform/AudioDevice.h"

#include <string>
#include <unordered_map>
#include <vector>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// Sound through SDL_mixer: one mixer channel per voice, SDL_mixer's music stream for the track. When the
// audio device can't be opened (no sound card, no server) it says so once and stays silent, like the
// null device, and tries again when the system reports a device change.
class SdlAudioDevice : public AudioDevice {
public:
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    bool IsOpen() const { return open_; }

    bool PlayOneShot(int voice, const std::string& clipPath, float volume) override;
    bool IsVoicePlaying(int voice) const override;
    void StopVoice(int voice) override;
    bool PlayMusic(const std::string& path, float volume) override;
    void SetMusicVolume(float volume) override;
    void StopMusic() override;
    void SetMuted(bool muted) override;
    void SetDeviceChangedCallback(std::function<void()> callback) override { deviceChanged_ = std::move(callback); }
    void Poll() override;

    // For the window's event loop on SDL_AUDIODEVICEADDED / SDL_AUDIODEVICEREMOVED; reported on the next Poll.
    void NotifyDeviceChanged() { changePending_ = true; }

private:
    bool Open();
    void Close();
    Mix_Chunk* Chunk(const std::string& path);
    void ApplyMusicVolume();

    bool subsystem_ = false;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::vector<float> voiceVolumes_;
    Mix_Music* music_ = nullptr;
    std::string musicPath_;
    float musicVolume_ = 1.0f;
    bool muted_ = false;
    int deviceCount_ = -1;
    bool changePending_ = false;
    std::function<void()> deviceChanged_;
};

} // namespace eng
