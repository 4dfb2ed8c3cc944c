/*
 * Plays one-shot clips and one looping music track through SDL_mixer, and keeps accepting calls
 * while no device is open. subsystem_ says SDL audio started, open_ that the mixer has a device;
 * Poll needs the first to retry the second. The wanted volumes are stored apart from what the
 * mixer is told, so muting sends 0 and unmuting restores them. Clips stay cached by path until
 * Close.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Clamps first, then scales to the mixer's 0 to 128: 0.5 gives 64, and 1.5 gives 128.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

} // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("Audio: SDL audio unavailable (") + SDL_GetError() + "); playing nothing");
        return;
    }
    subsystem_ = true;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (!Open()) {
        Log::Warning(std::string("Audio: can't open the sound device (") + Mix_GetError() + "); playing nothing");
    }
    // The starting count, so the first Poll doesn't take the devices already present for a change.
    deviceCount_ = SDL_GetNumAudioDevices(0);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Clips and music are freed while the mixer is still open, before the libraries shut down.
    Close();
    if (subsystem_) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlAudioDevice::Open() {
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        return false;
    }
    open_ = true;
    // One channel per known voice. At the first open there are none, and PlayOneShot adds them as
    // voices are used.
    Mix_AllocateChannels(static_cast<int>(voiceVolumes_.size()));
    return true;
}

void SdlAudioDevice::Close() {
    if (!open_) {
        return;
    }
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_ != nullptr) {
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    for (auto& [path, chunk] : chunks_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    chunks_.clear();
    Mix_CloseAudio();
    open_ = false;
}

Mix_Chunk* SdlAudioDevice::Chunk(const std::string& path) {
    auto it = chunks_.find(path);
    if (it != chunks_.end()) {
        return it->second;
    }
    // A failed load is remembered too, so a missing file costs one attempt.
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    chunks_.emplace(path, chunk);
    return chunk;
}

bool SdlAudioDevice::PlayOneShot(int voice, const std::string& clipPath, float volume) {
    if (voice < 0) {
        return false;
    }
    if (!open_) {
        // Silence counts as success, so callers see false just for a bad voice, a clip that didn't
        // load or a failed play.
        return true;
    }
    Mix_Chunk* chunk = Chunk(clipPath);
    if (chunk == nullptr) {
        return false;
    }
    if (static_cast<size_t>(voice) >= voiceVolumes_.size()) {
        // Voice 3 on an empty list makes four entries and four channels; the skipped voices get
        // volume 1.
        voiceVolumes_.resize(static_cast<size_t>(voice) + 1, 1.0f);
        Mix_AllocateChannels(static_cast<int>(voiceVolumes_.size()));
    }
    voiceVolumes_[static_cast<size_t>(voice)] = volume;
    Mix_Volume(voice, muted_ ? 0 : MixerVolume(volume));
    return Mix_PlayChannel(voice, chunk, 0) >= 0;
}

bool SdlAudioDevice::IsVoicePlaying(int voice) const {
    // The range check matters: SDL_mixer takes channel -1 to mean all channels, here and in the
    // halt that StopVoice guards with this test.
    return open_ && voice >= 0 && static_cast<size_t>(voice) < voiceVolumes_.size() && Mix_Playing(voice) != 0;
}

void SdlAudioDevice::StopVoice(int voice) {
    if (IsVoicePlaying(voice)) {
        Mix_HaltChannel(voice);
    }
}

bool SdlAudioDevice::PlayMusic(const std::string& path, float volume) {
    StopMusic();
    musicVolume_ = volume;
    if (!open_) {
        // Remembered so that Poll can start the track once a device opens.
        musicPath_ = path;
        return true;
    }
    music_ = Mix_LoadMUS(path.c_str());
    if (music_ == nullptr) {
        return false;
    }
    musicPath_ = path;
    ApplyMusicVolume();
    // -1 loops the track until it is stopped.
    return Mix_PlayMusic(music_, -1) == 0;
}

void SdlAudioDevice::ApplyMusicVolume() {
    if (open_) {
        Mix_VolumeMusic(muted_ ? 0 : MixerVolume(musicVolume_));
    }
}

void SdlAudioDevice::SetMusicVolume(float volume) {
    musicVolume_ = volume;
    ApplyMusicVolume();
}

void SdlAudioDevice::StopMusic() {
    if (music_ != nullptr) {
        Mix_HaltMusic();
        Mix_FreeMusic(music_);
        music_ = nullptr;
    }
    musicPath_.clear();
}

void SdlAudioDevice::SetMuted(bool muted) {
    muted_ = muted;
    if (!open_) {
        return;
    }
    for (size_t i = 0; i < voiceVolumes_.size(); ++i) {
        Mix_Volume(static_cast<int>(i), muted ? 0 : MixerVolume(voiceVolumes_[i]));
    }
    ApplyMusicVolume();
}

void SdlAudioDevice::Poll() {
    if (!subsystem_) {
        return;
    }
    const int count = SDL_GetNumAudioDevices(0);
    if (count != deviceCount_) {
        deviceCount_ = count;
        changePending_ = true;
    }
    if (!changePending_) {
        return;
    }
    // Cleared before the callback runs, so a change notified during it is kept for the next Poll.
    changePending_ = false;
    // A device may have appeared after a start without sound: open it and pick the track back up.
    if (!open_ && Open()) {
        Log::Info("Audio: sound device opened");
        if (!musicPath_.empty()) {
            // Passes a copy, because PlayMusic takes a reference and its StopMusic call clears
            // musicPath_ before the path is used.
            PlayMusic(std::string(musicPath_), musicVolume_);
        }
    }
    if (deviceChanged_) {
        deviceChanged_();
    }
}

} // namespace eng
