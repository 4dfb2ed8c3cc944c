#pragma once

#include "engine/base/Color.h"
#include "engine/render/Material.h"
#include "engine/routine/Routine.h"
#include "game/framework/ConfigEnums.h"
#include "game/framework/ILoader.h"
#include "game/framework/SingletonScriptableObject.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A wait that many routines share (Config::WaitForSeconds(0.5f), Config::WaitForEndOfFrame):
//   co_await Config::WaitForSeconds(0.5f);
struct SharedWait {
    eng::WaitKind kind = eng::WaitKind::NextFrame;
    double seconds = 0;
    auto operator co_await() const { return eng::detail::MakeWait(kind, seconds); }
};

// The game's settings asset (assets/settings/Config.json) and home of the shared enums
// (Config::CurrencyID, ...):
//   {"mainFont": "DejaVu Sans",
//    "fontFallbacks": {"en": ["DejaVu Sans", ...], "ko": [...], ...},
//    "textColors": {"TextColor_Red": "#FF5050", ...},
//    "imageColors": {"ImageColor_Faith_Full": "#FFD200", ...},
//    "imgGrayMat": "ImgGray"}           a key of Materials; a grey material of our own when absent
class Config : public ConfigEnums, public SingletonScriptableObject<Config>, public ILoader {
public:
    static constexpr const char* SettingsName = "Config";

    Config();

    bool ReadSettings(const nlohmann::json& document);
    // Picks the grey material.
    void Load() override;

    // White for a key the settings do not hold.
    eng::Color GetTextColor(std::string_view key) const;
    eng::Color GetImageColor(std::string_view key) const;

    // Makes the fallback order of the language the main font's (languages without their own order use
    // en's). The renderer hears it through OnFallbackOrderChanged.
    void UpdateFallbackOrder(Language language);
    const std::vector<std::string>& FallbackOrder() const { return fallbackOrder_; }
    const std::string& MainFont() const { return mainFont_; }
    std::function<void(const std::string& mainFont, const std::vector<std::string>& order)> OnFallbackOrderChanged;

    // One shared wait per distinct duration of scaled game time.
    static const SharedWait& WaitForSeconds(float seconds);
    static const SharedWait WaitForEndOfFrame;

    // The grey material put on locked and disabled pictures.
    eng::Ref<eng::Material> ImgGrayMat;

private:
    static bool ReadColors(const nlohmann::json& document, const char* field,
                           std::map<std::string, eng::Color, std::less<>>& out);

    std::map<std::string, eng::Color, std::less<>> textColors_;
    std::map<std::string, eng::Color, std::less<>> imageColors_;
    std::string mainFont_;
    std::map<Language, std::vector<std::string>> fallbacks_;
    std::vector<std::string> fallbackOrder_;
    std::string grayMaterialKey_ = "ImgGray";
    std::unique_ptr<eng::Material> ownGray_;
};
