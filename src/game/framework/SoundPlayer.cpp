/*
 * Reads the sound table, resolves clips to file paths on first use and passes playback to the
 * engine's audio service. The music state (current key, recovery key, option, volume) is kept here
 * and updated before the service is asked for anything, so it stays right when nothing can be
 * heard. Effects and music share one cache of resolved paths, which Init empties.
 */
#include "game/framework/SoundPlayer.h"

#include "engine/assets/AssetService.h"
#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "engine/platform/AudioService.h"

#include <algorithm>
#include <cmath>

namespace {

eng::AudioService* Audio() {
    eng::Engine* engine = eng::Engine::Current();
    return engine != nullptr ? &engine->Service<eng::AudioService>() : nullptr;
}

} // namespace

// A faulty entry is still stored, with an empty clip or volume 1, so its key remains known. False
// means that something was reported, not that the table is empty. Entries are added over those
// already present.
bool SoundPlayer::ReadSettings(const nlohmann::json& document) {
    const auto sounds = document.find("sounds");
    if (sounds == document.end() || !sounds->is_object()) {
        eng::Log::Error("[SoundPlayer] the settings have no \"sounds\" object");
        return false;
    }
    bool ok = true;
    for (const auto& [key, entry] : sounds->items()) {
        SoundData data;
        data.Key = key;
        if (!entry.is_object() || !entry.contains("clip") || !entry["clip"].is_string()) {
            eng::Log::Warning("[SoundPlayer] " + eng::Log::Quote(key) + " needs a \"clip\" text; it stays silent");
            ok = false;
        } else {
            data.Clip = entry["clip"].get<std::string>();
        }
        if (entry.is_object() && entry.contains("volume")) {
            const auto& v = entry["volume"];
            if (v.is_number() && std::isfinite(v.get<double>())) {
                // An out-of-range number is clamped without a warning: 1.5 becomes 1.
                data.Volume = std::clamp(v.get<float>(), 0.f, 1.f);
            } else {
                eng::Log::Warning("[SoundPlayer] " + eng::Log::Quote(key) + ": volume " + eng::Log::Quote(v.dump()) +
                                  " is not a number; 1 used");
                ok = false;
            }
        }
        SoundDataDic[key] = std::move(data);
    }
    return ok;
}

// SetInstance calls this after the settings were read, so the table is filled by then; without a
// "bgm" entry the normal volume is 1.
void SoundPlayer::Load() {
    const auto bgm = SoundDataDic.find("bgm");
    BGM_VOLUME = bgm != SoundDataDic.end() ? bgm->second.Volume : 1.f;
    Init();
}

void SoundPlayer::Init() {
    resolved_.clear();
    if (eng::AudioService* audio = Audio()) {
        audio->SetDeviceChangedCallback([] {
            // The player is looked up when the callback runs instead of being captured, because
            // the instance can be replaced or released while the callback is still registered.
            if (SoundPlayer* player = SoundPlayer::Instance()) {
                player->ApplyMusic();
            }
        });
    }
}

const std::string& SoundPlayer::ClipPath(const SoundData& data) {
    const auto it = resolved_.find(data.Key);
    if (it != resolved_.end()) {
        return it->second;
    }
    std::string path;
    if (!data.Clip.empty()) {
        if (eng::Engine* engine = eng::Engine::Current()) {
            path = engine->Service<eng::AssetService>().SoundPath(data.Clip);
        }
    }
    // An empty path is cached too, so a key without a file is not resolved again until Init. The
    // returned reference lives in the map and ends when Init clears it.
    return resolved_.emplace(data.Key, std::move(path)).first->second;
}

void SoundPlayer::PlaySound(std::string_view key) {
    if (!soundon || key.empty()) {
        return;
    }
    const auto it = SoundDataDic.find(key);
    if (it == SoundDataDic.end()) {
        // The cache doubles as a list of unknown keys already reported: emplace succeeds only the
        // first time, so a repeated effect logs one warning.
        if (resolved_.emplace(std::string(key), std::string()).second) {
            eng::Log::Warning("[SoundPlayer] no sound " + std::string(key));
        }
        return;
    }
    const std::string& path = ClipPath(it->second);
    if (eng::AudioService* audio = Audio(); audio != nullptr && !path.empty()) {
        audio->PlayOneShot(path, it->second.Volume);
    }
}

void SoundPlayer::PlayBGM(std::string_view key, bool recovery) {
    const auto it = SoundDataDic.find(key);
    if (it == SoundDataDic.end()) {
        eng::Log::Warning("[SoundPlayer] no music " + std::string(key));
        return;
    }
    hasMusicSource_ = true;
    currentBgm_ = std::string(key);
    if (recovery) {
        recoveryBgm_ = currentBgm_;
    }
    musicVolume_ = it->second.Volume;
    eng::AudioService* audio = Audio();
    if (audio == nullptr) {
        return;
    }
    const std::string& path = ClipPath(it->second);
    if (path.empty()) {
        // The previous track is stopped, otherwise it would play on under the new key.
        audio->StopMusic();
        return;
    }
    // With the option off the track still starts, at volume 0, so BgmSwitch only has to raise the
    // volume to make it heard.
    audio->PlayMusic(path, bgmOn_ ? musicVolume_ : 0.f);
}

void SoundPlayer::RecoveryBGM() {
    if (!recoveryBgm_.empty()) {
        // The copy keeps the argument from being a view into recoveryBgm_, which PlayBGM assigns.
        PlayBGM(std::string(recoveryBgm_), true);
    }
}

bool SoundPlayer::IsBGMPlaying(std::string_view key) const {
    // Compares the recorded state and does not ask the audio service, so a muted or silent track
    // counts as playing.
    return hasMusicSource_ && !currentBgm_.empty() && currentBgm_ == key;
}

void SoundPlayer::BgmSwitch(bool value) {
    hasMusicSource_ = true;
    bgmOn_ = value;
    ApplyMusic();
}

void SoundPlayer::ApplyMusic() {
    if (eng::AudioService* audio = Audio(); audio != nullptr && audio->IsMusicPlaying()) {
        audio->SetMusicVolume(bgmOn_ ? musicVolume_ : 0.f);
    }
}

void SoundPlayer::SetBGMVolume(float volume, bool isSmooth) {
    if (!hasMusicSource_) {
        return;
    }
    if (!std::isfinite(volume)) {
        eng::Log::Warning("[SoundPlayer] music volume is not a number; the normal volume used");
        // Any negative value selects the normal volume below. Left alone, NaN would fail the
        // comparison with 0 and end up stored as the volume.
        volume = -1.f;
    }
    musicVolume_ = volume < 0.f ? BGM_VOLUME : std::min(volume, 1.f);
    // While muted only the stored volume changes; ApplyMusic uses it once the option is on again.
    if (eng::AudioService* audio = Audio(); audio != nullptr && bgmOn_ && audio->IsMusicPlaying()) {
        audio->SetMusicVolume(musicVolume_, isSmooth ? kSmoothSeconds : 0.f);
    }
}

float SoundPlayer::GetBGMVolume() const {
    if (!hasMusicSource_) {
        return 0.f;
    }
    // The service knows the level part way through a fade. When muted or not playing, the stored
    // target is returned, not 0.
    if (eng::Engine* engine = eng::Engine::Current(); engine != nullptr && bgmOn_) {
        const auto* audio = engine->FindService<eng::AudioService>();
        if (audio != nullptr && audio->IsMusicPlaying()) {
            return audio->MusicVolume();
        }
    }
    return musicVolume_;
}
