/*
 * Walks the tutorial scenario templates as JSON and collects findings about data the steps could
 * not run with. Check loads and parses each listed template and passes the document to
 * CheckTemplate, which tests the root, then lets Walk descend through the object tree. Walk hands
 * the components to CheckStep, and one Scan travels along to gather findings and count steps.
 * Checking goes on after a finding, so one run can report several.
 */
#include "game/tutorial/rules/TutorialTableChecks.h"

#include "engine/assets/AssetService.h"
#include "engine/base/JsonReader.h"
#include "game/tutorial/rules/TutorialFuncType.h"
#include "game/tutorial/rules/TutorialMaps.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace {

// Holds references, so the file name and the findings list must outlive it.
struct Scan {
    const std::string& file;
    std::vector<TableChecker::Finding>& out;
    // Counts components whose type starts with TutorialEntity, at any depth; CheckTemplate reports
    // a scenario where it is still 0 after the walk.
    int steps = 0;

    void Report(const std::string& where, std::string message) { out.push_back({file, where, std::move(message)}); }
};

bool Truthy(const nlohmann::json& c, const char* name) {
    auto it = c.find(name);
    return it != c.end() && it->is_boolean() && it->get<bool>();
}

bool HasText(const nlohmann::json& c, const char* name) {
    auto it = c.find(name);
    return it != c.end() && it->is_string() && !it->get<std::string>().empty();
}

// A missing field and one that is not a number both give the fallback. CheckStep passes the
// defaults from TutorialEntity.h for focusSize (10 or -1) and waitTime (0), so a field left out is
// judged by its default.
double Number(const nlohmann::json& c, const char* name, double fallback) {
    auto it = c.find(name);
    return it != c.end() && it->is_number() ? it->get<double>() : fallback;
}

void CheckStep(const nlohmann::json& c, const std::string& where, Scan& scan) {
    const std::string type = c.value("type", "");
    // rfind with position 0 can match only at the start, which makes this a prefix test.
    // TutorialMap and plain UI components leave here uncounted.
    if (type.rfind("TutorialEntity", 0) != 0) {
        return;
    }
    ++scan.steps;
    if (type == "TutorialEntityFunc") {
        const int func = static_cast<int>(Number(c, "Func", 0));
        if (!IsKnownTutorialFunc(func)) {
            scan.Report(where, "the step action " + std::to_string(func) + " is not one the game knows");
        }
        // The fallback of -1 makes a zoom step without targetIdx a finding too.
        if (func == static_cast<int>(TutorialFuncType::SetCameraZoom) && Number(c, "targetIdx", -1) <= 0) {
            scan.Report(where, "the camera zoom needs a size above 0 in targetIdx");
        }
    } else if (type == "TutorialEntityWaitUIBase") {
        if (Number(c, "uiBaseType", 0) == 0 && !HasText(c, "uiBase")) {
            scan.Report(where, "the screen wait names neither a screen type nor a screen");
        }
    } else if (type == "TutorialEntityClickWait") {
        if (!HasText(c, "clickobj") && !Truthy(c, "isIgnoreClick")) {
            scan.Report(where, "the tap step has no click object and presses its target: one tap would press it twice");
        }
        auto pad = c.find("paddingValue");
        // The type tests come before the reads because get<double> throws on a value that is not a
        // number. [8, 4] passes, [8, 0] is reported, and a step without the field is not judged.
        if (pad != c.end() && pad->is_array() && pad->size() == 2 &&
            (!(*pad)[0].is_number() || !(*pad)[1].is_number() || (*pad)[0].get<double>() <= 0 ||
             (*pad)[1].get<double>() <= 0)) {
            scan.Report(where, "the tap step's padding must be above 0");
        }
    } else if (type == "TutorialEntityFocus") {
        if (Number(c, "paddingValue", 1.5) <= 0) {
            scan.Report(where, "the highlight's padding must be above 0");
        }
    } else if (type == "TutorialEntityCameraFocus") {
        if (Number(c, "focusSize", 10) <= 0) {
            scan.Report(where, "the camera focus needs a size above 0");
        }
    } else if (type == "TutorialEntityFacilityFocus") {
        const double size = Number(c, "focusSize", -1);
        // Exactly -1 is a marker, not a size: -1 and 5 pass, while 0 and -2 are reported.
        if (size != -1 && size <= 0) {
            scan.Report(where, "the facility focus needs a size above 0 (or -1 to keep the zoom)");
        }
    } else if (type == "TutorialEntityWaitTime") {
        if (Number(c, "waitTime", 0) < 0) {
            scan.Report(where, "the wait must not be negative");
        }
    }
}

// Visits an object's own components before its children and extends the path with each child's
// name, so a finding reads like Root/Panel/Step.
void Walk(const nlohmann::json& obj, const std::string& path, Scan& scan) {
    if (!obj.is_object()) {
        return;
    }
    if (auto comps = obj.find("components"); comps != obj.end() && comps->is_array()) {
        for (const nlohmann::json& c : *comps) {
            if (c.is_object()) {
                CheckStep(c, path, scan);
            }
        }
    }
    if (auto children = obj.find("children"); children != obj.end() && children->is_array()) {
        for (const nlohmann::json& child : *children) {
            Walk(child, path + "/" + child.value("name", "?"), scan);
        }
    }
}

// Looks only at this object's own components and wants the exact type; a match on a child does not
// count.
bool HasComponent(const nlohmann::json& obj, std::string_view type) {
    auto comps = obj.find("components");
    if (comps == obj.end() || !comps->is_array()) {
        return false;
    }
    for (const nlohmann::json& c : *comps) {
        if (c.is_object() && c.value("type", "") == type) {
            return true;
        }
    }
    return false;
}

} // namespace

void TutorialTableChecks::Check(const Tables& /*tables*/, eng::AssetService& assets,
                                std::vector<TableChecker::Finding>& out) {
    // A data set without any scenario (a test's own) has no tutorial to check; one that has some needs all.
    std::vector<TableChecker::Finding> missing;
    // Set once a template's text loads, even if it then fails to parse. With nine of ten loaded,
    // the tenth is reported; with none loaded, missing is dropped.
    bool any = false;
    for (const auto& [key, address] : TutorialTemplateAddresses()) {
        const std::string file = address + ".json";
        std::string error;
        const std::string* text = assets.LoadText(address, error);
        if (text == nullptr) {
            missing.push_back({file, "template", "tutorial " + std::to_string(key) + " has no template: " + error});
            continue;
        }
        any = true;
        nlohmann::json doc;
        const bool parsed = eng::JsonReader::Parse(*text, file, doc, error);
        // Released before the parse result is looked at, so the failure path gives the text back
        // as well; text must not be used below this.
        assets.Release(text);
        if (!parsed) {
            out.push_back({file, "template", error});
            continue;
        }
        CheckTemplate(doc, file, out);
    }
    if (any) {
        out.insert(out.end(), missing.begin(), missing.end());
    }
}

void TutorialTableChecks::CheckTemplate(const nlohmann::json& doc, const std::string& file,
                                        std::vector<TableChecker::Finding>& out) {
    if (!doc.is_object()) {
        out.push_back({file, "template", "the scenario is not an object tree"});
        return;
    }
    if (!HasComponent(doc, "TutorialMap")) {
        out.push_back({file, "root", "the scenario's root has no TutorialMap"});
    }
    Scan scan{file, out};
    Walk(doc, doc.value("name", std::string("?")), scan);
    if (scan.steps == 0) {
        out.push_back({file, "template", "the scenario has no step"});
    }
}
