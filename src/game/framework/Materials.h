#pragma once

#include "engine/render/Material.h"
#include "game/framework/SingletonScriptableObject.h"

#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <string_view>

// The shared materials by key (assets/settings/Materials.json):
//   {"materials": {"ImgGray": {"shader": "UI/Grayscale", "color": "#FFFFFF"}, ...}}
class Materials : public SingletonScriptableObject<Materials> {
public:
    static constexpr const char* SettingsName = "Materials";

    bool ReadSettings(const nlohmann::json& document);

    // The material registered under the key, or null.
    eng::Material* GetMaterial(std::string_view key) const;
    // Registers (or replaces) a material under a key.
    eng::Material* AddMaterial(std::string key, std::string shader, eng::Color color = eng::Color::White());

private:
    std::map<std::string, std::unique_ptr<eng::Material>, std::less<>> materials_;
};
