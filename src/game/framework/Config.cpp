/*
 * Holds shared look settings: named colours, the main font with its fallback order per language,
 * the grey image material and reusable wait objects. ReadSettings fills the tables from JSON, and
 * Load then resolves the material and applies the English fallback order, so settings must be read
 * before Load for their values to count there. Bad entries are logged and skipped while the good
 * ones are kept. Waits are cached per engine, apart from the other settings.
 */
#include "game/framework/Config.h"

#include "engine/base/Log.h"
#include "engine/core/Engine.h"
#include "game/framework/Materials.h"

#include <bit>
#include <cmath>
#include <memory>
#include <unordered_map>

const SharedWait Config::WaitForEndOfFrame{eng::WaitKind::EndOfFrame, 0};

Config::Config() : mainFont_("DejaVu Sans") {}

// An absent field is fine and returns true. False means something was rejected, yet valid colours
// are still stored. Entries are merged into out, so a later document overrides equal keys and
// leaves the others.
bool Config::ReadColors(const nlohmann::json& document, const char* field,
                        std::map<std::string, eng::Color, std::less<>>& out) {
    const auto list = document.find(field);
    if (list == document.end()) {
        return true;
    }
    if (!list->is_object()) {
        eng::Log::Error(std::string("[Config] \"") + field + "\" is not an object; no colours read");
        return false;
    }
    bool ok = true;
    for (const auto& [key, value] : list->items()) {
        eng::Color color;
        if (!value.is_string() || !eng::Color::TryParseHtml(value.get<std::string>(), color)) {
            eng::Log::Warning("[Config] colour " + eng::Log::Quote(key) + " = " + eng::Log::Quote(value.dump()) +
                              " is not #RRGGBB[AA]; skipped");
            ok = false;
            continue;
        }
        out[key] = color;
    }
    return ok;
}

bool Config::ReadSettings(const nlohmann::json& document) {
    bool ok = ReadColors(document, "textColors", textColors_);
    // The call stands before && so that a failure in the text colours cannot short-circuit past
    // reading the image colours.
    ok = ReadColors(document, "imageColors", imageColors_) && ok;
    if (const auto font = document.find("mainFont"); font != document.end() && font->is_string()) {
        mainFont_ = font->get<std::string>();
    }
    if (const auto gray = document.find("imgGrayMat"); gray != document.end() && gray->is_string()) {
        grayMaterialKey_ = gray->get<std::string>();
    }
    if (const auto fallbacks = document.find("fontFallbacks"); fallbacks != document.end()) {
        if (!fallbacks->is_object()) {
            eng::Log::Error("[Config] \"fontFallbacks\" is not an object");
            ok = false;
        } else {
            for (const auto& [name, list] : fallbacks->items()) {
                const Language language = LanguageFromName(name);
                // Converting back to a name exposes an unknown language: if the result differs
                // from the key, the list would land under the wrong language.
                if (Name(language) != name) {
                    eng::Log::Warning("[Config] font fallbacks for unknown language " + name + "; skipped");
                    ok = false;
                    continue;
                }
                std::vector<std::string> order;
                for (const auto& font : list) {
                    if (font.is_string()) {
                        order.push_back(font.get<std::string>());
                    }
                }
                fallbacks_[language] = std::move(order);
            }
        }
    }
    return ok;
}

void Config::Load() {
    eng::Material* gray = nullptr;
    if (Materials* materials = Materials::Instance()) {
        gray = materials->GetMaterial(grayMaterialKey_);
    }
    // A material of our own stands in when the shared one is not found. ownGray_ owns it, so
    // ImgGrayMat stays valid only as long as this Config keeps it.
    if (gray == nullptr) {
        ownGray_ = std::make_unique<eng::Material>("ImgGray", "UI/Grayscale");
        gray = ownGray_.get();
    }
    ImgGrayMat = gray;
    UpdateFallbackOrder(Language::en);
}

eng::Color Config::GetTextColor(std::string_view key) const {
    const auto it = textColors_.find(key);
    return it != textColors_.end() ? it->second : eng::Color::White();
}

eng::Color Config::GetImageColor(std::string_view key) const {
    const auto it = imageColors_.find(key);
    return it != imageColors_.end() ? it->second : eng::Color::White();
}

// A language without a list uses the English one, and without that the order is empty. The
// listener is called on every update, even when the order comes out the same.
void Config::UpdateFallbackOrder(Language language) {
    auto it = fallbacks_.find(language);
    if (it == fallbacks_.end()) {
        it = fallbacks_.find(Language::en);
    }
    fallbackOrder_ = it != fallbacks_.end() ? it->second : std::vector<std::string>{};
    if (OnFallbackOrderChanged) {
        OnFallbackOrderChanged(mainFont_, fallbackOrder_);
    }
}

namespace {

// The shared waits of one engine; the routines that hold them go with it.
struct SharedWaits final : eng::EngineService {
    // Boxed so the references handed out stay put as the cache grows.
    std::unordered_map<uint32_t, std::unique_ptr<SharedWait>> cache;
};

} // namespace

const SharedWait& Config::WaitForSeconds(float seconds) {
    // NaN, infinite and negative times all become 0, so they share one cache entry.
    if (!std::isfinite(seconds) || seconds < 0.f) {
        seconds = 0.f;
    }
    SharedWaits* waits = eng::Engine::CurrentService<SharedWaits>();
    if (waits == nullptr) {
        // Nothing can wait without an engine.
        eng::Log::Error("Config: a wait asked for without an engine");
        return WaitForEndOfFrame;
    }
    // Keyed by the float's bits, so only exactly equal times share a wait. Negative zero passes
    // the check above but has different bits from zero; the comparison folds both into one key.
    auto& slot = waits->cache[std::bit_cast<uint32_t>(seconds == 0.f ? 0.f : seconds)];
    // A new key starts with a null box, filled on first use. Later calls with the same time return
    // the same object, valid while the engine's service lives.
    if (slot == nullptr) {
        slot = std::make_unique<SharedWait>(SharedWait{eng::WaitKind::Seconds, seconds});
    }
    return *slot;
}
