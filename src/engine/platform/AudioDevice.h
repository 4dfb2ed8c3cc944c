#pragma once

#include <functional>
#include <string>

namespace eng {

// What plays sound: a fixed set of voices for one-shot effects and one looping music track. The audio
// service decides which voice plays what and drives fades by setting volumes each frame; a device
// only makes noise. Volumes are 0..1. Calls come from the main thread only.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Plays a clip once on the voice, replacing whatever it played. False when the clip can't be
    // loaded (missing or unreadable file); the voice is then silent.
    virtual bool PlayOneShot(int voice, const std::string& clipPath, float volume) = 0;
    virtual bool IsVoicePlaying(int voice) const = 0;
    virtual void StopVoice(int voice) = 0;

    // Starts a track looping from its beginning, replacing the current one. False when it can't be loaded.
    virtual bool PlayMusic(const std::string& path, float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual void StopMusic() = 0;

    // Silences everything without stopping it, so unmuting resumes where the sound is.
    virtual void SetMuted(bool muted) = 0;

    // Called on the main thread (from Poll) when the output device appeared, vanished or changed.
    virtual void SetDeviceChangedCallback(std::function<void()> callback) = 0;
    // Once a frame, on the main thread.
    virtual void Poll() {}
};

} // namespace eng
