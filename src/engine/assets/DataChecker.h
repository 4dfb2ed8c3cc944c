#pragma once

#include "engine/assets/AssetIssue.h"

#include <functional>
#include <string>
#include <vector>

namespace eng {

class AssetService;

// One broken thing in the shipped data, with where it is.
struct DataFinding {
    std::string check; // the check that found it ("templates", "tables", ...)
    std::string file;  // relative to the assets root
    std::string where; // a JSON pointer, a row and column, ...
    std::string message;

    std::string ToString() const { return file + " at " + (where.empty() ? "/" : where) + ": " + message; }
};

// What a check gets: the asset service on the folder being checked (its catalogue lists every file) and a
// place to put findings.
class DataCheckContext {
public:
    DataCheckContext(AssetService& assets, std::string check, std::vector<DataFinding>& findings,
                     std::vector<std::string>* notes = nullptr)
        : assets_(assets), check_(std::move(check)), findings_(findings), notes_(notes) {}

    AssetService& Assets() { return assets_; }
    void Report(std::string file, std::string where, std::string message) {
        findings_.push_back({check_, std::move(file), std::move(where), std::move(message)});
    }
    // A line of a report that is not a fault (what is still to be drawn, say).
    void Note(std::string line) {
        if (notes_ != nullptr) {
            notes_->push_back("[" + check_ + "] " + std::move(line));
        }
    }

private:
    AssetService& assets_;
    std::string check_;
    std::vector<DataFinding>& findings_;
    std::vector<std::string>* notes_;
};

// Loads the data under an assets folder and reports everything that does not hold together. Built in:
// every file the catalogue had to leave out (a link out of the folder, a pipe, ...) is reported; every
// template and scene is built (never activated) and each unknown key or component type, value of the
// wrong type, reference path that does not resolve, missing asset address, and unbound reference whose
// name carries a widget prefix ("btn_", "text_", ...) is reported with file and JSON pointer; every
// settings file must read as a JSON object; and the art report: every sprite name the data asks for
// without art, per atlas (a fault where the atlas says "artRequired", a note elsewhere).
// More checks (the game's tables) are added with AddCheck.
class DataChecker {
public:
    using CheckFunction = std::function<void(DataCheckContext&)>;

    DataChecker();
    // The built-in check refers back to its checker.
    DataChecker(const DataChecker&) = delete;
    DataChecker& operator=(const DataChecker&) = delete;

    // Runs after the checks already added, in order.
    void AddCheck(std::string name, CheckFunction check);
    // Registers the component types the checked templates use beyond the engine's own. It runs in the
    // checker's engine, which is current then (ComponentRegistry::Instance() is that engine's registry).
    void SetComponentRegistration(std::function<void()> registerTypes) { registerTypes_ = std::move(registerTypes); }
    // Reference fields whose names start like this must bind; the default is the house's widget prefixes.
    void SetBindingPrefixes(std::vector<std::string> prefixes) { bindingPrefixes_ = std::move(prefixes); }
    const std::vector<std::string>& BindingPrefixes() const { return bindingPrefixes_; }

    // Checks the folder in an engine of its own (the current one, if any, is left alone). Every finding,
    // in check order; empty when the data is sound.
    std::vector<DataFinding> Run(const std::string& assetsRoot) const;
    // The same, keeping the checks' notes.
    std::vector<DataFinding> Run(const std::string& assetsRoot, std::vector<std::string>& notes) const;

    // The command line: check_data [assets folder]. Prints findings, returns 1 when there are any.
    int Main(int argc, char** argv) const;

private:
    static void CheckFiles(DataCheckContext& context);
    void CheckDocuments(DataCheckContext& context) const;
    static void CheckArt(DataCheckContext& context);
    static void CheckSettings(DataCheckContext& context);

    struct Check {
        std::string name;
        CheckFunction function;
    };
    std::vector<Check> checks_;
    std::vector<std::string> bindingPrefixes_;
    std::function<void()> registerTypes_;
};

} // namespace eng
