#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/framework/ILoader.h"
#include "game/framework/SingletonScriptableObject.h"

#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <string_view>

// One sound of the sound table: the clip's address ("sounds/btn") and its volume.
struct SoundData {
    std::string Key;
    std::string Clip;
    float Volume = 1.f;
};

// The game's sounds by key (assets/settings/SoundPlayer.json):
//   {"sounds": {"btn": {"clip": "sounds/btn", "volume": 0.8}, "bgm": {"clip": "sounds/bgm", "volume": 0.6}}}
// One-shot effects play on the engine's voice pool, music on its single music track. A key without a
// clip file is silence: the music state still follows it, so the game behaves the same without audio.
class SoundPlayer : public SingletonScriptableObject<SoundPlayer>, public ILoader {
public:
    static constexpr const char* SettingsName = "SoundPlayer";

    bool ReadSettings(const nlohmann::json& document);
    // Takes the normal music volume from the sound "bgm".
    void Load() override;

    // Forgets resolved clips and listens to the audio device again (a stage unloads, the device changed).
    void Init();

    // The one-shot effect of the key at its table volume; nothing when effects are off or the key is
    // empty or unknown.
    void PlaySound(std::string_view key);
    // Loops the music of the key (the music source is made on demand). With recovery the track is
    // remembered as the one RecoveryBGM goes back to.
    void PlayBGM(std::string_view key, bool recovery = true);
    void RecoveryBGM();
    bool IsBGMPlaying(std::string_view key) const;
    // The music option: makes the music source if missing and mutes it when off.
    void BgmSwitch(bool value);
    // Sets the music volume, over 0.5 s when smooth; a negative volume restores BGM_VOLUME. Nothing
    // without a music source.
    void SetBGMVolume(float volume, bool isSmooth);
    // The music volume now (part way through a fade); 0 without a music source.
    float GetBGMVolume() const;

    bool HasSound(std::string_view key) const { return SoundDataDic.find(key) != SoundDataDic.end(); }
    const std::string& CurrentBGM() const { return currentBgm_; }

    std::map<std::string, SoundData, std::less<>> SoundDataDic;
    // Where sound sources live in the scene; set by start-up.
    eng::Ref<eng::Transform> Root;
    // Effect sounds allowed (the player's option); set by start-up.
    bool soundon = true;
    // The normal music volume: the table volume of "bgm".
    float BGM_VOLUME = 1.f;

    static constexpr float kSmoothSeconds = 0.5f;

private:
    // The file of a key's clip, resolved once; empty when it has none.
    const std::string& ClipPath(const SoundData& data);
    void ApplyMusic();

    std::map<std::string, std::string, std::less<>> resolved_;
    std::string currentBgm_;
    std::string recoveryBgm_;
    bool hasMusicSource_ = false;
    bool bgmOn_ = true;
    float musicVolume_ = 0.f;
};
