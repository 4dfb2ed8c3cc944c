/*
 * Stands in for a sound card by recording requests: one-shots join a history and set a flag per
 * voice, while music keeps only its latest path and a count of starts.
 */
#include "engine/platform/NullAudioDevice.h"

namespace eng {

bool NullAudioDevice::PlayOneShot(int voice, const std::string& clipPath, float volume) {
    if (voice < 0 || missing_.count(clipPath) != 0) {
        return false;
    }
    // Flags grow on demand: voice 3 on an empty list makes four, the first three false.
    if (playing_.size() <= static_cast<size_t>(voice)) {
        playing_.resize(static_cast<size_t>(voice) + 1, false);
    }
    playing_[static_cast<size_t>(voice)] = true;
    oneShots_.push_back({voice, clipPath, volume});
    return true;
}

bool NullAudioDevice::IsVoicePlaying(int voice) const {
    return voice >= 0 && static_cast<size_t>(voice) < playing_.size() && playing_[static_cast<size_t>(voice)];
}

void NullAudioDevice::StopVoice(int voice) {
    if (voice >= 0 && static_cast<size_t>(voice) < playing_.size()) {
        playing_[static_cast<size_t>(voice)] = false;
    }
}

bool NullAudioDevice::PlayMusic(const std::string& path, float volume) {
    if (missing_.count(path) != 0) {
        // A missing track also ends the music that was playing.
        StopMusic();
        return false;
    }
    musicPath_ = path;
    musicVolume_ = volume;
    musicPlaying_ = true;
    ++musicStarts_;
    return true;
}

void NullAudioDevice::StopMusic() {
    musicPath_.clear();
    musicPlaying_ = false;
}

void NullAudioDevice::Poll() {
    if (changePending_) {
        // Cleared first, so a change raised inside the callback waits for the next Poll.
        changePending_ = false;
        if (deviceChanged_) {
            deviceChanged_();
        }
    }
}

} // namespace eng
