#pragma once

#include <string>

namespace eng {

enum class AssetIssueKind {
    BadDocument,      // the file is not valid JSON or not the expected shape
    UnknownKey,       // a key the schema or the component does not have
    BadValue,         // a value of the wrong type for its field
    UnknownComponent, // a component type nobody registered
    BrokenReference,  // a reference path (or a child bound by name) that does not fit
    MissingAsset,     // an asset address that is refused or not in the catalogue
    Unbound,          // a reference the template gives no value for and no child is named after
};

// One fault found while building a template or scene, located by file and JSON pointer
// ("UI/Popup/PopupSimple.json", "/children/0/components/1/btn_Yes").
struct AssetIssue {
    AssetIssueKind kind = AssetIssueKind::BadDocument;
    std::string file;
    std::string jsonPath;
    std::string message;
    // The field's name for field faults ("btn_Yes"); empty otherwise.
    std::string field;

    std::string ToString() const { return file + " at " + (jsonPath.empty() ? "/" : jsonPath) + ": " + message; }
};

} // namespace eng
