/*
 * Runs a list of named checks over an assets folder and gathers what they find into one list. Run
 * sets up a private engine, registers the extra component types, points the asset service at the
 * folder and calls the checks in the order they were added, handing each a context that stamps the
 * check's name on its findings. Main wraps Run for the command line and turns the result into an
 * exit code.
 */
#include "engine/assets/DataChecker.h"

#include "engine/assets/ArtReport.h"
#include "engine/assets/AssetRoot.h"
#include "engine/assets/AssetService.h"
#include "engine/core/Engine.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <system_error>

namespace eng {

// The "templates" check captures this because it reads bindingPrefixes_ when it runs, so prefixes
// set after construction still count.
DataChecker::DataChecker() : bindingPrefixes_{"btn_", "text_", "img_", "obj_", "slider_", "list_", "dic_", "tr_"} {
    AddCheck("files", [](DataCheckContext& context) { CheckFiles(context); });
    AddCheck("templates", [this](DataCheckContext& context) { CheckDocuments(context); });
    AddCheck("art", [](DataCheckContext& context) { CheckArt(context); });
    AddCheck("settings", [](DataCheckContext& context) { CheckSettings(context); });
}

void DataChecker::CheckArt(DataCheckContext& context) {
    // Gaps that are no fault are gathered per atlas, to give one note each in sorted order:
    // sprites a and b missing from atlas ui make "ui: 2 without art: a b".
    std::map<std::string, std::vector<std::string>> pending;
    for (const ArtGap& gap : ArtReport::Find(context.Assets())) {
        if (gap.required) {
            context.Report(gap.file, gap.where,
                           "no art for sprite '" + gap.sprite + "' (assets/art/" + gap.atlas + "/" + gap.sprite +
                               ".svg)");
        } else {
            pending[gap.atlas.empty() ? "(any atlas, named by " + gap.file + ")" : gap.atlas].push_back(gap.sprite);
        }
    }
    for (const auto& [atlas, names] : pending) {
        std::string line = atlas + ": " + std::to_string(names.size()) + " without art:";
        for (const std::string& n : names) {
            line += " " + n;
        }
        context.Note(line);
    }
}

void DataChecker::CheckFiles(DataCheckContext& context) {
    for (const SkippedFile& skipped : context.Assets().Catalogue().Skipped()) {
        context.Report(skipped.relativePath, "", skipped.reason + "; the game can't load it");
    }
}

void DataChecker::CheckSettings(DataCheckContext& context) {
    AssetService& assets = context.Assets();
    for (const CatalogueEntry* entry : assets.Catalogue().Entries(AssetKind::Settings)) {
        nlohmann::json document;
        std::string error;
        if (!assets.TryLoadSettings(entry->key, document, error)) {
            context.Report(entry->relativePath, "", error);
        } else if (!document.is_object()) {
            context.Report(entry->relativePath, "", "a settings file must be a JSON object");
        }
    }
}

void DataChecker::AddCheck(std::string name, CheckFunction check) {
    checks_.push_back({std::move(name), std::move(check)});
}

void DataChecker::CheckDocuments(DataCheckContext& context) const {
    AssetService& assets = context.Assets();
    for (const CatalogueEntry* entry : assets.Catalogue().Entries(AssetKind::Template)) {
        for (const AssetIssue& issue : assets.CheckDocument(entry->key)) {
            // An unbound reference counts as a fault by its prefix: with the defaults "btn_close"
            // is reported and "target" is dropped. Issues of other kinds go through whatever the
            // field is called.
            if (issue.kind == AssetIssueKind::Unbound) {
                bool required = false;
                for (const std::string& prefix : bindingPrefixes_) {
                    required = required || issue.field.rfind(prefix, 0) == 0;
                }
                if (!required) {
                    continue;
                }
            }
            context.Report(issue.file, issue.jsonPath, issue.message);
        }
    }
}

std::vector<DataFinding> DataChecker::Run(const std::string& assetsRoot) const {
    std::vector<std::string> notes;
    return Run(assetsRoot, notes);
}

std::vector<DataFinding> DataChecker::Run(const std::string& assetsRoot, std::vector<std::string>& notes) const {
    std::vector<DataFinding> findings;
    // An engine of our own: the check builds objects, and must not leave any in someone else's scene.
    Engine engine;
    // This has to follow the engine's construction, because registration goes to the current
    // engine's registry, and precede the checks, which would otherwise meet the game's component
    // types as unknown ones.
    if (registerTypes_) {
        registerTypes_();
    }
    AssetService& assets = engine.Service<AssetService>();
    assets.SetRoot(assetsRoot);
    for (const Check& check : checks_) {
        DataCheckContext context(assets, check.name, findings, &notes);
        check.function(context);
    }
    return findings;
}

// Returns 0 when nothing was found, 1 for findings or a folder that can't be used, and 2 after
// printing the usage. Notes are printed but don't affect the code.
int DataChecker::Main(int argc, char** argv) const {
    if (argc > 2 || (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
        std::cerr << "usage: check_data [assets folder]   (default: $PELLORIN_ASSETS, else the game's own)\n";
        return 2;
    }
    std::string root;
    if (argc == 2) {
        root = argv[1];
    } else {
        const AssetRoot::Located located = AssetRoot::Locate();
        if (!located.found) {
            std::cerr << "check_data: " << AssetRoot::Describe(located) << "\n";
            return 1;
        }
        root = located.path;
    }
    // With an error_code, is_directory answers false for a path it can't query instead of
    // throwing.
    if (std::error_code ec; !std::filesystem::is_directory(root, ec)) {
        std::cerr << "check_data: the assets folder " << root << " is not a folder\n";
        return 1;
    }
    std::vector<std::string> notes;
    const std::vector<DataFinding> findings = Run(root, notes);
    for (const std::string& n : notes) {
        std::cout << n << "\n";
    }
    for (const DataFinding& f : findings) {
        std::cout << "[" << f.check << "] " << f.ToString() << "\n";
    }
    if (findings.empty()) {
        std::cout << "check_data: " << root << " is sound\n";
        return 0;
    }
    std::cout << "check_data: " << findings.size() << " problem(s) in " << root << "\n";
    return 1;
}

} // namespace eng
