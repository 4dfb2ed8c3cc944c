/*
 * Builds materials from the settings and keeps them in a map that owns them; callers get plain
 * pointers that they must not delete. ReadSettings passes each usable entry to AddMaterial, and
 * GetMaterial gives null for an unknown key.
 */
#include "game/framework/Materials.h"

#include "engine/base/Log.h"

bool Materials::ReadSettings(const nlohmann::json& document) {
    const auto list = document.find("materials");
    if (list == document.end() || !list->is_object()) {
        eng::Log::Error("[Materials] the settings have no \"materials\" object");
        return false;
    }
    // A bad entry turns the result false while the others are still added, so false does not mean
    // that nothing was loaded. A bad colour only warns and leaves the result alone.
    bool ok = true;
    for (const auto& [key, entry] : list->items()) {
        if (!entry.is_object() || !entry.contains("shader") || !entry["shader"].is_string()) {
            eng::Log::Error("[Materials] " + eng::Log::Quote(key) + " needs a \"shader\" text; skipped");
            ok = false;
            continue;
        }
        eng::Color color = eng::Color::White();
        if (const auto c = entry.find("color"); c != entry.end()) {
            if (!c->is_string() || !eng::Color::TryParseHtml(c->get<std::string>(), color)) {
                eng::Log::Warning("[Materials] " + eng::Log::Quote(key) + ": colour " + eng::Log::Quote(c->dump()) +
                                  " is not #RRGGBB; white used");
                color = eng::Color::White();
            }
        }
        AddMaterial(key, entry["shader"].get<std::string>(), color);
    }
    return ok;
}

eng::Material* Materials::GetMaterial(std::string_view key) const {
    const auto it = materials_.find(key);
    return it != materials_.end() ? it->second.get() : nullptr;
}

eng::Material* Materials::AddMaterial(std::string key, std::string shader, eng::Color color) {
    auto material = std::make_unique<eng::Material>(key, std::move(shader));
    material->SetColor(color);
    // Taken before the move below, which leaves material null.
    eng::Material* raw = material.get();
    // Adding a key again replaces and destroys the earlier material, so pointers handed out for it
    // are no longer valid.
    materials_[std::move(key)] = std::move(material);
    return raw;
}
