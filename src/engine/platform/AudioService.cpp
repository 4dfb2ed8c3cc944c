/*
 * Shares a fixed pool of voices among one-shot effects and fades one music track by pushing new
 * volumes to the device. musicPath_ doubles as the playing flag: it is set once the device has
 * accepted a track and cleared on stop or failure. OnPhase drives the timed part, polling the
 * device in Input and advancing a fade in Tweens. A NullAudioDevice stands in when there is no
 * real one, so device_ is used without null checks.
 */
#include "engine/platform/AudioService.h"

#include "engine/base/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/NullAudioDevice.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

float SaneVolume(float volume) {
    // Tested first because std::clamp would hand NaN straight back: comparisons with it are false.
    if (std::isnan(volume)) {
        Log::Warning("Audio: volume is not a number; using 0");
        return 0.0f;
    }
    return std::clamp(volume, 0.0f, 1.0f);
}

} // namespace

AudioService::AudioService() : device_(std::make_unique<NullAudioDevice>()), voices_(kDefaultVoices) {
    AttachDevice();
}

AudioService::~AudioService() = default;

void AudioService::AttachDevice() {
    // Looks up deviceChanged_ when called, so a callback set later reaches the device already
    // attached.
    device_->SetDeviceChangedCallback([this] {
        if (deviceChanged_) {
            deviceChanged_();
        }
    });
    device_->SetMuted(muted_);
}

void AudioService::SetDevice(std::unique_ptr<AudioDevice> device) {
    StopAllOneShots();
    device_->StopMusic();
    device_->SetDeviceChangedCallback(nullptr);
    device_ = device ? std::move(device) : std::make_unique<NullAudioDevice>();
    AttachDevice();
    // The track carries over to the new device, at the volume it had reached.
    if (!musicPath_.empty() && !device_->PlayMusic(musicPath_, musicVolume_)) {
        ReportMissing(musicPath_);
        musicPath_.clear();
        fading_ = false;
    }
}

void AudioService::SetVoiceCount(int count) {
    const int clamped = std::clamp(count, 1, kMaxVoices);
    if (clamped != count) {
        Log::Warning("Audio: voice count " + std::to_string(count) + " out of range; using " + std::to_string(clamped));
    }
    // Stopped while the old count still holds; a smaller pool could no longer reach the higher
    // voices.
    StopAllOneShots();
    voices_.assign(static_cast<size_t>(clamped), Voice{});
}

void AudioService::StopAllOneShots() {
    for (size_t i = 0; i < voices_.size(); ++i) {
        device_->StopVoice(static_cast<int>(i));
    }
}

void AudioService::ReportMissing(const std::string& path) {
    if (reportedMissing_.insert(path).second) {
        Log::Warning("Audio: can't load sound '" + path + "'; it stays silent");
    }
}

int AudioService::PlayOneShot(const std::string& clipPath, float volume) {
    if (muted_) {
        return -1;
    }
    volume = SaneVolume(volume);
    // A free voice if there is one, else the one that started longest ago.
    int chosen = -1;
    for (size_t i = 0; i < voices_.size() && chosen < 0; ++i) {
        if (!device_->IsVoicePlaying(static_cast<int>(i))) {
            chosen = static_cast<int>(i);
        }
    }
    if (chosen < 0) {
        // startedAt grows with each start, so the smallest is the oldest: with 5, 3 and 9, voice 1
        // is cut off.
        auto oldest = std::min_element(voices_.begin(), voices_.end(),
                                       [](const Voice& a, const Voice& b) { return a.startedAt < b.startedAt; });
        chosen = static_cast<int>(oldest - voices_.begin());
    }
    if (clipPath.empty() || !device_->PlayOneShot(chosen, clipPath, volume)) {
        ReportMissing(clipPath);
        return -1;
    }
    voices_[static_cast<size_t>(chosen)].startedAt = ++starts_;
    return chosen;
}

void AudioService::PlayMusic(const std::string& path, float volume, float fadeSeconds) {
    volume = SaneVolume(volume);
    if (!musicPath_.empty() && path == musicPath_) {
        SetMusicVolume(volume, fadeSeconds);
        return;
    }
    const bool fade = std::isfinite(fadeSeconds) && fadeSeconds > 0.0f;
    const float start = fade ? 0.0f : volume;
    if (path.empty() || !device_->PlayMusic(path, start)) {
        ReportMissing(path);
        // An empty path never reaches the device, so the previous track has to be ended here.
        StopMusic();
        return;
    }
    musicPath_ = path;
    // SetMusicVolume fades from musicVolume_, so the starting level must be in place before the
    // call below.
    musicVolume_ = start;
    fading_ = false;
    SetMusicVolume(volume, fadeSeconds);
}

void AudioService::SetMusicVolume(float volume, float fadeSeconds) {
    volume = SaneVolume(volume);
    if (!std::isfinite(fadeSeconds) || fadeSeconds <= 0.0f) {
        fading_ = false;
        musicVolume_ = volume;
        device_->SetMusicVolume(volume);
        return;
    }
    fading_ = true;
    // Starting from the present level lets a new fade take over from a running one without a jump.
    fadeFrom_ = musicVolume_;
    fadeTo_ = volume;
    fadeDuration_ = fadeSeconds;
    fadeElapsed_ = 0;
}

void AudioService::StopMusic() {
    device_->StopMusic();
    musicPath_.clear();
    fading_ = false;
}

void AudioService::SetMute(bool muted) {
    muted_ = muted;
    device_->SetMuted(muted);
}

void AudioService::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Input) {
        device_->Poll();
        return;
    }
    if (phase != FramePhase::Tweens || !fading_) {
        return;
    }
    fadeElapsed_ += Time::UnscaledDeltaTime();
    // Fading from 0.2 to 1.0 over 2 seconds, 0.5 seconds in gives t = 0.25 and a volume of 0.4.
    const double t = std::min(1.0, fadeElapsed_ / fadeDuration_);
    musicVolume_ = static_cast<float>(fadeFrom_ + (fadeTo_ - fadeFrom_) * t);
    if (t >= 1.0) {
        // Lands exactly on the target, free of rounding.
        musicVolume_ = fadeTo_;
        fading_ = false;
    }
    device_->SetMusicVolume(musicVolume_);
}

void AudioService::OnShutdown() {
    StopAllOneShots();
    StopMusic();
    // The installed callback captures this, so the device must not keep it past shutdown.
    device_->SetDeviceChangedCallback(nullptr);
}

} // namespace eng
