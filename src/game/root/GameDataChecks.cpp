/*
 * Adds the game's own checks to the data checker: that the scenes the code opens exist and have
 * the shape of a scene, that the settings the game reads are present and accepted by their
 * readers, and that built sprite names are listed. The lists come from the game's own constants
 * and scene table, so the checks follow the code. Problems that the engine's general checks
 * already report, such as an unreadable file, are passed over here to avoid double findings.
 */
#include "game/root/GameDataChecks.h"

#include "engine/assets/AssetService.h"
#include "engine/assets/DataChecker.h"
#include "engine/assets/TemplateLoader.h"
#include "engine/base/Log.h"
#include "game/framework/Config.h"
#include "game/framework/Materials.h"
#include "game/framework/SoundPlayer.h"
#include "game/framework/Tables.h"
#include "game/root/BuiltSpriteNames.h"
#include "game/root/CountryCodeLookup.h"
#include "game/root/GameStart.h"
#include "game/root/SceneSystem.h"
#include "game/root/TimeSystem.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// There is no default case, so a compiler with switch warnings on can point out a new enumerator.
// The "?" is for a value outside the enumeration.
const char* TypeName(GameType type) {
    switch (type) {
    case GameType::Main:
        return "Main";
    case GameType::Sniper:
        return "Sniper";
    case GameType::Seasonal:
        return "Seasonal";
    case GameType::None:
        return "None";
    }
    return "?";
}

// Reads into a local object that is dropped on return, so only the reader's verdict and its log
// lines remain. T must be default-constructible.
template <class T>
bool ReadWith(const nlohmann::json& document) {
    T settings;
    return settings.ReadSettings(document);
}

} // namespace

// Collects the addresses first, then tests each in two steps: is it in the catalogue, and does the
// loaded document look like a scene. A missing scene skips the second step.
void GameDataChecks::CheckScenes(eng::DataCheckContext& context) {
    struct Named {
        std::string address;
        std::string what;
    };
    std::vector<Named> scenes{{GameStart::kFirstScene, "the first scene"}};
    // The scene table every game switch reads.
    const SceneSystem table;
    for (const auto& [type, address] : table.dicScenePath) {
        scenes.push_back({address, std::string("the scene of game type ") + TypeName(type)});
    }
    eng::AssetService& assets = context.Assets();
    for (const Named& scene : scenes) {
        const std::string file = scene.address + ".json";
        if (assets.Catalogue().Find(eng::AssetKind::Template, scene.address) == nullptr) {
            // The catalogue keeps the files it passed over with a reason, so the finding can tell
            // a file that was skipped from one that is simply not there.
            const eng::SkippedFile* skipped = assets.Catalogue().FindSkipped(file);
            context.Report(file, "",
                           scene.what + " is missing" + (skipped != nullptr ? " (it " + skipped->reason + ")" : ""));
            continue;
        }
        // An unreadable file is the templates check's finding; here only its shape counts.
        eng::ScopedLogCapture quiet;
        const nlohmann::json* document = assets.LoadAsset<nlohmann::json>(scene.address);
        if (document != nullptr && !eng::TemplateLoader::IsScene(*document)) {
            context.Report(file, "", scene.what + " is not a scene (a scene lists its objects under \"roots\")");
        }
        // Pairs with LoadAsset above, so that checking the scenes does not keep their documents
        // loaded.
        if (document != nullptr) {
            assets.Release(document);
        }
    }
}

void GameDataChecks::CheckSettings(eng::DataCheckContext& context) {
    struct Reader {
        const char* name;
        std::function<bool(const nlohmann::json&)> read;
    };
    // The first four readers return whether they took the document. The two lambdas always return
    // true, so for them only the log lines can lead to a finding.
    const Reader readers[] = {
        {Config::SettingsName, ReadWith<Config>},
        {SoundPlayer::SettingsName, ReadWith<SoundPlayer>},
        {Materials::SettingsName, ReadWith<Materials>},
        {Tables::SettingsName, ReadWith<Tables>},
        {TimeSystem::SettingsName,
         [](const nlohmann::json& document) {
             TimeSystem::ReadSettings(document);
             return true;
         }},
        {CountryCodeLookup::SettingsName,
         [](const nlohmann::json& document) {
             CountryCodeLookup::ReadSettings(document);
             return true;
         }},
    };
    eng::AssetService& assets = context.Assets();
    for (const Reader& reader : readers) {
        const std::string file = std::string("settings/") + reader.name + ".json";
        if (!assets.HasSettings(reader.name)) {
            const eng::SkippedFile* skipped = assets.Catalogue().FindSkipped(file);
            context.Report(file, "",
                           std::string("the game reads the settings ") + reader.name + ", which are missing" +
                               (skipped != nullptr ? " (the file " + skipped->reason + ")" : ""));
            continue;
        }
        nlohmann::json document;
        std::string error;
        if (!assets.TryLoadSettings(reader.name, document, error) || !document.is_object()) {
            continue; // the engine's settings check says what is wrong with the file
        }
        // The readers say what they don't take in their log lines; each one is a finding.
        eng::ScopedLogCapture said;
        const bool read = reader.read(document);
        int complaints = 0;
        for (const eng::LogEntry& line : said.Entries()) {
            // Warnings and errors both count; plain information does not.
            if (line.level != eng::LogLevel::Info) {
                context.Report(file, "", line.message);
                ++complaints;
            }
        }
        // Covers a reader that refuses without saying why. If it did log something, that is
        // already reported and a second finding would add nothing.
        if (!read && complaints == 0) {
            context.Report(file, "", "the game's reader does not take these settings");
        }
    }
}

// Only adds the checks; they run when the checker calls them with a context.
void GameDataChecks::AddTo(eng::DataChecker& checker) {
    checker.AddCheck("scenes", [](eng::DataCheckContext& context) { CheckScenes(context); });
    checker.AddCheck("game settings", [](eng::DataCheckContext& context) { CheckSettings(context); });
    BuiltSpriteNames::AddTo(checker);
}
