#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The global ordered list of sorting layers (back to front). Every layer name has a stable id for the
// life of the process ("Default" is 0); its draw position is its index in the current list, so the
// list can be replaced from data after renderers already named their layers.
class SortingLayer {
public:
    SortingLayer() = delete;

    static const std::vector<std::string>& Layers();
    // Replaces the order. "Default" is kept (at the front when the list leaves it out); empty and
    // repeated names are dropped with a log line.
    static void SetLayers(const std::vector<std::string>& names);
    // Reads ["Back", "Default", "World"] or {"sortingLayers": [...]}. False (list unchanged, one log line)
    // on malformed text.
    static bool SetLayersFromJson(std::string_view jsonText);
    static void ResetToDefault();

    // Id of a listed layer; -1 for a name that is not in the list.
    static int NameToID(std::string_view name);
    // Name of a listed layer id; empty when the id is not in the list.
    static std::string IDToName(int id);
    static bool IsValid(int id);
    // Position of the layer in the list; -1 for an unlisted id or name.
    static int GetLayerValueFromID(int id);
    static int GetLayerValueFromName(std::string_view name);

    // Changes whenever the list does, so cached positions know when to look again.
    static uint32_t Version() { return version_; }

private:
    static inline uint32_t version_ = 1;
};

// A renderer's or sorting group's layer, kept by name, with its list position cached.
class SortingLayerSlot {
public:
    const std::string& Name() const { return name_; }
    // An unlisted name logs once per name and sorts as "Default" until the list gains it.
    void SetName(std::string_view name);
    int ID() const;
    void SetID(int id);
    // The list position used for drawing order.
    int Value() const { return version_ == SortingLayer::Version() ? value_ : Resolve(); }
    // The serialised text; call Invalidate after writing it directly.
    std::string& NameField() { return name_; }
    void Invalidate() { version_ = 0; }

private:
    int Resolve() const;

    std::string name_ = "Default";
    mutable int value_ = 0;
    mutable uint32_t version_ = 0; // 0: look the name up again
};

} // namespace eng
