/*
 * Keeps one process-wide table of layer names in which a name's id and its draw position are
 * separate numbers: ids index a list that only grows, positions index the current order. Replacing
 * the order raises a version. A slot compares that version with the one it cached and, when they
 * differ, resolves its name to a position again.
 */
#include "engine/render/SortingLayer.h"

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <set>

namespace eng {
namespace {

struct LayerTable {
    std::vector<std::string> order{"Default"};
    // Every name ever seen, its index is its id.
    std::vector<std::string> ids{"Default"};
    // Unknown names already logged, so many slots sharing one bad name log it once; cleared when
    // the order is replaced.
    std::set<std::string, std::less<>> warned;
};

LayerTable& Table() {
    static LayerTable table;
    return table;
}

int IdOf(std::string_view name, bool create) {
    auto& ids = Table().ids;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == name) {
            return static_cast<int>(i);
        }
    }
    // Without create the table stays as it is; with it the name is appended, and since nothing is
    // removed or reordered, earlier ids keep their meaning.
    if (!create) {
        return -1;
    }
    ids.emplace_back(name);
    return static_cast<int>(ids.size()) - 1;
}

int IndexInOrder(std::string_view name) {
    const auto& order = Table().order;
    for (size_t i = 0; i < order.size(); ++i) {
        if (order[i] == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

} // namespace

const std::vector<std::string>& SortingLayer::Layers() {
    return Table().order;
}

void SortingLayer::SetLayers(const std::vector<std::string>& names) {
    std::vector<std::string> order;
    for (const auto& n : names) {
        if (n.empty() || std::find(order.begin(), order.end(), n) != order.end()) {
            Log::Warning("SortingLayer: dropped an empty or repeated layer name '" + n + "'");
            continue;
        }
        order.push_back(n);
    }
    if (std::find(order.begin(), order.end(), "Default") == order.end()) {
        order.insert(order.begin(), "Default");
    }
    // Ids follow first appearance, not position. Starting fresh, {"Back", "World"} becomes
    // Default, Back, World with ids 0, 1, 2; a later {"World", "Back", "Default"} puts World at
    // position 0 but leaves its id at 2.
    for (const auto& n : order) {
        IdOf(n, true);
    }
    auto& t = Table();
    t.order = std::move(order);
    t.warned.clear();
    ++version_;
}

bool SortingLayer::SetLayersFromJson(std::string_view jsonText) {
    nlohmann::json j;
    std::string error;
    if (!JsonReader::Parse(jsonText, "the sorting layers", j, error)) {
        Log::Error("SortingLayer: " + error + "; the layers are unchanged");
        return false;
    }
    const nlohmann::json* list = &j;
    if (j.is_object() && j.contains("sortingLayers")) {
        list = &j["sortingLayers"];
    }
    // Checked before the conversion below, which would throw on an element that isn't a string.
    if (!list->is_array() || !std::all_of(list->begin(), list->end(), [](const auto& e) { return e.is_string(); })) {
        Log::Error("SortingLayer: expected a list of layer names; the layers are unchanged");
        return false;
    }
    SetLayers(list->get<std::vector<std::string>>());
    return true;
}

void SortingLayer::ResetToDefault() {
    SetLayers({});
}

int SortingLayer::NameToID(std::string_view name) {
    // The order is asked first, so a name dropped from the list gives -1 although its id still
    // exists.
    return IndexInOrder(name) >= 0 ? IdOf(name, false) : -1;
}

std::string SortingLayer::IDToName(int id) {
    const auto& ids = Table().ids;
    if (id < 0 || id >= static_cast<int>(ids.size()) || IndexInOrder(ids[id]) < 0) {
        return {};
    }
    return ids[id];
}

bool SortingLayer::IsValid(int id) {
    return !IDToName(id).empty();
}

int SortingLayer::GetLayerValueFromID(int id) {
    const auto& ids = Table().ids;
    return id >= 0 && id < static_cast<int>(ids.size()) ? IndexInOrder(ids[id]) : -1;
}

int SortingLayer::GetLayerValueFromName(std::string_view name) {
    return IndexInOrder(name);
}

void SortingLayerSlot::SetName(std::string_view name) {
    name_ = name.empty() ? "Default" : std::string(name);
    version_ = 0;
}

int SortingLayerSlot::ID() const {
    const int id = SortingLayer::NameToID(name_);
    // An unlisted name reports 0, the id of Default, while name_ keeps the original text.
    return id >= 0 ? id : 0;
}

void SortingLayerSlot::SetID(int id) {
    std::string name = SortingLayer::IDToName(id);
    if (name.empty()) {
        Log::Warning("SortingLayer: no layer has id " + std::to_string(id) + "; using Default");
        name = "Default";
    }
    SetName(name);
}

int SortingLayerSlot::Resolve() const {
    value_ = SortingLayer::GetLayerValueFromName(name_);
    if (value_ < 0) {
        auto& warned = Table().warned;
        if (warned.insert(name_).second) {
            Log::Warning("SortingLayer: unknown layer '" + name_ + "'; drawn in Default");
        }
        // The fallback is cached like a real position: with Back, Default, World an unknown name
        // gets 1 and isn't looked up again until the version or the name changes.
        value_ = std::max(0, SortingLayer::GetLayerValueFromName("Default"));
    }
    version_ = SortingLayer::Version();
    return value_;
}

} // namespace eng
